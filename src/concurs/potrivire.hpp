#pragma once

// Which file is which test: the committee's folder against the points table, and each
// contestant's folder against the committee's tests. Names are matched as Windows matches
// them, case aside, so that one folder gives the same scores on every system.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comparare.hpp"

namespace concurs {

// The core's names (the outcome, the points, the texts) are this library's words too.
using namespace nucleu;

/// One test of the points table, as the committee's folder names it.
struct test_concurs {
    std::int16_t nr = 0;
    /// What the checker is given: the committee's file name without ".out"; the number where
    /// no single file names the test.
    std::string id;
    std::string fisier;  ///< the committee's file as its folder names it; empty where none or several do
    std::string motiv;   ///< why the test cannot be judged; empty when it can
};

/// The committee's tests: one for each test of the table, in order, and what is wrong.
struct teste_comisie {
    std::vector<test_concurs> teste;
    std::vector<std::string> probleme;  ///< one line each, without its end
};

/// Whether `nume` is an answer's name: it ends in ".out" (in any case) after a stem.
bool e_raspuns(std::string_view nume);

/// The tests that the committee's files `fisiere` (the names of its entries that are no
/// folders) name: a file `ID.out` names the test whose number the checker reads from ID. A
/// test that no file names, or that two do, cannot be judged; a file that names no test with
/// points is a problem, and is not judged.
teste_comisie teste_din(const std::vector<std::string>& fisiere);

/// `s` with its capital letters made small, as Windows compares names: the ASCII letters and
/// those of Latin-1 and Latin Extended-A, the Romanian ones among them (Ș, Ț, Ă, Â, Î); and
/// such a letter written as its base and a combining mark (S and U+0326, as macOS writes Ș)
/// taken as the one letter, so that two names that look alike are one name.
std::string fara_majuscule(std::string_view s);

/// What an entry of a contestant's folder is, where it is neither a folder nor a regular file.
enum class fel_neobisnuit { legatura, fifo, dispozitiv, altul };

/// What a contestant's folder holds: the names of its entries that are no folders, and each
/// folder in it with the names of the files it holds.
struct continut_dosar {
    std::vector<std::string> fisiere;
    /// Each folder below it, a few levels deep, by its path from it ("build", "a/b"), with the
    /// names of the files it holds.
    std::vector<std::pair<std::string, std::vector<std::string>>> dosare = {};
    /// Those of `fisiere` that are no regular file (a link, a FIFO, a device): never an answer.
    std::vector<std::string> neobisnuite = {};
    /// What each of `neobisnuite` is, in the same order; one left out is `altul`.
    std::vector<fel_neobisnuit> feluri = {};
};

/// Whether a folder that holds `c` holds an answer of its own.
bool are_raspunsuri(const continut_dosar& c);

/// Where a test's answer stands in a contestant's folder.
struct raspuns_gasit {
    std::string fisier;  ///< the answer as the folder names it; empty where there is none
    /// Why the test is not judged although an answer seems meant for it: two files that match
    /// it, a file misnamed, an answer in a folder of its own. Empty otherwise.
    std::string motiv;
    /// Where it has no answer to judge and no `motiv`, why it counts as missing: no such file,
    /// a folder, a link or another file that is no regular one in the answer's name.
    std::string lipsa = {};
};

/// The answer to each of `teste` in the contestant's folder `c`: the file whose name is the
/// committee's, case aside. Where there is none, a near miss (`01.out` for `1.out`, `1.txt`,
/// `1.out.txt`, `build/1.out`) is the reason the test is not judged; with none, it is missing,
/// and `lipsa` says why.
std::vector<raspuns_gasit> raspunsuri_din(const std::vector<test_concurs>& teste, const continut_dosar& c);

}  // namespace concurs
