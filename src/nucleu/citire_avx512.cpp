// The reader's fast paths at the AVX-512 level; citire_rapida.hpp states their contract.

#include "citire_avx512.hpp"

#include "citire_lot.hpp"
#include "citire_portabil.hpp"

#ifdef CITIRE_AVX512
#include <algorithm>

#include <immintrin.h>

// GCC 12 takes the "undefined" vector that its own AVX-512 intrinsics pass where no mask
// applies for an uninitialised value (its bug 105593), once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace citire_rapida::avx512 {

namespace {

// The bytes in [lo, lo + m], unsigned.
TINTA_AVX512 inline __mmask64 in(__m512i u, char lo, char m)
{
    return _mm512_cmple_epu8_mask(_mm512_sub_epi8(u, _mm512_set1_epi8(lo)), _mm512_set1_epi8(m));
}

// Where the front stops in 64 bytes, one bit a byte: x and y differ, or x holds neither a digit
// nor a blank other than CR.
TINTA_AVX512 inline __mmask64 opresc(const char* x, const char* y)
{
    const __m512i u = _mm512_loadu_si512(x);
    const __mmask64 bune = in(u, '0', 9) | in(u, '\t', 3) | _mm512_cmpeq_epi8_mask(u, _mm512_set1_epi8(' '));
    return ~bune | _mm512_cmpneq_epi8_mask(u, _mm512_loadu_si512(y));
}

}  // namespace

// 128 bytes a step, with one branch for all of them.
TINTA_AVX512 std::size_t lung_la_fel(const char* x, const char* y, std::size_t n)
{
    std::size_t q = 0;
    for (; q + 128 <= n; q += 128) {
        const __mmask64 a = opresc(x + q, y + q), b = opresc(x + q + 64, y + q + 64);
        if ((a | b) != 0)
            return q + static_cast<std::size_t>(a != 0 ? std::countr_zero(a) : 64 + std::countr_zero(b));
    }
    if (q + 64 <= n) {
        if (const __mmask64 a = opresc(x + q, y + q); a != 0)
            return q + static_cast<std::size_t>(std::countr_zero(a));
        q += 64;
    }
    return q + portabil::lung_la_fel(x + q, y + q, n - q);
}

// Sixty-four bytes a step: the bytes other than CR compressed to the front of a register in
// one instruction, stored whole at the write position, which never passes the read position,
// so that the store reaches at most the end of the bytes just read. A step that holds a 0x1A
// leaves it to the bytes one by one.
TINTA_AVX512 char* fara_cr(char* p, char* e, bool& sub)
{
    char* w = p;
    char* r = p;
    const __m512i cr = _mm512_set1_epi8('\r'), sfarsit = _mm512_set1_epi8(0x1A);
    for (; e - r >= 64; r += 64) {
        const __m512i v = _mm512_loadu_si512(r);
        if (_mm512_cmpeq_epi8_mask(v, sfarsit) != 0)
            break;
        const __mmask64 pastrate = _mm512_cmpneq_epi8_mask(v, cr);
        _mm512_storeu_si512(w, _mm512_maskz_compress_epi8(pastrate, v));
        w += _mm_popcnt_u64(pastrate);
    }
    return portabil::fara_cr_de_la(w, r, e, sub);
}

namespace {

// The whole block's classes, one compare to a mask each.
TINTA_AVX512 LOT_INLINE clase clase_bloc(const char* p)
{
    const __m512i u = _mm512_loadu_si512(p);
    const __m512i mic = _mm512_or_si512(u, _mm512_set1_epi8(0x20));
    clase c{};
    c.spatii = in(u, '\t', 4) | _mm512_cmpeq_epi8_mask(u, _mm512_set1_epi8(' '));
    c.zecimale = in(u, '0', 9);
    c.octale = in(u, '0', 7);
    c.hexa = c.zecimale | in(mic, 'a', 5);
    c.zero = _mm512_cmpeq_epi8_mask(u, _mm512_set1_epi8('0'));
    c.x = _mm512_cmpeq_epi8_mask(mic, _mm512_set1_epi8('x'));
    c.minus = _mm512_cmpeq_epi8_mask(u, _mm512_set1_epi8('-'));
    c.plus = _mm512_cmpeq_epi8_mask(u, _mm512_set1_epi8('+'));
    return c;
}

struct clasificator {
    TINTA_AVX512 clase operator()(const char* p) const { return clase_bloc(p); }
};

// Bytes 0 to 63; each byte's group of eight (its integer, in a group of eight integers); its
// place in the group less 8.
struct tabele {
    unsigned char ordine[64], grup[64], rang[64];
    constexpr tabele() : ordine(), grup(), rang()
    {
        for (unsigned i = 0; i < 64; ++i) {
            ordine[i] = static_cast<unsigned char>(i);
            grup[i] = static_cast<unsigned char>(i / 8);
            rang[i] = static_cast<unsigned char>(i % 8 - 8);
        }
    }
};
constexpr tabele tab;

// A block's integers eight at a time, one in each 64-bit lane. The starts and ends of all,
// compressed in order into the bytes of a register, give each lane's 8 byte positions, the
// last at its integer's end; the bytes from its start on are gathered there in one permute,
// the rest made 0 (leading zeros), and its base is the one marked at its start. Then, with B
// that base: pairs of digits by one multiply-add of bytes (B, 1), pairs of pairs by one of
// words (B^2, 1), and the two halves of the lane as hi * B^4 + lo: the eight-digit value,
// whose low 16 bits are kept.
struct vectorial {
    TINTA_AVX512 void operator()(const char* b, const intregi_bloc& m, std::int16_t* v) const
    {
        // A block in decimal alone, as the committee's answers are, takes constant weights.
        if ((m.octale | m.hexa) == 0)
            grupuri<true>(b, m, v);
        else
            grupuri<false>(b, m, v);
    }

    template <bool zecimal>
    TINTA_AVX512 static void grupuri(const char* b, const intregi_bloc& m, std::int16_t* v)
    {
        const __m512i octeti = _mm512_loadu_si512(b);
        const __m512i ordine = _mm512_loadu_si512(tab.ordine);
        const __m512i inceputuri = _mm512_maskz_compress_epi8(m.inceput, ordine);
        const __m512i capete = _mm512_maskz_compress_epi8(m.capete, ordine);
        // Each integer's base at its start, for a block that has others than decimal ones.
        __m512i baze_blocului = _mm512_setzero_si512();
        if constexpr (!zecimal) {
            baze_blocului = _mm512_mask_blend_epi8(m.octale, _mm512_set1_epi8(10), _mm512_set1_epi8(8));
            baze_blocului = _mm512_mask_mov_epi8(baze_blocului, m.hexa, _mm512_set1_epi8(16));
        }
        const std::uint64_t negative = _pext_u64(m.negative, m.inceput);
        const __m512i grup = _mm512_loadu_si512(tab.grup), rang = _mm512_loadu_si512(tab.rang);
        for (unsigned g = 0; 8 * g < m.n; ++g) {
            const __m512i al_cui = _mm512_add_epi8(grup, _mm512_set1_epi8(static_cast<char>(8 * g)));
            const __m512i unde = _mm512_add_epi8(_mm512_permutexvar_epi8(al_cui, capete), rang);
            const __m512i inceput = _mm512_permutexvar_epi8(al_cui, inceputuri);
            const __mmask64 cifre = _mm512_cmpge_epi8_mask(unde, inceput);
            const __m512i c = _mm512_maskz_permutexvar_epi8(cifre, unde, octeti);
            // A digit's value is its low four bits, and 9 more for a letter (bit 6 set).
            __m512i d = _mm512_and_si512(c, _mm512_set1_epi8(0x0F));
            __m512i perechi, ponderi, la_patra;
            if constexpr (zecimal) {
                perechi = _mm512_maddubs_epi16(d, _mm512_set1_epi16(0x010A));
                ponderi = _mm512_set1_epi32(0x00010064);
                la_patra = _mm512_set1_epi64(10000);
            } else {
                d = _mm512_mask_add_epi8(d, _mm512_test_epi8_mask(c, _mm512_set1_epi8(0x40)), d, _mm512_set1_epi8(9));
                const __m512i baza = _mm512_permutexvar_epi8(inceput, baze_blocului);
                perechi =
                    _mm512_maddubs_epi16(d, _mm512_mask_blend_epi8(0xAAAAAAAAAAAAAAAA, baza, _mm512_set1_epi8(1)));
                const __m512i b1 = _mm512_and_si512(baza, _mm512_set1_epi64(0xFF));
                const __m512i b2 = _mm512_mul_epu32(b1, b1);
                ponderi = _mm512_or_si512(_mm512_or_si512(b2, _mm512_slli_epi64(b2, 32)),
                                          _mm512_set1_epi64(0x0001000000010000));
                la_patra = _mm512_mul_epu32(b2, b2);
            }
            const __m512i jumatati = _mm512_madd_epi16(perechi, ponderi);
            __m512i val = _mm512_add_epi64(_mm512_mul_epu32(jumatati, la_patra), _mm512_srli_epi64(jumatati, 32));
            val = _mm512_mask_sub_epi64(val, static_cast<__mmask8>(negative >> (8 * g)), _mm512_setzero_si512(), val);
            const unsigned cate = std::min(8u, m.n - 8 * g);
            _mm_mask_storeu_epi16(v + 8 * g, static_cast<__mmask8>((1u << cate) - 1), _mm512_cvtepi64_epi16(val));
        }
    }
};

}  // namespace

// Flattened: once the loop is inlined here, the classification and the values are too.
TINTA_AVX512 __attribute__((flatten)) std::size_t lot(const char* p, const char* limita, std::int16_t* v,
                                                      std::size_t max, const char*& dupa)
{
    return lot_cu(clasificator{}, vectorial{}, p, limita, v, max, dupa);
}

}  // namespace citire_rapida::avx512
#endif
