#pragma once

// What a contest says of each test rather than of each contestant: how many got it right,
// half, wrong or not at all; the answers that several contestants share and the committee
// does not; and the page's section of tables and charts that shows them.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "concurs.hpp"

namespace concurs {

/// How many contestants each state of one test has.
struct statistica_test {
    std::array<std::size_t, 6> stari{};  ///< by `stare_test`, in its order
    std::size_t cate(stare_test s) const { return stari[static_cast<std::size_t>(s)]; }
};

/// Each of `teste` tests, in order, over the contestants `c`.
std::vector<statistica_test> statistica(std::size_t teste, const std::vector<rezultate_concurent>& c);

/// One answer that two or more contestants gave to a test, judged and not right (half or
/// wrong), with at least one intersection after the length: the same integers as the checker
/// read them. So many contestants that agree against the committee's answer more likely point
/// at a fault in that answer than at chance.
struct raspuns_comun {
    std::size_t test;                     ///< its index among the tests
    std::vector<std::size_t> concurenti;  ///< indices into the contestants, in their order
    citit_raspuns raspuns;
};

/// Every such answer, the most shared first, then by test; none where `citite` records
/// nothing.
std::vector<raspuns_comun> raspunsuri_comune(std::size_t teste, const std::vector<rezultate_concurent>& c);

/// The first integers of an answer as the outputs show them: "12 3 5", then "..." where it
/// holds more.
std::string inceput_raspuns(const citit_raspuns& r);

/// The shared answers for the terminal, after the table: a heading and one line each
/// ("  testul 7: 3 concurenti au acelasi raspuns: 12 3 5 ..."); empty where there is none.
std::string text_raspunsuri_comune(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);

/// The page's box above the ranking that lists the shared answers; empty where there is none.
std::string html_raspunsuri_comune(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);

/// The page's section after the ranking: a table of each test's states, the rule of shared
/// answers, and two charts drawn in the page (each test's states, the spread of the totals).
std::string html_statistica(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);

}  // namespace concurs
