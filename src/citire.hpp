#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// Where a reader's bytes come from: a file in the program, a string in the tests.
class sursa {
public:
    virtual ~sursa() = default;
    /// Fills the front of `buf`; returns the byte count, 0 at the end of the file or on a read error.
    virtual std::size_t citeste(std::span<char> buf) = 0;
};

/// An answer file read in text mode, as a stream of 16-bit integers.
///
/// Text mode is this reader's own: every carriage return is dropped wherever it stands and a
/// byte 0x1A ends the content. The file passes through `buf` chunk by chunk; nothing else is
/// kept, so memory does not grow with the file.
class flux {
public:
    flux(sursa& s, std::span<char> tampon) : src(s), buf(tampon) {}

    /// Extracts the next integer into `v`. On failure `v` keeps its value and the stream
    /// stays failed, so every later extraction fails too.
    bool extrage(std::int16_t& v);

    /// Whether an extraction has failed.
    bool esuat() const { return rau; }

private:
    /// The next byte, not consumed, or -1 at the end of the content.
    int urm()
    {
        if (p == e && !umple())
            return -1;
        return static_cast<unsigned char>(*p);
    }
    bool umple();

    sursa& src;
    std::span<char> buf;
    char* p = nullptr;
    char* e = nullptr;
    bool gata = false;  // the content has ended: nothing more is read from `src`
    bool rau = false;
};

/// The test number of an identifier: its leading decimal integer (white space and one sign
/// allowed before it), accumulated in 32 bits and cut to the low 16; 0 when it has no digit.
std::int16_t numar_test(const char* id);
