// What each judge system is told about a judgement, byte for byte as it expects: testlib,
// the ICPC package format, CMS and DMOJ. Pure: the shells write what these functions give.

#include "judecatori.hpp"

#include <string>

#include "codare.hpp"
#include "comparare.hpp"
#include "raport.hpp"

namespace judecatori {

namespace {

using std::to_string;

std::string text_puncte(std::int16_t n) { return to_string(n) + (n == 1 ? " point" : " points"); }

const char* const utilizare_testlib =
    "Program must be run with the following arguments: [--testset testset] [--group group] <input-file> "
    "<output-file> <answer-file> [<report-file> [<-appes>]]\nUse \"--help\" to get help information";

}  // namespace

std::optional<std::int16_t> numar_test_din_cale(std::string_view cale)
{
    if (auto bara = cale.find_last_of("/\\"); bara != std::string_view::npos)
        cale.remove_prefix(bara + 1);
    if (auto punct = cale.rfind('.'); punct != std::string_view::npos)
        cale = cale.substr(0, punct);
    return numar_test_scris(std::string(cale).c_str());
}

test_ales alege_test(std::optional<std::string_view> spus, std::string_view cum, std::string_view raspuns)
{
    std::optional<std::int16_t> n = spus ? numar_test_scris(std::string(*spus).c_str()) : std::nullopt;
    if (!n)
        n = numar_test_din_cale(raspuns);
    if (n)
        return {*n, ""};
    std::string e = "the test is unknown: neither ";
    e.append(cum);
    if (spus && !spus->empty())
        e.append(" ").append(*spus);
    e.append(" nor the answer file's name ").append(raspuns).append(" holds its number");
    return {0, e};
}

apel_testlib citeste_apel_testlib(span<const std::string_view> argumente)
{
    apel_testlib a;
    std::string_view rest[6];
    std::size_t n = 0;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view x = argumente[i];
        if (x == "--testset" || x == "--group") {
            const bool are = i + 1 < argumente.size() && (x == "--group" || !argumente[i + 1].empty());
            if (!are) {
                a.eroare = x == "--testset" ? "Expected non-empty testset after --testset command line parameter"
                                            : "Expected group after --group command line parameter";
                return a;
            }
            if (x == "--group")
                a.grupa = argumente[i + 1];
            ++i;
        } else if (n < 6) {
            rest[n++] = x;
        } else {
            n = 7;
        }
    }
    if (n < 3 || n > 5) {
        a.eroare = utilizare_testlib;
        return a;
    }
    if (n == 5 && rest[4] != "-appes" && rest[4] != "-APPES") {
        a.eroare = "Program must be run with the following arguments: <input-file> <output-file> <answer-file> "
                   "[<report-file> [<-appes>]]";
        return a;
    }
    a.intrare = rest[0];
    a.iesire = rest[1];
    a.raspuns = rest[2];
    if (n >= 4)
        a.rezultat = rest[3];
    a.appes = n == 5;
    return a;
}

verdict_testlib pentru_testlib(const test_judecat& j, const apel_testlib& apel)
{
    // What testlib's quit() writes for each result: the word on standard error before the
    // message, the outcome in the XML, the exit status; the points are quitp()'s for an int.
    int cod;
    const char* cuvant;
    const char* rezultat;
    std::string mesaj;
    std::string puncte;
    if (!apel.eroare.empty() || (j.fara_iesire.empty() && !j.judecat)) {
        cod = iesire_testlib::esec, cuvant = "FAIL ", rezultat = "fail",
        mesaj = !apel.eroare.empty() ? apel.eroare
            : j.comisie_lipsa        ? texte_testlib::raspuns_lipsa(apel.raspuns)
                                     : j.eroare;
    } else if (!j.fara_iesire.empty()) {
        cod = iesire_testlib::format_gresit, cuvant = "wrong output format ", rezultat = "presentation-error",
        mesaj = j.fara_iesire;
    } else if (j.r.verdict == Outcome::Correct) {
        cod = iesire_testlib::ok, cuvant = "ok ", rezultat = "accepted",
        mesaj = explica(j.r, limba::engleza) + " (" + text_puncte(j.p) + ")";
    } else if (j.r.verdict == Outcome::Partial) {
        cod = iesire_testlib::puncte, cuvant = "points ", rezultat = "points",
        mesaj = to_string(j.h) + " " + explica(j.r, limba::engleza);
        puncte = to_string(j.h) + ".0";  // %.10f with its trailing zeros taken off, down to one
    } else {
        cod = iesire_testlib::gresit, cuvant = "wrong answer ", rezultat = "wrong-answer",
        mesaj = explica(j.r, limba::engleza);
    }
    // With a result file, standard error holds only a pointer to it.
    verdict_testlib v{cod, cuvant + mesaj + "\n", ""};
    if (!apel.eroare.empty() || apel.rezultat.empty())
        return v;
    v.eroare = "\nSee file to check exit message\n";
    if (!apel.appes) {
        v.fisier = mesaj;
        return v;
    }
    v.fisier = std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"") + rezultat + "\"";
    if (!puncte.empty())
        v.fisier += " points = \"" + puncte + "\"";
    v.fisier += ">" + escapat_marcaj(mesaj, true) + "</result>\n";
    return v;
}

verdict_icpc pentru_icpc(const test_judecat& j)
{
    if (!j.judecat)
        return {iesire_icpc::eroare, "", j.eroare + "\n", ""};
    const std::string text = explica(j.r, limba::engleza) + "\n";
    switch (j.r.verdict) {
    case Outcome::Correct: return {iesire_icpc::acceptat, to_string(j.p) + "\n", text, "Correct\n"};
    case Outcome::Partial:
        return {iesire_icpc::acceptat, to_string(j.h) + "\n", text,
                "Partially correct: the length is right, the path is not\n"};
    default: return {iesire_icpc::respins, "", text, "Wrong answer\n"};
    }
}

verdict_cms pentru_cms(const test_judecat& j, bool cu_administratori)
{
    if (!j.judecat)
        return {iesire_cms::eroare, "", j.eroare + "\n"};
    // The second line is for the administrators alone; CMS shows the first to the contestant.
    const std::string admin = cu_administratori ? "ADMIN_MESSAGE: " + explica(j.r, limba::engleza) + "\n" : "";
    switch (j.r.verdict) {
    case Outcome::Correct: return {iesire_cms::judecat, "1.0\n", "translate:success\n" + admin};
    case Outcome::Partial: return {iesire_cms::judecat, "0.5\n", "translate:partial\n" + admin};
    default: return {iesire_cms::judecat, "0.0\n", "translate:wrong\n" + admin};
    }
}

verdict_dmoj pentru_dmoj(const test_judecat& j)
{
    if (!j.judecat)
        return {iesire_dmoj::eroare, j.eroare + "\n", ""};
    // coci.py reads the fraction from a line that holds it alone; the half points of every test
    // are exactly half of its points (the table's are even), so 1/2 of the case's is the
    // checker's H.
    const std::string de_ce = explica(j.r, limba::engleza) + "\n";
    switch (j.r.verdict) {
    case Outcome::Correct: return {iesire_dmoj::acceptat, "Correct\n", de_ce};
    case Outcome::Partial:
        return {iesire_dmoj::partial, "Partially correct: the length is right, the path is not\n",
                "partial 1/2\n" + de_ce};
    default: return {iesire_dmoj::gresit, "Wrong answer\n", de_ce};
    }
}

}  // namespace judecatori
