#pragma once

// The single-file sources that checker-pachet puts in packages, made by the build from the
// project's own sources (cmake/sursa_unica.cmake) and kept in the program, so that it needs no
// file beside it to find, from a build folder, installed or on Windows alike.

#include <string_view>

namespace pachet {

/// The text of checker-NAME.cpp, the single-file source of the judge NAME in the build's table
/// (icpc, polygon); empty for a name not there.
std::string_view sursa_unica(std::string_view nume);

}  // namespace pachet
