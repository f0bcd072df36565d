#pragma once

// What the shells for judge systems say about a judgement: testlib, the ICPC problem package
// format, CMS and DMOJ. Pure: the shells write what these functions give.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "comparare.hpp"
#include "iesiri.hpp"
#include "limbaj.hpp"

namespace judecatori {

// The core's names (the outcome, the points, the texts) are this library's words too.
using namespace nucleu;

/// What each shell's --help shows, before the line that says where to read more.
inline constexpr const char* ajutor_testlib =
    "Usage: checker-testlib [--testset X] [--group Y] INPUT OUTPUT ANSWER [RESULT [-appes]]\n"
    "\n"
    "The checker for testlib judges (Polygon, ejudge), speaking testlib's protocol: exit 0 ok,\n"
    "7 points (the right length alone), 1 wrong answer, 2 no output file, 3 the judge's error.\n"
    "The test is Y when Y begins with a number, else the number that the answer file's name\n"
    "begins with, up to its last dot (007.ans is test 7); with neither, FAIL.\n";
inline constexpr const char* ajutor_icpc =
    "Usage: checker-icpc INPUT ANSWER FEEDBACK_DIR [TEST [args]] < TEAM_OUTPUT\n"
    "\n"
    "The output validator for ICPC-format judges (DOMjudge, Kattis, problemtools): exit 42 with\n"
    "the points in FEEDBACK_DIR/score.txt, 43 wrong answer, 1 the judge's error. TEST, the first\n"
    "flag, is the test identifier; missing or with no number at its start, the test is the number\n"
    "the answer file's name begins with (07.ans is test 7), and with neither, the judge's error.\n";
inline constexpr const char* ajutor_cms =
    "Usage: checker-cms INPUT CORRECT_OUTPUT USER_OUTPUT\n"
    "\n"
    "The comparator for CMS: prints 1.0, 0.5 (the right length alone) or 0.0, and on standard\n"
    "error translate:success, translate:partial or translate:wrong.\n";
inline constexpr const char* ajutor_dmoj =
    "Usage: checker-dmoj INPUT OUTPUT ANSWER\n"
    "\n"
    "The checker for DMOJ, a bridged checker of type coci: exit 0 accepted, 7 with the line\n"
    "partial 1/2 on standard error (the right length alone), 1 wrong answer, 3 the judge's error\n"
    "with its cause on standard output. The case's points are DMOJ's.\n";

/// A judged test, or the reason it could not be judged.
struct test_judecat {
    std::int16_t nrtest = 0;
    std::int16_t p = 0;  ///< the test's full points
    std::int16_t h = 0;  ///< its half points
    bool judecat = false;
    Rezultat r;          ///< the judgement, when judged
    std::string eroare;  ///< the judge's error, when not judged: its cause
    /// The contestant's output file could not be opened (testlib: a wrong output format).
    std::string fara_iesire;
    /// The committee's answer is not there: the judge's error, which testlib names in its own
    /// words.
    bool comisie_lipsa = false;
};

/// The test number of a committee's answer file: its base name up to the last dot, read as
/// the checker reads its identifier (white space, a sign, decimal digits), or none when no
/// digit stands there, where the checker would take 0 (07.ans and tests/07.a give 7, 0.ans
/// gives 0, x.ans and testdata.out none).
std::optional<std::int16_t> numar_test_din_cale(std::string_view cale);

/// The test a judge asks for, or why it is not known.
struct test_ales {
    std::int16_t nrtest = 0;
    std::string eroare;  ///< empty: known
};

/// The test of a judgement: the number in `spus`, the judge's own statement of the test
/// (`cum` says what it is: a flag, an option), when it holds one; else the number of the
/// answer file `raspuns`. Neither: not known, the judge's error, since any points would be
/// a guess.
test_ales alege_test(std::optional<std::string_view> spus, std::string_view cum, std::string_view raspuns);

/// How a testlib checker was called: `check <input> <output> <answer> [<result> [-appes]]`,
/// with `--testset X` and `--group Y` anywhere, which testlib takes out.
struct apel_testlib {
    std::string eroare;  ///< the arguments do not have that form: testlib's words for it
    std::string intrare, iesire, raspuns;
    std::string rezultat;              ///< the result file; empty for none
    bool appes = false;                ///< the result file in testlib's XML
    std::optional<std::string> grupa;  ///< Y, the last one given, as testlib keeps it
};
apel_testlib citeste_apel_testlib(span<const std::string_view> argumente);

/// testlib's own words for what goes wrong around a judgement, as testlib 0.9.45 writes them.
namespace texte_testlib {
/// The contestant's output is not there: a wrong output format.
inline std::string iesire_lipsa(std::string_view iesire)
{
    return "Output file not found: \"" + std::string(iesire) + "\"";
}
/// The contestant's output is a folder, a device or the like: a wrong output format too.
inline std::string iesire_necitibila(std::string_view iesire, std::string_view de_ce)
{
    return "Output file cannot be read: \"" + std::string(iesire) + "\" (" + std::string(de_ce) + ")";
}
/// The committee's answer is not there: the judge's error.
inline std::string raspuns_lipsa(std::string_view raspuns)
{
    return "Answer file not found: \"" + std::string(raspuns) + "\"";
}
/// The result file the judge named cannot be written: the judge's error.
inline constexpr const char* rezultat_nescris = "Can not write to the result file";
}  // namespace texte_testlib

/// A testlib checker's verdict, byte for byte as testlib 0.9.45 writes it: the exit status,
/// the text on standard error (the verdict, or with a result file only a pointer to it), and
/// the result file's contents.
struct verdict_testlib {
    int cod;
    std::string eroare;
    std::string fisier;
    bool operator==(const verdict_testlib& o) const { return cod == o.cod && eroare == o.eroare && fisier == o.fisier; }
};
verdict_testlib pentru_testlib(const test_judecat& j, const apel_testlib& apel);

/// An ICPC output validator's verdict: its exit status and the feedback files' contents
/// (`scor` empty: no score.txt).
struct verdict_icpc {
    int cod;
    std::string scor;
    std::string judecator;
    std::string echipa;
    bool operator==(const verdict_icpc& o) const
    {
        return cod == o.cod && scor == o.scor && judecator == o.judecator && echipa == o.echipa;
    }
};
verdict_icpc pentru_icpc(const test_judecat& j);

/// A CMS comparator's verdict: its exit status, standard output and standard error. The
/// output is the outcome alone (1.0, 0.5, 0.0); the test's points are the task's. Standard
/// error ends with where the answers part, for the administrators, unless `cu_administratori` is
/// false: for a judge that shows it whole to the contestant, where it would tell one value of the
/// committee's path a submission.
struct verdict_cms {
    int cod;
    std::string iesire;
    std::string eroare;
    bool operator==(const verdict_cms& o) const { return cod == o.cod && iesire == o.iesire && eroare == o.eroare; }
};
verdict_cms pentru_cms(const test_judecat& j, bool cu_administratori = true);

/// A DMOJ coci checker's verdict: its exit status, standard output (the feedback DMOJ shows, or
/// for the judge's error its cause, which DMOJ puts in the internal error) and standard error
/// (the fraction of the case's points, for a partial answer, on a line of its own, then where
/// the answers part). The fraction is the same for every test: DMOJ holds the case's points.
struct verdict_dmoj {
    int cod;
    std::string iesire;
    std::string eroare;
    bool operator==(const verdict_dmoj& o) const { return cod == o.cod && iesire == o.iesire && eroare == o.eroare; }
};
verdict_dmoj pentru_dmoj(const test_judecat& j);

}  // namespace judecatori
