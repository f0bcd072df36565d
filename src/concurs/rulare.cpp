// Judging a contest by the checker's own runs.

#include "rulare.hpp"

#include <cctype>
#include <optional>
#include <system_error>

#include "codare.hpp"
#include "comparare.hpp"
#include "dosare.hpp"
#include "fisiere.hpp"
#include "judecare.hpp"
#include "raport.hpp"
#include "sha256.hpp"
#include "recitire.hpp"

namespace concurs {

namespace fs = std::filesystem;
using platforma::fisier;

namespace {

// A judged test's two reports, written while the next test's checker runs rather than in
// between: making files costs a run about as much as the checker's own start. Its score line
// stands `linie` bytes long at `inceput` in the contestant's score file.
struct rapoarte_amanate {
    bool are = false;   // there are reports to write
    std::size_t k = 0;  // the test's place among the tests
    std::string id, raport;
    std::size_t inceput = 0, linie = 0;
    bool fara_punctaj = false;  // the score file was not there before the test
    bool incercat = false;
    std::string eroare{};  // why they could not be written, once tried
};

// Writes the reports `r` to the results folder `rezultate`, if not done yet.
void scrie_rapoarte(rapoarte_amanate& r, const fs::path& rezultate)
{
    if (r.incercat)
        return;
    r.incercat = true;
    if (std::string e = scrie_fisier(rezultate / cale(r.id + ".txt"), r.raport); !e.empty())
        r.eroare = "raportul " + e;
    else if (std::string e2 = scrie_fisier(rezultate / cale(r.id + ".utf8.txt"), cp437_in_utf8(r.raport)); !e2.empty())
        r.eroare = "raportul " + e2;
}

// The checker's score line appended by a run: what `dupa` holds past `inainte`.
std::optional<int> linie_adaugata(const std::string& inainte, const std::string& dupa)
{
    if (dupa.size() <= inainte.size() || dupa.compare(0, inainte.size(), inainte) != 0)
        return std::nullopt;
    const std::string linie = dupa.substr(inainte.size());
    std::size_t n = 0;
    while (n < linie.size() && (std::isdigit(static_cast<unsigned char>(linie[n])) || (n == 0 && linie[n] == '-')))
        ++n;
    // A sign alone is no number.
    if (n == 0 || (n == 1 && linie[0] == '-') || linie.substr(n) != "\r\n" || n > 7)
        return std::nullopt;
    return std::stoi(linie.substr(0, n));
}

// The points the report of state `s` gives on test number `nr`; none for a test not judged.
std::optional<int> puncte_stare(stare_test s, std::int16_t nr)
{
    switch (s) {
    case stare_test::corect: return puncte_test(nr);
    case stare_test::jumatate: return jumatate_test(nr);
    case stare_test::gresit:
    case stare_test::lipsa: return 0;
    default: return std::nullopt;
    }
}

// The same judgement made here, on the files the checker read, with where the answer departs;
// none where there is no answer to judge. `motiv` says why, when one of them is there and
// cannot be opened or read. The SHA-256 of each file that is there goes to `sha_comisie` and
// `sha_concurent`, from the bytes read for the judgement and what it left unread.
std::optional<Rezultat> judeca_aici(const fs::path& d, const test_concurs& t, std::string& motiv,
                                    std::string& sha_comisie, std::string& sha_concurent)
{
    fisier fok = fisier::citire(sir(d / cale(fcomisie_pentru(t.id))).c_str());
    fisier fconc = fisier::citire(sir(d / fconcurent).c_str());
    for (const fisier* f : {&fok, &fconc})
        if (!*f && !platforma::absent(f->stare())) {
            motiv = f->motiv();
            return std::nullopt;
        }
    sursa_cu_sha256 hok(fok), hconc(fconc);
    std::optional<Rezultat> r;
    if (fok && fconc)
        r = judeca_perechea(hok, hconc, t.nr);
    if (fok)
        sha_comisie = hok.termina();
    if (fconc)
        sha_concurent = hconc.termina();
    if (fok.citire_esuata() || fconc.citire_esuata()) {
        motiv = fok.citire_esuata() ? fok.motiv() : fconc.motiv();
        return std::nullopt;
    }
    return r;
}

// What a test's run gave: the report's state, the score line and judeca's own judgement, with
// what the answer holds where it is not right.
struct rezultat_test {
    stare_test stare = stare_test::necunoscut;
    std::optional<int> puncte{};
    std::optional<Rezultat> judecata{};
    std::string sha_comisie{}, sha_concurent{};  // of the answers judged, where they were there
    std::optional<citit_raspuns> citit{};
    scris_concurent scris{};
};

// The contestant's answer in the scratch folder `d` read again, where judgement `j` found it not
// right: its integers as the checker reads them, and the text that it writes where `j` departs.
// Nothing is kept of a read that failed. A right answer is not read again, so that it costs
// no more than the judging.
void reciteste(const fs::path& d, const Rezultat& j, rezultat_test& r)
{
    if (j.verdict != Outcome::Incorrect && j.verdict != Outcome::Partial)
        return;
    fisier f = fisier::citire(sir(d / fconcurent).c_str());
    if (!f)
        return;
    citit_raspuns c = citeste_raspuns(f);
    if (f.citire_esuata())
        return;
    if (!j.fara_raspuns && c.valori > 0) {
        // An answer that ended gave its last value in place of the rest.
        fisier g = fisier::citire(sir(d / fconcurent).c_str());
        if (g)
            r.scris = text_scris(g, j.concurent_terminat ? c.valori - 1 : j.pozitie, j.gasit);
        if (!g || g.citire_esuata())
            r.scris = {};
        if (j.concurent_terminat)
            r.scris.valori = c.valori;
    }
    r.citit = std::move(c);
}

// One contestant's judging, test after test: its score file so far, and the reports of the
// test before, still to be written.
class judecare_concurent {
public:
    judecare_concurent(concurent& cine, const concurs_de_judecat& cum, dosar_lucru& unde)
        : c(cine), z(cum), l(unde), dest(cum.rezultate / cine.nume)
    {
    }
    void toate();

private:
    std::string pregateste(std::size_t k, platforma::pus& tinut, platforma::stare_deschidere& comisie);
    std::string judeca(std::size_t k, rezultat_test& r, rapoarte_amanate& noi);
    std::string verifica(std::size_t k, const platforma::sfarsit_rulare& sf, const platforma::pus& tinut,
                         platforma::stare_deschidere comisie, const std::string& motiv_aici, rezultat_test& r,
                         rapoarte_amanate& noi);
    void esuat(std::size_t k, const std::string& e);
    void incheie(rapoarte_amanate* urmator);

    concurent& c;
    const concurs_de_judecat& z;
    dosar_lucru& l;
    const fs::path dest;                   // this contestant's results folder
    std::optional<std::string> punctaj{};  // its score file before the next run; none: no file
    rapoarte_amanate amanate{};
};

// Puts the committee's answer, the contestant's answer and the score file for test `k` in the
// scratch folder; empty when done, else why the test cannot be judged.
std::string judecare_concurent::pregateste(std::size_t k, platforma::pus& tinut, platforma::stare_deschidere& comisie)
{
    const test_concurs& t = z.teste[k];
    const fs::path& d = l.d;
    // The checker reads the committee's answer under the name it derives from the identifier,
    // whatever case the committee's own file has.
    const std::string fok = fcomisie_pentru(t.id);
    int cod = 0;
    // The committee's folder is the committee's own: links in it are followed. The
    // contestant's is written by the contestant's program: only a regular file counts.
    auto gasit = l.comisie.find(fok);
    if (gasit == l.comisie.end()) {
        const auto st =
            platforma::pune_fisier(sir(z.comisie / cale(t.fisier)).c_str(), sir(d / cale(fok)).c_str(), true, cod);
        if (st != platforma::stare_deschidere::deschis && !platforma::absent(st))
            return "raspunsul comisiei nu poate fi pregatit: " + platforma::text_eroare(cod);
        gasit = l.comisie.emplace(fok, st).first;
    }
    comisie = gasit->second;
    std::error_code ec;
    if (fs::remove(d / fconcurent, ec); ec)
        return "raspunsul anterior nu poate fi sters: " + ec.message();
    const std::string& fconc = c.raspunsuri[k].fisier;
    if (c.citibil && !fconc.empty()) {
        const auto st =
            platforma::pune_fisier(sir(c.dosar / cale(fconc)).c_str(), sir(d / fconcurent).c_str(), false, cod, &tinut);
        if (st != platforma::stare_deschidere::deschis && !platforma::absent(st))
            return "raspunsul " + afisabil(fconc) + " nu poate fi pregatit: " + platforma::text_eroare(cod);
    }
    // The score file is put back only where a run that failed may have changed it.
    if (!l.punctaj_la_zi) {
        if (punctaj) {
            if (std::string e = scrie_fisier(d / fscor, *punctaj); !e.empty())
                return std::string(fscor) + " " + e;
        } else if (fs::remove(d / fscor, ec); ec) {
            return std::string(fscor) + " nu poate fi sters: " + ec.message();
        }
    }
    l.punctaj_la_zi = false;
    return "";
}

// Judges test `k` by the checker's run; empty when it was judged, into `r`, with its reports in
// `noi`, else the reason that the test has no score.
std::string judecare_concurent::judeca(std::size_t k, rezultat_test& r, rapoarte_amanate& noi)
{
    platforma::pus tinut;
    platforma::stare_deschidere comisie{};
    if (std::string e = pregateste(k, tinut, comisie); !e.empty())
        return e;
    // While the checker runs: the test before's reports are written, and this test is judged
    // once more here, with the checker's own judging function, for where the answer departs.
    std::string motiv_aici;
    const platforma::sfarsit_rulare sf = platforma::ruleaza(z.checker, {z.teste[k].id}, sir(l.d), z.limita, [&] {
        if (amanate.are)
            scrie_rapoarte(amanate, dest);
        r.judecata = judeca_aici(l.d, z.teste[k], motiv_aici, r.sha_comisie, r.sha_concurent);
        if (r.judecata)
            reciteste(l.d, *r.judecata, r);
    });
    return verifica(k, sf, tinut, comisie, motiv_aici, r, noi);
}

// Whether the run of test `k` is one to record: the checker ended well, its report is one of
// its own, the score line is the one the report announces, the answer did not change, and the
// judgement here agrees. Empty when so, else why not.
std::string judecare_concurent::verifica(std::size_t k, const platforma::sfarsit_rulare& sf,
                                         const platforma::pus& tinut, platforma::stare_deschidere comisie,
                                         const std::string& motiv_aici, rezultat_test& r, rapoarte_amanate& noi)
{
    const test_concurs& t = z.teste[k];
    if (!sf.bun()) {
        std::string e = "checker-ul " + sf.text();
        if (sf.cum == platforma::sfarsit_rulare::fel::timp_depasit)
            e += " (" + std::to_string(z.limita.count() / 1000) + " s)";
        // What it said, on the same line.
        if (!sf.erori.empty()) {
            std::string t1 = sf.erori.substr(0, sf.erori.find_first_of("\r\n"));
            e += ": " + afisabil(t1.substr(0, 200));
        }
        return e;
    }
    if (sf.cod_captura != 0)
        return "raportul checker-ului nu poate fi citit: " + platforma::text_eroare(sf.cod_captura);
    r.stare = clasifica(sf.iesire, t.id);
    if (r.stare == stare_test::necunoscut)
        return "raportul checker-ului nu este niciunul dintre cele cunoscute";
    std::string motiv;
    const std::optional<std::string> dupa = citeste_tot(l.d / fscor, motiv);
    if (!motiv.empty())
        return std::string(fscor) + " nu poate fi citit: " + motiv;
    // The score line must be the one the report announces, and none when it announces none.
    const std::optional<int> asteptat = puncte_stare(r.stare, t.nr);
    r.puncte = linie_adaugata(punctaj.value_or(""), dupa.value_or(""));
    if (r.puncte != asteptat || (!asteptat && dupa.value_or("") != punctaj.value_or("")))
        return "linia din " + std::string(fscor) + " nu se potriveste cu raportul";
    // What both judged is what was put, or the test has no score.
    if (!tinut.neschimbat())
        return "raspunsul " + afisabil(c.raspunsuri[k].fisier) + " s-a schimbat in timpul judecarii";
    // A judgement here that says otherwise than the report is never hidden.
    if (!motiv_aici.empty())
        return "raspunsurile nu pot fi recitite: " + motiv_aici;
    // The committee's answer is the one the manifest names, read when judging began.
    if (k < z.sha_comisie.size() && !z.sha_comisie[k].empty() && r.sha_comisie != z.sha_comisie[k])
        return "raspunsul comisiei " + afisabil(t.fisier) + " s-a schimbat in timpul judecarii";
    const bool cu_comisie = comisie == platforma::stare_deschidere::deschis;
    const std::optional<Rezultat>& j = r.judecata;
    if (j ? !se_potriveste(r.stare, *j) : r.stare != (cu_comisie ? stare_test::lipsa : stare_test::nejudecat))
        return std::string("judecata din judeca (") + (j ? explica(*j, limba::romana, r.scris) : "niciun raspuns") +
            ") nu se potriveste cu raportul checker-ului (" + cuvant(r.stare) + ")";
    // Its reports are written later; if they cannot be, the test loses its score then.
    const std::size_t inainte = punctaj.value_or("").size();
    noi = {.are = true,
           .k = k,
           .id = t.id,
           .raport = sf.iesire,
           .inceput = inainte,
           // The checks above found `dupa` to be `punctaj`, and the score line after it where there is one.
           .linie = dupa.value_or("").size() - inainte,
           .fara_punctaj = !punctaj};
    // The file holds `dupa` now, or nothing where there is none; so does `punctaj`.
    if (dupa)
        punctaj = dupa;
    l.punctaj_la_zi = true;
    return "";
}

void judecare_concurent::esuat(std::size_t k, const std::string& e)
{
    c.probleme += "  " + afisabil(c.r.nume) + ", testul " + afisabil(z.teste[k].id) + ": " + e + "\n";
    c.r.stari[k] = stare_test::necunoscut;
    c.r.puncte[k].reset();
    c.r.judecati[k].reset();
    c.r.citite[k].reset();
    c.r.scrise[k] = {};
    c.r.motive[k] = e;
    c.r.rapoarte[k].clear();
}

// The reports of the test before, once written: a test whose reports could not be written has
// no score, and its line leaves the score file (the checker only appends to it, so the lines
// after it stay what they would have been without it). The test after it, `urmator`, whose
// line came after it, then stands where it stood, on the score file as it was before it.
void judecare_concurent::incheie(rapoarte_amanate* urmator)
{
    if (!amanate.are)
        return;
    scrie_rapoarte(amanate, dest);
    if (!amanate.eroare.empty()) {
        esuat(amanate.k, amanate.eroare);
        // A test with no score line may have found no score file, and left none.
        if (punctaj) {
            punctaj->erase(amanate.inceput, amanate.linie);
            if (amanate.fara_punctaj && punctaj->empty())
                punctaj.reset();
        }
        l.punctaj_la_zi = false;
        if (urmator && urmator->are) {
            urmator->inceput = amanate.inceput;
            urmator->fara_punctaj = amanate.fara_punctaj;
        }
    }
    amanate = {};
}

void judecare_concurent::toate()
{
    std::error_code ec;
    fs::create_directories(l.d, ec);
    for (std::size_t k = 0; k < z.teste.size(); ++k) {
        c.r.stari.push_back(stare_test::necunoscut);
        c.r.puncte.emplace_back();
        c.r.judecati.emplace_back();
        c.r.motive.emplace_back();
        c.r.fisiere.push_back({c.citibil ? c.raspunsuri[k].fisier : "", ""});
        c.r.rapoarte.emplace_back();
        c.r.citite.emplace_back();
        c.r.scrise.emplace_back();
        // A test that the committee's folder leaves unjudged, or whose answer is misnamed, is
        // not run: the score file stays as it was, the cell says why.
        if (!z.teste[k].motiv.empty()) {
            c.r.stari[k] = stare_test::nejudecat;
            c.r.motive[k] = z.teste[k].motiv;
            continue;
        }
        if (!c.raspunsuri[k].motiv.empty()) {
            esuat(k, afisabil(c.raspunsuri[k].motiv) + "; testul nu a fost judecat");
            c.r.motive[k] = c.raspunsuri[k].motiv;
            continue;
        }
        rapoarte_amanate noi;
        rezultat_test r;
        const std::string e = ec ? "dosarul de lucru nu poate fi creat: " + ec.message() : judeca(k, r, noi);
        c.r.stari[k] = r.stare;
        c.r.puncte[k] = r.puncte;
        c.r.judecati[k] = r.judecata;
        c.r.fisiere[k].sha256 = r.sha_concurent;
        c.r.citite[k] = std::move(r.citit);
        c.r.scrise[k] = std::move(r.scris);
        // A missing answer's cell says why it counts as missing: what stands in its name, or that
        // nothing does (a file found may be gone by its run).
        const raspuns_gasit& g = c.raspunsuri[k];
        if (e.empty() && r.stare == stare_test::lipsa)
            c.r.motive[k] =
                !g.lipsa.empty() ? g.lipsa : "nu exista fisierul " + (g.fisier.empty() ? z.teste[k].fisier : g.fisier);
        if (!e.empty()) {
            if (platforma::intrerupere() != 0)
                return;
            esuat(k, e);
        } else {
            c.r.rapoarte[k] = noi.raport;
        }
        incheie(&noi);
        amanate = std::move(noi);
    }
    incheie(nullptr);
    // The next contestant begins with no score file.
    std::error_code fara;
    fs::remove(l.d / fscor, fara);
    l.punctaj_la_zi = !fara;
    // The score file as the per-test loop leaves it.
    if (punctaj) {
        if (std::string e = scrie_fisier(dest / fscor, *punctaj); !e.empty())
            c.probleme += "  " + afisabil(c.r.nume) + ": " + fscor + " " + e + "\n";
    }
}

}  // namespace

void judeca_concurent(concurent& c, const concurs_de_judecat& z, dosar_lucru& l)
{
    judecare_concurent(c, z, l).toate();
}

}  // namespace concurs
