// A contestant's answer read again: its integers as the checker reads them, and the text it
// writes for one of them.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model.hpp"
#include "recitire.hpp"
#include "sursa_sir.hpp"

using namespace nucleu;
using namespace concurs;

namespace {

using namespace std::string_literals;

// The integer number `al` of `raspuns` as the reader reads it; past its end, as a judgement
// finds it there, the last one.
std::int16_t al_catelea(const std::string& raspuns, std::uint64_t al)
{
    flux_sir f(raspuns);
    std::int16_t v = 0;
    for (std::uint64_t i = 0; i <= al; ++i)
        f.f.extrage(v);
    return v;
}

struct caz_text {
    const char* nume;
    std::string raspuns;
    std::uint64_t al;
    std::string text;  // empty: none shown
    std::uint64_t lungime = 0;
};

// clang-format off
const caz_text cazuri_text[] = {
    {"taiat_in_16_biti", "777777\n", 0, "777777"},
    {"lungimea", "15\r\n", 0, "15"},
    {"hexazecimal", "3 1 0x1F 4", 2, "0x1F"},
    {"octal", "3 1 017", 2, "017"},
    {"semne", "3 +7 -0", 2, "-0"},
    {"blancuri", "3\t\v\f7\n\n", 1, "7"},
    // the reader's text mode: a carriage return dropped wherever it stands, the end at 0x1A
    {"cr_in_numar", "3 1\r2 5", 1, "12"},
    {"dupa_sfarsitul_textului", "3 5\x1a 7", 1, "5"},
    // a word before it that holds two integers (08 is 0 and 8) would count the words wrongly
    {"cuvant_cu_doua_numere_inainte", "3 08 7 0x7", 3, ""},
    {"cuvant_cu_doua_numere", "3 08 5", 1, ""},
    {"octal_inainte", "3 010 9", 2, "9"},
    // a stray byte after the number, in the word
    {"litere_dupa", "5 12abc", 1, ""},
    {"nul_dupa", "5 6\0"s, 1, ""},
    {"dupa_capat", "5", 1, ""},
    {"lung", "1 1" + std::string(10000, '7') + "\n", 1, "17777777777777777777", 10001},
    {"la_limita", "1 " + std::string(24, '1'), 1, std::string(24, '1')},
};
// clang-format on

class Text : public testing::TestWithParam<caz_text> {};

// The text shown is the one the reader took for that integer, or none.
TEST_P(Text, CumEScris)
{
    const caz_text& c = GetParam();
    for (const std::size_t bucata : {std::size_t{1} << 16, std::size_t{3}}) {
        sursa_sir s(c.raspuns, bucata);
        const scris_concurent r = text_scris(s, c.al, al_catelea(c.raspuns, c.al));
        EXPECT_EQ(r.text, c.text) << vizibil(c.raspuns);
        EXPECT_EQ(r.lungime, c.lungime);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabel, Text, testing::ValuesIn(cazuri_text),
                         [](const auto& rand) { return std::string(rand.param.nume); });

// Where the reader makes another value of the word, no text is shown.
TEST(Text, AltaValoareNimic)
{
    sursa_sir s("5 6");
    EXPECT_EQ(text_scris(s, 1, 7).text, "");
}

// On answers of digits, signs, bases, stray bytes and blanks at random, a text shown is always
// what the answer writes for that integer, by the model's reading; and where every integer up to
// it stands alone between blanks, it is shown.
TEST(Text, NiciodataAltul)
{
    std::mt19937 g(20270103);
    const std::string litere = "0123456789000+-xXaFz \n\t\r\r  \x1a";
    std::uniform_int_distribution<std::size_t> litera(0, litere.size() - 1), lungime(0, 40);
    int aratate = 0;
    for (int caz = 0; caz < 20000; ++caz) {
        std::string raspuns;
        for (std::size_t n = lungime(g); n > 0; --n)
            raspuns += litere[litera(g) % (caz % 3 == 0 ? 12 : litere.size())];
        if (caz % 3 == 0)
            raspuns = "1 " + raspuns + " 2 0x1f";
        model::flux m(raspuns);
        const auto alb = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        bool toate_singure = true;
        for (std::uint64_t al = 0;; ++al) {
            std::size_t inceput = m.i;
            while (inceput < m.t.size() && alb(m.t[inceput]))
                ++inceput;
            std::int16_t v = 0;
            if (!m.extrage(v))
                break;
            const std::string scris = m.t.substr(inceput, m.i - inceput);
            toate_singure =
                toate_singure && (inceput == 0 || alb(m.t[inceput - 1])) && (m.i == m.t.size() || alb(m.t[m.i]));
            sursa_sir s(raspuns, 7);
            const scris_concurent r = text_scris(s, al, v);
            if (!r.text.empty()) {
                const bool taiat = scris.size() > text_maxim;
                ASSERT_EQ(r.text, taiat ? scris.substr(0, text_inceput) : scris)
                    << vizibil(raspuns) << ", integer " << al;
                ASSERT_EQ(r.lungime, taiat ? scris.size() : 0u);
                ++aratate;
            } else {
                ASSERT_FALSE(toate_singure) << vizibil(raspuns) << ", integer " << al;
            }
        }
    }
    EXPECT_GT(aratate, 10000);
}

citit_raspuns citit(const std::string& raspuns)
{
    sursa_sir s(raspuns, 5);
    return citeste_raspuns(s);
}

// The integers as the checker reads them: to the end, 0x1A or a stray byte; the same
// fingerprint for the same integers however written.
TEST(Citit, CaCheckerul)
{
    const citit_raspuns a = citit("1 2 3");
    EXPECT_EQ(a.valori, 3u);
    EXPECT_EQ(a.inceput, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(a.amprenta.size(), 16u);
    for (const char* la_fel : {"1\r\n2  3", "1 2 3\x1a 4", "0x1 02 3 x 4", "65537 2 3\n"})
        EXPECT_EQ(citit(la_fel).amprenta, a.amprenta) << vizibil(la_fel);
    for (const char* altul : {"1 2 4", "1 2 3 0", "1 2", "3 2 1", ""})
        EXPECT_NE(citit(altul).amprenta, a.amprenta) << vizibil(altul);
    EXPECT_EQ(citit("777777").inceput, std::vector<std::int16_t>{-8655});
    EXPECT_EQ(citit("3 x 5").valori, 1u);
    const citit_raspuns lung = citit("1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(lung.valori, 10u);
    EXPECT_EQ(lung.inceput, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
