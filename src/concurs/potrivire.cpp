// Which file is which test, in the committee's folder and in each contestant's.

#include "potrivire.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include "comparare.hpp"

namespace concurs {

namespace {

// The small letter of code point `c`, where Windows has one in these blocks.
char32_t mica(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs each capital with the small letter after it, an even code point
    // with the odd one from U+0100 on, the other way round between U+0139 and U+0148 and from
    // U+0179 on; U+0130, U+0131 and U+0138 have no such partner.
    const bool par = c % 2 == 0;
    if ((c >= 0x100 && c <= 0x12F && par) || (c >= 0x132 && c <= 0x137 && par) || (c >= 0x139 && c <= 0x148 && !par) ||
        (c >= 0x14A && c <= 0x177 && par) || (c >= 0x179 && c <= 0x17E && !par))
        return c + 1;
    // Ș and Ț, the Romanian letters with a comma below.
    if (c >= 0x218 && c <= 0x21B && par)
        return c + 1;
    return c;
}

// The letters of Latin-1, Latin Extended-A and Ș, Ț that are an ASCII letter and one combining
// mark in their decomposed form (as macOS writes names, S and U+0326 for Ș): base, mark, letter.
struct compus {
    char32_t baza, semn, litera;
};
constexpr compus compuse[] = {
    {0x41, 0x300, 0x0C0}, {0x41, 0x301, 0x0C1}, {0x41, 0x302, 0x0C2}, {0x41, 0x303, 0x0C3}, {0x41, 0x308, 0x0C4},
    {0x41, 0x30A, 0x0C5}, {0x43, 0x327, 0x0C7}, {0x45, 0x300, 0x0C8}, {0x45, 0x301, 0x0C9}, {0x45, 0x302, 0x0CA},
    {0x45, 0x308, 0x0CB}, {0x49, 0x300, 0x0CC}, {0x49, 0x301, 0x0CD}, {0x49, 0x302, 0x0CE}, {0x49, 0x308, 0x0CF},
    {0x4E, 0x303, 0x0D1}, {0x4F, 0x300, 0x0D2}, {0x4F, 0x301, 0x0D3}, {0x4F, 0x302, 0x0D4}, {0x4F, 0x303, 0x0D5},
    {0x4F, 0x308, 0x0D6}, {0x55, 0x300, 0x0D9}, {0x55, 0x301, 0x0DA}, {0x55, 0x302, 0x0DB}, {0x55, 0x308, 0x0DC},
    {0x59, 0x301, 0x0DD}, {0x61, 0x300, 0x0E0}, {0x61, 0x301, 0x0E1}, {0x61, 0x302, 0x0E2}, {0x61, 0x303, 0x0E3},
    {0x61, 0x308, 0x0E4}, {0x61, 0x30A, 0x0E5}, {0x63, 0x327, 0x0E7}, {0x65, 0x300, 0x0E8}, {0x65, 0x301, 0x0E9},
    {0x65, 0x302, 0x0EA}, {0x65, 0x308, 0x0EB}, {0x69, 0x300, 0x0EC}, {0x69, 0x301, 0x0ED}, {0x69, 0x302, 0x0EE},
    {0x69, 0x308, 0x0EF}, {0x6E, 0x303, 0x0F1}, {0x6F, 0x300, 0x0F2}, {0x6F, 0x301, 0x0F3}, {0x6F, 0x302, 0x0F4},
    {0x6F, 0x303, 0x0F5}, {0x6F, 0x308, 0x0F6}, {0x75, 0x300, 0x0F9}, {0x75, 0x301, 0x0FA}, {0x75, 0x302, 0x0FB},
    {0x75, 0x308, 0x0FC}, {0x79, 0x301, 0x0FD}, {0x79, 0x308, 0x0FF}, {0x41, 0x304, 0x100}, {0x61, 0x304, 0x101},
    {0x41, 0x306, 0x102}, {0x61, 0x306, 0x103}, {0x41, 0x328, 0x104}, {0x61, 0x328, 0x105}, {0x43, 0x301, 0x106},
    {0x63, 0x301, 0x107}, {0x43, 0x302, 0x108}, {0x63, 0x302, 0x109}, {0x43, 0x307, 0x10A}, {0x63, 0x307, 0x10B},
    {0x43, 0x30C, 0x10C}, {0x63, 0x30C, 0x10D}, {0x44, 0x30C, 0x10E}, {0x64, 0x30C, 0x10F}, {0x45, 0x304, 0x112},
    {0x65, 0x304, 0x113}, {0x45, 0x306, 0x114}, {0x65, 0x306, 0x115}, {0x45, 0x307, 0x116}, {0x65, 0x307, 0x117},
    {0x45, 0x328, 0x118}, {0x65, 0x328, 0x119}, {0x45, 0x30C, 0x11A}, {0x65, 0x30C, 0x11B}, {0x47, 0x302, 0x11C},
    {0x67, 0x302, 0x11D}, {0x47, 0x306, 0x11E}, {0x67, 0x306, 0x11F}, {0x47, 0x307, 0x120}, {0x67, 0x307, 0x121},
    {0x47, 0x327, 0x122}, {0x67, 0x327, 0x123}, {0x48, 0x302, 0x124}, {0x68, 0x302, 0x125}, {0x49, 0x303, 0x128},
    {0x69, 0x303, 0x129}, {0x49, 0x304, 0x12A}, {0x69, 0x304, 0x12B}, {0x49, 0x306, 0x12C}, {0x69, 0x306, 0x12D},
    {0x49, 0x328, 0x12E}, {0x69, 0x328, 0x12F}, {0x49, 0x307, 0x130}, {0x4A, 0x302, 0x134}, {0x6A, 0x302, 0x135},
    {0x4B, 0x327, 0x136}, {0x6B, 0x327, 0x137}, {0x4C, 0x301, 0x139}, {0x6C, 0x301, 0x13A}, {0x4C, 0x327, 0x13B},
    {0x6C, 0x327, 0x13C}, {0x4C, 0x30C, 0x13D}, {0x6C, 0x30C, 0x13E}, {0x4E, 0x301, 0x143}, {0x6E, 0x301, 0x144},
    {0x4E, 0x327, 0x145}, {0x6E, 0x327, 0x146}, {0x4E, 0x30C, 0x147}, {0x6E, 0x30C, 0x148}, {0x4F, 0x304, 0x14C},
    {0x6F, 0x304, 0x14D}, {0x4F, 0x306, 0x14E}, {0x6F, 0x306, 0x14F}, {0x4F, 0x30B, 0x150}, {0x6F, 0x30B, 0x151},
    {0x52, 0x301, 0x154}, {0x72, 0x301, 0x155}, {0x52, 0x327, 0x156}, {0x72, 0x327, 0x157}, {0x52, 0x30C, 0x158},
    {0x72, 0x30C, 0x159}, {0x53, 0x301, 0x15A}, {0x73, 0x301, 0x15B}, {0x53, 0x302, 0x15C}, {0x73, 0x302, 0x15D},
    {0x53, 0x327, 0x15E}, {0x73, 0x327, 0x15F}, {0x53, 0x30C, 0x160}, {0x73, 0x30C, 0x161}, {0x54, 0x327, 0x162},
    {0x74, 0x327, 0x163}, {0x54, 0x30C, 0x164}, {0x74, 0x30C, 0x165}, {0x55, 0x303, 0x168}, {0x75, 0x303, 0x169},
    {0x55, 0x304, 0x16A}, {0x75, 0x304, 0x16B}, {0x55, 0x306, 0x16C}, {0x75, 0x306, 0x16D}, {0x55, 0x30A, 0x16E},
    {0x75, 0x30A, 0x16F}, {0x55, 0x30B, 0x170}, {0x75, 0x30B, 0x171}, {0x55, 0x328, 0x172}, {0x75, 0x328, 0x173},
    {0x57, 0x302, 0x174}, {0x77, 0x302, 0x175}, {0x59, 0x302, 0x176}, {0x79, 0x302, 0x177}, {0x59, 0x308, 0x178},
    {0x5A, 0x301, 0x179}, {0x7A, 0x301, 0x17A}, {0x5A, 0x307, 0x17B}, {0x7A, 0x307, 0x17C}, {0x5A, 0x30C, 0x17D},
    {0x7A, 0x30C, 0x17E}, {0x53, 0x326, 0x218}, {0x73, 0x326, 0x219}, {0x54, 0x326, 0x21A}, {0x74, 0x326, 0x21B}};

// The letter that `baza` and the combining mark `semn` make, or 0.
char32_t compune(char32_t baza, char32_t semn)
{
    for (const compus& x : compuse)
        if (x.baza == baza && x.semn == semn)
            return x.litera;
    return 0;
}

void pune_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string fara_ext(std::string_view nume) { return std::string(nume.substr(0, nume.size() - 4)); }

// The number that the name's front writes, where it is all digits up to the first dot (01.out,
// 1.txt, 1.out.txt, 1): that a contestant meant it for that test is the likely reading.
int numar_din_fata(std::string_view nume)
{
    const std::string_view fata = nume.substr(0, nume.find('.'));
    if (fata.empty() || fata.size() > 6 || fata.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    int n = 0;
    for (char c : fata)
        n = n * 10 + (c - '0');
    return n;
}

// Why entry `nume`, of kind `f`, in an answer's name is no answer.
std::string neobisnuit(const std::string& nume, fel_neobisnuit f)
{
    switch (f) {
    case fel_neobisnuit::legatura:
        return nume + " este o legatura simbolica; judeca nu urmeaza legaturile concurentilor";
    case fel_neobisnuit::fifo: return nume + " este un FIFO, nu un fisier obisnuit";
    case fel_neobisnuit::dispozitiv: return nume + " este un dispozitiv, nu un fisier obisnuit";
    case fel_neobisnuit::altul: break;
    }
    return nume + " nu este un fisier obisnuit";
}

std::string lista(const std::vector<std::string>& nume)
{
    std::string out;
    for (std::size_t i = 0; i < nume.size(); ++i)
        out += (i == 0 ? "" : i + 1 == nume.size() ? " si " : ", ") + nume[i];
    return out;
}

}  // namespace

bool e_raspuns(std::string_view nume)
{
    return nume.size() > 4 && fara_majuscule(nume.substr(nume.size() - 4)) == ".out";
}

std::string fara_majuscule(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Only the two-byte forms hold letters that change; anything else stays as it is.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            const char32_t c = (char32_t{b} & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            pune_utf8(out, mica(c));
            i += 2;
        } else {
            // An ASCII letter and a combining mark after it (U+0300 to U+036F, CC 80 to CD AF)
            // are the one letter they make.
            if (b < 0x80 && i + 2 < s.size()) {
                const auto b1 = static_cast<unsigned char>(s[i + 1]), b2 = static_cast<unsigned char>(s[i + 2]);
                if ((b1 == 0xCC || (b1 == 0xCD && b2 <= 0xAF)) && (b2 & 0xC0) == 0x80)
                    if (const char32_t l = compune(b, (char32_t{b1} & 0x1F) << 6 | (b2 & 0x3F))) {
                        pune_utf8(out, mica(l));
                        i += 3;
                        continue;
                    }
            }
            out += b < 0x80 ? static_cast<char>(mica(b)) : s[i];
            ++i;
        }
    }
    return out;
}

teste_comisie teste_din(const std::vector<std::string>& fisiere)
{
    std::map<std::int16_t, std::vector<std::string>> dupa_numar;
    std::vector<std::string> fara_test;
    for (const std::string& f : fisiere) {
        if (!e_raspuns(f))
            continue;
        const std::optional<std::int16_t> nr = numar_test_scris(fara_ext(f).c_str());
        if (nr && *nr >= primul_test && *nr <= ultimul_test)
            dupa_numar[*nr].push_back(f);
        else
            fara_test.push_back(f);
    }
    teste_comisie t;
    for (std::int16_t nr = primul_test; nr <= ultimul_test; ++nr) {
        test_concurs x{.nr = nr, .id = std::to_string(nr), .fisier = "", .motiv = ""};
        std::vector<std::string>& f = dupa_numar[nr];
        std::sort(f.begin(), f.end());
        if (f.size() == 1) {
            x.id = fara_ext(f[0]);
            x.fisier = f[0];
        } else if (f.empty()) {
            x.motiv = "comisia nu are raspuns pentru el (" + x.id + ".out)";
        } else {
            x.motiv = "comisia are mai multe raspunsuri pentru el: " + lista(f);
        }
        if (!x.motiv.empty())
            t.probleme.push_back("testul " + x.id + ": " + x.motiv + "; testul nu a fost judecat");
        t.teste.push_back(std::move(x));
    }
    std::sort(fara_test.begin(), fara_test.end());
    for (const std::string& f : fara_test)
        t.probleme.push_back(f + ": nu numeste niciun test cu puncte (" + std::to_string(primul_test) + " - " +
                             std::to_string(ultimul_test) + "); nu a fost judecat");
    return t;
}

bool are_raspunsuri(const continut_dosar& c) { return std::any_of(c.fisiere.begin(), c.fisiere.end(), e_raspuns); }

std::vector<raspuns_gasit> raspunsuri_din(const std::vector<test_concurs>& teste, const continut_dosar& c)
{
    // Each file's name as compared, and what it is where it may be no answer, once for every test.
    std::vector<std::string> mici;
    std::vector<std::optional<fel_neobisnuit>> fel;
    for (const std::string& f : c.fisiere) {
        mici.push_back(fara_majuscule(f));
        const auto n = std::find(c.neobisnuite.begin(), c.neobisnuite.end(), f);
        const auto i = static_cast<std::size_t>(n - c.neobisnuite.begin());
        if (n == c.neobisnuite.end())
            fel.emplace_back();
        else
            fel.emplace_back(i < c.feluri.size() ? c.feluri[i] : fel_neobisnuit::altul);
    }
    std::vector<raspuns_gasit> r(teste.size());
    for (std::size_t k = 0; k < teste.size(); ++k) {
        const test_concurs& t = teste[k];
        if (!t.motiv.empty())
            continue;
        const std::string cautat = fara_majuscule(t.fisier);
        std::vector<std::string> exacte, aproape;
        std::vector<std::size_t> neobisnuite;
        for (std::size_t i = 0; i < c.fisiere.size(); ++i) {
            // A link or a FIFO in the answer's name is no answer, and hides no near miss.
            if (mici[i] == cautat && !fel[i])
                exacte.push_back(c.fisiere[i]);
            else if (mici[i] == cautat)
                neobisnuite.push_back(i);
            else if (numar_din_fata(mici[i]) == t.nr)
                aproape.push_back(c.fisiere[i]);
        }
        std::sort(exacte.begin(), exacte.end());
        std::sort(aproape.begin(), aproape.end());
        if (exacte.size() == 1) {
            r[k].fisier = exacte[0];
        } else if (exacte.size() > 1) {
            r[k].motiv = "mai multe fisiere i se potrivesc: " + lista(exacte);
        } else if (!aproape.empty()) {
            r[k].motiv = "gasit " + lista(aproape) + "; raspunsul trebuie numit " + t.fisier;
        } else {
            for (const auto& [dosar, fisiere] : c.dosare)
                for (const std::string& f : fisiere)
                    if (r[k].motiv.empty() && fara_majuscule(f) == cautat)
                        r[k].motiv =
                            "raspunsul sta in " + dosar + "/" + f + "; trebuie sa fie direct in dosarul concurentului";
            // None: the one in the answer's name, which judging then finds to be no answer.
            if (r[k].motiv.empty() && !neobisnuite.empty()) {
                r[k].fisier = c.fisiere[neobisnuite[0]];
                r[k].lipsa = neobisnuit(r[k].fisier, *fel[neobisnuite[0]]);
            }
            // A folder in the answer's name is one of those below.
            for (const auto& [dosar, fisiere] : c.dosare)
                if (r[k].motiv.empty() && r[k].lipsa.empty() && dosar.find('/') == std::string::npos &&
                    fara_majuscule(dosar) == cautat)
                    r[k].lipsa = dosar + " este un dosar, nu un fisier";
            if (r[k].motiv.empty() && r[k].lipsa.empty())
                r[k].lipsa = "nu exista fisierul " + t.fisier;
        }
    }
    return r;
}

}  // namespace concurs
