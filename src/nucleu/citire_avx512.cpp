// The reader's fast paths at the AVX-512 level; citire_rapida.hpp states their contract.

#include "citire_avx512.hpp"

#include "citire_portabil.hpp"

#ifdef CITIRE_AVX512
#include <immintrin.h>

namespace citire_rapida::avx512 {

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

}  // namespace citire_rapida::avx512
#endif
