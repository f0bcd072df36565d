// The reader's fast paths at the AVX-512 level; citire_rapida.hpp states their contract.

#include "citire_avx512.hpp"

#include "citire_lot.hpp"
#include "citire_portabil.hpp"

#ifdef CITIRE_AVX512

#include <immintrin.h>

// GCC 12 takes the "undefined" vector that its own AVX-512 intrinsics pass where no mask
// applies for an uninitialised value (its bug 105593), once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace nucleu::citire_rapida::avx512 {

namespace {

// The bytes below 64 that the front passes over, the digits and the blanks other than CR, each
// marked at its own place.
struct tabel_trecute {
    unsigned char v[64];
    constexpr tabel_trecute() : v()
    {
        for (unsigned c = 0; c < 64; ++c)
            v[c] = (c >= '0' && c <= '9') || (c >= '\t' && c <= '\f') || c == ' ';
    }
};
constexpr tabel_trecute trecute;

// Where the front stops in 64 bytes, one bit a byte: x and y differ, or x holds neither a digit
// nor a blank other than CR. A byte's class is looked up by its low six bits, in one permute,
// for the bytes below 64, which all of those are.
TINTA_AVX512 inline __mmask64 opresc(const char* x, const char* y)
{
    const __m512i u = _mm512_loadu_si512(x);
    const __mmask64 bune =
        _mm512_mask_test_epi8_mask(_mm512_cmplt_epu8_mask(u, _mm512_set1_epi8(64)),
                                   _mm512_permutexvar_epi8(u, _mm512_loadu_si512(trecute.v)), _mm512_set1_epi8(1));
    return ~bune | _mm512_cmpneq_epi8_mask(u, _mm512_loadu_si512(y));
}

// Where x holds a 0x1A or a carriage return in 64 bytes, one bit a byte.
TINTA_AVX512 inline __mmask64 sub_sau_cr(const char* x)
{
    const __m512i u = _mm512_loadu_si512(x);
    return _mm512_cmpeq_epi8_mask(u, _mm512_set1_epi8(0x1A)) | _mm512_cmpeq_epi8_mask(u, _mm512_set1_epi8('\r'));
}

}  // namespace

// 128 bytes a step, with one branch for all of them.
TINTA_AVX512 const char* primul(const char* p, const char* e)
{
    for (; e - p >= 128; p += 128) {
        const __mmask64 a = sub_sau_cr(p), b = sub_sau_cr(p + 64);
        if ((a | b) != 0)
            return p + (a != 0 ? countr_zero(a) : 64 + countr_zero(b));
    }
    if (e - p >= 64) {
        if (const __mmask64 a = sub_sau_cr(p); a != 0)
            return p + countr_zero(a);
        p += 64;
    }
    return portabil::primul(p, e);
}

// 128 bytes a step, with one branch for all of them.
TINTA_AVX512 std::size_t lung_la_fel(const char* x, const char* y, std::size_t n)
{
    std::size_t q = 0;
    for (; q + 128 <= n; q += 128) {
        const __mmask64 a = opresc(x + q, y + q), b = opresc(x + q + 64, y + q + 64);
        if ((a | b) != 0)
            return q + static_cast<std::size_t>(a != 0 ? countr_zero(a) : 64 + countr_zero(b));
    }
    if (q + 64 <= n) {
        if (const __mmask64 a = opresc(x + q, y + q); a != 0)
            return q + static_cast<std::size_t>(countr_zero(a));
        q += 64;
    }
    return q + portabil::lung_la_fel(x + q, y + q, n - q);
}

// Sixty-four bytes a step: the bytes other than CR compressed to the front of a register in
// one instruction, stored whole at the write position, which never passes the read position,
// so that the store reaches at most the end of the bytes just read. A step that holds a 0x1A
// leaves it to the bytes one by one.
// Credit: https://lemire.me/blog/2022/04/28/removing-characters-from-strings-faster-with-avx-512/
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

// The whole block's classes, one compare to a mask each. The constants are made once for the
// whole loop and kept in registers: the empty asm statement, which may change them as far as
// the compiler knows, stops it from making each again in every block, as it would.
class clasificator {
public:
    TINTA_AVX512 clasificator()
        : mic_(_mm512_set1_epi8(0x20)), tab_(_mm512_set1_epi8(-'\t')), patru_(_mm512_set1_epi8(4)),
          zero_(_mm512_set1_epi8(-'0')), noua_(_mm512_set1_epi8(9)), sapte_(_mm512_set1_epi8(7)),
          a_(_mm512_set1_epi8(-'a')), cinci_(_mm512_set1_epi8(5)), cifra0_(_mm512_set1_epi8('0')),
          x_(_mm512_set1_epi8('x')), minus_(_mm512_set1_epi8('-')), plus_(_mm512_set1_epi8('+'))
    {
    }

    TINTA_AVX512 clase operator()(const char* p)
    {
        asm(""
            : "+v"(mic_), "+v"(tab_), "+v"(patru_), "+v"(zero_), "+v"(noua_), "+v"(sapte_), "+v"(a_), "+v"(cinci_),
              "+v"(cifra0_), "+v"(x_), "+v"(minus_), "+v"(plus_));
        const __m512i u = _mm512_loadu_si512(p);
        const __m512i mic = _mm512_or_si512(u, mic_);  // ' ' is 0x20 too
        const __m512i cifra = _mm512_add_epi8(u, zero_);
        clase c{};
        c.spatii = _mm512_cmple_epu8_mask(_mm512_add_epi8(u, tab_), patru_) | _mm512_cmpeq_epi8_mask(u, mic_);
        c.zecimale = _mm512_cmple_epu8_mask(cifra, noua_);
        c.octale = _mm512_cmple_epu8_mask(cifra, sapte_);
        c.hexa = c.zecimale | _mm512_cmple_epu8_mask(_mm512_add_epi8(mic, a_), cinci_);
        c.zero = _mm512_cmpeq_epi8_mask(u, cifra0_);
        c.x = _mm512_cmpeq_epi8_mask(mic, x_);
        c.minus = _mm512_cmpeq_epi8_mask(u, minus_);
        c.plus = _mm512_cmpeq_epi8_mask(u, plus_);
        return c;
    }

private:
    __m512i mic_, tab_, patru_, zero_, noua_, sapte_, a_, cinci_, cifra0_, x_, minus_, plus_;
};

// The tables of the values, each of 64 bytes for one permute:
// - each byte's place (0 to 63), its group of eight (its integer, in a group of eight
//   integers), its place in the group, and that place less 8;
// - a digit's value at the low six bits of its character, which tell '0' to '9', 'a' to 'f'
//   and 'A' to 'F' apart;
// - for each base B, at 8 times its kind (0 decimal, 1 octal, 2 hexadecimal), the weights of
//   a lane's bytes, (B, 1) to each pair, and of its four pairs, (B^6, B^4, B^2, 1) modulo 2^16.
struct tabele {
    unsigned char ordine[64], grup[64], loc[64], rang[64], cifra[64], ponderi_cifre[64];
    std::uint16_t ponderi_perechi[32];
    constexpr tabele() : ordine(), grup(), loc(), rang(), cifra(), ponderi_cifre(), ponderi_perechi()
    {
        for (unsigned i = 0; i < 64; ++i) {
            ordine[i] = static_cast<unsigned char>(i);
            grup[i] = static_cast<unsigned char>(i / 8);
            loc[i] = static_cast<unsigned char>(i % 8);
            rang[i] = static_cast<unsigned char>(i % 8 - 8);
        }
        for (unsigned c = 0; c < 10; ++c)
            cifra[('0' + c) % 64] = static_cast<unsigned char>(c);
        for (unsigned c = 0; c < 6; ++c)
            cifra[('a' + c) % 64] = cifra[('A' + c) % 64] = static_cast<unsigned char>(10 + c);
        const std::uint32_t baze[3] = {10, 8, 16};
        for (unsigned fel = 0; fel < 3; ++fel) {
            const std::uint32_t b = baze[fel];
            for (unsigned i = 0; i < 8; ++i)
                ponderi_cifre[8 * fel + i] = static_cast<unsigned char>(i % 2 == 0 ? b : 1);
            for (unsigned i = 0; i < 4; ++i) {
                std::uint32_t w = 1;
                for (unsigned j = i; j < 3; ++j)
                    w *= b * b;
                ponderi_perechi[4 * fel + i] = static_cast<std::uint16_t>(w);
            }
        }
    }
};
constexpr tabele tab;

// A block's integers eight at a time, one in each 64-bit lane. The starts and ends of all,
// compressed in order into the bytes of a register, give each lane's 8 byte positions, the
// last at its integer's end; the values of the digits from its start on are gathered there in
// one permute, the rest made 0 (leading zeros), and its base is the one marked at its start.
// Only the low 16 bits of a value are kept, so the weights are taken modulo 2^16: pairs of
// digits by one multiply-add of bytes (B, 1), then the four pairs by one of words
// (B^6, B^4, B^2, 1), which leaves two sums in the lane's halves, and their sum. The starts
// after the last integer read are left in the masks: they are compressed past the lanes that
// are stored, and each group's store is masked to its integers.
struct vectorial {
    TINTA_AVX512 void operator()(const char* b, const intregi_bloc& m, std::int16_t* v) const
    {
        // A block in decimal alone, as the committee's answers are, takes constant weights; one
        // with no negative integer, no negation.
        if (m.negative == 0) {
            if ((m.octale | m.hexa) == 0)
                grupuri<true, false>(b, m, v);
            else
                grupuri<false, false>(b, m, v);
        } else if ((m.octale | m.hexa) == 0)
            grupuri<true, true>(b, m, v);
        else
            grupuri<false, true>(b, m, v);
    }

    // The blocks of decimal digits and white space alone: no base but 10, and no sign.
    TINTA_AVX512 void zecimale(const char* b, const intregi_bloc& m, std::int16_t* v) const
    {
        grupuri<true, false>(b, m, v);
    }

    template <bool zecimal, bool semne>
    TINTA_AVX512 static void grupuri(const char* b, const intregi_bloc& m, std::int16_t* v)
    {
        const __m512i cifre_blocului = _mm512_permutexvar_epi8(_mm512_loadu_si512(b), _mm512_loadu_si512(tab.cifra));
        const __m512i ordine = _mm512_loadu_si512(tab.ordine);
        const __m512i inceputuri = _mm512_maskz_compress_epi8(m.inceput, ordine);
        const __m512i capete = _mm512_maskz_compress_epi8(m.capete, ordine);
        // Each integer's kind at its start, times 8, for a block that has others than decimal ones.
        __m512i fel_blocului = _mm512_setzero_si512();
        if constexpr (!zecimal) {
            fel_blocului = _mm512_maskz_mov_epi8(m.octale, _mm512_set1_epi8(8));
            fel_blocului = _mm512_mask_mov_epi8(fel_blocului, m.hexa, _mm512_set1_epi8(16));
        }
        std::uint64_t negative = 0;
        if constexpr (semne)
            negative = _pext_u64(m.negative, m.inceput);
        const std::uint64_t scrise = _bzhi_u64(~std::uint64_t{0}, m.n);  // a bit for each value to store
        const __m512i rang = _mm512_loadu_si512(tab.rang);
        __m512i al_cui = _mm512_loadu_si512(tab.grup);
        for (unsigned g = 0; 8 * g < m.n; ++g, al_cui = _mm512_add_epi8(al_cui, _mm512_set1_epi8(8))) {
            const __m512i unde = _mm512_add_epi8(_mm512_permutexvar_epi8(al_cui, capete), rang);
            const __m512i inceput = _mm512_permutexvar_epi8(al_cui, inceputuri);
            const __mmask64 cifre = _mm512_cmpge_epi8_mask(unde, inceput);
            const __m512i d = _mm512_maskz_permutexvar_epi8(cifre, unde, cifre_blocului);
            __m512i perechi, ponderi;
            if constexpr (zecimal) {
                perechi = _mm512_maddubs_epi16(d, _mm512_set1_epi16(ponderi_cifre_zecimale));
                ponderi = _mm512_set1_epi64(ponderi_perechi_zecimale);
            } else {
                const __m512i fel =
                    _mm512_or_si512(_mm512_permutexvar_epi8(inceput, fel_blocului), _mm512_loadu_si512(tab.loc));
                perechi = _mm512_maddubs_epi16(d, _mm512_permutexvar_epi8(fel, _mm512_loadu_si512(tab.ponderi_cifre)));
                ponderi = _mm512_permutexvar_epi8(fel, _mm512_loadu_si512(tab.ponderi_perechi));
            }
            const __m512i jumatati = _mm512_madd_epi16(perechi, ponderi);
            __m512i val = _mm512_add_epi32(jumatati, _mm512_srli_epi64(jumatati, 32));
            if constexpr (semne)
                val =
                    _mm512_mask_sub_epi64(val, static_cast<__mmask8>(negative >> (8 * g)), _mm512_setzero_si512(), val);
            _mm_mask_storeu_epi16(v + 8 * g, static_cast<__mmask8>(scrise >> (8 * g)), _mm512_cvtepi64_epi16(val));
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

}  // namespace nucleu::citire_rapida::avx512
#endif
