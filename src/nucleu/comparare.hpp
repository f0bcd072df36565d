#pragma once

// The test number, the points table and the comparison of two answers: the outcome as a
// value, with where the answers part, for the judges' explanations.

#include <cstdint>
#include <optional>
#include <string>

namespace nucleu {

class flux;

/// What the comparison of one test decided.
enum class Outcome {
    Incorrect,         ///< wrong length, or no answer: 0 points
    Partial,           ///< right length, wrong path: half points
    Correct,           ///< right length and path: full points
    CommitteeInvalid,  ///< the committee's file holds no answer: the test cannot be judged
};

/// An outcome with the points it earns, and where it was decided. The core writes one by its
/// members in order, with no designators, since the single-file checker builds as C++17 too.
struct Rezultat {
    Outcome verdict = Outcome::Incorrect;
    std::int16_t punctaj = 0;
    /// The committee's value that decided: 0 the length, k the k-th intersection. For
    /// `Correct`, the number of intersections compared. 0 where it was not asked for.
    std::uint64_t pozitie = 0;
    std::int16_t asteptat = 0;  ///< the committee's value there (not for `Correct`)
    std::int16_t gasit = 0;     ///< the contestant's value compared with it (not for `Correct`)
    /// The contestant's file holds no integer (`Incorrect`, nothing compared).
    bool fara_raspuns = false;
    /// The contestant's answer had ended, or stopped at a stray character, so `gasit` is the
    /// last value it gave.
    bool concurent_terminat = false;
};

/// The judgement of an answer that holds no integer: `Incorrect`, nothing compared.
inline Rezultat fara_raspuns()
{
    return {Outcome::Incorrect, 0, 0, 0, 0, /*fara_raspuns=*/true, /*concurent_terminat=*/true};
}

/// The tests that carry points, as the points table numbers them.
inline constexpr std::int16_t primul_test = 1;
inline constexpr std::int16_t ultimul_test = 10;
/// The test number of an identifier: its leading decimal integer (white space and one sign
/// allowed before it), accumulated in 32 bits and cut to the low 16; 0 when it has no digit.
std::int16_t numar_test(const char* id);

/// The same number where the identifier writes one, that is where a digit stands after the
/// white space and the sign; none otherwise (x, +x, the empty identifier).
std::optional<std::int16_t> numar_test_scris(const char* id);

/// The test's full points P: its entry in the points table, 0 outside it.
std::int16_t puncte_test(std::int16_t nrtest);

/// The points of the tests that carry them, as the help shows them: "2 4 6 6 8 10 14 14 16 20
/// (100 in all)".
std::string text_puncte();

/// The test's half points H: P / 2, truncated.
std::int16_t jumatate_test(std::int16_t nrtest);

/// Compares the contestant's answer `fconc` with the committee's `fok` for test `nrtest`.
/// Both streams must be unread; they are only read from. Without `cu_pozitie`, the position
/// is not counted, which the console report does not show.
Rezultat compara(flux& fok, flux& fconc, std::int16_t nrtest, bool cu_pozitie = true);

}  // namespace nucleu
