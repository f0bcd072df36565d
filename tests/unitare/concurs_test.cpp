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

using namespace nucleu;
using namespace concurs;

namespace {

using namespace std::string_literals;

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

// A report counts only if it matches what the checker writes for test 7, points included. With 20
// and 10 points instead of 14 and 7, with 07 in its header, or cut short after CORECT, it is
// necunoscut rather than a guess at the nearest state.
TEST_P(RaportConcurs, Clasificat)
{
    EXPECT_EQ(clasifica(GetParam().bytes, "7"), GetParam().stare) << vizibil(GetParam().bytes);
}

// Generic, so that the three tables that use it can each have a row type of their own. The names
// must be unique within a table.
const auto nume_rand = [](const auto& rand) { return std::string(rand.param.nume); };

INSTANTIATE_TEST_SUITE_P(Tabel, RaportConcurs, testing::ValuesIn(cazuri_raport), nume_rand);

rezultate_concurent concurent(std::string nume, std::vector<std::optional<int>> puncte,
                              std::vector<stare_test> stari = {})
{
    // States and points run in parallel, one of each per test. The default of corect serves rows
    // where only the points matter, and it is given even to a test without points.
    if (stari.empty())
        stari.assign(puncte.size(), stare_test::corect);
    // The states come before the points here, the reverse of this function's parameters, and the
    // list of differences stays empty.
    return {std::move(nume), std::move(stari), std::move(puncte)};
}

TEST(Clasament, TotalulApoiNumele_EgaliiImpartLocul)
{
    // The totals are 6, 6, 1 and 7, a test without points adding nothing. a goes before b by name
    // though it was given second, both take place 2, and c gets 4 because three contestants are
    // ahead of it.
    const std::vector<rezultate_concurent> c = {concurent("b", {2, 4}), concurent("a", {6, 0}), concurent("c", {1, 0}),
                                                concurent("d", {7, std::nullopt})};
    // Each entry refers back to c by index, so r means something only next to the same unsorted
    // list: here r[0].index is 3, the position of d.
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

// What every CSV begins with: the byte-order mark, by which spreadsheets know it is UTF-8.
const std::string bom = "\xEF\xBB\xBF";

TEST(Csv, NumeleCitateDoarUndeTrebuie)
{
    const std::vector<rezultate_concurent> c = {
        concurent("Ion, \"Popescu\"", {2, 4}),
        concurent("Ștefan", {0, std::nullopt}, {stare_test::lipsa, stare_test::nejudecat}),
        concurent("<b>&x", {1, 2}),
    };
    EXPECT_EQ(csv({"1", "2"}, c),
              bom +
                  "concurent,1,2,total,loc\r\n"
                  "\"Ion, \"\"Popescu\"\"\",2,4,6,1\r\n"
                  "<b>&x,1,2,3,2\r\n"
                  "Ștefan,-,,0,3\r\n");
}

// The rows as the page ranks them, whatever the order the contestants were named in: by place,
// then equal places by the bytes of the name, as `clasament` orders them.
TEST(Csv, RanduriDupaLoc_EgaliiDupaNume)
{
    const std::vector<rezultate_concurent> c = {
        concurent("Zoe", {2, 4}),
        concurent("Ștefan", {6, 0}),
        concurent("ana", {1, 0}),
        concurent("Ion", {7, 0}),
        concurent("Stefan", {6, std::nullopt}),
    };
    EXPECT_EQ(csv({"1", "2"}, c),
              bom +
                  "concurent,1,2,total,loc\r\n"
                  "Ion,7,0,7,1\r\n"
                  "Stefan,6,,6,2\r\n"
                  "Zoe,2,4,6,2\r\n"
                  "Ștefan,6,0,6,2\r\n"
                  "ana,1,0,1,5\r\n");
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
              bom +
                  "concurent,\"'=1\",total,loc\r\n"
                  "\"'\\x09x\",2,2,1\r\n"
                  "\"'+1\",2,2,1\r\n"
                  "\"'-1\",2,2,1\r\n"
                  "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",2,2,1\r\n"
                  "\"'@SUM(1+1)\",2,2,1\r\n"
                  "a=1,2,2,1\r\n");
}

struct caz_csv {
    const char* nume;
    std::string concurent;
    std::string rand;  // its row, without the line end
};

// A cell that holds a separator a spreadsheet may be set to use stays one cell, and no control
// byte is written: each is shown as the page and the terminal show it.
// clang-format off
const caz_csv cazuri_csv[] = {
    {"punct_si_virgula", "x;=1+1", "\"x;=1+1\",2,2,1"},
    {"tab", "a\t=3+3", "\"a\\x09=3+3\",2,2,1"},
    {"esc", "a\x1b[2J", "a\\x1b[2J,2,2,1"},
    {"linie_noua", "a\n=1", "\"a\\x0a=1\",2,2,1"},
    {"retur_la_inceput", "\r=1", "\"'\\x0d=1\",2,2,1"},
    {"octet_strain", "b\xff", "b\\xff,2,2,1"},
};
// clang-format on

void PrintTo(const caz_csv& c, std::ostream* os) { *os << '"' << vizibil(c.concurent) << '"'; }

class CsvRand : public testing::TestWithParam<caz_csv> {};

TEST_P(CsvRand, ScrisCaText)
{
    EXPECT_EQ(csv({"1"}, {concurent(GetParam().concurent, {2})}),
              bom + "concurent,1,total,loc\r\n" + GetParam().rand + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Tabel, CsvRand, testing::ValuesIn(cazuri_csv), nume_rand);

// Past the start of the line, quotes do not keep a cell whole for a spreadsheet that reads with
// semicolons: what follows each there must not begin a formula or a quoted cell.
TEST(Csv, IdentificatoriCuPunctSiVirgula)
{
    EXPECT_EQ(csv({"t;=1", "v;\"@2", "w;x"}, {}), bom + "concurent,\"t;'=1\",\"v;'\"\"@2\",\"w;x\",total,loc\r\n");
}

// The cells a spreadsheet reads from `linie` with the separator `sep`: a quoted part, with its
// doubled quotes as one, and what follows it up to the separator make one cell.
std::vector<std::string> celule(std::string_view linie, char sep)
{
    std::vector<std::string> r(1);
    bool citat = false;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const char ch = linie[i];
        if (citat && ch == '"' && i + 1 < linie.size() && linie[i + 1] == '"')
            r.back() += linie[++i];
        else if (ch == '"' && (citat || r.back().empty()))
            citat = !citat;
        else if (ch == sep && !citat)
            r.emplace_back();
        else
            r.back() += ch;
    }
    return r;
}

// Read with a comma, a semicolon or a tab as its separator, as a spreadsheet may be set to, the
// file has no cell that begins as a formula would, nor a control byte.
TEST(Csv, NicioFormulaOricareArFiSeparatorul)
{
    std::vector<rezultate_concurent> c;
    for (const char* n : {"x;=1+1", "a\t=3+3", "x,=1", "y;+1;@2", "\"=1\"", "a\t-1", "=1", "b\xff;=2", "c\r@1"})
        c.push_back(concurent(n, {2, 4}));
    const std::string f = csv({"t;=1", "u\t@2", "v;\"=3", "w,;-4"}, c);
    EXPECT_TRUE(utf8_bun(f));
    std::size_t inceput = 0;
    for (std::size_t sf; (sf = f.find("\r\n", inceput)) != std::string::npos; inceput = sf + 2) {
        const std::string_view linie = std::string_view(f).substr(inceput, sf - inceput);
        for (const char ch : linie)
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << vizibil(linie);
        for (const char sep : {',', ';', '\t'})
            for (const std::string& x : celule(linie, sep))
                EXPECT_TRUE(x.empty() || std::string_view("=+-@").find(x[0]) == std::string_view::npos)
                    << "separator " << vizibil(std::string(1, sep)) << ": cell " << vizibil(x);
    }
    EXPECT_EQ(inceput, f.size());
}

// A name, a test's identifier and the title read the same in every output: the CSV, the page,
// the table and the JSON (there as a JSON string).
TEST(Iesiri, AcelasiNumePesteTot)
{
    const std::vector<rezultate_concurent> c = {concurent("Ș\xfe\x1b[2J\\x", {2})};
    const std::vector<std::string> t = {"<1\xff"};
    const std::string n = "Ș\\xfe\\x1b[2J\\\\x", id = "<1\\xff";
    EXPECT_EQ(csv(t, c), bom + "concurent," + id + ",total,loc\r\n" + n + ",2,2,1\r\n");
    const std::string p = html(t, c, {.titlu = "ONI\xff", .data = ""});
    EXPECT_TRUE(utf8_bun(p));
    EXPECT_NE(p.find("<td class=\"nume\">" + n + "</td>"), std::string::npos);
    EXPECT_NE(p.find("<th>&lt;1\\xff</th>"), std::string::npos);
    EXPECT_NE(p.find("<h1>ONI\\xff \u2014 clasament</h1>"), std::string::npos);
    const std::string tb = tabel(t, c);
    EXPECT_NE(tb.find(n), std::string::npos);
    EXPECT_NE(tb.find(id), std::string::npos);
    const std::string j = json(t, c, {.titlu = "ONI\xff", .data = ""});
    EXPECT_NE(j.find("\"nume\": \"Ș\\\\xfe\\\\x1b[2J\\\\\\\\x\""), std::string::npos) << j;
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
    // lipsa shows as 0 here, where the CSV and the text table show a dash.
    EXPECT_NE(p.find("<td class=\"lipsa\" title=\"lipsa\">0</td>"), std::string::npos);
    // Tests 1 and 2 are worth 2 and 4: the maximum is theirs.
    EXPECT_NE(p.find("<tr class=\"maxim\"><th></th><th>maxim</th><th>2</th><th>4</th><th>6</th></tr>"),
              std::string::npos);
    // 2 and 2 points out of 2 and 4: the maximum comes from the tests' identifiers, not from the
    // results.
    EXPECT_NE(p.find("<td class=\"total\">4 / 6</td>"), std::string::npos);
    EXPECT_EQ(p.find("<script"), std::string::npos);
    EXPECT_NE(p.find("<meta charset=\"utf-8\">"), std::string::npos);
}

TEST(Tabel, ColoaneAliniateSiLipsaVizibila)
{
    const std::vector<rezultate_concurent> c = {
        concurent("Ștefan", {0, 14}, {stare_test::lipsa, stare_test::corect}),
        concurent("ab", {2, std::nullopt}, {stare_test::corect, stare_test::nejudecat}),
    };
    // Ș takes two bytes in UTF-8 but one column, so padding by bytes would shift the first row.
    // The unjudged test shows ? and adds nothing, which leaves ab at 2.
    EXPECT_EQ(tabel({"1", "10"}, c),
              "Loc  Concurent   1  10  Total\n"
              "1    Ștefan      -  14     14\n"
              "2    ab          2   ?      2\n"
              "\n"
              "- lipsa: niciun raspuns   ? nejudecat, sau o problema (mai jos)\n");
}

TEST(Tabel, ControaleleNumelorScapate)
{
    const std::vector<rezultate_concurent> c = {concurent("a\x1b[2J", {2})};
    // The escape byte is written as the four characters \x1b, so that this name cannot clear the
    // screen, and the column is padded to the length of the escaped form.
    EXPECT_EQ(tabel({"1"}, c),
              "Loc  Concurent   1  Total\n"
              "1    a\\x1b[2J    2      2\n"
              "\n"
              "- lipsa: niciun raspuns   ? nejudecat, sau o problema (mai jos)\n");
}

// Where an answer departs, with the page's title and date: in the cell and in the JSON.
TEST(Html, TitluDataSiUndeDifera)
{
    const Rezultat jum{.verdict = Outcome::Partial, .punctaj = 7, .pozitie = 6, .asteptat = 32, .gasit = 33};
    const rezultate_concurent r{"ana", {stare_test::jumatate}, {7}, {jum}};
    const std::string p = html({"7"}, {r}, {.titlu = "ONI <2026>", .data = "2026-12-24"});
    EXPECT_NE(p.find("<title>ONI &lt;2026&gt; \u2014 clasament</title>"), std::string::npos);
    EXPECT_NE(p.find("<p class=\"data\">Judecat la 2026-12-24</p>"), std::string::npos);
    EXPECT_NE(p.find("<td class=\"jumatate\" title=\"jumatate: lungimea corecta; intersectia 6 difera: asteptat 32, "
                     "gasit 33\">7<small>lungimea corecta; intersectia 6 difera: asteptat 32, gasit 33</small></td>"),
              std::string::npos);
}

// The page and the JSON show the number as the answer writes it, and why an answer counts as
// missing.
TEST(Html, CaInRaspunsulConcurentului)
{
    const Rezultat gresit{.verdict = Outcome::Incorrect, .asteptat = 15, .gasit = -8655};
    const rezultate_concurent r{.nume = "ana",
                                .stari = {stare_test::gresit, stare_test::lipsa},
                                .puncte = {0, 0},
                                .judecati = {gresit, std::nullopt},
                                .motive = {"", "3.out este un dosar, nu un fisier"},
                                .scrise = {{.text = "777777"}, {}}};
    const std::string p = html({"1", "3"}, {r}), j = json({"1", "3"}, {r});
    EXPECT_NE(p.find("<small>lungimea difera: asteptat 15, gasit 777777 (citit -8655)</small>"), std::string::npos)
        << p;
    EXPECT_NE(p.find("<td class=\"lipsa\" title=\"lipsa: 3.out este un dosar, nu un fisier\">0<small>3.out este un "
                     "dosar, nu un fisier</small></td>"),
              std::string::npos)
        << p;
    EXPECT_NE(j.find("\"explicatie\": \"lungimea difera: asteptat 15, gasit 777777 (citit -8655)\""), std::string::npos)
        << j;
    EXPECT_NE(j.find("\"stare\": \"lipsa\", \"diferenta\": null, \"explicatie\": null, \"motiv\": \"3.out este un "
                     "dosar, nu un fisier\"}"),
              std::string::npos)
        << j;
}

// A run that could not judge everything says so above the ranking, and each cell why it has
// no points.
TEST(Html, JudecataIncompleta)
{
    const rezultate_concurent r{"ana",
                                {stare_test::nejudecat, stare_test::necunoscut},
                                {std::nullopt, std::nullopt},
                                {},
                                {"fara <10.out>", "gasit 01.out"}};
    const std::string p = html({"10", "1"}, {r}, {.titlu = "", .data = "", .probleme = {"testul 10: <lipsa>"}});
    EXPECT_NE(p.find("<div class=\"probleme\" id=\"probleme\">\n<p><strong>Judecata nu este completa.</strong>"),
              std::string::npos);
    EXPECT_NE(p.find("<li>testul 10: &lt;lipsa&gt;</li>"), std::string::npos);
    EXPECT_NE(p.find("<td class=\"nejudecat\" title=\"nejudecat: fara &lt;10.out&gt;\">\u2014<small>fara "
                     "&lt;10.out&gt;</small>"),
              std::string::npos);
    EXPECT_NE(p.find("<td class=\"eroare\" title=\"eroare: gasit 01.out\">\u2014<small>gasit 01.out</small>"),
              std::string::npos);
    EXPECT_EQ(html({"10"}, {}).find("id=\"probleme\""), std::string::npos);
}

// On a page of many contestants the legend is read before the ranking, and a total is never
// broken over two lines.
TEST(Html, LegendaSusTotalPeUnRand)
{
    const std::string p = html({"1"}, {{"ana", {stare_test::corect}, {2}}});
    EXPECT_LT(p.find("class=\"legenda\""), p.find("<table id=\"clasament\">"));
    EXPECT_NE(p.find("td.total { font-weight: bold; white-space: nowrap; }"), std::string::npos);
}

TEST(Json, TotulPentruPrograme)
{
    const Rezultat jum{.verdict = Outcome::Partial, .punctaj = 7, .pozitie = 6, .asteptat = 32, .gasit = 33};
    const std::vector<rezultate_concurent> c = {
        {"a\"\\\x01", {stare_test::jumatate, stare_test::lipsa}, {7, 0}, {jum, std::nullopt}},
        {"b",
         {stare_test::corect, stare_test::necunoscut},
         {14, std::nullopt},
         {},
         {"", "checker-ul a iesit cu starea 1"}},
    };
    EXPECT_EQ(
        json({"7", "x"}, c,
             {.titlu = "T", .data = "2026-12-24", .probleme = {"b, testul x: checker-ul a iesit cu starea 1"}}),
        "{\n"
        "  \"titlu\": \"T\",\n"
        "  \"data\": \"2026-12-24\",\n"
        "  \"complet\": false,\n"
        "  \"probleme\": [\n"
        "    \"b, testul x: checker-ul a iesit cu starea 1\"\n"
        "  ],\n"
        "  \"avertismente\": [],\n"
        "  \"teste\": [\n"
        "    {\"id\": \"7\", \"maxim\": 14},\n"
        "    {\"id\": \"x\", \"maxim\": 0}\n"
        "  ],\n"
        "  \"teste_statistica\": [\n"
        "    {\"id\": \"7\", \"corect\": 1, \"jumatate\": 1, \"gresit\": 0, \"lipsa\": 0, \"nejudecat\": 0, "
        "\"eroare\": 0},\n"
        "    {\"id\": \"x\", \"corect\": 0, \"jumatate\": 0, \"gresit\": 0, \"lipsa\": 1, \"nejudecat\": 0, "
        "\"eroare\": 1}\n"
        "  ],\n"
        "  \"raspunsuri_comune\": [],\n"
        "  \"concurenti\": [\n"
        "    {\"nume\": \"a\\\"\\\\\\\\\\\\x01\", \"loc\": 2, \"total\": 7, \"teste\": [\n"
        "      {\"id\": \"7\", \"puncte\": 7, \"stare\": \"jumatate\", \"diferenta\": {\"pozitie\": 6, \"asteptat\": "
        "32, "
        "\"gasit\": 33}, \"explicatie\": \"lungimea corecta; intersectia 6 difera: asteptat 32, gasit 33\", "
        "\"motiv\": null},\n"
        "      {\"id\": \"x\", \"puncte\": 0, \"stare\": \"lipsa\", \"diferenta\": null, \"explicatie\": null, "
        "\"motiv\": null}\n"
        "    ]},\n"
        "    {\"nume\": \"b\", \"loc\": 1, \"total\": 14, \"teste\": [\n"
        "      {\"id\": \"7\", \"puncte\": 14, \"stare\": \"corect\", \"diferenta\": null, \"explicatie\": null, "
        "\"motiv\": null},\n"
        "      {\"id\": \"x\", \"puncte\": null, \"stare\": \"eroare\", \"diferenta\": null, \"explicatie\": null, "
        "\"motiv\": \"checker-ul a iesit cu starea 1\"}\n"
        "    ]}\n"
        "  ]\n"
        "}\n");
}

// Whatever the bytes of the title, a test's identifier or a name, the file is UTF-8, and each
// reads back as `afisabil` shows it.
TEST(Json, Utf8OricareArFiOctetii)
{
    const std::vector<rezultate_concurent> c = {concurent("n\xc3", {2}), concurent("m\x1b\\x\xed\xa0\x80", {2})};
    const std::string j = json({"3\xff"}, c, {.titlu = "T\xfe", .data = "2026-12-24"});
    EXPECT_TRUE(utf8_bun(j)) << vizibil(j);
    EXPECT_NE(j.find("\"titlu\": \"T\\\\xfe\""), std::string::npos) << j;
    EXPECT_NE(j.find("{\"id\": \"3\\\\xff\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"nume\": \"n\\\\xc3\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"nume\": \"m\\\\x1b\\\\\\\\x\\\\xed\\\\xa0\\\\x80\""), std::string::npos) << j;
}

struct caz_potrivire {
    const char* nume;
    // What the checker's report said, set against r, what judeca found by comparing the answers
    // itself.
    stare_test s;
    Rezultat r;
    bool potrivit;
    std::string de_ce;
};

// judeca's own judgement against the checker's report, and its words for where it departs.
// clang-format off
const caz_potrivire cazuri_potrivire[] = {
    {"corect", stare_test::corect, {.verdict = Outcome::Correct, .pozitie = 3}, true,
     "lungimea si toate cele 3 intersectii sunt corecte"},
    {"jumatate_ultima_valoare", stare_test::jumatate,
     {.verdict = Outcome::Partial, .pozitie = 2, .asteptat = 5, .gasit = 1, .concurent_terminat = true}, true,
     "lungimea corecta; intersectia 2 difera: asteptat 5, gasit 1 (ultima valoare data)"},
    {"gresit", stare_test::gresit, {.verdict = Outcome::Incorrect, .asteptat = 12, .gasit = 13}, true,
     "lungimea difera: asteptat 12, gasit 13"},
    {"fara_numar", stare_test::gresit, fara_raspuns(), true, "raspunsul nu contine niciun numar"},
    {"comisie_invalida", stare_test::nejudecat, {.verdict = Outcome::CommitteeInvalid}, true,
     "raspunsul comisiei nu contine niciun numar"},
    {"raportul_spune_corect", stare_test::corect, {.verdict = Outcome::Partial, .pozitie = 1, .asteptat = 1, .gasit = 2},
     false, "lungimea corecta; intersectia 1 difera: asteptat 1, gasit 2"},
    {"lipsa_cu_raspuns", stare_test::lipsa, {.verdict = Outcome::Correct, .pozitie = 1}, false,
     "lungimea si toate cele 1 intersectii sunt corecte"},
};
// clang-format on

class Potrivire : public testing::TestWithParam<caz_potrivire> {};

TEST_P(Potrivire, CuRaportul)
{
    EXPECT_EQ(se_potriveste(GetParam().s, GetParam().r), GetParam().potrivit);
    EXPECT_EQ(explica(GetParam().r, limba::romana), GetParam().de_ce);
}

INSTANTIATE_TEST_SUITE_P(Tabel, Potrivire, testing::ValuesIn(cazuri_potrivire), nume_rand);

struct caz_optiuni {
    const char* nume;
    std::vector<std::string_view> argumente;
    std::string eroare;  // empty: accepted as below
    std::string comisie;
    std::vector<std::string> concurenti;
    std::string rezultate;
    unsigned fire;
    unsigned secunde = 10;
    std::string titlu = "";
    bool liniste = false;
    std::string verifica = "";
    std::string fata_de = "";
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
    {"liniste_si_titlu", {"-q", "com", "ana", "--titlu", "ONI 2026"}, "", "com", {"ana"}, "rezultate", 0, 10, "ONI 2026", true},
    {"titlu_fara_valoare", {"com", "ana", "--titlu"}, "Optiunea --titlu cere o valoare.", "", {}, "", 0},
    {"t_fractie", {"com", "ana", "-t", "1.5"}, "-t cere un numar de secunde, de la 1 la 86400: 1.5", "", {}, "", 0},
    {"necunoscuta", {"com", "ana", "-x"}, "Optiune necunoscuta: -x", "", {}, "", 0},
    {"fata_de", {"com", "ana", "--fata-de", "vechi", "-o", "nou"}, "", "com", {"ana"}, "nou", 0, 10, "", false, "", "vechi"},
    {"verifica", {"--verifica", "rez", "-j", "2"}, "", "", {}, "rezultate", 2, 10, "", false, "rez"},
    {"verifica_cu_dosare", {"--verifica", "rez", "com", "ana"},
     "--verifica nu se da impreuna cu dosare de judecat, -o, --titlu sau --fata-de.", "", {}, "", 0},
    {"verifica_si_fata_de", {"--verifica", "rez", "--fata-de", "vechi"},
     "--verifica nu se da impreuna cu dosare de judecat, -o, --titlu sau --fata-de.", "", {}, "", 0},
    {"verifica_cu_o", {"--verifica", "rez", "-o", "alt"},
     "--verifica nu se da impreuna cu dosare de judecat, -o, --titlu sau --fata-de.", "", {}, "", 0},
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
        EXPECT_EQ(o.titlu, c.titlu);
        EXPECT_EQ(o.liniste, c.liniste);
        EXPECT_EQ(o.verifica, c.verifica);
        EXPECT_EQ(o.fata_de, c.fata_de);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabel, Optiuni, testing::ValuesIn(cazuri_optiuni), nume_rand);

}  // namespace
