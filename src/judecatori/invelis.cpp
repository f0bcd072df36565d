// What the shells for judge systems share: the committee's answer opened by its name and the
// contestant's judged against it, with every failure the judge's error and its cause.

#include "invelis.hpp"

#include <string>

#include "judecare.hpp"

namespace judecatori {

test_judecat judeca_fisierele(const char* comisie, platforma::fisier& conc, const test_ales& t)
{
    test_judecat j;
    if (!t.eroare.empty()) {
        j.eroare = t.eroare;
        return j;
    }
    j.nrtest = t.nrtest;
    j.p = puncte_test(t.nrtest);
    j.h = jumatate_test(t.nrtest);
    // The cause in the manner of cmp: the file, then why.
    const std::string cine = "the committee's answer " + std::string(comisie) + ": ";
    platforma::fisier fok = platforma::fisier::citire(comisie);
    if (!fok) {
        j.eroare = cine + fok.motiv();
        j.comisie_lipsa = fok.stare() == platforma::stare_deschidere::lipsa;
        return j;
    }
    // An output that is there and cannot be opened (no permission, too many open files, an
    // I/O error) is the machine's fault; only one that is not there holds no answer.
    if (!conc && !platforma::absent(conc.stare())) {
        j.eroare = "the contestant's output: " + conc.motiv();
        return j;
    }
    if (!conc) {
        j.judecat = true;
        j.r = fara_raspuns();
        return j;
    }
    j.r = judeca_perechea(fok, conc, t.nrtest);
    // A read that failed midway left the judgement on part of an answer: the machine's fault.
    if (fok.citire_esuata() || conc.citire_esuata()) {
        j.eroare = fok.citire_esuata() ? cine + fok.motiv() : "the contestant's output: " + conc.motiv();
        return j;
    }
    if (j.r.verdict == Outcome::CommitteeInvalid) {
        j.eroare = cine + "no integer at the start";
        return j;
    }
    j.judecat = true;
    return j;
}

test_judecat judeca_trei_fisiere(int argc, char** argv, int comisie, int concurent, const char* utilizare)
{
    if (argc != 4) {
        test_judecat j;
        j.eroare = utilizare;
        return j;
    }
    platforma::fisier conc = platforma::fisier::citire(argv[concurent]);
    return judeca_fisierele(argv[comisie], conc, test_ales{});
}

}  // namespace judecatori
