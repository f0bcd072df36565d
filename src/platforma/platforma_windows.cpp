// The platform layer's Windows side: the console, files by handle with an append lock, hard
// links, and the programs started, each in a job object under a time limit. It speaks to the
// system in UTF-16 alone (the wide functions), converting from and to UTF-8 at each call.

#include "platforma.hpp"

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "codare.hpp"
#include "platforma_windows.hpp"

// After windows.h, which it needs.
#include <shellapi.h>

using namespace nucleu;

namespace platforma {

namespace {

bool consola = false;  // standard output is a console, which takes characters

HANDLE hh(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }
std::intptr_t ih(HANDLE h) { return reinterpret_cast<std::intptr_t>(h); }

// UTF-8 text as UTF-16, for the system; a byte that is not UTF-8 becomes U+FFFD.
std::wstring in_utf16(std::string_view s)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

// The system's UTF-16 text as UTF-8.
std::string din_utf16(std::wstring_view w)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

// Whether `nume` is a directory, for the failures that Windows reports as access denied.
bool e_director(const std::wstring& nume)
{
    const DWORD a = GetFileAttributesW(nume.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Writes all of `s` to `h`, as far as the handle takes it; 0 when it took all, else the
// system's error code (ERROR_DISK_FULL for a write that took nothing).
int scrie_tot(HANDLE h, std::string_view s)
{
    while (!s.empty()) {
        DWORD n = 0;
        const DWORD cat = s.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(s.size());
        if (!WriteFile(h, s.data(), cat, &n, nullptr))
            return static_cast<int>(GetLastError());
        if (n == 0)
            return ERROR_DISK_FULL;
        s.remove_prefix(n);
    }
    return 0;
}

int scrie_consola(const std::u16string& u, HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE))
{
    std::size_t i = 0;
    while (i < u.size()) {
        DWORD n = 0;
        const DWORD cat = static_cast<DWORD>(std::min<std::size_t>(u.size() - i, 1u << 14));
        if (!WriteConsoleW(h, u.data() + i, cat, &n, nullptr))
            return static_cast<int>(GetLastError());
        if (n == 0)
            return ERROR_WRITE_FAULT;
        i += n;
    }
    return 0;
}

// Writes UTF-8 text to `h`: to a console as its characters, elsewhere as it is; 0 when all of
// it went out, else the system's error code.
int scrie_utf8_la(HANDLE h, std::string_view text)
{
    DWORD mod = 0;
    if (!GetConsoleMode(h, &mod))
        return scrie_tot(h, text);
    const std::wstring w = in_utf16(text);
    return scrie_consola(std::u16string(w.begin(), w.end()), h);
}

OVERLAPPED zona_zavor()
{
    OVERLAPPED ov{};
    ov.Offset = zavor_octet_jos;
    ov.OffsetHigh = zavor_octet_sus;
    return ov;
}

// Takes the append lock, waiting `asteptare_zavor` at most, as on POSIX: one held longer is
// someone else's (a process that hung, perhaps), and the line then goes out without it.
bool blocheaza_adaugarea(HANDLE z, OVERLAPPED& ov)
{
    const auto termen = std::chrono::steady_clock::now() + asteptare_zavor;
    for (;;) {
        if (LockFileEx(z, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
            return true;
        if (GetLastError() != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() >= termen)
            return false;
        Sleep(1);
    }
}

}  // namespace

void citeste_argumente(int& argc, char**& argv)
{
    // Split by the C runtime's rules, which the command line of `ruleaza` is quoted for.
    int n = 0;
    wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!w)
        return;
    static std::vector<std::string> texte;
    static std::vector<char*> v;
    for (int i = 0; i < n; ++i)
        texte.push_back(din_utf16(w[i]));
    LocalFree(w);
    for (std::string& t : texte)
        v.push_back(t.data());
    v.push_back(nullptr);
    argc = n;
    argv = v.data();
}

std::vector<std::string> extinde(const std::string& a)
{
    // The last component begins after the last separator, or after a drive's colon.
    const std::size_t sep = a.find_last_of("\\/:");
    const std::size_t inceput = sep == std::string::npos ? 0 : sep + 1;
    if (a.find_first_of("*?", inceput) == std::string::npos)
        return {a};
    std::vector<std::string> gasite;
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW(in_utf16(a).c_str(), &d);
    if (h == INVALID_HANDLE_VALUE)
        return gasite;
    do {
        const std::wstring_view nume = d.cFileName;
        if ((d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && nume != L"." && nume != L"..")
            gasite.push_back(a.substr(0, inceput) + din_utf16(nume));
    } while (FindNextFileW(h, &d));
    FindClose(h);
    std::sort(gasite.begin(), gasite.end());
    return gasite;
}

void porneste()
{
    DWORD mod = 0;
    consola = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
}

void curata_ecran()
{
    // The console's active screen buffer, whether or not standard output goes there.
    HANDLE c = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (c == INVALID_HANDLE_VALUE)
        return;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(c, &info)) {
        const DWORD celule = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
        const COORD colt{0, 0};
        DWORD n = 0;
        FillConsoleOutputCharacterW(c, L' ', celule, colt, &n);
        FillConsoleOutputAttribute(c, info.wAttributes, celule, colt, &n);
        SetConsoleCursorPosition(c, colt);
    }
    CloseHandle(c);
}

void scrie_text(std::string_view text)
{
    if (consola)
        scrie_consola(codifica_utf16(text));
    else
        scrie_tot(GetStdHandle(STD_OUTPUT_HANDLE), codifica(text, codare::neschimbat));
}

// The user's text is UTF-8, as the arguments are held; a console shows its characters.
void scrie_octeti_crlf(std::string_view text)
{
    scrie_utf8_la(GetStdHandle(STD_OUTPUT_HANDLE), codifica(text, codare::neschimbat));
}

void scrie_eroare_crlf(std::string_view text)
{
    scrie_utf8_la(GetStdHandle(STD_ERROR_HANDLE), codifica(text, codare::neschimbat));
}

void scrie_octeti(canal c, std::string_view bytes)
{
    scrie_tot(GetStdHandle(c == canal::iesire ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE), bytes);
}

int scrie_utf8(canal c, std::string_view text)
{
    return scrie_utf8_la(GetStdHandle(c == canal::iesire ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE), text);
}

fisier fisier::citire(const char* nume)
{
    const std::wstring w = in_utf16(nume);
    HANDLE h = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        switch (e) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME: return esec(stare_deschidere::lipsa, 0);
        case ERROR_ACCESS_DENIED:
            // Opening a directory as a file is refused as access denied.
            return e_director(w) ? esec(stare_deschidere::director, 0)
                                 : esec(stare_deschidere::fara_drept, static_cast<int>(e));
        default: return esec(stare_deschidere::alta, static_cast<int>(e));
        }
    }
    // A device or a pipe counts as a file that cannot be opened.
    BY_HANDLE_FILE_INFORMATION inf;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &inf) ||
        (inf.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        return esec(stare_deschidere::nu_e_fisier, 0);
    }
    return fisier(ih(h));
}

fisier fisier::adaugare(const char* nume)
{
    // Appending only: every write goes to the end of the file.
    const std::wstring w = in_utf16(nume);
    HANDLE h =
        CreateFileW(w.c_str(), FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        // A directory in the file's place is refused as access denied; say what it is.
        if (e == ERROR_ACCESS_DENIED && e_director(w))
            return esec(stare_deschidere::director, 0);
        return esec(stare_deschidere::alta, static_cast<int>(e));
    }
    fisier f(ih(h));
    {
        // Appends from several runs are not atomic on every file system: a lock on one byte
        // past any real end, taken through a second handle, lets them go one at a time.
        HANDLE z = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        f.zavor = z == INVALID_HANDLE_VALUE ? -1 : ih(z);
    }
    return f;
}

fisier fisier::creare(const char* nume)
{
    HANDLE h = CreateFileW(in_utf16(nume).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return h == INVALID_HANDLE_VALUE ? esec(stare_deschidere::alta, static_cast<int>(GetLastError())) : fisier(ih(h));
}

fisier fisier::intrare_standard() { return fisier(ih(GetStdHandle(STD_INPUT_HANDLE)), false); }

std::size_t fisier::citeste(nucleu::span<char> buf)
{
    DWORD n = 0;
    const DWORD cat = buf.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(buf.size());
    if (!ReadFile(hh(h), buf.data(), cat, &n, nullptr)) {
        // A pipe whose writer has gone is at its end, not in error.
        const DWORD e = GetLastError();
        if (e != ERROR_BROKEN_PIPE && e != ERROR_HANDLE_EOF) {
            cod = static_cast<int>(e);
            citire_esuata_ = true;
        }
        return 0;
    }
    return n;
}

bool fisier::scrie(std::string_view bytes)
{
    OVERLAPPED ov = zona_zavor();
    const bool blocat = zavor != -1 && blocheaza_adaugarea(hh(zavor), ov);
    // Under the lock no other run appends, so the length before the write is where it begins.
    LARGE_INTEGER inainte{};
    const bool lungime = blocat && GetFileSizeEx(hh(zavor), &inainte);
    DWORD n = 0;
    const bool scris = WriteFile(hh(h), bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    if (!scris)
        cod = static_cast<int>(GetLastError());
    if (scris && n < bytes.size()) {
        // A short write left the front of the line in the file: a write of the rest tells the
        // cause, and the file is cut back to its length before the line.
        cod = ERROR_DISK_FULL;
        DWORD m = 0;
        if (!WriteFile(hh(h), bytes.data() + n, static_cast<DWORD>(bytes.size() - n), &m, nullptr))
            cod = static_cast<int>(GetLastError());
        HANDLE t = lungime
            ? ReOpenFile(hh(zavor), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0)
            : INVALID_HANDLE_VALUE;
        if (t != INVALID_HANDLE_VALUE) {
            FILE_END_OF_FILE_INFO sf{};
            sf.EndOfFile = inainte;
            SetFileInformationByHandle(t, FileEndOfFileInfo, &sf, sizeof sf);
            CloseHandle(t);
        }
    }
    if (blocat)
        UnlockFileEx(hh(zavor), 0, 1, 0, &ov);
    return scris && n == bytes.size();
}

bool fisier::inchide()
{
    if (zavor != -1) {
        CloseHandle(hh(zavor));
        zavor = -1;
    }
    if (h == -1)
        return true;
    const bool ok = !propriu || CloseHandle(hh(h));
    if (!ok)
        cod = static_cast<int>(GetLastError());
    h = -1;
    return ok;
}

bool iesire_terminal()
{
    DWORD mod = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
}

std::string cale_program()
{
    std::wstring b(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, b.data(), static_cast<DWORD>(b.size()));
    return n < b.size() ? din_utf16({b.data(), n}) : std::string();
}

namespace {

// One argument as the C runtime's command-line parser reads it back: in quotes, with the
// backslashes before a quote doubled.
void adauga_argument(std::string& linie, const std::string& a)
{
    if (!linie.empty())
        linie += ' ';
    linie += '"';
    std::size_t bare = 0;
    for (char c : a) {
        if (c == '\\') {
            ++bare;
            continue;
        }
        linie.append(c == '"' ? 2 * bare + 1 : bare, '\\');
        bare = 0;
        linie += c;
    }
    linie.append(2 * bare, '\\');
    linie += '"';
}

// Handles made inheritable for one child must not reach a child that another thread starts
// meanwhile, so starting a child is done one at a time.
CRITICAL_SECTION* pornire()
{
    static CRITICAL_SECTION cs;
    static const bool gata = (InitializeCriticalSection(&cs), true);
    (void)gata;
    return &cs;
}

}  // namespace

namespace {

// The job objects of the programs running now, for an interruption to end.
CRITICAL_SECTION* lucrari_cs()
{
    static CRITICAL_SECTION cs;
    static const bool gata = (InitializeCriticalSection(&cs), true);
    (void)gata;
    return &cs;
}
std::vector<HANDLE> lucrari;
volatile LONG semnal_primit = 0;

BOOL WINAPI la_eveniment(DWORD)
{
    EnterCriticalSection(lucrari_cs());
    InterlockedExchange(&semnal_primit, SIGINT);
    for (HANDLE j : lucrari)
        TerminateJobObject(j, 1);
    LeaveCriticalSection(lucrari_cs());
    return TRUE;  // handled: the program goes on, to clean up and report
}

}  // namespace

std::string nume_semnal(int semnal) { return semnal == SIGINT ? "SIGINT" : "signal " + std::to_string(semnal); }

std::string text_eroare(int cod)
{
    wchar_t b[512];
    DWORD n =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(cod),
                       MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT), b, sizeof b / sizeof b[0], nullptr);
    // The system's text ends with a line end and often a full stop, which a message continues.
    while (n > 0 && (b[n - 1] == L'\r' || b[n - 1] == L'\n' || b[n - 1] == L'.'))
        --n;
    return n > 0 ? din_utf16({b, n}) : "error " + std::to_string(cod);
}

void opreste_la_intrerupere() { SetConsoleCtrlHandler(la_eveniment, TRUE); }

int intrerupere() { return static_cast<int>(InterlockedCompareExchange(&semnal_primit, 0, 0)); }

namespace {

// What the file `p` holds, `captura_maxima` bytes at most; `cod` becomes the system's error
// code where it cannot be read.
std::string citeste_captura(const std::wstring& p, int& cod)
{
    std::string t;
    HANDLE h = CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        cod = static_cast<int>(GetLastError());
        return t;
    }
    char b[1 << 14];
    for (DWORD n = 0; t.size() < captura_maxima; t.append(b, std::min<std::size_t>(n, captura_maxima - t.size()))) {
        if (!ReadFile(h, b, sizeof b, &n, nullptr)) {
            cod = static_cast<int>(GetLastError());
            break;
        }
        if (n == 0)
            break;
    }
    CloseHandle(h);
    return t;
}

}  // namespace

sfarsit_rulare ruleaza(const std::string& program, const std::vector<std::string>& argumente, const std::string& dosar,
                       std::chrono::milliseconds limita, const std::function<void()>& intre_timp)
{
    // Its output goes to two files in its folder, read back once it has ended.
    const std::wstring iesire = in_utf16(dosar) + L"\\.iesire", erori = in_utf16(dosar) + L"\\.erori";
    if (intrerupere() != 0)
        return {.cum = sfarsit_rulare::fel::intrerupt};
    // The command line is quoted in UTF-8, whose bytes past ASCII are never a quote or a
    // backslash, and goes to the program as UTF-16.
    std::string l;
    adauga_argument(l, program);
    for (const std::string& a : argumente)
        adauga_argument(l, a);
    std::wstring linie = in_utf16(l);
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    PROCESS_INFORMATION pi{};
    // A job object holds the program and whatever it starts, so that all of it can be ended.
    HANDLE lucrare = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION li{};
    li.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (lucrare)
        SetInformationJobObject(lucrare, JobObjectExtendedLimitInformation, &li, sizeof li);
    EnterCriticalSection(pornire());
    HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);
    HANDLE out =
        CreateFileW(iesire.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE err =
        CreateFileW(erori.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    BOOL pornit = FALSE;
    DWORD de_ce = 0;
    if (in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE) {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = in;
        si.hStdOutput = out;
        si.hStdError = err;
        // With no console of its own the checker has no screen to clear. Suspended until it is
        // in its job, so that nothing it starts escapes.
        pornit = CreateProcessW(in_utf16(program).c_str(), linie.data(), nullptr, nullptr, TRUE,
                                DETACHED_PROCESS | CREATE_SUSPENDED, nullptr, in_utf16(dosar).c_str(), &si, &pi);
    }
    if (!pornit)
        de_ce = GetLastError();
    for (HANDLE h : {in, out, err})
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    LeaveCriticalSection(pornire());
    if (!pornit) {
        if (lucrare)
            CloseHandle(lucrare);
        return {.cum = sfarsit_rulare::fel::nepornit, .cod = static_cast<int>(de_ce)};
    }
    if (lucrare) {
        AssignProcessToJobObject(lucrare, pi.hProcess);
        EnterCriticalSection(lucrari_cs());
        lucrari.push_back(lucrare);
        if (intrerupere() != 0)
            TerminateJobObject(lucrare, 1);
        LeaveCriticalSection(lucrari_cs());
    }
    ResumeThread(pi.hThread);
    if (intre_timp)
        intre_timp();
    const auto ms = std::clamp<long long>(limita.count(), 0, 0xFFFFFFFELL);
    const bool la_timp = WaitForSingleObject(pi.hProcess, static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
    if (!la_timp)
        TerminateProcess(pi.hProcess, 1);
    if (lucrare) {
        EnterCriticalSection(lucrari_cs());
        lucrari.erase(std::remove(lucrari.begin(), lucrari.end(), lucrare), lucrari.end());
        LeaveCriticalSection(lucrari_cs());
        TerminateJobObject(lucrare, 1);
        CloseHandle(lucrare);
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD cod = 0;
    const bool bun = GetExitCodeProcess(pi.hProcess, &cod);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    if (intrerupere() != 0)
        return {.cum = sfarsit_rulare::fel::intrerupt};
    if (!la_timp)
        return {.cum = sfarsit_rulare::fel::timp_depasit};
    if (!bun)
        return {.cum = sfarsit_rulare::fel::nepornit, .cod = static_cast<int>(GetLastError())};
    sfarsit_rulare s;
    s.iesire = citeste_captura(iesire, s.cod_captura);
    s.erori = citeste_captura(erori, s.cod_captura);
    // An exit code of the form 0xC..., such as 0xC0000005, is an exception that ended it.
    s.cum = (cod & 0xC0000000u) == 0xC0000000u ? sfarsit_rulare::fel::semnal : sfarsit_rulare::fel::iesit;
    s.cod = static_cast<int>(cod);
    return s;
}

// Every file put is a copy of its own: nothing else writes it.
pus::~pus() = default;

bool pus::neschimbat() const { return true; }

stare_deschidere pune_fisier(const char* din, const char* in, bool urmeaza_legaturi, int& cod, pus*)
{
    cod = 0;
    const DWORD atribute = GetFileAttributesW(in_utf16(din).c_str());
    if (atribute == INVALID_FILE_ATTRIBUTES)
        return stare_deschidere::lipsa;
    if (!urmeaza_legaturi && (atribute & FILE_ATTRIBUTE_REPARSE_POINT))
        return stare_deschidere::nu_e_fisier;
    fisier f = fisier::citire(din);
    if (!f) {
        cod = f.cod;
        return f.stare();
    }
    // A copy from the file opened: a hard link would be made by a path that may have been
    // swapped meanwhile, and would share what the file's writer still writes.
    const std::wstring spre = in_utf16(in);
    LARGE_INTEGER marime{};
    if (!GetFileSizeEx(hh(f.h), &marime)) {
        cod = static_cast<int>(GetLastError());
        return stare_deschidere::alta;
    }
    HANDLE g = CreateFileW(spre.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (g == INVALID_HANDLE_VALUE) {
        cod = static_cast<int>(GetLastError());
        return stare_deschidere::alta;
    }
    std::vector<char> buf(1 << 16);
    auto ramas = static_cast<unsigned long long>(marime.QuadPart);
    while (ramas > 0 && cod == 0) {
        const std::size_t n =
            f.citeste({buf.data(), static_cast<std::size_t>(std::min<unsigned long long>(ramas, buf.size()))});
        if (n == 0) {
            cod = f.cod;
            break;
        }
        DWORD scris = 0;
        if (!WriteFile(g, buf.data(), static_cast<DWORD>(n), &scris, nullptr))
            cod = static_cast<int>(GetLastError());
        else if (scris != n)
            cod = ERROR_DISK_FULL;
        ramas -= n;
    }
    if (!CloseHandle(g) && cod == 0)
        cod = static_cast<int>(GetLastError());
    return cod == 0 ? stare_deschidere::deschis : stare_deschidere::alta;
}

unsigned nuclee()
{
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    return si.dwNumberOfProcessors > 0 ? si.dwNumberOfProcessors : 1;
}

namespace {

DWORD WINAPI fir(LPVOID p)
{
    (*static_cast<const std::function<void()>*>(p))();
    return 0;
}

}  // namespace

unsigned in_paralel(unsigned n, const std::function<void()>& lucru, const std::function<void()>& intre_timp)
{
    std::vector<HANDLE> fire;
    fire.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        HANDLE h = CreateThread(nullptr, 0, fir, const_cast<std::function<void()>*>(&lucru), 0, nullptr);
        if (h)
            fire.push_back(h);
    }
    if (fire.empty()) {
        lucru();
        intre_timp();
        return 1;
    }
    while (WaitForMultipleObjects(static_cast<DWORD>(fire.size()), fire.data(), TRUE, 100) == WAIT_TIMEOUT)
        intre_timp();
    for (HANDLE h : fire)
        CloseHandle(h);
    intre_timp();
    return static_cast<unsigned>(fire.size());
}

}  // namespace platforma
