#pragma once

// A string as a byte source, handed out in reads of a chosen size, and fixtures made visible.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "citire.hpp"

/// A byte source over a string, handing out at most `bucata` bytes per read, so that a small
/// piece crosses every chunk boundary a file could have.
class sursa_sir : public sursa {
public:
    explicit sursa_sir(std::string_view s, std::size_t marime = 1 << 16) : rest(s), bucata(marime) {}

    std::size_t citeste(std::span<char> buf) override
    {
        std::size_t n = std::min({rest.size(), buf.size(), bucata});
        std::copy_n(rest.data(), n, buf.data());
        rest.remove_prefix(n);
        citiri += n != 0;
        return n;
    }

    /// How many reads gave bytes.
    int citiri = 0;

private:
    std::string_view rest;
    std::size_t bucata;
};

/// A string source and a stream over it, with a reader buffer of `tampon` bytes.
struct flux_sir {
    explicit flux_sir(std::string_view s, std::size_t tampon = 1 << 16, std::size_t bucata = 1 << 16)
        : src(s, bucata), buf(std::make_unique_for_overwrite<char[]>(tampon)), f(src, {buf.get(), tampon})
    {
    }
    sursa_sir src;
    std::unique_ptr<char[]> buf;  // left uninitialised, as a file's window is
    flux f;
};

/// `s` with its control and non-ASCII bytes escaped, so a stray carriage return shows.
inline std::string vizibil(std::string_view s)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : s) {
        auto b = static_cast<unsigned char>(ch);
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else if (ch == '\t')
            out += "\\t";
        else if (ch == '\\')
            out += "\\\\";
        else if (b < 0x20 || b >= 0x7F)
            out += {'\\', 'x', hex[b >> 4], hex[b & 15]};
        else
            out += ch;
    }
    return out;
}
