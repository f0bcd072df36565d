#pragma once

// The one place that knows the operating system: the console and the files of a run.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platforma {

/// Readies the console for a run: the locale from the environment, and whether the program's
/// code page 437 text is shown as UTF-8 (standard output a terminal with a UTF-8 locale).
void porneste();

/// Blanks the terminal in its current colours and puts the cursor at the top-left corner,
/// acting on the terminal itself, never through standard output. Without one, does nothing.
void curata_ecran();

/// Writes the program's own code page 437 text to standard output.
void scrie(std::string_view text);

/// Writes the user's own bytes to standard output with no transcoding.
void scrie_brut(std::string_view text);

/// Writes the program's own text to standard error.
void scrie_eroare(std::string_view text);

/// Where bytes go unchanged, for programs that speak to a judge system rather than a console.
enum class canal { iesire, eroare };

/// Writes `bytes` to standard output or standard error exactly as they are.
void scrie_octeti(canal c, std::string_view bytes);

/// A file of the run, or the failure to open one.
class fisier {
public:
    /// Opens a regular file for reading, in binary. A missing file, a directory, a FIFO or a
    /// device counts as one that cannot be opened; opening never blocks.
    static fisier citire(const char* nume);

    /// Opens a file write-only for appending, creating it readable and writable when absent.
    static fisier adaugare(const char* nume);

    /// Creates a file, or empties one that exists, for writing.
    static fisier creare(const char* nume);

    /// Standard input, for reading; closing it leaves the descriptor to the process.
    static fisier intrare_standard();

    fisier(fisier&& o) noexcept : h(o.h), propriu(o.propriu), zavor(o.zavor)
    {
        o.h = -1;
        o.zavor = -1;
    }
    fisier& operator=(fisier&&) = delete;
    ~fisier() { inchide(); }

    /// Whether the file is open.
    explicit operator bool() const { return h != -1; }

    /// Reads into the front of `buf`; the byte count, 0 at the end of the file or on an error.
    std::size_t citeste(std::span<char> buf);

    /// Appends `bytes` in one single write; true only when that write took all of them.
    bool scrie(std::string_view bytes);

    /// Closes the file; true unless closing reported an error. Closing a closed file is a no-op.
    bool inchide();

private:
    explicit fisier(std::intptr_t handle, bool al_meu = true) : h(handle), propriu(al_meu) {}
    std::intptr_t h = -1;
    bool propriu = true;     // closed by this object
    std::intptr_t zavor = -1;  // where appends must be serialised by a lock: the handle that takes it
};

}  // namespace platforma
