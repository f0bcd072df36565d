#pragma once

// What the shells for judge systems share: the committee's answer opened by its name, and the
// contestant's answer judged against it.

#include "judecatori.hpp"
#include "platforma.hpp"

namespace judecatori {

// The core's names (the outcome, the points, the texts) are this library's words too.
using namespace nucleu;

/// Judges the contestant's answer `conc` against the committee's answer file `comisie`, for
/// test `t`. A test that is not known, and a committee's file that cannot be opened or holds
/// no answer, are the judge's error; a contestant's file that is not open counts as an output
/// with no integer.
test_judecat judeca_fisierele(const char* comisie, platforma::fisier& conc, const test_ales& t);

/// A judge's call of `argv`: the program and three files, of which the committee's answer is
/// argument `comisie` and the contestant's `concurent`, for a judge that applies the test's
/// points itself, so that any test serves (CMS, Kilonova, DMOJ). With another count of
/// arguments, the judge's error `utilizare`.
test_judecat judeca_trei_fisiere(int argc, char** argv, int comisie, int concurent, const char* utilizare);

}  // namespace judecatori
