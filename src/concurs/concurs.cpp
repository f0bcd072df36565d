// judeca's pure part: the options, the checker's reports read back, the ranking, and the
// results as a CSV file, a web page and a terminal table. Which file is which test is
// potrivire's; the runs themselves, over the platform, are rulare's.

#include "concurs.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "codare.hpp"
#include "comparare.hpp"
#include "manifest.hpp"
#include "raport.hpp"
#include "statistica.hpp"

namespace concurs {

namespace {

// A text cell, as `afisabil` shows it, so that no control byte is written. One that begins
// with = + - @, a tab or a carriage return would be taken by a spreadsheet for a formula
// (=HYPERLINK(...) runs on a click): it gets a leading apostrophe, which spreadsheets show as
// text, and quotes. One that holds a comma, a semicolon or a tab, separators a spreadsheet may
// be set to, is quoted so that it stays one cell (x;=1+1 read with semicolons); both are
// decided on the text before escaping. Quotes keep a cell whole only at the start of a line:
// further on (not `la_inceput`), a spreadsheet that reads with semicolons splits it at each,
// so a semicolon before = + - @ or a quote gets an apostrophe after it.
std::string camp_csv(std::string_view s, bool la_inceput)
{
    const bool formula = !s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string_view::npos;
    const std::string t = afisabil(s);
    if (!formula && s.find_first_of(",;\t\"\r\n") == std::string_view::npos)
        return t;
    std::string out = formula ? "\"'" : "\"";
    for (std::size_t i = 0; i < t.size(); ++i) {
        out += t[i];
        if (t[i] == '"')
            out += '"';
        else if (t[i] == ';' && !la_inceput && i + 1 < t.size() &&
                 std::string_view("=+-@\"").find(t[i + 1]) != std::string_view::npos)
            out += '\'';
    }
    return out + "\"";
}

// A test's cell: its points, or nothing where it has no score line.
std::string celula_puncte(const std::optional<int>& p) { return p ? std::to_string(*p) : ""; }

// The width of a UTF-8 text in characters: every byte but the continuation bytes.
std::size_t latime(std::string_view s)
{
    // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. The two
    // bytes C4 83 of a letter with a breve thus count once. The count is of code points, so a
    // double-width character also counts as one.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Pads `s` with spaces to `n` characters, on the left when `dreapta` is true. A longer text is
// returned uncut, so callers compute the column width beforehand.
std::string aliniat(std::string_view s, std::size_t n, bool dreapta)
{
    // The comparison guards the subtraction: both are unsigned, and a text wider than `n` would
    // otherwise wrap round to an enormous padding.
    const std::string umplutura(n > latime(s) ? n - latime(s) : 0, ' ');
    return dreapta ? umplutura + std::string(s) : std::string(s) + umplutura;
}

// The places of the ranking, by contestant.
std::vector<int> locuri(const std::vector<rezultate_concurent>& c)
{
    // Turns the ranking round: `clasament` goes from place to contestant, this from contestant to
    // place. Each index occurs exactly once in the ranking, so every slot gets filled. It serves
    // the outputs that keep the contestants in the order given.
    std::vector<int> l(c.size());
    for (const loc& x : clasament(c))
        l[x.index] = x.pozitie;
    return l;
}

// The judgement of test i, where there is one.
const Rezultat* judecata(const rezultate_concurent& r, std::size_t i)
{
    // `judecati` may be empty or shorter than the list of states, so the bound is tested before
    // the element. The pointer leads into `r` and holds only while `r` lives and its vector is
    // unchanged.
    return i < r.judecati.size() && r.judecati[i] ? &*r.judecati[i] : nullptr;
}

// What the answer writes where test `i`'s judgement departs; nothing where that is not known.
const scris_concurent& scris(const rezultate_concurent& r, std::size_t i)
{
    static const scris_concurent nimic;
    return i < r.scrise.size() ? r.scrise[i] : nimic;
}

// Why test `i` has no score; empty where none is given.
std::string motiv(const rezultate_concurent& r, std::size_t i) { return i < r.motive.size() ? r.motive[i] : ""; }

}  // namespace

std::string explicatie(const rezultate_concurent& r, std::size_t i)
{
    const Rezultat* j = judecata(r, i);
    return afisabil(j ? (j->verdict != Outcome::Correct ? explica(*j, limba::romana, scris(r, i)) : "") : motiv(r, i));
}

std::string legatura_fisa(std::string_view nume)
{
    static const char cifre[] = "0123456789ABCDEF";
    std::string out = std::string(dosar_concurenti) + "/";
    for (const char ch : nume) {
        const auto b = static_cast<unsigned char>(ch);
        if (std::isalnum(b) && b < 0x80)
            out += ch;
        else if (ch == '-' || ch == '.' || ch == '_' || ch == '~')
            out += ch;
        else
            out += {'%', cifre[b >> 4], cifre[b & 15]};
    }
    return out + "/" + ffisa;
}

// These words are also the CSS class names in `html` and the "stare" values in `json`, so changing
// one here means changing the style rules and the legend too. A report not recognised reads
// "eroare", not the enumerator's name.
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

// `lipsa` and `necunoscut` have no matching verdict and give false whatever `r` says. The caller
// handles a missing answer apart, by the absence of a judgement.
bool se_potriveste(stare_test s, const Rezultat& r)
{
    switch (s) {
    case stare_test::corect: return r.verdict == Outcome::Correct;
    case stare_test::jumatate: return r.verdict == Outcome::Partial;
    case stare_test::gresit: return r.verdict == Outcome::Incorrect;
    case stare_test::nejudecat: return r.verdict == Outcome::CommitteeInvalid;
    default: return false;
    }
}

optiuni_judeca citeste_optiuni(const std::vector<std::string_view>& argumente)
{
    optiuni_judeca o;
    std::vector<std::string> dosare;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view a = argumente[i];
        if (a == "-q") {
            o.liniste = true;
        } else if (a == "-o" || a == "-j" || a == "-t" || a == "--checker" || a == "--titlu" || a == "--verifica" ||
                   a == "--fata-de") {
            if (i + 1 == argumente.size()) {
                o.eroare = "Optiunea " + std::string(a) + " cere o valoare.";
                return o;
            }
            const std::string v(argumente[++i]);
            if (a == "-o") {
                o.rezultate = v;
            } else if (a == "--titlu") {
                o.titlu = v;
            } else if (a == "--checker") {
                o.checker = v;
            } else if (a == "--verifica") {
                o.verifica = v;
            } else if (a == "--fata-de") {
                o.fata_de = v;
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
    // A check judges again what the results folder names, and nothing else.
    if (!o.verifica.empty()) {
        if (!dosare.empty() || !o.fata_de.empty() || o.rezultate != "rezultate" || !o.titlu.empty())
            o.eroare = "--verifica nu se da impreuna cu dosare de judecat, -o, --titlu sau --fata-de.";
        return o;
    }
    if (dosare.size() < 2) {
        o.eroare = dosare.empty() ? "Lipseste dosarul comisiei." : "Lipseste dosarul unui concurent.";
        return o;
    }
    o.comisie = dosare[0];
    o.concurenti.assign(dosare.begin() + 1, dosare.end());
    return o;
}

stare_test clasifica(std::string_view raport_, std::string_view id)
{
    // A string_view need not end in a zero byte, which `numar_test` relies on, hence the copy.
    const std::int16_t nrtest = numar_test(std::string(id).c_str());
    const std::string antet = codifica(texte::antet(id), codare::neschimbat);
    // substr shortens itself to what is there, so a report cut off inside its heading compares
    // unequal instead of throwing. Past this test the heading is known to be present, and the next
    // substr stays in range.
    if (raport_.substr(0, antet.size()) != antet)
        return stare_test::necunoscut;
    const std::string_view rest = raport_.substr(antet.size());
    const std::int16_t p = puncte_test(nrtest), h = jumatate_test(nrtest);
    // The expected texts are rebuilt with this test's own full and half points. A report that has
    // the right words but another test's points therefore matches none of them.
    const std::pair<Outcome, stare_test> rapoarte[] = {
        {Outcome::Correct, stare_test::corect},
        {Outcome::Partial, stare_test::jumatate},
        {Outcome::Incorrect, stare_test::gresit},
    };
    // The whole remainder must be equal, so extra or missing bytes at the end also lead to
    // `necunoscut`.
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
    // A test without a score line adds 0, so the total alone does not tell it from a wrong answer.
    return std::accumulate(puncte.begin(), puncte.end(), 0,
                           [](int t, const std::optional<int>& p) { return t + p.value_or(0); });
}

std::vector<loc> clasament(const std::vector<rezultate_concurent>& c)
{
    std::vector<std::size_t> ordine(c.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
        // Names settle equal totals, which fixes the row order but not the place: that is shared,
        // as computed below.
        const int ta = c[a].total(), tb = c[b].total();
        return ta != tb ? ta > tb : c[a].nume < c[b].nume;
    });
    std::vector<loc> r;
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        // Sorting has put equal totals side by side, so looking at the previous entry is enough.
        // Totals 50, 40, 40, 30 get the places 1, 2, 2, 4. `r.back()` is read only when i > 0,
        // when `r` already has an entry.
        const bool egal = i > 0 && c[ordine[i]].total() == c[ordine[i - 1]].total();
        r.push_back({ordine[i], egal ? r.back().pozitie : static_cast<int>(i + 1)});
    }
    return r;
}

std::string csv(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    // U+FEFF, the byte-order mark, is EF BB BF in UTF-8.
    std::string out = "\uFEFFconcurent";
    for (const std::string& t : teste) {
        out += ',';
        out += camp_csv(t, false);
    }
    out += ",total,loc\r\n";
    for (const loc& l : clasament(c)) {
        const rezultate_concurent& r = c[l.index];
        out += camp_csv(r.nume, true);
        for (std::size_t i = 0; i < r.puncte.size(); ++i) {
            out += ',';
            out += r.stari[i] == stare_test::lipsa && r.puncte[i] ? "-" : celula_puncte(r.puncte[i]);
        }
        out += ',' + std::to_string(r.total()) + ',' + std::to_string(l.pozitie) + "\r\n";
    }
    return out;
}

std::string html(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c,
                 const antet_pagina& a)
{
    const std::string titlu =
        a.titlu.empty() ? "Clasament" : escapat_marcaj(afisabil(a.titlu), false) + " \u2014 clasament";
    // The header rows stay in view while the ranking scrolls, the second below the first, whose
    // height is fixed by its line height; the cells' borders are their own (not collapsed), so
    // that they move with them. On paper: A4 landscape, the header on every page, no row split,
    // and where an answer departs left to the screen, as it would take several lines a row.
    std::string out = R"(<!DOCTYPE html>
<html lang="ro">
<head>
<meta charset="utf-8">
<title>)" +
        titlu + R"(</title>
<style>
body { font-family: sans-serif; margin: 2em; }
table { border-collapse: separate; border-spacing: 0; }
th, td { border: solid #999; border-width: 0 1px 1px 0; padding: 0.3em 0.6em; text-align: center; }
th:first-child, td:first-child { border-left-width: 1px; }
thead tr:first-child th { border-top-width: 1px; }
td.nume { text-align: left; }
tr.maxim th { font-weight: normal; color: #555; }
td small { display: block; font-size: 0.7em; color: #333; max-width: 12em; }
.corect { background: #b7e1b0; }
.jumatate { background: #f6e3a1; }
.gresit { background: #f2b8b5; }
.lipsa { background: #ddd; color: #555; }
.nejudecat, .eroare { background: #dfe8f5; color: #a00; }
td.total { font-weight: bold; white-space: nowrap; }
p.legenda span { display: inline-block; padding: 0.2em 0.5em; margin: 0 0.5em 0.3em 0; }
div.probleme { border: 2px solid #a00; padding: 0 1em; margin-bottom: 1em; }
div.comune { border: 2px solid #a60; padding: 0 1em; margin-bottom: 1em; }
figure { margin: 1em 0; }
thead th { position: sticky; top: 0; background: #fff; line-height: 1.2; white-space: nowrap; }
tr.maxim th { top: calc(1.8em + 2px); }
@page { size: A4 landscape; margin: 8mm; }
@media print {
body { font-size: 8pt; margin: 0; }
h1 { font-size: 1.5em; margin: 0 0 0.3em; }
thead { display: table-header-group; }
thead th { position: static; }
tr { break-inside: avoid; page-break-inside: avoid; }
th, td { padding: 0.15em 0.3em; }
td, p.legenda span { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
a { color: inherit; text-decoration: none; }
td.gresit small, td.jumatate small, td.lipsa small { display: none; }
}
</style>
</head>
<body>
<h1>)" + titlu +
        "</h1>\n";
    // The time with its zone where the manifest has it: two runs of one day look alike otherwise.
    if (const std::string& d = a.m.judecat_la.empty() ? a.data : a.m.judecat_la; !d.empty())
        out += "<p class=\"data\">Judecat la " + escapat_marcaj(afisabil(d), false) + "</p>\n";
    if (!a.probleme.empty()) {
        out += "<div class=\"probleme\" id=\"probleme\">\n<p><strong>Judecata nu este completa.</strong> Testele de "
               "mai jos nu au puncte:</p>\n<ul>\n";
        for (const std::string& p : a.probleme)
            out += "<li>" + escapat_marcaj(p, false) + "</li>\n";
        out += "</ul>\n</div>\n";
    }
    for (const std::string& av : a.avertismente)
        out += "<p class=\"avertisment\">Atentie: " + escapat_marcaj(afisabil(av), false) + "</p>\n";
    if (a.fata_de)
        out += html_comparatie(*a.fata_de, a.dosar_vechi);
    out += html_raspunsuri_comune(teste, c);
    // The legend above the ranking, where a long page is read first.
    out +=
        R"(<p class="legenda"><span class="corect">corect</span><span class="jumatate">jumatate: doar lungimea corecta</span><span class="gresit">gresit</span><span class="lipsa">lipsa: niciun raspuns</span><span class="nejudecat">nejudecat: fara raspunsul comisiei</span><span class="eroare">eroare: testul nu a putut fi judecat</span></p>)"
        "\n<table id=\"clasament\">\n<thead>\n<tr><th>Loc</th><th>Concurent</th>";
    for (const std::string& t : teste)
        out += "<th>" + escapat_marcaj(afisabil(t), false) + "</th>";
    out += "<th>Total</th></tr>\n<tr class=\"maxim\"><th></th><th>maxim</th>";
    int maxim = 0;
    for (const std::string& t : teste) {
        const int p = puncte_test(numar_test(t.c_str()));
        maxim += p;
        out += "<th>" + std::to_string(p) + "</th>";
    }
    out += "<th>" + std::to_string(maxim) + "</th></tr>\n</thead>\n<tbody>\n";
    for (const loc& l : clasament(c)) {
        const rezultate_concurent& r = c[l.index];
        out += "<tr><td class=\"loc\">" + std::to_string(l.pozitie) + "</td><td class=\"nume\">";
        // Each name leads to the contestant's sheet, where it has one.
        if (r.rapoarte.empty())
            out += escapat_marcaj(afisabil(r.nume), false) + "</td>";
        else
            out += "<a href=\"" + legatura_fisa(r.nume) + "\">" + escapat_marcaj(afisabil(r.nume), false) + "</a></td>";
        for (std::size_t i = 0; i < r.stari.size(); ++i) {
            const char* s = cuvant(r.stari[i]);
            // A test with no score line shows a dash, so that no cell is empty.
            const std::string p = r.puncte[i] ? std::to_string(*r.puncte[i]) : "\u2014";
            // What the answer got wrong, where it departs, beside the points.
            const std::string de_ce = escapat_marcaj(explicatie(r, i), false);
            out +=
                "<td class=\"" + std::string(s) + "\" title=\"" + s + (de_ce.empty() ? "" : ": " + de_ce) + "\">" + p;
            if (!de_ce.empty())
                out += "<small>" + de_ce + "</small>";
            out += "</td>";
        }
        out += "<td class=\"total\">" + std::to_string(r.total()) + " / " + std::to_string(maxim) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n" + html_statistica(teste, c);
    if (!a.m.judeca.empty())
        out += html_manifest(a.m, teste);
    out += "</body>\n</html>\n";
    return out;
}

std::string json(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c,
                 const antet_pagina& a)
{
    using std::to_string;
    std::string out = "{\n  \"titlu\": " + sir_json(a.titlu) + ",\n  \"data\": " + sir_json(a.data) +
        ",\n  \"complet\": " + (a.probleme.empty() ? "true" : "false") + ",\n  \"probleme\": [";
    for (std::size_t i = 0; i < a.probleme.size(); ++i)
        out += std::string(i ? "," : "") + "\n    " + sir_json(a.probleme[i], true);
    out += std::string(a.probleme.empty() ? "" : "\n  ") + "],\n  \"avertismente\": [";
    for (std::size_t i = 0; i < a.avertismente.size(); ++i)
        out += std::string(i ? "," : "") + "\n    " + sir_json(a.avertismente[i]);
    out += std::string(a.avertismente.empty() ? "" : "\n  ") + "],";
    if (!a.m.judeca.empty())
        out += "\n  \"manifest\": " + json_manifest(a.m, 2) + ",";
    if (a.fata_de)
        out += "\n  \"fata_de\": " + json_comparatie(*a.fata_de, a.dosar_vechi, 2) + ",";
    out += "\n  \"teste\": [";
    for (std::size_t i = 0; i < teste.size(); ++i)
        out += std::string(i ? "," : "") + "\n    {\"id\": " + sir_json(teste[i]) +
            ", \"maxim\": " + to_string(puncte_test(numar_test(teste[i].c_str()))) + "}";
    out += "\n  ],\n  \"teste_statistica\": [";
    const std::vector<statistica_test> st = statistica(teste.size(), c);
    for (std::size_t i = 0; i < teste.size(); ++i) {
        out += std::string(i ? "," : "") + "\n    {\"id\": " + sir_json(teste[i]);
        for (std::size_t s = 0; s < st[i].stari.size(); ++s)
            out += ", " + sir_json(cuvant(static_cast<stare_test>(s))) + ": " + to_string(st[i].stari[s]);
        out += "}";
    }
    // The answers that several contestants share against the committee's, the most shared first.
    out += "\n  ],\n  \"raspunsuri_comune\": [";
    const std::vector<raspuns_comun> rc = raspunsuri_comune(teste.size(), c);
    for (std::size_t g = 0; g < rc.size(); ++g) {
        out += std::string(g ? "," : "") + "\n    {\"test\": " + sir_json(teste[rc[g].test]) +
            ", \"numar\": " + to_string(rc[g].concurenti.size()) + ", \"valori\": " + to_string(rc[g].raspuns.valori) +
            ", \"inceput\": [";
        for (std::size_t v = 0; v < rc[g].raspuns.inceput.size(); ++v)
            out += (v ? ", " : "") + to_string(rc[g].raspuns.inceput[v]);
        out += "], \"concurenti\": [";
        for (std::size_t k = 0; k < rc[g].concurenti.size(); ++k)
            out += (k ? ", " : "") + sir_json(c[rc[g].concurenti[k]].nume);
        out += "]}";
    }
    out += std::string(rc.empty() ? "" : "\n  ") + "],\n  \"concurenti\": [";
    const std::vector<int> l = locuri(c);
    for (std::size_t k = 0; k < c.size(); ++k) {
        const rezultate_concurent& r = c[k];
        out += std::string(k ? "," : "") + "\n    {\"nume\": " + sir_json(r.nume) + ", \"loc\": " + to_string(l[k]) +
            ", \"total\": " + to_string(r.total());
        if (!r.dosar.empty())
            out += ", \"variabile\": {\"dosar\": " + sir_json(r.dosar) + "}";
        out += ", \"teste\": [";
        for (std::size_t i = 0; i < r.stari.size(); ++i) {
            out += std::string(i ? "," : "") + "\n      {\"id\": " + sir_json(teste[i]) +
                ", \"puncte\": " + (r.puncte[i] ? to_string(*r.puncte[i]) : "null") +
                ", \"stare\": " + sir_json(cuvant(r.stari[i]));
            const Rezultat* j = judecata(r, i);
            if (j && (j->verdict == Outcome::Partial || (j->verdict == Outcome::Incorrect && !j->fara_raspuns)))
                out += ", \"diferenta\": {\"pozitie\": " + to_string(j->pozitie) +
                    ", \"asteptat\": " + to_string(j->asteptat) + ", \"gasit\": " + to_string(j->gasit) + "}";
            else
                out += ", \"diferenta\": null";
            out += ", \"explicatie\": " + (j ? sir_json(explica(*j, limba::romana, scris(r, i))) : std::string("null"));
            out += ", \"motiv\": " + (motiv(r, i).empty() ? std::string("null") : sir_json(motiv(r, i)));
            if (i < r.fisiere.size()) {
                const fisier_judecat& f = r.fisiere[i];
                out += ", \"fisier\": " + (f.fisier.empty() ? std::string("null") : sir_json(f.fisier)) +
                    ", \"sha256\": " + (f.sha256.empty() ? std::string("null") : sir_json(f.sha256)) +
                    ", \"linie_punctaj\": " + (r.puncte[i] ? sir_json(to_string(*r.puncte[i])) : "null");
            }
            out += "}";
        }
        out += "\n    ]}";
    }
    return out + "\n  ]\n}\n";
}

std::string tabel(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    // What a terminal shows: no control character of a name or an identifier reaches it.
    std::vector<std::string> nume, id;
    for (const rezultate_concurent& r : c)
        nume.push_back(afisabil(r.nume));
    for (const std::string& t : teste)
        id.push_back(afisabil(t));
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
    return out + "\n- lipsa: niciun raspuns   ? nejudecat, sau o problema (mai jos)\n";
}

}  // namespace concurs
