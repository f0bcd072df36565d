// The reader's fast paths at the AVX2 level, for the processors that have it; each function is
// compiled for AVX2 alone, so the rest of the program runs on any x86-64. citire_rapida.hpp
// states their contract.

#include "citire_avx2.hpp"

#include "citire_lot.hpp"
#include "citire_portabil.hpp"

#ifdef CITIRE_AVX2
#include <immintrin.h>

namespace nucleu::citire_rapida::avx2 {

// Thirty-two bytes a step, as the SSE2 level does sixteen, with the processor's own popcount. A byte b is in [lo, lo +
// m] when min(b - lo, m) == b - lo, unsigned: one subtraction, one minimum, one comparison.
// Credit: https://lemire.me/blog/2018/09/30/quickly-identifying-a-sequence-of-digits-in-a-string-of-characters/
TINTA_AVX2 potrivire la_fel(const char* x, const char* y, std::size_t n)
{
    potrivire r{0, 0};
    std::size_t q = 0;
    std::uint32_t inainte = 0;
    const __m256i zero = _mm256_set1_epi8('0'), noua = _mm256_set1_epi8(9);
    const __m256i tab = _mm256_set1_epi8('\t'), trei = _mm256_set1_epi8(3), blanc = _mm256_set1_epi8(' ');
    for (; q + 32 <= n; q += 32) {
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + q));
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + q));
        const auto egale = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(u, v)));
        const __m256i t = _mm256_sub_epi8(u, zero);
        const auto d = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(t, noua), t)));
        const __m256i w = _mm256_sub_epi8(u, tab);
        const __m256i sp = _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(w, trei), w), _mm256_cmpeq_epi8(u, blanc));
        const auto s = static_cast<std::uint32_t>(_mm256_movemask_epi8(sp));
        const std::uint32_t bune = egale & (s | d);
        const auto k = static_cast<unsigned>(countr_zero(~bune));  // 32 when all are
        const std::uint32_t prefix = k < 32 ? (std::uint32_t{1} << k) - 1 : ~std::uint32_t{0};
        const std::uint32_t inceputuri = d & ~((d << 1) | inainte) & prefix;
        r.intregi += static_cast<unsigned>(__builtin_popcount(inceputuri));
        const auto zerouri = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(u, zero)));
        for (std::uint32_t z = inceputuri & zerouri; z != 0; z &= z - 1)
            r.intregi += doi_in_sir_cu_zero(x, y, q + static_cast<unsigned>(countr_zero(z)), n);
        if (k < 32) {
            r.lung = q + k;
            return r;
        }
        inainte = d >> 31;
    }
    // The rest, fewer than 32 bytes, byte by byte; whether a run began before q is read
    // from x[q - 1].
    return portabil::la_fel_de_la(x, y, q, n, r);
}

namespace {

// The bytes of 32 that stop the front, each nonzero: where x and y differ, or x holds neither a
// digit nor a blank other than CR. A byte's class is looked up by each of its halves, one
// shuffle each: the low half's table has a bit for each high half that it may go with (0 with
// 9 to C, tab to form feed; 2 with 0, the space; 3 with 0 to 9, the digits), the high half's
// table that bit alone, and the byte is of the class where the two share a bit. A byte from
// 0x80 up takes 0 from either shuffle.
// Credit: simdjson's vectorized classification, https://arxiv.org/abs/1902.08318
TINTA_AVX2 inline __m256i opresc(const char* x, const char* y)
{
    const __m256i jos = _mm256_setr_epi8(6, 4, 4, 4, 4, 4, 4, 4, 4, 5, 1, 1, 1, 0, 0, 0, 6, 4, 4, 4, 4, 4, 4, 4, 4, 5,
                                         1, 1, 1, 0, 0, 0);
    const __m256i sus = _mm256_setr_epi8(1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 4, 0, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0);
    const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x));
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
    const __m256i jumatati = _mm256_and_si256(_mm256_srli_epi16(u, 4), _mm256_set1_epi8(0x0F));
    const __m256i clasa = _mm256_and_si256(_mm256_shuffle_epi8(jos, u), _mm256_shuffle_epi8(sus, jumatati));
    return _mm256_or_si256(_mm256_cmpeq_epi8(clasa, _mm256_setzero_si256()), _mm256_xor_si256(u, v));
}

}  // namespace

// Sixty-four bytes a step, with one test and one branch for all of them.
TINTA_AVX2 std::size_t lung_la_fel(const char* x, const char* y, std::size_t n)
{
    std::size_t q = 0;
    for (; q + 64 <= n; q += 64) {
        const __m256i a = opresc(x + q, y + q), b = opresc(x + q + 32, y + q + 32);
        if (!_mm256_testz_si256(_mm256_or_si256(a, b), _mm256_or_si256(a, b))) {
            const __m256i zero = _mm256_setzero_si256();
            const auto m = static_cast<std::uint64_t>(
                               static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, zero)))) |
                (static_cast<std::uint64_t>(
                     static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, zero))))
                 << 32);
            return q + static_cast<std::size_t>(countr_zero(~m));
        }
    }
    return q + portabil::lung_la_fel(x + q, y + q, n - q);
}

TINTA_AVX2 const char* primul(const char* p, const char* e)
{
    const __m256i sub = _mm256_set1_epi8(0x1A), cr = _mm256_set1_epi8('\r');
    for (; e - p >= 64; p += 64) {
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const __m256i a = _mm256_or_si256(_mm256_cmpeq_epi8(u, sub), _mm256_cmpeq_epi8(u, cr));
        const __m256i b = _mm256_or_si256(_mm256_cmpeq_epi8(v, sub), _mm256_cmpeq_epi8(v, cr));
        if (!_mm256_testz_si256(_mm256_or_si256(a, b), _mm256_or_si256(a, b))) {
            const auto m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(a))) |
                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(b))) << 32);
            return p + countr_zero(m);
        }
    }
    return portabil::primul(p, e);
}

// For each 8-bit mask of the carriage returns in 8 bytes, the shuffle that gathers the other
// bytes at the front, in order (the unused lanes take byte 0; whatever lands there is
// overwritten by the next store).
// Credit: https://lemire.me/blog/2017/01/20/how-quickly-can-you-remove-spaces-from-a-string/
struct tabel_pastrate {
    std::uint64_t v[256];
    constexpr tabel_pastrate() : v()
    {
        for (unsigned m = 0; m < 256; ++m) {
            std::uint64_t idx = 0;
            unsigned k = 0;
            for (unsigned b = 0; b < 8; ++b)
                if (!(m >> b & 1))
                    idx |= std::uint64_t{b} << (8 * k++);
            v[m] = idx;
        }
    }
};
constexpr tabel_pastrate pastrate;

// Thirty-two bytes a step, each eighth compressed by one shuffle of its half and stored whole
// at its write position: the write position never passes the read position, and an eighth's
// store reaches at most 8 bytes past where the eighth was read from, so nothing unread is
// overwritten. The write positions follow from the mask alone. A step that holds a 0x1A
// leaves it to the bytes one by one.
TINTA_AVX2 char* fara_cr(char* p, char* e, bool& sub)
{
    char* w = p;
    char* r = p;
    const __m256i cr = _mm256_set1_epi8('\r'), sfarsit = _mm256_set1_epi8(0x1A);
    const __m128i opt_octeti = _mm_set1_epi8(8);
    for (; e - r >= 32; r += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r));
        const auto m = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, cr)));
        const auto s = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, sfarsit)));
        if ((m | s) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(w), v);
            w += 32;
            continue;
        }
        if (s != 0)
            break;
        const __m128i jos = _mm256_castsi256_si128(v), sus = _mm256_extracti128_si256(v, 1);
        char* unde = w;
        for (unsigned i = 0; i < 4; ++i) {
            const unsigned opt = (m >> (8 * i)) & 0xFF;
            __m128i idx = _mm_cvtsi64_si128(static_cast<long long>(pastrate.v[opt]));
            if (i % 2 == 1)
                idx = _mm_add_epi8(idx, opt_octeti);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(unde), _mm_shuffle_epi8(i < 2 ? jos : sus, idx));
            unde += 8 - __builtin_popcount(opt);
        }
        w = unde;
    }
    return portabil::fara_cr_de_la(w, r, e, sub);
}

namespace {

// The bytes in [lo, lo + m]: where min(b - lo, m) == b - lo, unsigned.
TINTA_AVX2 inline __m256i in(__m256i u, char lo, char m)
{
    const __m256i t = _mm256_sub_epi8(u, _mm256_set1_epi8(lo));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8(m)), t);
}

TINTA_AVX2 inline std::uint64_t masca(__m256i m)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(m)));
}

// The whole block's classes; inlined into the reading of many integers, which keeps the
// constants in registers from block to block.
TINTA_AVX2 LOT_INLINE clase clase_bloc(const char* p)
{
    clase c{};
    for (unsigned i = 0; i < 2; ++i) {
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
        const __m256i mic = _mm256_or_si256(u, _mm256_set1_epi8(0x20));
        const __m256i t = _mm256_sub_epi8(u, _mm256_set1_epi8('0'));
        const __m256i zec = _mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8(9)), t);
        const __m256i sp = _mm256_or_si256(in(u, '\t', 4), _mm256_cmpeq_epi8(u, _mm256_set1_epi8(' ')));
        const unsigned la = 32 * i;
        c.spatii |= masca(sp) << la;
        c.zecimale |= masca(zec) << la;
        c.octale |= masca(_mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8(7)), t)) << la;
        c.hexa |= masca(_mm256_or_si256(zec, in(mic, 'a', 5))) << la;
        c.zero |= masca(_mm256_cmpeq_epi8(u, _mm256_set1_epi8('0'))) << la;
        c.x |= masca(_mm256_cmpeq_epi8(mic, _mm256_set1_epi8('x'))) << la;
        c.minus |= masca(_mm256_cmpeq_epi8(u, _mm256_set1_epi8('-'))) << la;
        c.plus |= masca(_mm256_cmpeq_epi8(u, _mm256_set1_epi8('+'))) << la;
    }
    return c;
}

}  // namespace

namespace {

// A block's decimal integers four at a time, one to each 64-bit lane: each integer's eight
// bytes from its start, moved to the lane's top so that the bytes before its first digit are
// leading zeros, as `cuvant` does; then pairs of digits by one multiply-add of bytes (10, 1),
// and the four pairs by one of words, (10^6, 10^4, 100, 1) modulo 2^16, since only a value's
// low 16 bits are kept; the lane's value is the sum of its two halves.
struct valori_avx2 : pe_baze {
    TINTA_AVX2 void zecimale(const char* b, const intregi_bloc& m, std::int16_t* v) const
    {
        std::uint64_t s = m.inceput, e = m.capete;
        const __m256i cifra = _mm256_set1_epi8(0x0F), zece = _mm256_set1_epi16(ponderi_cifre_zecimale);
        const __m256i ponderi = _mm256_set1_epi64x(ponderi_perechi_zecimale);
        const __m256i strange = _mm256_setr_epi8(0, 1, 8, 9, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 8, 9,
                                                 -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        // The next integer's eight bytes and the shift that leaves its digits at the top.
        const auto urmatorul = [&](long long& c) {
            const auto d = static_cast<unsigned>(countr_zero(s));
            const auto f = static_cast<unsigned>(countr_zero(e));
            s &= s - 1;
            e &= e - 1;
            c = 8 * (8 - static_cast<long long>(f - d));
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + d));
        };
        for (unsigned rest = m.n;; rest -= 4, v += 4) {
            // Past the n-th integer a lane takes the next beginning left in the masks, or with
            // none a load at the block's end, shifted out: such a lane is never stored.
            long long c0, c1, c2, c3;
            const __m128i w0 = urmatorul(c0), w1 = urmatorul(c1), w2 = urmatorul(c2), w3 = urmatorul(c3);
            const __m128i jos = _mm_unpacklo_epi64(w0, w1), sus = _mm_unpacklo_epi64(w2, w3);
            const __m128i cj = _mm_insert_epi64(_mm_cvtsi64_si128(c0), c1, 1),
                          cs = _mm_insert_epi64(_mm_cvtsi64_si128(c2), c3, 1);
            __m256i x = _mm256_sllv_epi64(_mm256_inserti128_si256(_mm256_castsi128_si256(jos), sus, 1),
                                          _mm256_inserti128_si256(_mm256_castsi128_si256(cj), cs, 1));
            x = _mm256_madd_epi16(_mm256_maddubs_epi16(_mm256_and_si256(x, cifra), zece), ponderi);
            x = _mm256_shuffle_epi8(_mm256_add_epi32(x, _mm256_srli_epi64(x, 32)), strange);
            const __m128i patru = _mm_unpacklo_epi32(_mm256_castsi256_si128(x), _mm256_extracti128_si256(x, 1));
            if (rest <= 4) {
                std::int16_t t[8];
                _mm_storeu_si128(reinterpret_cast<__m128i*>(t), patru);
                std::memcpy(v, t, rest * sizeof t[0]);
                return;
            }
            _mm_storel_epi64(reinterpret_cast<__m128i*>(v), patru);
        }
    }
};

struct clasificator {
    TINTA_AVX2 clase operator()(const char* p) const { return clase_bloc(p); }
};

}  // namespace

// Flattened: once the loop is inlined here, the classification is inlined into it.
TINTA_AVX2 __attribute__((flatten)) std::size_t lot(const char* p, const char* limita, std::int16_t* v, std::size_t max,
                                                    const char*& dupa)
{
    return lot_cu(clasificator{}, valori_avx2{}, p, limita, v, max, dupa);
}

}  // namespace nucleu::citire_rapida::avx2
#endif
