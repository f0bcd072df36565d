// limbaj.hpp's C++17 side, which the single-file checker has where a judge compiles it as C++17
// (Kilonova): the bit counts in every width, held to the compiler's builtins, to the loops and
// to their values written out, where each goes wrong first (no bit, the lowest, the highest,
// all of them); and the span over what the code hands it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

#include "limbaj.hpp"

static_assert(__cplusplus == 201703L, "this test is of the C++17 side of limbaj.hpp");

namespace {

using nucleu::countl_zero;
using nucleu::countr_zero;
using nucleu::popcount;
namespace bucle = nucleu::bucle;

// The builtins on 64 bits, whatever the width: the measure, away from the width's own branch.
template <class T>
int ctz_64(T x)
{
    return x == 0 ? std::numeric_limits<T>::digits : __builtin_ctzll(x);
}
template <class T>
int clz_64(T x)
{
    return x == 0 ? std::numeric_limits<T>::digits : __builtin_clzll(x) - (64 - std::numeric_limits<T>::digits);
}

template <class T>
class Biti : public ::testing::Test {};
using Latimi = ::testing::Types<std::uint8_t, std::uint16_t, std::uint32_t, unsigned long, std::uint64_t>;
TYPED_TEST_SUITE(Biti, Latimi);

TYPED_TEST(Biti, LaMarginiCaBuiltinurileSiBuclele)
{
    using T = TypeParam;
    constexpr int w = std::numeric_limits<T>::digits;
    constexpr T sus = static_cast<T>(T{1} << (w - 1)), toti = static_cast<T>(~T{0});
    // value | trailing zeros | leading zeros | bits set
    const struct {
        T x;
        int dreapta, stanga, unu;
    } cazuri[] = {
        {0, w, w, 0},
        {1, 0, w - 1, 1},
        {2, 1, w - 2, 1},
        {sus, w - 1, 0, 1},
        {static_cast<T>(sus | 1), 0, 0, 2},
        {static_cast<T>(sus >> 1), w - 2, 1, 1},
        {toti, 0, 0, w},
        {static_cast<T>(toti - 1), 1, 0, w - 1},
        {static_cast<T>(toti >> 1), 0, 1, w - 1},
        {static_cast<T>(0x5555555555555555u), 0, 1, w / 2},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(static_cast<std::uint64_t>(c.x));
        EXPECT_EQ(countr_zero(c.x), c.dreapta);
        EXPECT_EQ(countl_zero(c.x), c.stanga);
        EXPECT_EQ(popcount(c.x), c.unu);
        EXPECT_EQ(bucle::countr_zero(c.x), c.dreapta);
        EXPECT_EQ(bucle::countl_zero(c.x), c.stanga);
        EXPECT_EQ(bucle::popcount(c.x), c.unu);
        EXPECT_EQ(ctz_64(c.x), c.dreapta);
        EXPECT_EQ(clz_64(c.x), c.stanga);
        EXPECT_EQ(__builtin_popcountll(c.x), c.unu);
    }
    static_assert(countr_zero(T{0}) == w && countl_zero(T{0}) == w && popcount(toti) == w);
    static_assert(bucle::countr_zero(sus) == w - 1 && bucle::countl_zero(T{1}) == w - 1);
}

// Every 16-bit value, and each single bit and its complement in 64: the builtins, the loops
// and the widened builtins agree.
TEST(Biti, FiecareValoareDe16Biti)
{
    for (unsigned i = 0; i <= 0xFFFF; ++i) {
        const auto x = static_cast<std::uint16_t>(i);
        ASSERT_EQ(countr_zero(x), bucle::countr_zero(x)) << i;
        ASSERT_EQ(countr_zero(x), ctz_64(x)) << i;
        ASSERT_EQ(countl_zero(x), bucle::countl_zero(x)) << i;
        ASSERT_EQ(countl_zero(x), clz_64(x)) << i;
        ASSERT_EQ(popcount(x), bucle::popcount(x)) << i;
        ASSERT_EQ(popcount(x), __builtin_popcount(i)) << i;
    }
    for (int b = 0; b < 64; ++b) {
        const std::uint64_t x = std::uint64_t{1} << b;
        EXPECT_EQ(countr_zero(x), b);
        EXPECT_EQ(countl_zero(x), 63 - b);
        EXPECT_EQ(popcount(~x), 63);
        EXPECT_EQ(countr_zero(~x), b == 0 ? 1 : 0);
        EXPECT_EQ(countl_zero(~x), b == 63 ? 1 : 0);
    }
}

std::size_t lungime(nucleu::span<const std::string_view> s) { return s.size(); }

TEST(Span, CeLeDaCodul)
{
    char tampon[8] = "abcdefg";
    const nucleu::span<char> s(tampon, sizeof tampon);
    EXPECT_EQ(s.data(), tampon);
    EXPECT_EQ(s.size(), 8u);
    EXPECT_FALSE(s.empty());
    EXPECT_EQ(s.first(7).size(), 7u);
    EXPECT_EQ(s.first(7).data(), tampon);
    const nucleu::span<char> mijloc = s.subspan(2, 3);
    EXPECT_EQ(mijloc.data(), tampon + 2);
    EXPECT_EQ(mijloc.size(), 3u);
    mijloc[0] = 'X';
    EXPECT_EQ(tampon[2], 'X');
    EXPECT_TRUE(s.subspan(8, 0).empty());
    EXPECT_EQ(std::string_view(s.data(), 7), "abXdefg");

    // A braced pointer and length, as the reader's windows are given, and whole containers.
    const auto fereastra = [](nucleu::span<char> t) { return t.size(); };
    EXPECT_EQ(fereastra({tampon + 1, 4}), 4u);
    EXPECT_EQ(nucleu::span<char>(tampon).size(), 8u);
    const std::vector<std::string_view> argumente{"in", "out", "ans"};
    EXPECT_EQ(lungime(argumente), 3u);
    std::array<int, 3> a{1, 2, 3};
    int suma = 0;
    for (int& x : nucleu::span<int>(a))
        suma += x;
    EXPECT_EQ(suma, 6);
    EXPECT_EQ(nucleu::span<const std::string_view>(argumente)[2], "ans");
    EXPECT_TRUE(nucleu::span<int>().empty());
    // No writable view of what is read-only.
    static_assert(!std::is_constructible_v<nucleu::span<char>, const std::vector<char>&>);
    static_assert(std::is_constructible_v<nucleu::span<const char>, std::vector<char>&>);
}

}  // namespace
