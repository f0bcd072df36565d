// Each instruction-set level of the reader's fast paths against the portable one, which reads
// byte by byte: on random text of digits, blanks, zeros that begin octal runs, 8s and 9s that
// end them, carriage returns and 0x1A, every function gives the same result at every offset
// and length, across the vector steps' boundaries.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "citire_portabil.hpp"
#include "citire_rapida.hpp"

namespace {

using citire_rapida::nivel;

// Random text from `alfabet`, n bytes, with a NUL after it as the reader's windows have.
std::string text(std::mt19937& g, std::string_view alfabet, std::size_t n)
{
    std::string s(n, ' ');
    for (char& c : s)
        c = alfabet[g() % alfabet.size()];
    return s;
}

class Nivele : public testing::TestWithParam<nivel> {
protected:
    void SetUp() override
    {
        inainte = citire_rapida::nivel_ales();
        if (citire_rapida::forteaza(GetParam()) != GetParam())
            GTEST_SKIP() << "this build or processor lacks the level";
    }
    void TearDown() override { citire_rapida::forteaza(inainte); }
    nivel inainte = nivel::portabil;
};

TEST_P(Nivele, LaFelCaPortabil)
{
    std::mt19937 g(7);
    for (int caz = 0; caz < 4000; ++caz) {
        const std::size_t n = g() % 200;
        // Mostly digits and blanks, so that the agreeing front is long; sometimes other bytes,
        // and now and then the bytes next to the blanks' and digits' ranges, or any byte.
        static const std::string oricare = [] {
            std::string t;
            for (int c = 0; c < 256; ++c)
                t += static_cast<char>(c);
            return t;
        }();
        const std::string_view alfabet = caz % 7 == 0 ? std::string_view(oricare)
            : caz % 7 == 1                            ? std::string_view("\x08\t\x0b\x0c\r\x0e\x1f !/09:\x80\xb0 55")
            : caz % 3                                 ? "0123456789 \n"
                                                      : "00189 \t\n\rx-";
        const std::string x = text(g, alfabet, n + 1);
        std::string y = x;
        if (n > 0 && g() % 2)
            y[g() % n] = static_cast<char>("0 9\n"[g() % 4]);
        const std::size_t de_la = n > 0 ? g() % (n + 1) : 0;
        const auto a = citire_rapida::la_fel(x.data() + de_la, y.data() + de_la, n - de_la);
        const auto b = citire_rapida::portabil::la_fel(x.data() + de_la, y.data() + de_la, n - de_la);
        ASSERT_EQ(a.lung, b.lung) << "case " << caz << ": \"" << x << "\" / \"" << y << "\" from " << de_la;
        ASSERT_EQ(a.intregi, b.intregi) << "case " << caz << ": \"" << x << "\" / \"" << y << "\" from " << de_la;
        ASSERT_EQ(citire_rapida::lung_la_fel(x.data() + de_la, y.data() + de_la, n - de_la), b.lung)
            << "case " << caz << ": \"" << x << "\" / \"" << y << "\" from " << de_la;
        // A carriage return ends the front, so that it runs on windows as read too.
        const std::size_t cr = x.find('\r', de_la);
        ASSERT_TRUE(cr == std::string::npos || b.lung <= cr - de_la)
            << "case " << caz << ": \"" << x << "\" / \"" << y << "\" from " << de_la;
    }
}

TEST_P(Nivele, PrimulSiFaraCrCaPortabil)
{
    std::mt19937 g(11);
    for (int caz = 0; caz < 4000; ++caz) {
        const std::size_t n = g() % 300;
        const std::string alfabet = caz % 2 ? std::string("12 \n\r") : std::string("1234567890 \n\n\n\n\n\n\r\x1a", 19);
        std::string x = text(g, alfabet, n), y = x;
        ASSERT_EQ(citire_rapida::primul_sub_sau_cr(x.data(), x.data() + n) - x.data(),
                  citire_rapida::portabil::primul(x.data(), x.data() + n) - x.data())
            << "case " << caz;
        const auto lx = citire_rapida::fara_cr(x.data(), x.data() + n) - x.data();
        const auto ly = citire_rapida::portabil::fara_cr(y.data(), y.data() + n) - y.data();
        ASSERT_EQ(x.substr(0, static_cast<std::size_t>(lx)), y.substr(0, static_cast<std::size_t>(ly)))
            << "case " << caz;
    }
}

std::string nume_nivel(const testing::TestParamInfo<nivel>& i)
{
    static const char* const nume[] = {"portabil", "sse2", "avx2", "neon"};
    return nume[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Toate, Nivele, testing::ValuesIn(citire_rapida::toate_nivelele), nume_nivel);

}  // namespace
