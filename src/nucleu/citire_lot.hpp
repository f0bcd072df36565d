#pragma once

// The reading of many integers at a time, from the classes of 64 bytes that each level finds
// its own way: the masks give every integer of a block, where its digits begin and end, its
// base and its sign, and judge the whole block at once; what is left for each integer is its
// value. Each level instantiates it with its classification, compiled for that level's
// instructions. citire_rapida.hpp states the contract (`lot_de_intregi`).

#include <bit>
#include <cstddef>
#include <cstdint>

#include "citire_rapida.hpp"

#if defined(__GNUC__)
#define LOT_INLINE __attribute__((always_inline)) inline
#else
#define LOT_INLINE inline
#endif

namespace citire_rapida {

// `pe_baze` where the processor counts bits in one instruction: then the integers of each base
// are valued in a loop of their own.
template <bool pe_baze, class Clasifica>
LOT_INLINE std::size_t lot_cu(Clasifica clasifica, const char* p, const char* limita, std::int16_t* v, std::size_t max,
                              const char*& dupa)
{
    std::size_t k = 0;
    for (const char* b = p; b < limita && k < max;) {
        const clase c = clasifica(b);
        // An integer begins at a byte that is not white space where the byte before is, or at
        // the block's start, where the stream stands between integers; it ends at the white
        // space after it (`capete`), and only integers that end in the block are read here.
        const std::uint64_t inceputuri = ~c.spatii & ((c.spatii << 1) | 1);
        std::uint64_t capete = c.spatii & ~((c.spatii << 1) | 1);
        const std::uint64_t intregi = capete == 0 ? 0 : ~std::uint64_t{0} >> std::countl_zero(capete);
        // After a sign, the first byte of the number; a 0 there and an x after it begin a
        // hexadecimal number, whose digits begin two bytes on; a 0 alone begins an octal one.
        const std::uint64_t semne = inceputuri & (c.minus | c.plus);
        const std::uint64_t primele = ((inceputuri & ~semne) | (semne << 1)) & intregi;
        const std::uint64_t h = primele & c.zero & (c.x >> 1);
        const std::uint64_t hexa = h << 2, octale = primele & c.zero & ~h, zecimale = primele & ~c.zero;
        std::uint64_t inceput_cifre = hexa | octale | zecimale;  // where each integer's digits begin
        // The digits of each integer, from where they begin to its end: the ends less the
        // beginnings, as numbers, set exactly those runs of bits. Adding a run's beginning
        // carries through the run, so the runs of one base are those that such a sum clears.
        const std::uint64_t siruri = capete - inceput_cifre;
        const std::uint64_t siruri_hexa = siruri & ~(siruri + hexa);
        const std::uint64_t siruri_octale = siruri & ~(siruri + octale);
        const std::uint64_t siruri_zecimale = siruri & ~siruri_hexa & ~siruri_octale;
        // More than eight digits: nine bits set in a row.
        std::uint64_t lungi = siruri & (siruri >> 1);
        lungi &= lungi >> 2;
        lungi &= lungi >> 4;
        lungi &= siruri >> 8;
        // A byte that is not a digit of its number's base, a number with no digit (a sign
        // alone, 0x and white space), a run too long: from the integer that holds the first,
        // the integers go one by one.
        const std::uint64_t rele = (siruri_zecimale & ~c.zecimale) | (siruri_octale & ~c.octale) |
            (siruri_hexa & ~c.hexa) | (inceput_cifre & c.spatii) | lungi;
        if (rele != 0)
            capete &= (std::uint64_t{1} << std::countr_zero(rele)) - 1;
        const std::uint64_t minus = (inceputuri & c.minus) << 1;  // where the number after a - begins
        const std::uint64_t negative = (minus & ~h) | ((minus & h) << 2);
        if constexpr (pe_baze) {
            // The integers of each base apart, each in its place, which is how many digit runs
            // begin before it: the value's multiplications by constants, and no branch or
            // lookup of the base for each.
            std::uint64_t n = static_cast<unsigned>(std::popcount(capete));
            for (; n > max - k; --n)
                capete &= ~(std::uint64_t{1} << (63 - std::countl_zero(capete)));
            if (n != 0) {
                const auto ultim = static_cast<unsigned>(63 - std::countl_zero(capete));
                const std::uint64_t pana = ~std::uint64_t{0} >> (63 - ultim);
                const auto loc = [&](unsigned d) {
                    return k + static_cast<unsigned>(std::popcount(inceput_cifre & ((std::uint64_t{1} << d) - 1)));
                };
                const auto sfarsit = [&](unsigned d) {
                    return d + static_cast<unsigned>(std::countr_zero(capete >> d));
                };
                // Decimal and octal digits take their value from their low four bits alone.
                const auto de_baza = [&]<unsigned fel>(std::uint64_t m) {
                    for (; m != 0; m &= m - 1) {
                        const auto d = static_cast<unsigned>(std::countr_zero(m));
                        const std::uint64_t w = cuvant(b + d, sfarsit(d) - d);
                        v[loc(d)] = jos_16(valoare(fel == 2 ? valori_cifre(w) : w & 0x0F0F0F0F0F0F0F0F, fel));
                    }
                };
                de_baza.template operator()<0>(zecimale & pana);
                de_baza.template operator()<1>(octale & pana);
                de_baza.template operator()<2>(hexa & pana);
                for (std::uint64_t m = negative & pana; m != 0; m &= m - 1) {
                    std::int16_t& x = v[loc(static_cast<unsigned>(std::countr_zero(m)))];
                    x = jos_16(0u - static_cast<std::uint16_t>(x));
                }
                k += n;
                dupa = b + ultim;
            }
        } else {
            std::uint64_t ultimul = 0;
            for (; capete != 0 && k < max;
                 ++k, ultimul = capete, capete &= capete - 1, inceput_cifre &= inceput_cifre - 1) {
                const auto d = static_cast<unsigned>(std::countr_zero(inceput_cifre));
                const auto f = static_cast<unsigned>(std::countr_zero(capete));
                const auto fel = static_cast<unsigned>(((octale >> d) & 1) + 2 * ((hexa >> d) & 1));
                const std::uint32_t val = valoare(valori_cifre(cuvant(b + d, f - d)), fel);
                const auto semn = static_cast<std::uint32_t>((negative >> d) & 1);
                v[k] = jos_16((val ^ (0u - semn)) + semn);
            }
            if (ultimul != 0)
                dupa = b + std::countr_zero(ultimul);
        }
        if (rele != 0 || k == max)
            return k;
        // The next block begins with an integer that runs past this one, or after this one.
        const std::uint64_t rest = inceputuri & ~intregi;
        if (rest == 0)
            b += 64;
        else if ((rest & 1) != 0)
            return k;  // 64 bytes with no white space
        else
            b += std::countr_zero(rest);
    }
    return k;
}

}  // namespace citire_rapida
