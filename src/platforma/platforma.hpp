#pragma once

// The one place that knows the operating system: the console, the files of a run and the
// programs it starts. Its sides: platforma_posix.cpp (Linux and other POSIX systems),
// platforma_windows.cpp, and platforma_standard.cpp in the C++ standard library alone, for
// the single source file that Polygon compiles (files and output only). Every argument, path
// and name that it takes or gives is UTF-8 text; the Windows side speaks UTF-16 to the system.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "limbaj.hpp"
#include "sursa.hpp"

namespace platforma {

/// Replaces `argc` and `argv` by the program's arguments as UTF-8, read again on Windows from
/// its UTF-16 command line, where `main` gets them in the ANSI code page, which loses every
/// letter that it lacks; elsewhere they are the bytes they came as, and are left. Call it
/// first: what it gives lives until the program ends.
void citeste_argumente(int& argc, char**& argv);

/// The paths that the argument `a` stands for, in a list of folders. On Windows, whose shells
/// expand no wildcard, an `a` with `*` or `?` in its last component is a pattern: it stands
/// for every folder that matches it (never `.` or `..`), each as `a` up to that component and
/// then the folder's name, in the order of their bytes, and for none when none matches. Any
/// other `a`, and every one on POSIX, whose shell has expanded the patterns, stands for itself.
std::vector<std::string> extinde(const std::string& a);

/// Readies the process for a run, before it opens anything: standard input, output and error
/// that are closed are opened on the null device (so that no file of the run takes their
/// place); a pipe closed by its reader and a file-size limit make a write fail (SIGPIPE and
/// SIGXFSZ are ignored) instead of killing the program; and the console's character set is
/// read (its code page 437 text is shown as UTF-8 on a terminal with a UTF-8 locale).
void porneste();

/// Blanks the terminal in its current colours and puts the cursor at the top-left corner,
/// acting on the terminal itself, never through standard output. Without one, does nothing.
void curata_ecran();

/// Writes the program's own code page 437 text to standard output, every line feed as CR LF.
/// Where standard output shows characters (a UTF-8 terminal, a Windows console), the bytes
/// above 0x7F go out as the characters they stand for; everywhere else, unchanged.
void scrie_text(std::string_view text);

/// Writes the user's bytes (the identifier) to standard output, every line feed as CR LF and
/// nothing else changed. A Windows console shows them as the UTF-8 that they are.
void scrie_octeti_crlf(std::string_view text);

/// Writes the program's own text (UTF-8) to standard error, every line feed as CR LF and
/// nothing else changed; a Windows console shows its characters.
void scrie_eroare_crlf(std::string_view text);

/// Where bytes go unchanged, for programs that speak to a judge system rather than a console.
enum class canal { iesire, eroare };

/// Writes `bytes` to standard output or standard error exactly as they are.
void scrie_octeti(canal c, std::string_view bytes);

/// Writes UTF-8 text to standard output or standard error: where that is a Windows console,
/// as the characters it stands for, whatever the console's code page; everywhere else, the
/// bytes unchanged. 0 when all of it was written, else the system's error code (a reader
/// that closed its pipe, a full disk).
int scrie_utf8(canal c, std::string_view text);

/// Whether standard output is a terminal (or a Windows console).
bool iesire_terminal();

/// The full path of the running program, or empty when it cannot be found.
std::string cale_program();

/// How a program that `ruleaza` started ended.
struct sfarsit_rulare {
    enum class fel {
        iesit,         ///< it exited by itself, with status `cod`
        semnal,        ///< it was killed by signal `cod` (or, on Windows, ended by exception `cod`)
        timp_depasit,  ///< it ran past its time limit and was killed
        intrerupt,     ///< the program was interrupted meanwhile, and this run with it
        nepornit,      ///< it could not be started; `cod` is the system's error code
    };
    fel cum = fel::nepornit;
    int cod = 0;
    /// What it wrote on its standard output and on its standard error, `captura_maxima` bytes
    /// of each at most.
    std::string iesire{}, erori{};
    /// The system's error code where one of them could not be read to its end, else 0.
    int cod_captura = 0;
    /// Whether it exited by itself with status 0.
    bool bun() const { return cum == fel::iesit && cod == 0; }
    /// The end in words, after the program's name in a list of problems: "a iesit cu starea 1",
    /// "a fost oprit de semnalul SIGKILL".
    std::string text() const;
};

/// Runs `program` with `argumente` in the folder `dosar`, with no terminal or console of its
/// own (so it can clear no screen), standard input empty, and standard output and standard
/// error captured. After `limita` it is killed. It runs in a process group (a job object on
/// Windows) of its own, which is killed when it ends, so that nothing it started outlives it.
/// Once it has started, `intre_timp` is called, while it runs: work that need not wait for it.
sfarsit_rulare ruleaza(const std::string& program, const std::vector<std::string>& argumente, const std::string& dosar,
                       std::chrono::milliseconds limita, const std::function<void()>& intre_timp = {});

/// The most of a program's standard output, or of its standard error, that `ruleaza` keeps.
inline constexpr std::size_t captura_maxima = std::size_t{1} << 20;

/// The byte of the score file that an append locks, far beyond any real end of file, so that
/// runs in one directory append one at a time: the same byte on every system.
inline constexpr std::uint64_t octet_zavor = std::uint64_t{0x7FFFFFFF} << 32;

/// How long an append waits for that lock, on every system. A run holds it for microseconds:
/// one held this long is someone else's (a script's, or a process that hung), and the line
/// then goes out without it, as it does where the file system has no locks.
inline constexpr std::chrono::milliseconds asteptare_zavor{2000};

/// From now on, an interruption (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM or
/// SIGXCPU; Ctrl-C or Ctrl-Break) does not end the program: it kills every program that
/// `ruleaza` is running, makes every later `ruleaza` return `intrerupt` at once, and is left
/// for `intrerupere` to report. A signal that the program was started ignoring (SIGHUP under
/// nohup) stays ignored. Call it before any other thread is started.
void opreste_la_intrerupere();

/// The signal that interrupted the program (on Windows, SIGINT for any console event), or 0.
int intrerupere();

/// The name of signal `semnal`, such as "SIGINT".
std::string nume_semnal(int semnal);

/// How many threads the processor runs at once; at least 1.
unsigned nuclee();

/// Runs `lucru` on `n` threads at once (1 to 64) and returns when every one has returned, with
/// how many ran it. Where the system cannot start them all (an address-space or process
/// limit), it runs on those that it could; where it can start none, once on the calling thread.
/// Meanwhile the calling thread calls `intre_timp` about ten times a second (not while it runs
/// `lucru` itself), and once more at the end.
unsigned in_paralel(unsigned n, const std::function<void()>& lucru, const std::function<void()>& intre_timp);

/// Why a file could not be opened for reading.
enum class stare_deschidere {
    deschis,      ///< it was opened
    lipsa,        ///< no such file
    director,     ///< a directory
    nu_e_fisier,  ///< a FIFO, a device or a socket
    fara_drept,   ///< no permission
    alta,         ///< any other failure
};

/// The reason in the words the system's own tools use ("No such file or directory").
const char* text_stare(stare_deschidere s);

/// Whether a file that did not open is simply not there for the run: no such file, or
/// something that is no regular file. Any other reason (no permission, too many open files, an
/// I/O error) is a fault of the machine, not of whoever should have written the file.
inline bool absent(stare_deschidere s)
{
    return s == stare_deschidere::lipsa || s == stare_deschidere::director || s == stare_deschidere::nu_e_fisier;
}

class pus;

/// A file of the run, or the failure to open one. Read, it is a byte source of the reader.
class fisier : public nucleu::sursa {
public:
    /// Opens a regular file for reading, in binary. A missing file, a directory, a FIFO or a
    /// device counts as one that cannot be opened, and `stare` says which; opening never
    /// blocks.
    static fisier citire(const char* nume);

    /// Opens a file write-only for appending, creating it readable and writable when absent.
    static fisier adaugare(const char* nume);

    /// Creates a file, or empties one that exists, for writing.
    static fisier creare(const char* nume);

    /// Standard input, for reading; closing it leaves the descriptor to the process. One that
    /// was closed when the program started (`porneste`) is a file that cannot be opened.
    static fisier intrare_standard();

    fisier(fisier&& o) noexcept : h(o.h), propriu(o.propriu), s(o.s), cod(o.cod), citire_esuata_(o.citire_esuata_)
    {
        o.h = -1;
#ifdef _WIN32
        zavor = o.zavor;
        o.zavor = -1;
#else
        adaugare_ = o.adaugare_;
#endif
    }
    fisier& operator=(fisier&&) = delete;
    ~fisier() override { inchide(); }

    /// Whether the file is open.
    explicit operator bool() const { return h != -1; }

    /// Why it is not open, or `deschis`.
    stare_deschidere stare() const { return s; }

    /// The system's own words for the last failure of this file (to open, read or write it),
    /// such as "Permission denied"; empty when none failed.
    std::string motiv() const;

    /// Reads into the front of `buf`; the byte count, 0 at the end of the file or on an error.
    std::size_t citeste(nucleu::span<char> buf) override;

    /// Whether a read failed, as opposed to reaching the end of the file.
    bool citire_esuata() const { return citire_esuata_; }

    /// Appends `bytes` in one single write; true only when that write took all of them. When it
    /// took only their front, the file is cut back to its length before the write, so that no
    /// torn line is left for the next line to continue.
    bool scrie(std::string_view bytes);

    /// Closes the file; true unless closing reported an error. Closing a closed file is a no-op.
    bool inchide();

private:
    friend stare_deschidere pune_fisier(const char* din, const char* in, bool urmeaza_legaturi, int& cod, pus* tinut);
    explicit fisier(std::intptr_t handle, bool al_meu = true) : h(handle), propriu(al_meu) {}
    static fisier esec(stare_deschidere de_ce, int cod_sistem)
    {
        fisier f(-1);
        f.s = de_ce;
        f.cod = cod_sistem;
        return f;
    }
    std::intptr_t h = -1;
    bool propriu = true;  // closed by this object
    stare_deschidere s = stare_deschidere::deschis;
    int cod = 0;  // the system's error code of the last failure (errno, or GetLastError)
    bool citire_esuata_ = false;
#ifdef _WIN32
    std::intptr_t zavor = -1;  // the second handle whose lock serialises appends
#else
    bool adaugare_ = false;  // opened for appending, where a lock serialises the writes
#endif
};

/// Creates the file `nume`, or empties one that exists, and writes `continut` to it whole;
/// empty when it is written and closed, otherwise the system's reason.
inline std::string scrie_intreg(const char* nume, std::string_view continut)
{
    fisier f = fisier::creare(nume);
    if (f && f.scrie(continut) && f.inchide())
        return "";
    const std::string motiv = f.motiv();
    return motiv.empty() ? "Input/output error" : motiv;
}

/// A file that `pune_fisier` put for a run, held open until the run is over, so that what the
/// run read is known to be what was opened and checked, or known to have changed.
class pus {
public:
    pus() = default;
    pus(const pus&) = delete;
    pus& operator=(const pus&) = delete;
    ~pus();
    /// Whether the file put is still as it was once put: nothing wrote to it, cut it, or changed
    /// its links meanwhile. A copy of its own, which nothing else writes, always is.
    bool neschimbat() const;

private:
    friend stare_deschidere pune_fisier(const char*, const char*, bool, int&, pus*);
    std::intptr_t h = -1;                               // the file opened, where the run reads that very file
    std::uint64_t marime = 0, scris = 0, schimbat = 0;  // its size, last write and last change, in ns
    std::uint64_t legaturi = 0;  // its links: a rename over it shows here within one clock tick too
};

/// Puts the file `din` at `in`, which must not exist yet, for a run to read, when `din` is a
/// regular file; with `urmeaza_legaturi` false, a symbolic link counts as no file at all.
/// Opening never blocks. What the run reads is the file that was opened and checked, never a
/// path that something may swap meanwhile. Nothing is copied where it can be helped, so the cost
/// does not grow with the file's size: on POSIX, `in` is a hard link to that very file; where
/// the file system refuses one and `tinut` is given, a link to the descriptor held in `tinut`
/// (/proc/PID/fd/N); only where neither can be made is it copied, up to the size it had when
/// opened, so that a file that something keeps writing cannot make the copy endless. On
/// Windows it is always copied. With `tinut`, the file put is held there, to be checked after
/// the run (`pus::neschimbat`): a hard link lets through what the file's writer still writes.
/// `deschis` when done; otherwise why not, with the system's error code in `cod`.
stare_deschidere pune_fisier(const char* din, const char* in, bool urmeaza_legaturi, int& cod, pus* tinut = nullptr);

/// The system's own words for error code `cod` (errno, or GetLastError on Windows).
std::string text_eroare(int cod);

inline std::string fisier::motiv() const
{
    if (cod != 0)
        return text_eroare(cod);
    return s == stare_deschidere::deschis ? "" : text_stare(s);
}

inline std::string sfarsit_rulare::text() const
{
    switch (cum) {
    case fel::iesit: return "a iesit cu starea " + std::to_string(cod);
    case fel::semnal: return "a fost oprit de semnalul " + nume_semnal(cod);
    case fel::timp_depasit: return "a depasit limita de timp si a fost oprit";
    case fel::intrerupt: return "a fost oprit: judeca a fost intrerupta";
    case fel::nepornit: break;
    }
    return "nu a putut fi pornit: " + text_eroare(cod);
}

inline const char* text_stare(stare_deschidere s)
{
    switch (s) {
    case stare_deschidere::deschis: return "Success";
    case stare_deschidere::lipsa: return "No such file or directory";
    case stare_deschidere::director: return "Is a directory";
    case stare_deschidere::nu_e_fisier: return "Not a regular file";
    case stare_deschidere::fara_drept: return "Permission denied";
    case stare_deschidere::alta: break;
    }
    return "Cannot be opened";
}

}  // namespace platforma
