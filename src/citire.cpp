#include "citire.hpp"

#include <cstring>

namespace {

constexpr char sfarsit_text = 0x1A;

bool spatiu(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The digit's value in `baza`, or -1 when `c` cannot continue a number of that base.
int cifra(int c, unsigned baza)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v >= 0 && static_cast<unsigned>(v) < baza ? v : -1;
}

// The low 16 bits of a 32-bit value as a two's-complement 16-bit integer.
std::int16_t jos16(std::uint32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

}  // namespace

bool flux::umple()
{
    while (!gata) {
        std::size_t n = src.citeste(buf);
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
            for (char* r = cr; r != end; ++r)
                if (*r != '\r')
                    *w++ = *r;
            end = w;
        }
        p = start;
        e = end;
        if (p != e)
            return true;
    }
    p = e = buf.data();
    return false;
}

bool flux::extrage(std::int16_t& v)
{
    if (rau)
        return false;
    int c = urm();
    while (spatiu(c)) {
        ++p;
        c = urm();
    }
    bool minus = false;
    if (c == '+' || c == '-') {
        minus = c == '-';
        ++p;
        c = urm();
    }
    if (c < '0' || c > '9') {
        rau = true;
        return false;
    }
    unsigned baza = 10;
    if (c == '0') {
        ++p;
        c = urm();
        if (c == 'x' || c == 'X') {
            ++p;
            c = urm();
            baza = 16;
            if (cifra(c, baza) < 0) {
                rau = true;
                return false;
            }
        } else {
            // A lone 0 is the number 0; 0 and an octal digit begin an octal number.
            baza = 8;
        }
    }
    std::uint32_t acc = 0;
    for (int d; (d = cifra(c, baza)) >= 0; c = urm()) {
        acc = acc * baza + static_cast<std::uint32_t>(d);
        ++p;
    }
    v = jos16(minus ? 0u - acc : acc);
    return true;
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
