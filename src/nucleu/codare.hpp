#pragma once

// How text goes out: line ends, code page 437 to UTF-8 or UTF-16, markup escapes, and names
// made safe for every output (what is not UTF-8 and the control characters escaped).

#include <string>
#include <string_view>

namespace nucleu {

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

/// `text`, any bytes, as every output shows it (the page, the CSV and JSON files, the
/// terminal): well-formed UTF-8 with no control character, from which `text` can be read back.
/// Each byte that is not part of a well-formed UTF-8 sequence (a stray continuation byte, a
/// sequence cut short, an overlong form, a surrogate, a code point past U+10FFFF), each C0
/// control and DEL is written as \xNN, each C1 control (U+0080 to U+009F) and each mark that
/// reorders the text around it (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069)
/// as \uNNNN, in lowercase hex: nothing can move the cursor, retitle the window, start an
/// escape sequence or turn a row of scores round.
/// A backslash is written as two where what follows begins with x, u, a backslash or anything
/// written as an escape; other backslashes, such as a Windows path's, and all else stay as they
/// are. Read back: \\ is a backslash, \xNN the byte NN, \uNNNN the character U+NNNN, and any
/// other backslash itself; so no two texts are shown alike.
std::string afisabil(std::string_view text);

/// The text that `afisabil` showed as `shown`, read back by the rule above; what no escape of
/// it can have written (a backslash before anything else, \x without two hex digits) stays as
/// it is, so any text is read, whoever edited it.
std::string din_afisabil(std::string_view shown);

/// `text` as UTF-16, for a console that takes characters: every line feed as carriage return
/// and line feed, the bytes above 0x7F as their code page 437 characters.
std::u16string codifica_utf16(std::string_view text);

}  // namespace nucleu
