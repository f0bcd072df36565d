// checker-pachet's work on the disc: everything the package needs read and checked first,
// then the package written into a folder of its own beside its place and moved there whole.

#include "scriere.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "comparare.hpp"
#include "platforma.hpp"
#include "versiune.hpp"

namespace pachet {

namespace {

namespace fs = std::filesystem;
using std::string;

// Paths are UTF-8 on every system: on Windows a std::string would be read in the ANSI code
// page, which lacks most letters.
fs::path cale(const string& s) { return fs::path(std::u8string(s.begin(), s.end())); }
string text(const fs::path& p)
{
    const std::u8string u = p.u8string();
    return string(u.begin(), u.end());
}

// The absolute path, with the links followed as far as it exists.
string absolut(const string& s)
{
    std::error_code e;
    fs::path p = fs::weakly_canonical(fs::absolute(cale(s), e), e);
    if (e)
        p = fs::absolute(cale(s), e).lexically_normal();
    return text(p);
}

bool fisier_obisnuit(const string& s)
{
    std::error_code e;
    return fs::is_regular_file(cale(s), e);
}

bool dosar(const string& s)
{
    std::error_code e;
    return fs::is_directory(cale(s), e);
}

#ifndef _WIN32
// A text for a message: a control character that a program wrote is shown as '?'.
string afisabil(string s)
{
    std::replace_if(
        s.begin(), s.end(), [](char c) { return (c > 0 && c < 32) || c == 127; }, '?');
    return s;
}
#endif

// The file's bytes, or none when it cannot be read.
std::optional<string> citeste(const string& s)
{
    std::ifstream f(cale(s), std::ios::binary);
    if (!f)
        return std::nullopt;
    string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad())
        return std::nullopt;
    return b;
}

pregatire refuz(string motiv) { return {{}, "", 1, std::move(motiv)}; }

// The comparator the package carries: the one given, or this version's beside this command;
// refused unless it answers --version as this version's, and for CMS unless it needs no
// dynamic loader.
pregatire comparator(const optiuni& o, pregatire p)
{
    const string cerut(comparator_cerut(o.fel));
    string c;
    if (!o.comparator.empty()) {
        c = absolut(o.comparator);
    } else {
#ifdef _WIN32
        return refuz("on Windows, give " + cerut + " with --checker: " + string(nume(o.fel)) +
                     " runs a Linux program, the Linux release's " + cerut + " (in its .tar.gz)");
#else
        const string eu = platforma::cale_program();
        c = text(cale(eu).parent_path() / cerut);
        std::error_code e;
        if (!fs::exists(cale(c), e))
            return refuz("no " + cerut + " beside " + eu + ": give one with --checker");
#endif
    }
    if (!fisier_obisnuit(c))
        return refuz(c + " is not a program");
    const std::optional<string> octeti = citeste(c);
    if (!octeti)
        return refuz(c + " cannot be read");
    const elf e = fel_elf(*octeti);
#ifdef _WIN32
    // A Linux program does not run here: its --version answer is read from its bytes instead.
    if (e == elf::nu_e_elf)
        return refuz(c + " is not a Linux program: " + string(nume(o.fel)) + " runs the Linux release's " + cerut);
    if (!versiune_in_octeti(cerut, *octeti))
        return refuz(c + " is not " + cerut + " " + CHECKER_VERSIUNE + ": its bytes hold no answer to --version of " +
                     "this version");
#else
    const platforma::sfarsit_rulare r = platforma::ruleaza(c, {"--version"}, ".", std::chrono::seconds(10));
    if (!r.bun() || !versiune_buna(cerut, r.iesire)) {
        const string prima = r.iesire.substr(0, r.iesire.find('\n'));
        return refuz(c + " is not " + cerut + " " + CHECKER_VERSIUNE + ": it answers --version with '" +
                     afisabil(prima) + "'" + (r.bun() ? "" : " (it " + r.text() + ")"));
    }
#endif
    if (o.fel == judecator::cms && e != elf::static_)
        return refuz(c +
                     " is not a statically linked program: CMS runs it in a sandbox without the system's "
                     "libraries (the release build links it statically)");
    p.in.comparator = c;
    return p;
}

// The samples, each NAME.in with NAME.ans (or NAME.out), under names problemtools takes.
pregatire exemple(const string& d, pregatire p)
{
    if (!dosar(d))
        return refuz("no such folder: " + d);
    std::vector<string> intrari;
    std::error_code e;
    for (const fs::directory_entry& x : fs::directory_iterator(cale(d), e))
        if (x.path().extension() == ".in" && fisier_obisnuit(text(x.path())))
            intrari.push_back(text(x.path().filename()));
    if (e)
        return refuz(d + ": " + e.message());
    std::sort(intrari.begin(), intrari.end());
    for (const string& f : intrari) {
        const string b = f.substr(0, f.size() - 3);
        string r = d + "/" + b + ".ans";
        if (!fisier_obisnuit(r))
            r = d + "/" + b + ".out";
        if (!fisier_obisnuit(r))
            return refuz("the sample '" + d + "/" + f + "' has no " + b + ".ans or " + b + ".out beside it");
        if (!nume_icpc(b + ".in") || !nume_icpc(b + ".ans"))
            return refuz("the sample '" + b + "' has a name that problemtools refuses: letters, digits, _ . - only");
        p.in.exemple.push_back({b, d + "/" + f, r});
    }
    if (p.in.exemple.empty())
        return refuz("no sample (NAME.in) in " + d);
    return p;
}

// Stops the writer on an error or an interruption; the folder begun goes with it.
struct oprire {
    string motiv;
};

void verifica(const std::error_code& e, const string& ce)
{
    if (e)
        throw oprire{ce + ": " + e.message()};
    if (platforma::intrerupere() != 0)
        throw oprire{"interrupted by " + platforma::nume_semnal(platforma::intrerupere())};
}

void scrie_fisier(const fisier& f, const fs::path& unde)
{
    std::error_code e;
    fs::create_directories(unde.parent_path(), e);
    verifica(e, text(unde.parent_path()));
    if (!f.sursa.empty() && dosar(f.sursa)) {
        fs::copy(cale(f.sursa), unde, fs::copy_options::recursive, e);
    } else if (!f.sursa.empty()) {
        fs::copy_file(cale(f.sursa), unde, e);
    } else {
        std::ofstream o(unde, std::ios::binary);
        o.write(f.continut.data(), static_cast<std::streamsize>(f.continut.size()));
        o.close();
        if (!o)
            e = std::make_error_code(std::errc::io_error);
    }
    verifica(e, text(unde));
    if (f.executabil) {
        using fs::perms;
        fs::permissions(
            unde, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
            e);
        verifica(e, text(unde));
    }
}

// The zip to upload, of the files written in `dosar`, each with its mode from the list (the
// system may keep none), written to `unde`.
void scrie_zip(const std::vector<fisier>& fisiere, const fs::path& dosar, const fs::path& unde)
{
    std::ofstream o(unde, std::ios::binary);
    arhiva_zip z;
    const auto adauga = [&](const fs::path& f, const string& nume_z, bool executabil) {
        const std::optional<string> b = citeste(text(f));
        if (!b)
            throw oprire{text(f) + " cannot be read back"};
        const std::optional<string> bucata = z.adauga(nume_z, *b, executabil);
        if (!bucata)
            throw oprire{text(unde) + ": the package is too large for a zip (4 GiB, 65,535 files)"};
        o.write(bucata->data(), static_cast<std::streamsize>(bucata->size()));
        verifica(o ? std::error_code{} : std::make_error_code(std::errc::io_error), text(unde));
    };
    for (const fisier& f : fisiere) {
        const fs::path p = dosar / cale(f.cale);
        if (!fs::is_directory(p)) {
            adauga(p, f.cale, f.executabil);
            continue;
        }
        // A folder copied whole (the statement): its files, in the order of their names.
        std::vector<fs::path> sub;
        for (const fs::directory_entry& x : fs::recursive_directory_iterator(p))
            if (x.is_regular_file())
                sub.push_back(x.path());
        std::sort(sub.begin(), sub.end());
        for (const fs::path& x : sub) {
            const std::u8string r = x.lexically_relative(p).generic_u8string();
            adauga(x, f.cale + "/" + string(r.begin(), r.end()), false);
        }
    }
    const string s = z.sfarsit();
    o.write(s.data(), static_cast<std::streamsize>(s.size()));
    o.close();
    verifica(o ? std::error_code{} : std::make_error_code(std::errc::io_error), text(unde));
}

}  // namespace

pregatire pregateste(const optiuni& o, std::string_view (*sursa_unica)(std::string_view))
{
    pregatire p;
    p.in.teste = absolut(o.teste);
    p.cale = absolut(o.pachet);
    p.in.sursa_icpc = sursa_unica("icpc");
    p.in.sursa_polygon = sursa_unica("polygon");
    p.in.sursa_kilonova = sursa_unica("kilonova");
    p.in.sursa_dmoj = sursa_unica("dmoj");
    // The paths as the system gives them back: a control character there too is refused.
    for (auto [ce, c] : {std::pair{"the tests folder", &p.in.teste}, std::pair{"the package folder", &p.cale}})
        if (auto e = control(ce, *c))
            return {{}, "", 2, *e};
    if (!dosar(p.in.teste))
        return refuz("no such folder: " + p.in.teste);
    for (int n = nucleu::primul_test; n <= nucleu::ultimul_test; ++n)
        for (const char* sufix : {".in", ".out"})
            if (const string f = p.in.teste + "/" + std::to_string(n) + sufix; !fisier_obisnuit(f))
                return refuz("missing " + f);
    // The statement: the one given, or the committee's own beside the tests.
    if (o.fel == judecator::icpc) {
        if (!o.enunt.empty()) {
            p.in.enunt = absolut(o.enunt);
            if (!dosar(p.in.enunt))
                return refuz("the statement " + p.in.enunt + " is not a problem_statement folder");
        } else if (dosar(p.in.teste + "/problem_statement")) {
            p.in.enunt = p.in.teste + "/problem_statement";
        }
        if (!o.exemple.empty()) {
            p = exemple(absolut(o.exemple), std::move(p));
            if (p.cod != 0)
                return p;
        }
    } else if (o.fel == judecator::cms) {
        if (!o.enunt.empty()) {
            p.in.enunt = absolut(o.enunt);
            if (!fisier_obisnuit(p.in.enunt))
                return refuz("no statement file " + p.in.enunt);
        } else if (fisier_obisnuit(p.in.teste + "/statement.pdf")) {
            p.in.enunt = p.in.teste + "/statement.pdf";
        }
    }
    if (!comparator_cerut(o.fel).empty()) {
        p = comparator(o, std::move(p));
        if (p.cod != 0)
            return p;
    }
    std::error_code e;
    if (fs::exists(cale(p.cale), e) && (!dosar(p.cale) || !fs::is_empty(cale(p.cale), e)))
        return refuz(p.cale + " exists and is not empty");
    if (o.zip && fs::exists(cale(p.cale + ".zip"), e))
        return refuz(p.cale + ".zip exists");
    return p;
}

std::string scrie(const std::vector<fisier>& fisiere, const std::string& tinta, bool zip)
{
    const fs::path loc = cale(tinta);
    fs::path nou, nou_zip;
    const auto curata = [&] {
        std::error_code e;
        if (!nou.empty())
            fs::remove_all(nou, e);
        if (!nou_zip.empty())
            fs::remove(nou_zip, e);
    };
    try {
        std::error_code e;
        fs::create_directories(loc.parent_path(), e);
        verifica(e, text(loc.parent_path()));
        // A folder of its own beside the package, which no other run can take.
        std::random_device aleator;
        for (int i = 0; nou.empty(); ++i) {
            string s(1, '.');
            s.append(text(loc.filename())).push_back('.');
            for (int k = 0; k < 6; ++k)
                s += "abcdefghijklmnopqrstuvwxyz0123456789"[aleator() % 36];
            if (fs::create_directory(loc.parent_path() / cale(s), e))
                nou = loc.parent_path() / cale(s);
            else if (e || i == 100)
                verifica(e ? e : std::make_error_code(std::errc::file_exists), text(loc.parent_path()));
        }
        for (const fisier& f : fisiere)
            scrie_fisier(f, nou / cale(f.cale));
        verifica({}, "");
        if (zip) {
            nou_zip = nou;
            nou_zip += ".zip";
            scrie_zip(fisiere, nou, nou_zip);
            // The zip first, a new file: should the folder's rename fail, it goes again.
            fs::rename(nou_zip, cale(tinta + ".zip"), e);
            verifica(e, tinta + ".zip");
            nou_zip = cale(tinta + ".zip");
        }
        // One rename, onto the empty folder where there is one (Windows renames no folder onto
        // another: that one goes first).
        fs::rename(nou, loc, e);
        if (e && fs::is_directory(loc) && fs::is_empty(loc)) {
            fs::remove(loc, e);
            fs::rename(nou, loc, e);
        }
        verifica(e, tinta);
        return "";
    } catch (const oprire& o) {
        curata();
        return o.motiv;
    } catch (const std::exception& x) {
        curata();
        return x.what();
    }
}

}  // namespace pachet
