// The manifest of a results folder: written with the results, read back to check or rejudge.

#include "manifest.hpp"

#include <nlohmann/json.hpp>

#include "codare.hpp"

namespace concurs {

using namespace nucleu;
using nlohmann::json;

std::string sir_json(std::string_view s, bool afisat)
{
    std::string out = "\"";
    for (char ch : afisat ? std::string(s) : afisabil(s)) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

namespace {

// A string of the JSON read back to the bytes it shows; empty where it is no string.
std::string sir(const json& j, const char* cheie)
{
    const auto i = j.find(cheie);
    return i != j.end() && i->is_string() ? din_afisabil(i->get<std::string>()) : std::string();
}

std::optional<int> intreg(const json& j, const char* cheie)
{
    const auto i = j.find(cheie);
    if (i == j.end() || !i->is_number_integer())
        return std::nullopt;
    return i->get<int>();
}

// The objects of an array under `cheie`; none where there is none.
std::vector<json> obiecte(const json& j, const char* cheie)
{
    std::vector<json> v;
    const auto i = j.find(cheie);
    if (i != j.end() && i->is_array())
        for (const json& x : *i)
            if (x.is_object())
                v.push_back(x);
    return v;
}

fisier_judecat fisier_din(const json& j) { return {sir(j, "fisier"), sir(j, "sha256")}; }

}  // namespace

std::string json_manifest(const manifest& m, int indent)
{
    const std::string p(static_cast<std::size_t>(indent), ' ');
    std::string out = "{\n" + p + "  \"judeca\": " + sir_json(m.judeca) + ",\n" + p +
        "  \"checker\": {\"versiune\": " + sir_json(m.checker_versiune) + ", \"sha256\": " +
        sir_json(m.checker_sha256) + "},\n" + p + "  \"limita_secunde\": " + std::to_string(m.secunde) + ",\n" + p +
        "  \"comisie\": [";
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
    const auto h = [](std::string_view s) { return escapat_marcaj(afisabil(s), false); };
    std::string comanda;
    for (const std::string& a : m.comanda)
        comanda += (comanda.empty() ? "" : " ") + h(a);
    std::string out = "<section id=\"manifest\">\n<h2>Ce s-a judecat</h2>\n<table class=\"manifest\">\n"
                      "<tr><th>Judecat la</th><td>" +
        h(m.judecat_la) + "</td></tr>\n<tr><th>judeca</th><td>" + h(m.judeca) +
        "</td></tr>\n<tr><th>checker</th><td>" + h(m.checker_versiune) + "<br><code>" + h(m.checker_sha256) +
        "</code><br>" + h(m.checker) + "</td></tr>\n<tr><th>Limita de timp</th><td>" + std::to_string(m.secunde) +
        " s</td></tr>\n<tr><th>Comanda</th><td><code>" + comanda + "</code></td></tr>\n<tr><th>Comisia</th><td>" +
        h(m.dosar_comisie) + "</td></tr>\n</table>\n<table class=\"manifest\">\n<tr><th>Test</th><th>Fisier</th>"
                             "<th>SHA-256</th></tr>\n";
    for (std::size_t i = 0; i < m.comisie.size() && i < teste.size(); ++i)
        out += "<tr><td>" + h(teste[i]) + "</td><td>" + h(m.comisie[i].fisier) + "</td><td><code>" +
            h(m.comisie[i].sha256) + "</code></td></tr>\n";
    return out + "</table>\n<p>Amprentele SHA-256 ale raspunsurilor fiecarui concurent sunt pe fisa lui; "
                 "<code>judeca --verifica</code> judeca din nou fisierele si spune daca s-a schimbat ceva.</p>\n"
                 "</section>\n";
}

std::optional<publicata> citeste_publicata(std::string_view text, std::string& eroare)
{
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("concurenti") || !j.contains("teste")) {
        eroare = "nu este un rezultate.json al lui judeca";
        return std::nullopt;
    }
    publicata p;
    p.complet = j.value("complet", false);
    for (const json& t : obiecte(j, "teste"))
        p.teste.push_back(sir(t, "id"));
    if (const auto mi = j.find("manifest"); mi != j.end() && mi->is_object()) {
        const json& jm = *mi;
        manifest m;
        m.judeca = sir(jm, "judeca");
        if (const auto c = jm.find("checker"); c != jm.end() && c->is_object()) {
            m.checker_versiune = sir(*c, "versiune");
            m.checker_sha256 = sir(*c, "sha256");
        }
        m.secunde = static_cast<unsigned>(intreg(jm, "limita_secunde").value_or(0));
        for (const json& f : obiecte(jm, "comisie"))
            m.comisie.push_back(fisier_din(f));
        if (const auto v = jm.find("variabile"); v != jm.end() && v->is_object()) {
            m.judecat_la = sir(*v, "judecat_la");
            m.checker = sir(*v, "checker");
            m.dosar_comisie = sir(*v, "dosar_comisie");
            if (const auto c = v->find("comanda"); c != v->end() && c->is_array())
                for (const json& a : *c)
                    if (a.is_string())
                        m.comanda.push_back(din_afisabil(a.get<std::string>()));
        }
        p.m = m;
    }
    for (const json& c : obiecte(j, "concurenti")) {
        concurent_publicat x{.nume = sir(c, "nume"), .loc = intreg(c, "loc").value_or(0),
                             .total = intreg(c, "total").value_or(0), .teste = {}, .dosar = {}};
        if (const auto v = c.find("variabile"); v != c.end() && v->is_object())
            x.dosar = sir(*v, "dosar");
        for (const json& t : obiecte(c, "teste"))
            x.teste.push_back({sir(t, "id"), intreg(t, "puncte"), sir(t, "stare"), fisier_din(t)});
        p.concurenti.push_back(std::move(x));
    }
    return p;
}

}  // namespace concurs
