#pragma once

#include <cstdint>
#include <string>

#include "comparare.hpp"

/// The verdict report of `o` for a test of full points `p` and half points `h`, as code page
/// 437 text with bare line feeds. Empty for an outcome that has no report.
std::string raport(Outcome o, std::int16_t p, std::int16_t h);
