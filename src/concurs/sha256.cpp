// SHA-256, for the manifest of the files judged: over a string, over the bytes a reader takes
// from a source, and over a whole file.

#include "sha256.hpp"

#include <algorithm>
#include <cstring>

#include "dosare.hpp"
#include "platforma.hpp"

namespace concurs {

namespace {

constexpr std::uint32_t k[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::uint32_t rot(std::uint32_t x, int n) { return x >> n | x << (32 - n); }

// Byte by byte, so that a block is read where it lies, at any alignment, on any byte order.
std::uint32_t citeste_be(const unsigned char* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

void sha256::porneste()
{
    h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    lungime = 0;
    plin = 0;
}

// The compression of `n` whole blocks at `p`. The schedule is kept as a ring of 16 words,
// which stays in registers where 64 would not.
void sha256::blocuri(const unsigned char* p, std::size_t n)
{
    for (; n > 0; --n, p += 64) {
        std::uint32_t w[16];
        for (int i = 0; i < 16; ++i)
            w[i] = citeste_be(p + 4 * i);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            if (i >= 16) {
                const std::uint32_t w15 = w[(i - 15) & 15], w2 = w[(i - 2) & 15];
                const std::uint32_t s0 = rot(w15, 7) ^ rot(w15, 18) ^ (w15 >> 3);
                const std::uint32_t s1 = rot(w2, 17) ^ rot(w2, 19) ^ (w2 >> 10);
                w[i & 15] += s0 + w[(i - 7) & 15] + s1;
            }
            const std::uint32_t t1 = hh + (rot(e, 6) ^ rot(e, 11) ^ rot(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i & 15];
            const std::uint32_t t2 = (rot(a, 2) ^ rot(a, 13) ^ rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
        h[5] += f;
        h[6] += g;
        h[7] += hh;
    }
}

// Whole blocks are compressed where they lie in `bucata`; only a block's broken front and the
// tail pass through the buffer.
void sha256::adauga(std::string_view bucata)
{
    auto p = reinterpret_cast<const unsigned char*>(bucata.data());
    std::size_t n = bucata.size();
    lungime += n;
    if (plin > 0) {
        const std::size_t m = std::min(n, 64 - plin);
        std::memcpy(tampon.data() + plin, p, m);
        plin += m;
        p += m;
        n -= m;
        if (plin < 64)
            return;
        blocuri(tampon.data(), 1);
        plin = 0;
    }
    blocuri(p, n / 64);
    p += n / 64 * 64;
    n %= 64;
    if (n > 0)
        std::memcpy(tampon.data(), p, n);
    plin = n;
}

std::string sha256::hex()
{
    // The padding: one bit, zeros up to 8 bytes short of a block's end, and the length in bits.
    const std::uint64_t biti = lungime * 8;
    unsigned char coada[72] = {0x80};
    const std::size_t zero = (plin < 56 ? 56 : 120) - plin;
    for (int i = 0; i < 8; ++i)
        coada[zero + static_cast<std::size_t>(i)] = static_cast<unsigned char>(biti >> (56 - 8 * i));
    adauga(std::string_view(reinterpret_cast<const char*>(coada), zero + 8));

    static const char cifre[] = "0123456789abcdef";
    std::string s;
    s.reserve(64);
    for (std::uint32_t x : h)
        for (int i = 28; i >= 0; i -= 4)
            s += cifre[x >> i & 15];
    porneste();
    return s;
}

std::string sha256_hex(std::string_view date)
{
    sha256 h;
    h.adauga(date);
    return h.hex();
}

std::size_t sursa_cu_sha256::citeste(std::span<char> buf)
{
    const std::size_t n = sursa_.citeste(buf);
    h.adauga(buf.first(n));
    return n;
}

std::string sursa_cu_sha256::termina()
{
    char buf[1 << 16];
    while (citeste(buf) > 0) {
    }
    return h.hex();
}

std::string sha256_fisier(const std::filesystem::path& p, std::string& motiv)
{
    platforma::fisier f = platforma::fisier::citire(sir(p).c_str());
    if (!f) {
        motiv = f.motiv();
        return "";
    }
    sursa_cu_sha256 s(f);
    std::string d = s.termina();
    if (f.citire_esuata()) {
        motiv = f.motiv();
        return "";
    }
    return d;
}

}  // namespace concurs
