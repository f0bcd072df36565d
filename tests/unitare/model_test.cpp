// The real streaming code against the reference model on many generated pairs of answers,
// with reader buffers and read sizes small enough to split every token.

#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "diferential.hpp"

namespace {

// Pieces that exercise every rule: bases, signs, wrap-around, white space, text mode, junk.
const char* const piese[] = {
    "0",   "1",   "5",    "7",  "8",    "9",    "12",    "012",   "08",         "0178",        "0x",   "0X1f",
    "0xg", "0xA", "-",    "+",  "-5",   "+-",   "65536", "32768", "4294967296", "99999999999", " ",    "  ",
    "\t",  "\n",  "\v\f", "\r", "\r\n", "\x1A", "x",     "a",     "F",          ".",           "\xCD",
};

// Only digits and white space, as real answers are: long stretches that both files hold alike.
const char* const piese_curate[] = {"0",     "1",     "7", "8", "9", "12", "012", "08", "0178",
                                    "65536", "32767", " ", " ", " ", "  ", "\n",  "\t"};

std::string amestec(std::mt19937& g, int lungime)
{
    std::uniform_int_distribution<std::size_t> alege(0, std::size(piese));
    std::string s;
    for (int i = 0; i < lungime; ++i) {
        std::size_t k = alege(g);
        s += k == std::size(piese) ? std::string(1, '\0') : std::string(piese[k]);
    }
    return s;
}

std::string curat(std::mt19937& g, int lungime)
{
    std::uniform_int_distribution<std::size_t> alege(0, std::size(piese_curate) - 1);
    std::string s;
    for (int i = 0; i < lungime; ++i)
        s += piese_curate[alege(g)];
    return s;
}

TEST(Model, PerechiGenerate)
{
    std::mt19937 g(20261222);
    std::uniform_int_distribution<int> lung(0, 12), zar(0, 3), marime(2, 10);
    std::uniform_int_distribution<int> test(-2, 12);
    for (int n = 0; n < 20000; ++n) {
        std::string ok = amestec(g, lung(g));
        // Often a near-copy of the committee's answer, so that judging goes deep.
        std::string conc = zar(g) == 0 ? amestec(g, lung(g)) : ok;
        if (!conc.empty() && zar(g) != 0)
            conc[static_cast<std::size_t>(g()) % conc.size()] = "0 9\rx\n"[g() % 6];
        auto t = static_cast<std::int16_t>(test(g));
        for (std::size_t tampon : {std::size_t{1} << 16, static_cast<std::size_t>(marime(g))}) {
            std::size_t bucata = static_cast<std::size_t>(marime(g));
            std::string d = diferential::diferenta(ok, conc, t, tampon, bucata);
            ASSERT_EQ(d, "") << "committee \"" << vizibil(ok) << "\", contestant \"" << vizibil(conc) << "\", test "
                             << t << ", buffer " << tampon << ", reads " << bucata;
        }
    }
}

// Long answers in wide windows, where most integers are read sixteen bytes at a time and
// where long stretches of equal bytes are passed over.
TEST(Model, PerechiLungi)
{
    std::mt19937 g(4401);
    std::uniform_int_distribution<int> lung(50, 400), zar(0, 3), tampon(65, 400);
    for (int n = 0; n < 3000; ++n) {
        std::string ok = amestec(g, lung(g));
        std::string conc = zar(g) == 0 ? amestec(g, lung(g)) : ok;
        for (int k = zar(g); k > 0 && !conc.empty(); --k)
            conc[static_cast<std::size_t>(g()) % conc.size()] = "0 9\rx\n-"[g() % 7];
        for (std::size_t t : {std::size_t{1} << 16, static_cast<std::size_t>(tampon(g))}) {
            std::size_t bucata = t == (std::size_t{1} << 16) ? t : static_cast<std::size_t>(tampon(g));
            std::string d = diferential::diferenta(ok, conc, 7, t, bucata);
            ASSERT_EQ(d, "") << "committee \"" << vizibil(ok) << "\", contestant \"" << vizibil(conc) << "\", buffer "
                             << t << ", reads " << bucata;
        }
    }
}

// Answers of digits and blanks only, alike but for a few bytes: most of each is passed over
// unparsed, and where the files part, the place and the values must be what reading finds.
TEST(Model, PerechiCurate)
{
    std::mt19937 g(977);
    std::uniform_int_distribution<int> lung(100, 3000), zar(0, 3), tampon(65, 2000);
    for (int n = 0; n < 2000; ++n) {
        std::string ok = curat(g, lung(g));
        std::string conc = ok;
        for (int k = zar(g); k > 0; --k)
            conc[static_cast<std::size_t>(g()) % conc.size()] = "0 19\n"[g() % 5];
        if (zar(g) == 0)
            conc.resize(static_cast<std::size_t>(g()) % conc.size());
        for (std::size_t t : {std::size_t{1} << 16, static_cast<std::size_t>(tampon(g))}) {
            std::size_t bucata = t == (std::size_t{1} << 16) ? t : static_cast<std::size_t>(tampon(g));
            std::string d = diferential::diferenta(ok, conc, 10, t, bucata);
            ASSERT_EQ(d, "") << "committee \"" << vizibil(ok) << "\", contestant \"" << vizibil(conc) << "\", buffer "
                             << t << ", reads " << bucata;
        }
    }
}

}  // namespace
