#pragma once

// What the Windows side of the platform layer shares with its tests.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platforma.hpp"

namespace platforma {

/// The byte that an append locks (`octet_zavor`), as LockFileEx takes it.
constexpr DWORD zavor_octet_sus = static_cast<DWORD>(octet_zavor >> 32);
constexpr DWORD zavor_octet_jos = static_cast<DWORD>(octet_zavor);

}  // namespace platforma
