#include "judecare.hpp"

#include <memory>

Rezultat judeca_perechea(sursa& comisie, sursa& concurent, std::int16_t nrtest)
{
    // Left uninitialised, as a file's bytes will fill them: clearing 128 KiB would cost more
    // than a small answer's whole reading.
    const auto tampoane = std::make_unique_for_overwrite<char[]>(2 * tampon_raspuns);
    flux fok(comisie, {tampoane.get(), tampon_raspuns});
    flux fconc(concurent, {tampoane.get() + tampon_raspuns, tampon_raspuns});
    return compara(fok, fconc, nrtest);
}
