#pragma once

// How text goes out: line ends, code page 437 to UTF-8 or UTF-16, markup escapes, and names
// made safe for a page (UTF-8 repaired) or a terminal (control characters escaped).

#include <string>
#include <string_view>

/// How console text is put into bytes.
enum class codare {
    neschimbat,  ///< the bytes unchanged (the program's own are code page 437)
    utf8,        ///< every byte above 0x7F as the UTF-8 form of its code page 437 character
};

/// `text` as it goes out: every line feed as carriage return and line feed, and the bytes
/// above 0x7F as `c` says.
std::string codifica(std::string_view text, codare c);

/// `text`, code page 437 bytes, with every byte above 0x7F as the UTF-8 form of its
/// character and nothing else changed (line ends stay as they are).
std::string cp437_in_utf8(std::string_view text);

/// `text` for XML or HTML, in an element or a quoted attribute: & < > " as entities; with
/// `control_ca_punct`, every control character as a dot, as testlib writes its XML.
std::string escapat_marcaj(std::string_view text, bool control_ca_punct);

/// `text` with every byte that is not part of a well-formed UTF-8 sequence (a stray
/// continuation byte, a sequence cut short, an overlong form, a surrogate, a code point past
/// U+10FFFF) replaced by U+FFFD, one for each maximal ill-formed part, as Unicode recommends.
std::string utf8_valid(std::string_view text);

/// UTF-8 `text` for a terminal: each control character (C0, DEL and C1), which could move the
/// cursor, retitle the window or start an escape sequence, written as \xNN or \u00NN, and a
/// backslash as two where it would look like the start of such an escape (before x, u, a
/// backslash or a control character), so that no two texts look alike. Other backslashes, such
/// as a Windows path's, stay as they are.
std::string pentru_terminal(std::string_view text);

/// `text` as UTF-16, for a console that takes characters: every line feed as carriage return
/// and line feed, the bytes above 0x7F as their code page 437 characters.
std::u16string codifica_utf16(std::string_view text);
