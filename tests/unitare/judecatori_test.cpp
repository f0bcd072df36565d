// What each judge system is told, byte for byte, and where each shell takes the test from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "judecatori.hpp"
#include "raport.hpp"
#include "sursa_sir.hpp"

using namespace nucleu;
using namespace judecatori;

namespace {

struct caz_cale {
    const char* cale;
    std::optional<std::int16_t> nrtest;  // none: the name begins with no number
};

constexpr std::nullopt_t niciunul = std::nullopt;

// clang-format off
const caz_cale cazuri_cale[] = {
    {"07.ans", 7},         {"tests/07.a", 7},        {"x.ans", niciunul},   {"data/secret/10.ans", 10},
    {"3", 3},              {"3.b.ans", 3},           {"dir.5/x", niciunul}, {"C:\\teste\\9.out", 9},
    {"", niciunul},        {"12.ans", 12},           {"0.ans", 0},          {"testdata.out", niciunul},
    {"answer.txt", niciunul}, {".ans", niciunul},    {" +4.ans", 4},        {"-2.ans", -2},
    {"+.ans", niciunul},   {"- 5.ans", niciunul},    {"7x.ans", 7},         {"65539.ans", 3},
};
// clang-format on

class CaleTest : public testing::TestWithParam<caz_cale> {};

TEST_P(CaleTest, NumarulDinNumeleFisierului) { EXPECT_EQ(numar_test_din_cale(GetParam().cale), GetParam().nrtest); }

INSTANTIATE_TEST_SUITE_P(Tabel, CaleTest, testing::ValuesIn(cazuri_cale));

// The judge's own statement of the test first, then the answer file's name, else not known.
struct caz_ales {
    const char* nume;
    std::optional<std::string_view> spus;  // --group's value here; none: not given
    const char* raspuns;
    std::int16_t nrtest;
    const char* eroare;  // empty: known
};

// clang-format off
const caz_ales cazuri_ales[] = {
    {"numele", niciunul, "tests/07.ans", 7, ""},
    {"numele_zero", niciunul, "0.ans", 0, ""},
    {"spusul_inaintea_numelui", "2", "07.ans", 2, ""},
    {"spusul_zero_inaintea_numelui", "0", "07.ans", 0, ""},
    {"spusul_cu_semn", " +5 ", "testdata.out", 5, ""},
    {"spusul_fara_numar", "samples", "07.ans", 7, ""},
    {"spusul_gol", "", "07.ans", 7, ""},
    {"nimic", niciunul, "testdata.out", 0,
     "the test is unknown: neither --group nor the answer file's name testdata.out holds its number"},
    {"spusul_fara_numar_nici_numele", "samples", "tests/answer.txt", 0,
     "the test is unknown: neither --group samples nor the answer file's name tests/answer.txt holds its number"},
    {"spusul_gol_nici_numele", "", "x.ans", 0,
     "the test is unknown: neither --group nor the answer file's name x.ans holds its number"},
};
// clang-format on

class Ales : public testing::TestWithParam<caz_ales> {};

TEST_P(Ales, SpusulApoiNumele)
{
    const caz_ales& c = GetParam();
    const test_ales t = alege_test(c.spus, "--group", c.raspuns);
    EXPECT_EQ(t.eroare, c.eroare);
    EXPECT_EQ(t.nrtest, c.nrtest);
}

const auto nume_rand = [](const auto& rand) { return std::string(rand.param.nume); };

INSTANTIATE_TEST_SUITE_P(Tabel, Ales, testing::ValuesIn(cazuri_ales), nume_rand);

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
    j.p = puncte_test(nrtest);
    j.h = jumatate_test(nrtest);
    return j;
}

test_judecat eroare(const char* motiv)
{
    test_judecat j;
    j.eroare = motiv;
    return j;
}

test_judecat comisie_lipsa(const char* motiv)
{
    test_judecat j = eroare(motiv);
    j.comisie_lipsa = true;
    return j;
}

test_judecat fara_iesire(const char* mesaj)
{
    test_judecat j;
    j.fara_iesire = mesaj;
    return j;
}

const char* const xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

// What testlib writes for one verdict: the exit status, the line on standard error (with no
// result file), the result file without -appes (the message alone), and with it.
struct asteptat_testlib {
    int cod;
    std::string linie;
    std::string mesaj;
    std::string xml;
};

struct caz_verdict {
    const char* nume;
    test_judecat j;
    asteptat_testlib testlib;
    verdict_icpc icpc;
    verdict_cms cms;
    verdict_dmoj dmoj;
};

const std::string lung = "the length and all 3 intersections are right";
const std::string partial = "the length is right; intersection 2 differs: expected 5, found 4";
const std::string partial0 = "the length is right; intersection 1 differs: expected 5, found 4";
const std::string incorect = "the length differs: expected 12, found 13";
const std::string dmoj_partial = "Partially correct: the length is right, the path is not\n";

// clang-format off
const caz_verdict cazuri_verdict[] = {
    {"corect", judecat(Outcome::Correct, 14, 3, 0, 0),
     {0, "ok " + lung + " (14 points)\n", lung + " (14 points)",
      std::string(xml) + "<result outcome = \"accepted\">" + lung + " (14 points)</result>\n"},
     {42, "14\n", lung + "\n", "Correct\n"},
     {0, "1.0\n", "translate:success\nADMIN_MESSAGE: " + lung + "\n"},
     {0, "Correct\n", lung + "\n"}},
    // testlib's quitp() with int points: the message begins with them, the XML has them as %.10f trimmed
    {"partial", judecat(Outcome::Partial, 7, 2, 5, 4),
     {7, "points 7 " + partial + "\n", "7 " + partial,
      std::string(xml) + "<result outcome = \"points\" points = \"7.0\">7 " + partial + "</result>\n"},
     {42, "7\n", partial + "\n", "Partially correct: the length is right, the path is not\n"},
     {0, "0.5\n", "translate:partial\nADMIN_MESSAGE: " + partial + "\n"},
     {7, dmoj_partial, "partial 1/2\n" + partial + "\n"}},
    {"incorect", judecat(Outcome::Incorrect, 0, 0, 12, 13),
     {1, "wrong answer " + incorect + "\n", incorect,
      std::string(xml) + "<result outcome = \"wrong-answer\">" + incorect + "</result>\n"},
     {43, "", incorect + "\n", "Wrong answer\n"},
     {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: " + incorect + "\n"},
     {1, "Wrong answer\n", incorect + "\n"}},
    {"fara_raspuns", judecat(Outcome::Incorrect, 0, 0, 0, 0, 7, true),
     {1, "wrong answer the output holds no integer\n", "the output holds no integer",
      std::string(xml) + "<result outcome = \"wrong-answer\">the output holds no integer</result>\n"},
     {43, "", "the output holds no integer\n", "Wrong answer\n"},
     {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: the output holds no integer\n"},
     {1, "Wrong answer\n", "the output holds no integer\n"}},
    // CMS is told the fraction whatever the test; the test's points are the task's
    {"partial_test_0", judecat(Outcome::Partial, 0, 1, 5, 4, 0),
     {7, "points 0 " + partial0 + "\n", "0 " + partial0,
      std::string(xml) + "<result outcome = \"points\" points = \"0.0\">0 " + partial0 + "</result>\n"},
     {42, "0\n", partial0 + "\n", "Partially correct: the length is right, the path is not\n"},
     {0, "0.5\n", "translate:partial\nADMIN_MESSAGE: " + partial0 + "\n"},
     {7, dmoj_partial, "partial 1/2\n" + partial0 + "\n"}},
    {"iesire_lipsa", fara_iesire("Output file not found: \"out\""),
     {2, "wrong output format Output file not found: \"out\"\n", "Output file not found: \"out\"",
      std::string(xml) + "<result outcome = \"presentation-error\">Output file not found: &quot;out&quot;</result>\n"},
     {1, "", "\n", ""},
     {1, "", "\n"},
     {3, "\n", ""}},
    // testlib's own words for a committee's answer that is not there, where the others name the cause
    {"raspuns_lipsa", comisie_lipsa("the committee's answer 7.ans: No such file or directory"),
     {3, "FAIL Answer file not found: \"7.ans\"\n", "Answer file not found: \"7.ans\"",
      std::string(xml) + "<result outcome = \"fail\">Answer file not found: &quot;7.ans&quot;</result>\n"},
     {1, "", "the committee's answer 7.ans: No such file or directory\n", ""},
     {1, "", "the committee's answer 7.ans: No such file or directory\n"},
     {3, "the committee's answer 7.ans: No such file or directory\n", ""}},
    {"eroare_cu_caractere_xml", eroare("cannot open <a&b\".ans>\t"),
     {3, "FAIL cannot open <a&b\".ans>\t\n", "cannot open <a&b\".ans>\t",
      std::string(xml) + "<result outcome = \"fail\">cannot open &lt;a&amp;b&quot;.ans&gt;.</result>\n"},
     {1, "", "cannot open <a&b\".ans>\t\n", ""},
     {1, "", "cannot open <a&b\".ans>\t\n"},
     {3, "cannot open <a&b\".ans>\t\n", ""}},
};
// clang-format on

void PrintTo(const caz_verdict& c, std::ostream* os) { *os << c.nume; }

apel_testlib apel(const char* rezultat, bool appes)
{
    apel_testlib a;
    a.intrare = "in";
    a.iesire = "out";
    a.raspuns = "7.ans";
    a.rezultat = rezultat;
    a.appes = appes;
    return a;
}

}  // namespace

// Shown when a verdict differs, with the bytes escaped.
void PrintTo(const verdict_testlib& v, std::ostream* os)
{
    *os << v.cod << " stderr \"" << vizibil(v.eroare) << "\" file \"" << vizibil(v.fisier) << '"';
}
void PrintTo(const verdict_icpc& v, std::ostream* os)
{
    *os << v.cod << " score \"" << vizibil(v.scor) << "\" judge \"" << vizibil(v.judecator) << "\" team \""
        << vizibil(v.echipa) << '"';
}
void PrintTo(const verdict_cms& v, std::ostream* os)
{
    *os << v.cod << " \"" << vizibil(v.iesire) << "\" \"" << vizibil(v.eroare) << '"';
}
void PrintTo(const verdict_dmoj& v, std::ostream* os)
{
    *os << v.cod << " \"" << vizibil(v.iesire) << "\" \"" << vizibil(v.eroare) << '"';
}

namespace {

class Verdict : public testing::TestWithParam<caz_verdict> {};
class VerdictTestlib : public testing::TestWithParam<caz_verdict> {};

TEST_P(VerdictTestlib, FaraFisier)
{
    const auto& t = GetParam().testlib;
    EXPECT_EQ(pentru_testlib(GetParam().j, apel("", false)), (verdict_testlib{t.cod, t.linie, ""}));
}

TEST_P(VerdictTestlib, FisierCuMesajul)
{
    const auto& t = GetParam().testlib;
    const verdict_testlib v{t.cod, "\nSee file to check exit message\n", t.mesaj};
    EXPECT_EQ(pentru_testlib(GetParam().j, apel("r.txt", false)), v);
}

TEST_P(VerdictTestlib, Appes)
{
    const auto& t = GetParam().testlib;
    const verdict_testlib v{t.cod, "\nSee file to check exit message\n", t.xml};
    EXPECT_EQ(pentru_testlib(GetParam().j, apel("r.xml", true)), v);
}

TEST_P(Verdict, Icpc) { EXPECT_EQ(pentru_icpc(GetParam().j), GetParam().icpc); }

TEST_P(Verdict, Cms) { EXPECT_EQ(pentru_cms(GetParam().j), GetParam().cms); }

// For a judge that shows standard error to the contestant, the verdict's first line alone.
TEST_P(Verdict, CmsFaraAdministratori)
{
    verdict_cms v = GetParam().cms;
    v.eroare = v.eroare.substr(0, v.eroare.find("ADMIN_MESSAGE: "));
    EXPECT_EQ(pentru_cms(GetParam().j, false), v);
}

TEST_P(Verdict, Dmoj) { EXPECT_EQ(pentru_dmoj(GetParam().j), GetParam().dmoj); }

INSTANTIATE_TEST_SUITE_P(Tabel, VerdictTestlib, testing::ValuesIn(cazuri_verdict), nume_rand);

// A missing output file is a verdict of testlib's alone: the ICPC team output is standard
// input, always there, DMOJ's a file it makes itself, and CMS judges a missing output itself.
std::vector<caz_verdict> cu_iesire()
{
    std::vector<caz_verdict> v;
    for (const caz_verdict& c : cazuri_verdict)
        if (c.j.fara_iesire.empty())
            v.push_back(c);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Tabel, Verdict, testing::ValuesIn(cu_iesire()), nume_rand);

// How testlib reads its arguments.
struct caz_apel {
    const char* nume;
    std::vector<std::string_view> argumente;
    std::string eroare;  // empty: accepted as the fields below
    std::string iesire, raspuns, rezultat;
    bool appes;
    std::optional<std::string> grupa = std::nullopt;
};

const std::string utilizare = "Program must be run with the following arguments: [--testset testset] [--group group] "
                              "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]\nUse \"--help\" to "
                              "get help information";

// clang-format off
const caz_apel cazuri_apel[] = {
    {"trei", {"in", "out", "ans"}, "", "out", "ans", "", false},
    {"cu_rezultat", {"in", "out", "ans", "r"}, "", "out", "ans", "r", false},
    {"appes", {"in", "out", "ans", "r", "-appes"}, "", "out", "ans", "r", true},
    {"APPES", {"in", "out", "ans", "r", "-APPES"}, "", "out", "ans", "r", true},
    {"testset_si_group", {"--testset", "tests", "in", "--group", "2", "out", "ans", "r", "-appes"}, "", "out", "ans", "r", true, "2"},
    {"group_gol", {"in", "out", "--group", "", "ans"}, "", "out", "ans", "", false, ""},
    {"group_ultimul", {"--group", "3", "in", "out", "--group", "05", "ans"}, "", "out", "ans", "", false, "05"},
    {"group_ca_argument", {"in", "--group", "--testset", "out", "ans"}, "", "out", "ans", "", false, "--testset"},
    {"doua", {"in", "out"}, utilizare, "", "", "", false},
    {"sapte", {"in", "out", "ans", "r", "-appes", "x"}, utilizare, "", "", "", false},
    {"appes_gresit", {"in", "out", "ans", "r", "-xml"}, "Program must be run with the following arguments: <input-file> <output-file> <answer-file> [<report-file> [<-appes>]]", "", "", "", false},
    {"testset_fara_valoare", {"in", "out", "ans", "--testset"}, "Expected non-empty testset after --testset command line parameter", "", "", "", false},
    {"testset_gol", {"--testset", "", "in", "out", "ans"}, "Expected non-empty testset after --testset command line parameter", "", "", "", false},
    {"group_fara_valoare", {"in", "out", "ans", "--group"}, "Expected group after --group command line parameter", "", "", "", false},
};
// clang-format on

class Apel : public testing::TestWithParam<caz_apel> {};

TEST_P(Apel, CaTestlib)
{
    const caz_apel& c = GetParam();
    const apel_testlib a = citeste_apel_testlib(c.argumente);
    EXPECT_EQ(a.eroare, c.eroare);
    if (c.eroare.empty()) {
        EXPECT_EQ(a.iesire, c.iesire);
        EXPECT_EQ(a.raspuns, c.raspuns);
        EXPECT_EQ(a.rezultat, c.rezultat);
        EXPECT_EQ(a.appes, c.appes);
        EXPECT_EQ(a.grupa, c.grupa);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabel, Apel, testing::ValuesIn(cazuri_apel), nume_rand);

// An argument error never touches the result file: only standard error, FAIL, exit 3.
TEST(Apel, EroareaNuScrieFisierul)
{
    apel_testlib a = citeste_apel_testlib(std::vector<std::string_view>{"in", "out", "ans", "r", "-xml"});
    const verdict_testlib v = pentru_testlib(test_judecat{}, a);
    EXPECT_EQ(v.cod, 3);
    EXPECT_EQ(v.eroare, "FAIL " + a.eroare + "\n");
    EXPECT_EQ(v.fisier, "");
}

TEST(Explicatie, RaspunsulTerminatSeSpune)
{
    Rezultat r{
        .verdict = Outcome::Partial, .punctaj = 7, .pozitie = 4, .asteptat = 9, .gasit = 5, .concurent_terminat = true};
    EXPECT_EQ(explica(r, limba::engleza),
              "the length is right; intersection 4 differs: expected 9, found 5 (the last value the "
              "output gave)");
}

}  // namespace
