#pragma once

// What the shells for judge systems share: the committee's answer opened by its name, and the
// contestant's answer judged against it.

#include <cstdint>

#include "judecatori.hpp"
#include "platforma.hpp"

/// Judges the contestant's answer `conc` against the committee's answer file `comisie`, for
/// test `nrtest`. A committee's file that cannot be opened or holds no answer is the judge's
/// error; a contestant's file that is not open counts as an output with no integer.
test_judecat judeca_fisierele(const char* comisie, platforma::fisier& conc, std::int16_t nrtest);
