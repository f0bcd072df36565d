#pragma once

// A contestant's answer read again where it is not right: its integers as the checker reads
// them, and the text it writes for one of them, for the explanations in its own terms.

#include <cstddef>
#include <cstdint>

#include "concurs.hpp"
#include "raport.hpp"
#include "sursa.hpp"

namespace concurs {

// The core's names (the outcome, the points, the texts) are this library's words too.
using namespace nucleu;

/// The integers of the answer in `s`, unread, as the checker reads them: up to its end, a byte
/// 0x1A, or the first extraction that fails. The fingerprint is a 64-bit FNV-1a of the values,
/// two bytes each, the low byte first.
citit_raspuns citeste_raspuns(sursa& s);

/// A text longer than this shows its first `text_inceput` bytes and its length.
inline constexpr std::size_t text_maxim = 24;
inline constexpr std::size_t text_inceput = 20;

/// The text that the answer in `s`, unread, writes for its integer number `al` (0 the first),
/// which the checker read as `valoare`. The answer's words are its bytes between blanks, as the
/// checker's text mode leaves them (carriage returns dropped, the end at 0x1A); the text is
/// word number `al` where the reader takes each word before it, and that word, as one whole
/// integer, and that one as `valoare`. Where it does not, the text is not known for sure, and
/// none is given. Where the text is longer than `text_maxim`, its start and its length.
scris_concurent text_scris(sursa& s, std::uint64_t al, std::int16_t valoare);

}  // namespace concurs
