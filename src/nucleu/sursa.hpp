#pragma once

// The byte source: the minimum that the reader needs of a file, abstract so that the tests
// hand it a string and the programs a file.

#include <cstddef>

#include "limbaj.hpp"

namespace nucleu {

/// Where a reader's bytes come from: a file in the program, a string in the tests.
class sursa {
public:
    virtual ~sursa() = default;
    /// Fills the front of `buf`; returns the byte count, 0 at the end of the file or on a read error.
    virtual std::size_t citeste(span<char> buf) = 0;
};

}  // namespace nucleu
