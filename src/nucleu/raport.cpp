// The checker's texts: the three verdict reports, and the header and messages of a run.

#include "raport.hpp"

std::string raport(Outcome o, std::int16_t p, std::int16_t h)
{
    using std::to_string;
    // The texts are laid out as the reports' lines, one line of the report a line here.
    // clang-format off
    switch (o) {
    case Outcome::Incorrect:
        return "INCORECT ! ................ 0 PUNCTE\n\n\n\n\n\n\n\n";
    case Outcome::Correct:
        return "CORECT ! ................ " + to_string(p) + " PUNCTE\n\n\n\n\n\n\n\n";
    case Outcome::Partial:
        return "Lungimea drumului minim :\n"
               "CORECT ! .................. " + to_string(h) + " PUNCTE\n\n"
               "Intersectiile de pe drumul minim :\n"
               "GRESIT ! .................. 0 PUNCTE \n" +
               std::string(36, '\xCD') + "\n\n"  // the separator: 36 characters ═
               "Punctaj partial :    " + to_string(h) + " PUNCTE " " din " + to_string(p) + "\n\n\n\n";
    case Outcome::CommitteeInvalid:
        break;
    }
    // clang-format on
    return {};
}

namespace texte {

std::string antet(std::string_view id) { return "TESTUL " + std::string(id) + " : \n\n"; }

std::string punctaj_nescris(std::string_view motiv)
{
    std::string t = "Punctajul nu a putut fi scris in punctaj.txt!";
    if (!motiv.empty())
        t.append(" (").append(motiv).append(")");
    return t + "\n";
}

std::string nu_poate_fi_citit(std::string_view nume, std::string_view motiv)
{
    std::string t = "Fisierul ";
    t.append(nume).append(" nu poate fi citit: ").append(motiv).append("\nPunctajul nu a fost scris.\n");
    return t;
}

}  // namespace texte
