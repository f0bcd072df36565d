// judeca's pure part: the order of tests, reports read back, ranking, CSV, page, table and
// options.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "codare.hpp"
#include "concurs.hpp"
#include "raport.hpp"
#include "sursa_sir.hpp"

namespace {

using namespace std::string_literals;

TEST(Teste, InOrdineNumerica)
{
    EXPECT_EQ(ordoneaza_teste({"10", "2", "07", "1", "x", "7", "9"}),
              (std::vector<std::string>{"x", "1", "2", "07", "7", "9", "10"}));
}

// What the checker writes for test 7, as the bytes it puts on standard output.
std::string iesire(std::string_view id, std::string_view rest)
{
    return codifica(texte::antet(id) + std::string(rest), codare::neschimbat);
}

struct caz_raport {
    const char* nume;
    std::string bytes;
    stare_test stare;
};

// clang-format off
const caz_raport cazuri_raport[] = {
    {"corect", iesire("7", raport(Outcome::Correct, 14, 7)), stare_test::corect},
    {"jumatate", iesire("7", raport(Outcome::Partial, 14, 7)), stare_test::jumatate},
    {"gresit", iesire("7", raport(Outcome::Incorrect, 14, 7)), stare_test::gresit},
    {"lipsa", iesire("7", texte::concurent_lipsa), stare_test::lipsa},
    {"comisie_lipsa", iesire("7", texte::comisie_lipsa), stare_test::nejudecat},
    {"comisie_invalida", iesire("7", texte::comisie_invalida), stare_test::nejudecat},
    // the points of another test, another identifier, a cut report, nothing at all
    {"alte_puncte", iesire("7", raport(Outcome::Correct, 20, 10)), stare_test::necunoscut},
    {"alt_test", iesire("07", raport(Outcome::Correct, 14, 7)), stare_test::necunoscut},
    {"taiat", iesire("7", "CORECT ! ....."), stare_test::necunoscut},
    {"gol", "", stare_test::necunoscut},
};
// clang-format on

class RaportConcurs : public testing::TestWithParam<caz_raport> {};

TEST_P(RaportConcurs, Clasificat)
{
    EXPECT_EQ(clasifica(GetParam().bytes, "7"), GetParam().stare) << vizibil(GetParam().bytes);
}

const auto nume_rand = [](const auto& rand) { return std::string(rand.param.nume); };

INSTANTIATE_TEST_SUITE_P(Tabel, RaportConcurs, testing::ValuesIn(cazuri_raport), nume_rand);

rezultate_concurent concurent(std::string nume, std::vector<std::optional<int>> puncte,
                              std::vector<stare_test> stari = {})
{
    if (stari.empty())
        stari.assign(puncte.size(), stare_test::corect);
    return {std::move(nume), std::move(stari), std::move(puncte)};
}

TEST(Clasament, TotalulApoiNumele_EgaliiImpartLocul)
{
    const std::vector<rezultate_concurent> c = {concurent("b", {2, 4}), concurent("a", {6, 0}), concurent("c", {1, 0}),
                                                concurent("d", {7, std::nullopt})};
    const auto r = clasament(c);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(c[r[0].index].nume, "d");
    EXPECT_EQ(r[0].pozitie, 1);
    EXPECT_EQ(c[r[1].index].nume, "a");
    EXPECT_EQ(r[1].pozitie, 2);
    EXPECT_EQ(c[r[2].index].nume, "b");
    EXPECT_EQ(r[2].pozitie, 2);
    EXPECT_EQ(c[r[3].index].nume, "c");
    EXPECT_EQ(r[3].pozitie, 4);
}

TEST(Csv, NumeleCitateDoarUndeTrebuie)
{
    const std::vector<rezultate_concurent> c = {
        concurent("Ion, \"Popescu\"", {2, 4}),
        concurent("Ștefan", {0, std::nullopt}, {stare_test::lipsa, stare_test::nejudecat}),
        concurent("<b>&x", {1, 2}),
    };
    EXPECT_EQ(csv({"1", "2"}, c),
              "concurent,1,2,total\r\n"
              "\"Ion, \"\"Popescu\"\"\",2,4,6\r\n"
              "Ștefan,0,,0\r\n"
              "<b>&x,1,2,3\r\n");
}

// A cell that begins as a formula would in a spreadsheet is text after an apostrophe; the
// test identifiers are cells too.
TEST(Csv, FormuleNeutralizate)
{
    const std::vector<rezultate_concurent> c = {
        concurent("=HYPERLINK(\"http://x\",\"y\")", {2}),
        concurent("@SUM(1+1)", {2}),
        concurent("+1", {2}),
        concurent("-1", {2}),
        concurent("\tx", {2}),
        concurent("a=1", {2}),
    };
    EXPECT_EQ(csv({"=1"}, c),
              "concurent,\"'=1\",total\r\n"
              "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",2,2\r\n"
              "\"'@SUM(1+1)\",2,2\r\n"
              "\"'+1\",2,2\r\n"
              "\"'-1\",2,2\r\n"
              "\"'\tx\",2,2\r\n"
              "a=1,2,2\r\n");
}

TEST(Html, NumeleScapateCeluleleMarcate)
{
    const std::vector<rezultate_concurent> c = {
        concurent("<b>&x", {2, 2}, {stare_test::corect, stare_test::jumatate}),
        concurent("Ștefan \"Ș\"", {0, 0}, {stare_test::lipsa, stare_test::gresit}),
    };
    const std::string p = html({"1", "2"}, c);
    EXPECT_NE(p.find("<td class=\"nume\">&lt;b&gt;&amp;x</td>"), std::string::npos);
    EXPECT_NE(p.find("<td class=\"nume\">Ștefan &quot;Ș&quot;</td>"), std::string::npos);
    EXPECT_EQ(p.find("<b>&x"), std::string::npos);
    EXPECT_NE(p.find("<td class=\"jumatate\" title=\"jumatate\">2</td>"), std::string::npos);
    EXPECT_NE(p.find("<td class=\"lipsa\" title=\"lipsa\">0</td>"), std::string::npos);
    EXPECT_NE(p.find("<td class=\"total\">4 / 100</td>"), std::string::npos);
    EXPECT_EQ(p.find("<script"), std::string::npos);
    EXPECT_NE(p.find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST(Tabel, ColoaneAliniateSiLipsaVizibila)
{
    const std::vector<rezultate_concurent> c = {
        concurent("Ștefan", {0, 14}, {stare_test::lipsa, stare_test::corect}),
        concurent("ab", {2, std::nullopt}, {stare_test::corect, stare_test::nejudecat}),
    };
    EXPECT_EQ(tabel({"1", "10"}, c),
              "Loc  Concurent   1  10  Total\n"
              "1    Ștefan      -  14     14\n"
              "2    ab          2   ?      2\n");
}

TEST(Tabel, ControaleleNumelorScapate)
{
    const std::vector<rezultate_concurent> c = {concurent("a\x1b[2J", {2})};
    EXPECT_EQ(tabel({"1"}, c),
              "Loc  Concurent   1  Total\n"
              "1    a\\x1b[2J    2      2\n");
}

struct caz_optiuni {
    const char* nume;
    std::vector<std::string_view> argumente;
    std::string eroare;  // empty: accepted as below
    std::string comisie;
    std::vector<std::string> concurenti;
    std::string rezultate;
    unsigned fire;
    unsigned secunde = 10;
};

// clang-format off
const caz_optiuni cazuri_optiuni[] = {
    {"simplu", {"com", "ana", "ion"}, "", "com", {"ana", "ion"}, "rezultate", 0},
    {"optiuni_oriunde", {"-j", "8", "com", "ana", "-o", "rez"}, "", "com", {"ana"}, "rez", 8},
    {"fara_concurent", {"com"}, "Lipseste dosarul unui concurent.", "", {}, "", 0},
    {"nimic", {}, "Lipseste dosarul comisiei.", "", {}, "", 0},
    {"j_zero", {"com", "ana", "-j", "0"}, "-j cere un numar de fire, de la 1: 0", "", {}, "", 0},
    {"j_cuvant", {"com", "ana", "-j", "multe"}, "-j cere un numar de fire, de la 1: multe", "", {}, "", 0},
    {"o_fara_valoare", {"com", "ana", "-o"}, "Optiunea -o cere o valoare.", "", {}, "", 0},
    {"timp", {"com", "ana", "-t", "30"}, "", "com", {"ana"}, "rezultate", 0, 30},
    {"t_zero", {"com", "ana", "-t", "0"}, "-t cere un numar de secunde, de la 1 la 86400: 0", "", {}, "", 0},
    {"t_prea_mare", {"com", "ana", "-t", "86401"}, "-t cere un numar de secunde, de la 1 la 86400: 86401", "", {}, "", 0},
    {"t_fractie", {"com", "ana", "-t", "1.5"}, "-t cere un numar de secunde, de la 1 la 86400: 1.5", "", {}, "", 0},
    {"necunoscuta", {"com", "ana", "-x"}, "Optiune necunoscuta: -x", "", {}, "", 0},
};
// clang-format on

class Optiuni : public testing::TestWithParam<caz_optiuni> {};

TEST_P(Optiuni, Citite)
{
    const caz_optiuni& c = GetParam();
    const optiuni_judeca o = citeste_optiuni(c.argumente);
    EXPECT_EQ(o.eroare, c.eroare);
    if (c.eroare.empty()) {
        EXPECT_EQ(o.comisie, c.comisie);
        EXPECT_EQ(o.concurenti, c.concurenti);
        EXPECT_EQ(o.rezultate, c.rezultate);
        EXPECT_EQ(o.fire, c.fire);
        EXPECT_EQ(o.secunde, c.secunde);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabel, Optiuni, testing::ValuesIn(cazuri_optiuni), nume_rand);

}  // namespace
