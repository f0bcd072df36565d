// How text goes out: line ends as CR LF, code page 437 as UTF-8 or UTF-16, markup escaped,
// UTF-8 repaired, and names escaped where they are not UTF-8 or hold control characters.

#include "codare.hpp"

namespace nucleu {

namespace {

// Code page 437, bytes 0x80 to 0xFF.
constexpr char16_t cp437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Covers U+0080 to U+FFFF outside the surrogates, which is enough because the callers pass only
// entries of `cp437`. A value below 0x80 would come out as an overlong pair, so ASCII must not be
// sent here.
void adauga_utf8(std::string& out, char16_t u)
{
    if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
    } else {
        // For example, 0x2550 gives E2 95 90, while 0x00C7 takes the two-byte branch and gives C3
        // 87.
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (u & 0x3F));
}

}  // namespace

// Expects bare line feeds: a CR already before one is kept, so CR LF would become CR CR LF.
std::u16string codifica_utf16(std::string_view text)
{
    std::u16string out;
    // The extra quarter leaves room for line feeds, which grow to two units; a text with more of
    // them only makes the string reallocate.
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        // Plain `char` may be signed; without the cast a byte from 0x80 up could be negative, fail
        // the comparison and miss the table.
        auto b = static_cast<unsigned char>(ch);
        if (ch == '\n')
            out += u"\r\n";
        else
            out += b >= 0x80 ? cp437[b - 0x80] : static_cast<char16_t>(b);
    }
    return out;
}

// Goes byte by byte, so under `codare::utf8` a text that is already UTF-8 would be encoded a
// second time. Under `neschimbat` only the line feeds change.
std::string codifica(std::string_view text, codare c)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        auto b = static_cast<unsigned char>(ch);
        if (ch == '\n')
            out += "\r\n";
        else if (b >= 0x80 && c == codare::utf8)
            adauga_utf8(out, cp437[b - 0x80]);
        else
            out += ch;
    }
    return out;
}

std::string cp437_in_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80)
            adauga_utf8(out, cp437[b - 0x80]);
        else
            out += ch;
    }
    return out;
}

// Each character is replaced once in a single pass, so the & of an entity just written is not
// escaped again.
std::string escapat_marcaj(std::string_view text, bool control_ca_punct)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // The cast keeps bytes from 0x80 up from counting as negative, and so as control
        // characters. With the flag set, tabs and line feeds become dots too.
        default: out += control_ca_punct && static_cast<unsigned char>(c) <= 31 ? '.' : c;
        }
    }
    return out;
}

namespace {

// The length of the well-formed UTF-8 sequence that begins at text[i], or 0 where the bytes
// from there are ill-formed.
std::size_t secventa(std::string_view text, std::size_t i)
{
    const auto octet = [&](std::size_t j) { return static_cast<unsigned char>(text[j]); };
    const unsigned char b = octet(i);
    std::size_t k = 1;
    if (b < 0x80)
        return 1;
    // The length of the sequence and the range of its second byte (Unicode's table 3-7),
    // which rules out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t n = 0;
    unsigned char jos = 0x80, sus = 0xBF;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        jos = b == 0xE0 ? 0xA0 : 0x80;
        sus = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        jos = b == 0xF0 ? 0x90 : 0x80;
        sus = b == 0xF4 ? 0x8F : 0xBF;
    }
    while (n > 0 && k < n && i + k < text.size()) {
        const unsigned char c = octet(i + k);
        if (c < (k == 1 ? jos : 0x80) || c > (k == 1 ? sus : 0xBF))
            break;
        ++k;
    }
    return n > 0 && k == n ? n : 0;
}

// The code point of the well-formed sequence of `n` bytes that `rest` begins with.
char32_t punct(std::string_view rest, std::size_t n)
{
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(rest[i])); };
    if (n == 1)
        return b(0);
    char32_t c = b(0) & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i)
        c = c << 6 | (b(i) & 0x3F);
    return c;
}

// The characters that reorder or hide what stands around them on a terminal that follows the
// Unicode bidirectional algorithm: a right-to-left override could turn a row's scores round.
bool de_directie(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Whether what `rest` begins with is written as an escape: a byte that is not UTF-8, a C0
// control or DEL (\xNN), a C1 control or a direction mark (\uNNNN).
bool scris_scapat(std::string_view rest)
{
    const std::size_t n = secventa(rest, 0);
    const auto c = static_cast<unsigned char>(rest[0]);
    return n == 0 || c < 0x20 || c == 0x7F || (n == 2 && c == 0xC2 && static_cast<unsigned char>(rest[1]) < 0xA0) ||
        (n >= 2 && de_directie(punct(rest, n)));
}

}  // namespace

std::string afisabil(std::string_view text)
{
    static const char cifre[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const auto c = static_cast<unsigned char>(rest[0]);
        std::size_t n = secventa(text, i);
        if (scris_scapat(rest)) {
            // A C1 control or a direction mark by its code point; anything else a byte at a
            // time, so that each byte of an ill-formed part can be read back.
            if (n >= 2) {
                const char32_t p = punct(rest, n);
                out += "\\u";
                for (int s = 12; s >= 0; s -= 4)
                    out += cifre[(p >> s) & 15];
            } else {
                out += "\\x";
                out += cifre[c >> 4];
                out += cifre[c & 15];
                n = 1;
            }
        } else if (c == '\\' && rest.size() > 1 &&
                   (rest[1] == 'x' || rest[1] == 'u' || rest[1] == '\\' || scris_scapat(rest.substr(1)))) {
            // Doubled only where it would look like the start of an escape, so that a Windows
            // path stays as it is.
            out += "\\\\";
        } else {
            out.append(rest.substr(0, n));
        }
        i += n;
    }
    return out;
}

std::string din_afisabil(std::string_view shown)
{
    const auto hex = [&](std::size_t i, std::size_t n, unsigned& v) {
        if (i + n > shown.size())
            return false;
        v = 0;
        for (std::size_t k = i; k < i + n; ++k) {
            const char c = shown[k];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0)
                return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        return true;
    };
    std::string out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size();) {
        unsigned v = 0;
        if (shown.compare(i, 2, "\\\\") == 0) {
            out += '\\';
            i += 2;
        } else if (shown.compare(i, 2, "\\x") == 0 && hex(i + 2, 2, v)) {
            out += static_cast<char>(v);
            i += 4;
        } else if (shown.compare(i, 2, "\\u") == 0 && hex(i + 2, 4, v)) {
            // Only C1 controls and direction marks are written so: two or three UTF-8 bytes.
            if (v < 0x800) {
                out += static_cast<char>(0xC0 | (v >> 6));
            } else {
                out += static_cast<char>(0xE0 | (v >> 12));
                out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            }
            out += static_cast<char>(0x80 | (v & 0x3F));
            i += 6;
        } else {
            out += shown[i++];
        }
    }
    return out;
}

}  // namespace nucleu
