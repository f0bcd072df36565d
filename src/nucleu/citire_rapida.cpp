// The reader's fast paths, one function a level (portable, SSE2, AVX2), and the choice of the
// level at run time; citire_rapida.hpp states what they assume and promise.

#include "citire_rapida.hpp"

#include <atomic>

#if defined(CITIRE_RAPIDA) && defined(__GNUC__)
#include <immintrin.h>
#define CITIRE_AVX2 1
#endif

namespace citire_rapida {

namespace {

// The bytes one at a time: the portable path, and every level's tail.
potrivire la_fel_octeti(const char* x, const char* y, std::size_t q, std::size_t n, potrivire r)
{
    for (; q < n && x[q] == y[q] && (spatiu(x[q]) || cifra(x[q]) < 10); ++q) {
        if (cifra(x[q]) < 10 && (q == 0 || cifra(x[q - 1]) >= 10)) {
            ++r.intregi;
            if (x[q] == '0')
                r.intregi += doi_in_sir_cu_zero(x, y, q, n);
        }
    }
    r.lung = q;
    return r;
}

potrivire la_fel_portabil(const char* x, const char* y, std::size_t n) { return la_fel_octeti(x, y, 0, n, {0, 0}); }

#ifdef CITIRE_RAPIDA
using namespace opt;

// Sixteen bytes a step. In each block: the bytes where x and y agree, the digits, the blanks;
// the agreeing digits-and-blanks prefix ends at the first byte that is not all three (k); a
// run of digits begins at a digit whose byte before is no digit (the block before's last byte
// carried in `inainte`).
potrivire la_fel_sse2(const char* x, const char* y, std::size_t n)
{
    potrivire r{0, 0};
    std::size_t q = 0;
    unsigned inainte = 0;
    for (; q + 16 <= n; q += 16) {
        const __m128i u = incarca(x + q);
        const unsigned egale = masca(_mm_cmpeq_epi8(u, incarca(y + q)));
        const unsigned d = zecimale(u);
        const unsigned k = la_inceput(egale & (spatii(u) | d));
        const unsigned inceputuri = d & ~((d << 1) | inainte) & ((1u << k) - 1);
        r.intregi += numar_biti(inceputuri);
        // Runs that begin with 0 are few: each is looked at on its own.
        for (unsigned z = inceputuri & masca(_mm_cmpeq_epi8(u, _mm_set1_epi8('0'))); z != 0; z &= z - 1)
            r.intregi += doi_in_sir_cu_zero(x, y, q + static_cast<unsigned>(std::countr_zero(z)), n);
        if (k < 16) {
            r.lung = q + k;
            return r;
        }
        inainte = d >> 15;
    }
    return la_fel_octeti(x, y, q, n, r);
}
#endif

#ifdef CITIRE_AVX2
// The same with 32 bytes a step and the processor's own popcount. A byte b is in [lo, lo + m]
// when min(b - lo, m) == b - lo, unsigned: one subtraction, one minimum, one comparison.
__attribute__((target("avx2,popcnt,bmi"))) potrivire la_fel_avx2(const char* x, const char* y, std::size_t n)
{
    potrivire r{0, 0};
    std::size_t q = 0;
    std::uint32_t inainte = 0;
    const __m256i zero = _mm256_set1_epi8('0'), noua = _mm256_set1_epi8(9);
    const __m256i tab = _mm256_set1_epi8('\t'), patru = _mm256_set1_epi8(4), blanc = _mm256_set1_epi8(' ');
    for (; q + 32 <= n; q += 32) {
        const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + q));
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + q));
        const auto egale = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(u, v)));
        const __m256i t = _mm256_sub_epi8(u, zero);
        const auto d = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(t, noua), t)));
        const __m256i w = _mm256_sub_epi8(u, tab);
        const __m256i sp =
            _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(w, patru), w), _mm256_cmpeq_epi8(u, blanc));
        const auto s = static_cast<std::uint32_t>(_mm256_movemask_epi8(sp));
        const std::uint32_t bune = egale & (s | d);
        const auto k = static_cast<unsigned>(std::countr_zero(~bune));  // 32 when all are
        const std::uint32_t prefix = k < 32 ? (std::uint32_t{1} << k) - 1 : ~std::uint32_t{0};
        const std::uint32_t inceputuri = d & ~((d << 1) | inainte) & prefix;
        r.intregi += static_cast<unsigned>(__builtin_popcount(inceputuri));
        const auto zerouri = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(u, zero)));
        for (std::uint32_t z = inceputuri & zerouri; z != 0; z &= z - 1)
            r.intregi += doi_in_sir_cu_zero(x, y, q + static_cast<unsigned>(std::countr_zero(z)), n);
        if (k < 32) {
            r.lung = q + k;
            return r;
        }
        inainte = d >> 31;
    }
    // The rest, fewer than 32 bytes, byte by byte; whether a run began before q is read
    // from x[q - 1].
    return la_fel_octeti(x, y, q, n, r);
}
#endif

const char* primul_portabil(const char* p, const char* e)
{
    for (; p != e; ++p)
        if (*p == 0x1A || *p == '\r')
            return p;
    return e;
}

#ifdef CITIRE_RAPIDA
const char* primul_sse2(const char* p, const char* e)
{
    for (; e - p >= 16; p += 16) {
        const __m128i u = incarca(p);
        const unsigned m =
            masca(_mm_or_si128(_mm_cmpeq_epi8(u, _mm_set1_epi8(0x1A)), _mm_cmpeq_epi8(u, _mm_set1_epi8('\r'))));
        if (m != 0)
            return p + std::countr_zero(m);
    }
    return primul_portabil(p, e);
}
#endif

#ifdef CITIRE_AVX2
__attribute__((target("avx2,bmi"))) const char* primul_avx2(const char* p, const char* e)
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
            return p + std::countr_zero(m);
        }
    }
    return primul_portabil(p, e);
}
#endif

char* fara_cr_portabil(char* p, char* e)
{
    char* w = p;
    for (char* r = p; r != e; ++r) {
        *w = *r;
        w += *r != '\r';
    }
    return w;
}

#ifdef CITIRE_AVX2
// For each 8-bit mask of the carriage returns in 8 bytes, the shuffle that gathers the other
// bytes at the front, in order (the unused lanes take byte 0; whatever lands there is
// overwritten by the next store).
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

// Sixteen bytes a step, each half compressed by one shuffle and stored whole at the write
// position: the write position never passes the read position, and a half's store reaches at
// most 8 bytes past where the half was read from, so nothing unread is overwritten.
__attribute__((target("avx2,popcnt"))) char* fara_cr_avx2(char* p, char* e)
{
    char* w = p;
    char* r = p;
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i opt_octeti = _mm_set1_epi8(8);
    for (; e - r >= 16; r += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r));
        const auto m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
        if (m == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w), v);
            w += 16;
            continue;
        }
        const unsigned jos = m & 0xFF, sus = m >> 8;
        const __m128i ij = _mm_cvtsi64_si128(static_cast<long long>(pastrate.v[jos]));
        const __m128i is = _mm_add_epi8(_mm_cvtsi64_si128(static_cast<long long>(pastrate.v[sus])), opt_octeti);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(w), _mm_shuffle_epi8(v, ij));
        w += 8 - __builtin_popcount(jos);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(w), _mm_shuffle_epi8(v, is));
        w += 8 - __builtin_popcount(sus);
    }
    for (; r != e; ++r) {
        *w = *r;
        w += *r != '\r';
    }
    return w;
}
#endif

nivel cel_mai_bun()
{
#ifdef CITIRE_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi"))
        return nivel::avx2;
#endif
#ifdef CITIRE_RAPIDA
    return nivel::sse2;
#else
    return nivel::portabil;
#endif
}

// Each level's functions.
struct functii {
    potrivire (*la_fel)(const char*, const char*, std::size_t);
    const char* (*primul)(const char*, const char*);
    char* (*fara_cr)(char*, char*);
};

functii pentru(nivel n)
{
    switch (n) {
#ifdef CITIRE_AVX2
    case nivel::avx2: return {la_fel_avx2, primul_avx2, fara_cr_avx2};
#endif
#ifdef CITIRE_RAPIDA
    case nivel::sse2: return {la_fel_sse2, primul_sse2, fara_cr_portabil};
#endif
    default: return {la_fel_portabil, primul_portabil, fara_cr_portabil};
    }
}

std::atomic<int> ales{-1};

}  // namespace

nivel nivel_ales()
{
    int n = ales.load(std::memory_order_relaxed);
    if (n < 0) {
        n = static_cast<int>(cel_mai_bun());
        ales.store(n, std::memory_order_relaxed);
    }
    return static_cast<nivel>(n);
}

nivel forteaza(nivel n)
{
    const nivel cel_mult = cel_mai_bun();
    if (static_cast<int>(n) > static_cast<int>(cel_mult))
        n = cel_mult;
    ales.store(static_cast<int>(n), std::memory_order_relaxed);
    return n;
}

potrivire la_fel(const char* x, const char* y, std::size_t n) { return pentru(nivel_ales()).la_fel(x, y, n); }

const char* primul_sub_sau_cr(const char* p, const char* e) { return pentru(nivel_ales()).primul(p, e); }

char* fara_cr(char* p, char* e) { return pentru(nivel_ales()).fara_cr(p, e); }

}  // namespace citire_rapida
