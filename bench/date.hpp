#pragma once

// The benchmark's answers: N values (a length, then N - 1 intersections, each 0 to 32767),
// written as the committee writes them and in the contestants' other ways.

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace date {

inline std::vector<int> valori(long n)
{
    std::mt19937 g(static_cast<unsigned>(n));
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int& x : v)
        x = static_cast<int>(g() % 32768);
    return v;
}

/// Values one blank apart, sixteen to a line, each line ended by `sfarsit`.
inline std::string text(const std::vector<int>& v, const char* sfarsit = "\n")
{
    std::string s;
    s.reserve(v.size() * 7);
    for (std::size_t i = 0; i < v.size(); ++i) {
        s += std::to_string(v[i]);
        s += (i % 16 == 15 || i + 1 == v.size()) ? sfarsit : " ";
    }
    return s;
}

/// The same values in a mix of decimal, 0x and leading-0 forms, one to three blanks apart.
inline std::string mixt(const std::vector<int>& v)
{
    std::mt19937 g(7);
    std::string s;
    char b[32];
    for (std::size_t i = 0; i < v.size(); ++i) {
        switch (g() % 3) {
        case 0: std::snprintf(b, sizeof b, "%d", v[i]); break;
        case 1: std::snprintf(b, sizeof b, "0x%x", v[i]); break;
        default: std::snprintf(b, sizeof b, "0%o", v[i]); break;
        }
        s += b;
        s.append(1 + g() % 3, ' ');
        if (i % 16 == 15)
            s += '\n';
    }
    return s + '\n';
}

/// The same values in nine digits each, 65536 * 1526 more, which leaves their low 16 bits: a
/// right answer that the block reading leaves to the one-by-one reading, integer by integer.
inline std::string lungi(const std::vector<int>& v)
{
    std::string s;
    s.reserve(v.size() * 10);
    for (std::size_t i = 0; i < v.size(); ++i) {
        s += std::to_string(v[i] + 65536L * 1526);
        s += (i % 16 == 15 || i + 1 == v.size()) ? "\n" : " ";
    }
    return s;
}

/// `v` with the value at `i` changed.
inline std::vector<int> schimbat(std::vector<int> v, std::size_t i)
{
    v[i] = (v[i] + 1) % 32768;
    return v;
}

}  // namespace date
