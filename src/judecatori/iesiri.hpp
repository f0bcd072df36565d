#pragma once

// The exit statuses of the house's own programs, beside those each judge system reads, and the
// files a judge's protocol names: whatever runs a program reads its number from here too.

namespace judecatori {

/// The checker's, as `checker TEST` ends.
namespace iesire_checker {
inline constexpr int judecat = 0;            ///< judged, or a missing file reported on the console
inline constexpr int nimic_inregistrat = 1;  ///< the score line could not be written, or an answer not read
inline constexpr int fara_test = 2;          ///< no test identifier
}  // namespace iesire_checker
/// judeca's, as a whole contest ends.
namespace iesire_judeca {
inline constexpr int complet = 0;    ///< every test judged
inline constexpr int probleme = 1;   ///< a problem listed: its tests have no points
inline constexpr int pregatire = 2;  ///< a usage or set-up error: nothing written
inline constexpr int semnal = 128;   ///< interrupted: this and the signal's number
}  // namespace iesire_judeca
/// checker-pachet's, as a package is written.
namespace iesire_pachet {
inline constexpr int scris = 0;      ///< written whole
inline constexpr int nescris = 1;    ///< not written: a file missing or refused, a write failed
inline constexpr int utilizare = 2;  ///< a usage error: nothing read, nothing written
}  // namespace iesire_pachet

/// The exit statuses each judge system reads, as its own code names them.
namespace iesire_testlib {
inline constexpr int ok = 0;             ///< _ok
inline constexpr int gresit = 1;         ///< _wa
inline constexpr int format_gresit = 2;  ///< _pe: the output file is missing
inline constexpr int esec = 3;           ///< _fail: the judge's error
inline constexpr int puncte = 7;         ///< _points
}  // namespace iesire_testlib
namespace iesire_icpc {
inline constexpr int acceptat = 42;  ///< problemtools' EXIT_AC; the points in score.txt
inline constexpr int respins = 43;   ///< EXIT_WA
inline constexpr int eroare = 1;     ///< anything else is the judge's error
}  // namespace iesire_icpc
/// The feedback files an ICPC output validator writes in its feedback folder.
namespace fisiere_icpc {
inline constexpr const char* scor = "score.txt";              ///< the points, for a scoring problem
inline constexpr const char* judecator = "judgemessage.txt";  ///< for the judges
inline constexpr const char* echipa = "teammessage.txt";      ///< for the team
}  // namespace fisiere_icpc
namespace iesire_cms {
inline constexpr int judecat = 0;  ///< the outcome is on standard output
inline constexpr int eroare = 1;   ///< the judge's error: CMS fails the evaluation
}  // namespace iesire_cms
/// DMOJ's coci checkers (dmoj/contrib/coci.py, on testlib.py's codes).
namespace iesire_dmoj {
inline constexpr int acceptat = 0;  ///< AC: the case's points
inline constexpr int gresit = 1;    ///< WA
inline constexpr int eroare = 3;    ///< IE: DMOJ reports the submission's internal error
inline constexpr int partial = 7;   ///< PARTIAL: the fraction on a stderr line "partial X/Y"
}  // namespace iesire_dmoj

}  // namespace judecatori
