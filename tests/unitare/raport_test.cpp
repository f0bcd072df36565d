// The reports against the golden cases' console output, and the encodings of text.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "codare.hpp"
#include "raport.hpp"
#include "sursa_sir.hpp"

using namespace nucleu;

namespace {

using namespace std::string_literals;

struct caz_raport {
    const char* nume;
    Outcome verdict;
    std::int16_t p, h;
    const char* caz;  // the golden case whose console output holds the report; none: no report
};

void PrintTo(const caz_raport& c, std::ostream* os) { *os << c.nume; }

// The report that golden case `caz` shows after its header, with the bare line feeds that the
// reports are built with: the texts are kept in the code and in the golden cases, nowhere else.
std::string raport_din_caz(const char* caz)
{
    if (!caz)
        return "";
    std::ifstream f(std::string(CAZURI_AUR) + "/" + caz + "/expected/stdout", std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(s.empty()) << "no golden case " << caz;
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
            r += s[i];
    // The header is a line and an empty line.
    const std::size_t antet = r.find("\n\n");
    return antet == std::string::npos ? r : r.substr(antet + 2);
}

// clang-format off
const caz_raport cazuri[] = {
    {"incorect", Outcome::Incorrect, 20, 10, "incorect_test_10"},
    {"incorect_fara_numar_propriu", Outcome::Incorrect, 6, 3, "concurent_gol"},
    {"corect_test_10", Outcome::Correct, 20, 10, "identificator_lung"},
    {"corect_test_0", Outcome::Correct, 0, 0, "identificator_fara_numar"},
    {"corect_test_3", Outcome::Correct, 6, 3, "corect_test_3"},
    {"partial_test_7", Outcome::Partial, 14, 7, "partial_test_7"},
    {"partial_test_1", Outcome::Partial, 2, 1, "partial_test_1"},
    {"partial_test_0", Outcome::Partial, 0, 0, "test_in_afara_tabelului"},
    {"comisie_invalida_fara_raport", Outcome::CommitteeInvalid, 14, 7, nullptr},
};
// clang-format on

class Raport : public testing::TestWithParam<caz_raport> {};

TEST_P(Raport, OctetCuOctet)
{
    const caz_raport& c = GetParam();
    const std::string r = raport(c.verdict, c.p, c.h), asteptat = raport_din_caz(c.caz);
    EXPECT_EQ(r, asteptat) << "got      \"" << vizibil(r) << "\"\nexpected \"" << vizibil(asteptat) << '"';
}

INSTANTIATE_TEST_SUITE_P(Tabel, Raport, testing::ValuesIn(cazuri),
                         [](const auto& rand) { return std::string(rand.param.nume); });

struct caz_codare {
    const char* nume;
    std::string text;
    codare c;
    std::string octeti;
};

void PrintTo(const caz_codare& c, std::ostream* os) { *os << '"' << vizibil(c.text) << '"'; }

// clang-format off
const caz_codare cazuri_codare[] = {
    {"ascii_neschimbat", "TESTUL 3 : ", codare::utf8, "TESTUL 3 : "},
    {"lf_devine_crlf", "a\n\nb\n", codare::neschimbat, "a\r\n\r\nb\r\n"},
    {"lf_devine_crlf_utf8", "a\n", codare::utf8, "a\r\n"},
    {"cp437_neschimbat", "\xCD\x80\xFF", codare::neschimbat, "\xCD\x80\xFF"},
    {"separator_utf8", "\xCD\xCD\n", codare::utf8, "\u2550\u2550\r\n"},
    {"doi_octeti_utf8", "\x80\x9B\xE1", codare::utf8, "\u00C7\u00A2\u00DF"},
    {"trei_octeti_utf8", "\x9E\xB0\xFE", codare::utf8, "\u20A7\u2591\u25A0"},
    {"margini_utf8", "\x7F\xFF", codare::utf8, "\x7F\u00A0"},
};
// clang-format on

class Codare : public testing::TestWithParam<caz_codare> {};

TEST_P(Codare, Octeti)
{
    const caz_codare& c = GetParam();
    std::string r = codifica(c.text, c.c);
    EXPECT_EQ(r, c.octeti) << "got \"" << vizibil(r) << "\", expected \"" << vizibil(c.octeti) << '"';
}

INSTANTIATE_TEST_SUITE_P(Tabel, Codare, testing::ValuesIn(cazuri_codare),
                         [](const auto& rand) { return std::string(rand.param.nume); });

TEST(Codare, Utf16PentruConsola)
{
    EXPECT_EQ(codifica_utf16("a\xCD\x80\n\xFF"), u"a\u2550\u00C7\r\n\u00A0");
    EXPECT_EQ(codifica_utf16(""), u"");
}

struct caz_text {
    const char* nume;
    std::string text;
    std::string asteptat;
};

void PrintTo(const caz_text& c, std::ostream* os) { *os << '"' << vizibil(c.text) << '"'; }

// What a name may carry to a terminal: nothing that moves the cursor or starts a sequence.
// clang-format off
const caz_text cazuri_terminal[] = {
    {"text_neschimbat", "Ștefan Ăla", "Ștefan Ăla"},
    {"titlul_ferestrei", "a\x1b]0;x\x07", "a\\x1b]0;x\\x07"},
    {"linie_noua", "a\nb\r", "a\\x0ab\\x0d"},
    {"del", "\x7f", "\\x7f"},
    {"csi_c1", "a\xC2\x9B" "2J", "a\\u009b2J"},
    // marks that would turn the rest of a row round on a terminal that reorders text
    {"dreapta_stanga", "ana\xE2\x80\xAE" "001", "ana\\u202e001"},
    {"izolare", "\xE2\x81\xA6x\xE2\x81\xA9", "\\u2066x\\u2069"},
    {"semn_arab", "\xD8\x9C", "\\u061c"},
    {"nbsp_ramane", "a\xC2\xA0" "b", "a\xC2\xA0" "b"},
    {"bara_dublata", "a\\x1b", "a\\\\x1b"},
    {"bara_inaintea_controlului", "a\\\n", "a\\\\\\x0a"},
    {"bara_inaintea_barei", "a\\\\", "a\\\\\\"},
    {"cale_windows_neschimbata", "Z:\\tmp\\rez\\", "Z:\\tmp\\rez\\"},
    // What is not UTF-8: each byte as \xNN, never U+FFFD, so that each can be read back.
    {"octet_strain", "a\xFF" "b", "a\\xffb"},
    {"taiat_in_mijloc", "\xE2\x82" "a", "\\xe2\\x82a"},
    {"taiat_la_sfarsit", "ab\xF0\x9F\x98", "ab\\xf0\\x9f\\x98"},
    {"forma_prea_lunga", "\xC0\xAF", "\\xc0\\xaf"},
    {"surogat", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
    {"continuare_singura", "\x80", "\\x80"},
    {"peste_10ffff", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"patru_octeti_raman", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"bara_inaintea_octetului_strain", "a\\\xFE", "a\\\\\\xfe"},
};
// clang-format on

class PentruTerminal : public testing::TestWithParam<caz_text> {};

TEST_P(PentruTerminal, ControaleScapate) { EXPECT_EQ(afisabil(GetParam().text), GetParam().asteptat); }

INSTANTIATE_TEST_SUITE_P(Tabel, PentruTerminal, testing::ValuesIn(cazuri_terminal),
                         [](const auto& rand) { return std::string(rand.param.nume); });

// The text back from what `afisabil` shows, by the rule its header gives, written apart from it:
// \\ a backslash, \xNN a byte, \uNNNN a character (a C1 control, a direction mark), any other
// backslash itself.
std::string citit_inapoi(std::string_view s)
{
    const auto hex = [&](std::size_t i) {
        return static_cast<char>(std::stoi(std::string(s.substr(i, 2)), nullptr, 16));
    };
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s.substr(i, 2) == "\\\\") {
            out += '\\';
            i += 2;
        } else if (s.substr(i, 2) == "\\x" && i + 4 <= s.size()) {
            out += hex(i + 2);
            i += 4;
        } else if (s.substr(i, 2) == "\\u" && i + 6 <= s.size()) {
            const int c = std::stoi(std::string(s.substr(i + 2, 4)), nullptr, 16);
            if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            }
            out += static_cast<char>(0x80 | (c & 0x3F));
            i += 6;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// Random bytes, drawn most often from those the escape is about (a backslash and the letters
// after it, controls, C1, lead and continuation bytes, the edges of what is well-formed):
// every one is read back as it was, from well-formed UTF-8 that holds no control character.
TEST(Afisabil, ReversibilPeOcteti)
{
    const unsigned char alese[] = {'\\', '\\', 'x',  'u',  '0',  'f',  'a',  0x00, 0x09, 0x1B, 0x7F, 0xC2,
                                   0x80, 0x9B, 0x9F, 0xA0, 0xC0, 0xC3, 0xE0, 0xE2, 0xED, 0xA0, 0xBF, 0xF0,
                                   0xF4, 0x8F, 0x90, 0xF5, 0xFF, 0xAE, 0x81, 0xA6, 0xD8, 0x9C};
    std::mt19937 g(20261224);
    const int m = static_cast<int>(std::size(alese));
    std::uniform_int_distribution<int> lungime(0, 12), octet(0, 255), alege(0, 2 * m - 1);
    for (int n = 0; n < 200000; ++n) {
        std::string s;
        for (int i = lungime(g); i > 0; --i) {
            const int k = alege(g);
            s += static_cast<char>(k < m ? alese[k] : octet(g));
        }
        const std::string a = afisabil(s);
        ASSERT_EQ(citit_inapoi(a), s) << '"' << vizibil(s) << "\" shown as \"" << vizibil(a) << '"';
        ASSERT_EQ(din_afisabil(a), s) << '"' << vizibil(s) << "\" shown as \"" << vizibil(a) << '"';
        ASSERT_TRUE(utf8_bun(a)) << vizibil(s);
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto c = static_cast<unsigned char>(a[i]);
            const bool c1 = c == 0xC2 && i + 1 < a.size() && static_cast<unsigned char>(a[i + 1]) < 0xA0;
            ASSERT_FALSE(c < 0x20 || c == 0x7F || c1) << vizibil(s) << " shown with a control character";
        }
    }
}

// A shown text edited by hand (a manifest opened in an editor) is read back without a throw:
// what no escape can have written stays as it is.
TEST(Afisabil, CititInapoiDinTextOarecare)
{
    const std::pair<const char*, const char*> editate[] = {
        {"C:\\Concurs\\ana", "C:\\Concurs\\ana"},
        {"\\q", "\\q"},
        {"\\x4", "\\x4"},
        {"\\xZZ", "\\xZZ"},
        {"\\u12", "\\u12"},
        {"\\x41\\\\x", "A\\x"},
        {"\\u202e", "\xE2\x80\xAE"},
        {"\\", "\\"},
    };
    for (const auto& [text, asteptat] : editate)
        EXPECT_EQ(din_afisabil(text), asteptat) << text;
}

struct caz_explicatie {
    const char* nume;
    Rezultat r;
    scris_concurent s;
    const char* romana;
    const char* engleza;
};

void PrintTo(const caz_explicatie& c, std::ostream* os) { *os << c.nume; }

// Where a judgement departs, in both languages: with what the answer file writes there, and
// without, where it was not read.
// clang-format off
const caz_explicatie cazuri_explicatie[] = {
    {"gresit_fara_text", {.verdict = Outcome::Incorrect, .asteptat = 15, .gasit = -8655}, {},
     "lungimea difera: asteptat 15, gasit -8655", "the length differs: expected 15, found -8655"},
    {"gresit_citit_altfel", {.verdict = Outcome::Incorrect, .asteptat = 15, .gasit = -8655}, {.text = "777777"},
     "lungimea difera: asteptat 15, gasit 777777 (citit -8655)",
     "the length differs: expected 15, found 777777 (read as -8655)"},
    {"scris_cum_e_citit", {.verdict = Outcome::Partial, .punctaj = 7, .pozitie = 6, .asteptat = 32, .gasit = 33},
     {.text = "33"}, "lungimea corecta; intersectia 6 difera: asteptat 32, gasit 33",
     "the length is right; intersection 6 differs: expected 32, found 33"},
    {"hexazecimal", {.verdict = Outcome::Partial, .punctaj = 7, .pozitie = 6, .asteptat = 32, .gasit = 33},
     {.text = "0x21"}, "lungimea corecta; intersectia 6 difera: asteptat 32, gasit 0x21 (citit 33)",
     "the length is right; intersection 6 differs: expected 32, found 0x21 (read as 33)"},
    {"numar_lung", {.verdict = Outcome::Incorrect, .asteptat = 272, .gasit = 7281},
     {.text = "17777777777777777777", .lungime = 10001},
     "lungimea difera: asteptat 272, gasit 17777777777777777777... (10001 de caractere, citit 7281)",
     "the length differs: expected 272, found 17777777777777777777... (10001 characters, read as 7281)"},
    {"doar_lungimea",
     {.verdict = Outcome::Partial, .punctaj = 1, .pozitie = 1, .asteptat = 1, .gasit = 15, .concurent_terminat = true},
     {.text = "15", .valori = 1}, "lungimea corecta; raspunsul se opreste dupa lungime (15)",
     "the length is right; the output stops after the length (15)"},
    {"doar_lungimea_in_hexazecimal",
     {.verdict = Outcome::Partial, .punctaj = 1, .pozitie = 1, .asteptat = 1, .gasit = 15, .concurent_terminat = true},
     {.text = "0xF", .valori = 1}, "lungimea corecta; raspunsul se opreste dupa lungime (0xF, citit 15)",
     "the length is right; the output stops after the length (0xF, read as 15)"},
    {"doar_lungimea_fara_text",
     {.verdict = Outcome::Partial, .punctaj = 1, .pozitie = 1, .asteptat = 1, .gasit = 15, .concurent_terminat = true},
     {.valori = 1}, "lungimea corecta; raspunsul se opreste dupa lungime (15)",
     "the length is right; the output stops after the length (15)"},
    {"se_opreste_dupa_3",
     {.verdict = Outcome::Partial, .punctaj = 7, .pozitie = 3, .asteptat = 9, .gasit = 5, .concurent_terminat = true},
     {.text = "+5", .valori = 3},
     "lungimea corecta; raspunsul se opreste dupa 3 valori; intersectia 3 difera: asteptat 9, gasit +5 (citit 5, "
     "ultima valoare data)",
     "the length is right; the output stops after 3 values; intersection 3 differs: expected 9, found +5 (read as 5, "
     "the last value the output gave)"},
    {"terminat_necitit",
     {.verdict = Outcome::Partial, .punctaj = 7, .pozitie = 3, .asteptat = 9, .gasit = 5, .concurent_terminat = true},
     {}, "lungimea corecta; intersectia 3 difera: asteptat 9, gasit 5 (ultima valoare data)",
     "the length is right; intersection 3 differs: expected 9, found 5 (the last value the output gave)"},
    {"fara_raspuns", fara_raspuns(), {}, "raspunsul nu contine niciun numar", "the output holds no integer"},
    {"corect", {.verdict = Outcome::Correct, .punctaj = 14, .pozitie = 20}, {},
     "lungimea si toate cele 20 intersectii sunt corecte", "the length and all 20 intersections are right"},
};
// clang-format on

class Explicatie : public testing::TestWithParam<caz_explicatie> {};

TEST_P(Explicatie, InAmbeleLimbi)
{
    const caz_explicatie& c = GetParam();
    EXPECT_EQ(explica(c.r, limba::romana, c.s), c.romana);
    EXPECT_EQ(explica(c.r, limba::engleza, c.s), c.engleza);
}

INSTANTIATE_TEST_SUITE_P(Tabel, Explicatie, testing::ValuesIn(cazuri_explicatie),
                         [](const auto& rand) { return std::string(rand.param.nume); });

}  // namespace
