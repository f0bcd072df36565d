// Writes the task's package for a judge system from the committee's tests, in the form that
// judge reads as it is:
//
//   checker-pachet icpc|cms|ejudge|polygon|kilonova|dmoj TESTS_DIR -o OUT_DIR [options]
//
// TESTS_DIR holds N.in and N.out for N from 1 to 10. Everything the package needs is read and
// checked first; the package is written into a new folder beside OUT_DIR and moved into place
// whole, and then the committee is told what it states and what it must still add. Exit 0
// written, 1 not written, 2 a usage error.

#include <string>
#include <string_view>
#include <vector>

#include "ajutor.hpp"
#include "iesiri.hpp"
#include "pachet.hpp"
#include "scriere.hpp"
#include "surse_unice.hpp"

using platforma::canal;

int main(int argc, char** argv)
{
    platforma::citeste_argumente(argc, argv);
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
    const pachet::optiuni o = pachet::citeste_optiuni(argumente);
    // Before anything else: nothing is opened or created.
    if (o.ajutor || o.versiune) {
        platforma::scrie_octeti(
            canal::iesire,
            *raspuns_la(o.ajutor ? "--help" : "--version", "checker-pachet", o.ajutor ? pachet::ajutor() : ""));
        return judecatori::iesire_pachet::scris;
    }
    if (!o.eroare.empty()) {
        platforma::scrie_utf8(canal::eroare, "checker-pachet: " + o.eroare + "\n" + pachet::utilizare + "\n");
        return judecatori::iesire_pachet::utilizare;
    }
    platforma::porneste();
    platforma::opreste_la_intrerupere();
    const pachet::pregatire p = pachet::pregateste(o, pachet::sursa_unica);
    if (p.cod != 0) {
        platforma::scrie_utf8(
            canal::eroare,
            "checker-pachet: " + p.motiv + "\n" +
                (p.cod == judecatori::iesire_pachet::utilizare ? std::string(pachet::utilizare) + "\n" : ""));
        return p.cod;
    }
    if (const std::string e = pachet::scrie(pachet::continut(o, p.in), p.cale, o.zip); !e.empty()) {
        platforma::scrie_utf8(canal::eroare, "checker-pachet: " + e + "\nstopped: nothing written to " + p.cale + "\n");
        return judecatori::iesire_pachet::nescris;
    }
#ifdef _WIN32
    const bool windows = true;
#else
    const bool windows = false;
#endif
    // Written: a summary that cannot be shown (a full disk, a closed pipe) undoes nothing.
    platforma::scrie_utf8(canal::iesire, pachet::sfat(o, p.in, p.cale, windows));
    return judecatori::iesire_pachet::scris;
}
