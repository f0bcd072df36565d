#include "judecatori.hpp"

#include <string>

#include "citire.hpp"

namespace {

using std::to_string;

std::string escapat_xml(std::string_view s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string puncte(std::int16_t n) { return to_string(n) + (n == 1 ? " point" : " points"); }

}  // namespace

std::int16_t numar_test_din_cale(std::string_view cale)
{
    if (auto bara = cale.find_last_of("/\\"); bara != std::string_view::npos)
        cale.remove_prefix(bara + 1);
    if (auto punct = cale.rfind('.'); punct != std::string_view::npos)
        cale = cale.substr(0, punct);
    return numar_test(std::string(cale).c_str());
}

std::string explicatie(const Rezultat& r)
{
    const std::string sfarsit = r.concurent_terminat ? " (the last value the output gave)" : "";
    switch (r.verdict) {
    case Outcome::Correct: return "the length and all " + to_string(r.pozitie) + " intersections are right";
    case Outcome::Partial:
        return "the length is right; intersection " + to_string(r.pozitie) + " differs: expected " +
            to_string(r.asteptat) + ", found " + to_string(r.gasit) + sfarsit;
    case Outcome::Incorrect:
        if (r.fara_raspuns)
            return "the output holds no integer";
        return "the length differs: expected " + to_string(r.asteptat) + ", found " + to_string(r.gasit);
    case Outcome::CommitteeInvalid: break;
    }
    return "the committee's answer holds no integer";
}

verdict_testlib pentru_testlib(const test_judecat& j)
{
    const char* const inceput = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
    if (!j.judecat) {
        return {3, "FAIL " + j.eroare, inceput + std::string("fail\">") + escapat_xml(j.eroare) + "</result>"};
    }
    const std::string text = explicatie(j.r);
    switch (j.r.verdict) {
    case Outcome::Correct: {
        const std::string t = text + " (" + puncte(j.p) + ")";
        return {0, "ok " + t, inceput + std::string("accepted\">") + escapat_xml(t) + "</result>"};
    }
    case Outcome::Partial:
        return {7, "points " + to_string(j.h) + " " + text,
                inceput + std::string("points\" points = \"") + to_string(j.h) + "\">" + escapat_xml(text) +
                    "</result>"};
    default:
        return {1, "wrong answer " + text, inceput + std::string("wrong-answer\">") + escapat_xml(text) + "</result>"};
    }
}

verdict_icpc pentru_icpc(const test_judecat& j)
{
    if (!j.judecat)
        return {1, "", j.eroare + "\n", ""};
    const std::string text = explicatie(j.r) + "\n";
    switch (j.r.verdict) {
    case Outcome::Correct: return {42, to_string(j.p) + "\n", text, "Correct\n"};
    case Outcome::Partial:
        return {42, to_string(j.h) + "\n", text, "Partially correct: the length is right, the path is not\n"};
    default: return {43, "", text, "Wrong answer\n"};
    }
}

verdict_cms pentru_cms(const test_judecat& j)
{
    if (!j.judecat)
        return {1, "", j.eroare + "\n"};
    switch (j.r.verdict) {
    case Outcome::Correct: return {0, "1.0\n", "translate:success\n"};
    case Outcome::Partial: {
        // H / P, which the table makes one half; a test worth nothing gives nothing.
        std::string f = "0.0";
        if (j.p > 0) {
            f = to_string(static_cast<double>(j.h) / j.p);
            f.erase(f.find_last_not_of('0') + 1);
            if (f.back() == '.')
                f += '0';
        }
        return {0, f + "\n", "translate:partial\n"};
    }
    default: return {0, "0.0\n", "translate:wrong\n"};
    }
}
