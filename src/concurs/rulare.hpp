#pragma once

// Judging a contest by the checker's own runs: each contestant's tests in order, in a scratch
// folder of the worker's, the score file carried from run to run as the per-test loop would,
// and every failure kept as a problem of that test, never as points.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "concurs.hpp"
#include "platforma.hpp"
#include "potrivire.hpp"

namespace concurs {

// The core's names (the outcome, the points, the texts) are this library's words too.
using namespace nucleu;

/// One contestant's folder and what judging it gave.
struct concurent {
    std::filesystem::path dosar;
    std::filesystem::path nume;               ///< the folder's own name, which its results folder takes
    bool citibil = true;                      ///< false: every answer counts as missing
    std::vector<raspuns_gasit> raspunsuri{};  ///< each test's answer in the folder, or why none is judged
    rezultate_concurent r{};
    std::string probleme{};  ///< one line a problem, for the end
};

/// What judging each contestant needs, the same for all.
struct concurs_de_judecat {
    const std::filesystem::path& comisie;  ///< the committee's folder
    const std::vector<test_concurs>& teste;
    const std::filesystem::path& rezultate;  ///< where each contestant's results folder goes
    const std::string& checker;
    std::chrono::milliseconds limita;  ///< of one checker run
    /// The SHA-256 of each test's committee answer when judging began: a run that reads other
    /// bytes is not recorded. Empty, or a test's empty: not checked.
    const std::vector<std::string>& sha_comisie;
};

/// A worker's scratch folder, kept from one contestant to the next: the committee's answers are
/// linked into it as the tests first need them and stay, the contestant's answer is put anew
/// for each run, and the score file is left as the last run wrote it. Making and removing
/// files is what costs a run most, beyond the checker's own start: on ext4, a file made where
/// one was just removed costs a search of the recently deleted inodes, and one written over
/// costs a flush.
struct dosar_lucru {
    std::filesystem::path d;
    std::map<std::string, platforma::stare_deschidere> comisie{};  ///< the committee's answers put, and how
    bool punctaj_la_zi = true;  ///< its punctaj.txt is the contestant's so far (none where there is none)
};

/// Judges every test of contestant `c`, one after the other, as the per-test loop would, into
/// `c.r` and its results folder: its punctaj.txt passes from each run to the next. A test that
/// could not be judged has no score, is listed in `c.probleme`, and leaves the score file as it
/// was before it. Returns early, with the rest unjudged, once the program is interrupted.
void judeca_concurent(concurent& c, const concurs_de_judecat& z, dosar_lucru& l);

}  // namespace concurs
