// Writes the benchmark's answer pairs, one directory per case holding the committee's 1.out
// and the contestant's tulbixa.out:
//
//   genereaza <dir> <N>
//
//   identice  the same bytes
//   ultima    the contestant's last value differs
//   prima     the contestant's first intersection differs
//   crlf      the same values, LF in the committee's file and CR LF in the contestant's
//   mixt      the same values, the contestant's in a mix of decimal, 0x and leading-0 forms
//             with several blanks between them

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "date.hpp"

namespace {

void scrie(const std::filesystem::path& p, const std::string& s)
{
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!f || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0) {
        std::perror(p.c_str());
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: genereaza <dir> <N>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const long n = std::atol(argv[2]);
    if (n < 3) {
        std::fprintf(stderr, "N must be at least 3\n");
        return 2;
    }
    const auto v = date::valori(n);
    const std::string ok = date::text(v);
    auto caz = [&](const char* nume, const std::string& conc) {
        std::filesystem::create_directories(dir / nume);
        scrie(dir / nume / "1.out", ok);
        scrie(dir / nume / "tulbixa.out", conc);
    };
    caz("identice", ok);
    caz("ultima", date::text(date::schimbat(v, v.size() - 1)));
    caz("prima", date::text(date::schimbat(v, 1)));
    caz("crlf", date::text(v, "\r\n"));
    caz("mixt", date::mixt(v));
    return 0;
}
