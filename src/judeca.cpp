// Judges a whole contest in one command: every test of every contestant, each by the
// checker's own run in a scratch folder, then the results as a table, a CSV
// file and a web page.
//
//   judeca COMMITTEE_DIR CONTESTANT_DIR... [-o RESULTS_DIR] [-j JOBS] [-t SECONDS]
//          [--checker CHECKER]
//
// The committee's folder holds the answers ID.out; each contestant's folder, named after the
// contestant, holds that contestant's answers under the same names. Exit 0 when every test
// was judged; 1 when a problem is listed (a test that could not be prepared, run or recorded,
// which then has no points, or a contestant folder that cannot be judged); 2 for a usage or
// set-up error (nothing is written); 128 and the signal's number when interrupted (nothing is
// left in the results folder).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ajutor.hpp"
#include "codare.hpp"
#include "concurs.hpp"
#include "dosare.hpp"
#include "fisa.hpp"
#include "iesiri.hpp"
#include "platforma.hpp"
#include "potrivire.hpp"
#include "rulare.hpp"
#include "sha256.hpp"
#include "versiune.hpp"
#include "statistica.hpp"

using namespace nucleu;
using namespace concurs;
namespace iesire_judeca = judecatori::iesire_judeca;

namespace fs = std::filesystem;

namespace {

// What marks a results folder whose run has not finished.
const char* const text_neterminat =
    "judeca nu a terminat de judecat in acest dosar: rezultatele lui nu sunt complete si nu pot fi folosite.\r\n";

// When the contest was judged: from SOURCE_DATE_EPOCH where it is set (so that a run can be
// repeated byte for byte), in UTC, else now, in the local zone. The day alone, and the date and
// time in ISO 8601 with the zone's offset.
std::pair<std::string, std::string> data_judecarii()
{
    std::time_t t = std::time(nullptr);
    const char* e = std::getenv("SOURCE_DATE_EPOCH");
    const bool fix = e && *e && std::strspn(e, "0123456789") == std::strlen(e);
    if (fix)
        t = static_cast<std::time_t>(std::strtoll(e, nullptr, 10));
    std::tm z{}, g{};
#ifdef _WIN32
    gmtime_s(&g, &t);
    if (fix ? gmtime_s(&z, &t) : localtime_s(&z, &t))
        return {"", ""};
#else
    gmtime_r(&t, &g);
    if (!(fix ? gmtime_r(&t, &z) : localtime_r(&t, &z)))
        return {"", ""};
#endif
    char zi[32], ora[32], zona[8];
    if (!std::strftime(zi, sizeof zi, "%Y-%m-%d", &z) || !std::strftime(ora, sizeof ora, "%Y-%m-%dT%H:%M:%S", &z))
        return {"", ""};
    // The zone's offset from the local time against UTC's, not from strftime's %z, which the C
    // library of MinGW's programs writes as the zone's name. The two days differ by one at most.
    const int zile = z.tm_year != g.tm_year ? (z.tm_year > g.tm_year ? 1 : -1) : z.tm_yday - g.tm_yday;
    const int minute = (zile * 24 + z.tm_hour - g.tm_hour) * 60 + z.tm_min - g.tm_min;
    const int m = minute < 0 ? -minute : minute;
    std::snprintf(zona, sizeof zona, "%c%02d:%02d", minute < 0 ? '-' : '+', m / 60 % 100, m % 60);
    return {zi, std::string(ora) + zona};
}

// A new name in TMPDIR, `prefix` and random digits; empty, with the message, where TMPDIR
// cannot be used.
fs::path in_temporar(const char* prefix, std::string& eroare)
{
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) {
        eroare = "Dosarul temporar (TMPDIR) nu poate fi folosit: " + ec.message() + ".\n";
        return {};
    }
    std::random_device zar;
    return tmp / (prefix + std::to_string(zar()) + std::to_string(zar()));
}

int esec(const std::string& mesaj)
{
    platforma::scrie_eroare_crlf(mesaj);
    return iesire_judeca::pregatire;
}

// What a run of judeca works on, step by step: each step fills its part, or ends the run with
// an exit status and a message.
struct judecata {
    fs::path comisie;
    teste_comisie tc;
    std::vector<std::string> teste;  // the tests' identifiers, the columns of every output
    std::vector<concurent> c;
    fs::path rezultate, dosare;  // the results folder, and its concurenti/
    bool rezultate_noi = false;  // the results folder did not exist: an interruption removes it
    std::string checker;
    fs::path lucru;  // the scratch folder
    std::string probleme;
    std::vector<std::string> avertismente;
    std::vector<std::string> sha_comisie;  // each test's committee answer, when judging began
    manifest m;
    std::optional<publicata> vechi;  // --fata-de: the earlier results
};

// The committee's folder against the points table. Everything is checked before anything is
// written.
std::optional<int> citeste_comisia(const optiuni_judeca& o, judecata& j)
{
    std::error_code ec;
    j.comisie = cale(o.comisie);
    if (!fs::is_directory(j.comisie, ec))
        return esec("Dosarul comisiei " + afisabil(o.comisie) + " nu exista.\n");
    // The committee's links are followed: a link to a folder is a folder.
    std::vector<std::string> fisiere;
    for (fs::directory_iterator i(j.comisie, ec), sf; !ec && i != sf; i.increment(ec)) {
        std::error_code e;
        if (!i->is_directory(e))
            fisiere.push_back(sir(i->path().filename()));
    }
    if (ec)
        return esec("Dosarul comisiei " + afisabil(o.comisie) + " nu poate fi citit: " + ec.message() + ".\n");
    // Each test of the table, named by exactly one of the committee's files; what is not so
    // is listed, and the rest is judged.
    j.tc = teste_din(fisiere);
    if (std::all_of(j.tc.teste.begin(), j.tc.teste.end(), [](const test_concurs& t) { return !t.motiv.empty(); }))
        return esec("Dosarul comisiei " + afisabil(o.comisie) + " nu contine niciun raspuns (ID.out) pentru testele " +
                    std::to_string(primul_test) + " - " + std::to_string(ultimul_test) + ".\n");
    for (const test_concurs& t : j.tc.teste) {
        j.teste.push_back(t.id);
        // Hashed before any run: a run that reads other bytes is not recorded.
        std::string necitit;
        j.sha_comisie.push_back(t.fisier.empty() ? "" : sha256_fisier(j.comisie / cale(t.fisier), necitit));
        j.m.comisie.push_back({t.fisier, j.sha_comisie.back()});
    }
    return std::nullopt;
}

// The contestants the arguments name: wildcards first (Windows); the one folder named may be
// the folder of all contestants', but not in a check, which names each contestant's folder. Each
// name once, case aside, as Windows sees names.
std::optional<int> numeste_concurentii(const optiuni_judeca& o, judecata& j)
{
    const std::vector<std::string> dosare_numite = dosare_concurenti(o.concurenti, j.probleme);
    std::vector<fs::path> numiti;
    if (dosare_numite.size() == 1 && o.verifica.empty()) {
        std::string amestec;
        std::vector<std::string> sarite;
        numiti = concurenti_din(cale(dosare_numite[0]), amestec, sarite);
        if (!amestec.empty())
            return esec(amestec);
        for (const std::string& s : sarite)
            j.avertismente.push_back("dosarul " + afisabil(s) +
                                     " este rezultatul unei judecari, nu un concurent; nu a fost judecat");
    } else {
        for (const std::string& d : dosare_numite)
            numiti.push_back(cale(d));
    }
    j.c.resize(numiti.size());
    std::map<std::string, std::size_t> dupa_nume;
    for (std::size_t i = 0; i < j.c.size(); ++i) {
        concurent& x = j.c[i];
        x.dosar = numiti[i];
        x.nume = nume_dosar(x.dosar);
        x.r.nume = sir(x.nume);
        if (const auto [k, nou] = dupa_nume.emplace(fara_majuscule(x.r.nume), i); !nou)
            return esec("Doi concurenti au acelasi nume: " + afisabil(sir(j.c[k->second].dosar)) + " si " +
                        afisabil(sir(x.dosar)) + ".\n");
    }
    return std::nullopt;
}

// The results folder (new or empty), the checker, and TMPDIR, checked before anything is made.
std::optional<int> verifica_unde(const optiuni_judeca& o, judecata& j)
{
    std::error_code ec;
    j.rezultate = cale(o.rezultate);
    j.rezultate_noi = !fs::exists(j.rezultate, ec);
    if (!j.rezultate_noi && fs::exists(j.rezultate / fneterminat, ec))
        return esec("Dosarul rezultatelor " + afisabil(o.rezultate) + " este al unei judecari care nu s-a terminat (" +
                    fneterminat + "); alegeti altul cu -o sau stergeti-l.\n");
    if (!j.rezultate_noi && (!fs::is_directory(j.rezultate, ec) || !fs::is_empty(j.rezultate, ec)))
        return esec("Dosarul rezultatelor " + afisabil(o.rezultate) +
                    " exista deja; alegeti altul cu -o sau stergeti-l.\n");
    j.checker = o.checker;
    if (j.checker.empty()) {
        const fs::path eu = cale(platforma::cale_program());
        j.checker = sir(eu.parent_path() / cale("checker" + sir(eu.extension())));
    }
    if (!fs::is_regular_file(cale(j.checker), ec))
        return esec("Nu gasesc checker-ul: " + afisabil(j.checker) + " (dati-l cu --checker).\n");
    j.checker = sir(absolut(cale(j.checker)));
    j.m.checker = j.checker;
    std::string necitit;
    j.m.checker_sha256 = sha256_fisier(cale(j.checker), necitit);
    if (j.m.checker_sha256.empty())
        return esec("Checker-ul " + afisabil(j.checker) + " nu poate fi citit: " + necitit + ".\n");
    // The scratch folder, in TMPDIR: one that is missing or is no folder is the judge's to mend.
    std::string e;
    j.lucru = in_temporar("judeca-", e);
    if (j.lucru.empty())
        return esec(e);
    return std::nullopt;
}

// Makes the scratch folder and takes the results folder; from here an interruption kills the
// runs and is cleaned up after, never half-published.
std::optional<int> incepe(const optiuni_judeca& o, judecata& j)
{
    std::error_code ec;
    if (!fs::create_directory(j.lucru, ec))
        return esec("Dosarul de lucru " + afisabil(sir(j.lucru)) +
                    " nu poate fi creat: " + (ec ? ec.message() : "exista deja") + ".\n");
    platforma::opreste_la_intrerupere();
    // The results folder is this run's once it makes `concurenti` in it: another run that found
    // it new or empty too, a moment before, finds that there and stops here.
    j.dosare = j.rezultate / dosar_concurenti;
    fs::create_directories(j.rezultate, ec);
    if (ec || !fs::create_directory(j.dosare, ec)) {
        (void)sterge_tot(j.lucru);
        if (!ec)
            return esec("Dosarul rezultatelor " + afisabil(o.rezultate) +
                        " exista deja; alegeti altul cu -o sau stergeti-l.\n");
        return esec("Dosarul rezultatelor " + afisabil(o.rezultate) + " nu poate fi creat: " + ec.message() + ".\n");
    }
    // The checker's own words for its version, for the manifest.
    const platforma::sfarsit_rulare v =
        platforma::ruleaza(j.checker, {"--version"}, sir(j.lucru), std::chrono::milliseconds(10000));
    j.m.checker_versiune = v.bun() ? v.iesire.substr(0, v.iesire.find_first_of("\r\n")) : "";
    if (j.m.checker_versiune.empty())
        j.avertismente.push_back("checker-ul nu si-a spus versiunea (--version): " + v.text());
    // Until its last file is written the folder says that it is not finished, so that a run
    // killed outright (SIGKILL, a power cut) leaves nothing to be taken for results.
    if (std::string e = scrie_fisier(j.rezultate / fneterminat, text_neterminat); !e.empty()) {
        (void)sterge_tot(j.lucru);
        (void)sterge_tot(j.rezultate_noi ? j.rezultate : j.dosare);
        return esec("Dosarul rezultatelor " + afisabil(o.rezultate) + ": " + e + ".\n");
    }
    return std::nullopt;
}

// Each contestant's folder checked and its answers found; its results folder made.
void citeste_concurentii(judecata& j)
{
    std::error_code fara_canonic;
    const fs::path comisie_reala = fs::canonical(j.comisie, fara_canonic);
    for (concurent& x : j.c) {
        std::string de_ce = dosar_nepotrivit(x.dosar, comisie_reala);
        if (de_ce.empty()) {
            std::string necitit;
            x.raspunsuri = raspunsuri_din(j.tc.teste, citeste_dosar(x.dosar, necitit));
            if (!necitit.empty())
                de_ce = "nu poate fi citit: " + necitit;
        }
        if (!de_ce.empty()) {
            x.citibil = false;
            x.raspunsuri.assign(j.tc.teste.size(),
                                {.fisier = "", .motiv = "", .lipsa = "dosarul concurentului " + de_ce});
            j.probleme += "  " + afisabil(x.r.nume) + ": dosarul " + afisabil(sir(x.dosar)) + " " + de_ce +
                "; toate raspunsurile lipsesc\n";
        }
        std::error_code e;
        if (!fs::create_directory(j.dosare / x.nume, e))
            x.probleme += "  " + afisabil(x.r.nume) +
                ": dosarul rezultatelor nu poate fi creat: " + (e ? e.message() : "exista deja") + "\n";
    }
}

// Contestants in parallel, the tests of each in order; the results do not depend on it. On a
// terminal, how many are done and about how long the rest will take.
void judeca_toti(const optiuni_judeca& o, judecata& j)
{
    std::atomic<std::size_t> urmator{0}, gata{0}, fir{0};
    const bool terminal = platforma::iesire_terminal() && !o.liniste;
    const unsigned fire = std::max(1u,
                                   static_cast<unsigned>(std::min<std::size_t>(
                                       {o.fire ? o.fire : platforma::nuclee(), j.c.size(), std::size_t{64}})));
    const concurs_de_judecat z{j.comisie, j.tc.teste, j.dosare, j.checker,
                               std::chrono::milliseconds(1000LL * o.secunde), j.sha_comisie};
    using ceas = std::chrono::steady_clock;
    const ceas::time_point inceput = ceas::now();
    const unsigned pornite = platforma::in_paralel(
        fire,
        [&] {
            dosar_lucru l{j.lucru / std::to_string(fir++)};
            for (std::size_t i; (i = urmator++) < j.c.size() && platforma::intrerupere() == 0; ++gata)
                judeca_concurent(j.c[i], z, l);
        },
        [&] {
            if (!terminal)
                return;
            const std::size_t n = gata.load();
            std::string rest;
            if (n > 0 && n < j.c.size()) {
                const auto scurs = std::chrono::duration_cast<std::chrono::seconds>(ceas::now() - inceput).count();
                rest = ", inca ~" +
                    std::to_string((scurs * static_cast<long long>(j.c.size() - n)) / static_cast<long long>(n) + 1) +
                    " s   ";
            }
            platforma::scrie_text("\rJudecati: " + std::to_string(n) + " din " + std::to_string(j.c.size()) +
                                  " concurenti" + (rest.empty() ? "          " : rest));
        });
    // Fewer threads change how long the run took, never its results: a warning, not a problem.
    if (pornite < fire)
        j.avertismente.push_back("firele de lucru: doar " + std::to_string(pornite) + " din cele " +
                                 std::to_string(fire) + " au putut fi pornite; judecarea a continuat cu ele");
    // Every run has ended, so every descriptor is free again for the last clean-up.
    if (std::string e = sterge_tot(j.lucru); !e.empty())
        j.probleme += "  dosarul de lucru " + afisabil(sir(j.lucru)) + " nu poate fi sters: " + e + "\n";
    if (terminal)
        platforma::scrie_text("\n\n");
}

// Every problem, in the order a committee reads them: the committee's folder first, then a
// test that the committee's answer left unjudged (listed once for all it left so), then each
// contestant's.
void aduna_problemele(judecata& j)
{
    std::string ale_comisiei;
    for (const std::string& p : j.tc.probleme)
        ale_comisiei += "  " + afisabil(p) + "\n";
    for (std::size_t k = 0; k < j.teste.size(); ++k)
        if (j.tc.teste[k].motiv.empty() && std::any_of(j.c.begin(), j.c.end(), [&](const concurent& x) {
                return k < x.r.stari.size() && x.r.stari[k] == stare_test::nejudecat;
            }))
            ale_comisiei += "  testul " + afisabil(j.teste[k]) +
                ": raspunsul comisiei lipseste sau nu contine un raspuns valid; testul nu a fost judecat\n";
    j.probleme = ale_comisiei + j.probleme;
    for (const concurent& x : j.c)
        j.probleme += x.probleme;
}

// Every contestant's results, and what the page shows with them: the problems, the warnings,
// the manifest.
std::pair<std::vector<rezultate_concurent>, antet_pagina> rezultatele(const optiuni_judeca& o, judecata& j)
{
    aduna_problemele(j);
    std::vector<rezultate_concurent> r;
    for (const concurent& x : j.c) {
        r.push_back(x.r);
        r.back().dosar = sir(absolut(x.dosar));
    }
    const auto [zi, moment] = data_judecarii();
    antet_pagina antet{o.titlu, zi};
    antet.avertismente = j.avertismente;
    // A run with problems is incomplete, and its page and JSON say so, with each problem.
    for (std::size_t i = 0, k; i < j.probleme.size(); i = k + 1) {
        k = j.probleme.find('\n', i);
        antet.probleme.push_back(j.probleme.substr(i + 2, k - i - 2));
    }
    j.m.judeca = CHECKER_VERSIUNE;
    j.m.judecat_la = moment;
    j.m.secunde = o.secunde;
    j.m.dosar_comisie = sir(absolut(j.comisie));
    antet.m = j.m;
    return {r, antet};
}

// What results folder `d` says, read back; none, with why, where it has none to say: no
// rezultate.json, or a run that did not finish.
std::optional<publicata> citeste_rezultatele(const fs::path& d, std::string& eroare)
{
    std::error_code ec;
    if (fs::exists(d / fneterminat, ec)) {
        eroare = "este al unei judecari care nu s-a terminat (" + std::string(fneterminat) + ")";
        return std::nullopt;
    }
    const std::optional<std::string> text = citeste_tot(d / frezultate_json, eroare);
    if (!text) {
        eroare = std::string("nu are ") + frezultate_json + (eroare.empty() ? "" : ": " + eroare);
        return std::nullopt;
    }
    std::optional<publicata> p = citeste_publicata(*text, eroare);
    if (!p)
        eroare = std::string(frezultate_json) + " " + eroare;
    return p;
}

// The results as this run publishes them, read back as any results folder is, to be compared.
publicata publicata_acum(const std::vector<std::string>& teste, const std::vector<rezultate_concurent>& r,
                         const antet_pagina& antet)
{
    std::string fara;
    return citeste_publicata(json(teste, r, antet), fara).value_or(publicata{});
}

// The results as the CSV, the JSON and the page, the mark of an unfinished folder removed
// last; an interrupted run leaves nothing of a half-judged contest instead. The exit status.
int publica(const optiuni_judeca& o, judecata& j)
{
    auto [r, antet] = rezultatele(o, j);
    // What changed since the earlier judging, above the ranking, in the JSON and on the terminal.
    std::optional<comparatie> schimbari;
    if (j.vechi) {
        schimbari = compara(*j.vechi, publicata_acum(j.teste, r, antet));
        antet.fata_de = &*schimbari;
        antet.dosar_vechi = o.fata_de;
    }
    // Each contestant's sheet in its results folder, before the pages that lead to it.
    const std::vector<loc> locuri = clasament(r);
    for (const loc& l : locuri) {
        if (platforma::intrerupere() != 0)
            break;
        const concurent& x = j.c[l.index];
        if (r[l.index].rapoarte.empty())
            continue;
        if (std::string e = scrie_fisier(j.dosare / x.nume / cale(ffisa), fisa(j.teste, r[l.index], l.pozitie, antet));
            !e.empty()) {
            const std::string p = afisabil(x.r.nume) + ": fisa " + e;
            j.probleme += "  " + p + "\n";
            antet.probleme.push_back(p);
        }
    }
    for (const auto& [nume, text] : {std::pair{frezultate_csv, csv(j.teste, r)},
                                     {frezultate_json, json(j.teste, r, antet)},
                                     {frezultate_html, html(j.teste, r, antet)}})
        if (platforma::intrerupere() == 0)
            if (std::string e = scrie_fisier(j.rezultate / nume, text); !e.empty())
                j.probleme += "  rezultatele: " + e + "\n";
    if (const int semnal = platforma::intrerupere(); semnal != 0) {
        if (j.rezultate_noi)
            (void)sterge_tot(j.rezultate);
        else
            for (const auto& f : {frezultate_csv, frezultate_json, frezultate_html, dosar_concurenti, fneterminat})
                (void)sterge_tot(j.rezultate / f);
        platforma::scrie_eroare_crlf("judeca a fost intrerupta (" + platforma::nume_semnal(semnal) +
                                     "); nu a ramas niciun rezultat.\n");
        return iesire_judeca::semnal + semnal;
    }
    std::error_code ec;
    if (fs::remove(j.rezultate / fneterminat, ec); ec)
        j.probleme += "  rezultatele: " + std::string(fneterminat) + " nu poate fi sters: " + ec.message() + "\n";
    // A table that cannot be written (a reader that closed the pipe early, a full disk) is a
    // problem of this run alone: the results folder, whole, does not show it.
    if (!o.liniste) {
        const fs::path unde = absolut(j.rezultate);
        std::string text = tabel(j.teste, r) + text_raspunsuri_comune(j.teste, r) +
            "\nRezultate: " + afisabil(sir(unde)) + "\nPagina: " + afisabil(sir(unde / frezultate_html)) + "\n";
        if (schimbari)
            text += "\nFata de " + afisabil(o.fata_de) + ":\n" + text_comparatie(*schimbari, false);
        if (const int e = platforma::scrie_utf8(platforma::canal::iesire, text); e != 0)
            j.probleme += "  iesirea standard: tabelul nu poate fi scris: " + platforma::text_eroare(e) + "\n";
    }
    for (const std::string& a : j.avertismente)
        platforma::scrie_eroare_crlf("Atentie: " + a + "\n");
    if (j.probleme.empty())
        return iesire_judeca::complet;
    platforma::scrie_eroare_crlf("Probleme (testele lor nu au puncte):\n" + j.probleme);
    return iesire_judeca::probleme;
}

// --fata-de: the earlier results folder, read before anything is judged.
std::optional<int> citeste_vechiul(const optiuni_judeca& o, judecata& j)
{
    if (o.fata_de.empty())
        return std::nullopt;
    std::string e;
    j.vechi = citeste_rezultatele(cale(o.fata_de), e);
    if (!j.vechi)
        return esec("Dosarul " + afisabil(o.fata_de) + " (--fata-de) " + e + ".\n");
    return std::nullopt;
}

// --verifica: judges again, into a scratch results folder, the files that the results folder's
// manifest names, with the checker it names, and says what differs. 0 nothing, 1 something, 2
// a folder without a manifest or not finished.
int verifica(const optiuni_judeca& cerut)
{
    std::string e;
    const std::optional<publicata> vechi = citeste_rezultatele(cale(cerut.verifica), e);
    if (!vechi)
        return esec("Dosarul rezultatelor " + afisabil(cerut.verifica) + " " + e + ".\n");
    if (!vechi->m)
        return esec("Dosarul rezultatelor " + afisabil(cerut.verifica) +
                    " nu are manifest (a fost facut de o versiune mai veche a lui judeca): nu poate fi verificat.\n");
    optiuni_judeca o = cerut;
    o.comisie = vechi->m->dosar_comisie;
    for (const concurent_publicat& c : vechi->concurenti) {
        if (c.dosar.empty())
            return esec("Dosarul rezultatelor " + afisabil(cerut.verifica) + ": concurentul " + afisabil(c.nume) +
                        " nu are dosarul in manifest.\n");
        o.concurenti.push_back(c.dosar);
    }
    o.secunde = std::max(1u, vechi->m->secunde);
    o.liniste = true;
    std::error_code ec;
    // The checker is the one beside judeca, or --checker: never the program a results folder
    // names, which is data anyone may have edited. Its hash says whether it is the same.
    if (!fs::is_directory(cale(o.comisie), ec)) {
        platforma::scrie_utf8(platforma::canal::iesire, "Diferente fata de " + afisabil(cerut.verifica) +
                                                            ":\n  dosarul comisiei " + afisabil(o.comisie) +
                                                            " nu mai exista\n");
        return iesire_judeca::probleme;
    }
    const fs::path temporar = in_temporar("judeca-verifica-", e);
    if (temporar.empty())
        return esec(e);
    o.rezultate = sir(temporar);
    judecata j;
    j.m.comanda = vechi->m->comanda;
    for (auto pas : {citeste_comisia, numeste_concurentii, verifica_unde, incepe})
        if (const std::optional<int> iesire = pas(o, j)) {
            // A committee's folder that no longer holds a single answer is a difference too:
            // the reason is on standard error, as for any folder.
            if (pas != citeste_comisia)
                return *iesire;
            platforma::scrie_utf8(platforma::canal::iesire, "Diferente fata de " + afisabil(cerut.verifica) +
                                                                ":\n  dosarul comisiei " + afisabil(o.comisie) +
                                                                " nu mai poate fi judecat\n");
            return iesire_judeca::probleme;
        }
    citeste_concurentii(j);
    judeca_toti(o, j);
    const auto [r, antet] = rezultatele(o, j);
    if (std::string necuratat = sterge_tot(j.rezultate); !necuratat.empty())
        j.avertismente.push_back("dosarul de lucru " + afisabil(sir(j.rezultate)) + " nu poate fi sters: " + necuratat);
    if (const int semnal = platforma::intrerupere(); semnal != 0) {
        platforma::scrie_eroare_crlf("judeca a fost intrerupta (" + platforma::nume_semnal(semnal) + ").\n");
        return iesire_judeca::semnal + semnal;
    }
    const comparatie c = compara(*vechi, publicata_acum(j.teste, r, antet));
    const std::string text = c.nimic() ? text_comparatie(c, true)
                                       : "Diferente fata de " + afisabil(cerut.verifica) + ":\n" + text_comparatie(c, true);
    if (const int err = platforma::scrie_utf8(platforma::canal::iesire, text); err != 0)
        return esec("Rezultatul verificarii nu poate fi scris: " + platforma::text_eroare(err) + ".\n");
    for (const std::string& a : j.avertismente)
        platforma::scrie_eroare_crlf("Atentie: " + a + "\n");
    if (!j.probleme.empty())
        platforma::scrie_eroare_crlf("Probleme la judecarea din nou:\n" + j.probleme);
    return c.nimic() ? iesire_judeca::complet : iesire_judeca::probleme;
}

}  // namespace

int main(int argc, char** argv)
{
    platforma::citeste_argumente(argc, argv);
    // Before anything else: nothing is cleared, opened or created.
    if (raspunde_informativ(argc, argv, "judeca", ajutor_judeca, true))
        return iesire_judeca::complet;
    platforma::porneste();
    const optiuni_judeca o = citeste_optiuni(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!o.eroare.empty())
        return esec(o.eroare + "\n" + utilizare_judeca);
    if (!o.verifica.empty())
        return verifica(o);
    judecata j;
    j.m.comanda.assign(argv, argv + argc);
    for (auto pas : {citeste_comisia, numeste_concurentii, verifica_unde, citeste_vechiul, incepe})
        if (const std::optional<int> iesire = pas(o, j))
            return *iesire;
    citeste_concurentii(j);
    judeca_toti(o, j);
    return publica(o, j);
}
