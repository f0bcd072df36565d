#pragma once

// The options every program answers before anything else: --help, -h and --version.

#include <optional>
#include <string>
#include <string_view>

#include "platforma.hpp"
#include "versiune.hpp"

/// The last line of a --help text: where to read more, as each platform has it (Windows has
/// no manual pages), in English or, `romana`, in Romanian.
inline std::string mai_mult(std::string_view program, bool romana)
{
#ifdef _WIN32
    (void)program;
    return romana ? "Mai mult: README.md\n" : "More:   README.md\n";
#else
    return romana ? "Mai mult: man " + std::string(program) + ", si README.md\n"
                  : "More:   man " + std::string(program) + ", and README.md\n";
#endif
}

/// A program's answer to --version as one literal, for the comparators that checker-pachet puts
/// in packages: where it cannot run one (a Linux program, on Windows), it finds this among the
/// program's bytes.
#define VERSIUNE_PROGRAM(program) program " " CHECKER_VERSIUNE "\n"

/// The text to write to standard output for the argument `a` when it is --help or -h (`ajutor`,
/// the program's help, then where to read more, in Romanian with `romana`) or --version (its
/// name and the version); nothing otherwise.
inline std::optional<std::string> raspuns_la(std::string_view a, std::string_view program, std::string_view ajutor,
                                             bool romana = false)
{
    if (a == "--version")
        return std::string(program) + " " + CHECKER_VERSIUNE + "\n";
    if (a == "--help" || a == "-h")
        return std::string(program) + " " + CHECKER_VERSIUNE + "\n\n" + std::string(ajutor) + mai_mult(program, romana);
    return std::nullopt;
}

/// That text for the first argument; nothing when it is none of those, and the argument is the
/// program's as usual.
inline std::optional<std::string> raspuns_informativ(int argc, char** argv, std::string_view program,
                                                     std::string_view ajutor, bool romana = false)
{
    if (argc < 2)
        return std::nullopt;
    return raspuns_la(argv[1], program, ajutor, romana);
}

/// Writes that text to standard output when there is one; true when it did, and the program
/// has nothing more to do.
inline bool raspunde_informativ(int argc, char** argv, std::string_view program, std::string_view ajutor,
                                bool romana = false)
{
    const auto r = raspuns_informativ(argc, argv, program, ajutor, romana);
    if (r)
        platforma::scrie_octeti(platforma::canal::iesire, *r);
    return r.has_value();
}

/// The same, with a help text that is made only when it is asked for.
inline bool raspunde_informativ(int argc, char** argv, std::string_view program, std::string (*ajutor)())
{
    const std::string_view a = argc > 1 ? argv[1] : "";
    return raspunde_informativ(argc, argv, program, a == "--help" || a == "-h" ? ajutor() : "");
}
