// Writes the benchmark's answer pairs: for N values (a length, then N - 1 intersections, each 0
// to 32767), one directory per case holding the committee's 1.out and the contestant's
// tulbixa.out.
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
#include <random>
#include <string>
#include <vector>

namespace {

void scrie(const std::filesystem::path& p, const std::string& s)
{
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!f || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0) {
        std::perror(p.c_str());
        std::exit(1);
    }
}

// Values one blank apart, sixteen to a line.
std::string text(const std::vector<int>& v, const char* sfarsit)
{
    std::string s;
    s.reserve(v.size() * 7);
    for (std::size_t i = 0; i < v.size(); ++i) {
        s += std::to_string(v[i]);
        s += (i % 16 == 15 || i + 1 == v.size()) ? sfarsit : " ";
    }
    return s;
}

std::string mixt(const std::vector<int>& v, std::mt19937& g)
{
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
    std::mt19937 g(static_cast<unsigned>(n));
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int& x : v)
        x = static_cast<int>(g() % 32768);
    const std::string ok = text(v, "\n");

    auto caz = [&](const char* nume, const std::string& conc) {
        std::filesystem::create_directories(dir / nume);
        scrie(dir / nume / "1.out", ok);
        scrie(dir / nume / "tulbixa.out", conc);
    };
    caz("identice", ok);
    std::vector<int> w = v;
    w.back() = (w.back() + 1) % 32768;
    caz("ultima", text(w, "\n"));
    w = v;
    w[1] = (w[1] + 1) % 32768;
    caz("prima", text(w, "\n"));
    caz("crlf", text(v, "\r\n"));
    caz("mixt", mixt(v, g));
    return 0;
}
