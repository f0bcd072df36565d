// The checker for DMOJ, as a bridged checker of type coci:
//
//   checker-dmoj input output answer
//
// Exit 0 accepted; 7 for the right length alone, with "partial 1/2" on a line of its own on
// standard error, which DMOJ multiplies by the case's points; 1 wrong answer; 3 the judge's
// error, with its cause on standard output, which DMOJ reports as an internal error. Standard
// output is the feedback shown; standard error then says where the answers part. DMOJ names
// the files by no test, and needs none: the fraction is the same for every test.

#include <string_view>

#include "ajutor.hpp"
#include "invelis.hpp"

using namespace nucleu;
using namespace judecatori;

int main(int argc, char** argv)
{
    platforma::citeste_argumente(argc, argv);
    // Before anything else: nothing is cleared, opened or created.
    if (raspunde_informativ(argc, argv, "checker-dmoj", ajutor_dmoj))
        return 0;
    platforma::porneste();
    const test_judecat j = judeca_trei_fisiere(argc, argv, 3, 2, "usage: checker-dmoj input output answer");
    const verdict_dmoj v = pentru_dmoj(j);
    platforma::scrie_octeti(platforma::canal::iesire, v.iesire);
    platforma::scrie_octeti(platforma::canal::eroare, v.eroare);
    return v.cod;
}
