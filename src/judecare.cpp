#include "judecare.hpp"

Rezultat judeca_perechea(sursa& comisie, sursa& concurent, std::int16_t nrtest)
{
    // On the stack, which costs no system call (the heap would map and unmap 128 KiB), and
    // left uninitialised, as a file's bytes will fill them: clearing them would cost more than
    // a small answer's whole reading.
    alignas(64) char tampoane[2 * tampon_raspuns];
    flux fok(comisie, {tampoane, tampon_raspuns});
    flux fconc(concurent, {tampoane + tampon_raspuns, tampon_raspuns});
    return compara(fok, fconc, nrtest);
}
