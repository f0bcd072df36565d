#pragma once

// checker-pachet's work on the disc: what the package is written from, read and checked
// (the committee's tests, the samples, the statement, the comparator and its version), and the
// package written whole or not at all.

#include <string>
#include <string_view>
#include <vector>

#include "pachet.hpp"

namespace pachet {

/// What the package is written from, or why it cannot be: `cod` is the exit status (2 a
/// usage error, 1 a file missing or refused), `motiv` the reason.
struct pregatire {
    intrari in;
    std::string cale;  ///< the package's folder, absolute
    int cod = 0;
    std::string motiv;
};

/// Reads and checks everything the package needs before anything is written, the package's
/// folder among it (new, or empty). The single-file sources are the program's own, by the name
/// of each in the build's table (`sursa_unica`).
pregatire pregateste(const optiuni& o, std::string_view (*sursa_unica)(std::string_view));

/// Writes the files into a new folder beside `cale` and moves it into place in one rename, and
/// with `zip` the zip of them too, as `cale`.zip: a failure or an interruption midway removes
/// what was begun and leaves `cale` as it was. Empty when written, else the reason.
std::string scrie(const std::vector<fisier>& fisiere, const std::string& cale, bool zip);

}  // namespace pachet
