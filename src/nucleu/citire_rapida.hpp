#pragma once

// The reader's fast paths: what they assume and what they promise. citire.cpp holds the one
// general path, which reads any byte sequence by the rules, and every fast path here hands
// over to it on any doubt: a byte it does not expect, an integer it cannot value whole, the
// window's end near.
//
// The contract:
// - Byte order: a mask has one bit per byte, the first byte of the memory in its lowest bit,
//   and a 64-bit word loaded from memory has its first byte lowest. That is the order of
//   x86-64 and of little-endian ARM64, the only ones the vector code is built for (NEON's
//   masks have four bits a byte); the portable path assumes nothing.
// - Margin: a fast path reads at most `margine_rapida` bytes past where the stream stands, so
//   it runs only while that many bytes of the window are left (`prag`); the NUL after the
//   window stops any digit loop there.
// - "No block loaded" is `fara_bloc`, a block pointer past the window's end, so that the
//   distance from it to any position in the window is never below the block's 64 bytes.
// - Levels: the portable path everywhere, SSE2 on every x86-64 (and the Windows build), AVX2
//   where the processor has it, AVX-512 with its byte permutes and compression where it has
//   that (its own CR pass, compare of equal bytes and valuing of integers, AVX2's for the
//   rest), NEON on every ARM64; each in a file of its own (citire_portabil, citire_sse2,
//   citire_avx2, citire_avx512, citire_neon), which includes this file, citire_lot.hpp and the
//   portable tail, and never the dispatch above it. Each keeps the promises that
//   citire_dispecer.hpp states for the functions at the level chosen; citire_dispecer.cpp,
//   the one place that knows them all, chooses once at run time; tests force each in turn.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "limbaj.hpp"

#if defined(__SSE2__) && !defined(CITIRE_PORTABILA)
#include <emmintrin.h>
#define CITIRE_RAPIDA 1
#if defined(__GNUC__)
#define CITIRE_AVX2 1
#define CITIRE_AVX512 1
#endif
#endif
#if defined(__aarch64__) && defined(__ARM_NEON) && !defined(CITIRE_PORTABILA)
#define CITIRE_NEON 1
#endif

namespace nucleu::citire_rapida {

// The farthest a fast extraction reads past the stream's position: a block of 64 bytes
// loaded there, an integer beginning at its last byte (63), a 0x before its digits (2) and a
// 16-byte load of them: 63 + 2 + 16 = 81 bytes, within a 64-byte block reloaded at the
// integer's start (64 + 2 + 16 = 82). 160 rounds it up with room for a 32-byte load (98).
inline constexpr std::ptrdiff_t margine_rapida = 160;

/// The value of a digit in base 16, or 16 for a byte that is no digit.
struct tabel_cifre {
    unsigned char v[256];
    constexpr tabel_cifre() : v()
    {
        for (int c = 0; c < 256; ++c)
            v[c] = 16;
        for (int c = '0'; c <= '9'; ++c)
            v[c] = static_cast<unsigned char>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c)
            v[c] = v[c - 'a' + 'A'] = static_cast<unsigned char>(c - 'a' + 10);
    }
};
inline constexpr tabel_cifre cifre;

inline unsigned cifra(char c) { return cifre.v[static_cast<unsigned char>(c)]; }

/// The low 16 bits of a 32-bit value as a two's-complement 16-bit integer.
inline std::int16_t jos_16(std::uint32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

inline bool spatiu(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// White space but the carriage return: what the passes over windows as read count as blank.
inline bool spatiu_fara_cr(int c) { return c == ' ' || (c >= '\t' && c <= '\f'); }

/// The front of x and y, n bytes at most, in which they agree and hold only digits and white
/// space other than the carriage return: its length, and how many integers begin in it (each
/// run of digits one, and a run that begins with 0 perhaps two). Since a carriage return ends
/// it, and 0x1A is no blank, it may run on a window as read, before text mode has acted on
/// either: the front it finds holds neither.
struct potrivire {
    std::size_t lung;
    std::uint64_t intregi;
};

/// Whether the run of digits that begins with 0 at x[s] holds a second integer in the front
/// where x and y agree, n bytes at most: an octal number ends at its first 8 or 9, and the
/// decimal number that follows takes every digit after it (08 is 0 and 8, 0178 is 017 and 8).
/// So such a run holds at most two integers.
inline bool doi_in_sir_cu_zero(const char* x, const char* y, std::size_t s, std::size_t n)
{
    for (std::size_t q = s + 1; q < n && x[q] == y[q] && cifra(x[q]) < 10; ++q)
        if (x[q] >= '8')
            return true;
    return false;
}

/// The classes of 64 bytes, one bit a byte, the first byte in the lowest bit: white space
/// (the carriage return too, which windows no longer hold), decimal, octal and hexadecimal
/// digits (0 to 9, a to f, A to F), and the bytes 0, x or X, - and +.
struct clase {
    std::uint64_t spatii, zecimale, octale, hexa, zero, x, minus, plus;
};

/// Reads the integers from p on, `max` at most, into `v`, a block of 64 bytes at a time while
/// the block begins before `limita`: up to the first integer that is not a sign or none, then
/// one to eight digits of its base (0x and hexadecimal, 0 and octal, or decimal), then white
/// space. Sets `dupa` to where the last one read ends (the white space after it). p stands
/// between integers, and margine_rapida bytes from `limita` on may be read. Returns how many:
/// those integers, their values and where the last ends are what extracting them one by one
/// would give.
using lot_de_intregi = std::size_t (*)(const char* p, const char* limita, std::int16_t* v, std::size_t max,
                                       const char*& dupa);

// The bases by kind (0 decimal, 1 octal, 2 hexadecimal), and the weights with which eight
// digits, paired, make a value: the first pair and the third (B^2 and B^6), the second and
// the fourth (1 and B^4); `valoare` below derives them. One row a base, so that one index
// reaches all three.
struct baza_si_ponderi {
    std::uint64_t baza, sus, jos;
};
inline constexpr baza_si_ponderi baze[3] = {
    {10, 100 + (std::uint64_t{1000000} << 32), 1 + (std::uint64_t{10000} << 32)},
    {8, 64 + (std::uint64_t{262144} << 32), 1 + (std::uint64_t{4096} << 32)},
    {16, 256 + (std::uint64_t{16777216} << 32), 1 + (std::uint64_t{65536} << 32)},
};

// The weights with which the vector levels value eight decimal digits, a 64-bit lane of them
// with the first (most significant) digit in its lowest byte: a pair of digits by (10, 1), a
// byte each, and the lane's four pairs by (10^6, 10^4, 100, 1), a 16-bit word each, the first
// pair's in the lowest word. 10^6 is taken modulo 2^16, which is all that a value keeps (its
// low 16 bits), so that every weight is a positive signed word.
// Credit: simdjson's eight digits by multiply-adds of bytes, then words, https://github.com/simdjson/simdjson
inline constexpr std::uint16_t ponderi_cifre_zecimale = 10 | 1 << 8;
inline constexpr std::uint64_t ponderi_perechi_zecimale =
    (1000000 % 65536) | std::uint64_t{10000} << 16 | std::uint64_t{100} << 32 | std::uint64_t{1} << 48;

// The value of eight digits of the base of `fel`, one a byte of d, the first in the lowest
// byte: the digits are paired, then the pairs are weighted and summed with two
// multiplications. This is the eight-digit SWAR reading of Daniel Lemire's fast_float and
// simdjson, made to serve three bases. With B the base and d0 (lowest byte) to d7 the digits:
// - d * B + (d >> 8) puts d(i) * B + d(i+1) in byte i. No byte exceeds 15 * 16 + 15 = 255, so
//   no carry crosses a byte; bytes 0, 2, 4 and 6 now hold the pairs P0 to P3, the first digit
//   of each the more significant.
// - (d & pereche) is P0 + P2 * 2^32 and ((d >> 16) & pereche) is P1 + P3 * 2^32. Multiplied by
//   B^2 + B^6 * 2^32 and by 1 + B^4 * 2^32, their bits 32 to 63 hold P0 * B^6 + P2 * B^2 and
//   P1 * B^4 + P3; the low halves (P0 * B^2, P1) stay below 2^32 and carry nothing up, and the
//   terms at 2^64 fall off the word.
// - The sum's bits 32 to 63 are so P0 * B^6 + P1 * B^4 + P2 * B^2 + P3, the eight digits'
//   value modulo 2^32, which is what the 32-bit accumulation of the rules keeps anyway.
// Fewer than eight digits are moved to the top of the word first (`cuvant`): leading zeros.
// Credit: fast_float's parse_eight_digits_unrolled, https://github.com/fastfloat/fast_float
inline std::uint32_t valoare(std::uint64_t d, unsigned fel)
{
    constexpr std::uint64_t pereche = 0x000000FF000000FF;
    const baza_si_ponderi& b = baze[fel];
    d = d * b.baza + (d >> 8);
    return static_cast<std::uint32_t>(((d & pereche) * b.sus + ((d >> 16) & pereche) * b.jos) >> 32);
}

// The first n (1 to 8) bytes at x, moved to the end of a word so that the missing digits are
// leading zeros.
inline std::uint64_t cuvant(const char* x, unsigned n)
{
    std::uint64_t w;
    std::memcpy(&w, x, 8);
    return w << (8 * (8 - n));
}

// Each byte of w, a digit of base 16 or a zero byte, as its value: for 0 to 9, a to f and A to F
// alike, the low four bits plus 9 where bit 6 is set (letters are 0x41 to 0x46 and 0x61 to
// 0x66, digits 0x30 to 0x39), so that a, whose low bits are 1, becomes 10.
inline std::uint64_t valori_cifre(std::uint64_t w)
{
    return (w & 0x0F0F0F0F0F0F0F0F) + ((w >> 6) & 0x0101010101010101) * 9;
}

// The largest windows are read sixteen bytes at a time (SSE2, on every x86-64): a mask has one
// bit per byte, the first byte in the lowest bit, set where the byte is of the kind asked for.
#ifdef CITIRE_RAPIDA
namespace opt {

inline __m128i incarca(const char* x) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(x)); }

// Bytes from lo to lo + n - 1. With t = c - lo, wrapping, a byte is in the range exactly when t
// is at most n - 1 as an unsigned byte, that is when t minus n - 1, saturating at 0, is 0: one
// subtraction, one saturating subtraction and one comparison for sixteen bytes.
// Credit: https://lemire.me/blog/2018/09/30/quickly-identifying-a-sequence-of-digits-in-a-string-of-characters/
inline __m128i intre(__m128i c, char lo, char n)
{
    const __m128i t = _mm_sub_epi8(c, _mm_set1_epi8(lo));
    return _mm_cmpeq_epi8(_mm_subs_epu8(t, _mm_set1_epi8(static_cast<char>(n - 1))), _mm_setzero_si128());
}

inline unsigned masca(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }

// How many bits of a 16-bit mask are set. Baseline x86-64 has no popcount instruction, and
// the library's fallback is a call.
struct tabel_biti {
    unsigned char v[256];
    constexpr tabel_biti() : v()
    {
        for (int i = 1; i < 256; ++i)
            v[i] = static_cast<unsigned char>(v[i / 2] + (i & 1));
    }
};
inline constexpr tabel_biti biti;
inline unsigned numar_biti(unsigned m) { return biti.v[m & 0xFF] + biti.v[(m >> 8) & 0xFF]; }

inline unsigned spatii(__m128i c)
{
    return masca(_mm_or_si128(intre(c, '\t', 5), _mm_cmpeq_epi8(c, _mm_set1_epi8(' '))));
}

// The same without the carriage return, for the passes that run on a window as read.
inline unsigned spatii_fara_cr(__m128i c)
{
    return masca(_mm_or_si128(intre(c, '\t', 4), _mm_cmpeq_epi8(c, _mm_set1_epi8(' '))));
}

inline unsigned zecimale(__m128i c) { return masca(intre(c, '0', 10)); }

// How many of the sixteen bytes, from the first, are of the mask's kind: the trailing ones of
// m, counted as the trailing zeros of ~m; bit 16 set stops the count at 16.
inline unsigned la_inceput(unsigned m) { return static_cast<unsigned>(countr_zero(~m | 0x10000u)); }

// Whether [q, sfarsit), one to eight bytes, are all decimal digits, and if so their value.
inline bool exact_zecimal(const char* q, const char* sfarsit, std::uint32_t& acc)
{
    const auto n = static_cast<unsigned>(sfarsit - q);
    if (n - 1 >= 8 || la_inceput(zecimale(incarca(q))) < n)
        return false;
    acc = valoare(cuvant(q, n) - (std::uint64_t{0x3030303030303030} << (8 * (8 - n))), 0);
    return true;
}

// Whether the integer [q, sfarsit), which begins with the byte c, is one to eight digits of
// its base (0x and hexadecimal, 0 and octal, or decimal), and if so its value. The base is
// chosen without a branch.
inline bool exact_oricare(const char* q, const char* sfarsit, unsigned c, std::uint32_t& acc)
{
    const unsigned zero = c == '0';
    const unsigned hex = zero & ((q[1] | 0x20) == 'x');
    const unsigned fel = zero + hex;  // 0 decimal, 1 octal, 2 hexadecimal
    q += 2 * hex;
    const auto n = static_cast<unsigned>(sfarsit - q);
    const __m128i b = incarca(q);
    const unsigned zec = zecimale(b);
    const unsigned octale = masca(intre(b, '0', 8));
    const unsigned litere = masca(intre(_mm_or_si128(b, _mm_set1_epi8(0x20)), 'a', 6));
    const unsigned m = (zec & (0u - (fel == 0))) | (octale & (0u - (fel == 1))) | ((zec | litere) & (0u - (fel == 2)));
    if (c - '0' >= 10 || n - 1 >= 8 || la_inceput(m) < n)
        return false;
    acc = valoare(valori_cifre(cuvant(q, n)), fel);
    return true;
}

}  // namespace opt
#endif

}  // namespace nucleu::citire_rapida
