/*
 * Checks that judged tests become the exit codes and texts testlib, ICPC and CMS judges expect,
 * and that a test number is read correctly out of a path. A verdict row holds one test_judecat,
 * built by judecat or by eroare, and three expected results, so the same input passes through
 * pentru_testlib, pentru_icpc and pentru_cms. The results are compared whole; the PrintTo
 * overloads only make rows and mismatches readable.
 */
#include <string>

#include <gtest/gtest.h>

#include "judecatori.hpp"
#include "sursa_sir.hpp"

namespace {

struct caz_cale {
    const char* cale;
    // 0 stands for a file name that does not begin with a digit: dir.5/x gives 0, as digits in a
    // directory do not count. Leading zeros are dropped, so 07.ans is 7.
    std::int16_t nrtest;
};

// clang-format off
const caz_cale cazuri_cale[] = {
    {"07.ans", 7}, {"tests/07.a", 7}, {"x.ans", 0},          {"data/secret/10.ans", 10}, {"3", 3},
    {"3.b.ans", 3}, {"dir.5/x", 0},   {"C:\\teste\\9.out", 9}, {"", 0},                  {"12.ans", 12},
};
// clang-format on

class CaleTest : public testing::TestWithParam<caz_cale> {};

TEST_P(CaleTest, NumarulDinNumeleFisierului) { EXPECT_EQ(numar_test_din_cale(GetParam().cale), GetParam().nrtest); }

INSTANTIATE_TEST_SUITE_P(Tabel, CaleTest, testing::ValuesIn(cazuri_cale));

// punctaj is given by the row and not worked out here; gol marks an output without an integer,
// which sets fara_raspuns and concurent_terminat together.
test_judecat judecat(Outcome o, std::int16_t punctaj, std::uint64_t poz, std::int16_t a, std::int16_t g,
                     std::int16_t nrtest = 7, bool gol = false)
{
    test_judecat j;
    j.judecat = true;
    j.r = {.verdict = o,
           .punctaj = punctaj,
           .pozitie = poz,
           .asteptat = a,
           .gasit = g,
           .fara_raspuns = gol,
           .concurent_terminat = gol};
    j.nrtest = nrtest;
    // The full and half points come from the table by test number, since the CMS score is a share
    // of them: test 7 gives 7 of 14, hence 0.5. Test 0 is worth 0, and its row expects 0.0 rather
    // than a division by zero.
    j.p = puncte_test(nrtest);
    j.h = jumatate_test(nrtest);
    return j;
}

// Sets only the reason; the other members keep their defaults, and the verdict functions must then
// report a failed judging, not a wrong answer.
test_judecat eroare(const char* motiv)
{
    test_judecat j;
    j.eroare = motiv;
    return j;
}

const char* const xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

struct caz_verdict {
    const char* nume;
    test_judecat j;
    verdict_testlib testlib;
    verdict_icpc icpc;
    verdict_cms cms;
};

// clang-format off
const caz_verdict cazuri_verdict[] = {
    {"corect", judecat(Outcome::Correct, 14, 3, 0, 0),
     {0, "ok the length and all 3 intersections are right (14 points)",
      std::string(xml) + "<result outcome = \"accepted\">the length and all 3 intersections are right (14 points)</result>"},
     {42, "14\n", "the length and all 3 intersections are right\n", "Correct\n"},
     {0, "1.0\n", "translate:success\n"}},
    {"partial", judecat(Outcome::Partial, 7, 2, 5, 4),
     {7, "points 7 the length is right; intersection 2 differs: expected 5, found 4",
      std::string(xml) +
          "<result outcome = \"points\" points = \"7\">the length is right; intersection 2 differs: expected 5, "
          "found 4</result>"},
     {42, "7\n", "the length is right; intersection 2 differs: expected 5, found 4\n",
      "Partially correct: the length is right, the path is not\n"},
     {0, "0.5\n", "translate:partial\n"}},
    {"incorect", judecat(Outcome::Incorrect, 0, 0, 12, 13),
     {1, "wrong answer the length differs: expected 12, found 13",
      std::string(xml) + "<result outcome = \"wrong-answer\">the length differs: expected 12, found 13</result>"},
     {43, "", "the length differs: expected 12, found 13\n", "Wrong answer\n"},
     {0, "0.0\n", "translate:wrong\n"}},
    {"fara_raspuns", judecat(Outcome::Incorrect, 0, 0, 0, 0, 7, true),
     {1, "wrong answer the output holds no integer",
      std::string(xml) + "<result outcome = \"wrong-answer\">the output holds no integer</result>"},
     {43, "", "the output holds no integer\n", "Wrong answer\n"},
     {0, "0.0\n", "translate:wrong\n"}},
    {"partial_test_0", judecat(Outcome::Partial, 0, 1, 5, 4, 0),
     {7, "points 0 the length is right; intersection 1 differs: expected 5, found 4",
      std::string(xml) +
          "<result outcome = \"points\" points = \"0\">the length is right; intersection 1 differs: expected 5, "
          "found 4</result>"},
     {42, "0\n", "the length is right; intersection 1 differs: expected 5, found 4\n",
      "Partially correct: the length is right, the path is not\n"},
     {0, "0.0\n", "translate:partial\n"}},
    {"eroare_cu_caractere_xml", eroare("cannot open <a&b\".ans>"),
     {3, "FAIL cannot open <a&b\".ans>",
      std::string(xml) + "<result outcome = \"fail\">cannot open &lt;a&amp;b&quot;.ans&gt;</result>"},
     {1, "", "cannot open <a&b\".ans>\n", ""},
     {1, "", "cannot open <a&b\".ans>\n"}},
};
// clang-format on

void PrintTo(const caz_verdict& c, std::ostream* os) { *os << c.nume; }

}  // namespace

// Shown when a verdict differs, with the bytes escaped.
void PrintTo(const verdict_testlib& v, std::ostream* os)
{
    *os << v.cod << " \"" << vizibil(v.mesaj) << "\" " << vizibil(v.xml);
}
// These overloads are global, like the verdict types: GoogleTest finds PrintTo by
// argument-dependent lookup, which would not see them in the unnamed namespace.
void PrintTo(const verdict_icpc& v, std::ostream* os)
{
    *os << v.cod << " score \"" << vizibil(v.scor) << "\" judge \"" << vizibil(v.judecator) << "\" team \""
        << vizibil(v.echipa) << '"';
}
void PrintTo(const verdict_cms& v, std::ostream* os)
{
    *os << v.cod << " \"" << vizibil(v.iesire) << "\" \"" << vizibil(v.eroare) << '"';
}

namespace {

class Verdict : public testing::TestWithParam<caz_verdict> {};

TEST_P(Verdict, Testlib) { EXPECT_EQ(pentru_testlib(GetParam().j), GetParam().testlib); }

// 42 accepts and 43 rejects; a partial answer is also 42, told apart by the points in the score
// text. The expected and found values go to the judge's text and are kept out of the team's.
TEST_P(Verdict, Icpc) { EXPECT_EQ(pentru_icpc(GetParam().j), GetParam().icpc); }

// The code is 0 for wrong answers too, and 1 only where the test could not be judged.
TEST_P(Verdict, Cms) { EXPECT_EQ(pentru_cms(GetParam().j), GetParam().cms); }

INSTANTIATE_TEST_SUITE_P(Tabel, Verdict, testing::ValuesIn(cazuri_verdict),
                         [](const auto& rand) { return std::string(rand.param.nume); });

// concurent_terminat adds the words in brackets; the sentence before them is the usual partial
// one.
TEST(Explicatie, RaspunsulTerminatSeSpune)
{
    Rezultat r{
        .verdict = Outcome::Partial, .punctaj = 7, .pozitie = 4, .asteptat = 9, .gasit = 5, .concurent_terminat = true};
    EXPECT_EQ(explicatie(r),
              "the length is right; intersection 4 differs: expected 9, found 5 (the last value the "
              "output gave)");
}

}  // namespace
