#include "citire.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char sfarsit_text = 0x1A;

// The value of a digit in base 16, or 16 for a byte that is no digit.
struct tabel_cifre {
    unsigned char v[256];
    constexpr tabel_cifre() : v()
    {
        for (int c = 0; c < 256; ++c)
            v[c] = 16;
        for (int c = '0'; c <= '9'; ++c)
            v[c] = static_cast<unsigned char>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c)
            v[c] = v[c - 'a' + 'A'] = static_cast<unsigned char>(c - 'a' + 10);
    }
};
constexpr tabel_cifre cifre;

unsigned cifra(char c) { return cifre.v[static_cast<unsigned char>(c)]; }

bool spatiu(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The low 16 bits of a 32-bit value as a two's-complement 16-bit integer.
std::int16_t jos16(std::uint32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// The largest windows are read sixteen bytes at a time (SSE2, on every x86-64): a mask has one
// bit per byte, the first byte in the lowest bit, set where the byte is of the kind asked for.
#if defined(__SSE2__)
#define CITIRE_RAPIDA 1
namespace opt {

__m128i incarca(const char* x) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(x)); }

// Bytes from lo to lo + n - 1.
__m128i intre(__m128i c, char lo, char n)
{
    const __m128i t = _mm_sub_epi8(c, _mm_set1_epi8(lo));
    return _mm_cmpeq_epi8(_mm_subs_epu8(t, _mm_set1_epi8(static_cast<char>(n - 1))), _mm_setzero_si128());
}

unsigned masca(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }

// How many bits of a 16-bit mask are set. Baseline x86-64 has no popcount instruction, and
// the library's fallback is a call.
struct tabel_biti {
    unsigned char v[256];
    constexpr tabel_biti() : v()
    {
        for (int i = 1; i < 256; ++i)
            v[i] = static_cast<unsigned char>(v[i / 2] + (i & 1));
    }
};
constexpr tabel_biti biti;
unsigned numar_biti(unsigned m) { return biti.v[m & 0xFF] + biti.v[(m >> 8) & 0xFF]; }

unsigned spatii(__m128i c) { return masca(_mm_or_si128(intre(c, '\t', 5), _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')))); }

unsigned zecimale(__m128i c) { return masca(intre(c, '0', 10)); }

// How many of the sixteen bytes, from the first, are of the mask's kind.
unsigned la_inceput(unsigned m) { return static_cast<unsigned>(std::countr_zero(~m | 0x10000u)); }

// The bases by kind (0 decimal, 1 octal, 2 hexadecimal), and the weights with which eight
// digits, paired, make a value: the first pair and the third, the second and the fourth.
constexpr std::uint64_t baze[3] = {10, 8, 16};
constexpr std::uint64_t ponderi_sus[3] = {100 + (std::uint64_t{1000000} << 32), 64 + (std::uint64_t{262144} << 32),
                                          256 + (std::uint64_t{16777216} << 32)};
constexpr std::uint64_t ponderi_jos[3] = {1 + (std::uint64_t{10000} << 32), 1 + (std::uint64_t{4096} << 32),
                                          1 + (std::uint64_t{65536} << 32)};

// The value of eight digits of the base of `fel`, one a byte of d, the first in the lowest
// byte: the digits are paired, then the pairs are weighted and summed with two
// multiplications.
std::uint32_t valoare(std::uint64_t d, unsigned fel)
{
    constexpr std::uint64_t pereche = 0x000000FF000000FF;
    d = d * baze[fel] + (d >> 8);
    return static_cast<std::uint32_t>(((d & pereche) * ponderi_sus[fel] + ((d >> 16) & pereche) * ponderi_jos[fel]) >>
                                      32);
}

// The first n (1 to 8) bytes at x, moved to the end of a word so that the missing digits are
// leading zeros.
std::uint64_t cuvant(const char* x, unsigned n)
{
    std::uint64_t w;
    std::memcpy(&w, x, 8);
    return w << (8 * (8 - n));
}

// Whether [q, sfarsit), one to eight bytes, are all decimal digits, and if so their value.
bool exact_zecimal(const char* q, const char* sfarsit, std::uint32_t& acc)
{
    const auto n = static_cast<unsigned>(sfarsit - q);
    if (n - 1 >= 8 || la_inceput(zecimale(incarca(q))) < n)
        return false;
    acc = valoare(cuvant(q, n) - (std::uint64_t{0x3030303030303030} << (8 * (8 - n))), 0);
    return true;
}

// Whether the integer [q, sfarsit), which begins with the byte c, is one to eight digits of
// its base (0x and hexadecimal, 0 and octal, or decimal), and if so its value. The base is
// chosen without a branch.
bool exact_oricare(const char* q, const char* sfarsit, unsigned c, std::uint32_t& acc)
{
    const unsigned zero = c == '0';
    const unsigned hex = zero & ((q[1] | 0x20) == 'x');
    const unsigned fel = zero + hex;  // 0 decimal, 1 octal, 2 hexadecimal
    q += 2 * hex;
    const auto n = static_cast<unsigned>(sfarsit - q);
    const __m128i b = incarca(q);
    const unsigned zec = zecimale(b);
    const unsigned octale = masca(intre(b, '0', 8));
    const unsigned litere = masca(intre(_mm_or_si128(b, _mm_set1_epi8(0x20)), 'a', 6));
    const unsigned m = (zec & (0u - (fel == 0))) | (octale & (0u - (fel == 1))) | ((zec | litere) & (0u - (fel == 2)));
    if (c - '0' >= 10 || n - 1 >= 8 || la_inceput(m) < n)
        return false;
    // A digit's value from its byte, for 0 to 9, a to f and A to F alike.
    const std::uint64_t w = cuvant(q, n);
    acc = valoare((w & 0x0F0F0F0F0F0F0F0F) + ((w >> 6) & 0x0101010101010101) * 9, fel);
    return true;
}

}  // namespace opt
#endif

// The front of x and y, n bytes at most, in which they agree and hold only digits and white
// space: its length, how many runs of digits begin in it, and whether one of them begins
// with 0 (such a run may hold several integers).
struct potrivire {
    std::size_t lung;
    std::uint64_t siruri;
    bool zero;
};
potrivire la_fel(const char* x, const char* y, std::size_t n)
{
    potrivire r{0, 0, false};
    std::size_t& q = r.lung;
#ifdef CITIRE_RAPIDA
    unsigned inainte = 0;  // whether the byte before the block is a digit
    for (; q + 16 <= n; q += 16) {
        const __m128i u = opt::incarca(x + q);
        const unsigned egale = opt::masca(_mm_cmpeq_epi8(u, opt::incarca(y + q)));
        const unsigned d = opt::zecimale(u);
        const unsigned k = opt::la_inceput(egale & (opt::spatii(u) | d));
        const unsigned inceputuri = d & ~((d << 1) | inainte) & ((1u << k) - 1);
        r.siruri += opt::numar_biti(inceputuri);
        r.zero |= (inceputuri & opt::masca(_mm_cmpeq_epi8(u, _mm_set1_epi8('0')))) != 0;
        if (k < 16) {
            q += k;
            return r;
        }
        inainte = d >> 15;
    }
#endif
    for (; q < n && x[q] == y[q] && (spatiu(x[q]) || cifra(x[q]) < 10); ++q) {
        if (cifra(x[q]) < 10 && (q == 0 || cifra(x[q - 1]) >= 10)) {
            ++r.siruri;
            r.zero |= x[q] == '0';
        }
    }
    return r;
}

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

// The number of integers in x[0, n), which holds only digits and white space and begins
// between integers. Needed only where a run of digits begins with 0, which is rare.
std::uint64_t numara_intregi(const char* x, std::size_t n)
{
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < n;) {
        if (cifra(x[i]) >= 10) {
            ++i;
            continue;
        }
        std::size_t r = i;
        while (r < n && cifra(x[r]) < 10)
            ++r;
        k += intregi_in(x, i, r).numar;
        i = r;
    }
    return k;
}

}  // namespace

flux::flux(sursa& s, std::span<char> tampon)
    : src(s), buf(tampon), p(tampon.data()), e(tampon.data()), prag(tampon.data()), bloc(tampon.data() + tampon.size())
{
    *e = '\0';
}

bool flux::umple()
{
    while (!gata) {
        std::size_t n = src.citeste(buf.first(buf.size() - 1));
        if (n == 0) {
            gata = true;
            break;
        }
        char* start = buf.data();
        char* end = start + n;
        if (void* z = std::memchr(start, sfarsit_text, n)) {
            end = static_cast<char*>(z);
            gata = true;
        }
        if (char* cr = static_cast<char*>(std::memchr(start, '\r', static_cast<std::size_t>(end - start)))) {
            char* w = cr;
            for (char* r = cr; r != end; ++r) {
                *w = *r;
                w += *r != '\r';
            }
            end = w;
        }
        p = start;
        e = end;
        *e = '\0';
        prag = e - p > 160 ? e - 160 : p;
        bloc = buf.data() + buf.size();  // no block loaded from this window yet
        if (p != e)
            return true;
    }
    p = e = prag = buf.data();
    bloc = buf.data() + buf.size();
    *e = '\0';
    return false;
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
        const auto inceput = static_cast<unsigned>(std::countr_zero(ramase));
        const std::uint64_t dupa = spatii_bloc & (~std::uint64_t{0} << inceput);
        if (dupa == 0) {
            if (inceput == 0)
                return extrage_incet(v);  // 64 bytes with no blank
            // The integer runs past the block: load the block again from its start.
            p = const_cast<char*>(bloc) + inceput;
            bloc = buf.data() + buf.size();
            continue;
        }
        const char* q = bloc + inceput;
        const char* const sfarsit = bloc + std::countr_zero(dupa);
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
        v = jos16(minus ? 0u - acc : acc);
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
    v = jos16(minus ? 0u - acc : acc);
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

std::size_t flux::sari_identice(flux& a, flux& b, std::int16_t& ultim, std::uint64_t& numar)
{
    if (a.rau || b.rau || *a.p != *b.p)
        return 0;
    const char* x = a.p;
    const potrivire f = la_fel(x, b.p, static_cast<std::size_t>(std::min(a.e - a.p, b.e - b.p)));
    // Stop after the last white space, so that no integer is cut off.
    std::size_t sfarsit = f.lung;
    while (sfarsit > 0 && !spatiu(x[sfarsit - 1]))
        --sfarsit;
    if (sfarsit == 0)
        return 0;
    // The last integer passed over is in the last run of digits.
    std::size_t r = sfarsit;
    while (r > 0 && spatiu(x[r - 1]))
        --r;
    if (r > 0) {
        std::size_t s = r;
        while (s > 0 && !spatiu(x[s - 1]))
            --s;
        ultim = jos16(intregi_in(x, s, r).ultim);
        if (f.zero) {
            numar += numara_intregi(x, sfarsit);
        } else {
            // With no run beginning with 0, every run of digits is one integer. The stretch
            // ends after its last white space, so a run that its end cut off was counted in
            // `siruri` but is not passed over: it is taken back.
            numar += f.siruri - (f.lung > sfarsit && cifra(x[sfarsit]) < 10);
        }
    }
    a.p += sfarsit;
    b.p += sfarsit;
    return sfarsit;
}

std::int16_t numar_test(const char* id)
{
    while (spatiu(static_cast<unsigned char>(*id)))
        ++id;
    bool minus = false;
    if (*id == '+' || *id == '-')
        minus = *id++ == '-';
    std::uint32_t acc = 0;
    for (; *id >= '0' && *id <= '9'; ++id)
        acc = acc * 10 + static_cast<std::uint32_t>(*id - '0');
    return jos16(minus ? 0u - acc : acc);
}
