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

unsigned spatii(__m128i c) { return masca(_mm_or_si128(intre(c, '\t', 5), _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')))); }

template <unsigned baza>
unsigned de_baza(__m128i c)
{
    if constexpr (baza == 16)
        return masca(_mm_or_si128(intre(c, '0', 10), intre(_mm_or_si128(c, _mm_set1_epi8(0x20)), 'a', 6)));
    else
        return masca(intre(c, '0', static_cast<char>(baza)));
}

// How many of the sixteen bytes, from the first, are of the mask's kind.
unsigned la_inceput(unsigned m) { return static_cast<unsigned>(std::countr_zero(~m | 0x10000u)); }

// The value of the first n (1 to 8) bytes at x as digits of `baza`: the digits are paired,
// then the pairs are weighted and summed with two multiplications.
template <unsigned baza>
std::uint32_t valoare(const char* x, unsigned n)
{
    std::uint64_t w;
    std::memcpy(&w, x, 8);
    const unsigned s = 8 * (8 - n);
    w <<= s;  // the missing digits become leading zeros
    std::uint64_t d;
    if constexpr (baza == 16)
        d = (w & 0x0F0F0F0F0F0F0F0F) + ((w >> 6) & 0x0101010101010101) * 9;
    else
        d = w - (std::uint64_t{0x3030303030303030} << s);
    constexpr std::uint64_t b2 = baza * baza, b4 = b2 * b2, b6 = b4 * b2;
    constexpr std::uint64_t m = 0x000000FF000000FF;
    d = d * baza + (d >> 8);
    return static_cast<std::uint32_t>(((d & m) * (b2 + (b6 << 32)) + ((d >> 16) & m) * (1 + (b4 << 32))) >> 32);
}

}  // namespace opt
#endif

// The length of the front of x and y, n bytes at most, in which they agree and hold only
// digits and white space.
std::size_t la_fel(const char* x, const char* y, std::size_t n)
{
    std::size_t q = 0;
#ifdef CITIRE_RAPIDA
    for (; q + 16 <= n; q += 16) {
        const __m128i u = opt::incarca(x + q);
        const unsigned egale = opt::masca(_mm_cmpeq_epi8(u, opt::incarca(y + q)));
        const unsigned k = opt::la_inceput(egale & (opt::spatii(u) | opt::de_baza<10>(u)));
        if (k < 16)
            return q + k;
    }
#endif
    while (q < n && x[q] == y[q] && (spatiu(x[q]) || cifra(x[q]) < 10))
        ++q;
    return q;
}

}  // namespace

flux::flux(sursa& s, std::span<char> tampon)
    : src(s), buf(tampon), p(tampon.data()), e(tampon.data()), prag(tampon.data())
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
        prag = e - p > 64 ? e - 64 : p;
        if (p != e)
            return true;
    }
    p = e = prag = buf.data();
    *e = '\0';
    return false;
}

bool flux::extrage(std::int16_t& v)
{
#ifdef CITIRE_RAPIDA
    // Most integers lie wholly inside the window, well before its end: read them sixteen
    // bytes at a time with a local pointer, and leave the rest (near the window's end, a
    // failure) to the general reading, from the start again.
    if (p >= prag)
        return extrage_incet(v);
    const char* q = p;
    // One load gives the blanks before the integer and, for a short decimal one, its digits.
    const __m128i bloc = opt::incarca(q);
    const unsigned n = opt::la_inceput(opt::spatii(bloc));
    q += n;
    if (n == 16) {
        while (spatiu(*q))
            ++q;
        if (e - q < 40)
            return extrage_incet(v);
    }
    unsigned c = static_cast<unsigned char>(*q);
    const bool minus = c == '-';
    if (minus || c == '+')
        c = static_cast<unsigned char>(*++q);
    std::uint32_t acc;
    bool citit;
    if (c - '1' < 9) {
        const auto k = static_cast<unsigned>(q - p);
        const unsigned lung = k < 16 ? opt::la_inceput(opt::de_baza<10>(bloc) >> k) : 16;
        if (k + lung < 16 && lung <= 8) {
            acc = opt::valoare<10>(q, lung);
            q += lung;
            citit = true;
        } else {
            citit = cifre_rapid<10>(q, acc);
        }
    } else if (c != '0') {
        citit = false;
    } else if ((q[1] | 0x20) == 'x') {
        q += 2;
        citit = cifra(*q) < 16 && cifre_rapid<16>(q, acc);
    } else {
        citit = cifre_rapid<8>(q, acc);
    }
    if (!citit)
        return extrage_incet(v);
    p = const_cast<char*>(q);
    v = jos16(minus ? 0u - acc : acc);
    return true;
#else
    return extrage_incet(v);
#endif
}


#ifdef CITIRE_RAPIDA
template <unsigned baza>
bool flux::cifre_rapid(const char*& q, std::uint32_t& acc)
{
    const unsigned n = opt::la_inceput(opt::de_baza<baza>(opt::incarca(q)));
    if (n <= 8) {
        acc = opt::valoare<baza>(q, n);
        q += n;
        return true;
    }
    acc = opt::valoare<baza>(q, 8);
    q += 8;
    for (unsigned d; (d = cifra(*q)) < baza; ++q)
        acc = acc * baza + d;
    return q != e;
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

std::size_t flux::sari_identice(flux& a, flux& b, std::int16_t& ultim)
{
    if (a.rau || b.rau || *a.p != *b.p)
        return 0;
    const char* x = a.p;
    std::size_t q = la_fel(x, b.p, static_cast<std::size_t>(std::min(a.e - a.p, b.e - b.p)));
    // Stop after the last white space, so that no integer is cut off.
    std::size_t sfarsit = q;
    while (sfarsit > 0 && !spatiu(x[sfarsit - 1]))
        --sfarsit;
    if (sfarsit == 0)
        return 0;
    // The last integer passed over is in the last run of digits, which begins at a white space
    // or where the streams stood; read it as extraction would.
    std::size_t r = sfarsit;
    while (r > 0 && spatiu(x[r - 1]))
        --r;
    if (r > 0) {
        std::size_t s = r;
        while (s > 0 && !spatiu(x[s - 1]))
            --s;
        std::uint32_t acc = 0;
        while (s < r) {
            unsigned baza = x[s] == '0' ? 8 : 10;
            acc = 0;
            do
                acc = acc * baza + cifra(x[s]);
            while (++s < r && cifra(x[s]) < baza);
        }
        ultim = jos16(acc);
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
