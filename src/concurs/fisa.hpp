#pragma once

// A contestant's sheet: what a committee hands over in an appeal. Each test's points and
// state, where the answer departs, the checker's own report, and the SHA-256 of every file
// judged, on one static page of its own.

#include <string>
#include <vector>

#include "concurs.hpp"

namespace concurs {

/// The sheet of contestant `r`, at place `loc`, as a page that stands in its results folder
/// (concurenti/NAME/fisa.html); `a` gives the title and the manifest (the committee's files).
/// The reports are the checker's bytes, code page 437, shown as UTF-8.
std::string fisa(const std::vector<std::string>& teste, const rezultate_concurent& r, int loc,
                 const antet_pagina& a);

}  // namespace concurs
