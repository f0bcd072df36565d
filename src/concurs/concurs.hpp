#pragma once

// Judging a whole contest, the part that is pure: what each checker
// run said, the ranking, and the results as a table, CSV and a web page.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comparare.hpp"
#include "manifest.hpp"
#include "rejudecare.hpp"
#include "raport.hpp"

namespace concurs {

// The core's names (the outcome, the points, the texts) are this library's words too.
using namespace nucleu;

/// What `judeca` was asked: `COMMITTEE_DIR CONTESTANT_DIR... [-o RESULTS_DIR] [-j JOBS]
/// [-t SECONDS] [--checker CHECKER] [--fata-de OLD_RESULTS_DIR]`, the options anywhere, or
/// `--verifica RESULTS_DIR [-j JOBS] [--checker CHECKER]`.
struct optiuni_judeca {
    std::string eroare;  ///< the arguments do not have that form: why
    std::string comisie;
    std::vector<std::string> concurenti;
    std::string rezultate = "rezultate";
    unsigned fire = 0;      ///< 0: one a core
    unsigned secunde = 10;  ///< the time limit of one checker run
    std::string checker;    ///< empty: the checker beside judeca
    std::string titlu;      ///< the page's title (--titlu); empty: none
    bool liniste = false;   ///< -q: nothing on standard output
    std::string verifica;   ///< --verifica: the results folder to judge again and check; then nothing else is named
    std::string fata_de;    ///< --fata-de: an earlier results folder, to say what changed since
};
optiuni_judeca citeste_optiuni(const std::vector<std::string_view>& argumente);

/// The line that says how judeca is called, after a usage error.
inline constexpr const char* utilizare_judeca =
    "Utilizare: judeca DOSAR_COMISIE DOSAR_CONCURENT... [-o DOSAR_REZULTATE] [-j FIRE] "
    "[-t SECUNDE] [-q] [--titlu TEXT] [--checker CHECKER] [--fata-de DOSAR_VECHI]\n"
    "       judeca --verifica DOSAR_REZULTATE [-j FIRE] [--checker CHECKER]\n";

/// What judeca's --help shows, in Romanian, before the line that says where to read more.
inline constexpr const char* ajutor_judeca =
    "Utilizare: judeca DOSAR_COMISIE DOSAR_CONCURENT... [-o DOSAR_REZULTATE] [-j FIRE]\n"
    "              [-t SECUNDE] [-q] [--titlu TEXT] [--checker CHECKER] [--fata-de DOSAR_VECHI]\n"
    "       judeca --verifica DOSAR_REZULTATE [-j FIRE] [--checker CHECKER]\n"
    "\n"
    "Judeca un concurs intreg: fiecare test ID.out din dosarul comisiei, pentru fiecare dosar\n"
    "de concurent, prin rularea checker-ului intr-un dosar de lucru al sau. Un dosar care nu are\n"
    "niciun fisier .out, dar are dosare, e luat drept dosarul concurentilor: fiecare dosar din el\n"
    "e un concurent. DOSAR_REZULTATE (implicit rezultate, nou sau gol) primeste rezultate.csv,\n"
    "rezultate.json, rezultate.html si, in concurenti/, punctaj.txt si rapoartele fiecarui\n"
    "concurent. -j: concurenti deodata (implicit unul pe nucleu). -t: limita de timp a unei\n"
    "rulari (implicit 10 s). -q: nimic la iesirea standard. --titlu: titlul paginii.\n"
    "rezultate.json are un manifest: amprenta SHA-256 a fiecarui fisier judecat, versiunile,\n"
    "momentul si comanda. --fata-de: spune ce s-a schimbat fata de o judecare veche (cine, cat,\n"
    "de ce). --verifica: judeca din nou fisierele din manifest si spune ce difera (iesire 0\n"
    "nimic, 1 ceva, 2 fara manifest sau neterminat).\n"
    "Iesire: 0 totul judecat; 1 o problema listata (testele ei nu au puncte); 2 eroare de\n"
    "utilizare sau de pregatire (nu se scrie nimic).\n";

/// What a results folder holds: the three results files, each contestant's folder in
/// `dosar_concurenti`, and, until the run that writes it has ended, `fneterminat`.
inline constexpr const char* frezultate_csv = "rezultate.csv";
inline constexpr const char* frezultate_json = "rezultate.json";
inline constexpr const char* frezultate_html = "rezultate.html";
/// Each contestant's sheet, in its folder under `dosar_concurenti`; the page's links name it too.
inline constexpr const char* ffisa = "fisa.html";
inline constexpr const char* dosar_concurenti = "concurenti";
inline constexpr const char* fneterminat = "NETERMINAT.txt";

/// What one checker run gave a contestant on one test, read from its report.
enum class stare_test {
    corect,      ///< the right path: full points
    jumatate,    ///< the right length alone: half points
    gresit,      ///< a wrong answer
    lipsa,       ///< the contestant has no answer file
    nejudecat,   ///< the committee's answer is missing or holds no answer: no score line
    necunoscut,  ///< a report that is none of the checker's (the run failed)
};

/// Which report the checker wrote on standard output for test `id`: its bytes are compared
/// with each report the checker can give there.
stare_test clasifica(std::string_view raport, std::string_view id);

/// The integers of a contestant's answer as the checker reads them, where it is not the committee's.
struct citit_raspuns {
    std::uint64_t valori = 0;            ///< how many integers the answer gives
    std::vector<std::int16_t> inceput;   ///< the first of them, 8 at most
    std::string amprenta;                ///< the same for the same sequence of integers, different otherwise (a hash of all of them, hex); empty: not recorded
};

/// One contestant's results, a test a cell, in the order of the tests.
struct rezultate_concurent {
    std::string nume;  ///< the folder's name, its bytes as they are: every output shows it by `afisabil`
    std::vector<stare_test> stari;
    std::vector<std::optional<int>> puncte;  ///< the score line; none when the run wrote none
    /// The same judgement made in judeca itself, with where the answer departs; none where the
    /// test was not judged, or its answer is missing. Empty: none for any test.
    std::vector<std::optional<Rezultat>> judecati = {};
    /// Why a test has no score, where the cell should say it: the committee's folder does not
    /// name it once, the answer is misnamed, the run failed; or why its answer counts as
    /// missing (no such file, a folder, a link). Empty: no reason for any test.
    std::vector<std::string> motive = {};
    /// Each test's answer as judged, for the manifest; empty: none recorded.
    std::vector<fisier_judecat> fisiere = {};
    std::string dosar = {};  ///< the contestant's folder, for the manifest; empty: not recorded
    /// Each test's report as the checker wrote it on standard output (code page 437), for the
    /// contestant's sheet; empty where the test has no score. Empty: none for any test.
    std::vector<std::string> rapoarte = {};
    /// Per test, what the answer holds where it is judged and not right; empty: none for any test.
    std::vector<std::optional<citit_raspuns>> citite = {};
    /// Per test, what the answer writes where its judgement departs, for the explanation; empty:
    /// nothing for any test.
    std::vector<scris_concurent> scrise = {};
    int total() const;
};

/// Whether the judgement `r` made in judeca says what the checker's report `s` said.
bool se_potriveste(stare_test s, const Rezultat& r);

/// What a cell says of test `i` of `r` beside its points: where the answer departs from the
/// committee's, or why the test has no score; empty for a right answer. As `afisabil` shows it.
std::string explicatie(const rezultate_concurent& r, std::size_t i);

/// Where the page of the ranking finds the sheet of the contestant named `nume` (its results
/// folder's name): a relative URL, every byte but the unreserved ones percent-encoded.
std::string legatura_fisa(std::string_view nume);

/// The words of each state, for the page, the JSON and the legend: "corect", "lipsa"...
const char* cuvant(stare_test s);

/// The contestants ranked: by total, highest first, then by name. Each entry is an index
/// into `c` and its place; equal totals share a place (1, 1, 3).
struct loc {
    std::size_t index;
    int pozitie;
};
std::vector<loc> clasament(const std::vector<rezultate_concurent>& c);

/// The results for spreadsheets: UTF-8 after a byte-order mark, without which LibreOffice and
/// Excel take it for the machine's code page. One row per contestant, by place as `clasament`
/// ranks them (equal places by name): the name, the points of each test (`-` for a missing
/// answer, empty where no score line was written: not judged, or a problem), the total and the
/// place. A name or a test's identifier is written as `afisabil` shows it, so no control byte
/// is written; one that holds a comma, a semicolon, a tab, a quote or a line end is quoted, so
/// that it stays one cell whatever separator a spreadsheet reads it with, and one that a
/// spreadsheet would take for a formula (it begins with = + - @, a tab or a carriage return) is
/// quoted after a leading apostrophe. CR LF line ends.
std::string csv(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);

/// What the page shows above the ranking.
struct antet_pagina {
    std::string titlu;  ///< any bytes, shown by `afisabil`; empty: none beyond "Clasament"
    std::string data;   ///< when the contest was judged, as the page shows it
    /// What kept the run from judging everything, one line each as the terminal shows it
    /// (`afisabil`); empty: it is complete.
    std::vector<std::string> probleme = {};
    /// What the run did otherwise than asked without changing a result (fewer threads).
    std::vector<std::string> avertismente = {};
    /// How the contest was judged; its `judeca` empty: no manifest is written.
    manifest m = {};
    /// What changed since an earlier judging, and that judging's folder; none: no section.
    const comparatie* fata_de = nullptr;
    std::string dosar_vechi = {};
};

/// The results as one static page, readable offline and with no script: the ranking, each
/// test's maximum, a cell a test marked right, half, wrong, missing or not judged, with where
/// the answer departs, the totals out of 100; above it the answers that several contestants
/// share against the committee's, and after it each test's states (statistica.hpp). The title,
/// the tests' identifiers and the names are shown by `afisabil`, then escaped for markup.
std::string html(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c,
                 const antet_pagina& a = {});

/// The results for programs, as JSON: every test with its maximum, every contestant in the
/// order given with its place, total and, per test, the points, the state and where the answer
/// departs; each test's states counted, and the answers shared against the committee's.
/// Every string is as `afisabil` shows it, so the file is UTF-8 whatever the bytes of
/// the title, the identifiers and the names.
std::string json(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c,
                 const antet_pagina& a = {});

/// The ranking as a plain table for the console, with a legend of its marks; the names and the
/// identifiers shown by `afisabil`, as in the files.
std::string tabel(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& c);

}  // namespace concurs
