#include "platforma.hpp"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include "codare.hpp"

namespace platforma {

namespace {

codare mod_text = codare::cp437;

// Writes all of `s` to `fd`, as far as the descriptor takes it.
void scrie_tot(int fd, std::string_view s)
{
    while (!s.empty()) {
        ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
}

int fd(std::intptr_t h) { return static_cast<int>(h); }

}  // namespace

void porneste()
{
    // A judge that closes its end of our standard output must not kill the run before its
    // score line is written.
    std::signal(SIGPIPE, SIG_IGN);
    // The locale matters only to a terminal; a judge that reads our output pays nothing for it.
    if (::isatty(STDOUT_FILENO)) {
        std::setlocale(LC_ALL, "");
        if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
            mod_text = codare::utf8;
    }
}

void curata_ecran()
{
    int tty = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return;
    scrie_tot(tty, "\x1b[H\x1b[2J");
    ::close(tty);
}

void scrie_text(std::string_view text) { scrie_tot(STDOUT_FILENO, codifica(text, mod_text)); }

void scrie_octeti_crlf(std::string_view text) { scrie_tot(STDOUT_FILENO, codifica(text, codare::cp437)); }

void scrie_eroare_crlf(std::string_view text) { scrie_tot(STDERR_FILENO, codifica(text, codare::cp437)); }

void scrie_octeti(canal c, std::string_view bytes)
{
    scrie_tot(c == canal::iesire ? STDOUT_FILENO : STDERR_FILENO, bytes);
}

fisier fisier::citire(const char* nume)
{
    // Non-blocking, so that a FIFO with no writer is refused instead of waited on.
    int f = ::open(nume, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR: return esec(stare_deschidere::lipsa);
        case EACCES:
        case EPERM: return esec(stare_deschidere::fara_drept);
        case ENXIO: return esec(stare_deschidere::nu_e_fisier);  // a FIFO with no writer
        default: return esec(stare_deschidere::alta);
        }
    }
    struct stat st;
    if (::fstat(f, &st) != 0) {
        ::close(f);
        return esec(stare_deschidere::alta);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(f);
        return esec(S_ISDIR(st.st_mode) ? stare_deschidere::director : stare_deschidere::nu_e_fisier);
    }
    return fisier(f);
}

fisier fisier::adaugare(const char* nume)
{
    // Non-blocking, so that a FIFO in the score file's place cannot hold the run.
    return fisier(::open(nume, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
}

fisier fisier::creare(const char* nume)
{
    return fisier(::open(nume, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
}

fisier fisier::intrare_standard() { return fisier(STDIN_FILENO, false); }

std::size_t fisier::citeste(std::span<char> buf)
{
    for (;;) {
        ssize_t n = ::read(fd(h), buf.data(), buf.size());
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return 0;
    }
}

bool fisier::scrie(std::string_view bytes)
{
    // One write on an append descriptor: concurrent runs cannot interleave or tear the line.
    ssize_t n;
    do
        n = ::write(fd(h), bytes.data(), bytes.size());
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return false;
    if (static_cast<std::size_t>(n) == bytes.size())
        return true;
    // A short write left the front of the line in the file. Its rest follows, as far as the
    // file takes it, so that the next run's line does not start inside this one; the line is
    // still reported as not written.
    scrie_tot(fd(h), bytes.substr(static_cast<std::size_t>(n)));
    return false;
}

bool fisier::inchide()
{
    if (h == -1)
        return true;
    int r = propriu ? ::close(fd(h)) : 0;
    h = -1;
    return r == 0;
}

}  // namespace platforma
