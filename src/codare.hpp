#pragma once

#include <string>
#include <string_view>

/// How console text is put into bytes.
enum class codare {
    cp437,  ///< the bytes unchanged
    utf8,   ///< every byte above 0x7F as the UTF-8 form of its code page 437 character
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

/// `text` as UTF-16, for a console that takes characters: every line feed as carriage return
/// and line feed, the bytes above 0x7F as their code page 437 characters.
std::u16string codifica_utf16(std::string_view text);
