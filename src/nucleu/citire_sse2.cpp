// The reader's fast paths at the SSE2 level; citire_rapida.hpp states their contract.

#include "citire_sse2.hpp"

#include "citire_portabil.hpp"

#ifdef CITIRE_RAPIDA
namespace citire_rapida::sse2 {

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
            r.intregi += doi_in_sir_cu_zero(x, y, q + static_cast<unsigned>(std::countr_zero(z)), n);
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
            return p + std::countr_zero(m);
    }
    return portabil::primul(p, e);
}

}  // namespace citire_rapida::sse2
#endif
