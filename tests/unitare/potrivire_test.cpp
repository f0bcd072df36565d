// Which file is which test: the committee's folder against the points table, a contestant's
// folder against the committee's tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "potrivire.hpp"

using namespace nucleu;
using namespace concurs;

namespace {

std::vector<std::string> zece(std::vector<std::string> in_plus = {}, const std::string& fara = "")
{
    std::vector<std::string> f;
    for (int n = 1; n <= 10; ++n)
        if (std::to_string(n) + ".out" != fara)
            f.push_back(std::to_string(n) + ".out");
    f.insert(f.end(), in_plus.begin(), in_plus.end());
    return f;
}

struct caz_comisie {
    const char* nume;
    std::vector<std::string> fisiere;
    std::vector<std::string> probleme;
    int test;                // a test to look at (1 to 10)
    std::string id, fisier;  // what it is then
};

// clang-format off
const caz_comisie cazuri_comisie[] = {
    {"intreg", zece({"1.in", "10.in", "citeste.txt"}), {}, 7, "7", "7.out"},
    {"cu_zero_in_fata", {"1.out", "2.out", "3.out", "4.out", "5.out", "6.out", "07.out", "8.out", "9.out", "10.out"},
     {}, 7, "07", "07.out"},
    {"majuscule", zece({"10.OUT"}, "10.out"), {}, 10, "10", "10.OUT"},
    // a test missing, twice named, a file that names no test with points
    {"lipsa_10", zece({}, "10.out"), {"testul 10: comisia nu are raspuns pentru el (10.out); testul nu a fost judecat"},
     10, "10", ""},
    {"doua_pentru_1", zece({"01.out"}),
     {"testul 1: comisia are mai multe raspunsuri pentru el: 01.out si 1.out; testul nu a fost judecat"}, 1, "1", ""},
    {"majuscule_si_mici", zece({"3.OUT"}),
     {"testul 3: comisia are mai multe raspunsuri pentru el: 3.OUT si 3.out; testul nu a fost judecat"}, 3, "3", ""},
    {"fara_puncte", zece({"0.out", "11.out", "x.out"}),
     {"0.out: nu numeste niciun test cu puncte (1 - 10); nu a fost judecat",
      "11.out: nu numeste niciun test cu puncte (1 - 10); nu a fost judecat",
      "x.out: nu numeste niciun test cu puncte (1 - 10); nu a fost judecat"}, 5, "5", "5.out"},
    // the checker reads the number as it does: 65537 is test 1 in 16 bits
    {"numar_taiat", zece({"65537.out"}),
     {"testul 1: comisia are mai multe raspunsuri pentru el: 1.out si 65537.out; testul nu a fost judecat"}, 1, "1", ""},
    {"gol", {}, {}, 1, "1", ""},
};
// clang-format on

class Comisie : public testing::TestWithParam<caz_comisie> {};

TEST_P(Comisie, TesteleTabelului)
{
    const caz_comisie& c = GetParam();
    const teste_comisie t = teste_din(c.fisiere);
    ASSERT_EQ(t.teste.size(), 10u);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(t.teste[n - 1].nr, n);
    if (c.fisiere.empty())
        EXPECT_EQ(t.probleme.size(), 10u);
    else
        EXPECT_EQ(t.probleme, c.probleme);
    const test_concurs& x = t.teste[c.test - 1];
    EXPECT_EQ(x.id, c.id);
    EXPECT_EQ(x.fisier, c.fisier);
    EXPECT_EQ(x.motiv.empty(), !c.fisier.empty());
}

const auto nume_rand = [](const auto& rand) { return std::string(rand.param.nume); };
INSTANTIATE_TEST_SUITE_P(Foldere, Comisie, testing::ValuesIn(cazuri_comisie), nume_rand);

struct caz_concurent {
    const char* nume;
    continut_dosar dosar;
    int test;
    std::string fisier, motiv;
    std::string lipsa = "";  // why it counts as missing
};

// clang-format off
const caz_concurent cazuri_concurent[] = {
    {"exact", {{"1.out", "2.out"}}, 1, "1.out", ""},
    {"majuscule", {{"1.OUT"}}, 1, "1.OUT", ""},
    {"absent", {{"2.out"}}, 1, "", "", "nu exista fisierul 1.out"},
    // two files that match one test, near misses, an answer in a folder
    {"doua", {{"1.out", "1.OUT"}}, 1, "", "mai multe fisiere i se potrivesc: 1.OUT si 1.out"},
    {"zero_in_fata", {{"01.out", "02.out"}}, 1, "", "gasit 01.out; raspunsul trebuie numit 1.out"},
    {"txt", {{"1.txt"}}, 1, "", "gasit 1.txt; raspunsul trebuie numit 1.out"},
    {"out_txt", {{"1.out.txt"}}, 1, "", "gasit 1.out.txt; raspunsul trebuie numit 1.out"},
    {"nu_10_pentru_1", {{"10.out"}}, 1, "", "", "nu exista fisierul 1.out"},
    {"in_dosar", {{}, {{"build", {"1.out", "2.out"}}}}, 1, "",
     "raspunsul sta in build/1.out; trebuie sa fie direct in dosarul concurentului"},
    {"dosarul_nu_conteaza_langa_raspuns", {{"1.out"}, {{"build", {"1.out"}}}}, 1, "1.out", ""},
    {"adanc", {{}, {{"a", {}}, {"a/b", {"1.out"}}}}, 1, "", "raspunsul sta in a/b/1.out; trebuie sa fie direct in dosarul concurentului"},
    // a link or a FIFO in the answer's name hides no near miss, and is no answer either
    {"legatura_si_aproape", {{"01.out", "1.out"}, {}, {"1.out"}}, 1, "", "gasit 01.out; raspunsul trebuie numit 1.out"},
    {"legatura_singura", {{"1.out"}, {}, {"1.out"}}, 1, "1.out", "", "1.out nu este un fisier obisnuit"},
    {"legatura_langa_raspuns", {{"1.OUT", "1.out"}, {}, {"1.out"}}, 1, "1.OUT", ""},
    // what stands in the answer's name, where it is no answer
    {"legatura", {{"1.OUT", "2.out"}, {}, {"2.out", "1.OUT"}, {fel_neobisnuit::fifo, fel_neobisnuit::legatura}}, 1,
     "1.OUT", "", "1.OUT este o legatura simbolica; judeca nu urmeaza legaturile concurentilor"},
    {"fifo", {{"1.out"}, {}, {"1.out"}, {fel_neobisnuit::fifo}}, 1, "1.out", "", "1.out este un FIFO, nu un fisier obisnuit"},
    {"dispozitiv", {{"1.out"}, {}, {"1.out"}, {fel_neobisnuit::dispozitiv}}, 1, "1.out", "",
     "1.out este un dispozitiv, nu un fisier obisnuit"},
    {"dosar", {{"2.out"}, {{"1.Out", {}}, {"1.Out/x", {}}}}, 1, "", "", "1.Out este un dosar, nu un fisier"},
    {"dosar_mai_jos", {{}, {{"a", {}}, {"a/1.out", {}}}}, 1, "", "", "nu exista fisierul 1.out"},
    {"raspuns_in_dosarul_cu_numele_lui", {{}, {{"1.out", {"1.out"}}}}, 1, "",
     "raspunsul sta in 1.out/1.out; trebuie sa fie direct in dosarul concurentului"},
};
// clang-format on

class Concurent : public testing::TestWithParam<caz_concurent> {};

TEST_P(Concurent, RaspunsulTestului)
{
    const caz_concurent& c = GetParam();
    const std::vector<raspuns_gasit> r = raspunsuri_din(teste_din(zece()).teste, c.dosar);
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[c.test - 1].fisier, c.fisier);
    EXPECT_EQ(r[c.test - 1].motiv, c.motiv);
    EXPECT_EQ(r[c.test - 1].lipsa, c.lipsa);
}

INSTANTIATE_TEST_SUITE_P(Foldere, Concurent, testing::ValuesIn(cazuri_concurent), nume_rand);

TEST(Concurent, TestFaraComisieNuCautaRaspuns)
{
    const std::vector<raspuns_gasit> r = raspunsuri_din(teste_din(zece({}, "4.out")).teste, {{"4.out"}});
    EXPECT_EQ(r[3].fisier, "");
    EXPECT_EQ(r[3].motiv, "");
}

TEST(Concurent, CuZeroInFataCaComisia)
{
    std::vector<std::string> f = zece({}, "7.out");
    f.push_back("07.out");
    const std::vector<raspuns_gasit> r = raspunsuri_din(teste_din(f).teste, {{"7.out", "07.OUT"}});
    EXPECT_EQ(r[6].fisier, "07.OUT");
    EXPECT_EQ(raspunsuri_din(teste_din(f).teste, {{"7.out"}})[6].motiv, "gasit 7.out; raspunsul trebuie numit 07.out");
}

TEST(Majuscule, CaWindows)
{
    EXPECT_EQ(fara_majuscule("Ana"), "ana");
    EXPECT_EQ(fara_majuscule("\xC8\x98tefan \xC4\x82la"), "\xC8\x99tefan \xC4\x83la");  // Ștefan Ăla
    EXPECT_EQ(fara_majuscule("\xC3\x8Env\xC3\x82rt"), "\xC3\xAEnv\xC3\xA2rt");          // ÎnvÂrt
    EXPECT_EQ(fara_majuscule("\xC3\x97"), "\xC3\x97");                                  // × has no small letter
    EXPECT_EQ(fara_majuscule("\xC5\xB8"), "\xC3\xBF");                                  // Ÿ
    EXPECT_EQ(fara_majuscule("A\xFF\xC3"), "a\xFF\xC3");                                // not UTF-8: left
    EXPECT_EQ(fara_majuscule("1.OUT"), "1.out");
    // a base letter and a combining mark, as macOS writes names, are the one letter
    EXPECT_EQ(fara_majuscule("S\xCC\xA6tefan"), fara_majuscule("\xC8\x98tefan"));  // S + comma below, Ș
    EXPECT_EQ(fara_majuscule("ta\xCC\x86"), "t\xC4\x83");                          // a + breve: ă
    EXPECT_EQ(fara_majuscule("q\xCC\x81"), "q\xCC\x81");                           // no such letter: left
}

TEST(Dosar, AreRaspunsuri)
{
    EXPECT_TRUE(are_raspunsuri({{"1.OUT"}}));
    EXPECT_FALSE(are_raspunsuri({{".out", "1.in", "citeste.txt"}, {{"ana", {"1.out"}}}}));
}

}  // namespace
