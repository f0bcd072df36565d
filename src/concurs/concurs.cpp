// judeca's pure part: the options, the order of the tests, the checker's reports read back,
// the ranking, and the results as a CSV file, a web page and a terminal table.

#include "concurs.hpp"

// GCC 12 warns of overlapping copies inside std::string that cannot happen (its bug 105329),
// wherever a short literal is assigned or added after inlining.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <algorithm>
#include <numeric>

#include "citire.hpp"
#include "codare.hpp"
#include "comparare.hpp"
#include "raport.hpp"

namespace {

// The words of each state, in the checker's own language, for the table and the page.
const char* cuvant(stare_test s)
{
    switch (s) {
    case stare_test::corect: return "corect";
    case stare_test::jumatate: return "jumatate";
    case stare_test::gresit: return "gresit";
    case stare_test::lipsa: return "lipsa";
    case stare_test::nejudecat: return "nejudecat";
    case stare_test::necunoscut: break;
    }
    return "eroare";
}

// A text cell. One that begins with = + - @, a tab or a carriage return would be taken by a
// spreadsheet for a formula (=HYPERLINK(...) runs on a click): it gets a leading apostrophe,
// which spreadsheets show as text, and quotes.
std::string camp_csv(std::string_view s)
{
    const bool formula = !s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string_view::npos;
    if (!formula && s.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(s);
    std::string out = formula ? "\"'" : "\"";
    for (char c : s) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// A test's cell: its points, or nothing where it has no score line.
std::string celula_puncte(const std::optional<int>& p) { return p ? std::to_string(*p) : ""; }

// The width of a UTF-8 text in characters: every byte but the continuation bytes.
std::size_t latime(std::string_view s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string aliniat(std::string_view s, std::size_t n, bool dreapta)
{
    const std::string umplutura(n > latime(s) ? n - latime(s) : 0, ' ');
    return dreapta ? umplutura + std::string(s) : std::string(s) + umplutura;
}

}  // namespace

optiuni_judeca citeste_optiuni(const std::vector<std::string_view>& argumente)
{
    optiuni_judeca o;
    std::vector<std::string> dosare;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view a = argumente[i];
        if (a == "-o" || a == "-j" || a == "-t" || a == "--checker") {
            if (i + 1 == argumente.size()) {
                o.eroare = "Optiunea " + std::string(a) + " cere o valoare.";
                return o;
            }
            const std::string v(argumente[++i]);
            if (a == "-o") {
                o.rezultate = v;
            } else if (a == "--checker") {
                o.checker = v;
            } else {
                unsigned n = 0;
                const bool cifre =
                    !v.empty() && v.size() <= 5 && v.find_first_not_of("0123456789") == std::string::npos;
                if (cifre)
                    n = static_cast<unsigned>(std::stoul(v));
                if (a == "-j" && (n < 1 || n > 9999)) {
                    o.eroare = "-j cere un numar de fire, de la 1: " + v;
                    return o;
                }
                if (a == "-t" && (n < 1 || n > 86400)) {
                    o.eroare = "-t cere un numar de secunde, de la 1 la 86400: " + v;
                    return o;
                }
                (a == "-j" ? o.fire : o.secunde) = n;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            o.eroare = "Optiune necunoscuta: " + std::string(a);
            return o;
        } else {
            dosare.emplace_back(a);
        }
    }
    if (dosare.size() < 2) {
        o.eroare = dosare.empty() ? "Lipseste dosarul comisiei." : "Lipseste dosarul unui concurent.";
        return o;
    }
    o.comisie = dosare[0];
    o.concurenti.assign(dosare.begin() + 1, dosare.end());
    return o;
}

std::vector<std::string> ordoneaza_teste(std::vector<std::string> identificatori)
{
    std::stable_sort(identificatori.begin(), identificatori.end(), [](const std::string& a, const std::string& b) {
        const std::int16_t na = numar_test(a.c_str()), nb = numar_test(b.c_str());
        return na != nb ? na < nb : a < b;
    });
    return identificatori;
}

stare_test clasifica(std::string_view raport_, std::string_view id)
{
    const std::int16_t nrtest = numar_test(std::string(id).c_str());
    const std::string antet = codifica(texte::antet(id), codare::neschimbat);
    if (raport_.substr(0, antet.size()) != antet)
        return stare_test::necunoscut;
    const std::string_view rest = raport_.substr(antet.size());
    const std::int16_t p = puncte_test(nrtest), h = jumatate_test(nrtest);
    const std::pair<Outcome, stare_test> rapoarte[] = {
        {Outcome::Correct, stare_test::corect},
        {Outcome::Partial, stare_test::jumatate},
        {Outcome::Incorrect, stare_test::gresit},
    };
    for (auto [o, s] : rapoarte)
        if (rest == codifica(raport(o, p, h), codare::neschimbat))
            return s;
    if (rest == codifica(texte::concurent_lipsa, codare::neschimbat))
        return stare_test::lipsa;
    if (rest == codifica(texte::comisie_lipsa, codare::neschimbat) ||
        rest == codifica(texte::comisie_invalida, codare::neschimbat))
        return stare_test::nejudecat;
    return stare_test::necunoscut;
}

int rezultate_concurent::total() const
{
    return std::accumulate(puncte.begin(), puncte.end(), 0,
                           [](int t, const std::optional<int>& p) { return t + p.value_or(0); });
}

std::vector<loc> clasament(const std::vector<rezultate_concurent>& c)
{
    std::vector<std::size_t> ordine(c.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
        const int ta = c[a].total(), tb = c[b].total();
        return ta != tb ? ta > tb : c[a].nume < c[b].nume;
    });
    std::vector<loc> r;
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        const bool egal = i > 0 && c[ordine[i]].total() == c[ordine[i - 1]].total();
        r.push_back({ordine[i], egal ? r.back().pozitie : static_cast<int>(i + 1)});
    }
    return r;
}

std::string csv(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    std::string out = "concurent";
    for (const std::string& t : teste) {
        out += ',';
        out += camp_csv(t);
    }
    out += ",total\r\n";
    for (const rezultate_concurent& r : c) {
        out += camp_csv(r.nume);
        for (const auto& p : r.puncte) {
            out += ',';
            out += celula_puncte(p);
        }
        out += ',';
        out += std::to_string(r.total()) + "\r\n";
    }
    return out;
}

std::string html(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    std::string out = R"(<!DOCTYPE html>
<html lang="ro">
<head>
<meta charset="utf-8">
<title>Clasament</title>
<style>
body { font-family: sans-serif; margin: 2em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.3em 0.6em; text-align: center; }
td.nume { text-align: left; }
.corect { background: #b7e1b0; }
.jumatate { background: #f6e3a1; }
.gresit { background: #f2b8b5; }
.lipsa { background: #ddd; color: #555; }
.nejudecat, .eroare { background: #dfe8f5; color: #a00; }
td.total { font-weight: bold; }
p.legenda span { padding: 0.2em 0.5em; margin-right: 0.5em; }
</style>
</head>
<body>
<h1>Clasament</h1>
<table id="clasament">
<thead>
<tr><th>Loc</th><th>Concurent</th>)";
    for (const std::string& t : teste)
        out += "<th>" + escapat_marcaj(t, false) + "</th>";
    out += "<th>Total</th></tr>\n</thead>\n<tbody>\n";
    for (const loc& l : clasament(c)) {
        const rezultate_concurent& r = c[l.index];
        out += "<tr><td class=\"loc\">" + std::to_string(l.pozitie) + "</td><td class=\"nume\">" +
            escapat_marcaj(r.nume, false) + "</td>";
        for (std::size_t i = 0; i < r.stari.size(); ++i) {
            const char* s = cuvant(r.stari[i]);
            // A test with no score line shows a dash, so that no cell is empty.
            const std::string p = r.puncte[i] ? std::to_string(*r.puncte[i]) : "\u2014";
            out += "<td class=\"" + std::string(s) + "\" title=\"" + s + "\">" + p + "</td>";
        }
        out += "<td class=\"total\">" + std::to_string(r.total()) + " / 100</td></tr>\n";
    }
    out += R"(</tbody>
</table>
<p class="legenda"><span class="corect">corect</span><span class="jumatate">jumatate: doar lungimea corecta</span><span class="gresit">gresit</span><span class="lipsa">lipsa: niciun raspuns</span><span class="nejudecat">nejudecat: fara raspunsul comisiei</span></p>
</body>
</html>
)";
    return out;
}

std::string tabel(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    // What a terminal shows: no control character of a name or an identifier reaches it.
    std::vector<std::string> nume, id;
    for (const rezultate_concurent& r : c)
        nume.push_back(pentru_terminal(r.nume));
    for (const std::string& t : teste)
        id.push_back(pentru_terminal(t));
    std::size_t lat_nume = latime("Concurent");
    for (const std::string& n : nume)
        lat_nume = std::max(lat_nume, latime(n));
    std::vector<std::size_t> lat(teste.size());
    for (std::size_t i = 0; i < teste.size(); ++i)
        lat[i] = std::max<std::size_t>(latime(id[i]), 3);
    std::string out = aliniat("Loc", 4, false) + " " + aliniat("Concurent", lat_nume, false);
    for (std::size_t i = 0; i < teste.size(); ++i) {
        out += ' ';
        out += aliniat(id[i], lat[i], true);
    }
    out += "  Total\n";
    for (const loc& l : clasament(c)) {
        const rezultate_concurent& r = c[l.index];
        out += aliniat(std::to_string(l.pozitie), 4, false) + " " + aliniat(nume[l.index], lat_nume, false);
        for (std::size_t i = 0; i < r.puncte.size(); ++i) {
            // A missing answer shows as "-", a test not judged as "?".
            std::string celula = celula_puncte(r.puncte[i]);
            if (r.stari[i] == stare_test::lipsa)
                celula = "-";
            else if (!r.puncte[i])
                celula = "?";
            out += " ";
            out += aliniat(celula, lat[i], true);
        }
        out += "  ";
        out += aliniat(std::to_string(r.total()), 5, true) + "\n";
    }
    return out;
}
