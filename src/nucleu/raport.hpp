#pragma once

// Every text the checker shows: the verdict reports, and in `texte` the header and the
// messages. judeca and the tests take them from here or from the golden cases.

#include <cstdint>
#include <string>
#include <string_view>

#include "comparare.hpp"

namespace nucleu {

/// The verdict report of `o` for a test of full points `p` and half points `h`, as code page
/// 437 text with bare line feeds. Empty for an outcome that has no report.
std::string raport(Outcome o, std::int16_t p, std::int16_t h);

/// The language of a judgement's explanation: judeca speaks Romanian, the judge systems English.
enum class limba { romana, engleza };

/// What the contestant's answer file itself holds about a judgement, where it was read again;
/// an explanation without it shows the values judged alone.
struct scris_concurent {
    /// The text that the answer writes for the contestant's value compared (`gasit`), where it
    /// is known for sure; empty otherwise. Only its start where `lungime` says it is longer.
    std::string text = {};
    std::uint64_t lungime = 0;  ///< the whole text's length, where `text` is its start; else 0
    /// How many integers the answer gives, where it ended early (`concurent_terminat`); 0 where
    /// that is not known.
    std::uint64_t valori = 0;
};

/// Where judgement `r` was decided, in plain ASCII words of `l`, from one table of words:
/// "lungimea corecta; intersectia 6 difera: asteptat 32, gasit 33", or "the length is right;
/// intersection 6 differs: expected 32, found 33". With what answer `s` writes, the value found
/// as written, and the 16-bit value read where that is another: "gasit 777777 (citit -8655)";
/// and an answer that ended early said to be so: "lungimea corecta; raspunsul se opreste dupa
/// lungime (15)".
std::string explica(const Rezultat& r, limba l, const scris_concurent& s = {});

/// Every other text the checker shows, as code page 437 text with bare line feeds. Programs
/// that read the checker's output (judeca) and the tests take them from here; the golden
/// cases hold the bytes that reach the console.
namespace texte {

/// The header of every run: "TESTUL ", the identifier, " : ", then an empty line.
std::string antet(std::string_view id);

inline constexpr std::string_view comisie_lipsa = "Fisierul comisiei nu exista!\n";
inline constexpr std::string_view concurent_lipsa = "Fisierul tulbixa.out  nu exista!\n";  // two blanks
inline constexpr std::string_view comisie_invalida = "Fisierul comisiei nu contine un raspuns valid!\n";
inline constexpr std::string_view utilizare = "Utilizare: checker TEST\n";

/// What the checker's --help shows, in English, with the points table's own points, before
/// the line that says where to read more.
std::string ajutor();

/// On standard error, when the score line did not reach the score file: with the system's
/// reason, when there is one.
std::string punctaj_nescris(std::string_view motiv);

/// On standard error, when answer file `nume` is there and cannot be read, for `motiv`.
std::string nu_poate_fi_citit(std::string_view nume, std::string_view motiv);

}  // namespace texte

}  // namespace nucleu
