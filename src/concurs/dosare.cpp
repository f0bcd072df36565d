// The folders of a contest as judeca reads and writes them: paths as UTF-8 text, whole files,
// removal that a tight descriptor limit cannot stop halfway, and which folders are whose.

#include "dosare.hpp"

#include <algorithm>
#include <system_error>

#include "codare.hpp"
#include "platforma.hpp"

namespace concurs {

namespace fs = std::filesystem;
using platforma::fisier;

namespace {

// Removes what folder `d` holds; empty when done, else why not. One
// directory is open at a time (its names are read, then it is closed), so that a tight
// descriptor limit, which std::filesystem::remove_all meets one level down, cannot leave a
// scratch folder behind.
std::string sterge_continut(const fs::path& d)
{
    std::error_code ec;
    std::vector<fs::path> continut;
    for (fs::directory_iterator i(d, ec), sf; !ec && i != sf; i.increment(ec))
        continut.push_back(i->path());
    if (ec)
        return ec.message();
    for (const fs::path& f : continut) {
        if (fs::is_directory(fs::symlink_status(f, ec)))
            if (std::string e = sterge_continut(f); !e.empty())
                return e;
        if (fs::remove(f, ec); ec)
            return ec.message();
    }
    return "";
}

}  // namespace

// A path from UTF-8 text, and a path's text as UTF-8, as the platform layer takes it. A narrow
// string alone would be read, on Windows, in the ANSI code page.
fs::path cale(std::string_view s)
{
    return fs::path(std::u8string_view(reinterpret_cast<const char8_t*>(s.data()), s.size()));
}
std::string sir(const fs::path& p)
{
    const std::u8string u = p.u8string();
    return std::string(reinterpret_cast<const char*>(u.data()), u.size());
}

// The whole of a file, or none: where there is no such file, with `motiv` left empty, and
// where it could not be read to its end, with `motiv` saying why.
std::optional<std::string> citeste_tot(const fs::path& p, std::string& motiv)
{
    std::string s;
    fisier f = fisier::citire(sir(p).c_str());
    if (!f) {
        if (f.stare() != platforma::stare_deschidere::lipsa)
            motiv = f.motiv();
        return std::nullopt;
    }
    char buf[1 << 16];
    for (std::size_t n; (n = f.citeste(buf)) > 0;)
        s.append(buf, n);
    if (f.citire_esuata()) {
        motiv = f.motiv();
        return std::nullopt;
    }
    return s;
}

// Creates the file `p` holding `text`; empty when it is written whole, else why not.
std::string scrie_fisier(const fs::path& p, std::string_view text)
{
    const std::string motiv = platforma::scrie_intreg(sir(p).c_str(), text);
    return motiv.empty() ? "" : "nu poate fi scris " + afisabil(sir(p.filename())) + ": " + motiv;
}

// Removes `p` and all it holds; empty when it is gone, else why not.
std::string sterge_tot(const fs::path& p)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (!fs::exists(st))
        return "";
    if (fs::is_directory(st))
        if (std::string e = sterge_continut(p); !e.empty())
            return e;
    fs::remove(p, ec);
    return ec ? ec.message() : "";
}

// The path without the separator it may end with, so that a link is seen as a link.
fs::path fara_bara(fs::path p)
{
    while (p.has_relative_path() && p.filename().empty())
        p = p.parent_path();
    return p;
}

// The path made absolute, or where the working folder is gone, a relative one as it is.
fs::path absolut(const fs::path& p)
{
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return ec ? p : a;
}

// The contestant's name: the folder's own name, whatever the path around it.
fs::path nume_dosar(const fs::path& p) { return fara_bara(absolut(p).lexically_normal()).filename(); }

// Why a contestant's folder cannot be judged (all its answers then count as missing), or
// empty. A link could point anywhere, the committee's own answers among them. `comisie` is
// the committee's folder as fs::canonical gives it (empty where it gives none).
std::string dosar_nepotrivit(const fs::path& dosar, const fs::path& comisie)
{
    std::error_code ec;
    const fs::path p = fara_bara(dosar);
    const fs::file_status st = fs::symlink_status(p, ec);
    if (!fs::exists(st))
        return "nu exista";
    if (fs::is_symlink(st))
        return "este o legatura simbolica";
    if (!fs::is_directory(st))
        return "nu este un dosar";
    const fs::path a = fs::canonical(p, ec);
    if (!ec && !comisie.empty()) {
        const auto [sf, _] = std::mismatch(comisie.begin(), comisie.end(), a.begin(), a.end());
        if (sf == comisie.end())
            return "este in dosarul comisiei";
    }
    return "";
}

// What folder `d` holds, as names: its entries that are no folders, and each folder in it
// with the names of the files that one holds, in name order. `motiv` says why `d` itself could
// not be read. One folder is open at a time.
continut_dosar citeste_dosar(const fs::path& d, std::string& motiv, std::size_t adancime)
{
    continut_dosar c;
    std::vector<std::string> dosare;
    std::error_code ec;
    for (fs::directory_iterator i(d, ec), sf; !ec && i != sf; i.increment(ec)) {
        std::error_code e;
        const fs::file_status st = i->symlink_status(e);
        const std::string n = sir(i->path().filename());
        (fs::is_directory(st) ? dosare : c.fisiere).push_back(n);
        if (!fs::is_directory(st) && !fs::is_regular_file(st)) {
            c.neobisnuite.push_back(n);
            c.feluri.push_back(fs::is_symlink(st)                                       ? fel_neobisnuit::legatura
                                   : fs::is_fifo(st)                                    ? fel_neobisnuit::fifo
                                   : fs::is_block_file(st) || fs::is_character_file(st) ? fel_neobisnuit::dispozitiv
                                                                                        : fel_neobisnuit::altul);
        }
    }
    if (ec) {
        motiv = ec.message();
        return {};
    }
    std::sort(c.fisiere.begin(), c.fisiere.end());
    std::sort(dosare.begin(), dosare.end());
    // The folders below, level by level: answers left a few levels down (a/b/1.out) are found
    // and listed, never taken for none. Links are not followed; a deep tree is read in part,
    // but every folder of the first level, which may each be a contestant's, is read.
    constexpr std::size_t cel_mult = 256;
    std::vector<std::pair<std::string, std::size_t>> de_citit;
    for (std::string& n : dosare)
        de_citit.emplace_back(std::move(n), 1);
    for (std::size_t k = 0; k < de_citit.size() && (k < cel_mult || de_citit[k].second == 1); ++k) {
        const auto [cale_rel, nivel] = de_citit[k];
        std::vector<std::string> f, sub;
        for (fs::directory_iterator i(d / cale(cale_rel), ec), sf; !ec && i != sf; i.increment(ec)) {
            std::error_code e;
            (fs::is_directory(i->symlink_status(e)) ? sub : f).push_back(sir(i->path().filename()));
        }
        std::sort(f.begin(), f.end());
        std::sort(sub.begin(), sub.end());
        c.dosare.emplace_back(cale_rel, std::move(f));
        if (nivel < adancime)
            for (const std::string& n : sub)
                de_citit.emplace_back(cale_rel + "/" + n, nivel + 1);
    }
    return c;
}

// The contestants that the one folder named stands for: itself; or, when it holds no answer
// of its own and holds folders, each of those folders but a hidden one that holds no answer
// (.git), in name order. None, with `motiv` saying why, for a folder that holds answers and
// folders of answers alike: a stray answer among the contestants' folders.
std::vector<fs::path> concurenti_din(const fs::path& dosar, std::string& motiv, std::vector<std::string>& sarite)
{
    std::error_code ec;
    if (fs::is_symlink(fara_bara(dosar), ec) || !fs::is_directory(dosar, ec))
        return {dosar};
    std::string necitit;
    // Each folder in it with its own files: whether it holds answers is all that is asked.
    const continut_dosar c = citeste_dosar(dosar, necitit, 1);
    if (!necitit.empty())
        return {dosar};
    std::vector<fs::path> dosare;
    std::string cu_raspunsuri;
    for (const auto& [n, f] : c.dosare) {
        // An earlier run's results folder, finished or not, is no contestant.
        const auto are_fisier = [&](const char* x) { return std::find(f.begin(), f.end(), x) != f.end(); };
        if ((are_fisier(frezultate_csv) || are_fisier(fneterminat)) &&
            fs::is_directory(dosar / cale(n) / dosar_concurenti, ec)) {
            sarite.push_back(sir(dosar / cale(n)));
            continue;
        }
        const bool are = are_raspunsuri({f});
        if (are)
            cu_raspunsuri += (cu_raspunsuri.empty() ? "" : ", ") + afisabil(n);
        if (are || n[0] != '.')
            dosare.push_back(dosar / cale(n));
    }
    if (are_raspunsuri(c)) {
        if (cu_raspunsuri.empty())
            return {dosar};
        std::string ale_lui;
        for (const std::string& f : c.fisiere)
            if (e_raspuns(f))
                ale_lui += (ale_lui.empty() ? "" : ", ") + afisabil(f);
        motiv = "Dosarul " + afisabil(sir(dosar)) + " contine si raspunsuri (" + ale_lui +
            "), si dosare de concurenti cu raspunsuri (" + cu_raspunsuri +
            "): numiti concurentii unul cate unul, sau mutati raspunsurile in dosarul concurentului lor.\n";
        return {};
    }
    // A link among them names a contestant too, to be listed: it could point anywhere.
    for (const std::string& n : c.fisiere)
        if (fs::is_symlink(dosar / cale(n), ec) && fs::is_directory(dosar / cale(n), ec))
            dosare.push_back(dosar / cale(n));
    if (dosare.empty())
        return {dosar};
    std::sort(dosare.begin(), dosare.end());
    return dosare;
}

// The contestants' folders that the arguments name. No shell of Windows expands a wildcard, so
// judeca does there; a pattern that matches no folder is a problem, and names no contestant.
std::vector<std::string> dosare_concurenti(const std::vector<std::string>& argumente, std::string& probleme)
{
    std::vector<std::string> dosare;
    for (const std::string& a : argumente) {
        const std::vector<std::string> d = platforma::extinde(a);
        if (d.empty())
            probleme += "  " + afisabil(a) + ": niciun dosar nu se potriveste\n";
        dosare.insert(dosare.end(), d.begin(), d.end());
    }
    return dosare;
}

}  // namespace concurs
