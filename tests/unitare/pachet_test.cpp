// What each judge's package holds, and how checker-pachet reads its command line: the files
// and their names, the points, the limits in each judge's units, the quoting for each reader.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "comparare.hpp"
#include "pachet.hpp"
#include "versiune.hpp"

using namespace pachet;

namespace {

const auto nume_rand = [](const auto& rand) { return std::string(rand.param.nume); };

optiuni citeste(std::vector<std::string_view> a) { return citeste_optiuni(a); }

// --- The command line -------------------------------------------------------------------

struct caz_eroare {
    const char* nume;
    std::vector<std::string_view> argumente;
    std::string eroare;
};

// clang-format off
const caz_eroare cazuri_eroare[] = {
    {"fara_judecator", {}, "the judge is missing: icpc, cms, ejudge, polygon, kilonova or dmoj"},
    {"judecator_necunoscut", {"kattis", "t", "-o", "p"}, "no judge named 'kattis': icpc, cms, ejudge, polygon, kilonova or dmoj"},
    {"judecator_cu_control", {"a\x1b[2J", "t", "-o", "p"}, "the judge holds a control character"},
    {"fara_teste", {"icpc"}, "TESTS_DIR is missing"},
    {"fara_iesire", {"icpc", "t"}, "-o OUT_DIR is missing"},
    {"prea_multe", {"icpc", "t", "u", "-o", "p"}, "one argument too many: 'u'"},
    {"optiune_fara_valoare", {"icpc", "t", "-o"}, "the option -o needs a value"},
    {"optiune_necunoscuta", {"icpc", "t", "-o", "p", "--tar"}, "unknown option --tar"},
    {"optiune_necunoscuta_cu_egal", {"icpc", "t", "--tar=p.tar", "-o", "p"}, "unknown option --tar"},
    {"zip_pentru_cms", {"cms", "t", "-o", "p", "--zip"}, "--zip is not for cms"},
    {"zip_pentru_dmoj", {"dmoj", "t", "-o", "p", "--zip"}, "--zip is not for dmoj"},
    {"nume_pentru_dmoj", {"dmoj", "t", "-o", "p", "--name", "Tulbixa"}, "--name is not for dmoj"},
    {"comparator_pentru_kilonova", {"kilonova", "t", "-o", "p", "--checker", "c"}, "--checker is not for kilonova"},
    {"nume_kilonova_cu_blank", {"kilonova", "t", "-o", "p", "--name", " Tulbixa"},
     "the problem's name begins or ends with a blank, which Kilonova's grader.properties drops"},
    {"nume_kilonova_cu_nbsp", {"kilonova", "t", "-o", "p", "--name", "Tulbixa\xc2\xa0"},
     "the problem's name begins or ends with a blank, which Kilonova's grader.properties drops"},
    {"zip_cu_valoare", {"icpc", "t", "-o", "p", "--zip=p.zip"}, "the option --zip takes no value"},
    {"dosar_cu_liniuta", {"icpc", "-tests", "-o", "p"}, "unknown option -tests"},
    {"comparator_pentru_icpc", {"icpc", "t", "-o", "p", "--checker", "c"}, "--checker is not for icpc"},
    {"exemple_pentru_cms", {"cms", "t", "-o", "p", "--samples=e"}, "--samples is not for cms"},
    {"enunt_pentru_polygon", {"polygon", "t", "-o", "p", "--statement", "t"}, "--statement is not for polygon"},
    {"timp_zero", {"icpc", "t", "-o", "p", "-t", "0"},
     "the time limit must be seconds above 0 in whole milliseconds, at most 2147483.647, not '0'"},
    {"timp_cu_unitate", {"ejudge", "t", "-o", "p", "--time=1s"},
     "the time limit must be seconds above 0 in whole milliseconds, at most 2147483.647, not '1s'"},
    {"memorie_fractie", {"cms", "t", "-o", "p", "-m", "0.5"}, "the memory limit must be a whole number of MiB, not '0.5'"},
    {"iesire_zero", {"icpc", "t", "-o", "p", "--output-limit", "0"},
     "the output limit must be a whole number of MiB, not '0'"},
    {"iesire_cu_unitate", {"ejudge", "t", "-o", "p", "--output-limit=64M"},
     "the output limit must be a whole number of MiB, not '64M'"},
    {"nume_peste_10ffff", {"icpc", "t", "-o", "p", "--name", "\xf4\x90\x80\x80"},
     "the problem's name must be UTF-8 text without control characters"},
    {"nume_linie_noua", {"cms", "t", "-o", "p", "--name", "a\nb"}, "the problem's name holds a control character"},
    {"autor_rau", {"icpc", "t", "-o", "p", "--author", "\xf8\x88\x80\x80\x80"},
     "--author must be UTF-8 text without control characters"},
    {"licenta_necunoscuta", {"icpc", "t", "-o", "p", "--license", "MIT"},
     "no licence named 'mit': unknown, public domain, cc0, cc by, cc by-sa, educational or permission"},
    {"licenta_fara_proprietar", {"icpc", "t", "-o", "p", "--license", "CC BY"},
     "the licence 'cc by' needs --rights-owner or --author"},
    {"domeniu_public_cu_proprietar", {"icpc", "t", "-o", "p", "--license=Public Domain", "--rights-owner", "C"},
     "a problem in the public domain has no rights owner"},
    {"pachet_cu_control", {"icpc", "t", "-o", "p\x1b[2J"}, "the package folder holds a control character"},
};
// clang-format on

class Eroare : public testing::TestWithParam<caz_eroare> {};

TEST_P(Eroare, DeUtilizare)
{
    const optiuni o = citeste_optiuni(GetParam().argumente);
    EXPECT_EQ(o.eroare, GetParam().eroare);
    EXPECT_FALSE(o.ajutor || o.versiune);
}

INSTANTIATE_TEST_SUITE_P(Tabel, Eroare, testing::ValuesIn(cazuri_eroare), nume_rand);

TEST(Optiuni, OriundeSiInAmbeleForme)
{
    const std::vector<std::vector<std::string_view>> forme = {
        {"icpc", "teste", "-o", "p", "--name", "Drum minim", "-t", "2", "--output-limit", "32"},
        {"-t", "2", "--output=p", "--name=Drum minim", "icpc", "--output-limit=32", "teste"},
        {"--name", "Drum minim", "icpc", "--output", "p", "teste", "--time=2", "--output-limit", "32"},
    };
    for (const auto& f : forme) {
        const optiuni o = citeste_optiuni(f);
        EXPECT_EQ(o.eroare, "");
        EXPECT_EQ(o.fel, judecator::icpc);
        EXPECT_EQ(o.teste, "teste");
        EXPECT_EQ(o.pachet, "p");
        EXPECT_EQ(o.nume, "Drum minim");
        EXPECT_EQ(o.lim.timp_ms, 2000u);
        EXPECT_EQ(o.lim.memorie_mib, 256u);
        EXPECT_EQ(o.lim.iesire_mib, 32u);
    }
}

TEST(Optiuni, DupaDouaLiniuteNuMaiSuntOptiuni)
{
    const optiuni o = citeste({"polygon", "-o", "p", "--", "-tests"});
    EXPECT_EQ(o.eroare, "");
    EXPECT_EQ(o.teste, "-tests");
    EXPECT_EQ(o.nume, "Tulbixa");
    EXPECT_EQ(o.lim.iesire_mib, 64u);
}

TEST(Optiuni, AjutorulSiVersiuneaOriunde)
{
    EXPECT_TRUE(citeste({"cms", "teste", "-o", "uz", "--help"}).ajutor);
    EXPECT_TRUE(citeste({"-h"}).ajutor);
    EXPECT_TRUE(citeste({"--version", "kattis"}).versiune);
    // An error before it is the error.
    EXPECT_EQ(citeste({"--tar", "--help"}).eroare, "unknown option --tar");
    EXPECT_TRUE(citeste({"icpc", "t", "--zip", "-o", "p"}).zip);
    // Kilonova takes one zip, its test archive: written whether asked or not.
    EXPECT_TRUE(citeste({"kilonova", "t", "-o", "p"}).zip);
    EXPECT_TRUE(citeste({"kilonova", "t", "-o", "p", "--zip"}).zip);
    EXPECT_FALSE(citeste({"dmoj", "t", "-o", "p"}).zip);
    // The name where a judge's package holds one: DMOJ's is the site's; Kilonova keeps its
    // blanks inside.
    EXPECT_EQ(citeste({"dmoj", "t", "-o", "p"}).nume, "Tulbixa");
    EXPECT_EQ(citeste({"kilonova", "t", "-o", "p", "--name", "Drum = minim #1"}).nume, "Drum = minim #1");
}

TEST(Optiuni, MemoriaPentruFiecareJudecator)
{
    for (const char* j : {"icpc", "cms", "ejudge", "polygon", "kilonova", "dmoj"})
        EXPECT_EQ(citeste({j, "t", "-o", "p", "-m", "512"}).lim.memorie_mib, 512u) << j;
}

// --- Values -----------------------------------------------------------------------------

struct caz_timp {
    const char* text;
    std::optional<std::uint32_t> ms;
    const char* secunde;  // as the judges read it back
};

// clang-format off
const caz_timp cazuri_timp[] = {
    {"1", 1000, "1"},          {"010", 10000, "10"},       {"010.50", 10500, "10.5"},  {"0.001", 1, "0.001"},
    {"2147483.647", 2147483647u, "2147483.647"},          {"1.5000", 1500, "1.5"},    {"0", std::nullopt, ""},
    {"0.0004", std::nullopt, ""}, {"2147483.648", std::nullopt, ""}, {"1s", std::nullopt, ""},
    {"", std::nullopt, ""},    {".5", std::nullopt, ""},   {"1.", std::nullopt, ""},   {"-1", std::nullopt, ""},
    {"1e3", std::nullopt, ""}, {"00000001.1", 1100, "1.1"}, {"12345678", std::nullopt, ""},
};
// clang-format on

TEST(Valori, TimpulInMilisecunde)
{
    for (const caz_timp& c : cazuri_timp) {
        EXPECT_EQ(milisecunde(c.text), c.ms) << c.text;
        if (c.ms) {
            EXPECT_EQ(secunde(*c.ms), c.secunde) << c.text;
        }
    }
}

TEST(Valori, TextCurat)
{
    for (std::string_view bun : {"Tulbixa", "Drumul lui Ștefan's: #1", "A & B <c> \"d\"", "\xf4\x8f\xbf\xbd", ""})
        EXPECT_TRUE(text_curat(bun)) << bun;
    for (std::string_view rau :
         {"a\tb", "a\nb", "a\x01", "a\x7f",
          "a\xc2\x85"
          "b",
          "a\xef\xbf\xbf"
          "b",
          "a\xff", "\xf4\x90\x80\x80", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", "\xf8\x88\x80\x80\x80"})
        EXPECT_FALSE(text_curat(rau)) << rau;
}

struct caz_sir {
    std::string text, yaml, sh, xml, cfg;
};

TEST(Valori, FiecareCititorCitesteInapoiTextul)
{
    const caz_sir cazuri[] = {
        {"Drum minim: #1", "'Drum minim: #1'", "'Drum minim: #1'", "Drum minim: #1", "\"Drum minim: #1\""},
        {"l'ora", "'l''ora'", "'l'\\''ora'", "l'ora", "\"l'ora\""},
        {"A & B <c> \"d\"", "'A & B <c> \"d\"'", "'A & B <c> \"d\"'", "A &amp; B &lt;c&gt; &quot;d&quot;",
         "\"A & B <c> \\\"d\\\"\""},
        {"a\\b $(x) `y`", "'a\\b $(x) `y`'", "'a\\b $(x) `y`'", "a\\b $(x) `y`", "\"a\\\\b $(x) `y`\""},
    };
    for (const caz_sir& c : cazuri) {
        EXPECT_EQ(sir_yaml(c.text), c.yaml) << c.text;
        EXPECT_EQ(sir_sh(c.text), c.sh) << c.text;
        EXPECT_EQ(sir_xml(c.text), c.xml) << c.text;
        EXPECT_EQ(sir_cfg(c.text), c.cfg) << c.text;
    }
}

TEST(Valori, AlbulLaMarginiCaTrimSpace)
{
    for (std::string_view alb : {" a", "a ", "\ta", "a\r", "\va",
                                 "\xc2\x85"
                                 "a",
                                 "a\xc2\xa0",
                                 "\xe1\x9a\x80"
                                 "a",
                                 "a\xe2\x80\x80", "a\xe2\x80\x8a",
                                 "\xe2\x80\xa8"
                                 "a",
                                 "a\xe2\x80\xaf",
                                 "\xe2\x81\x9f"
                                 "a",
                                 "a\xe3\x80\x80", " "})
        EXPECT_TRUE(alb_la_margini(alb)) << alb;
    // Inside the name, and the characters beside white space that Go does not trim.
    for (std::string_view nu : {"a b", "Drum = minim #1", "", "a\xe2\x80\x8b",
                                "\xe2\x80\x8b"
                                "a",
                                "a\xe2\x81\xa0",
                                "\xc2\xa1"
                                "a",
                                "Ștefan"})
        EXPECT_FALSE(alb_la_margini(nu)) << nu;
}

TEST(Valori, RegulileProblemtools)
{
    // v1.20231016's old rule takes no name of one character nor one with _ or - at an end.
    for (std::string_view bun : {"01", "10", "test01", "01.in", "mic.ans", "a_b-c.d"})
        EXPECT_TRUE(nume_icpc(bun)) << bun;
    for (std::string_view rau : {"1", "_1", "a-", "-1", "a b", "ș.in", ""})
        EXPECT_FALSE(nume_icpc(rau)) << rau;
}

// --- Limits, each in its judge's key and unit ----------------------------------------------

struct caz_limita {
    const char* nume;
    judecator j;
    std::vector<limita> asteptat;
};

const limite date_limite{.timp_ms = 2500, .memorie_mib = 512, .iesire_mib = 32};

// clang-format off
const caz_limita cazuri_limita[] = {
    {"icpc", judecator::icpc,
     {{marime::timp, ".timelimit", "", "2.5", "s", "DOMjudge's; problemtools and Kattis set theirs from the accepted submissions"},
      {marime::memorie, "problem.yaml", "limits.memory", "512", "MiB", ""},
      {marime::iesire, "problem.yaml", "limits.output", "32", "MiB", ""}}},
    {"cms", judecator::cms,
     {{marime::timp, "task.yaml", "time_limit", "2.5", "s", ""},
      {marime::memorie, "task.yaml", "memory_limit", "512", "MiB", ""},
      {marime::iesire, "", "", "32", "MiB", "CMS's task has no output limit: its sandbox's is max_file_size in "
       "cms.toml, in KiB, for every task (32768 for 32 MiB)"}}},
    {"ejudge", judecator::ejudge,
     {{marime::timp, "serve.cfg", "time_limit_millis", "2500", "ms", ""},
      {marime::memorie, "serve.cfg", "max_vm_size", "512M", "MiB", ""},
      {marime::iesire, "serve.cfg", "max_file_size", "32M", "MiB", ""}}},
    {"polygon", judecator::polygon,
     {{marime::timp, "problem.xml", "time-limit", "2500", "ms", ""},
      {marime::memorie, "problem.xml", "memory-limit", "536870912", "bytes", ""},
      {marime::iesire, "", "", "32", "MiB", "Polygon's package has no output limit: the judge that runs the "
       "problem sets its own"}}},
    {"kilonova", judecator::kilonova,
     {{marime::timp, "grader.properties", "time", "2.5", "s", ""},
      {marime::memorie, "grader.properties", "memory", "512", "MiB", "Kilonova refuses one over its test_max_mem_kb "
       "(655360 KB, 640 MiB, in its example configuration)"},
      {marime::iesire, "", "", "32", "MiB", "Kilonova has no output limit: the contestant's file is whatever its "
       "sandbox leaves"}}},
    {"dmoj", judecator::dmoj,
     {{marime::timp, "", "", "2.5", "s", "DMOJ takes the time limit from the site: set it on the problem's page, 2.5 s"},
      {marime::memorie, "", "", "524288", "KiB", "DMOJ takes the memory limit from the site: set it on the problem's "
       "page, 524288 KiB (512 MiB)"},
      {marime::iesire, "init.yml", "output_limit_length", "33554432", "bytes", ""}}},
};
// clang-format on

bool operator==(const limita& a, const limita& b)
{
    return a.ce == b.ce && a.fisier == b.fisier && a.cheie == b.cheie && a.valoare == b.valoare &&
        a.unitate == b.unitate && a.altfel == b.altfel;
}

class Limite : public testing::TestWithParam<caz_limita> {};

TEST_P(Limite, InCheileSiUnitatileJudecatorului)
{
    const std::vector<limita> l = limite_judecator(GetParam().j, date_limite);
    ASSERT_EQ(l.size(), GetParam().asteptat.size());
    for (std::size_t i = 0; i < l.size(); ++i)
        EXPECT_TRUE(l[i] == GetParam().asteptat[i]) << l[i].cheie << " = " << l[i].valoare << " " << l[i].unitate;
}

INSTANTIATE_TEST_SUITE_P(Tabel, Limite, testing::ValuesIn(cazuri_limita), nume_rand);

// --- The packages ---------------------------------------------------------------------------

const std::string_view sursa_icpc = "// checker-icpc\n", sursa_polygon = "// checker-polygon\n",
                       sursa_kilonova = "// checker-kilonova\n", sursa_dmoj = "// checker-dmoj\n";

intrari intrari_de_proba(judecator j)
{
    intrari in;
    in.teste = "/c";
    in.sursa_icpc = sursa_icpc;
    in.sursa_polygon = sursa_polygon;
    in.sursa_kilonova = sursa_kilonova;
    in.sursa_dmoj = sursa_dmoj;
    if (j == judecator::cms || j == judecator::ejudge)
        in.comparator = "/bin/comparator";
    return in;
}

optiuni optiuni_de_proba(judecator j)
{
    optiuni o = citeste_optiuni(
        std::vector<std::string_view>{nume(j), "/c", "-o", "/p", "-t", "2.5", "-m", "512", "--output-limit", "32"});
    EXPECT_EQ(o.eroare, "");
    return o;
}

const fisier* gaseste(const std::vector<fisier>& f, std::string_view cale)
{
    const auto i = std::find_if(f.begin(), f.end(), [&](const fisier& x) { return x.cale == cale; });
    return i == f.end() ? nullptr : &*i;
}

struct caz_pachet {
    const char* nume;
    judecator j;
    // Test 7's input and answer, each copied from the committee's; every other file, by its text.
    std::string intrare7, raspuns7;
    std::vector<std::string> altele;
    std::vector<std::string> executabile;
    // Lines of a file that state the points and the limits.
    std::string fisier;
    std::vector<std::string> linii;
};

// clang-format off
const caz_pachet cazuri_pachet[] = {
    {"icpc", judecator::icpc, "data/secret/07/07.in", "data/secret/07/07.ans",
     {"problem.yaml", ".timelimit", "data/testdata.yaml", "data/secret/testdata.yaml", "data/secret/07/testdata.yaml",
      "output_validators/tulbixa/checker-icpc.cpp", "output_validators/tulbixa/build"},
     {"output_validators/tulbixa/build"},
     "problem.yaml", {"type: scoring", "validation: custom score", "limits:", "  memory: 512", "  output: 32",
                      "grading:", "  show_test_data_groups: true"}},
    {"cms", judecator::cms, "input/input6.txt", "output/output6.txt", {"task.yaml"}, {"check/checker"},
     "task.yaml", {"time_limit: 2.5", "memory_limit: 512", "n_input: 10", "score_type: GroupMin",
                   "score_type_parameters: [[2, 1], [4, 1], [6, 1], [6, 1], [8, 1], [10, 1], [14, 1], [14, 1], [16, 1], "
                   "[20, 1]]", "infile: tulbixa.in", "outfile: tulbixa.out"}},
    {"ejudge", judecator::ejudge, "tests/007.dat", "tests/007.ans", {"serve.cfg"}, {"checker-testlib"},
     "serve.cfg", {"time_limit_millis = 2500", "max_vm_size = 512M", "max_file_size = 32M", "test_pat = \"%03d.dat\"",
                   "corr_pat = \"%03d.ans\"", "check_cmd = \"checker-testlib\"", "scoring_checker = 1",
                   "enable_testlib_mode = 1", "test_score_list = \"2 4 6 6 8 10 14 14 16 20\"", "full_score = 100"}},
    {"polygon", judecator::polygon, "tests/07", "tests/07.a", {"problem.xml", "files/check.cpp"}, {},
     "problem.xml", {"      <time-limit>2500</time-limit>", "      <memory-limit>536870912</memory-limit>",
                     "      <test-count>10</test-count>",
                     "        <test method=\"manual\" points=\"14.0\" group=\"7\"/>",
                     "        <group name=\"7\" points-policy=\"each-test\" feedback-policy=\"points\"/>",
                     "      <source path=\"files/check.cpp\" type=\"cpp.g++20\"/>"}},
    // The executable mark is Kilonova's own, in the attachment's props: the file needs no mode.
    {"kilonova", judecator::kilonova, "7.in", "7.ok",
     {"tests.txt", "grader.properties", "attachments/checker.cpp", "attachments/checker.cpp.att_props"}, {},
     "grader.properties", {"time=2.5", "memory=512", "test_name=tulbixa", "console_input=false", "problem_name=Tulbixa"}},
    {"dmoj", judecator::dmoj, "7.in", "7.out", {"init.yml", "checker.cpp"}, {},
     "init.yml", {"checker:", "  name: bridged", "  args:", "    files: [checker.cpp]", "    lang: CPP20", "    type: coci",
                  "output_limit_length: 33554432", "test_cases:", "- in: 7.in", "  out: 7.out", "  points: 14"}},
};
// clang-format on

class Pachet : public testing::TestWithParam<caz_pachet> {};

TEST_P(Pachet, FisiereleNumeleSiContinutul)
{
    const caz_pachet& c = GetParam();
    const std::vector<fisier> f = continut(optiuni_de_proba(c.j), intrari_de_proba(c.j));
    // Every test of the points table, under the judge's names, copied.
    std::size_t copiate = 0;
    for (const fisier& x : f)
        copiate += x.sursa.rfind("/c/", 0) == 0;
    EXPECT_EQ(copiate, 2u * (nucleu::ultimul_test - nucleu::primul_test + 1));
    const fisier* i = gaseste(f, c.intrare7);
    const fisier* a = gaseste(f, c.raspuns7);
    ASSERT_TRUE(i && a);
    EXPECT_EQ(i->sursa, "/c/7.in");
    EXPECT_EQ(a->sursa, "/c/7.out");
    for (const std::string& n : c.altele)
        EXPECT_TRUE(gaseste(f, n)) << n;
    std::set<std::string> executabile, nume;
    for (const fisier& x : f) {
        EXPECT_TRUE(nume.insert(x.cale).second) << "written twice: " << x.cale;
        if (x.executabil)
            executabile.insert(x.cale);
    }
    EXPECT_EQ(executabile, std::set<std::string>(c.executabile.begin(), c.executabile.end()));
    const fisier* p = gaseste(f, c.fisier);
    ASSERT_TRUE(p);
    for (const std::string& l : c.linii)
        EXPECT_NE(("\n" + p->continut).find("\n" + l + "\n"), std::string::npos) << l << " not in\n" << p->continut;
}

INSTANTIATE_TEST_SUITE_P(Tabel, Pachet, testing::ValuesIn(cazuri_pachet), nume_rand);

TEST(Pachet, GrupeleIcpcInOrdineaTestelorCuNumarulLor)
{
    const std::vector<fisier> f = continut(optiuni_de_proba(judecator::icpc), intrari_de_proba(judecator::icpc));
    std::vector<std::string> grupe;
    for (const fisier& x : f)
        if (x.cale.rfind("data/secret/", 0) == 0 && x.cale.ends_with("/testdata.yaml") &&
            x.cale != "data/secret/testdata.yaml")
            grupe.push_back(x.cale);
    std::vector<std::string> sortate = grupe;
    std::sort(sortate.begin(), sortate.end());
    EXPECT_EQ(grupe, sortate);  // as DOMjudge sorts them, as strings
    ASSERT_EQ(grupe.size(), 10u);
    for (int n = 1; n <= 10; ++n)
        EXPECT_NE(gaseste(f, grupe[static_cast<std::size_t>(n - 1)])
                      ->continut.find("output_validator_flags: '" + std::to_string(n) + "'\n"),
                  std::string::npos);
    EXPECT_EQ(gaseste(f, "output_validators/tulbixa/checker-icpc.cpp")->continut, sursa_icpc);
    EXPECT_EQ(gaseste(f, "files/check.cpp"), nullptr);
}

// tests.txt as Kilonova reads it ("%d %s" a line, the points a decimal), grader.properties with
// the keys Kilonova knows alone (any other refuses the whole archive), and the checker as an
// executable attachment, the single file of checker-cms.
TEST(Pachet, KilonovaPuncteleCheileSiVerificatorul)
{
    optiuni o = optiuni_de_proba(judecator::kilonova);
    o.nume = "Drum = minim #1";
    const std::vector<fisier> f = continut(o, intrari_de_proba(judecator::kilonova));
    EXPECT_EQ(gaseste(f, "tests.txt")->continut, "1 2\n2 4\n3 6\n4 6\n5 8\n6 10\n7 14\n8 14\n9 16\n10 20\n");
    const std::set<std::string> cunoscute = {"groups",
                                             "weights",
                                             "dependencies",
                                             "time",
                                             "memory",
                                             "tags",
                                             "source",
                                             "console_input",
                                             "test_name",
                                             "problem_name",
                                             "merge_attachments",
                                             "editors",
                                             "default_score",
                                             "score_precision",
                                             "scoring_strategy",
                                             "task_type",
                                             "communication_processes"};
    std::string linii = gaseste(f, "grader.properties")->continut;
    std::size_t n = 0;
    for (std::size_t la = 0, sf; (sf = linii.find('\n', la)) != std::string::npos; la = sf + 1, ++n) {
        const std::string l = linii.substr(la, sf - la);
        ASSERT_NE(l.find('='), std::string::npos) << l;
        EXPECT_TRUE(cunoscute.count(l.substr(0, l.find('=')))) << l;
    }
    EXPECT_EQ(n, 5u);
    EXPECT_NE(linii.find("\nproblem_name=Drum = minim #1\n"), std::string::npos) << linii;
    EXPECT_EQ(gaseste(f, "attachments/checker.cpp")->continut, sursa_kilonova);
    EXPECT_EQ(gaseste(f, "attachments/checker.cpp.att_props")->continut,
              "{\"visible\":false,\"private\":true,\"exec\":true}\n");
}

// DMOJ's coci checker says partial 1/2, which DMOJ multiplies by the case's points: the checker's
// half points only where every test's points are even, as init.yml gives them.
TEST(Pachet, DmojJumatateaExactaDinPunctele)
{
    const std::vector<fisier> f = continut(optiuni_de_proba(judecator::dmoj), intrari_de_proba(judecator::dmoj));
    const std::string y = gaseste(f, "init.yml")->continut;
    for (std::int16_t n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n) {
        const std::int16_t p = nucleu::puncte_test(n);
        EXPECT_EQ(2 * nucleu::jumatate_test(n), p) << "test " << n;
        EXPECT_NE(y.find("- in: " + std::to_string(n) + ".in\n  out: " + std::to_string(n) +
                         ".out\n  points: " + std::to_string(p) + "\n"),
                  std::string::npos)
            << n;
    }
    EXPECT_EQ(gaseste(f, "checker.cpp")->continut, sursa_dmoj);
}

TEST(Pachet, ExempleleLaTestulZero)
{
    intrari in = intrari_de_proba(judecator::icpc);
    in.exemple = {{"1", "/e/1.in", "/e/1.ans"}, {"mic", "/e/mic.in", "/e/mic.out"}};
    const std::vector<fisier> f = continut(optiuni_de_proba(judecator::icpc), in);
    ASSERT_TRUE(gaseste(f, "data/sample/mic.ans"));
    EXPECT_EQ(gaseste(f, "data/sample/mic.ans")->sursa, "/e/mic.out");
    EXPECT_NE(gaseste(f, "data/sample/testdata.yaml")->continut.find("output_validator_flags: '0'\n"),
              std::string::npos);
}

TEST(Pachet, NumeleCititInapoi)
{
    intrari in = intrari_de_proba(judecator::polygon);
    optiuni o = optiuni_de_proba(judecator::polygon);
    o.nume = "A & B <c> \"d\"";
    EXPECT_NE(gaseste(continut(o, in), "problem.xml")->continut.find("value=\"A &amp; B &lt;c&gt; &quot;d&quot;\""),
              std::string::npos);
    o.fel = judecator::ejudge;
    in.comparator = "/bin/c";
    EXPECT_NE(gaseste(continut(o, in), "serve.cfg")->continut.find("long_name = \"A & B <c> \\\"d\\\"\"\n"),
              std::string::npos);
}

// --- The advice ---------------------------------------------------------------------------

TEST(Sfat, FiecareLimitaSiCeMaiAdaugaComisia)
{
    for (judecator j : {judecator::icpc, judecator::cms, judecator::ejudge, judecator::polygon, judecator::kilonova,
                        judecator::dmoj}) {
        const optiuni o = optiuni_de_proba(j);
        const std::string s = sfat(o, intrari_de_proba(j), "/p", false);
        for (const limita& l : limite_judecator(j, o.lim)) {
            const std::string cauta = l.fisier.empty() ? l.altfel : l.valoare + " in " + l.fisier + " (" + l.unitate;
            EXPECT_NE(s.find(cauta), std::string::npos) << nume(j) << ": " << cauta << " not in\n" << s;
        }
    }
    const std::string s = sfat(optiuni_de_proba(judecator::icpc), intrari_de_proba(judecator::icpc), "/p", false);
    EXPECT_NE(s.find("\n  input_validators/ "), std::string::npos) << s;
    EXPECT_EQ(s.find("input_format_validators"), std::string::npos) << s;
    EXPECT_NE(s.find("then: (cd '/p' && zip -r '../p.zip' .)\n"), std::string::npos) << s;
    // Where the files have no executable mode, the program's own zip keeps it.
    optiuni o = optiuni_de_proba(judecator::icpc);
    const std::string w = sfat(o, intrari_de_proba(judecator::icpc), "C:\\p", true);
    EXPECT_NE(w.find("then: run this again with --zip, which writes p.zip to upload"), std::string::npos) << w;
    o.zip = true;
    EXPECT_NE(sfat(o, intrari_de_proba(judecator::icpc), "/p", false).find("then: upload /p.zip, written beside it\n"),
              std::string::npos);
    EXPECT_NE(sfat(optiuni_de_proba(judecator::ejudge), intrari_de_proba(judecator::ejudge), "C:\\p", true)
                  .find("chmod +x checker-testlib"),
              std::string::npos);
    const std::string k =
        sfat(optiuni_de_proba(judecator::kilonova), intrari_de_proba(judecator::kilonova), "/p", false);
    EXPECT_NE(k.find("then: upload /p.zip as the problem's test archive"), std::string::npos) << k;
    EXPECT_NE(k.find("\"Invalid score\" with 0 points"), std::string::npos) << k;
    const std::string d = sfat(optiuni_de_proba(judecator::dmoj), intrari_de_proba(judecator::dmoj), "/p", false);
    for (const char* c : {"under the problem's code", "partial points allowed", "2 4 6 6 8 10 14 14 16 20",
                          "reads standard input and writes standard output"})
        EXPECT_NE(d.find(c), std::string::npos) << c << " not in\n" << d;
}

// --- The zip ------------------------------------------------------------------------------

TEST(Zip, CrculFormatului) { EXPECT_EQ(crc32("123456789"), 0xCBF43926u); }

std::uint32_t numar(std::string_view s, std::size_t la, int octeti)
{
    std::uint32_t v = 0;
    for (int k = octeti - 1; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(s[la + static_cast<std::size_t>(k)]);
    return v;
}

TEST(Zip, FisiereleCuModulLorUnix)
{
    arhiva_zip z;
    std::string a = *z.adauga("problem.yaml", "type: scoring\n", false);
    a += *z.adauga("output_validators/tulbixa/build", "#!/bin/sh\n", true);
    a += z.sfarsit();
    ASSERT_EQ(a.substr(0, 4), "PK\x03\x04");
    // The end of the central directory: two files, the directory's size and place.
    const std::size_t sfarsit = a.size() - 22;
    ASSERT_EQ(a.substr(sfarsit, 4), "PK\x05\x06");
    EXPECT_EQ(numar(a, sfarsit + 10, 2), 2u);
    const std::uint32_t la = numar(a, sfarsit + 16, 4);
    EXPECT_EQ(la + numar(a, sfarsit + 12, 4), sfarsit);
    // Each entry of the directory: made by Unix, stored, its CRC, its mode, where its header is.
    std::size_t c = la;
    const std::pair<std::string, std::uint32_t> asteptat[] = {{"problem.yaml", 0100644},
                                                              {"output_validators/tulbixa/build", 0100755}};
    std::uint32_t local = 0;
    for (const auto& [nume_f, mod] : asteptat) {
        ASSERT_EQ(a.substr(c, 4), "PK\x01\x02");
        EXPECT_EQ(numar(a, c + 4, 2) >> 8, 3u);
        EXPECT_EQ(numar(a, c + 10, 2), 0u);
        EXPECT_EQ(numar(a, c + 38, 4) >> 16, mod);
        EXPECT_EQ(numar(a, c + 42, 4), local);
        const std::uint32_t n = numar(a, c + 28, 2), marime = numar(a, c + 24, 4);
        EXPECT_EQ(a.substr(c + 46, n), nume_f);
        EXPECT_EQ(a.substr(local + 30 + n, marime), nume_f == "problem.yaml" ? "type: scoring\n" : "#!/bin/sh\n");
        EXPECT_EQ(numar(a, c + 16, 4), crc32(a.substr(local + 30 + n, marime)));
        local += 30 + n + marime;
        c += 46 + n;
    }
}

// --- The comparator -------------------------------------------------------------------------

TEST(Comparator, VersiuneaExacta)
{
    const std::string v = CHECKER_VERSIUNE;
    EXPECT_TRUE(versiune_buna("checker-cms", "checker-cms " + v + "\n"));
    for (const std::string& rau :
         std::vector<std::string>{"checker-cms " + v, "checker-cms " + v + "\nmai mult\n", "checker-cms 0.1\n",
                                  "checker-testlib " + v + "\n", "checker-cms " + v + ".1\n", std::string()})
        EXPECT_FALSE(versiune_buna("checker-cms", rau)) << rau;
    const std::string z(1, '\0');
    EXPECT_TRUE(versiune_in_octeti("checker-cms", "ELF" + z + "checker-cms " + v + "\n" + z + "x"));
    EXPECT_FALSE(versiune_in_octeti("checker-cms", "ELF" + z + "checker-cms 0.1\n" + z));
    EXPECT_FALSE(versiune_in_octeti("checker-cms", "ELF" + z + "xchecker-cms " + v + "\n" + z));
    EXPECT_FALSE(versiune_in_octeti("checker-cms", "ELF" + z + "checker-cms " + v + "\n.1" + z));
}

// An ELF file's header and program headers, as a linker writes them.
std::string elf_de_proba(bool lung, bool mic, std::vector<std::uint32_t> tipuri)
{
    const std::size_t antet = lung ? 64 : 52, intrare = lung ? 56 : 32;
    std::string b(antet + intrare * tipuri.size(), '\0');
    const auto pune = [&](std::size_t la, std::uint64_t v, int octeti) {
        for (int k = 0; k < octeti; ++k)
            b[la + static_cast<std::size_t>(mic ? k : octeti - 1 - k)] = static_cast<char>(v >> (8 * k) & 0xFF);
    };
    b.replace(0, 4,
              "\x7f"
              "ELF");
    b[4] = lung ? 2 : 1;
    b[5] = mic ? 1 : 2;
    pune(lung ? 32 : 28, antet, lung ? 8 : 4);
    pune(lung ? 54 : 42, intrare, 2);
    pune(lung ? 56 : 44, tipuri.size(), 2);
    for (std::size_t i = 0; i < tipuri.size(); ++i)
        pune(antet + i * intrare, tipuri[i], 4);
    return b;
}

TEST(Comparator, IncarcatorulDinamicDinAnteteleElf)
{
    constexpr std::uint32_t load = 1, interp = 3, tls = 7;
    for (bool lung : {true, false})
        for (bool mic : {true, false}) {
            EXPECT_EQ(fel_elf(elf_de_proba(lung, mic, {6, interp, load, load})), elf::dinamic) << lung << mic;
            EXPECT_EQ(fel_elf(elf_de_proba(lung, mic, {load, load, tls})), elf::static_) << lung << mic;
        }
    const std::string e = elf_de_proba(true, true, {load, interp});
    EXPECT_EQ(fel_elf(e.substr(0, e.size() - 60)), elf::nu_e_elf);  // the program headers cut off
    EXPECT_EQ(fel_elf("#!/bin/sh\necho checker-cms\n" + std::string(64, ' ')), elf::nu_e_elf);
    EXPECT_EQ(fel_elf(""), elf::nu_e_elf);
}

TEST(Comparator, CelCerut)
{
    EXPECT_EQ(comparator_cerut(judecator::cms), "checker-cms");
    EXPECT_EQ(comparator_cerut(judecator::ejudge), "checker-testlib");
    EXPECT_EQ(comparator_cerut(judecator::icpc), "");
    EXPECT_EQ(comparator_cerut(judecator::polygon), "");
}

}  // namespace
