// The comparator for CMS:
//
//   checker-cms input correct_output user_output
//
// Standard output: the outcome as a fraction (1.0, 0.5 for the right length alone, 0.0),
// whatever the files are called; CMS multiplies it by the test's points. Standard error:
// translate:success, translate:partial or translate:wrong, then an ADMIN_MESSAGE line that
// says where the answers part. The judge's error exits 1 with the reason on standard error.

#include <string_view>

#include "ajutor.hpp"
#include "invelis.hpp"

using namespace nucleu;
using namespace judecatori;

#ifdef KNOVA
// Kilonova, which defines KNOVA when it compiles this file, shows standard error whole to the
// contestant: where the answers part would tell a value of the committee's path.
constexpr bool pentru_administratori = false;
#else
constexpr bool pentru_administratori = true;
#endif

int main(int argc, char** argv)
{
    platforma::citeste_argumente(argc, argv);
    // Before anything else: nothing is cleared, opened or created. --version from one literal,
    // which checker-pachet reads where it cannot run the program.
    if (argc > 1 && std::string_view(argv[1]) == "--version") {
        platforma::scrie_octeti(platforma::canal::iesire, VERSIUNE_PROGRAM("checker-cms"));
        return 0;
    }
    if (raspunde_informativ(argc, argv, "checker-cms", ajutor_cms))
        return 0;
    platforma::porneste();
    const test_judecat j = judeca_trei_fisiere(argc, argv, 2, 3, "usage: checker-cms input correct_output user_output");
    const verdict_cms v = pentru_cms(j, pentru_administratori);
    platforma::scrie_octeti(platforma::canal::iesire, v.iesire);
    platforma::scrie_octeti(platforma::canal::eroare, v.eroare);
    return v.cod;
}
