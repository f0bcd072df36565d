// The comparator for CMS:
//
//   checker-cms input correct_output user_output
//
// Standard output: the outcome as a fraction (1.0, 0.5 for the right length alone, 0.0);
// standard error: translate:success, translate:partial or translate:wrong. The judge's error
// exits 1 with the reason on standard error.

#include "invelis.hpp"

using platforma::fisier;

int main(int argc, char** argv)
{
    platforma::porneste();
    test_judecat j;
    if (argc != 4) {
        j.eroare = "usage: checker-cms input correct_output user_output";
    } else {
        fisier conc = fisier::citire(argv[3]);
        j = judeca_fisierele(argv[2], conc, numar_test_din_cale(argv[2]));
    }
    const verdict_cms v = pentru_cms(j);
    platforma::scrie_octeti(platforma::canal::iesire, v.iesire);
    platforma::scrie_octeti(platforma::canal::eroare, v.eroare);
    return v.cod;
}
