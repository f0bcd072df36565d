// Judging a contestant by the checker's own runs: what judeca keeps of each test beyond the
// score. The checker is the one built beside this program.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dosare.hpp"
#include "rulare.hpp"

using namespace concurs;

namespace {

namespace fs = std::filesystem;

void scrie(const fs::path& p, const std::string& continut) { std::ofstream(p, std::ios::binary) << continut; }

// A contest of tests 1 and 2 in a folder of its own, removed at the end.
class Rulare : public testing::Test {
protected:
    void SetUp() override
    {
        d = fs::path(REZULTATE_TEST) / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(d);
        fs::create_directories(d / "comisie");
        fs::create_directories(d / "rezultate");
        scrie(d / "comisie" / "1.out", "3\n1 2 3\n");
        scrie(d / "comisie" / "2.out", "2\n5 6\n");
        std::string motiv;
        teste = teste_din(citeste_dosar(d / "comisie", motiv).fisiere).teste;
    }
    void TearDown() override { fs::remove_all(d); }

    // Judges the contestant whose answers to tests 1 and 2 are `r1` and `r2`.
    rezultate_concurent judeca(const std::string& nume, const std::string& r1, const std::string& r2)
    {
        fs::create_directories(d / nume);
        fs::create_directories(d / "rezultate" / nume);
        scrie(d / nume / "1.out", r1);
        scrie(d / nume / "2.out", r2);
        std::string motiv;
        concurent c{.dosar = d / nume, .nume = nume};
        c.r.nume = nume;
        c.raspunsuri = raspunsuri_din(teste, citeste_dosar(c.dosar, motiv));
        const fs::path comisie = d / "comisie", rezultate = d / "rezultate";
        const std::string checker = CHECKER;
        const std::vector<std::string> fara_sha;
        const concurs_de_judecat z{comisie, teste, rezultate, checker, std::chrono::seconds(20), fara_sha};
        dosar_lucru l{d / ("lucru-" + nume)};
        judeca_concurent(c, z, l);
        EXPECT_EQ(c.probleme, "");
        return c.r;
    }

    fs::path d;
    std::vector<test_concurs> teste;
};

// Two answers written otherwise that give the checker the same integers have the same
// fingerprint, and another has another; a right answer has none.
TEST_F(Rulare, CititeCaDeChecker)
{
    const rezultate_concurent a = judeca("a", "1 2 3", "2\n5 6\n");
    const rezultate_concurent b = judeca("b", "1\r\n2  3", "2 5 6");
    const rezultate_concurent c = judeca("c", "1 2 4", "2 5 6");
    for (const rezultate_concurent* r : {&a, &b, &c}) {
        ASSERT_EQ(r->citite.size(), 10u);
        EXPECT_EQ(r->stari[0], stare_test::gresit);
        ASSERT_TRUE(r->citite[0]);
        EXPECT_EQ(r->stari[1], stare_test::corect);
        EXPECT_FALSE(r->citite[1]);
    }
    EXPECT_EQ(a.citite[0]->valori, 3u);
    EXPECT_EQ(a.citite[0]->inceput, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_FALSE(a.citite[0]->amprenta.empty());
    EXPECT_EQ(b.citite[0]->amprenta, a.citite[0]->amprenta);
    EXPECT_EQ(b.citite[0]->valori, 3u);
    EXPECT_NE(c.citite[0]->amprenta, a.citite[0]->amprenta);
}

// The explanation of a wrong answer is in its own terms: the number as it writes it, and an
// answer that holds the length alone said to be so.
TEST_F(Rulare, ScriseCaInRaspuns)
{
    const rezultate_concurent r = judeca("scris", "777777\n", "2\r\n");
    ASSERT_TRUE(r.judecati[0] && r.judecati[1]);
    EXPECT_EQ(explica(*r.judecati[0], limba::romana, r.scrise[0]),
              "lungimea difera: asteptat 3, gasit 777777 (citit -8655)");
    EXPECT_EQ(explica(*r.judecati[1], limba::romana, r.scrise[1]),
              "lungimea corecta; raspunsul se opreste dupa lungime (2)");
    ASSERT_TRUE(r.citite[1]);
    EXPECT_EQ(r.citite[1]->valori, 1u);
    // An intersection further on is the answer's integer of that place.
    const rezultate_concurent p = judeca("pozitie", "3 1 2 3", "2\n5 70000\n");
    ASSERT_TRUE(p.judecati[1]);
    EXPECT_EQ(explica(*p.judecati[1], limba::engleza, p.scrise[1]),
              "the length is right; intersection 2 differs: expected 6, found 70000 (read as 4464)");
}

}  // namespace
