// The checker for testlib-based judges (Polygon, ejudge):
//
//   checker-testlib <input> <output> <answer> [<report-file> [-appes]]
//
// Exit 0 ok, 7 points (the partial score), 1 wrong answer, 3 the judge's error.

#include <cstring>
#include <string>

#include "invelis.hpp"

using platforma::fisier;

int main(int argc, char** argv)
{
    platforma::porneste();
    const bool raport = argc >= 5;
    const bool appes = argc == 6 && std::strcmp(argv[5], "-appes") == 0;
    test_judecat j;
    if (argc < 4 || argc > 6 || (argc == 6 && !appes)) {
        j.eroare = "usage: checker-testlib <input> <output> <answer> [<report-file> [-appes]]";
    } else {
        fisier conc = fisier::citire(argv[2]);
        j = judeca_fisierele(argv[3], conc, numar_test_din_cale(argv[3]));
    }
    const verdict_testlib v = pentru_testlib(j);
    if (!raport || argc > 6) {
        platforma::scrie_octeti(platforma::canal::eroare, v.mesaj + "\n");
        return v.cod;
    }
    fisier f = fisier::creare(argv[4]);
    if (!f || !f.scrie(appes ? v.xml : v.mesaj + "\n") || !f.inchide()) {
        platforma::scrie_octeti(platforma::canal::eroare,
                                "FAIL cannot write the report file " + std::string(argv[4]) + "\n");
        return 3;
    }
    return v.cod;
}
