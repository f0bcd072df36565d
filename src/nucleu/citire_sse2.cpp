// The reader's fast paths at the SSE2 level; citire_rapida.hpp states their contract.

#include "citire_sse2.hpp"

#include "citire_lot.hpp"
#include "citire_portabil.hpp"

#ifdef CITIRE_RAPIDA
namespace nucleu::citire_rapida::sse2 {

using namespace opt;

// In each block: the bytes where x and y agree, the digits, the blanks; the agreeing
// digits-and-blanks prefix ends at the first byte that is not all three (k); a run of digits
// begins at a digit whose byte before is no digit (the block before's last byte carried in
// `inainte`).
potrivire la_fel(const char* x, const char* y, std::size_t n)
{
    potrivire r{0, 0};
    std::size_t q = 0;
    unsigned inainte = 0;
    for (; q + 16 <= n; q += 16) {
        const __m128i u = incarca(x + q);
        const unsigned egale = masca(_mm_cmpeq_epi8(u, incarca(y + q)));
        const unsigned d = zecimale(u);
        const unsigned k = la_inceput(egale & (spatii_fara_cr(u) | d));
        const unsigned inceputuri = d & ~((d << 1) | inainte) & ((1u << k) - 1);
        r.intregi += numar_biti(inceputuri);
        // Runs that begin with 0 are few: each is looked at on its own.
        for (unsigned z = inceputuri & masca(_mm_cmpeq_epi8(u, _mm_set1_epi8('0'))); z != 0; z &= z - 1)
            r.intregi += doi_in_sir_cu_zero(x, y, q + static_cast<unsigned>(countr_zero(z)), n);
        if (k < 16) {
            r.lung = q + k;
            return r;
        }
        inainte = d >> 15;
    }
    return portabil::la_fel_de_la(x, y, q, n, r);
}

std::size_t lung_la_fel(const char* x, const char* y, std::size_t n)
{
    std::size_t q = 0;
    for (; q + 16 <= n; q += 16) {
        const __m128i u = incarca(x + q);
        const unsigned bune = masca(_mm_cmpeq_epi8(u, incarca(y + q))) & (spatii_fara_cr(u) | zecimale(u));
        if (bune != 0xFFFF)
            return q + la_inceput(bune);
    }
    return q + portabil::lung_la_fel(x + q, y + q, n - q);
}

const char* primul(const char* p, const char* e)
{
    for (; e - p >= 16; p += 16) {
        const __m128i u = incarca(p);
        const unsigned m =
            masca(_mm_or_si128(_mm_cmpeq_epi8(u, _mm_set1_epi8(0x1A)), _mm_cmpeq_epi8(u, _mm_set1_epi8('\r'))));
        if (m != 0)
            return p + countr_zero(m);
    }
    return portabil::primul(p, e);
}

namespace {

// The classes of the 64 bytes at p.
clase clasifica(const char* p)
{
    clase c{};
    for (unsigned i = 0; i < 4; ++i) {
        const __m128i u = incarca(p + 16 * i);
        const __m128i mic = _mm_or_si128(u, _mm_set1_epi8(0x20));
        const unsigned zec = zecimale(u);
        const auto la = [i](unsigned m) { return std::uint64_t{m} << (16 * i); };
        c.spatii |= la(spatii(u));
        c.zecimale |= la(zec);
        c.octale |= la(masca(intre(u, '0', 8)));
        c.hexa |= la(zec | masca(intre(mic, 'a', 6)));
        c.zero |= la(masca(_mm_cmpeq_epi8(u, _mm_set1_epi8('0'))));
        c.x |= la(masca(_mm_cmpeq_epi8(mic, _mm_set1_epi8('x'))));
        c.minus |= la(masca(_mm_cmpeq_epi8(u, _mm_set1_epi8('-'))));
        c.plus |= la(masca(_mm_cmpeq_epi8(u, _mm_set1_epi8('+'))));
    }
    return c;
}

}  // namespace

std::size_t lot(const char* p, const char* limita, std::int16_t* v, std::size_t max, const char*& dupa)
{
    return lot_cu(clasifica, pe_rand{}, p, limita, v, max, dupa);
}

}  // namespace nucleu::citire_rapida::sse2
#endif
