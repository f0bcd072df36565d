// The reader's fast paths at the NEON level; citire_rapida.hpp states their contract. NEON has
// no byte mask of a comparison; narrowing each 16-bit lane by four bits gives one of four bits
// a byte, the first byte lowest, in a 64-bit word: the same masks as SSE2's, four times wider.

#include "citire_neon.hpp"

#include "citire_lot.hpp"
#include "citire_portabil.hpp"

#ifdef CITIRE_NEON
#include <arm_neon.h>

namespace nucleu::citire_rapida::neon {

namespace {

// Credit: Danila Kutenin's narrowing shift for a mask of four bits a byte,
// https://community.arm.com/arm-community-blogs/b/infrastructure-solutions-blog/posts/porting-x86-vector-bitmask-optimizations-to-arm-neon
std::uint64_t masca(uint8x16_t m)
{
    return vget_lane_u64(vreinterpret_u64_u8(vshrn_n_u16(vreinterpretq_u16_u8(m), 4)), 0);
}

// Bytes from lo to lo + n - 1: t = c - lo, wrapping, is then below n.
// Credit: https://lemire.me/blog/2018/09/30/quickly-identifying-a-sequence-of-digits-in-a-string-of-characters/
uint8x16_t intre(uint8x16_t c, unsigned char lo, unsigned char n)
{
    return vcltq_u8(vsubq_u8(c, vdupq_n_u8(lo)), vdupq_n_u8(n));
}

}  // namespace

potrivire la_fel(const char* x, const char* y, std::size_t n)
{
    potrivire r{0, 0};
    std::size_t q = 0;
    std::uint64_t inainte = 0;
    for (; q + 16 <= n; q += 16) {
        const uint8x16_t u = vld1q_u8(reinterpret_cast<const std::uint8_t*>(x + q));
        const uint8x16_t v = vld1q_u8(reinterpret_cast<const std::uint8_t*>(y + q));
        const uint8x16_t dz = intre(u, '0', 10);
        const uint8x16_t sp = vorrq_u8(intre(u, '\t', 4), vceqq_u8(u, vdupq_n_u8(' ')));
        const std::uint64_t bune = masca(vandq_u8(vceqq_u8(u, v), vorrq_u8(dz, sp)));
        const std::uint64_t d = masca(dz);
        const auto k = static_cast<unsigned>(countr_zero(~bune)) / 4;  // 16 when all are
        const std::uint64_t prefix = k < 16 ? (std::uint64_t{1} << (4 * k)) - 1 : ~std::uint64_t{0};
        const std::uint64_t inceputuri = d & ~((d << 4) | inainte) & prefix;
        r.intregi += static_cast<unsigned>(popcount(inceputuri)) / 4;
        const std::uint64_t zerouri = masca(vceqq_u8(u, vdupq_n_u8('0')));
        for (std::uint64_t z = inceputuri & zerouri & 0x1111111111111111; z != 0; z &= z - 1)
            r.intregi += doi_in_sir_cu_zero(x, y, q + static_cast<unsigned>(countr_zero(z)) / 4, n);
        if (k < 16) {
            r.lung = q + k;
            return r;
        }
        inainte = d >> 60;
    }
    return portabil::la_fel_de_la(x, y, q, n, r);
}

std::size_t lung_la_fel(const char* x, const char* y, std::size_t n)
{
    std::size_t q = 0;
    for (; q + 16 <= n; q += 16) {
        const uint8x16_t u = vld1q_u8(reinterpret_cast<const std::uint8_t*>(x + q));
        const uint8x16_t v = vld1q_u8(reinterpret_cast<const std::uint8_t*>(y + q));
        const uint8x16_t bune = vandq_u8(
            vceqq_u8(u, v), vorrq_u8(intre(u, '0', 10), vorrq_u8(intre(u, '\t', 4), vceqq_u8(u, vdupq_n_u8(' ')))));
        if (vminvq_u8(bune) == 0)
            return q + static_cast<unsigned>(countr_zero(~masca(bune))) / 4;
    }
    return q + portabil::lung_la_fel(x + q, y + q, n - q);
}

const char* primul(const char* p, const char* e)
{
    for (; e - p >= 16; p += 16) {
        const uint8x16_t u = vld1q_u8(reinterpret_cast<const std::uint8_t*>(p));
        const uint8x16_t m = vorrq_u8(vceqq_u8(u, vdupq_n_u8(0x1A)), vceqq_u8(u, vdupq_n_u8('\r')));
        if (vmaxvq_u8(m) != 0)
            return p + countr_zero(masca(m)) / 4;
    }
    return portabil::primul(p, e);
}

namespace {

// One bit a byte for 64 bytes, from four comparisons: each byte keeps the bit of its place in
// its group of eight, and three pairwise additions gather the eight bits of each group into
// one byte.
// Credit: simdjson's arm64 to_bitmask, https://github.com/simdjson/simdjson
std::uint64_t biti(uint8x16_t a, uint8x16_t b, uint8x16_t c, uint8x16_t d)
{
    static const std::uint8_t loc[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t l = vld1q_u8(loc);
    const uint8x16_t ab = vpaddq_u8(vandq_u8(a, l), vandq_u8(b, l));
    const uint8x16_t cd = vpaddq_u8(vandq_u8(c, l), vandq_u8(d, l));
    const uint8x16_t s = vpaddq_u8(ab, cd);
    return vgetq_lane_u64(vreinterpretq_u64_u8(vpaddq_u8(s, s)), 0);
}

// The classes of the 64 bytes at p.
clase clasifica(const char* p)
{
    uint8x16_t k[8][4];
    for (unsigned i = 0; i < 4; ++i) {
        const uint8x16_t u = vld1q_u8(reinterpret_cast<const std::uint8_t*>(p + 16 * i));
        const uint8x16_t mic = vorrq_u8(u, vdupq_n_u8(0x20));
        k[0][i] = vorrq_u8(intre(u, '\t', 5), vceqq_u8(u, vdupq_n_u8(' ')));
        k[1][i] = intre(u, '0', 10);
        k[2][i] = intre(u, '0', 8);
        k[3][i] = vorrq_u8(k[1][i], intre(mic, 'a', 6));
        k[4][i] = vceqq_u8(u, vdupq_n_u8('0'));
        k[5][i] = vceqq_u8(mic, vdupq_n_u8('x'));
        k[6][i] = vceqq_u8(u, vdupq_n_u8('-'));
        k[7][i] = vceqq_u8(u, vdupq_n_u8('+'));
    }
    std::uint64_t m[8];
    for (unsigned j = 0; j < 8; ++j)
        m[j] = biti(k[j][0], k[j][1], k[j][2], k[j][3]);
    return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]};
}

}  // namespace

std::size_t lot(const char* p, const char* limita, std::int16_t* v, std::size_t max, const char*& dupa)
{
    return lot_cu(clasifica, pe_rand{}, p, limita, v, max, dupa);
}

}  // namespace nucleu::citire_rapida::neon
#endif
