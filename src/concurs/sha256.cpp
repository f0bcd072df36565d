// SHA-256, for the manifest of the files judged: over a string, over the bytes a reader takes
// from a source, and over a whole file.

#include "sha256.hpp"

#include <algorithm>
#include <cstring>

// The x86 SHA extensions, for one function compiled for them and called only where the processor
// has them; asked of CPUID itself, which clang 14's __builtin_cpu_supports cannot ask for SHA.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#define SHA256_NI 1
#endif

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

#ifdef SHA256_NI
// The compression of `n` whole blocks at `p` into `h` by the SHA extensions. SHA256RNDS2 runs
// two rounds on the state split in two halves, {A, B, E, F} and {C, D, G, H} from the highest
// lane down, and gives the new first half; the old first half is the new second one. SHA256MSG1
// and SHA256MSG2 extend the schedule by four words, from the sixteen before them.
__attribute__((target("sha,sse4.1"))) void blocuri_sha_ni(std::uint32_t* h, const unsigned char* p, std::size_t n)
{
    // From h's order, A to D and E to H from the lowest lane up, to the halves; each register is
    // named by its lanes from the highest down.
    const __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h)), 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    // Each word of the block is big-endian.
    const __m128i ordine = _mm_set_epi64x(0x0c0d0e0f08090a0b, 0x0405060700010203);
    for (; n > 0; --n, p += 64) {
        const __m128i abef_inainte = abef, cdgh_inainte = cdgh;
        // The schedule's last sixteen words, four to a register, the oldest in w0.
        __m128i w0 = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), ordine);
        __m128i w1 = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), ordine);
        __m128i w2 = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)), ordine);
        __m128i w3 = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48)), ordine);
        for (int i = 0; i < 16; ++i) {
            const __m128i wk = _mm_add_epi32(w0, _mm_loadu_si128(reinterpret_cast<const __m128i*>(k + 4 * i)));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(wk, 0x0E));
            // The words 16 on from w0's: w0's plus sigma0 of those after them, plus those 7 back
            // from the new ones (w2's last three and w3's first), plus sigma1 of those 2 back.
            const __m128i urm =
                _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(w0, w1), _mm_alignr_epi8(w3, w2, 4)), w3);
            w0 = w1;
            w1 = w2;
            w2 = w3;
            w3 = urm;
        }
        abef = _mm_add_epi32(abef, abef_inainte);
        cdgh = _mm_add_epi32(cdgh, cdgh_inainte);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(h), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(h + 4), _mm_alignr_epi8(dchg, feba, 8));
}
#endif

}  // namespace

bool are_drum(drum_sha256 d)
{
#ifdef SHA256_NI
    if (d == drum_sha256::sha_ni) {
        // SHA (leaf 7, EBX bit 29), and the SSSE3 and SSE4.1 that its neighbours take (leaf 1,
        // ECX bits 9 and 19); asked once.
        static const bool are = [] {
            unsigned eax, ebx, ecx, edx;
            if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx >> 9 & 1) || !(ecx >> 19 & 1))
                return false;
            return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx >> 29 & 1);
        }();
        return are;
    }
#endif
    return d == drum_sha256::portabil;
}

sha256::sha256() : sha256(drum_sha256::sha_ni) {}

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
#ifdef SHA256_NI
    if (drum_ == drum_sha256::sha_ni)
        return blocuri_sha_ni(h.data(), p, n);
#endif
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
