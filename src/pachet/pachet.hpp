#pragma once

// What the task's package holds for each judge system: its files, their names and contents,
// the points and the limits in the judge's own keys and units, and what the committee must
// still add. Pure, as src/judecatori is for each protocol: checker-pachet reads the
// committee's folder and writes what these functions give.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pachet {

/// The judges a package is written for.
enum class judecator { icpc, cms, ejudge, polygon, kilonova, dmoj };

/// The name a judge is given on the command line (icpc, cms, ejudge, polygon, kilonova, dmoj).
std::string_view nume(judecator j);

/// The limits the package states, as the committee gives them.
struct limite {
    std::uint32_t timp_ms = 1000;     ///< the time limit, in whole milliseconds
    std::uint32_t memorie_mib = 256;  ///< the memory limit, in MiB
    std::uint32_t iesire_mib = 64;    ///< the most the contestant's program may write, in MiB
};

/// The command line, read: what to write, or why nothing can be.
struct optiuni {
    std::string eroare;  ///< a usage error (exit status 2); empty: the rest holds
    bool ajutor = false;
    bool versiune = false;
    judecator fel = judecator::icpc;
    std::string teste, pachet;  ///< TESTS_DIR and OUT_DIR, as given
    std::string nume;           ///< the problem's name: the one given, or the judge's default
    limite lim;
    std::string enunt, exemple, autor, licenta, proprietar, comparator;
    bool zip = false;  ///< icpc: the zip to upload written too, beside the folder; kilonova: always
};

/// Reads the arguments after the program's name. Options stand anywhere, as `--opt value` or
/// `--opt=value`, and `--` ends them; the first of --help, -h and --version answers.
optiuni citeste_optiuni(std::span<const std::string_view> argumente);

/// The usage line that ends a usage error, and the help.
inline constexpr const char* utilizare =
    "usage: checker-pachet icpc|cms|ejudge|polygon|kilonova|dmoj TESTS_DIR -o OUT_DIR [options]";
std::string ajutor();

/// "X holds a control character" when `text` holds a byte from 1 to 31 or 127: a terminal would
/// act on it in every message, and a command printed for pasting would not read as one line.
std::optional<std::string> control(std::string_view ce, std::string_view text);

/// Whether `text` is UTF-8 that a YAML, XML or serve.cfg reader gives back as it is: no control
/// character (C0, DEL or C1), no U+FFFE or U+FFFF, nothing past U+10FFFF, no surrogate, no
/// overlong form.
bool text_curat(std::string_view text);

/// Whether `text` begins or ends with white space as Go's strings.TrimSpace takes it off
/// (Kilonova's grader.properties reader): the ASCII blanks and Unicode's other white space.
bool alb_la_margini(std::string_view text);

/// The time limit's text (seconds, written plainly: 010.50 is 10.5) in whole milliseconds, from
/// 1 to 2^31 - 1; none for anything else.
std::optional<std::uint32_t> milisecunde(std::string_view text);
/// A time limit in seconds as the judges read a number: 1, 10.5, 0.001.
std::string secunde(std::uint32_t ms);

/// How the texts are quoted, for each reader.
std::string sir_yaml(std::string_view s);  ///< 'l''ora': a YAML string in single quotes
std::string sir_sh(std::string_view s);    ///< 'l'\''ora': one word for any POSIX shell
std::string sir_xml(std::string_view s);   ///< an XML attribute's text, for double quotes
std::string sir_cfg(std::string_view s);   ///< a serve.cfg string, in double quotes

/// Whether both of problemtools' rules take `nume` for a file or a folder: the old one's
/// (two characters at least, a letter or digit at each end) and the current one's.
bool nume_icpc(std::string_view nume);

/// What the judge reads as each limit, or why the package cannot state it.
enum class marime { timp, memorie, iesire };
struct limita {
    marime ce;
    std::string fisier;   ///< the package's file that states it; empty: the judge has no key
    std::string cheie;    ///< its key there; empty where the file holds the value alone
    std::string valoare;  ///< as written
    std::string unitate;  ///< the unit the judge reads it in
    std::string altfel;   ///< with no key: where the judge takes it from instead
};
/// Every limit of the package for `j`, time, memory and output, in that judge's own keys and
/// units.
std::vector<limita> limite_judecator(judecator j, const limite& l);

/// The comparator a judge runs from the package: checker-cms for CMS, checker-testlib for
/// ejudge; empty for the judges that compile the checker from its source.
std::string_view comparator_cerut(judecator j);

/// Whether a comparator's answer to --version is this version's, exactly.
bool versiune_buna(std::string_view program, std::string_view raspuns);

/// Whether a program's bytes hold that answer, as its own literal (between two zero bytes), for
/// a program that cannot be run here (a Linux program, read on Windows).
bool versiune_in_octeti(std::string_view program, std::string_view octeti);

/// What an ELF program's headers say of the dynamic loader.
enum class elf { nu_e_elf, dinamic, static_ };
/// Reads the program headers of an ELF file (32 or 64 bits, either byte order) from its bytes:
/// static when none is PT_INTERP, the dynamic loader's request.
elf fel_elf(std::string_view octeti);

/// A sample test: its name, and its input and answer files.
struct exemplu {
    std::string nume, intrare, raspuns;
};

/// What the package is written from.
struct intrari {
    std::string teste;                ///< the committee's folder, absolute
    std::vector<exemplu> exemple;     ///< icpc's samples
    std::string enunt;                ///< the statement: a folder (icpc) or a PDF (cms); empty: none
    std::string comparator;           ///< the comparator the package carries (cms, ejudge)
    std::string_view sursa_icpc;      ///< checker-icpc as one source file
    std::string_view sursa_polygon;   ///< checker-testlib as one standard-library source file
    std::string_view sursa_kilonova;  ///< checker-cms as one standard-library source file, C++17 too
    std::string_view sursa_dmoj;      ///< checker-dmoj as one standard-library source file
};

/// One file of the package: its text, or the file or folder copied into it.
struct fisier {
    std::string cale;      ///< its path in the package, with '/'
    std::string continut;  ///< its text, when `sursa` is empty
    std::string sursa;     ///< the file, or the folder whose tree is copied
    bool executabil = false;
    bool operator==(const fisier&) const = default;
};

/// Every file of the package, in the order they are written.
std::vector<fisier> continut(const optiuni& o, const intrari& in);

/// The CRC-32 of zip files (the polynomial 0xEDB88320), continued from `crc`.
std::uint32_t crc32(std::string_view octeti, std::uint32_t crc = 0);

/// A zip archive written file by file, stored as it is (no compression, which the judges all
/// read), each file with its Unix mode, so that a script stays executable whatever system wrote
/// the archive, and with one fixed date, so that the same package makes the same bytes.
class arhiva_zip {
public:
    /// The local header and the bytes of one file, `nume` its path with '/'; none when the
    /// archive would pass what a zip without its 64-bit extension holds (4 GiB, 65,535 files).
    std::optional<std::string> adauga(std::string_view nume, std::string_view octeti, bool executabil);
    /// The central directory and its end, written last.
    std::string sfarsit() const;

private:
    std::string central_;
    std::uint64_t pozitie_ = 0;
    std::uint32_t numar_ = 0;
};

/// What the committee reads once the package is written at `cale`: where it is, the limits it
/// states and those it cannot, what must still be added, and the command that comes next,
/// quoted for a POSIX shell, or the zip written; `windows` where the files written have no
/// executable mode.
std::string sfat(const optiuni& o, const intrari& in, std::string_view cale, bool windows);

}  // namespace pachet
