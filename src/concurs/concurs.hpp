#pragma once

// Judging a whole contest, the part that is pure: which tests there are, what each checker
// run said, the ranking, and the results as a table, CSV and a web page.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What `judeca` was asked: `COMMITTEE_DIR CONTESTANT_DIR... [-o RESULTS_DIR] [-j JOBS]
/// [-t SECONDS] [--checker CHECKER]`, the options anywhere.
struct optiuni_judeca {
    std::string eroare;  ///< the arguments do not have that form: why
    std::string comisie;
    std::vector<std::string> concurenti;
    std::string rezultate = "rezultate";
    unsigned fire = 0;      ///< 0: one a core
    unsigned secunde = 10;  ///< the time limit of one checker run
    std::string checker;    ///< empty: the checker beside judeca
};
optiuni_judeca citeste_optiuni(const std::vector<std::string_view>& argumente);

/// What one checker run gave a contestant on one test, read from its report.
enum class stare_test {
    corect,      ///< the right path: full points
    jumatate,    ///< the right length alone: half points
    gresit,      ///< a wrong answer
    lipsa,       ///< the contestant has no answer file
    nejudecat,   ///< the committee's answer is missing or holds no answer: no score line
    necunoscut,  ///< a report that is none of the checker's (the run failed)
};

/// The tests of a committee's folder: the identifiers of its `ID.out` files, in numeric
/// order (by test number, then by name: 2 before 10, 07 after 7).
std::vector<std::string> ordoneaza_teste(std::vector<std::string> identificatori);

/// Which report the checker wrote on standard output for test `id`: its bytes are compared
/// with each report the checker can give there.
stare_test clasifica(std::string_view raport, std::string_view id);

/// One contestant's results, a test a cell, in the order of the tests.
struct rezultate_concurent {
    std::string nume;  ///< the folder's name, as UTF-8
    std::vector<stare_test> stari;
    std::vector<std::optional<int>> puncte;  ///< the score line; none when the run wrote none
    int total() const;
};

/// The contestants ranked: by total, highest first, then by name. Each entry is an index
/// into `c` and its place; equal totals share a place (1, 1, 3).
struct loc {
    std::size_t index;
    int pozitie;
};
std::vector<loc> clasament(const std::vector<rezultate_concurent>& c);

/// One row per contestant: the name, the points of each test (empty where no score line was
/// written) and the total; a name with a comma, a quote or a line end quoted, and one that a
/// spreadsheet would take for a formula (it begins with = + - @, a tab or a carriage return)
/// quoted after a leading apostrophe. CR LF line ends.
std::string csv(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);

/// The results as one static page, readable offline and with no script: the ranking, a cell a
/// test marked right, half, wrong, missing or not judged, the totals out of 100.
std::string html(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);

/// The ranking as a plain table for the console.
std::string tabel(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);
