// Judges a whole contest in one command: every test of every contestant, each by the
// checker's own run in a fresh scratch folder of its own, then the results as a table, a CSV
// file and a web page.
//
//   judeca COMMITTEE_DIR CONTESTANT_DIR... [-o RESULTS_DIR] [-j JOBS] [--checker CHECKER]
//
// The committee's folder holds the answers ID.out; each contestant's folder, named after the
// contestant, holds that contestant's answers under the same names. Exit 0 when every test
// was judged, 1 when a checker run failed, 2 for a usage error (nothing is written).

#include <atomic>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ajutor.hpp"
#include "codare.hpp"
#include "concurs.hpp"
#include "platforma.hpp"

namespace fs = std::filesystem;
using platforma::fisier;

namespace {

const char* const utilizare =
    "Utilizare: judeca DOSAR_COMISIE DOSAR_CONCURENT... [-o DOSAR_REZULTATE] [-j FIRE] [--checker CHECKER]\n";

std::string citeste_tot(const fs::path& p)
{
    std::string s;
    fisier f = fisier::citire(p.string().c_str());
    char buf[1 << 16];
    for (std::size_t n; f && (n = f.citeste(buf)) > 0;)
        s.append(buf, n);
    return s;
}

bool scrie_tot(const fs::path& p, std::string_view text)
{
    fisier f = fisier::creare(p.string().c_str());
    return f && f.scrie(text) && f.inchide();
}

// A path's text as UTF-8, for the page and the CSV.
std::string utf8(const fs::path& p)
{
    const std::u8string u = p.u8string();
    return {u.begin(), u.end()};
}

// One contestant's folder and where its results go.
struct concurent {
    fs::path dosar;
    fs::path nume;  // the folder's own name, which its results folder takes
    bool citibil = true;
    rezultate_concurent r;
    std::string erori;  // what went wrong in its runs, for the end
};

// Judges every test of one contestant, one after the other, as the per-test loop would: its
// punctaj.txt passes from each run to the next.
void judeca_concurent(concurent& c, const std::vector<std::string>& teste, const fs::path& comisie,
                      const fs::path& rezultate, const fs::path& lucru, const std::string& checker)
{
    const fs::path dest = rezultate / c.nume;
    // The contestant's score file between runs, held here; none until a run creates it.
    std::optional<std::string> punctaj;
    for (const std::string& id : teste) {
        const fs::path d = lucru / id;
        std::error_code ec;
        fs::remove_all(d, ec);
        fs::create_directories(d, ec);
        const std::string fok = id + ".out";
        // The committee's folder is the committee's own: links in it are followed. The
        // contestant's is written by the contestant's program: only a regular file counts.
        platforma::copiaza_obisnuit((comisie / fok).string().c_str(), (d / fok).string().c_str(), true);
        if (c.citibil)
            platforma::copiaza_obisnuit((c.dosar / fok).string().c_str(), (d / "tulbixa.out").string().c_str(), false);
        if (punctaj)
            scrie_tot(d / "punctaj.txt", *punctaj);
        const fs::path raport = dest / (id + ".txt");
        const int rc = platforma::ruleaza(checker, {id}, fs::absolute(d).string(), fs::absolute(raport).string(),
                                          fs::absolute(d / ".erori").string());
        const std::string inainte = punctaj.value_or("");
        if (fs::exists(d / "punctaj.txt"))
            punctaj = citeste_tot(d / "punctaj.txt");
        const std::string text = citeste_tot(raport);
        scrie_tot(dest / (id + ".utf8.txt"), cp437_in_utf8(text));
        stare_test s = clasifica(text, id);
        // The test's points: the line this run appended.
        std::optional<int> p;
        const std::string dupa = punctaj.value_or("");
        if (dupa.size() > inainte.size() && dupa.compare(0, inainte.size(), inainte) == 0) {
            try {
                p = std::stoi(dupa.substr(inainte.size()));
            } catch (const std::exception&) {
                s = stare_test::necunoscut;
            }
        }
        if (rc != 0 || s == stare_test::necunoscut) {
            c.erori += "  " + c.r.nume + ", testul " + id + ": checker a iesit cu " + std::to_string(rc) + " " +
                citeste_tot(d / ".erori");
            s = stare_test::necunoscut;
        }
        c.r.stari.push_back(s);
        c.r.puncte.push_back(p);
        fs::remove_all(d, ec);
    }
    // The score file as the per-test loop leaves it.
    if (punctaj)
        scrie_tot(dest / "punctaj.txt", *punctaj);
}

// The contestant's name: the folder's own name, whatever the path around it.
fs::path nume_dosar(const fs::path& p)
{
    fs::path n = fs::absolute(p).lexically_normal();
    if (n.filename().empty())
        n = n.parent_path();
    return n.filename();
}

int esec(const std::string& mesaj)
{
    platforma::scrie_eroare_crlf(mesaj);
    return 2;
}

// What --help shows.
const char* const ajutor =
    "Usage: judeca COMMITTEE_DIR CONTESTANT_DIR... [-o RESULTS_DIR] [-j JOBS] [--checker CHECKER]\n"
    "\n"
    "Judges a whole contest: every test ID.out of the committee's folder, for every contestant's\n"
    "folder, by the checker's own run in a scratch folder of its own. RESULTS_DIR (rezultate by\n"
    "default, new or empty) receives each contestant's punctaj.txt and reports, rezultate.csv and\n"
    "rezultate.html. -j: contestants at once (default: one a core).\n"
    "More:   man judeca, and README.md\n";

}  // namespace

int main(int argc, char** argv)
{
    // Before anything else: nothing is cleared, opened or created.
    if (raspunde_informativ(argc, argv, "judeca", ajutor))
        return 0;
    platforma::porneste();
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    const optiuni_judeca o = citeste_optiuni(argumente);
    if (!o.eroare.empty())
        return esec(o.eroare + "\n" + utilizare);

    // Everything is checked before anything is written.
    std::error_code ec;
    const fs::path comisie = o.comisie;
    if (!fs::is_directory(comisie, ec))
        return esec("Dosarul comisiei " + o.comisie + " nu exista.\n");
    std::vector<std::string> ids;
    for (fs::directory_iterator i(comisie, ec), sf; !ec && i != sf; i.increment(ec)) {
        const fs::path n = i->path().filename();
        if (n.extension() == ".out" && !n.stem().empty())
            ids.push_back(n.stem().string());
    }
    if (ec)
        return esec("Dosarul comisiei " + o.comisie + " nu poate fi citit.\n");
    if (ids.empty())
        return esec("Dosarul comisiei " + o.comisie + " nu contine niciun raspuns (ID.out).\n");
    const std::vector<std::string> teste = ordoneaza_teste(ids);

    std::vector<concurent> c(o.concurenti.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        c[i].dosar = o.concurenti[i];
        c[i].nume = nume_dosar(c[i].dosar);
        c[i].r.nume = utf8(c[i].nume);
        for (std::size_t k = 0; k < i; ++k)
            if (c[k].r.nume == c[i].r.nume)
                return esec("Doi concurenti au acelasi nume: " + o.concurenti[k] + " si " + o.concurenti[i] + ".\n");
    }
    const fs::path rezultate = o.rezultate;
    if (fs::exists(rezultate, ec) && (!fs::is_directory(rezultate, ec) || !fs::is_empty(rezultate, ec)))
        return esec("Dosarul rezultatelor " + o.rezultate + " exista deja; alegeti altul cu -o sau stergeti-l.\n");
    std::string checker = o.checker;
    if (checker.empty()) {
        const fs::path eu = platforma::cale_program();
        checker = (eu.parent_path() / ("checker" + eu.extension().string())).string();
    }
    if (!fs::is_regular_file(checker, ec))
        return esec("Nu gasesc checker-ul: " + checker + " (dati-l cu --checker).\n");
    checker = fs::absolute(checker).string();

    fs::create_directories(rezultate, ec);
    if (ec)
        return esec("Dosarul rezultatelor " + o.rezultate + " nu poate fi creat.\n");
    std::random_device zar;
    const fs::path lucru = fs::temp_directory_path() / ("judeca-" + std::to_string(zar()) + std::to_string(zar()));
    std::string erori;
    for (concurent& x : c) {
        std::error_code e;
        fs::directory_iterator proba(x.dosar, e);
        x.citibil = !e;
        if (!x.citibil)
            erori +=
                "  " + x.r.nume + ": dosarul " + x.dosar.string() + " nu poate fi citit; toate raspunsurile lipsesc\n";
        fs::create_directories(rezultate / x.nume, e);
    }

    // Contestants in parallel, the tests of each in order; the results do not depend on it.
    std::atomic<std::size_t> urmator{0}, gata{0};
    const bool terminal = platforma::iesire_terminal();
    const unsigned fire = static_cast<unsigned>(
        std::min<std::size_t>({o.fire ? o.fire : platforma::nuclee(), c.size(), std::size_t{64}}));
    platforma::in_paralel(
        std::max(1u, fire),
        [&] {
            for (std::size_t i; (i = urmator++) < c.size(); ++gata)
                judeca_concurent(c[i], teste, comisie, rezultate, lucru / std::to_string(i), checker);
        },
        [&] {
            if (terminal)
                platforma::scrie_text("\rJudecati: " + std::to_string(gata.load()) + " din " +
                                      std::to_string(c.size()) + " concurenti");
        });
    fs::remove_all(lucru, ec);
    if (terminal)
        platforma::scrie_text("\n\n");

    std::vector<rezultate_concurent> r;
    for (concurent& x : c) {
        r.push_back(x.r);
        erori += x.erori;
    }
    const bool scris = scrie_tot(rezultate / "rezultate.csv", csv(teste, r)) &&
        scrie_tot(rezultate / "rezultate.html", html(teste, r));
    platforma::scrie_octeti(platforma::canal::iesire, tabel(teste, r));
    platforma::scrie_octeti(platforma::canal::iesire,
                            "\nRezultate: " + fs::absolute(rezultate).string() +
                                "\nPagina: " + fs::absolute(rezultate / "rezultate.html").string() + "\n");
    if (!erori.empty())
        platforma::scrie_eroare_crlf("Probleme:\n" + erori);
    if (!scris)
        platforma::scrie_eroare_crlf("Rezultatele nu au putut fi scrise in " + o.rezultate + ".\n");
    bool toate = scris;
    for (const concurent& x : c)
        toate = toate && x.erori.empty();
    return toate ? 0 : 1;
}
