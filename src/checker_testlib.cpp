// The checker for testlib-based judges (Polygon, ejudge, Codeforces-style systems), speaking
// testlib's protocol byte for byte:
//
//   checker-testlib [--testset X] [--group Y] <input> <output> <answer> [<result> [-appes]]
//
// Exit 0 ok, 7 points (the partial score), 1 wrong answer, 2 wrong output format (no output
// file), 3 the judge's error. The verdict goes to standard error, and to the result file when
// one is named (testlib's XML with -appes or -APPES).
//
// The test is Y when Y begins with a number: the judge says so itself, while the answer file
// may carry any name. Otherwise it is the number the answer file's name begins with, up to its
// last dot (007.ans is test 7). With neither, the test is unknown: FAIL, never points for a
// test that may be another.

#include <string>
#include <string_view>
#include <vector>

#include "ajutor.hpp"
#include "invelis.hpp"

using namespace nucleu;
using namespace judecatori;

using platforma::fisier;

int main(int argc, char** argv)
{
    platforma::citeste_argumente(argc, argv);
    // Before anything else: nothing is cleared, opened or created. --version from one literal,
    // which checker-pachet reads where it cannot run the program.
    if (argc > 1 && std::string_view(argv[1]) == "--version") {
        platforma::scrie_octeti(platforma::canal::iesire, VERSIUNE_PROGRAM("checker-testlib"));
        return 0;
    }
    if (raspunde_informativ(argc, argv, "checker-testlib", ajutor_testlib))
        return 0;
    platforma::porneste();
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    const apel_testlib apel = citeste_apel_testlib(argumente);
    test_judecat j;
    if (apel.eroare.empty()) {
        // testlib opens the output before the answer: a missing output is the contestant's,
        // and so is a folder or a device in its place; one that is there and cannot be opened
        // (no permission, too many open files, an I/O error) is the machine's fault.
        fisier conc = fisier::citire(apel.iesire.c_str());
        if (!conc && conc.stare() == platforma::stare_deschidere::lipsa)
            j.fara_iesire = texte_testlib::iesire_lipsa(apel.iesire);
        else if (!conc && platforma::absent(conc.stare()))
            j.fara_iesire = texte_testlib::iesire_necitibila(apel.iesire, platforma::text_stare(conc.stare()));
        else if (!conc)
            j.eroare = "the contestant's output " + apel.iesire + ": " + conc.motiv();
        else
            j = judeca_fisierele(apel.raspuns.c_str(), conc, alege_test(apel.grupa, "--group", apel.raspuns));
    }
    verdict_testlib v = pentru_testlib(j, apel);
    if (apel.eroare.empty() && !apel.rezultat.empty()) {
        if (!platforma::scrie_intreg(apel.rezultat.c_str(), v.fisier).empty()) {
            apel_testlib fara_rezultat = apel;
            fara_rezultat.rezultat.clear();
            test_judecat esec;
            esec.eroare = texte_testlib::rezultat_nescris;
            v = pentru_testlib(esec, fara_rezultat);
        }
    }
    platforma::scrie_octeti(platforma::canal::eroare, v.eroare);
    return v.cod;
}
