// The platform layer in the C++ standard library alone, for a judge that compiles a checker
// from one source file (Polygon): no console to clear, no transcoding, files through stdio.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "codare.hpp"
#include "platforma.hpp"

using namespace nucleu;

namespace platforma {

namespace {

std::FILE* fp(std::intptr_t h) { return reinterpret_cast<std::FILE*>(h); }
std::intptr_t ip(std::FILE* f) { return f ? reinterpret_cast<std::intptr_t>(f) : -1; }

// 0 when all of `s` went out, else the error code (EIO where the library gives none).
int scrie_tot(std::FILE* f, std::string_view s)
{
    errno = 0;
    if (std::fwrite(s.data(), 1, s.size(), f) == s.size() && std::fflush(f) == 0)
        return 0;
    return errno != 0 ? errno : EIO;
}

}  // namespace

// The standard library knows the arguments only as main gets them.
void citeste_argumente(int&, char**&) {}

void porneste() {}

void curata_ecran() {}

void scrie_text(std::string_view text) { scrie_tot(stdout, codifica(text, codare::neschimbat)); }

void scrie_octeti_crlf(std::string_view text) { scrie_tot(stdout, codifica(text, codare::neschimbat)); }

void scrie_eroare_crlf(std::string_view text) { scrie_tot(stderr, codifica(text, codare::neschimbat)); }

void scrie_octeti(canal c, std::string_view bytes) { scrie_tot(c == canal::iesire ? stdout : stderr, bytes); }

int scrie_utf8(canal c, std::string_view text) { return scrie_tot(c == canal::iesire ? stdout : stderr, text); }

fisier fisier::citire(const char* nume)
{
    // Only a regular file is opened, so that a FIFO or a device is never waited on.
    std::error_code ec;
    const auto st = std::filesystem::status(nume, ec);
    if (ec || !std::filesystem::exists(st))
        return esec(stare_deschidere::lipsa, 0);
    if (std::filesystem::is_directory(st))
        return esec(stare_deschidere::director, 0);
    if (!std::filesystem::is_regular_file(st))
        return esec(stare_deschidere::nu_e_fisier, 0);
    errno = 0;
    std::FILE* f = std::fopen(nume, "rb");
    if (!f)
        return esec(errno == EACCES ? stare_deschidere::fara_drept : stare_deschidere::alta, errno);
    return fisier(ip(f));
}

std::string text_eroare(int cod) { return std::strerror(cod); }

fisier fisier::adaugare(const char* nume) { return fisier(ip(std::fopen(nume, "ab"))); }

fisier fisier::creare(const char* nume) { return fisier(ip(std::fopen(nume, "wb"))); }

fisier fisier::intrare_standard() { return fisier(ip(stdin), false); }

std::size_t fisier::citeste(nucleu::span<char> buf)
{
    errno = 0;
    const std::size_t n = std::fread(buf.data(), 1, buf.size(), fp(h));
    if (n == 0 && std::ferror(fp(h))) {
        cod = errno;
        citire_esuata_ = true;
    }
    return n;
}

bool fisier::scrie(std::string_view bytes)
{
    const std::size_t n = std::fwrite(bytes.data(), 1, bytes.size(), fp(h));
    return std::fflush(fp(h)) == 0 && n == bytes.size();
}

bool fisier::inchide()
{
    if (h == -1)
        return true;
    errno = 0;
    const bool ok = !propriu || std::fclose(fp(h)) == 0;
    if (!ok)
        cod = errno != 0 ? errno : EIO;
    h = -1;
    return ok;
}

}  // namespace platforma
