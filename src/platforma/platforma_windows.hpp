#pragma once

// What the Windows side of the platform layer shares with its tests.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace platforma {

/// The byte of the score file that an append locks, far beyond any real end of file, so that
/// runs in one directory append one at a time.
constexpr DWORD zavor_octet_sus = 0x7FFFFFFF;
constexpr DWORD zavor_octet_jos = 0;

}  // namespace platforma
