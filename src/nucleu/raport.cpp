// The checker's texts: the three verdict reports, and the header and messages of a run.

#include "raport.hpp"

#include <utility>

namespace nucleu {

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

std::string ajutor()
{
    return "Usage: checker TEST\n"
           "\n"
           "Judges one test in the current folder: the contestant's answer tulbixa.out against the\n"
           "committee's answer TEST.out. The screen is cleared and the verdict shown (in Romanian); the\n"
           "test's points are appended as one line to punctaj.txt. The points of tests 1 to 10:\n" +
        text_puncte() +
        "; the right length alone earns half.\n"
        "\n"
        "Files:  TEST.out     the committee's answer (read)\n"
        "        tulbixa.out  the contestant's answer (read)\n"
        "        punctaj.txt  the score file (appended to; created when absent)\n"
        "Exit:   0 judged, or a missing file reported; 1 nothing recorded: the score could not be\n"
        "        written, or an answer file is there and cannot be read; 2 no TEST\n";
}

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

namespace {

// The words of an explanation, one column a language; the sentences are built alike.
struct cuvinte {
    const char* toate;  // the length and all N intersections are right
    const char* sunt_bune;
    const char* lungime_buna;  // the length is right; intersection N differs
    const char* intersectia;
    const char* difera;
    const char* asteptat;
    const char* gasit;
    const char* ultima;  // the contestant's answer ended, and its last value stood in
    const char* fara_numar;
    const char* lungime_difera;
    const char* comisie_fara_numar;
    const char* citit;         // the value the 16-bit reading made of the text
    const char* caractere;     // the length of a text shown in part
    const char* dupa_lungime;  // the answer gave the length alone
    const char* dupa;          // the answer gave N values
    const char* valori;
};

constexpr cuvinte romana{"lungimea si toate cele ",
                         " intersectii sunt corecte",
                         "lungimea corecta; ",
                         "intersectia ",
                         " difera",
                         ": asteptat ",
                         ", gasit ",
                         "ultima valoare data",
                         "raspunsul nu contine niciun numar",
                         "lungimea difera",
                         "raspunsul comisiei nu contine niciun numar",
                         "citit ",
                         " de caractere",
                         "raspunsul se opreste dupa lungime",
                         "raspunsul se opreste dupa ",
                         " valori; "};
constexpr cuvinte engleza{"the length and all ",
                          " intersections are right",
                          "the length is right; ",
                          "intersection ",
                          " differs",
                          ": expected ",
                          ", found ",
                          "the last value the output gave",
                          "the output holds no integer",
                          "the length differs",
                          "the committee's answer holds no integer",
                          "read as ",
                          " characters",
                          "the output stops after the length",
                          "the output stops after ",
                          " values; "};

}  // namespace

std::string explica(const Rezultat& r, limba l, const scris_concurent& s)
{
    using std::to_string;
    const cuvinte& w = l == limba::romana ? romana : engleza;
    // The contestant's value as its answer writes it, then what the reader made of it where
    // the text is not that value's own, and `nota`: the text alone, and what goes in brackets.
    const auto gasit = [&](const char* nota) {
        const std::string valoare = to_string(r.gasit);
        std::string text = s.text.empty() ? valoare : s.text, note;
        const auto adauga = [&](const std::string& n) { note += (note.empty() ? "" : ", ") + n; };
        if (s.lungime > s.text.size() && !s.text.empty()) {
            text += "...";
            adauga(to_string(s.lungime) + w.caractere);
        }
        if (text != valoare)
            adauga(w.citit + valoare);
        if (nota)
            adauga(nota);
        return std::pair{text, note};
    };
    const auto cu_note = [](const std::pair<std::string, std::string>& g) {
        return g.first + (g.second.empty() ? "" : " (" + g.second + ")");
    };
    const bool terminat = r.concurent_terminat && s.valori > 0;
    switch (r.verdict) {
    case Outcome::Correct: return w.toate + to_string(r.pozitie) + w.sunt_bune;
    case Outcome::Partial: {
        // An answer that gave the length alone gave no intersection to compare.
        if (terminat && s.valori == 1) {
            const auto g = gasit(nullptr);
            return w.lungime_buna + std::string(w.dupa_lungime) + " (" + g.first +
                (g.second.empty() ? "" : ", " + g.second) + ")";
        }
        std::string t = w.lungime_buna;
        if (terminat)
            t += w.dupa + to_string(s.valori) + w.valori;
        return t + w.intersectia + to_string(r.pozitie) + w.difera + w.asteptat + to_string(r.asteptat) + w.gasit +
            cu_note(gasit(r.concurent_terminat ? w.ultima : nullptr));
    }
    case Outcome::Incorrect:
        if (r.fara_raspuns)
            return w.fara_numar;
        return w.lungime_difera + std::string(w.asteptat) + to_string(r.asteptat) + w.gasit + cu_note(gasit(nullptr));
    case Outcome::CommitteeInvalid: break;
    }
    return w.comisie_fara_numar;
}

}  // namespace nucleu
