#pragma once

// What changed between two judgings of a contest: a results folder judged again from the files
// its manifest names (a check), or a contest judged anew beside an earlier results folder (a
// rejudge). Scores and places are compared; where both folders have manifests, so are the
// files and the checker, which say why a score changed.

#include <optional>
#include <string>
#include <vector>

#include "manifest.hpp"

namespace concurs {

/// One test of one contestant whose points or files differ.
struct schimbare_test {
    std::string id;
    std::optional<int> vechi = {}, nou = {};  ///< the points; none where there was no score line
    fisier_judecat fisier_vechi = {}, fisier_nou = {};
    bool comisie = false;    ///< the committee's answer to the test changed
    bool concurent = false;  ///< the contestant's answer changed (another file, other bytes, gone)
};

/// One contestant whose results differ.
struct schimbare_concurent {
    enum class fel {
        schimbat,   ///< its total or a test's points changed
        fisiere,    ///< a file changed, and no score (a check says so)
        doar_locul, ///< only its place moved, as others' totals changed
        adaugat,    ///< judged now, not before
        plecat,     ///< judged before, not now
    };
    std::string nume;
    fel f = fel::schimbat;
    std::optional<int> total_vechi = {}, total_nou = {}, loc_vechi = {}, loc_nou = {};
    std::vector<schimbare_test> teste = {};
};

/// Every difference between the old judging and the new.
struct comparatie {
    /// Both folders have manifests: why a score changed can be said. Without, it is unknown.
    bool cu_manifest = false;
    bool checker_schimbat = false;  ///< the checker's program is another (by its SHA-256)
    std::string checker_vechi, checker_nou;  ///< their versions and hashes, where it changed
    bool limita_schimbata = false;           ///< the time limit of a run is another
    unsigned secunde_vechi = 0, secunde_nou = 0;
    std::vector<std::string> teste_comisie;  ///< the tests whose committee answer changed
    std::vector<std::string> teste_adaugate, teste_plecate;
    /// In the new ranking's order, then those that are gone.
    std::vector<schimbare_concurent> concurenti;
    /// Nothing differs: no score, no place, no file, no program.
    bool nimic() const;
};

/// Compares the results folder `vechi` with `nou`. Contestants are matched by name, tests by
/// identifier; the fields of the manifests that differ from one run to the next are ignored.
comparatie compara(const publicata& vechi, const publicata& nou);

/// Why the points of `t` changed, in words: the committee's answer, the contestant's answer,
/// the checker; "motiv necunoscut" where neither folder's manifest tells.
std::string de_ce(const comparatie& c, const schimbare_test& t);

/// The differences for the terminal, one line each, for a rejudge (`verificare` false: what
/// changed in the ranking) or a check (every contestant, test and file that differs).
std::string text_comparatie(const comparatie& c, bool verificare);

/// The differences as a section of the page, above the ranking.
std::string html_comparatie(const comparatie& c, const std::string& dosar_vechi);

/// The differences as a JSON object, its lines indented by `indent` spaces past the first.
std::string json_comparatie(const comparatie& c, const std::string& dosar_vechi, int indent);

}  // namespace concurs
