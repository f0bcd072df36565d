// The task's package for each judge system, as that judge reads it. Pure: checker-pachet
// reads the committee's folder and writes what these functions give.

#include "pachet.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

#include "comparare.hpp"
#include "versiune.hpp"

namespace pachet {

namespace {

using std::string;
using std::string_view;
using std::to_string;

// citeste_optiuni compares its first positional argument with nume() of each entry here, so a
// judge left out of this list cannot be chosen, even where the switches below handle it.
constexpr judecator toti[] = {judecator::icpc,    judecator::cms,      judecator::ejudge,
                              judecator::polygon, judecator::kilonova, judecator::dmoj};
// Written by hand for the error messages; a judge added to `toti` has to be added here too, and to
// the error text's counterpart in ajutor().
constexpr const char* lista_judecatori = "icpc, cms, ejudge, polygon, kilonova or dmoj";

// The tests that carry points, each in the package: the points table's own.
constexpr int numar_teste = nucleu::ultimul_test - nucleu::primul_test + 1;

// A file of the package by its text, or copied from the committee's.
fisier scris(string cale, string text, bool executabil = false)
{
    // The braces fill `fisier` by position: path, text, source path, executable mode. An entry
    // made here leaves the source empty and one made by copiat() leaves the text empty, so the
    // order of these fields must not change.
    return {std::move(cale), std::move(text), "", executabil};
}
fisier copiat(string cale, string sursa, bool executabil = false)
{
    return {std::move(cale), "", std::move(sursa), executabil};
}

// For n from 0 up: 7 gives "07" and 10 gives "10". trei_cifre builds on it, so 7 becomes "0" +
// "07" = "007", while 100 gets no zero from either.
string doua_cifre(int n) { return (n < 10 ? "0" : "") + to_string(n); }
string trei_cifre(int n) { return (n < 100 ? "0" : "") + doua_cifre(n); }

// The judges an option is for: bit j for judecator j.
constexpr unsigned pentru(std::initializer_list<judecator> js)
{
    // In the order that nume() lists the judges, cms is 1 and ejudge is 2, so pentru({cms,
    // ejudge}) is binary 110. citeste_optiuni tests one bit of such a mask when it knows the
    // chosen judge.
    unsigned m = 0;
    for (judecator j : js)
        m |= 1u << static_cast<unsigned>(j);
    return m;
}
// Kept as a full set so that a table row can also say "all but", as --name does with &
// ~pentru({dmoj}).
constexpr unsigned toti_judecatorii = pentru(
    {judecator::icpc, judecator::cms, judecator::ejudge, judecator::polygon, judecator::kilonova, judecator::dmoj});

// The options that take a value. Each enumerator is also the index of its text in the array
// `texte` of citeste_optiuni, which has exactly 11 places: a new enumerator needs a larger array
// there.
enum class valoare {
    iesire,
    nume,
    timp,
    memorie,
    limita_iesire,
    enunt,
    exemple,
    autor,
    licenta,
    proprietar,
    comparator
};
// One row of the option table: `scurt` is empty where there is no short form, `v` says where the
// value is stored, and `judecatori` is a mask made by pentru().
struct optiune_valoare {
    string_view lung, scurt;
    valoare v;
    unsigned judecatori;
};
// Only options with a value belong here. --help, --version and --zip take none and are matched
// directly in citeste_optiuni before this table is searched.
const optiune_valoare optiuni_valoare[] = {
    {"--output", "-o", valoare::iesire, toti_judecatorii},
    {"--name", "-n", valoare::nume, toti_judecatorii & ~pentru({judecator::dmoj})},
    {"--time", "-t", valoare::timp, toti_judecatorii},
    {"--memory", "-m", valoare::memorie, toti_judecatorii},
    {"--output-limit", "", valoare::limita_iesire, toti_judecatorii},
    {"--statement", "", valoare::enunt, pentru({judecator::icpc, judecator::cms})},
    {"--samples", "", valoare::exemple, pentru({judecator::icpc})},
    {"--author", "", valoare::autor, pentru({judecator::icpc})},
    {"--license", "", valoare::licenta, pentru({judecator::icpc})},
    {"--rights-owner", "", valoare::proprietar, pentru({judecator::icpc})},
    {"--checker", "", valoare::comparator, pentru({judecator::cms, judecator::ejudge})},
};

// The pointer leads into the static table, so citeste_optiuni can keep it until the judge is
// known. The test for an empty `scurt` stops an empty name from matching a row that has no short
// form.
const optiune_valoare* gaseste_optiune(string_view a)
{
    for (const optiune_valoare& o : optiuni_valoare)
        if (a == o.lung || (!o.scurt.empty() && a == o.scurt))
            return &o;
    return nullptr;
}

// problemtools' licences.
constexpr string_view licente[] = {"unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission"};

// A whole number of MiB, 1 to 9,999,999, written plainly.
std::optional<std::uint32_t> mib(string_view t)
{
    // These checks come before std::stoul so that it can neither throw nor overflow: at least one
    // digit, at most seven, nothing else. A leading zero is refused, which rules out "0" as well
    // as "064"; "256" gives 256.
    if (t.empty() || t.size() > 7 || t[0] == '0' || t.find_first_not_of("0123456789") != string_view::npos)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(string(t)));
}

// The judge's files of test n: its input and its answer in the package.
std::pair<string, string> nume_test(judecator j, int n)
{
    // These names must agree with what the package's own settings say: ejudge's three digits with
    // test_pat and corr_pat in serve.cfg, Polygon's two with the %02d patterns in problem.xml.
    // Test 3 is data/secret/03/03.in for ICPC, tests/003.dat for ejudge and tests/03 for Polygon.
    switch (j) {
    case judecator::icpc:
        return {"data/secret/" + doua_cifre(n) + "/" + doua_cifre(n) + ".in",
                "data/secret/" + doua_cifre(n) + "/" + doua_cifre(n) + ".ans"};
    case judecator::cms: {
        const int k = n - nucleu::primul_test;  // CMS counts its tests from 0
        return {"input/input" + to_string(k) + ".txt", "output/output" + to_string(k) + ".txt"};
    }
    case judecator::ejudge: return {"tests/" + trei_cifre(n) + ".dat", "tests/" + trei_cifre(n) + ".ans"};
    case judecator::polygon: return {"tests/" + doua_cifre(n), "tests/" + doua_cifre(n) + ".a"};
    // Kilonova's own export names the answers .ok; its importer takes the number from the name.
    case judecator::kilonova: return {to_string(n) + ".in", to_string(n) + ".ok"};
    case judecator::dmoj: return {to_string(n) + ".in", to_string(n) + ".out"};
    }
    // Reached only by a value that is none of the enumerators; the pair is then two empty names.
    return {};
}

// The list must hold an entry for `m`, since the result of the search is dereferenced at once.
// limite_judecator gives all three for each judge, also those the package cannot state. The
// reference points into `l`, so the callers keep the list in a local variable while they use it.
const limita& gaseste(const std::vector<limita>& l, marime m)
{
    return *std::find_if(l.begin(), l.end(), [m](const limita& x) { return x.ce == m; });
}

// The points of tests 1 to 10, as a list of the judge's: "2 4 6 ... 20".
string lista_puncte(string_view intre)
{
    // The separator goes before each test but the first, so that none is left at the end. ejudge's
    // test_score_list and the advice in sfat() both take their points from here.
    string s;
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n) {
        if (n > nucleu::primul_test)
            s += intre;
        s += to_string(nucleu::puncte_test(static_cast<std::int16_t>(n)));
    }
    return s;
}

// Added up from the same table as lista_puncte, so that ejudge's full_score cannot drift from its
// test_score_list.
int total_puncte()
{
    int t = 0;
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n)
        t += nucleu::puncte_test(static_cast<std::int16_t>(n));
    return t;
}

// The committee's files copied under the judge's names.
void teste(std::vector<fisier>& f, judecator j, const intrari& in)
{
    // Each test adds two entries, the input first and the answer second, in the order of the
    // tests. icpc() finds its entries by that position. The source names are the committee's plain
    // N.in and N.out, whatever the judge calls them.
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n) {
        auto [i, a] = nume_test(j, n);
        f.push_back(copiat(i, in.teste + "/" + to_string(n) + ".in"));
        f.push_back(copiat(a, in.teste + "/" + to_string(n) + ".out"));
    }
}

// ICPC (DOMjudge, Kattis, problemtools): a scoring problem, one test group per test, named by
// its number in two digits so that the names sort as the tests run (DOMjudge sorts them as
// strings) and both of problemtools' rules take them; each group's validator flag is the test's
// number, which checker-icpc takes as its first flag.
std::vector<fisier> icpc(const optiuni& o, const intrari& in)
{
    // The limits come as ready text in this judge's units, and the same list feeds text_limite, so
    // the package and the printed advice state the same values.
    const std::vector<limita> l = limite_judecator(judecator::icpc, o.lim);
    string p = "name: " + sir_yaml(o.nume) + "\ntype: scoring\nvalidation: custom score\n";
    if (!o.autor.empty())
        p += "author: " + sir_yaml(o.autor) + "\n";
    // Written without quotes, unlike the free texts around it: citeste_optiuni lets through only a
    // name from `licente`, in lower case, and none of those needs quoting in YAML.
    if (!o.licenta.empty())
        p += "license: " + o.licenta + "\n";
    if (!o.proprietar.empty())
        p += "rights_owner: " + sir_yaml(o.proprietar) + "\n";
    p += "limits:\n  memory: " + gaseste(l, marime::memorie).valoare +
        "\n  output: " + gaseste(l, marime::iesire).valoare + "\n";
    p += "grading:\n  show_test_data_groups: true\n";
    std::vector<fisier> f{scris("problem.yaml", p), scris(".timelimit", gaseste(l, marime::timp).valoare + "\n")};
    // A wrong test must not stop the others; a group's score is what the validator gives its
    // test, and the problem's the sum of the groups'.
    const string grupa = "on_reject: continue\ngrading: default\ngrader_flags: sum\n";
    f.push_back(scris("data/testdata.yaml", grupa));
    f.push_back(scris("data/secret/testdata.yaml", grupa));
    // Collected apart so that each test's own testdata.yaml can follow its two files in `f`.
    // teste() puts test n at 2 * (n - primul_test) and the place after: with the first test 1,
    // test 3 is t[4] and t[5].
    std::vector<fisier> t;
    teste(t, judecator::icpc, in);
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n) {
        f.push_back(t[2 * (n - nucleu::primul_test)]);
        f.push_back(t[2 * (n - nucleu::primul_test) + 1]);
        // sir_yaml puts the number in quotes, '3' rather than 3, so that YAML reads the flag as a
        // string and not as an integer.
        f.push_back(scris("data/secret/" + doua_cifre(n) + "/testdata.yaml",
                          grupa + "output_validator_flags: " + sir_yaml(to_string(n)) + "\n"));
    }
    // The samples are judged as test 0, which is worth nothing: shown, never counted.
    if (!in.exemple.empty()) {
        f.push_back(scris("data/sample/testdata.yaml", grupa + "output_validator_flags: " + sir_yaml("0") + "\n"));
        for (const exemplu& e : in.exemple) {
            // The answer is named .ans in the package even where the committee's file was a
            // NAME.out, which ajutor() also allows.
            f.push_back(copiat("data/sample/" + e.nume + ".in", e.intrare));
            f.push_back(copiat("data/sample/" + e.nume + ".ans", e.raspuns));
        }
    }
    if (!in.enunt.empty())
        f.push_back(copiat("problem_statement", in.enunt));
    f.push_back(scris("output_validators/tulbixa/checker-icpc.cpp", string(in.sursa_icpc)));
    // The script changes to its own folder first, so that *.cpp and the resulting ./run are found
    // there wherever it is started from. With set -e a failed cd or compilation ends it with an
    // error. The last argument marks it executable.
    f.push_back(scris("output_validators/tulbixa/build",
                      "#!/bin/sh\n"
                      "# Compiles the validator with the judge's own C++ compiler (C++20) into ./run.\n"
                      "set -e\n"
                      "cd \"$(dirname \"$0\")\"\n"
                      "${CXX:-g++} -std=c++20 -O2 -o run *.cpp\n",
                      true));
    return f;
}

// CMS, in the layout of cmsImportTask's Italian YAML loader: a Batch task scored GroupMin with
// one group per test (the Sum score type has one multiplier for every test).
std::vector<fisier> cms(const optiuni& o, const intrari& in)
{
    const std::vector<limita> l = limite_judecator(judecator::cms, o.lim);
    std::vector<fisier> f;
    teste(f, judecator::cms, in);
    f.push_back(copiat("check/checker", in.comparator, true));
    // Each pair is a group's points and its number of tests. The first pair opens with "[" and the
    // later ones with ", [", giving "[2, 1], [4, 1]" for two tests of 2 and 4 points; the outer
    // brackets are added in task.yaml.
    string grupe;
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n)
        grupe += (grupe.empty() ? "[" : ", [") + to_string(nucleu::puncte_test(static_cast<std::int16_t>(n))) + ", 1]";
    // The title is the only free text here, so it is the only part that goes through sir_yaml.
    // n_input must equal the number of pairs that teste() put in `f`, or the numbering from 0
    // would not cover them; both come from primul_test and ultimul_test.
    f.push_back(scris("task.yaml",
                      "name: tulbixa\ntitle: " + sir_yaml(o.nume) + "\ntime_limit: " +
                          gaseste(l, marime::timp).valoare + "\nmemory_limit: " + gaseste(l, marime::memorie).valoare +
                          "\ninfile: tulbixa.in\noutfile: tulbixa.out\nn_input: " + to_string(numar_teste) +
                          "\nscore_type: GroupMin\nscore_type_parameters: [" + grupe +
                          "]\npublic_testcases: ''\ntoken_mode: disabled\n"));
    if (!in.enunt.empty())
        f.push_back(copiat("statement/statement.pdf", in.enunt));
    return f;
}

// ejudge: a problem folder of a contest with advanced_layout, its tests under the patterns that
// serve.cfg names, checker-testlib as a scoring checker in testlib mode, and the settings of the
// problem's section of serve.cfg.
std::vector<fisier> ejudge(const optiuni& o, const intrari& in)
{
    const std::vector<limita> l = limite_judecator(judecator::ejudge, o.lim);
    std::vector<fisier> f;
    teste(f, judecator::ejudge, in);
    // This name has to stay the same as check_cmd below, and the file needs its executable mode,
    // because ejudge runs it as a program.
    f.push_back(copiat("checker-testlib", in.comparator, true));
    string c = "# The problem's section of the contest's serve.cfg; the contest has advanced_layout = 1 and\n"
               "# score_system = kirov in its global section, and this folder is problems/tulbixa/.\n"
               "[problem]\n"
               "short_name = \"tulbixa\"\n"
               "internal_name = \"tulbixa\"\n"
               "long_name = " +
        sir_cfg(o.nume) +
        "\n"
        "use_stdin = 0\n"
        "use_stdout = 0\n"
        "input_file = \"tulbixa.in\"\n"
        "output_file = \"tulbixa.out\"\n";
    // This loop works because limite_judecator gives ejudge a key for each of the three limits. A
    // limit of 1500 ms and 64 MiB gives "time_limit_millis = 1500" and "max_vm_size = 64M".
    for (marime m : {marime::timp, marime::memorie, marime::iesire})
        c += gaseste(l, m).cheie + " = " + gaseste(l, m).valoare + "\n";
    // The patterns repeat the form of nume_test: %03d and trei_cifre both turn test 7 into 007. A
    // change to one needs the same change to the other.
    c += "test_pat = \"%03d.dat\"\n"
         "use_corr = 1\n"
         "corr_pat = \"%03d.ans\"\n"
         "check_cmd = \"checker-testlib\"\n"
         "scoring_checker = 1\n"
         "enable_testlib_mode = 1\n"
         "test_score_list = \"" +
        lista_puncte(" ") + "\"\nfull_score = " + to_string(total_puncte()) + "\n";
    f.push_back(scris("serve.cfg", c));
    return f;
}

// Polygon: the single-file checker as files/check.cpp and the tests as tests/01 and tests/01.a,
// with problem.xml in the form of Polygon's packages: each test's points, and each test in the
// group named by its number, which checker-testlib takes from --group.
std::vector<fisier> polygon(const optiuni& o, const intrari& in)
{
    const std::vector<limita> l = limite_judecator(judecator::polygon, o.lim);
    std::vector<fisier> f{scris("files/check.cpp", string(in.sursa_polygon))};
    teste(f, judecator::polygon, in);
    // Two lists filled in one pass, tests in `t` and groups in `g`, so that each group a test
    // names is declared and each has exactly one test. The table's points are whole numbers, hence
    // the fixed ".0".
    string t, g;
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n) {
        const string p = to_string(nucleu::puncte_test(static_cast<std::int16_t>(n)));
        t += "        <test method=\"manual\" points=\"" + p + ".0\" group=\"" + to_string(n) + "\"/>\n";
        g += "        <group name=\"" + to_string(n) + "\" points-policy=\"each-test\" feedback-policy=\"points\"/>\n";
    }
    // The name stands inside a double-quoted attribute and is the only free text in the document,
    // so sir_xml is needed there alone. The output limit has no element here; limite_judecator
    // says why and sfat() prints it.
    f.push_back(scris("problem.xml",
                      "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
                      "<problem short-name=\"tulbixa\">\n"
                      "  <names>\n"
                      "    <name language=\"english\" value=\"" +
                          sir_xml(o.nume) +
                          "\"/>\n"
                          "  </names>\n"
                          "  <judging input-file=\"tulbixa.in\" output-file=\"tulbixa.out\">\n"
                          "    <testset name=\"tests\">\n"
                          "      <time-limit>" +
                          gaseste(l, marime::timp).valoare +
                          "</time-limit>\n"
                          "      <memory-limit>" +
                          gaseste(l, marime::memorie).valoare +
                          "</memory-limit>\n"
                          "      <test-count>" +
                          to_string(numar_teste) +
                          "</test-count>\n"
                          "      <input-path-pattern>tests/%02d</input-path-pattern>\n"
                          "      <answer-path-pattern>tests/%02d.a</answer-path-pattern>\n"
                          "      <tests>\n" +
                          t +
                          "      </tests>\n"
                          "      <groups>\n" +
                          g +
                          "      </groups>\n"
                          "    </testset>\n"
                          "  </judging>\n"
                          "  <assets>\n"
                          "    <checker type=\"testlib\">\n"
                          "      <source path=\"files/check.cpp\" type=\"cpp.g++20\"/>\n"
                          "    </checker>\n"
                          "  </assets>\n"
                          "</problem>\n"));
    return f;
}

// Kilonova: the zip of its test archive. The tests with their points in tests.txt, the limits and
// the contestant's file names in grader.properties (whose every key must be one it knows, or the
// whole archive is refused), and the checker as an executable attachment named checker.cpp, which
// Kilonova compiles as C++17 and runs in the manner of CMS: input, committee's answer,
// contestant's output, the fraction on standard output.
std::vector<fisier> kilonova(const optiuni& o, const intrari& in)
{
    const std::vector<limita> l = limite_judecator(judecator::kilonova, o.lim);
    std::vector<fisier> f;
    teste(f, judecator::kilonova, in);
    // One line for each test, its number and its points: "3 6" for test 3 worth 6 points. The
    // numbers match the names N.in and N.ok from nume_test.
    string scoruri;
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n)
        scoruri += to_string(n) + " " + to_string(nucleu::puncte_test(static_cast<std::int16_t>(n))) + "\n";
    f.push_back(scris("tests.txt", scoruri));
    // The name goes in without quotes or escapes. That is why citeste_optiuni refuses control
    // characters, which could start a new line and so a new key, and blanks at either end for this
    // judge.
    f.push_back(scris("grader.properties",
                      gaseste(l, marime::timp).cheie + "=" + gaseste(l, marime::timp).valoare + "\n" +
                          gaseste(l, marime::memorie).cheie + "=" + gaseste(l, marime::memorie).valoare +
                          "\ntest_name=tulbixa\nconsole_input=false\nproblem_name=" + o.nume + "\n"));
    f.push_back(scris("attachments/checker.cpp", string(in.sursa_kilonova)));
    // The settings file is tied to its attachment by name: the attachment's full name with
    // .att_props after it. Renaming one means renaming both.
    f.push_back(scris("attachments/checker.cpp.att_props", "{\"visible\":false,\"private\":true,\"exec\":true}\n"));
    return f;
}

// DMOJ: a problem folder for the judge's problem root, init.yml naming each case's files and
// points and the checker, bridged from one source of type coci, which needs no test number.
std::vector<fisier> dmoj(const optiuni& o, const intrari& in)
{
    const std::vector<limita> l = limite_judecator(judecator::dmoj, o.lim);
    std::vector<fisier> f;
    teste(f, judecator::dmoj, in);
    f.push_back(scris("checker.cpp", string(in.sursa_dmoj)));
    // The blanks at the start of these lines are YAML nesting: files, lang and type belong to
    // args, and args to checker. Only the output limit appears, in bytes, since DMOJ keeps time
    // and memory on the site.
    string y = "checker:\n"
               "  name: bridged\n"
               "  args:\n"
               "    files: [checker.cpp]\n"
               "    lang: CPP20\n"
               "    type: coci\n" +
        gaseste(l, marime::iesire).cheie + ": " + gaseste(l, marime::iesire).valoare + "\ntest_cases:\n";
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n) {
        // The names come from nume_test again, as in teste(), so init.yml points at the very files
        // that were put in the package.
        auto [i, a] = nume_test(judecator::dmoj, n);
        y += "- in: " + i + "\n  out: " + a +
            "\n  points: " + to_string(nucleu::puncte_test(static_cast<std::int16_t>(n))) + "\n";
    }
    f.push_back(scris("init.yml", y));
    return f;
}

// The limits as the advice lists them: each with its key and unit, or why it has none.
string text_limite(judecator j, const limite& lim)
{
    // An empty `fisier` in a limit sends it to the second list, `fara`, whose heading appears only
    // if something is in it. A key is shown only where there is one: 1500 ms gives "time: 1.5 in
    // .timelimit (s)" for icpc, followed by its note, and "time: time_limit_millis = 1500 in
    // serve.cfg (ms)" for ejudge.
    string s = "limits stated in the package:\n", fara;
    for (const limita& l : limite_judecator(j, lim)) {
        const string ce = l.ce == marime::timp ? "time" : l.ce == marime::memorie ? "memory" : "output";
        if (l.fisier.empty())
            fara += "  " + ce + ": " + l.altfel + "\n";
        else
            s += "  " + ce + ": " + (l.cheie.empty() ? "" : l.cheie + " = ") + l.valoare + " in " + l.fisier + " (" +
                l.unitate + ")" + (l.altfel.empty() ? "" : "; " + l.altfel) + "\n";
    }
    if (!fara.empty())
        s += "limits that the package cannot state:\n" + fara;
    return s;
}

}  // namespace

// The name that the user types and that the messages show. The enumerator's value is the index, so
// this array must keep the order in which the enum declares the judges.
string_view nume(judecator j)
{
    constexpr std::array<string_view, 6> n{"icpc", "cms", "ejudge", "polygon", "kilonova", "dmoj"};
    return n[static_cast<std::size_t>(j)];
}

// Gives the error text when `text` holds an ASCII control character, and nothing otherwise. The
// message names only `ce`, never the text itself, so callers use it before any message that quotes
// what the user typed. The test c > 0 keeps bytes from 0x80 up, negative where char is signed,
// from being taken for controls: UTF-8 letters pass.
std::optional<string> control(string_view ce, string_view text)
{
    if (std::any_of(text.begin(), text.end(), [](char c) { return (c > 0 && c < 32) || c == 127; }))
        return string(ce) + " holds a control character";
    return std::nullopt;
}

// Accepts well-formed UTF-8 without control characters; empty text passes. Each round decodes one
// character from its first byte, checks it and moves on by its length `n`. The bytes C4 83 give 4
// from the first, then 4 << 6 | 3 = 0x103, a two-byte character.
bool text_curat(string_view t)
{
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        std::uint32_t cod;
        std::size_t n;
        if (c < 0x80) {
            cod = c, n = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            cod = c & 0x1Fu, n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            cod = c & 0x0Fu, n = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cod = c & 0x07u, n = 4;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so that a character cut off at the end
        // of the text is refused and not read past.
        if (i + n > t.size())
            return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(t[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cod = cod << 6 | (d & 0x3Fu);
        }
        // The smallest code that needs each length, indexed by `n`; place 0 is unused. E0 80 AF
        // decodes to 0x2F, below 0x800, so it is refused as overlong. F4 90 80 80 gives 0x110000,
        // beyond Unicode's last code, and the surrogates are no characters in UTF-8.
        constexpr std::uint32_t cel_mai_mic[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cod < cel_mai_mic[n] || cod > 0x10FFFF || (cod >= 0xD800 && cod <= 0xDFFF))
            return false;
        // Tabs and line feeds fall here too, as do DEL and the controls 0x80 to 0x9F, which
        // control() does not see. U+FFFE and U+FFFF are also outside what XML 1.0 allows, and the
        // name is written into problem.xml.
        if (cod < 0x20 || (cod >= 0x7F && cod <= 0x9F) || cod == 0xFFFE || cod == 0xFFFF)
            return false;
        i += n;
    }
    return true;
}

bool alb_la_margini(string_view t)
{
    // Unicode's White_Space, as Go's unicode.IsSpace: the ASCII blanks, U+0085, U+00A0, U+1680,
    // U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F and U+3000, in UTF-8.
    // clang-format off
    constexpr string_view albe[] = {
        " ", "\t", "\n", "\v", "\f", "\r", "\xc2\x85", "\xc2\xa0", "\xe1\x9a\x80",
        "\xe2\x80\x80", "\xe2\x80\x81", "\xe2\x80\x82", "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85",
        "\xe2\x80\x86", "\xe2\x80\x87", "\xe2\x80\x88", "\xe2\x80\x89", "\xe2\x80\x8a",
        "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xaf", "\xe2\x81\x9f", "\xe3\x80\x80"};
    // clang-format on
    return std::any_of(std::begin(albe), std::end(albe), [&](string_view a) {
        // The size test comes first because t.size() - a.size() would wrap around for a text
        // shorter than the blank. Comparing whole byte sequences at the end is exact on valid
        // UTF-8, where a first byte cannot occur inside another character; the caller runs
        // text_curat before this.
        return t.size() >= a.size() && (t.substr(0, a.size()) == a || t.substr(t.size() - a.size()) == a);
    });
}

// Reads seconds into whole milliseconds without floating point, so nothing is rounded: "1.5" gives
// 1500 and "007.250" gives 7250. Digits are required on both sides of a point, so ".5" and "1."
// are refused, as are signs, exponents and blanks.
std::optional<std::uint32_t> milisecunde(string_view t)
{
    const std::size_t punct = t.find('.');
    string_view intreg = t.substr(0, punct);
    string_view fractie = punct == string_view::npos ? string_view{} : t.substr(punct + 1);
    const auto cifre = [](string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == string_view::npos;
    };
    if (!cifre(intreg) || (punct != string_view::npos && !cifre(fractie)))
        return std::nullopt;
    // The zeros that do not count: before the seconds, after the fraction.
    while (intreg.size() > 1 && intreg[0] == '0')
        intreg.remove_prefix(1);
    // Removed before the length is judged, so "1.5000" is accepted as 1.5 while "1.0004", finer
    // than a millisecond, is not.
    while (!fractie.empty() && fractie.back() == '0')
        fractie.remove_suffix(1);
    // Seven digits of seconds are enough for the largest limit, 2147483.647, and keep std::stoull
    // far from overflow.
    if (fractie.size() > 3 || intreg.size() > 7)
        return std::nullopt;
    std::uint64_t ms = std::stoull(string(intreg)) * 1000;
    // Padding to three digits turns the fraction into milliseconds: "5" becomes "500", and "25"
    // becomes "2500", cut to "250".
    if (!fractie.empty())
        ms += std::stoull((string(fractie) + "00").substr(0, 3));
    // Zero is refused here, after "0" and "0.000" have passed as numbers. The upper bound is the
    // largest signed 32-bit value.
    if (ms < 1 || ms > 2147483647)
        return std::nullopt;
    return static_cast<std::uint32_t>(ms);
}

// The reverse of milisecunde, in the shortest form: 2000 gives "2" and 1500 gives "1.5". Reading
// the result back gives the same milliseconds.
string secunde(std::uint32_t ms)
{
    string s = to_string(ms / 1000);
    if (ms % 1000 == 0)
        return s;
    // Adding 1000 and dropping the first digit keeps the fraction's leading zeros: 1050 ms leaves
    // 50, "1050" becomes "050", and the loop trims it to "05", giving "1.05". The loop stops in
    // time because the remainder is not 0 here.
    string f = to_string(1000 + ms % 1000).substr(1);
    while (f.back() == '0')
        f.pop_back();
    return s + "." + f;
}

// A single-quoted YAML scalar, where the quote is the only character with a meaning and is written
// twice: a'b becomes 'a''b'. Backslashes, colons and # stay as they are. Line breaks would be
// folded by YAML, but the names and texts have been through text_curat, which refuses them.
string sir_yaml(string_view s)
{
    string r = "'";
    for (char c : s)
        r += c == '\'' ? string("''") : string(1, c);
    return r + "'";
}

// For the commands that sfat() prints for a POSIX shell. Nothing can be escaped inside single
// quotes, so a quote closes the string, stands escaped outside it and opens it again: a'b becomes
// 'a'\''b'. Blanks and $ in a path then need no care.
string sir_sh(string_view s)
{
    string r = "'";
    for (char c : s)
        r += c == '\'' ? string("'\\''") : string(1, c);
    return r + "'";
}

// Escapes for element text or an attribute in double quotes, as problem.xml has it. The apostrophe
// is left alone, so the result does not fit an attribute in single quotes.
string sir_xml(string_view s)
{
    string r;
    for (char c : s) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// One pass over the characters, so the backslash it adds is not escaped again: a"b becomes "a\"b",
// and one backslash becomes two.
string sir_cfg(string_view s)
{
    string r = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"')
            r += '\\';
        r += c;
    }
    return r + "\"";
}

bool nume_icpc(string_view n)
{
    const auto bun = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    const auto bun_mijloc = [&](char c) { return bun(c) || c == '_' || c == '.' || c == '-'; };
    // The old rule: ^[a-zA-Z0-9][a-zA-Z0-9_.-]*[a-zA-Z0-9]$; the current: ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$.
    if (n.size() < 2 || n.size() > 255 || !bun(n.front()) || !bun(n.back()))
        return false;
    return std::all_of(n.begin(), n.end(), bun_mijloc);
}

// The one table of how each judge takes its limits; the package writers and text_limite both read
// it. Each entry holds the limit, its file, its key, the value as text, the unit and a note. An
// empty file means that the package cannot state the limit, and the note then says where it is
// set. All three limits must appear for each judge, because gaseste() relies on it.
std::vector<limita> limite_judecator(judecator j, const limite& l)
{
    const string s = secunde(l.timp_ms), ms = to_string(l.timp_ms), m = to_string(l.memorie_mib),
                 o = to_string(l.iesire_mib);
    switch (j) {
    case judecator::icpc:
        // DOMjudge reads the time limit from .timelimit and the others from problem.yaml, which
        // problemtools reads too; problemtools sets its time limit from the accepted submissions.
        return {{marime::timp, ".timelimit", "", s, "s",
                 "DOMjudge's; problemtools and Kattis set theirs from the accepted submissions"},
                {marime::memorie, "problem.yaml", "limits.memory", m, "MiB", ""},
                {marime::iesire, "problem.yaml", "limits.output", o, "MiB", ""}};
    case judecator::cms:
        return {{marime::timp, "task.yaml", "time_limit", s, "s", ""},
                {marime::memorie, "task.yaml", "memory_limit", m, "MiB", ""},
                {marime::iesire, "", "", o, "MiB",
                 "CMS's task has no output limit: its sandbox's is max_file_size in cms.toml, in KiB, for "
                 "every task (" +
                     to_string(std::uint64_t{l.iesire_mib} * 1024) + " for " + o + " MiB)"}};
    case judecator::ejudge:
        return {{marime::timp, "serve.cfg", "time_limit_millis", ms, "ms", ""},
                {marime::memorie, "serve.cfg", "max_vm_size", m + "M", "MiB", ""},
                {marime::iesire, "serve.cfg", "max_file_size", o + "M", "MiB", ""}};
    case judecator::polygon:
        // Widened to 64 bits before multiplying: 4096 MiB is 4294967296 bytes, one more than 32
        // bits can hold, and mib() accepts far larger limits. The same holds for the other
        // products in bytes or KiB here.
        return {{marime::timp, "problem.xml", "time-limit", ms, "ms", ""},
                {marime::memorie, "problem.xml", "memory-limit", to_string(std::uint64_t{l.memorie_mib} * 1048576),
                 "bytes", ""},
                {marime::iesire, "", "", o, "MiB",
                 "Polygon's package has no output limit: the judge that runs the problem sets its own"}};
    case judecator::kilonova:
        return {{marime::timp, "grader.properties", "time", s, "s", ""},
                {marime::memorie, "grader.properties", "memory", m, "MiB",
                 "Kilonova refuses one over its test_max_mem_kb (655360 KB, 640 MiB, in its example "
                 "configuration)"},
                {marime::iesire, "", "", o, "MiB",
                 "Kilonova has no output limit: the contestant's file is whatever its sandbox leaves"}};
    // Only the output limit goes into a file. The other two have no file and no key, so their
    // notes carry the values to type on the site: 256 MiB is shown as 262144 KiB.
    case judecator::dmoj:
        return {{marime::timp, "", "", s, "s",
                 "DMOJ takes the time limit from the site: set it on the problem's page, " + s + " s"},
                {marime::memorie, "", "", to_string(std::uint64_t{l.memorie_mib} * 1024), "KiB",
                 "DMOJ takes the memory limit from the site: set it on the problem's page, " +
                     to_string(std::uint64_t{l.memorie_mib} * 1024) + " KiB (" + m + " MiB)"},
                {marime::iesire, "init.yml", "output_limit_length", to_string(std::uint64_t{l.iesire_mib} * 1048576),
                 "bytes", ""}};
    }
    return {};
}

// The compiled checker that a judge's package copies in, empty for the judges that receive the
// checker as source. It must agree with the judges allowed for --checker in optiuni_valoare and
// with the uses of in.comparator in cms() and ejudge().
string_view comparator_cerut(judecator j)
{
    return j == judecator::cms ? "checker-cms" : j == judecator::ejudge ? "checker-testlib" : "";
}

// The whole answer has to match: the program's name, a blank, this build's version and one line
// feed. Any further output, or a carriage return before the line feed, makes it another answer.
bool versiune_buna(string_view program, string_view raspuns)
{
    return raspuns == string(program) + " " + CHECKER_VERSIUNE + "\n";
}

// Looks for the same line as versiune_buna inside a program's bytes, without running it. The zero
// bytes on both sides demand a complete C string, so the tail of a longer one does not count. They
// are built with string(1, '\0') because "\0" as a C string would add nothing.
bool versiune_in_octeti(string_view program, string_view octeti)
{
    return octeti.find(string(1, '\0') + string(program) + " " + CHECKER_VERSIUNE + "\n" + string(1, '\0')) !=
        string_view::npos;
}

// The CRC-32 that zip uses. `crc` is the result for the bytes before these, or 0 at the start: the
// first inversion undoes the last one of the earlier call, so a file can be summed in pieces.
// Empty input gives `crc` back unchanged.
std::uint32_t crc32(string_view octeti, std::uint32_t crc)
{
    // Built once, on the first call. Each entry is the effect of eight single-bit steps on one
    // byte value, with the polynomial in reflected form, lowest bit first; the loop below can then
    // take a whole byte at a time.
    static const std::array<std::uint32_t, 256> tabel = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (char o : octeti)
        crc = tabel[(crc ^ static_cast<unsigned char>(o)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

namespace {

// Little-endian numbers, as the zip format writes them.
void pune(string& s, std::uint64_t v, int octeti)
{
    // Lowest byte first: pune(s, 0x0403, 2) appends 03 and then 04. Higher bytes that do not fit
    // in `octeti` are dropped silently, so the caller has to make sure of the range, as adauga
    // does before it writes.
    for (int k = 0; k < octeti; ++k)
        s += static_cast<char>(v >> (8 * k) & 0xFF);
}

}  // namespace

// Returns the bytes this file takes in the archive: local header, name and contents. Its record
// for the directory is kept in central_ until sfarsit(). The caller must write the returned pieces
// in the order of the calls, with nothing between them, because the stored offsets count on it.
// When it returns nothing, the archive's state is unchanged.
std::optional<string> arhiva_zip::adauga(string_view nume_f, string_view octeti, bool executabil)
{
    constexpr std::uint64_t cel_mult = 0xFFFFFFFFu;
    // The plain format has 16 bits for the number of files and the name's length, and 32 for sizes
    // and offsets. The sum is the archive's full size with this file in it: 30 bytes of local
    // header, 46 of directory record and 22 of end record, with the name counted twice.
    if (numar_ == 0xFFFF || nume_f.size() > 0xFFFF ||
        pozitie_ + 30 + nume_f.size() + octeti.size() + central_.size() + 46 + nume_f.size() + 22 > cel_mult)
        return std::nullopt;
    const std::uint32_t crc = crc32(octeti);
    // Version 2.0 needed; the names in UTF-8 (bit 11); stored; 1980-01-01 00:00.
    const auto comun = [&](string& s) {
        pune(s, 20, 2);
        pune(s, 1u << 11, 2);
        pune(s, 0, 2);
        pune(s, 0, 2);
        // A date is the years since 1980, the month and the day, in 7, 4 and 5 bits. Being fixed,
        // it lets the same files give the same archive, byte for byte.
        pune(s, (0u << 9) | (1u << 5) | 1u, 2);
        pune(s, crc, 4);
        // The compressed and the full size, equal because the method written above is 0, stored.
        pune(s, octeti.size(), 4);
        pune(s, octeti.size(), 4);
        pune(s, nume_f.size(), 2);
        pune(s, 0, 2);
    };
    // The local header is the signature and the common fields, then the name. The directory record
    // wraps the same fields in a few more, so `comun` keeps the two from disagreeing.
    string local = "PK\x03\x04";
    comun(local);
    local += nume_f;
    // Made by Unix (3), so that the external attributes hold the file's mode in their high half.
    central_ += "PK\x01\x02";
    pune(central_, 3u << 8 | 20, 2);
    comun(central_);
    pune(central_, 0, 2);
    pune(central_, 0, 2);
    pune(central_, 0, 2);
    // 0100755 and 0100644 are octal Unix modes of a regular file, with and without the right to
    // execute. This is how the ICPC build script stays executable after unpacking.
    pune(central_, std::uint64_t{executabil ? 0100755u : 0100644u} << 16, 4);
    // Where this file's local header starts. It must be written before pozitie_ moves on, two
    // lines below, to the start of the next one.
    pune(central_, pozitie_, 4);
    central_ += nume_f;
    pozitie_ += local.size() + octeti.size();
    ++numar_;
    return local.append(octeti);
}

// The directory and the end record, to be written after the last piece from adauga. By then
// pozitie_ is the sum of all the pieces, which is the offset where the directory begins. The count
// is written twice, for this disk and in total. With no files the result is the 22-byte end record
// alone.
string arhiva_zip::sfarsit() const
{
    string s = central_ + "PK\x05\x06";
    pune(s, 0, 2);
    pune(s, 0, 2);
    pune(s, numar_, 2);
    pune(s, numar_, 2);
    pune(s, central_.size(), 4);
    pune(s, pozitie_, 4);
    pune(s, 0, 2);
    return s;
}

// Tells a static program from one that needs a dynamic loader by reading its headers only. 52
// bytes is the whole header of a 32-bit ELF file. The magic is split into two literals because
// \x7f followed by E would be read as one longer hexadecimal escape.
elf fel_elf(string_view b)
{
    if (b.size() < 52 ||
        b.substr(0, 4) !=
            "\x7f"
            "ELF" ||
        (b[4] != 1 && b[4] != 2) || (b[5] != 1 && b[5] != 2))
        return elf::nu_e_elf;
    // Byte 4 gives the class, 2 for 64 bits, and byte 5 the byte order, 1 for little-endian.
    const bool lung = b[4] == 2, mic = b[5] == 1;
    const auto citeste = [&](std::uint64_t la, int octeti) -> std::optional<std::uint64_t> {
        if (la + static_cast<std::uint64_t>(octeti) > b.size())
            return std::nullopt;
        std::uint64_t v = 0;
        for (int k = 0; k < octeti; ++k) {
            // The value is built from its highest byte down, so a little-endian field is read
            // backwards: the bytes 02 00 are taken as 00, then 02, and give 2.
            const auto o = static_cast<unsigned char>(b[la + static_cast<std::uint64_t>(mic ? octeti - 1 - k : k)]);
            v = v << 8 | o;
        }
        return v;
    };
    // The program header table's offset, the size of an entry and their number. They stand at
    // different places in the two classes because the address fields before them are 8 or 4 bytes
    // wide.
    const auto phoff = lung ? citeste(32, 8) : citeste(28, 4);
    const auto phentsize = lung ? citeste(54, 2) : citeste(42, 2);
    const auto phnum = lung ? citeste(56, 2) : citeste(44, 2);
    // No table means nothing to load, as in an object file, so it does not count as a program. An
    // entry shorter than 4 bytes could not hold the type that the loop reads.
    if (!phoff || !phentsize || !phnum || *phnum == 0 || *phentsize < 4)
        return elf::nu_e_elf;
    constexpr std::uint64_t pt_interp = 3;
    for (std::uint64_t i = 0; i < *phnum; ++i) {
        const auto tip = citeste(*phoff + i * *phentsize, 4);
        if (!tip)
            return elf::nu_e_elf;
        // A PT_INTERP entry names the dynamic loader, so one is enough to decide. A static
        // position-independent program has none and ends as static_.
        if (*tip == pt_interp)
            return elf::dinamic;
    }
    return elf::static_;
}

// The defaults come from a fresh `limite` and the test numbers from the points table, so the help
// follows a change to either.
string ajutor()
{
    const limite l;
    return string("Usage: checker-pachet icpc|cms|ejudge|polygon|kilonova|dmoj TESTS_DIR -o OUT_DIR [options]\n\n"
                  "Writes the task's package for a judge system from TESTS_DIR (N.in and N.out for N from\n") +
        to_string(nucleu::primul_test) + " to " + to_string(nucleu::ultimul_test) +
        ") into OUT_DIR (new or empty), and says what the committee must still add.\n"
        "  -o, --output DIR    the package's folder\n"
        "  -n, --name NAME     the problem's name (tulbixa for icpc, Tulbixa for the others but\n"
        "                      dmoj, whose name is the site's)\n"
        "  -t, --time SECONDS  the time limit (default " +
        secunde(l.timp_ms) +
        ")\n"
        "  -m, --memory MIB    the memory limit (default " +
        to_string(l.memorie_mib) +
        ")\n"
        "  --output-limit MIB  the most the contestant's program may write (default " +
        to_string(l.iesire_mib) +
        ")\n"
        "  --statement PATH    icpc: a problem_statement folder; cms: the statement PDF\n"
        "  --samples DIR       icpc: the samples (NAME.in with NAME.ans or NAME.out)\n"
        "  --author TEXT, --license NAME, --rights-owner TEXT   icpc: written into problem.yaml\n"
        "  --zip               icpc: also OUT_DIR.zip, the zip to upload, its build script executable\n"
        "                      (kilonova: always, the test archive to upload)\n"
        "  --checker PROGRAM   cms: checker-cms, ejudge: checker-testlib, of this version, built\n"
        "                      for Linux (default: the one beside this command, on Linux)\n"
        "Exit: 0 written, 1 not written (a file missing or refused, a write failed), 2 usage error.\n";
}

// Works in two stages, because options may stand before the judge's name: the loop only collects
// texts and positional arguments, and the checks that depend on the judge come after it. The first
// error found ends the work and is returned in `eroare`; the other fields may then be only partly
// filled, so the caller has to look at `eroare`, `ajutor` and `versiune` first.
optiuni citeste_optiuni(std::span<const string_view> argumente)
{
    optiuni o;
    std::vector<string_view> pozitionale;
    // Each option given, in order, kept so that it can be checked against the judge once that is
    // known.
    std::vector<const optiune_valoare*> date;
    string texte[11];
    const auto eroare = [&](string e) {
        o.eroare = std::move(e);
        return o;
    };
    bool gata = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const string_view a = argumente[i];
        // A lone "-" and an empty argument count as positional, and so does everything after "--",
        // which lets a folder's name begin with a dash.
        if (gata || a.size() < 2 || a[0] != '-') {
            pozitionale.push_back(a);
            continue;
        }
        if (a == "--") {
            gata = true;
            continue;
        }
        // Ends the reading at once, so help is given even without a judge or folders. An error in
        // an earlier argument still comes first.
        if (a == "-h" || a == "--help") {
            o.ajutor = true;
            return o;
        }
        if (a == "--version") {
            o.versiune = true;
            return o;
        }
        if (a == "--zip") {
            o.zip = true;
            continue;
        }
        string_view nume_o = a, v;
        bool cu_egal = false;
        // Only long options take "=", and the first one splits: --name=a=b gives the value "a=b".
        // A short form such as -n=x is looked up whole and is unknown.
        if (a.substr(0, 2) == "--" && a.find('=') != string_view::npos) {
            nume_o = a.substr(0, a.find('='));
            v = a.substr(a.find('=') + 1);
            cu_egal = true;
        }
        const optiune_valoare* opt = gaseste_optiune(nume_o);
        // A plain --zip was taken above, so this is --zip=something. It is not in the option
        // table, and without this test the message would call it unknown.
        if (nume_o == "--zip")
            return eroare("the option --zip takes no value");
        if (!opt) {
            if (auto c = control("an option", nume_o))
                return eroare(*c);
            return eroare("unknown option " + string(nume_o));
        }
        if (!cu_egal) {
            if (i + 1 == argumente.size())
                return eroare("the option " + string(a) + " needs a value");
            // The next argument is taken whatever it looks like, so a value may begin with a dash.
            v = argumente[++i];
        }
        // An option given twice keeps its last value. An empty value looks the same as none in the
        // checks below, though the option is still recorded for the check against the judge.
        texte[static_cast<int>(opt->v)] = string(v);
        date.push_back(opt);
    }
    if (pozitionale.empty())
        return eroare(string("the judge is missing: ") + lista_judecatori);
    const auto j =
        std::find_if(std::begin(toti), std::end(toti), [&](judecator x) { return nume(x) == pozitionale[0]; });
    if (j == std::end(toti)) {
        if (auto c = control("the judge", pozitionale[0]))
            return eroare(*c);
        return eroare("no judge named '" + string(pozitionale[0]) + "': " + lista_judecatori);
    }
    o.fel = *j;
    if (pozitionale.size() < 2)
        return eroare("TESTS_DIR is missing");
    if (pozitionale.size() > 2) {
        if (auto c = control("an argument", pozitionale[2]))
            return eroare(*c);
        return eroare("one argument too many: '" + string(pozitionale[2]) + "'");
    }
    const auto text = [&](valoare v) -> string& { return texte[static_cast<int>(v)]; };
    if (text(valoare::iesire).empty())
        return eroare("-o OUT_DIR is missing");
    // The message uses the long name even if the short one was typed: --samples with cms gives
    // "--samples is not for cms".
    for (const optiune_valoare* d : date)
        if (!(d->judecatori & (1u << static_cast<unsigned>(o.fel))))
            return eroare(string(d->lung) + " is not for " + string(nume(o.fel)));
    if (o.zip && o.fel != judecator::icpc && o.fel != judecator::kilonova)
        return eroare("--zip is not for " + string(nume(o.fel)));
    // Kilonova takes the package as one zip, its test archive.
    o.zip = o.zip || o.fel == judecator::kilonova;
    o.teste = string(pozitionale[1]);
    o.pachet = text(valoare::iesire);
    // All the paths are checked here, before the later errors, so those taken over at the end need
    // no second look. An option that was not given is empty and passes.
    for (auto [ce, cale] : {std::pair<const char*, const string*>{"the tests folder", &o.teste},
                            {"the package folder", &o.pachet},
                            {"the statement", &text(valoare::enunt)},
                            {"the samples folder", &text(valoare::exemple)},
                            {"the checker", &text(valoare::comparator)}})
        if (auto c = control(ce, *cale))
            return eroare(*c);
    o.nume = text(valoare::nume);
    if (o.nume.empty())
        o.nume = o.fel == judecator::icpc ? "tulbixa" : "Tulbixa";
    // control() comes first for its more exact message; text_curat then catches what it lets
    // through, such as broken UTF-8.
    if (auto c = control("the problem's name", o.nume))
        return eroare(*c);
    if (!text_curat(o.nume))
        return eroare("the problem's name must be UTF-8 text without control characters");
    if (o.fel == judecator::kilonova && alb_la_margini(o.nume))
        return eroare("the problem's name begins or ends with a blank, which Kilonova's grader.properties drops");
    const string& t = text(valoare::timp);
    if (!t.empty()) {
        if (auto c = control("the time limit", t))
            return eroare(*c);
        const auto ms = milisecunde(t);
        if (!ms)
            return eroare("the time limit must be seconds above 0 in whole milliseconds, at most 2147483.647, not '" +
                          t + "'");
        // Without the option the default from `limite` stays, as it does for the two limits below.
        o.lim.timp_ms = *ms;
    }
    // One loop for both limits in MiB; the pointer to member says which field of o.lim receives
    // the number.
    for (auto [v, ce, camp] : {std::tuple{valoare::memorie, "the memory limit", &limite::memorie_mib},
                               std::tuple{valoare::limita_iesire, "the output limit", &limite::iesire_mib}}) {
        const string& m = text(v);
        if (m.empty())
            continue;
        if (auto c = control(ce, m))
            return eroare(*c);
        const auto n = mib(m);
        if (!n)
            return eroare(string(ce) + " must be a whole number of MiB, not '" + m + "'");
        o.lim.*camp = *n;
    }
    o.autor = text(valoare::autor);
    o.proprietar = text(valoare::proprietar);
    for (auto [ce, s] : {std::pair{"--author", &o.autor}, std::pair{"--rights-owner", &o.proprietar}}) {
        if (auto c = control(ce, *s))
            return eroare(*c);
        if (!text_curat(*s))
            return eroare(string(ce) + " must be UTF-8 text without control characters");
    }
    // problemtools' licences, and its rule: a rights owner (or an author, who stands for one)
    // unless the problem is in the public domain, where it may have none.
    o.licenta = text(valoare::licenta);
    if (auto c = control("the licence", o.licenta))
        return eroare(*c);
    if (!o.licenta.empty()) {
        // Changed by hand for ASCII letters only, so the locale plays no part. "CC BY-SA" is
        // accepted and stored as "cc by-sa", the spelling that icpc() writes.
        std::transform(o.licenta.begin(), o.licenta.end(), o.licenta.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (std::find(std::begin(licente), std::end(licente), o.licenta) == std::end(licente))
            return eroare("no licence named '" + o.licenta +
                          "': unknown, public domain, cc0, cc by, cc by-sa, educational or permission");
        if (o.licenta == "public domain" && !o.proprietar.empty())
            return eroare("a problem in the public domain has no rights owner");
        // "unknown" and "public domain" pass with nobody named; "cc by" needs either option.
        if (o.licenta != "unknown" && o.licenta != "public domain" && o.proprietar.empty() && o.autor.empty())
            return eroare("the licence '" + o.licenta + "' needs --rights-owner or --author");
    }
    o.enunt = text(valoare::enunt);
    o.exemple = text(valoare::exemple);
    o.comparator = text(valoare::comparator);
    return o;
}

// Chooses the writer for the judge. Nothing is read from disk here: a copied entry only carries
// the path of its source, and the caller does the copying. `o` must be a result of citeste_optiuni
// without an error, since the writers take its names and licence as already checked.
std::vector<fisier> continut(const optiuni& o, const intrari& in)
{
    switch (o.fel) {
    case judecator::icpc: return icpc(o, in);
    case judecator::cms: return cms(o, in);
    case judecator::ejudge: return ejudge(o, in);
    case judecator::polygon: return polygon(o, in);
    case judecator::kilonova: return kilonova(o, in);
    case judecator::dmoj: return dmoj(o, in);
    }
    return {};
}

// What to tell the committee after the package is written to `cale`. It depends on what the
// package already has, through `in`, and on `windows`, the system this command ran on, where files
// have no executable mode.
string sfat(const optiuni& o, const intrari& in, string_view cale, bool windows)
{
    const string c(cale);
    string s;
    switch (o.fel) {
    case judecator::icpc: {
        s = "package written to " + c + "\n" + text_limite(o.fel, o.lim) +
            "what the committee still adds before uploading it:\n";
        if (in.enunt.empty())
            s += "  problem_statement/problem.en.tex   the statement\n";
        if (in.exemple.empty())
            s += "  data/sample/                       sample tests shown to the contestants (NAME.in, NAME.ans)\n";
        s += "  input_validators/                  a program that checks each N.in\n"
             "  submissions/accepted/              the committee's solution, and others it wants checked\n";
        // The last part of the path, "out" for "/tmp/out". With no separator the search gives
        // npos, and npos + 1 is 0, so the whole path is taken.
        const string baza = c.substr(c.find_last_of(windows ? "/\\" : "/") + 1);
        // A zip keeps build's executable mode, which DOMjudge needs, only where the files have one.
        if (o.zip)
            s += "then: upload " + c + ".zip, written beside it\n";
        else if (windows)
            s += "then: run this again with --zip, which writes " + baza +
                ".zip to upload:\n  a zip made on Windows loses build's executable mode, which DOMjudge needs\n";
        else
            s += "then: (cd " + sir_sh(c) + " && zip -r " + sir_sh("../" + baza + ".zip") + " .)\n";
        return s;
    }
    case judecator::cms:
        s = "task written to " + c + (in.enunt.empty() ? "" : " (statement.pdf copied)") + "\n" +
            text_limite(o.fel, o.lim);
        // The importer looks for the statement unless told otherwise, so the command printed for a
        // package without one carries --no-statement.
        if (!in.enunt.empty())
            s += "to import it: cmsImportTask " + sir_sh(c) + "\n";
        else
            s += "to import it: cmsImportTask " + sir_sh(c) +
                " --no-statement   # or add statement/statement.pdf first\n";
        return s +
            "what the committee may still add: att/ (files for the contestants), public_testcases in\n"
            "task.yaml (the tests whose results the contestants see, counted from 0)\n";
    case judecator::ejudge:
        // The mode matters here because the checker is copied as a program; from Windows it
        // arrives without it and the committee has to set it by hand.
        return "problem written to " + c + "\n" + text_limite(o.fel, o.lim) +
            "copy it to the contest's problems/tulbixa/ and add its serve.cfg to the contest's serve.cfg\n"
            "(with advanced_layout = 1 and score_system = kirov); the committee still adds the statement\n" +
            (windows ? "there, make checker-testlib executable (chmod +x checker-testlib): Windows keeps no such mode\n"
                     : "");
    case judecator::polygon:
        return "package written to " + c + "\n" + text_limite(o.fel, o.lim) +
            "in Polygon: files/check.cpp as the checker (C++20), tests/NN as the tests, with points\n"
            "enabled and each test's points and group as problem.xml gives them: " +
            lista_puncte(" ") + "\nthe committee still adds the statement, a validator and the solutions\n";
    case judecator::kilonova:
        // The zip is mentioned without a condition because citeste_optiuni turns `zip` on for this
        // judge.
        return "package written to " + c + ", and its zip beside it\n" + text_limite(o.fel, o.lim) + "then: upload " +
            c +
            ".zip as the problem's test archive: the tests with their points (tests.txt), the limits\n"
            "and the files tulbixa.in and tulbixa.out (grader.properties), and the checker\n"
            "(attachments/checker.cpp, executable, which Kilonova compiles as C++17)\n"
            "Kilonova reads no checker's exit status: a test the checker cannot judge (a committee's answer\n"
            "that begins with no integer) shows \"Invalid score\" with 0 points; look at every such verdict\n"
            "before publishing\n"
            "the committee still adds the statement and the solutions\n";
    case judecator::dmoj:
        return "problem written to " + c + "\n" + text_limite(o.fel, o.lim) +
            "copy it to one of the judge's problem folders under the problem's code (lowercase letters and\n"
            "digits), and make the problem on the site with that code, its name, the limits above and\n"
            "partial points allowed; the cases' points are " +
            lista_puncte(" ") +
            "\non DMOJ the contestant's program reads standard input and writes standard output, never\n"
            "tulbixa.in or tulbixa.out: the statement must say so\n"
            "the committee still adds the statement and the solutions\n";
    }
    return s;
}

}  // namespace pachet
