#include "judecare.hpp"

#include <string>

char tampon_ok[1 << 16];
char tampon_conc[1 << 16];

judecare judeca(const char* comisie, platforma::fisier& conc)
{
    judecare j;
    j.nrtest = numar_test_din_cale(comisie);
    j.p = puncte_test(j.nrtest);
    j.h = jumatate_test(j.nrtest);
    platforma::fisier fok = platforma::fisier::citire(comisie);
    if (!fok) {
        j.eroare = "cannot open the committee's answer " + std::string(comisie);
        return j;
    }
    if (!conc) {
        j.judecat = true;
        j.r = fara_raspuns();
        return j;
    }
    sursa_fisier sok(fok), sconc(conc);
    flux ok(sok, tampon_ok), fc(sconc, tampon_conc);
    j.r = compara(ok, fc, j.nrtest);
    if (j.r.outcome == Outcome::ComisieInvalida) {
        j.eroare = "the committee's answer " + std::string(comisie) + " does not begin with an integer";
        return j;
    }
    j.judecat = true;
    return j;
}
