// The platform layer's POSIX side: the terminal, files by descriptor, links, and the programs
// started with vfork, each in a process group of its own under a time limit.

#include "platforma.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <langinfo.h>
#include <malloc.h>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "codare.hpp"

using namespace nucleu;

namespace platforma {

namespace {

codare mod_text = codare::neschimbat;
bool intrare_inchisa = false;  // standard input was closed when the program started

// Writes all of `s` to `fd`, as far as the descriptor takes it; 0 when it took all, else the
// system's error code (ENOSPC for a write that took nothing).
int scrie_tot(int fd, std::string_view s)
{
    while (!s.empty()) {
        ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int fd(std::intptr_t h) { return static_cast<int>(h); }

// Why open() refused a file for reading.
stare_deschidere stare_din_errno(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR: return stare_deschidere::lipsa;
    case EACCES:
    case EPERM: return stare_deschidere::fara_drept;
    case ENXIO:                                        // a FIFO with no writer
    case ELOOP: return stare_deschidere::nu_e_fisier;  // a link, where links are not followed
    default: return stare_deschidere::alta;
    }
}

// Opens a regular file for reading without blocking; -1 with `s` and `cod` saying why not.
int deschide_obisnuit(const char* nume, int steaguri, stare_deschidere& s, int& cod, struct stat& st)
{
    int f = ::open(nume, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | steaguri);
    if (f < 0) {
        cod = errno;
        s = stare_din_errno(cod);
        return -1;
    }
    if (::fstat(f, &st) != 0) {
        cod = errno;
        ::close(f);
        s = stare_deschidere::alta;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(f);
        s = S_ISDIR(st.st_mode) ? stare_deschidere::director : stare_deschidere::nu_e_fisier;
        cod = S_ISDIR(st.st_mode) ? EISDIR : 0;
        return -1;
    }
    s = stare_deschidere::deschis;
    return f;
}

}  // namespace

void citeste_argumente(int&, char**&) {}

std::vector<std::string> extinde(const std::string& a) { return {a}; }

void porneste()
{
    // A descriptor 0, 1 or 2 left closed by whoever started us would be the next file opened,
    // and the report would be written into the score file, or an answer read as standard input.
    // A standard input so closed is no input at all (`intrare_standard`), not an empty one.
    for (int d = 0; d <= 2; ++d)
        if (::fcntl(d, F_GETFD) < 0 && errno == EBADF) {
            if (d == 0)
                intrare_inchisa = true;
            if (::open("/dev/null", d == 0 ? O_RDONLY : O_WRONLY) != d)
                ::_exit(2);
        }
    // A judge that closes its end of our standard output must not kill the run before its
    // score line is written; a file-size limit must fail the write, which is then reported,
    // rather than kill the program with half a line written.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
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

void scrie_octeti_crlf(std::string_view text) { scrie_tot(STDOUT_FILENO, codifica(text, codare::neschimbat)); }

void scrie_eroare_crlf(std::string_view text) { scrie_tot(STDERR_FILENO, codifica(text, codare::neschimbat)); }

void scrie_octeti(canal c, std::string_view bytes)
{
    scrie_tot(c == canal::iesire ? STDOUT_FILENO : STDERR_FILENO, bytes);
}

int scrie_utf8(canal c, std::string_view text)
{
    return scrie_tot(c == canal::iesire ? STDOUT_FILENO : STDERR_FILENO, text);
}

fisier fisier::citire(const char* nume)
{
    // Non-blocking, so that a FIFO with no writer is refused instead of waited on.
    stare_deschidere s;
    int cod = 0;
    struct stat st;
    const int f = deschide_obisnuit(nume, 0, s, cod, st);
    return f < 0 ? esec(s, cod) : fisier(f);
}

fisier fisier::adaugare(const char* nume)
{
    // Non-blocking, so that a FIFO in the score file's place cannot hold the run.
    const int f = ::open(nume, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (f < 0)
        return esec(stare_deschidere::alta, errno);
    fisier r(f);
    r.adaugare_ = true;
    return r;
}

fisier fisier::creare(const char* nume)
{
    const int f = ::open(nume, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    return f < 0 ? esec(stare_deschidere::alta, errno) : fisier(f);
}

fisier fisier::intrare_standard()
{
    return intrare_inchisa ? esec(stare_deschidere::alta, EBADF) : fisier(STDIN_FILENO, false);
}

std::size_t fisier::citeste(nucleu::span<char> buf)
{
    for (;;) {
        ssize_t n = ::read(fd(h), buf.data(), buf.size());
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR) {
            cod = errno;
            citire_esuata_ = true;
            return 0;
        }
    }
}

namespace {

// The lock that serialises appends: one byte far past any file's end (`octet_zavor`), as on
// Windows, held by the open file description. No lock that a committee's script takes on the score file (flock,
// or a lock of its bytes) is this one, so a script that locks the file and runs the checker
// does not wait on itself. A run holds it for microseconds: one held for `asteptare_zavor` is
// someone else's, and the line then goes out without it, as it does where the file system has
// none.
#ifdef F_OFD_SETLK
struct flock zavor_adaugare(short fel)
{
    struct flock z {};
    z.l_type = fel;
    z.l_whence = SEEK_SET;
    z.l_start = static_cast<off_t>(octet_zavor);
    z.l_len = 1;
    return z;
}
#endif

bool blocheaza_adaugarea(int f)
{
#ifdef F_OFD_SETLK
    struct flock z = zavor_adaugare(F_WRLCK);
    const auto termen = std::chrono::steady_clock::now() + asteptare_zavor;
    for (;;) {
        if (::fcntl(f, F_OFD_SETLK, &z) == 0)
            return true;
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || std::chrono::steady_clock::now() >= termen)
            return false;
        const timespec o_milisecunda{0, 1000000};
        ::nanosleep(&o_milisecunda, nullptr);
    }
#else
    (void)f;
#endif
    return false;
}

void deblocheaza_adaugarea(int f)
{
#ifdef F_OFD_SETLK
    struct flock z = zavor_adaugare(F_UNLCK);
    (void)::fcntl(f, F_OFD_SETLK, &z);
#else
    (void)f;
#endif
}

}  // namespace

bool fisier::scrie(std::string_view bytes)
{
    // Other runs' lines wait while this one goes out, so that the cut-back of a short write
    // below cannot take a line another run appended meanwhile.
    struct deblocare {
        int f;
        bool blocat;
        ~deblocare()
        {
            if (blocat)
                deblocheaza_adaugarea(f);
        }
    } const d{fd(h), adaugare_ && blocheaza_adaugarea(fd(h))};
    // One write on an append descriptor: concurrent runs cannot interleave or tear the line.
    ssize_t n;
    do
        n = ::write(fd(h), bytes.data(), bytes.size());
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        cod = errno;
        return false;
    }
    if (static_cast<std::size_t>(n) == bytes.size())
        return true;
    // A short write (a full disk, a file-size limit) left the front of the line in the file.
    // After an append the offset is the end of what the write put there, so the line began n
    // bytes before it. A write of the rest then tells the cause, and when nothing came after
    // the line, the file is cut back to where it began.
    cod = ENOSPC;
    const off_t dupa = ::lseek(fd(h), 0, SEEK_CUR);
    if (dupa < n)
        return false;  // the offset does not show where the line went: leave the file alone
    const std::string_view rest = bytes.substr(static_cast<std::size_t>(n));
    if (::write(fd(h), rest.data(), rest.size()) < 0)
        cod = errno;
    struct stat st;
    if (::fstat(fd(h), &st) == 0 && st.st_size == ::lseek(fd(h), 0, SEEK_CUR))
        (void)::ftruncate(fd(h), dupa - n);
    return false;
}

bool fisier::inchide()
{
    if (h == -1)
        return true;
    const int r = propriu ? ::close(fd(h)) : 0;
    if (r != 0)
        cod = errno;
    h = -1;
    return r == 0;
}

bool iesire_terminal() { return ::isatty(STDOUT_FILENO) == 1; }

std::string cale_program()
{
    char b[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", b, sizeof b);
    return n > 0 ? std::string(b, static_cast<std::size_t>(n)) : std::string();
}

namespace {

// The signals that interrupt the program: those that a terminal, a judge's script or a
// resource limit sends to stop it, each of which would otherwise end it with its scratch
// folder left and half its results written.
constexpr int semnale_oprire[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU};

// The process groups of the programs running now, for an interruption to kill.
std::mutex grupe_m;
std::vector<pid_t> grupe;
std::atomic<int> semnal_primit{0};

void inregistreaza(pid_t grupa)
{
    const std::lock_guard<std::mutex> l(grupe_m);
    grupe.push_back(grupa);
    // An interruption that came before the group was listed did not see it.
    if (semnal_primit.load() != 0)
        ::kill(-grupa, SIGKILL);
}

void scoate(pid_t grupa)
{
    const std::lock_guard<std::mutex> l(grupe_m);
    grupe.erase(std::remove(grupe.begin(), grupe.end(), grupa), grupe.end());
}

// What a child needs between vfork and exec, all made ready before; `eroare` is where a child
// that could not start leaves the reason, in the memory it shares with the parent.
struct pornire {
    const char* program;
    char* const* argv;
    const char* dosar;
    int iesire, erori;
    volatile int eroare;
};

// The child of vfork, which unlike fork copies nothing of a program with many threads: system
// calls only, until exec. A session of its own has no controlling terminal, so the checker
// clears no screen, and it is a process group of its own, which can be killed whole; in a
// scheduler group of its own too, the checker runs beside this program better than in its
// group, which more than pays for making the group. The signals that this program ignores or
// blocks are the child's as they would be from a shell; every signal stays blocked until
// then, so that none is handled in shared memory.
[[noreturn]] void porneste_copilul(pornire& p) noexcept
{
    int e = 0;
    if (::setsid() < 0)
        e = errno;
    struct sigaction implicit {};
    implicit.sa_handler = SIG_DFL;
    for (int x : {SIGPIPE, SIGXFSZ})
        ::sigaction(x, &implicit, nullptr);
    for (int x : semnale_oprire)
        ::sigaction(x, &implicit, nullptr);
    const int nul = e == 0 ? ::open("/dev/null", O_RDONLY) : -1;
    if (e == 0 && nul < 0)
        e = errno;
    if (e == 0 && nul != 0 && (::dup2(nul, 0) < 0 || ::close(nul) != 0))
        e = errno;
    if (e == 0 && (::dup2(p.iesire, 1) < 0 || ::dup2(p.erori, 2) < 0))
        e = errno;
    if (e == 0 && ::chdir(p.dosar) != 0)
        e = errno;
    if (e == 0) {
        sigset_t gol;
        sigemptyset(&gol);
        ::sigprocmask(SIG_SETMASK, &gol, nullptr);
        ::execve(p.program, p.argv, environ);
        e = errno;
    }
    p.eroare = e;
    ::_exit(127);
}

// A pipe that a child writes into and that is read here as it fills: what it holds so far,
// up to `captura_maxima` bytes (the rest is read and dropped), and the read's error code, if
// any. Closed at the end of its file, or once there is nothing left after the child's end.
struct captura {
    int fd = -1;
    std::string text{};
    int cod = 0;

    // Reads what the pipe holds now, without waiting for more, and a megabyte at most, so that
    // a writer faster than this reader (a process that escaped the group) cannot keep it here.
    void citeste()
    {
        char b[1 << 14];
        for (std::size_t citit = 0; fd >= 0 && citit < captura_maxima; citit += sizeof b) {
            const ssize_t n = ::read(fd, b, sizeof b);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN)
                return;
            if (n < 0)
                cod = errno;
            if (n <= 0) {
                inchide();
                return;
            }
            text.append(b,
                        std::min(static_cast<std::size_t>(n), captura_maxima - std::min(captura_maxima, text.size())));
        }
    }
    void inchide()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// Waits until the child `pid` has ended, for at most `limita`, reading its two pipes
// meanwhile so that it never waits on a full one; false on the time-out. The child is left a
// zombie, so that its process group's number cannot be taken meanwhile.
bool asteapta(pid_t pid, std::chrono::milliseconds limita, captura& out, captura& err)
{
    const auto termen = std::chrono::steady_clock::now() + limita;
    const int pfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    // Without pidfd (Linux before 5.3): look, then wait a little longer each time.
    auto pauza = std::chrono::milliseconds(1);
    for (;;) {
        if (pfd < 0) {
            siginfo_t si{};
            if (::waitid(P_PID, static_cast<id_t>(pid), &si, WEXITED | WNOHANG | WNOWAIT) == 0 && si.si_pid == pid)
                return true;
        }
        const auto ramas =
            std::chrono::duration_cast<std::chrono::milliseconds>(termen - std::chrono::steady_clock::now());
        if (ramas.count() < 0) {
            if (pfd >= 0)
                ::close(pfd);
            return false;
        }
        pollfd p[3] = {{out.fd, POLLIN, 0}, {err.fd, POLLIN, 0}, {pfd, POLLIN, 0}};
        const long long asteptare =
            pfd >= 0 ? ramas.count() + 1 : std::min<long long>(ramas.count() + 1, pauza.count());
        pauza = std::min(pauza * 2, std::chrono::milliseconds(10));
        const int r = ::poll(p, pfd >= 0 ? 3 : 2, static_cast<int>(std::clamp<long long>(asteptare, 0, INT_MAX)));
        if (r <= 0)
            continue;
        if (p[0].revents != 0)
            out.citeste();
        if (p[1].revents != 0)
            err.citeste();
        if (pfd >= 0 && p[2].revents != 0) {
            ::close(pfd);
            return true;
        }
    }
}

}  // namespace

std::string nume_semnal(int semnal)
{
    const char* n = ::sigabbrev_np(semnal);
    return n ? std::string("SIG") + n : "signal " + std::to_string(semnal);
}

std::string text_eroare(int cod) { return std::strerror(cod); }

namespace {

sigset_t semnale_asteptate;

void* asteapta_semnal(void*)
{
    int s = 0;
    while (sigwait(&semnale_asteptate, &s) != 0) {
    }
    const std::lock_guard<std::mutex> l(grupe_m);
    semnal_primit.store(s);
    for (pid_t g : grupe)
        ::kill(-g, SIGKILL);
    return nullptr;
}

}  // namespace

void opreste_la_intrerupere()
{
    // A signal ignored when the program started (SIGHUP under nohup, SIGINT and SIGQUIT in a
    // script's background job) was meant not to stop it, and stays ignored.
    sigemptyset(&semnale_asteptate);
    for (int s : semnale_oprire) {
        struct sigaction v {};
        if (::sigaction(s, nullptr, &v) == 0 && v.sa_handler != SIG_IGN)
            sigaddset(&semnale_asteptate, s);
    }
    // Blocked here, and so in every thread started from now on; one thread takes them. Its
    // stack is small, so that an address-space limit too tight for the workers' stacks still
    // leaves room for it; where even it cannot start, the signals act as they did before.
    pthread_sigmask(SIG_BLOCK, &semnale_asteptate, nullptr);
    pthread_attr_t a;
    pthread_t t;
    bool pornit = false;
    if (pthread_attr_init(&a) == 0) {
        (void)pthread_attr_setstacksize(&a,
                                        std::max(std::size_t{1} << 16, static_cast<std::size_t>(PTHREAD_STACK_MIN)));
        (void)pthread_attr_setdetachstate(&a, PTHREAD_CREATE_DETACHED);
        pornit = pthread_create(&t, &a, asteapta_semnal, nullptr) == 0;
        pthread_attr_destroy(&a);
    }
    if (!pornit)
        pthread_sigmask(SIG_UNBLOCK, &semnale_asteptate, nullptr);
}

int intrerupere() { return semnal_primit.load(); }

sfarsit_rulare ruleaza(const std::string& program, const std::vector<std::string>& argumente, const std::string& dosar,
                       std::chrono::milliseconds limita, const std::function<void()>& intre_timp)
{
    if (semnal_primit.load() != 0)
        return {.cum = sfarsit_rulare::fel::intrerupt};
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Standard output and standard error through pipes, not files: a file written over on
    // each run costs ext4 a flush of its data when it is closed (its auto_da_alloc), about half
    // a millisecond. Both ends are closed on exec, so that no other run inherits them.
    int po[2], pe[2];
    if (::pipe2(po, O_CLOEXEC) != 0)
        return {.cum = sfarsit_rulare::fel::nepornit, .cod = errno};
    if (::pipe2(pe, O_CLOEXEC) != 0) {
        const int e = errno;
        ::close(po[0]);
        ::close(po[1]);
        return {.cum = sfarsit_rulare::fel::nepornit, .cod = e};
    }
    captura out{po[0]}, err{pe[0]};
    for (int f : {po[0], pe[0]})
        ::fcntl(f, F_SETFL, O_NONBLOCK);
    pornire pp{program.c_str(), argv.data(), dosar.c_str(), po[1], pe[1], 0};
    sigset_t toate, vechi;
    sigfillset(&toate);
    pthread_sigmask(SIG_SETMASK, &toate, &vechi);
    const pid_t pid = ::vfork();
    if (pid == 0)
        porneste_copilul(pp);
    const int r = pid < 0 ? errno : pp.eroare;
    pthread_sigmask(SIG_SETMASK, &vechi, nullptr);
    ::close(po[1]);
    ::close(pe[1]);
    if (r != 0) {
        if (pid > 0)
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        out.inchide();
        err.inchide();
        return {.cum = sfarsit_rulare::fel::nepornit, .cod = r};
    }
    inregistreaza(pid);
    if (intre_timp)
        intre_timp();
    const bool la_timp = asteapta(pid, limita, out, err);
    // The whole group, whatever the run left behind; the zombie still holds the group's number.
    ::kill(-pid, SIGKILL);
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    scoate(pid);
    // What the pipes hold now is all the checker wrote; a process it left behind and that
    // escaped the group may hold them open, so they are not read to their end.
    out.citeste();
    err.citeste();
    out.inchide();
    err.inchide();
    sfarsit_rulare s{
        .iesire = std::move(out.text), .erori = std::move(err.text), .cod_captura = out.cod ? out.cod : err.cod};
    if (semnal_primit.load() != 0)
        s.cum = sfarsit_rulare::fel::intrerupt;
    else if (!la_timp)
        s.cum = sfarsit_rulare::fel::timp_depasit;
    else if (WIFSIGNALED(st))
        s.cum = sfarsit_rulare::fel::semnal, s.cod = WTERMSIG(st);
    else
        s.cum = sfarsit_rulare::fel::iesit, s.cod = WEXITSTATUS(st);
    return s;
}

namespace {

std::uint64_t ns(const timespec& t)
{
    return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
}

}  // namespace

pus::~pus()
{
    if (h != -1)
        ::close(static_cast<int>(h));
}

bool pus::neschimbat() const
{
    struct stat st;
    return h == -1 ||
        (::fstat(static_cast<int>(h), &st) == 0 && static_cast<std::uint64_t>(st.st_size) == marime &&
         ns(st.st_mtim) == scris && ns(st.st_ctim) == schimbat && static_cast<std::uint64_t>(st.st_nlink) == legaturi);
}

stare_deschidere pune_fisier(const char* din, const char* in, bool urmeaza_legaturi, int& cod, pus* tinut)
{
    stare_deschidere s;
    struct stat st;
    const int f = deschide_obisnuit(din, urmeaza_legaturi ? 0 : O_NOFOLLOW, s, cod, st);
    if (f < 0)
        return s;
    // The file is held where the run is to be checked, with what it is once put (a link made
    // to it changes its status): a hard link shares what the file's writer still writes.
    auto tine = [&] {
        if (!tinut) {
            ::close(f);
            return stare_deschidere::deschis;
        }
        if (::fstat(f, &st) != 0) {
            cod = errno;
            ::close(f);
            return stare_deschidere::alta;
        }
        tinut->h = f;
        tinut->marime = static_cast<std::uint64_t>(st.st_size);
        tinut->scris = ns(st.st_mtim);
        tinut->schimbat = ns(st.st_ctim);
        tinut->legaturi = static_cast<std::uint64_t>(st.st_nlink);
        return stare_deschidere::deschis;
    };
    // The file opened and checked, by its descriptor: nothing renamed meanwhile can stand in.
    const std::string prin_fd = "/proc/self/fd/" + std::to_string(f);
    if (::linkat(AT_FDCWD, prin_fd.c_str(), AT_FDCWD, in, AT_SYMLINK_FOLLOW) == 0)
        return tine();
    // Across file systems, or where hard links to others' files are refused: a link to the
    // descriptor held, which opens the very file opened here whatever its path now holds.
    if (tinut) {
        const std::string al_meu = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(f);
        if (::symlink(al_meu.c_str(), in) == 0)
            return tine();
    } else {
        // The committee's own files, linked once for many runs, by the path they have.
        char tinta[PATH_MAX];
        ssize_t n = ::readlink(prin_fd.c_str(), tinta, sizeof tinta - 1);
        if (n > 0 && tinta[0] == '/') {
            tinta[n] = '\0';
            if (::symlink(tinta, in) == 0) {
                ::close(f);
                return stare_deschidere::deschis;
            }
        }
    }
    const int g = ::open(in, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (g < 0) {
        cod = errno;
        ::close(f);
        return stare_deschidere::alta;
    }
    char buf[1 << 16];
    auto ramas = static_cast<std::uint64_t>(st.st_size);
    cod = 0;
    while (ramas > 0 && cod == 0) {
        const ssize_t c = ::read(f, buf, static_cast<std::size_t>(std::min<std::uint64_t>(ramas, sizeof buf)));
        if (c < 0 && errno == EINTR)
            continue;
        if (c < 0)
            cod = errno;
        if (c <= 0)
            break;  // the file shrank: what was read is its content
        cod = scrie_tot(g, {buf, static_cast<std::size_t>(c)});
        ramas -= static_cast<std::uint64_t>(c);
    }
    ::close(f);
    if (::close(g) != 0 && cod == 0)
        cod = errno;
    return cod == 0 ? stare_deschidere::deschis : stare_deschidere::alta;
}

unsigned nuclee() { return std::max(1u, std::thread::hardware_concurrency()); }

unsigned in_paralel(unsigned n, const std::function<void()>& lucru, const std::function<void()>& intre_timp)
{
    std::mutex m;
    std::condition_variable cv, start;
    unsigned gata = 0;
    bool pornite_toate = false;
    std::vector<std::thread> fire;
    fire.reserve(n);
    // A thread that the system cannot start (an address-space or process limit) leaves the
    // work to those that it could; with none, this thread does it all.
#ifdef M_ARENA_MAX
    // One heap for all threads: glibc's own heap for each would set 64 MiB of address space
    // aside, up to 4 GiB for 64 threads, which mostly wait on the programs they run.
    (void)::mallopt(M_ARENA_MAX, 1);
#endif
    // The threads' stacks would take all the address space that such a limit leaves, and the
    // work would find no memory: room is kept for it while they start, and none works before
    // it is given back.
    const std::size_t marime_rezerva = std::size_t{64} << 20;
    void* rezerva = ::mmap(nullptr, marime_rezerva, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    try {
        for (unsigned i = 0; i < n; ++i)
            fire.emplace_back([&] {
                {
                    std::unique_lock<std::mutex> l(m);
                    start.wait(l, [&] { return pornite_toate; });
                }
                lucru();
                const std::lock_guard<std::mutex> l(m);
                ++gata;
                cv.notify_one();
            });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    if (rezerva != MAP_FAILED)
        ::munmap(rezerva, marime_rezerva);
    if (fire.empty()) {
        lucru();
        intre_timp();
        return 1;
    }
    const auto pornite = static_cast<unsigned>(fire.size());
    {
        std::unique_lock<std::mutex> l(m);
        pornite_toate = true;
        start.notify_all();
        while (!cv.wait_for(l, std::chrono::milliseconds(100), [&] { return gata == pornite; })) {
            l.unlock();
            intre_timp();
            l.lock();
        }
    }
    for (std::thread& t : fire)
        t.join();
    intre_timp();
    return pornite;
}

}  // namespace platforma
