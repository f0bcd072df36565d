#pragma once

// The reader's fast paths at the AVX-512 level: the AVX2 level's, but for the pass that drops
// carriage returns, which compresses sixty-four bytes a step.

#include "citire_rapida.hpp"

#ifdef CITIRE_AVX512
// Compiled for AVX-512 (its byte instructions and the byte compression), and called only
// where the processor has it.
#define TINTA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi2,popcnt")))

namespace citire_rapida::avx512 {

TINTA_AVX512 char* fara_cr(char* p, char* e, bool& sub);

}  // namespace citire_rapida::avx512
#endif
