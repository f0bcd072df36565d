// Each test over the contest: its states counted, the answers several contestants share
// against the committee's, and where the page, the JSON and the terminal show them.

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "concurs.hpp"
#include "statistica.hpp"
#include "sursa_sir.hpp"

using namespace nucleu;
using namespace concurs;

namespace {

constexpr stare_test C = stare_test::corect, J = stare_test::jumatate, G = stare_test::gresit, L = stare_test::lipsa,
                     N = stare_test::nejudecat, E = stare_test::necunoscut;

// A contestant with states alone; the points are those the states would give on tests 1, 2, 3.
rezultate_concurent concurent(std::string nume, std::vector<stare_test> stari,
                              std::vector<std::optional<citit_raspuns>> citite = {})
{
    rezultate_concurent r{std::move(nume), stari, {}};
    for (std::size_t i = 0; i < stari.size(); ++i) {
        const int p = puncte_test(static_cast<std::int16_t>(i + 1));
        r.puncte.push_back(stari[i] == C                        ? std::optional(p)
                               : stari[i] == J                  ? std::optional(p / 2)
                               : stari[i] == N || stari[i] == E ? std::nullopt
                                                                : std::optional(0));
    }
    r.citite = std::move(citite);
    return r;
}

// An answer as read: its integers, of which the record keeps the first 8, and its fingerprint.
citit_raspuns raspuns(std::vector<std::int16_t> v)
{
    citit_raspuns r{.valori = v.size(), .inceput = {}, .amprenta = ""};
    for (std::int16_t x : v)
        r.amprenta += std::to_string(x) + ".";
    r.inceput.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(v.size(), 8)));
    return r;
}

const std::vector<rezultate_concurent> concurs_mic = {
    concurent("ana", {C, G, L}), concurent("ion", {C, J, N}), concurent("eva", {J, G, E}),
    concurent("dan", {L, C}),  // a short row counts where it has a cell
};

struct caz_stari {
    std::size_t test;
    std::array<std::size_t, 6> cati;  // corect, jumatate, gresit, lipsa, nejudecat, eroare
};

TEST(Statistica, FiecareStareNumarata)
{
    const caz_stari cazuri[] = {
        {0, {2, 1, 0, 1, 0, 0}},
        {1, {1, 1, 2, 0, 0, 0}},
        {2, {0, 0, 0, 1, 1, 1}},
        {3, {0, 0, 0, 0, 0, 0}},
    };
    const std::vector<statistica_test> st = statistica(4, concurs_mic);
    ASSERT_EQ(st.size(), 4u);
    for (const caz_stari& c : cazuri)
        EXPECT_EQ(st[c.test].stari, c.cati) << "test " << c.test;
}

struct caz_comun {
    const char* nume;
    std::vector<rezultate_concurent> c;
    std::string text;  // what the terminal shows after the table
};

const std::string antet =
    "\nAcelasi raspuns de la mai multi concurenti, altul decat al comisiei (verificati raspunsul comisiei "
    "inainte de a publica):\n";

// clang-format off
const caz_comun cazuri_comune[] = {
    {"doi_la_fel_gresiti",
     {concurent("ana", {G}, {raspuns({3, 1, 2, 3})}), concurent("ion", {G}, {raspuns({3, 1, 2, 3})}),
      concurent("eva", {G}, {raspuns({3, 1, 2, 4})})},
     antet + "  testul 1: 2 concurenti au acelasi raspuns: 3 1 2 3\n"},
    {"jumatate_si_lung",
     {concurent("ana", {J}, {raspuns({9, 1, 2, 3, 4, 5, 6, 7, 8, 9})}),
      concurent("ion", {J}, {raspuns({9, 1, 2, 3, 4, 5, 6, 7, 8, 9})})},
     antet + "  testul 1: 2 concurenti au acelasi raspuns: 9 1 2 3 4 5 6 7 ...\n"},
    {"unul_singur", {concurent("ana", {G}, {raspuns({3, 1, 2, 3})}), concurent("ion", {G}, {raspuns({3, 1, 2, 4})})}, ""},
    {"doi_corecti", {concurent("ana", {C}, {raspuns({3, 1, 2, 3})}), concurent("ion", {C}, {raspuns({3, 1, 2, 3})})}, ""},
    {"doar_lungimea", {concurent("ana", {G}, {raspuns({7})}), concurent("ion", {G}, {raspuns({7})})}, ""},
    {"neinregistrat", {concurent("ana", {G}, {citit_raspuns{.valori = 2, .inceput = {1, 1}, .amprenta = ""}}),
                       concurent("ion", {G}, {citit_raspuns{.valori = 2, .inceput = {1, 1}, .amprenta = ""}})}, ""},
    {"fara_citite", {concurent("ana", {G, G}), concurent("ion", {G, G})}, ""},
    {"citite_scurte", {concurent("ana", {G, G}, {std::nullopt}), concurent("ion", {G, G}, {raspuns({1, 1})})}, ""},
    // the run failed: what was read is no judgement
    {"eroare", {concurent("ana", {E}, {raspuns({3, 1, 2, 3})}), concurent("ion", {E}, {raspuns({3, 1, 2, 3})})}, ""},
    {"doua_grupe_dupa_numar",
     {concurent("a", {G, G, G}, {raspuns({2, 5, 5}), raspuns({1, 4}), raspuns({2, 1, 1})}),
      concurent("b", {G, G, G}, {raspuns({2, 5, 5}), raspuns({1, 4}), raspuns({2, 1, 1})}),
      concurent("c", {C, G, G}, {std::nullopt, raspuns({1, 4}), raspuns({2, 2, 2})}),
      concurent("d", {G, C, G}, {raspuns({2, 6, 6}), std::nullopt, raspuns({2, 2, 2})})},
     antet + "  testul 2: 3 concurenti au acelasi raspuns: 1 4\n"
             "  testul 1: 2 concurenti au acelasi raspuns: 2 5 5\n"
             "  testul 3: 2 concurenti au acelasi raspuns: 2 1 1\n"
             "  testul 3: 2 concurenti au acelasi raspuns: 2 2 2\n"},
};
// clang-format on

class RaspunsComun : public testing::TestWithParam<caz_comun> {};

TEST_P(RaspunsComun, NumitLaTerminal)
{
    EXPECT_EQ(text_raspunsuri_comune({"1", "2", "3"}, GetParam().c), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Tabel, RaspunsComun, testing::ValuesIn(cazuri_comune),
                         [](const auto& rand) { return std::string(rand.param.nume); });

TEST(RaspunsComun, ConcurentiiInOrdineaLor)
{
    const std::vector<rezultate_concurent> c = {concurent("z", {G}, {raspuns({2, 1, 1})}), concurent("y", {C}),
                                                concurent("x", {G}, {raspuns({2, 1, 1})})};
    const std::vector<raspuns_comun> rc = raspunsuri_comune(1, c);
    ASSERT_EQ(rc.size(), 1u);
    EXPECT_EQ(rc[0].test, 0u);
    EXPECT_EQ(rc[0].concurenti, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(rc[0].raspuns.valori, 3u);
}

TEST(RaspunsComun, Inceputul)
{
    EXPECT_EQ(inceput_raspuns(raspuns({4, -1, 2})), "4 -1 2");
    EXPECT_EQ(inceput_raspuns(raspuns({1, 2, 3, 4, 5, 6, 7, 8})), "1 2 3 4 5 6 7 8");
    EXPECT_EQ(inceput_raspuns(raspuns({1, 2, 3, 4, 5, 6, 7, 8, 9})), "1 2 3 4 5 6 7 8 ...");
    EXPECT_EQ(inceput_raspuns({.valori = 5, .inceput = {}, .amprenta = "f0"}), "...");
}

// The background that the page's style sheet gives a state's cells.
std::string fond(const std::string& pagina, const std::string& clasa)
{
    std::smatch m;
    const std::regex regula("\\n(?:[^{\\n]*[ ,])?\\." + clasa + "[ ,][^{\\n]*\\{ background: (#[0-9a-f]+);");
    return std::regex_search(pagina, m, regula) ? m[1].str() : "";
}

TEST(Html, AvertismentulSiGraficele)
{
    std::vector<rezultate_concurent> c = {concurent("<ana>", {G, C}, {raspuns({3, 1, 2, 3})}),
                                          concurent("ion", {G, J}, {raspuns({3, 1, 2, 3})}), concurent("eva", {C, C}),
                                          concurent("dan", {L, L})};
    const std::string p = html({"1", "2"}, c);
    EXPECT_TRUE(utf8_bun(p));
    // The box above the ranking, with the start of the answer and who gave it.
    const std::size_t cutie = p.find("<div class=\"comune\" id=\"raspunsuri-comune\">");
    ASSERT_NE(cutie, std::string::npos);
    EXPECT_LT(cutie, p.find("<table id=\"clasament\">"));
    EXPECT_NE(p.find("<li>testul 1: 2 concurenti au acelasi raspuns: <code>3 1 2 3</code> (&lt;ana&gt;, ion)</li>"),
              std::string::npos);
    // The rule, stated after the ranking whether or not a test is named.
    for (const std::string& q : {p, html({"1"}, {})})
        EXPECT_NE(q.find("<p class=\"regula\">Acelasi raspuns gresit: cand doi sau mai multi concurenti"),
                  std::string::npos);
    EXPECT_EQ(html({"1"}, {}).find("raspunsuri-comune"), std::string::npos);
    // The table of each test's states.
    EXPECT_NE(p.find("<tr><th>1</th><td>1</td><td>0</td><td>2</td><td>1</td><td>0</td><td>0</td></tr>"),
              std::string::npos);
    EXPECT_NE(p.find("<tr><th>2</th><td>2</td><td>1</td><td>0</td><td>1</td><td>0</td><td>0</td></tr>"),
              std::string::npos);
    // Two charts drawn in the page, each named and described, nothing run or fetched.
    EXPECT_EQ(p.find("<script"), std::string::npos);
    EXPECT_EQ(p.find("href=\"http"), std::string::npos);
    EXPECT_NE(p.find("<title id=\"grafic-teste-titlu\">Starile fiecarui test</title>"), std::string::npos);
    EXPECT_NE(p.find("<desc id=\"grafic-teste-desc\">Pentru fiecare test, din 4 concurenti: testul 1: 1 corect, 0 "
                     "jumatate, 2 gresit, 1 lipsa, 0 nejudecat, 0 eroare; testul 2: 2 corect, 1 jumatate, 0 gresit, 1 "
                     "lipsa, 0 nejudecat, 0 eroare.</desc>"),
              std::string::npos);
    EXPECT_NE(p.find("<title id=\"grafic-totaluri-titlu\">"), std::string::npos);
    std::size_t svg = 0;
    for (std::size_t i = 0; (i = p.find("<svg ", i)) != std::string::npos; ++i)
        ++svg;
    EXPECT_EQ(svg, 2u);
    EXPECT_EQ(p.find("<svg "), p.find("<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" "));
    // A state has its cells' colour in the charts' legend, and test 1's wrong answers fill half its bar.
    for (const char* s : {"corect", "jumatate", "gresit", "lipsa", "nejudecat", "eroare"}) {
        const std::string f = fond(p, s);
        ASSERT_FALSE(f.empty()) << s;
        EXPECT_TRUE(std::regex_search(
            p,
            std::regex("<rect [^>]* fill=\"" + f + "\" stroke=\"#333\"/><text x=\"\\d+\" y=\"\\d+\">" + s + "</text>")))
            << s << " " << f;
    }
    EXPECT_NE(p.find("<rect x=\"205\" y=\"10\" width=\"250\" height=\"18\" fill=\"" + fond(p, "gresit") +
                     "\" stroke=\"#333\"><title>testul 1, gresit: 2 concurenti</title></rect>"),
              std::string::npos);
}

// The totals' intervals: ten of 10 points, the last 100 alone.
TEST(Html, TotaluriPeIntervale)
{
    std::vector<rezultate_concurent> c;
    for (int t : {0, 9, 10, 99, 100, 55})
        c.push_back({"x" + std::to_string(t), {C}, {t}});
    EXPECT_NE(html({"1"}, c).find("<desc id=\"grafic-totaluri-desc\">Cati concurenti au totalul in fiecare interval "
                                  "de puncte: 0-9: 2; 10-19: 1; 20-29: 0; 30-39: 0; 40-49: 0; 50-59: 1; 60-69: 0; "
                                  "70-79: 0; 80-89: 0; 90-99: 1; 100: 1.</desc>"),
              std::string::npos);
}

TEST(Json, StatisticaSiRaspunsurileComune)
{
    const std::vector<rezultate_concurent> c = {
        concurent("a\"", {G, L}, {raspuns({9, 1, 2, 3, 4, 5, 6, 7, 8, 9})}),
        concurent("b", {G, C}, {raspuns({9, 1, 2, 3, 4, 5, 6, 7, 8, 9})}),
    };
    const std::string j = json({"1", "2"}, c);
    EXPECT_NE(
        j.find("  \"teste_statistica\": [\n"
               "    {\"id\": \"1\", \"corect\": 0, \"jumatate\": 0, \"gresit\": 2, \"lipsa\": 0, \"nejudecat\": 0, "
               "\"eroare\": 0},\n"
               "    {\"id\": \"2\", \"corect\": 1, \"jumatate\": 0, \"gresit\": 0, \"lipsa\": 1, \"nejudecat\": 0, "
               "\"eroare\": 0}\n"
               "  ],\n"
               "  \"raspunsuri_comune\": [\n"
               "    {\"test\": \"1\", \"numar\": 2, \"valori\": 10, \"inceput\": [9, 1, 2, 3, 4, 5, 6, 7], "
               "\"concurenti\": [\"a\\\"\", \"b\"]}\n"
               "  ],\n"
               "  \"concurenti\": ["),
        std::string::npos)
        << j;
}

}  // namespace
