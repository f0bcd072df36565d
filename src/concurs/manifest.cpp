// The manifest of a results folder: written with the results, read back to check or rejudge.

#include "manifest.hpp"

#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "codare.hpp"

namespace concurs {

using namespace nucleu;
using nlohmann::json;

// Two layers are written here and undone apart: the JSON parser takes back the backslashes added
// below, and din_afisabil, through cititor::sir, takes back what afisabil did. Only quotes and
// backslashes are escaped, so text passed with `afisat` set must hold no control character, or the
// JSON would not parse.
std::string sir_json(std::string_view s, bool afisat)
{
    std::string out = "\"";
    for (char ch : afisat ? std::string(s) : afisabil(s)) {
        // With `afisat` set, the three characters a"b come out as "a\"b", the outer quotes
        // included.
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

namespace {

// Reads a rezultate.json's values. A value of another type than judeca writes (a string for
// the points, a number past an int, an array of something else), a test or a contestant named
// twice, or a committee answer missing from the manifest is named in `gresit`: read with a
// default, it could hide a difference from a check, so the file is refused whole.
struct cititor {
    // Empty as long as nothing is wrong. Reading goes on with defaults after a fault, so whoever
    // uses a cititor must test this before trusting any value it gave.
    std::string gresit;

    // Keeps the first fault only; later ones are dropped, as they may just follow from it.
    void rau(const std::string& de_ce)
    {
        if (gresit.empty())
            gresit = de_ce;
    }

    // The value under `cheie`, none where it is missing or null.
    const json* camp(const json& j, const char* cheie)
    {
        // The pointer given back leads into `j` itself, so it holds only while the parsed document
        // lives.
        const auto i = j.find(cheie);
        return i == j.end() || i->is_null() ? nullptr : &*i;
    }

    // A string read back to the bytes it shows; empty where there is none.
    std::string sir(const json& j, const char* cheie)
    {
        const json* v = camp(j, cheie);
        if (v && !v->is_string())
            rau(std::string("\"") + cheie + "\" nu este un text");
        return v && v->is_string() ? din_afisabil(v->get_ref<const std::string&>()) : std::string();
    }

    // None stands both for a missing value and for a refused one; only `gresit` tells them apart.
    std::optional<int> intreg(const json& j, const char* cheie)
    {
        const json* v = camp(j, cheie);
        if (!v)
            return std::nullopt;
        // The parser keeps integers that are not negative as unsigned, so these are compared in
        // that type first; is_number_integer is true of them too. 3000000000 is over 2147483647
        // and is refused, -5 takes the second branch, and 1.0, a floating-point number, fails
        // both. The range is checked before get<int>, which would narrow silently.
        const bool in_int = v->is_number_unsigned()
            ? v->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : v->is_number_integer() && v->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                v->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!in_int) {
            rau(std::string("\"") + cheie + "\" nu este un numar intreg");
            return std::nullopt;
        }
        return v->get<int>();
    }

    bool boolean(const json& j, const char* cheie)
    {
        const json* v = camp(j, cheie);
        if (v && !v->is_boolean())
            rau(std::string("\"") + cheie + "\" nu este true sau false");
        // A missing value reads as false and is no fault.
        return v && v->is_boolean() && v->get<bool>();
    }

    // The object under `cheie`; none where there is none.
    const json* obiect(const json& j, const char* cheie)
    {
        const json* v = camp(j, cheie);
        if (v && !v->is_object())
            rau(std::string("\"") + cheie + "\" nu este un obiect");
        return v && v->is_object() ? v : nullptr;
    }

    // The objects of an array under `cheie`, where they stand (a copy of one deeply nested
    // would recurse as deep); none where there is none.
    std::vector<const json*> obiecte(const json& j, const char* cheie)
    {
        std::vector<const json*> v;
        const json* a = camp(j, cheie);
        if (a && !a->is_array())
            rau(std::string("\"") + cheie + "\" nu este o lista");
        if (a && a->is_array())
            for (const json& x : *a) {
                // An element of another type is left out of the list, but the fault it records
                // gets the whole file refused, so a shortened list never reaches the caller.
                if (!x.is_object())
                    rau(std::string("\"") + cheie + "\" are un element care nu este un obiect");
                else
                    v.push_back(&x);
            }
        return v;
    }

    // A null under either key reads as empty, which matches json_manifest writing null for an
    // empty name or hash.
    fisier_judecat fisier_din(const json& j) { return {sir(j, "fisier"), sir(j, "sha256")}; }
};

}  // namespace

// The first line gets no indent, so that the object can follow a key on the same line. `indent`
// must not be negative, since it becomes the length of a string.
std::string json_manifest(const manifest& m, int indent)
{
    const std::string p(static_cast<std::size_t>(indent), ' ');
    std::string out = "{\n" + p + "  \"judeca\": " + sir_json(m.judeca) + ",\n" + p +
        "  \"checker\": {\"versiune\": " + sir_json(m.checker_versiune) + ", \"sha256\": " +
        sir_json(m.checker_sha256) + "},\n" + p + "  \"limita_secunde\": " + std::to_string(m.secunde) + ",\n" + p +
        "  \"comisie\": [";
    // Each element brings its own newline, and a comma before it from the second on. One with
    // neither name nor hash is still written, as two nulls: the place in the list says which test
    // it belongs to, and citeste_publicata refuses a list whose length is not that of the tests.
    for (std::size_t i = 0; i < m.comisie.size(); ++i)
        out += std::string(i ? "," : "") + "\n" + p + "    {\"fisier\": " +
            (m.comisie[i].fisier.empty() ? "null" : sir_json(m.comisie[i].fisier)) +
            ", \"sha256\": " + (m.comisie[i].sha256.empty() ? "null" : sir_json(m.comisie[i].sha256)) + "}";
    out += "\n" + p + "  ],\n" + p + "  \"variabile\": {\n" + p +
        "    \"despre\": \"difera de la o rulare la alta; judeca --verifica si --fata-de nu le compara\",\n" + p +
        "    \"judecat_la\": " + sir_json(m.judecat_la) + ",\n" + p + "    \"comanda\": [";
    for (std::size_t i = 0; i < m.comanda.size(); ++i)
        out += std::string(i ? ", " : "") + sir_json(m.comanda[i]);
    out += "],\n" + p + "    \"checker\": " + sir_json(m.checker) + ",\n" + p +
        "    \"dosar_comisie\": " + sir_json(m.dosar_comisie) + "\n" + p + "  }\n" + p + "}";
    return out;
}

std::string html_manifest(const manifest& m, const std::vector<std::string>& teste)
{
    // Every text from the manifest or the tests goes through this once before it joins the page.
    const auto h = [](std::string_view s) { return escapat_marcaj(afisabil(s), false); };
    std::string comanda;
    // The arguments are escaped here one by one, so the joined line goes into the table as it is;
    // a second pass would escape the escapes.
    for (const std::string& a : m.comanda)
        comanda += (comanda.empty() ? "" : " ") + h(a);
    std::string out = "<section id=\"manifest\">\n<h2>Ce s-a judecat</h2>\n<table class=\"manifest\">\n"
                      "<tr><th>Judecat la</th><td>" +
        h(m.judecat_la) + "</td></tr>\n<tr><th>judeca</th><td>" + h(m.judeca) +
        "</td></tr>\n<tr><th>checker</th><td>" +
        (m.checker_versiune.empty() ? std::string("versiune necunoscuta (nu a raspuns la --version)")
                                    : h(m.checker_versiune)) +
        "<br><code>" + h(m.checker_sha256) +
        "</code><br>" + h(m.checker) + "</td></tr>\n<tr><th>Limita de timp</th><td>" + std::to_string(m.secunde) +
        " s</td></tr>\n<tr><th>Comanda</th><td><code>" + comanda + "</code></td></tr>\n<tr><th>Comisia</th><td>" +
        h(m.dosar_comisie) + "</td></tr>\n</table>\n<table class=\"manifest\">\n<tr><th>Test</th><th>Fisier</th>"
                             "<th>SHA-256</th></tr>\n";
    // The two lists are paired by position, and the loop stops at the shorter one.
    for (std::size_t i = 0; i < m.comisie.size() && i < teste.size(); ++i)
        out += "<tr><td>" + h(teste[i]) + "</td><td>" + h(m.comisie[i].fisier) + "</td><td><code>" +
            h(m.comisie[i].sha256) + "</code></td></tr>\n";
    return out + "</table>\n<p>Amprentele SHA-256 ale raspunsurilor fiecarui concurent sunt pe fisa lui; "
                 "<code>judeca --verifica</code> judeca din nou fisierele si spune daca s-a schimbat ceva.</p>\n"
                 "</section>\n";
}

std::optional<publicata> citeste_publicata(std::string_view text, std::string& eroare)
{
    // With the last argument false, bad syntax gives a discarded value instead of an exception.
    // `j` must outlive every pointer that `r` gives out below.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("concurenti") || !j.contains("teste")) {
        eroare = "nu este un rezultate.json al lui judeca";
        return std::nullopt;
    }
    cititor r;
    publicata p;
    p.complet = r.boolean(j, "complet");
    std::set<std::string> teste, nume;
    for (const json* t : r.obiecte(j, "teste")) {
        p.teste.push_back(r.sir(*t, "id"));
        // The vector keeps the file's order; the set only finds repeats.
        if (!teste.insert(p.teste.back()).second)
            r.rau("testul " + afisabil(p.teste.back()) + " apare de doua ori");
    }
    // Without a manifest `p.m` stays none, which is accepted; one that is not an object is a
    // fault.
    if (const json* jm = r.obiect(j, "manifest")) {
        manifest m;
        m.judeca = r.sir(*jm, "judeca");
        if (const json* c = r.obiect(*jm, "checker")) {
            m.checker_versiune = r.sir(*c, "versiune");
            m.checker_sha256 = r.sir(*c, "sha256");
        }
        const std::optional<int> secunde = r.intreg(*jm, "limita_secunde");
        // Cast to unsigned, -1 would become a huge limit; the fault recorded here keeps such a
        // value from being returned.
        if (secunde && *secunde < 0)
            r.rau("\"limita_secunde\" este negativ");
        m.secunde = static_cast<unsigned>(secunde.value_or(0));
        for (const json* f : r.obiecte(*jm, "comisie"))
            m.comisie.push_back(r.fisier_din(*f));
        // Each test's committee answer, or none, is written: one missing would not be compared.
        if (m.comisie.size() != p.teste.size())
            r.rau("manifestul are " + std::to_string(m.comisie.size()) + " raspunsuri ale comisiei pentru " +
                  std::to_string(p.teste.size()) + " teste");
        if (const json* v = r.obiect(*jm, "variabile")) {
            m.judecat_la = r.sir(*v, "judecat_la");
            m.checker = r.sir(*v, "checker");
            m.dosar_comisie = r.sir(*v, "dosar_comisie");
            // Read through camp, since obiecte accepts only objects and these elements are texts.
            if (const json* c = r.camp(*v, "comanda"); c && !c->is_array())
                r.rau("\"comanda\" nu este o lista");
            else if (c)
                for (const json& a : *c) {
                    if (!a.is_string())
                        r.rau("\"comanda\" are un element care nu este un text");
                    else
                        m.comanda.push_back(din_afisabil(a.get_ref<const std::string&>()));
                }
        }
        p.m = m;
    }
    for (const json* c : r.obiecte(j, "concurenti")) {
        // A missing place or total reads as 0, while a test's points below stay optional, so that
        // no points and 0 points remain distinct.
        concurent_publicat x{.nume = r.sir(*c, "nume"), .loc = r.intreg(*c, "loc").value_or(0),
                             .total = r.intreg(*c, "total").value_or(0), .teste = {}, .dosar = {}};
        if (const json* v = r.obiect(*c, "variabile"))
            x.dosar = r.sir(*v, "dosar");
        // Made anew for each contestant: the same test may stand under several, but only once
        // under each.
        std::set<std::string> ale_lui;
        for (const json* t : r.obiecte(*c, "teste")) {
            x.teste.push_back({r.sir(*t, "id"), r.intreg(*t, "puncte"), r.sir(*t, "stare"), r.fisier_din(*t)});
            if (!ale_lui.insert(x.teste.back().id).second)
                r.rau(afisabil(x.nume) + ": testul " + afisabil(x.teste.back().id) + " apare de doua ori");
        }
        // This must come before the move below, which empties `x`.
        if (!nume.insert(x.nume).second)
            r.rau("concurentul " + afisabil(x.nume) + " apare de doua ori");
        p.concurenti.push_back(std::move(x));
    }
    // The one place where faults recorded along the way take effect: `p` may hold defaults by now,
    // so it is dropped whole.
    if (!r.gresit.empty()) {
        eroare = "nu este un rezultate.json al lui judeca: " + r.gresit;
        return std::nullopt;
    }
    return p;
}

}  // namespace concurs
