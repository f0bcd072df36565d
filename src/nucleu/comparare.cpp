// The test number, the points table and the comparison of two answers, rule by rule, to an
// outcome and its score.

#include "comparare.hpp"

#include <algorithm>

#include "citire.hpp"

namespace nucleu {

namespace {

// Tests 1 to 10 total 100 points.
constexpr std::int16_t puncte[11] = {0, 2, 4, 6, 6, 8, 10, 14, 14, 16, 20};

}  // namespace

std::optional<std::int16_t> numar_test_scris(const char* id)
{
    // White space as the reader's: the blank, and tab to carriage return.
    while (*id == ' ' || (*id >= '\t' && *id <= '\r'))
        ++id;
    bool minus = false;
    if (*id == '+' || *id == '-')
        minus = *id++ == '-';
    if (*id < '0' || *id > '9')
        return std::nullopt;
    std::uint32_t acc = 0;
    for (; *id >= '0' && *id <= '9'; ++id)
        acc = acc * 10 + static_cast<std::uint32_t>(*id - '0');
    // The low 16 bits, as two's complement.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(minus ? 0u - acc : acc));
}

std::int16_t numar_test(const char* id) { return numar_test_scris(id).value_or(0); }

std::int16_t puncte_test(std::int16_t nrtest) { return nrtest >= 0 && nrtest < 11 ? puncte[nrtest] : 0; }

std::int16_t jumatate_test(std::int16_t nrtest) { return static_cast<std::int16_t>(puncte_test(nrtest) / 2); }

std::string text_puncte()
{
    std::string out;
    int total = 0;
    for (std::int16_t nr = primul_test; nr <= ultimul_test; ++nr) {
        if (nr != primul_test)
            out += ' ';
        out += std::to_string(puncte_test(nr));
        total += puncte_test(nr);
    }
    return out + " (" + std::to_string(total) + " in all)";
}

Rezultat compara(flux& fok, flux& fconc, std::int16_t nrtest, bool cu_pozitie)
{
    std::int16_t nrconc = 0;
    std::int16_t nrcomisie = 0;

    // The length first; the committee's file is not read when the contestant gave none.
    if (!fconc.extrage(nrconc))
        return fara_raspuns();
    if (!fok.extrage(nrcomisie))
        return {Outcome::CommitteeInvalid};
    if (nrcomisie != nrconc)
        return {Outcome::Incorrect, 0, 0, nrcomisie, nrconc};

    // The committee's answer decides how many values are compared. A contestant's file that
    // ran out, or stopped at a stray character, keeps offering its last value.
    // Where both files hold the same digits and blanks, those values are equal pair by pair
    // and are passed over without being read one by one. Where that passes over little, the
    // files are written differently, and it is tried again only some values later. Where the
    // fast reading goes, the pairs are extracted many at a time; where it cannot, as on an
    // answer whose every integer it leaves to the one-by-one reading (more than eight digits,
    // 08), it is tried again after a pause that doubles each time until a whole step's worth
    // is taken, so that each try costs little against the values read meanwhile. Where the
    // compare of equal bytes keeps passing over little, as on an answer in other bases, its
    // pause doubles, and the steps of many pairs grow with it, doubling after each whole step:
    // a long step costs less a pair. A step cut short, where the committee's fast reading
    // stopped, reads the contestant's part again, and a try that takes nothing read it in
    // vain; so the step after either is short again.
    std::uint64_t pauza = 0, pauza_identice = 32, pauza_multe = 0, ocol = 16, pas = 64;
    std::uint64_t k = 0;
    const auto diferite = [&] {
        return Rezultat{Outcome::Partial,
                        jumatate_test(nrtest),
                        cu_pozitie ? k : 0,
                        nrcomisie,
                        nrconc,
                        /*fara_raspuns=*/false,
                        /*concurent_terminat=*/fconc.esuat()};
    };
    for (;;) {
        if (pauza > 0) {
            --pauza;
        } else if (flux::sari_identice(fok, fconc, nrconc, cu_pozitie ? &k : nullptr) < 64) {
            pauza = pauza_identice;
            pauza_identice = std::min<std::uint64_t>(2 * pauza_identice, flux::perechi_pe_pas - 1);
        } else {
            pauza_identice = 32;
        }
        const std::uint64_t cate = std::min(pas, std::clamp<std::uint64_t>(pauza + 1, 64, flux::perechi_pe_pas));
        if (pauza_multe > 0) {
            --pauza_multe;
        } else if (const std::size_t n = flux::extrage_perechi(fok, fconc, nrcomisie, nrconc, cate); n > 0) {
            k += n;
            pauza -= std::min<std::uint64_t>(pauza, n - 1);
            if (n == cate) {
                ocol = 16;
                pas = std::min<std::uint64_t>(2 * pas, flux::perechi_pe_pas);
            } else {
                pas = 64;
            }
            if (nrcomisie != nrconc)
                return diferite();
            continue;
        } else {
            pauza_multe = ocol;
            ocol = std::min<std::uint64_t>(2 * ocol, 1024);
            pas = 64;
        }
        if (!fok.extrage(nrcomisie))
            break;
        ++k;
        fconc.extrage(nrconc);
        if (nrcomisie != nrconc)
            return diferite();
    }
    return {Outcome::Correct,
            puncte_test(nrtest),
            cu_pozitie ? k : 0,
            0,
            0,
            /*fara_raspuns=*/false,
            /*concurent_terminat=*/fconc.esuat()};
}

}  // namespace nucleu
