// A contestant's sheet.

#include "fisa.hpp"

#include "codare.hpp"

namespace concurs {

namespace {

// A report as the console shows it: its characters as UTF-8, each line as `afisabil` shows it
// (an identifier's bytes cannot move the cursor), the lines ended by line feeds.
std::string text_raport(std::string_view raport)
{
    // Lines are cut before afisabil runs, since it would show a line feed or carriage return as
    // text instead of letting it end the line. For "a\r\nb" the result is "a\nb": a last line
    // without a line end gets none.
    std::string out;
    for (std::size_t i = 0; i < raport.size();) {
        std::size_t k = raport.find('\n', i);
        if (k == std::string_view::npos)
            k = raport.size();
        std::string_view linie = raport.substr(i, k - i);
        if (!linie.empty() && linie.back() == '\r')
            linie.remove_suffix(1);
        // Decoding from code page 437 comes first, because afisabil works on UTF-8.
        out += afisabil(cp437_in_utf8(linie)) + (k < raport.size() ? "\n" : "");
        i = k + 1;
    }
    return out;
}

}  // namespace

// Builds the whole page in one string and writes no file. `loc` is the place already worked out by
// the caller. `r.puncte` must reach as far as `r.stari`, as it is indexed unchecked, while
// `fisiere` and `rapoarte` may be shorter or empty.
std::string fisa(const std::vector<std::string>& teste, const rezultate_concurent& r, int loc,
                 const antet_pagina& a)
{
    // The result of `explicatie` is already in afisabil's form, so below it goes through
    // escapat_marcaj alone.
    const auto h = [](std::string_view s) { return escapat_marcaj(afisabil(s), false); };
    const std::string nume = h(r.nume);
    int maxim = 0;
    for (const std::string& t : teste)
        maxim += puncte_test(numar_test(t.c_str()));
    // The link back climbs two levels because the sheet lies in the contestant's own folder under
    // `dosar_concurenti`.
    std::string out = R"(<!DOCTYPE html>
<html lang="ro">
<head>
<meta charset="utf-8">
<title>)" + nume + R"( — fisa</title>
<style>
body { font-family: sans-serif; margin: 2em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.3em 0.6em; text-align: left; }
td.puncte { text-align: right; white-space: nowrap; }
code { font-size: 0.85em; word-break: break-all; }
pre { background: #f4f4f4; border: 1px solid #ccc; padding: 0.5em; white-space: pre-wrap; }
.corect { background: #b7e1b0; }
.jumatate { background: #f6e3a1; }
.gresit { background: #f2b8b5; }
.lipsa { background: #ddd; }
.nejudecat, .eroare { background: #dfe8f5; color: #a00; }
@media print { @page { size: A4; margin: 12mm; } body { margin: 0; font-size: 10pt; } a { color: inherit; } }
</style>
</head>
<body>
<p><a href="../../rezultate.html">Clasamentul</a></p>
<h1>)" + nume + "</h1>\n";
    if (!a.titlu.empty())
        out += "<p>" + h(a.titlu) + "</p>\n";
    out += "<p class=\"total\">Locul " + std::to_string(loc) + ", " + std::to_string(r.total()) + " din " +
        std::to_string(maxim) + " de puncte.</p>\n";
    if (!a.m.judeca.empty())
        out += "<p>Judecat la " + h(a.m.judecat_la) + " de judeca " + h(a.m.judeca) + ", cu " +
            h(a.m.checker_versiune) + " (SHA-256 <code>" + h(a.m.checker_sha256) + "</code>).</p>\n";
    out += "<table id=\"teste\">\n<thead><tr><th>Test</th><th>Puncte</th><th>Stare</th><th>Ce s-a gasit</th>"
           "<th>Raspunsul judecat</th><th>Raspunsul comisiei</th></tr></thead>\n<tbody>\n";
    for (std::size_t i = 0; i < teste.size() && i < r.stari.size(); ++i) {
        // The word is both the visible state and the CSS class, so the style rules above must keep
        // the spelling `cuvant` returns.
        const char* s = cuvant(r.stari[i]);
        const int p = puncte_test(numar_test(teste[i].c_str()));
        // Returns finished markup, already escaped, so its callers add it as it is. A null pointer
        // or an empty file name gives a dash.
        const auto fisier = [&](const fisier_judecat* f) {
            if (!f || f->fisier.empty())
                return std::string("\u2014");
            return h(f->fisier) + (f->sha256.empty() ? "" : "<br><code>" + h(f->sha256) + "</code>");
        };
        // Anchors use the test's position, so the first test is `t-1` whatever bytes its
        // identifier holds; the headings below must number alike. A score of 0 prints as 0, and
        // only an absent one as a dash.
        out += "<tr><td><a href=\"#t-" + std::to_string(i + 1) + "\">" + h(teste[i]) + "</a></td><td class=\"puncte " +
            s + "\">" + (r.puncte[i] ? std::to_string(*r.puncte[i]) : "\u2014") + " / " + std::to_string(p) +
            "</td><td class=\"" + s + "\">" + s + "</td><td>" + escapat_marcaj(explicatie(r, i), false) + "</td><td>" +
            fisier(i < r.fisiere.size() ? &r.fisiere[i] : nullptr) + "</td><td>" +
            fisier(i < a.m.comisie.size() ? &a.m.comisie[i] : nullptr) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
    // The checker's own words, test by test, as it wrote them on its console.
    for (std::size_t i = 0; i < teste.size(); ++i) {
        out += "<h2 id=\"t-" + std::to_string(i + 1) + "\">Testul " + h(teste[i]) + "</h2>\n";
        const std::string raport = i < r.rapoarte.size() ? r.rapoarte[i] : "";
        // A test without a report still gets its heading, so its link in the table has a target,
        // and the reason stands in the report's place.
        if (raport.empty())
            out += "<p>Niciun raport: " + escapat_marcaj(explicatie(r, i), false) + "</p>\n";
        else
            out += "<pre class=\"raport\">" + escapat_marcaj(text_raport(raport), false) + "</pre>\n";
    }
    return out + "</body>\n</html>\n";
}

}  // namespace concurs
