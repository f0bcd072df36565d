#pragma once

// What a results folder records of how it was made, beside the scores: the files judged and
// their hashes, the programs that judged them, when and how. Enough to judge it again, and to
// show that a published score came from given files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace concurs {

/// A file judged: its name as its folder names it, and the SHA-256 of the bytes judged.
struct fisier_judecat {
    std::string fisier;  ///< empty: there was none
    std::string sha256;  ///< 64 hex digits; empty where it was not read whole
};

/// How a contest was judged. The fields after `comisie` differ from one run to the next and
/// are marked so in the JSON: a check or a rejudge compares none of them.
struct manifest {
    std::string judeca;            ///< judeca's version; empty: no manifest
    std::string checker_versiune;  ///< what the checker says to --version, its first line
    std::string checker_sha256;
    unsigned secunde = 0;                 ///< the time limit of one run
    std::vector<fisier_judecat> comisie;  ///< the committee's answer to each test, in the tests' order
    std::string judecat_la;               ///< the date and time, ISO 8601 with the offset of its zone
    std::vector<std::string> comanda;     ///< judeca's arguments, its own name first
    std::string checker;                  ///< the checker's path
    std::string dosar_comisie;            ///< the committee's folder
};

/// One test of one contestant, as a results folder records it.
struct test_publicat {
    std::string id;
    std::optional<int> puncte;
    std::string stare;     ///< the state's word ("corect", "lipsa"...)
    fisier_judecat fisier; ///< the answer judged
};

/// One contestant, as a results folder records it.
struct concurent_publicat {
    std::string nume;
    int loc = 0, total = 0;
    std::vector<test_publicat> teste;
    std::string dosar;  ///< the contestant's folder; empty: not recorded
};

/// What a results folder says, read back from its rezultate.json; names and paths as their
/// bytes are, every escape read back.
struct publicata {
    bool complet = false;
    std::optional<manifest> m;  ///< none: the folder was made before manifests were written
    std::vector<std::string> teste;
    std::vector<concurent_publicat> concurenti;
};

/// A JSON string: the text as `afisabil` shows it, which is UTF-8 with no control character,
/// whatever its bytes (or, `afisat`, the text so shown already); quotes and backslashes escaped.
std::string sir_json(std::string_view s, bool afisat = false);

/// `text`, a rezultate.json, read; none, with `eroare` set, when it is not one.
std::optional<publicata> citeste_publicata(std::string_view text, std::string& eroare);

/// The manifest as a JSON object, its lines indented by `indent` spaces past the first.
std::string json_manifest(const manifest& m, int indent);

/// The manifest as a person reads it, a section of the page: the programs, the time, the
/// command line and the committee's files with their hashes (`teste` their identifiers).
std::string html_manifest(const manifest& m, const std::vector<std::string>& teste);

}  // namespace concurs
