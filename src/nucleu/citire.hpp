#pragma once

// Text-mode reading and integer extraction: the one general path, which reads any byte
// sequence by the rules; the fast paths (citire_rapida.hpp states their contract) hand over
// to it.

#include <cstddef>
#include <cstdint>

#include "limbaj.hpp"
#include "sursa.hpp"

namespace nucleu {

/// An answer file read in text mode, as a stream of 16-bit integers.
///
/// Text mode is this reader's own: every carriage return is dropped wherever it stands and a
/// byte 0x1A ends the content. The file passes through `tampon` one window at a time; nothing
/// else is kept, so memory does not grow with the file.
class flux {
public:
    /// `tampon` holds a window of the file and one byte more; it needs at least 2 bytes.
    flux(sursa& s, span<char> tampon);

    /// Extracts the next integer into `v`. On failure `v` keeps its value and the stream
    /// stays failed, so every later extraction fails too.
    bool extrage(std::int16_t& v);

    /// Whether an extraction has failed.
    bool esuat() const { return rau; }

    /// Passes over what `a` and `b` hold alike from where they stand, as far as the last white
    /// space before the first byte that differs or is neither a digit nor white space. Such
    /// bytes give both streams the same integers, in the same order, with no failure, so
    /// extracting them pairwise would find every pair equal. Sets `ultim` to the last integer
    /// passed over, if any, and adds to `*numar` how many were passed over, where `numar` is
    /// given (counting them costs a sixth of the pass). It reads on through the files as far as
    /// that goes. Both streams must stand between integers, after the same number of
    /// extractions. Returns the number of bytes passed over.
    static std::size_t sari_identice(flux& a, flux& b, std::int16_t& ultim, std::uint64_t* numar);

    /// Extracts from `a` and `b` pair by pair, `cate` at most (1 to `perechi_pe_pas`), as far as
    /// the fast reading of both goes: the pairs that are equal, then the first that is not, if
    /// it comes. Returns how many pairs, the values of the last into `va` and `vb`. The values
    /// and the places where both streams are left are those of extracting as many one by one;
    /// where the fast reading cannot go (an integer it is not sure of, the window's end near),
    /// it returns 0 and leaves both streams as they were. `b` is read first, and `a` only as
    /// far as `b` went: where `b` stops at once, only a block of it was looked at.
    static std::size_t extrage_perechi(flux& a, flux& b, std::int16_t& va, std::int16_t& vb, std::size_t cate);
    /// The most pairs `extrage_perechi` takes at a time: many, since each call ends inside a
    /// block that the next reads again; 4 KiB of values on the stack.
    static constexpr std::size_t perechi_pe_pas = 1024;

private:
    /// The next byte, not consumed, or -1 at the end of the content.
    int urm()
    {
        if (p == e && !umple())
            return -1;
        return static_cast<unsigned char>(*p);
    }
    /// Reads the next window; false at the end of the content.
    bool umple();
    /// Makes [start, end), bytes as read, a window: acts on its carriage returns and 0x1A.
    void pregateste(char* start, char* end);
    /// The most digits that `umple_brut` carries to the front of the window.
    static constexpr std::size_t brut_coada_maxima = 64;
    /// Reads on into the window with the `coada` bytes from p carried to its front, and leaves
    /// the new bytes as read, for `pregateste`; false where it cannot (the content has ended,
    /// no room, a longer carry: the window stays as it was) or where nothing more came.
    bool umple_brut(std::size_t coada);
    /// Marks the stream failed for good; false.
    bool esueaza()
    {
        rau = true;
        prag = buf.data();
        return false;
    }
    /// "No block loaded": past the window's end, so never within 64 bytes of a position in it.
    const char* fara_bloc() const { return buf.data() + buf.size(); }
    /// The integers from p on, `max` at most, into `v`, as citire_rapida::lot_de_intregi reads
    /// them, while margine_rapida bytes of the window are left; then the stream stands after
    /// the last. Returns how many.
    std::size_t lot(std::int16_t* v, std::size_t max);
    /// Whether `lot` may read here.
    bool lot_posibil() const;
    /// Extraction across windows, and every failure.
    bool extrage_incet(std::int16_t& v);
    /// Loads the block of 64 bytes at p and the mask of its blanks.
    void incarca_bloc();
    /// Accumulates the digits of base `baza` from here on, across windows.
    template <unsigned baza>
    std::uint32_t cifre();

    sursa& src;
    span<char> buf;
    char* p;           // the next byte
    char* e;           // the end of the window, where a NUL stands as a sentinel
    char* prag;        // the fast reading stops here, margine_rapida bytes before e; at once after a failure
    const char* bloc;  // the block of 64 bytes loaded for the fast reading
    std::uint64_t spatii_bloc = 0;  // its blanks, one bit a byte, the first byte lowest
    bool amestec = false;           // an integer in another base than decimal has been seen
    bool rapid;                     // the block reading is on at the level chosen
    // The reading of many integers at a time at the level chosen; none at the portable level.
    std::size_t (*lot_nivel)(const char*, const char*, std::int16_t*, std::size_t, const char*&);
    bool gata = false;  // the content has ended: nothing more is read from `src`
    bool rau = false;
};

}  // namespace nucleu
