// Text-mode reading and integer extraction, the one general path: every byte sequence read
// by the rules, window by window; the fast paths, at the level citire_dispecer.cpp chose,
// hand over to it.

#include "citire.hpp"

#include <algorithm>
#include <cstring>

#include "citire_dispecer.hpp"
#include "citire_rapida.hpp"
#include "limbaj.hpp"

namespace nucleu {

namespace {

constexpr char sfarsit_text = 0x1A;

using citire_rapida::cifra;
using citire_rapida::jos_16;
using citire_rapida::spatiu;
#ifdef CITIRE_RAPIDA
namespace opt = citire_rapida::opt;
#endif

// The integers of the run of digits x[s, r), as extraction reads them: how many, and the
// last one's value. A run beginning with 0 may hold several (08 is 0 and 8).
struct intregi {
    std::uint64_t numar;
    std::uint32_t ultim;
};
intregi intregi_in(const char* x, std::size_t s, std::size_t r)
{
    intregi k{0, 0};
    while (s < r) {
        const unsigned baza = x[s] == '0' ? 8 : 10;
        k.ultim = 0;
        do
            k.ultim = k.ultim * baza + cifra(x[s]);
        while (++s < r && cifra(x[s]) < baza);
        ++k.numar;
    }
    return k;
}

}  // namespace

flux::flux(sursa& s, span<char> tampon)
    : src(s), buf(tampon), p(tampon.data()), e(tampon.data()), prag(tampon.data()), bloc(fara_bloc()),
      rapid(citire_rapida::extractie_pe_blocuri(citire_rapida::nivel_ales())), lot_nivel(citire_rapida::lot_ales())
{
    *e = '\0';
}

bool flux::umple()
{
    while (!gata) {
        const std::size_t n = src.citeste(buf.first(buf.size() - 1));
        if (n == 0) {
            gata = true;
            break;
        }
        pregateste(buf.data(), buf.data() + n);
        if (p != e)
            return true;
    }
    p = e = prag = buf.data();
    bloc = fara_bloc();
    *e = '\0';
    return false;
}

void flux::pregateste(char* start, char* end)
{
    // One pass finds the first byte that text mode must act on; most windows have none.
    // From there, the pass that drops the carriage returns stops at the end of the text.
    char* primul = const_cast<char*>(citire_rapida::primul_sub_sau_cr(start, end));
    if (primul != end && *primul == sfarsit_text) {
        end = primul;
        gata = true;
    } else if (primul != end) {
        end = citire_rapida::fara_cr(primul, end, gata);
    }
    p = start;
    e = end;
    *e = '\0';
    // With the portable level forced, the fast reading has no room at all.
    prag = rapid && e - p > citire_rapida::margine_rapida ? e - citire_rapida::margine_rapida : p;
    bloc = fara_bloc();
}

bool flux::umple_brut(std::size_t coada)
{
    const std::size_t loc = buf.size() - 1;  // the bytes a window holds, before its sentinel
    if (gata || coada > brut_coada_maxima || coada + 1 >= loc)
        return false;
    // The new bytes go to the start of a cache line, whole pages of them, as the first read put
    // them, where the window has room; the carried digits just before. Copying a file's cached
    // pages to an address within a line, or from one within a page, took the kernel up to a
    // third longer. A small window reads where it can.
    constexpr std::size_t linie = 64, pagina = 4096;
    std::size_t la = (coada + linie - 1) / linie * linie;
    std::size_t cat = loc > la ? (loc - la) / pagina * pagina : 0;
    if (cat == 0) {
        la = coada;
        cat = loc - coada;
    }
    std::memmove(buf.data() + (la - coada), p, coada);
    const std::size_t n = src.citeste(buf.subspan(la, cat));
    p = buf.data() + (la - coada);
    e = buf.data() + la + n;
    *e = '\0';
    prag = p;
    bloc = fara_bloc();
    if (n == 0)
        gata = true;
    return n != 0;
}

bool flux::extrage(std::int16_t& v)
{
#ifdef CITIRE_RAPIDA
    // Most integers lie wholly inside the window, well before its end, and end at a blank.
    // A block of 64 bytes is loaded once, with a mask of its blanks; from the mask alone each
    // integer's start and end follow in a few instructions, so one integer's reading does
    // not wait on the one before. Anything else (near the window's end, an integer that does
    // not end at a blank, a failure) goes to the general reading from where the stream stands.
    for (;;) {
        if (p >= prag)
            return extrage_incet(v);
        auto la = static_cast<std::size_t>(p - bloc);
        if (la >= 64) {
            incarca_bloc();
            la = 0;
        }
        const std::uint64_t ramase = ~spatii_bloc & (~std::uint64_t{0} << la);
        if (ramase == 0) {
            p = const_cast<char*>(bloc) + 64;  // blanks to the end of the block
            continue;
        }
        const auto inceput = static_cast<unsigned>(countr_zero(ramase));
        const std::uint64_t dupa = spatii_bloc & (~std::uint64_t{0} << inceput);
        if (dupa == 0) {
            if (inceput == 0)
                return extrage_incet(v);  // 64 bytes with no blank
            // The integer runs past the block: load the block again from its start.
            p = const_cast<char*>(bloc) + inceput;
            bloc = fara_bloc();
            continue;
        }
        const char* q = bloc + inceput;
        const char* const sfarsit = bloc + countr_zero(dupa);
        unsigned c = static_cast<unsigned char>(*q);
        const bool minus = c == '-';
        if (minus || c == '+')
            c = static_cast<unsigned char>(*++q);
        std::uint32_t acc = 0;
        bool bun;
        if (amestec) {
            bun = opt::exact_oricare(q, sfarsit, c, acc);
        } else if (c - '1' < 9) {
            bun = opt::exact_zecimal(q, sfarsit, acc);
        } else if (c == '0' && q + 1 == sfarsit) {
            bun = true;  // 0 alone
        } else {
            // The first integer in another base: from here on this answer may mix the bases
            // at random, and its base is found without a branch, which no guess could follow.
            amestec = true;
            continue;
        }
        if (!bun)
            return extrage_incet(v);
        p = const_cast<char*>(sfarsit);
        v = jos_16(minus ? 0u - acc : acc);
        return true;
    }
#else
    return extrage_incet(v);
#endif
}

#ifdef CITIRE_RAPIDA
void flux::incarca_bloc()
{
    bloc = p;
    spatii_bloc = 0;
    for (int i = 0; i < 4; ++i)
        spatii_bloc |= std::uint64_t{opt::spatii(opt::incarca(bloc + 16 * i))} << (16 * i);
}
#endif

bool flux::extrage_incet(std::int16_t& v)
{
    if (rau)
        return false;
    for (;;) {
        while (spatiu(*p))
            ++p;
        if (p != e)
            break;
        if (!umple())
            return esueaza();
    }
    int c = static_cast<unsigned char>(*p);
    bool minus = false;
    if (c == '+' || c == '-') {
        minus = c == '-';
        ++p;
        c = urm();
    }
    if (c < '0' || c > '9')
        return esueaza();
    std::uint32_t acc;
    if (c != '0') {
        acc = cifre<10>();
    } else {
        ++p;
        c = urm();
        if (c == 'x' || c == 'X') {
            ++p;
            if (urm() < 0 || cifra(*p) >= 16)
                return esueaza();
            acc = cifre<16>();
        } else {
            // A lone 0 is the number 0; 0 and an octal digit begin an octal number.
            acc = cifre<8>();
        }
    }
    v = jos_16(minus ? 0u - acc : acc);
    return true;
}

template <unsigned baza>
std::uint32_t flux::cifre()
{
    // The NUL after the window stops the digits; only there is the next window read.
    std::uint32_t acc = 0;
    for (;;) {
        for (unsigned d; (d = cifra(*p)) < baza; ++p)
            acc = acc * baza + d;
        if (p != e || !umple())
            return acc;
    }
}

std::size_t flux::sari_identice(flux& a, flux& b, std::int16_t& ultim, std::uint64_t* numar)
{
    if (a.rau || b.rau || *a.p != *b.p)
        return 0;
    std::size_t trecut = 0;
    bool brut_a = false, brut_b = false;
    for (;;) {
        const char* x = a.p;
        const char* y = b.p;
        const auto n = static_cast<std::size_t>(std::min(a.e - a.p, b.e - b.p));
        const citire_rapida::potrivire f = numar ? citire_rapida::la_fel(x, b.p, n)
                                                 : citire_rapida::potrivire{citire_rapida::lung_la_fel(x, b.p, n), 0};
        // Stop after the last white space, so that no integer is cut off.
        std::size_t sfarsit = f.lung;
        while (sfarsit > 0 && !spatiu(x[sfarsit - 1]))
            --sfarsit;
        // The last integer passed over is in the last run of digits.
        std::size_t r = sfarsit;
        while (r > 0 && spatiu(x[r - 1]))
            --r;
        if (r > 0) {
            std::size_t s = r;
            while (s > 0 && !spatiu(x[s - 1]))
                --s;
            ultim = jos_16(intregi_in(x, s, r).ultim);
            // The stretch ends after its last white space, so the integers of a run of digits
            // that its end cut off were counted but are not passed over: they are taken back.
            if (numar) {
                std::uint64_t taiate = 0;
                if (sfarsit < f.lung)
                    taiate = 1 + (x[sfarsit] == '0' && citire_rapida::doi_in_sir_cu_zero(x, b.p, sfarsit, f.lung));
                *numar += f.intregi - taiate;
            }
        }
        a.p += sfarsit;
        b.p += sfarsit;
        trecut += sfarsit;
        // Where the front ran to the end of a window, that window's stream reads on, the
        // digits after the last blank carried to the front, and its new bytes are compared as
        // read: the front stops at any byte that text mode acts on, so what it passes over
        // needs no pass of its own for them. The rest of a window so read gets that pass at
        // the end, from where its stream stands.
        if (n == 0)
            break;
        if (f.lung != n) {
            // A carriage return or the end of the text in a window as read stops the front
            // too: that window gets text mode's pass from where its stream stands, and the front
            // goes on, the other window still as read where it is.
            const auto actioneaza = [](char c) { return c == '\r' || c == sfarsit_text; };
            const bool text_a = brut_a && actioneaza(x[f.lung]), text_b = brut_b && actioneaza(y[f.lung]);
            if (!text_a && !text_b)
                break;
            if (text_a) {
                a.pregateste(a.p, a.e);
                brut_a = false;
            }
            if (text_b) {
                b.pregateste(b.p, b.e);
                brut_b = false;
            }
            continue;
        }
        const std::size_t coada = f.lung - sfarsit;
        const bool la_capat_a = a.p + coada == a.e, la_capat_b = b.p + coada == b.e;
        brut_a |= la_capat_a;
        brut_b |= la_capat_b;
        if ((la_capat_a && !a.umple_brut(coada)) || (la_capat_b && !b.umple_brut(coada)))
            break;
    }
    if (brut_a)
        a.pregateste(a.p, a.e);
    if (brut_b)
        b.pregateste(b.p, b.e);
    return trecut;
}

bool flux::lot_posibil() const { return !rau && lot_nivel != nullptr && e - p > citire_rapida::margine_rapida; }

std::size_t flux::lot(std::int16_t* v, std::size_t max)
{
    if (!lot_posibil())
        return 0;
    const char* dupa = p;
    const std::size_t n = lot_nivel(p, e - citire_rapida::margine_rapida, v, max, dupa);
    p = const_cast<char*>(dupa);
    return n;
}

std::size_t flux::extrage_perechi(flux& a, flux& b, std::int16_t& va, std::int16_t& vb, std::size_t cate)
{
    if (!a.lot_posibil() || !b.lot_posibil())
        return 0;
    cate = std::min(cate, perechi_pe_pas);
    std::int16_t xa[perechi_pe_pas], xb[perechi_pe_pas];
    // b first, and a to as many: where b's integers stop the fast reading at once, as a
    // contestant's may anywhere, a is not read at all.
    char* const pa = a.p;
    char* const pb = b.p;
    const std::size_t nb = b.lot(xb, cate);
    const std::size_t na = nb == 0 ? 0 : a.lot(xa, nb);
    // All equal, as nearly always, in one pass of the C library's vector compare; otherwise
    // the pairs up to the first that differs, which is taken too.
    std::size_t n = na;
    if (std::memcmp(xa, xb, na * sizeof xa[0]) != 0) {
        n = 0;
        while (xa[n] == xb[n])
            ++n;
        ++n;
    }
    // Where fewer pairs are taken than were read, the stream is read again to as many: it
    // reads no file, so its window still holds them. That comes at the pair that differs, once
    // a judgement, and where one stream's fast reading stops before the other's.
    if (n < na) {
        a.p = pa;
        a.lot(xa, n);
    }
    if (n < nb) {
        b.p = pb;
        b.lot(xb, n);
    }
    if (n == 0)
        return 0;
    va = xa[n - 1];
    vb = xb[n - 1];
    return n;
}

}  // namespace nucleu
