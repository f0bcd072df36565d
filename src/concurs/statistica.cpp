// Each test over the contest: its states counted, the answers that contestants share against
// the committee's, and the page's section that shows both, with charts drawn in the page.

#include "statistica.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "codare.hpp"

namespace concurs {

namespace {

// The states in the charts' order, with the backgrounds of the page's cells, so that a
// colour means one thing on the whole page.
struct culoare_stare {
    stare_test s;
    // Nejudecat and necunoscut share one background, so in the charts they are told apart by their
    // place in the order, the legend's words and the title on each piece, not by colour.
    const char* fond;
};
// One table sets the order of the pieces in a bar, the legend, the chart's description and the
// columns of the HTML table. A state left out of it would vanish from all four, and the bars
// holding it would end short of their full width.
constexpr culoare_stare culori[] = {
    {stare_test::corect, "#b7e1b0"}, {stare_test::jumatate, "#f6e3a1"},  {stare_test::gresit, "#f2b8b5"},
    {stare_test::lipsa, "#ddd"},     {stare_test::nejudecat, "#dfe8f5"}, {stare_test::necunoscut, "#dfe8f5"},
};

// The histogram's bars, a dark outline on every shape, so that the charts read in grey too.
constexpr const char* fond_totaluri = "#7f9cc8";
constexpr const char* contur = "#333";

// Makes a name fit to stand in the page. Here it is used for element content only, not inside
// attribute values; text for the terminal takes afisabil alone, without the markup escapes.
std::string text(std::string_view s) { return escapat_marcaj(afisabil(s), false); }

// Only 1 takes the singular: 0 gives "0 concurenti", 1 gives "1 concurent".
std::string concurenti(std::size_t n) { return std::to_string(n) + (n == 1 ? " concurent" : " concurenti"); }

// A contestant's answer to test i where it counts towards a shared one: judged, not right,
// recorded, and more than a length.
const citit_raspuns* comparabil(const rezultate_concurent& r, std::size_t i)
{
    // The bound is tested before the state is read, so a contestant with fewer states than tests
    // simply takes no part. A half-right answer takes part like a wrong one.
    if (i >= r.stari.size() || (r.stari[i] != stare_test::gresit && r.stari[i] != stare_test::jumatate))
        return nullptr;
    // The tests run left to right, so the entry is looked into only once it is known to exist. An
    // answer with fewer than two values is turned away, since equal lengths alone would otherwise
    // join contestants who share nothing else.
    if (i >= r.citite.size() || !r.citite[i] || r.citite[i]->amprenta.empty() || r.citite[i]->valori < 2)
        return nullptr;
    // The pointer leads into `r` itself, so it holds only as long as `r.citite` is neither changed
    // nor destroyed.
    return &*r.citite[i];
}

// The scores' intervals of the histogram: ten of 10 points, then 100 alone.
constexpr std::size_t intervale = 11;
// The clamp keeps the result a valid index from 0 to 10 whatever the total: 99 gives 9, 100 gives
// 10, a total below 0 gives 0 and one above 100 gives 10.
std::size_t interval(int total) { return static_cast<std::size_t>(std::clamp(total, 0, 100) / 10); }
std::string nume_interval(std::size_t k)
{
    // Interval 3 is "30-39"; the last, 10, holds only 100 and so is no range. The names must
    // follow the division done in interval().
    return k + 1 == intervale ? "100" : std::to_string(10 * k) + "-" + std::to_string(10 * k + 9);
}

// Takes a signed number because the charts' coordinates are worked out in signed arithmetic;
// counts are cast before they come here.
std::string nr(long long x) { return std::to_string(x); }

// Each test a bar of its contestants, split by state.
std::string grafic_teste(const std::vector<std::string>& teste, const std::vector<statistica_test>& st, std::size_t n)
{
    // In the picture's units: the bars start at 80, leaving room for the tests' names, and are 500
    // wide, ending at 580 of the 600. Each test takes a row of 24, of which the bar fills 18.
    const long long stanga = 80, latime = 500, rand = 24, bara = 18, sus = 10;
    // The 34 under the last row holds the legend. With 5 tests the height is 10 + 120 + 34 = 164,
    // and the legend's squares run from 138 to 150.
    const long long inaltime = sus + rand * static_cast<long long>(teste.size()) + 34;
    // The description spells out every count, zeros too, so that the chart can be followed without
    // seeing it.
    std::string desc = "Pentru fiecare test, din " + concurenti(n) + ": ";
    for (std::size_t i = 0; i < teste.size(); ++i) {
        desc += (i ? "; testul " : "testul ") + text(teste[i]) + ":";
        for (std::size_t k = 0; k < std::size(culori); ++k)
            desc += (k ? ", " : " ") + nr(static_cast<long long>(st[i].cate(culori[k].s))) + " " + cuvant(culori[k].s);
    }
    // The ids named in aria-labelledby are fixed, and ids must be unique in a page, so this chart
    // can stand in a page only once.
    std::string out = "<figure>\n<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" "
                      "aria-labelledby=\"grafic-teste-titlu grafic-teste-desc\" width=\"600\" height=\"" +
        nr(inaltime) + "\" viewBox=\"0 0 600 " + nr(inaltime) +
        "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        "<title id=\"grafic-teste-titlu\">Starile fiecarui test</title>\n<desc id=\"grafic-teste-desc\">" +
        desc + ".</desc>\n";
    for (std::size_t i = 0; i < teste.size(); ++i) {
        const long long y = sus + rand * static_cast<long long>(i);
        out += "<text x=\"" + nr(stanga - 8) + "\" y=\"" + nr(y + 13) + "\" text-anchor=\"end\">" + text(teste[i]) +
            "</text>\n";
        // Contestants already drawn in this bar. It grows by each piece's count, so a piece starts
        // exactly where the one before it ended.
        std::size_t pana_acum = 0;
        for (const culoare_stare& c : culori) {
            // Skipping empty states also keeps the division by `n` below from running with no
            // contestants, when every count is 0.
            const std::size_t k = st[i].cate(c.s);
            if (k == 0)
                continue;
            // Each edge rounded from the count so far, so that the pieces fill the bar exactly.
            const auto x = [&](std::size_t m) {
                // Adding half of `n` before dividing rounds to the nearest unit. With 3
                // contestants in three states the edges fall at 80, 247, 413 and 580, so the
                // pieces are 167, 166 and 167 wide; rounding each width alone would give 501.
                return stanga +
                    (latime * static_cast<long long>(m) + static_cast<long long>(n) / 2) / static_cast<long long>(n);
            };
            const long long x0 = x(pana_acum), x1 = x(pana_acum + k);
            pana_acum += k;
            out += "<rect x=\"" + nr(x0) + "\" y=\"" + nr(y) + "\" width=\"" + nr(x1 - x0) + "\" height=\"" + nr(bara) +
                "\" fill=\"" + c.fond + "\" stroke=\"" + contur + "\"><title>testul " + text(teste[i]) + ", " +
                cuvant(c.s) + ": " + concurenti(k) + "</title></rect>\n";
            // A narrow piece has no room for its number: 1 contestant of 40 is 13 wide and gets
            // none, but its title still tells the count.
            if (x1 - x0 >= 16)
                out += "<text x=\"" + nr((x0 + x1) / 2) + "\" y=\"" + nr(y + 13) + "\" text-anchor=\"middle\">" +
                    nr(static_cast<long long>(k)) + "</text>\n";
        }
        // With no contestants there are no pieces, so an empty outline keeps the test's row
        // visible.
        if (n == 0)
            out += "<rect x=\"" + nr(stanga) + "\" y=\"" + nr(y) + "\" width=\"" + nr(latime) + "\" height=\"" +
                nr(bara) + "\" fill=\"none\" stroke=\"" + contur + "\"/>\n";
    }
    // The legend under the bars, in their order, for a page printed or read without colour.
    const long long y = sus + rand * static_cast<long long>(teste.size()) + 8;
    for (std::size_t k = 0; k < std::size(culori); ++k) {
        // Six entries 98 apart start at 10 and end with one at 500, which leaves the last word
        // some 84 units of the width.
        const long long x = 10 + 98 * static_cast<long long>(k);
        out += "<rect x=\"" + nr(x) + "\" y=\"" + nr(y) + "\" width=\"12\" height=\"12\" fill=\"" + culori[k].fond +
            "\" stroke=\"" + contur + "\"/><text x=\"" + nr(x + 16) + "\" y=\"" + nr(y + 11) + "\">" +
            cuvant(culori[k].s) + "</text>\n";
    }
    return out +
        "</svg>\n<figcaption>Fiecare test: cati concurenti au fiecare stare, in ordinea legendei.</figcaption>\n"
        "</figure>\n";
}

// How many totals fall in each interval of 10 points.
std::string grafic_totaluri(const std::vector<rezultate_concurent>& c)
{
    // The braces set every count to 0; they are only added to from here on.
    std::array<std::size_t, intervale> cati{};
    for (const rezultate_concurent& r : c)
        ++cati[interval(r.total())];
    // Eleven columns of 50 from 40 end at 590, inside the width of 600. The tallest bar is 150,
    // between 20 and 170 from the top.
    const long long stanga = 40, pas = 50, sus = 20, inalt = 150;
    const long long maxim = static_cast<long long>(*std::max_element(cati.begin(), cati.end()));
    std::string desc = "Cati concurenti au totalul in fiecare interval de puncte: ";
    for (std::size_t k = 0; k < intervale; ++k)
        desc += (k ? "; " : "") + nume_interval(k) + ": " + nr(static_cast<long long>(cati[k]));
    std::string out = "<figure>\n<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" "
                      "aria-labelledby=\"grafic-totaluri-titlu grafic-totaluri-desc\" width=\"600\" height=\"210\" "
                      "viewBox=\"0 0 600 210\" font-family=\"sans-serif\" font-size=\"12\">\n"
                      "<title id=\"grafic-totaluri-titlu\">Totalurile concurentilor, pe intervale de 10 "
                      "puncte</title>\n<desc id=\"grafic-totaluri-desc\">" +
        desc + ".</desc>\n";
    for (std::size_t k = 0; k < intervale; ++k) {
        const long long x = stanga + pas * static_cast<long long>(k);
        // Heights are relative to the fullest interval: with 7 there, 3 contestants give 150 * 3 /
        // 7 = 64. Without contestants the largest count is 0, and the test avoids dividing by it.
        const long long h = maxim ? inalt * static_cast<long long>(cati[k]) / maxim : 0;
        if (h > 0)
            out += "<rect x=\"" + nr(x + 5) + "\" y=\"" + nr(sus + inalt - h) + "\" width=\"" + nr(pas - 10) +
                "\" height=\"" + nr(h) + "\" fill=\"" + fond_totaluri + "\" stroke=\"" + contur + "\"/>\n";
        // The count is written even for an interval without a bar, 4 above where the bar ends, or
        // above the axis when the height is 0.
        out += "<text x=\"" + nr(x + pas / 2) + "\" y=\"" + nr(sus + inalt - h - 4) + "\" text-anchor=\"middle\">" +
            nr(static_cast<long long>(cati[k])) + "</text>\n<text x=\"" + nr(x + pas / 2) + "\" y=\"" +
            nr(sus + inalt + 16) + "\" text-anchor=\"middle\">" + nume_interval(k) + "</text>\n";
    }
    out += "<line x1=\"" + nr(stanga) + "\" y1=\"" + nr(sus + inalt) + "\" x2=\"" +
        nr(stanga + pas * static_cast<long long>(intervale)) + "\" y2=\"" + nr(sus + inalt) + "\" stroke=\"" + contur +
        "\"/>\n<text x=\"" + nr(stanga + pas * static_cast<long long>(intervale) / 2) + "\" y=\"" +
        nr(sus + inalt + 34) + "\" text-anchor=\"middle\">puncte</text>\n";
    return out +
        "</svg>\n<figcaption>Cati concurenti au totalul in fiecare interval de puncte.</figcaption>\n"
        "</figure>\n";
}

}  // namespace

// The state's numeric value is the index of its counter. A contestant with fewer states than tests
// adds nothing for the rest, so a test's counts may sum to less than the number of contestants.
std::vector<statistica_test> statistica(std::size_t teste, const std::vector<rezultate_concurent>& c)
{
    std::vector<statistica_test> st(teste);
    for (const rezultate_concurent& r : c)
        for (std::size_t i = 0; i < teste && i < r.stari.size(); ++i)
            ++st[i].stari[static_cast<std::size_t>(r.stari[i])];
    return st;
}

std::vector<raspuns_comun> raspunsuri_comune(std::size_t teste, const std::vector<rezultate_concurent>& c)
{
    std::vector<raspuns_comun> r;
    for (std::size_t i = 0; i < teste; ++i) {
        // The fingerprint alone makes the group; the length and the start are compared too, so
        // that two answers a hash happened to join are never taken for one.
        std::map<std::tuple<std::string, std::uint64_t, std::vector<std::int16_t>>, std::size_t> grupe;
        // Where this test's groups begin in `r`; the clean-up below starts here and leaves the
        // earlier tests' groups alone.
        const std::size_t primul = r.size();
        for (std::size_t k = 0; k < c.size(); ++k) {
            const citit_raspuns* x = comparabil(c[k], i);
            if (!x)
                continue;
            // The map keeps each group's index in `r`, not a pointer, because push_back may move
            // the elements. A new group is given the current size, which is the place the
            // push_back then fills.
            const auto [g, nou] = grupe.try_emplace({x->amprenta, x->valori, x->inceput}, r.size());
            if (nou)
                r.push_back({i, {}, *x});
            r[g->second].concurenti.push_back(k);
        }
        // Groups of one are dropped only after all contestants are placed: removing earlier would
        // shift the indices kept in `grupe`.
        r.erase(std::remove_if(r.begin() + static_cast<std::ptrdiff_t>(primul), r.end(),
                               [](const raspuns_comun& x) { return x.concurenti.size() < 2; }),
                r.end());
    }
    // Largest groups first, then by test: groups of 2, 3 and 2 at tests 0, 1 and 2 come out as
    // tests 1, 0, 2. Being stable, the sort leaves equal groups of one test in the order they were
    // first met.
    std::stable_sort(r.begin(), r.end(), [](const raspuns_comun& a, const raspuns_comun& b) {
        return a.concurenti.size() != b.concurenti.size() ? a.concurenti.size() > b.concurenti.size() : a.test < b.test;
    });
    return r;
}

std::string inceput_raspuns(const citit_raspuns& r)
{
    std::string out;
    for (std::int16_t v : r.inceput)
        out += (out.empty() ? "" : " ") + std::to_string(v);
    // The dots tell that the answer goes on past the start kept: 3 5 7 kept out of 10 values gives
    // "3 5 7 ...".
    if (r.valori > r.inceput.size())
        out += out.empty() ? "..." : " ...";
    return out;
}

std::string text_raspunsuri_comune(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    const std::vector<raspuns_comun> rc = raspunsuri_comune(teste.size(), c);
    // Nothing shared gives an empty text, so the heading is not printed without a list under it.
    if (rc.empty())
        return "";
    std::string out = "\nAcelasi raspuns de la mai multi concurenti, altul decat al comisiei (verificati raspunsul "
                      "comisiei inainte de a publica):\n";
    for (const raspuns_comun& x : rc)
        out += "  testul " + afisabil(teste[x.test]) + ": " + concurenti(x.concurenti.size()) +
            " au acelasi raspuns: " + inceput_raspuns(x.raspuns) + "\n";
    return out;
}

std::string html_raspunsuri_comune(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    const std::vector<raspuns_comun> rc = raspunsuri_comune(teste.size(), c);
    if (rc.empty())
        return "";
    // The link leads to the id that html_statistica puts on its heading, so both sections must be
    // in the same page and the id changed in both together.
    std::string out = "<div class=\"comune\" id=\"raspunsuri-comune\">\n<p><strong>Verificati raspunsul comisiei "
                      "inainte de a publica.</strong> La testele de mai jos, mai multi concurenti au dat acelasi "
                      "raspuns, altul decat al comisiei (regula e mai jos, la <a href=\"#statistica\">fiecare "
                      "test</a>):</p>\n<ul>\n";
    for (const raspuns_comun& x : rc) {
        std::string nume;
        // The numbers are positions in the `c` given to raspunsuri_comune, so the names must be
        // looked up in that same vector, in the same order.
        for (std::size_t k : x.concurenti)
            nume += (nume.empty() ? "" : ", ") + text(c[k].nume);
        // The answer's start goes in unescaped because it can hold only digits, minus signs,
        // spaces and dots.
        out += "<li>testul " + text(teste[x.test]) + ": " + concurenti(x.concurenti.size()) +
            " au acelasi raspuns: <code>" + inceput_raspuns(x.raspuns) + "</code> (" + nume + ")</li>\n";
    }
    return out + "</ul>\n</div>\n";
}

std::string html_statistica(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c)
{
    const std::vector<statistica_test> st = statistica(teste.size(), c);
    std::string out =
        "<h2 id=\"statistica\">Fiecare test</h2>\n<table id=\"teste-statistica\">\n<thead>\n<tr><th>Test</th>";
    // The state's word is both the column's heading and its class, so a change of the word also
    // changes what the page's styles must match.
    for (const culoare_stare& x : culori)
        out += "<th class=\"" + std::string(cuvant(x.s)) + "\">" + cuvant(x.s) + "</th>";
    out += "</tr>\n</thead>\n<tbody>\n";
    for (std::size_t i = 0; i < teste.size(); ++i) {
        out += "<tr><th>" + text(teste[i]) + "</th>";
        for (const culoare_stare& x : culori)
            out += "<td>" + std::to_string(st[i].cate(x.s)) + "</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n"
           "<p class=\"regula\">Acelasi raspuns gresit: cand doi sau mai multi concurenti au scris la un test acelasi "
           "raspuns, adica aceeasi secventa de numere intregi asa cum le citeste checker-ul, cu lungimea si cel "
           "putin o intersectie, si acesta nu este al comisiei (nu este corect), testul este semnalat deasupra "
           "clasamentului, cu numarul concurentilor si inceputul raspunsului. Mai multi concurenti care gresesc la "
           "fel arata de obicei o greseala a comisiei, nu o intamplare: comisia isi verifica raspunsul inainte de a "
           "publica rezultatele.</p>\n";
    // The counts in `st` and the number of contestants come from the same `c`; a smaller number
    // would push the pieces past the bar's end.
    out += grafic_teste(teste, st, c.size());
    return out + "<h2 id=\"totaluri\">Totalurile</h2>\n" + grafic_totaluri(c);
}

}  // namespace concurs
