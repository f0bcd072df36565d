#pragma once

// The reading of many integers at a time, from the classes of 64 bytes that each level finds
// its own way: the masks give every integer of a block, where its digits begin and end, its
// base and its sign, and judge the whole block at once; what is left for each integer is its
// value. Each level instantiates it with its classification and its way of valuing a block's
// integers (`pe_rand`, `pe_baze` or its own), compiled for that level's instructions.
// citire_rapida.hpp states the contract (`lot_de_intregi`).

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "citire_rapida.hpp"
#include "limbaj.hpp"

#if defined(__GNUC__)
#define LOT_INLINE __attribute__((always_inline)) inline
#define LOT_LAMBDA __attribute__((always_inline))
#else
#define LOT_INLINE inline
#define LOT_LAMBDA
#endif

namespace nucleu::citire_rapida {

/// The integers of a block that are to be read, once the masks have found them, one bit each
/// in the block's byte order: where their digits begin (`inceput`, the octal and hexadecimal
/// ones and the negative ones among them) and where they end (`capete`, the white space after
/// each), `n` of them. The masks of the beginnings may go on past the n-th integer, to one that
/// does not end in the block or is not to be read: the n-th beginning is that of the n-th end,
/// and a valuation that goes by the beginnings alone clips them (`pana_la_ultimul`).
struct intregi_bloc {
    std::uint64_t inceput, octale, hexa, negative, capete;
    unsigned n;
};

/// The bits up to the last integer's end, which clip the masks of the beginnings to the n
/// integers to be read.
LOT_INLINE std::uint64_t pana_la_ultimul(const intregi_bloc& m) { return ~std::uint64_t{0} >> countl_zero(m.capete); }

/// Their values one by one in the block's order, with a lookup of the base for each: for the
/// processors that count bits with no one instruction.
struct pe_rand {};

/// Their values base by base, each integer's place the count of digit runs before it: no
/// branch or lookup of the base for each, where the processor counts bits in one instruction.
struct pe_baze {
    LOT_INLINE void operator()(const char* b, const intregi_bloc& m, std::int16_t* v) const
    {
        const std::uint64_t pana = pana_la_ultimul(m), inceput = m.inceput & pana, octale = m.octale & pana,
                            hexa = m.hexa & pana;
        const auto loc = [&](unsigned d) {
            return static_cast<unsigned>(popcount(inceput & ((std::uint64_t{1} << d) - 1)));
        };
        const auto sfarsit = [&](unsigned d) { return d + static_cast<unsigned>(countr_zero(m.capete >> d)); };
        // Decimal and octal digits take their value from their low four bits alone.
        const auto de_baza = [&](auto baza, std::uint64_t s) {
            constexpr unsigned fel = decltype(baza)::value;
            for (; s != 0; s &= s - 1) {
                const auto d = static_cast<unsigned>(countr_zero(s));
                const std::uint64_t w = cuvant(b + d, sfarsit(d) - d);
                v[loc(d)] = jos_16(valoare(fel == 2 ? valori_cifre(w) : w & 0x0F0F0F0F0F0F0F0F, fel));
            }
        };
        de_baza(std::integral_constant<unsigned, 0>{}, inceput & ~octale & ~hexa);
        de_baza(std::integral_constant<unsigned, 1>{}, octale);
        de_baza(std::integral_constant<unsigned, 2>{}, hexa);
        for (std::uint64_t s = m.negative & pana; s != 0; s &= s - 1) {
            std::int16_t& x = v[loc(static_cast<unsigned>(countr_zero(s)))];
            x = jos_16(0u - static_cast<std::uint16_t>(x));
        }
    }
};

/// Where a run of bits is longer than eight (more than eight digits): nine bits set in a row.
LOT_INLINE std::uint64_t lungi(std::uint64_t siruri)
{
    std::uint64_t l = siruri & (siruri >> 1);
    l &= l >> 2;
    l &= l >> 4;
    return l & (siruri >> 8);
}

/// A valuation that has a way of its own for blocks in decimal alone (`zecimale`).
template <class V, class = void>
inline constexpr bool cu_zecimale = false;
template <class V>
inline constexpr bool cu_zecimale<
    V,
    std::void_t<decltype(std::declval<const V&>().zecimale(
        std::declval<const char*>(), std::declval<const intregi_bloc&>(), std::declval<std::int16_t*>()))>> = true;

/// A block's integers valued, by that way where the block is in decimal alone and the
/// valuation has one.
template <bool zecimal, class Valori>
LOT_INLINE void valoreaza(const Valori& valori, const char* b, const intregi_bloc& m, std::int16_t* v)
{
    if constexpr (zecimal && cu_zecimale<Valori>)
        valori.zecimale(b, m, v);
    else
        valori(b, m, v);
}

/// The reading of many integers (`lot_de_intregi`) with a level's classification, and its
/// values by `pe_rand` or by a functor given a block's integers all at once, as `pe_baze` is.
/// Blocks of decimal digits and white space alone, as the committee's answers are, take a
/// shorter way through the masks, until the first block that is not one; from there on, as in
/// an answer in other bases, every block takes the whole way with no test.
template <class Valori, class Clasifica>
LOT_INLINE std::size_t lot_cu(Clasifica clasifica, Valori valori, const char* p, const char* limita, std::int16_t* v,
                              std::size_t max, const char*& dupa)
{
    std::size_t k = 0;
    const char* b = p;
    // Where the last integer read ends, kept in a register and given back once, at the end.
    const char* dupa_ultimul = dupa;
    // One block, with its classes: its integers read, and b moved to the next block; false
    // where the reading stops here. Decimal alone (`zecimal`) or not; with signs to look for
    // (`cu_semne`), or none in the block: std::true_type or std::false_type each.
    const auto bloc = [&](auto fel_zecimal, auto fel_semne, const clase& c) LOT_LAMBDA -> bool {
        constexpr bool zecimal = decltype(fel_zecimal)::value, cu_semne = decltype(fel_semne)::value;
        // An integer begins at a byte that is not white space where the byte before is, or at
        // the block's start, where the stream stands between integers; it ends at the white
        // space after it (`capete`), and only integers that end in the block are read here.
        const std::uint64_t inceputuri = ~c.spatii & ((c.spatii << 1) | 1);
        std::uint64_t capete = c.spatii & ~((c.spatii << 1) | 1);
        const std::uint64_t intregi = capete == 0 ? 0 : ~std::uint64_t{0} >> countl_zero(capete);
        std::uint64_t inceput_cifre, octale = 0, hexa = 0, negative = 0, rele;
        if constexpr (zecimal) {
            // Each integer's digits begin where it does, and run to its end.
            inceput_cifre = inceputuri & intregi;
            rele = lungi(capete - inceput_cifre);
        } else {
            // After a sign, the first byte of the number; a 0 there and an x after it begin a
            // hexadecimal number, whose digits begin two bytes on; a 0 alone begins an octal one.
            std::uint64_t primele = inceputuri & intregi;
            if constexpr (cu_semne) {
                const std::uint64_t semne = inceputuri & (c.minus | c.plus);
                primele = ((inceputuri & ~semne) | (semne << 1)) & intregi;
            }
            const std::uint64_t h = primele & c.zero & (c.x >> 1);
            hexa = h << 2;
            octale = primele & c.zero & ~h;
            const std::uint64_t zecimale = primele & ~c.zero;
            inceput_cifre = hexa | octale | zecimale;  // where each integer's digits begin
            // The digits of each integer, from where they begin to its end: the ends less the
            // beginnings, as numbers, set exactly those runs of bits. Adding a run's beginning
            // carries through the run, so the runs of one base are those that such a sum clears.
            const std::uint64_t siruri = capete - inceput_cifre;
            const std::uint64_t siruri_hexa = siruri & ~(siruri + hexa);
            const std::uint64_t siruri_octale = siruri & ~(siruri + octale);
            const std::uint64_t siruri_zecimale = siruri & ~siruri_hexa & ~siruri_octale;
            // A byte that is not a digit of its number's base, a number with no digit (a sign
            // alone, 0x and white space), a run too long: from the integer that holds the first,
            // the integers go one by one.
            rele = (siruri_zecimale & ~c.zecimale) | (siruri_octale & ~c.octale) | (siruri_hexa & ~c.hexa) |
                (inceput_cifre & c.spatii) | lungi(siruri);
            if constexpr (cu_semne) {
                const std::uint64_t minus = (inceputuri & c.minus) << 1;  // where the number after a - begins
                negative = (minus & ~h) | ((minus & h) << 2);
            }
        }
        if (rele != 0)
            capete &= (std::uint64_t{1} << countr_zero(rele)) - 1;
        if constexpr (!std::is_same_v<Valori, pe_rand>) {
            // Those that are left room for, all at once.
            auto n = static_cast<unsigned>(popcount(capete));
            for (; n > max - k; --n)
                capete &= ~(std::uint64_t{1} << (63 - countl_zero(capete)));
            if (n != 0) {
                const auto ultim = static_cast<unsigned>(63 - countl_zero(capete));
                const intregi_bloc m{inceput_cifre, octale, hexa, negative, capete, n};
                valoreaza<zecimal>(valori, b, m, v + k);
                k += n;
                dupa_ultimul = b + ultim;
            }
        } else {
            std::uint64_t ultimul = 0;
            for (; capete != 0 && k < max;
                 ++k, ultimul = capete, capete &= capete - 1, inceput_cifre &= inceput_cifre - 1) {
                const auto d = static_cast<unsigned>(countr_zero(inceput_cifre));
                const auto f = static_cast<unsigned>(countr_zero(capete));
                const auto fel = static_cast<unsigned>(((octale >> d) & 1) + 2 * ((hexa >> d) & 1));
                const std::uint32_t val = valoare(valori_cifre(cuvant(b + d, f - d)), fel);
                const auto semn = static_cast<std::uint32_t>((negative >> d) & 1);
                v[k] = jos_16((val ^ (0u - semn)) + semn);
            }
            if (ultimul != 0)
                dupa_ultimul = b + countr_zero(ultimul);
        }
        if (rele != 0 || k == max)
            return false;
        // The next block begins after this one's last white space: with an integer that runs
        // past this one, or 64 bytes on, with no branch to guess.
        if (c.spatii == 0)
            return false;  // 64 bytes with no white space
        b += 64 - countl_zero(c.spatii);
        return true;
    };
    const auto gata = [&]() LOT_LAMBDA {
        dupa = dupa_ultimul;
        return k;
    };
    // With no room, no block is read; from here on, the block that fills `v` stops the reading.
    if (max == 0)
        return 0;
    for (;;) {
        if (b >= limita)
            return gata();
        const clase c = clasifica(b);
        // Decimal digits and white space alone, and no integer that begins with a 0 before
        // another digit (an octal number). One that begins at the last byte does not end in
        // the block, and the next block, which begins with it, tells.
        constexpr std::uint64_t ultimul = std::uint64_t{1} << 63;
        if ((c.zecimale | c.spatii) != ~std::uint64_t{0} ||
            (c.zero & ((c.spatii << 1) | 1) & ~((c.spatii >> 1) | ultimul)) != 0)
            break;
        if (!bloc(std::true_type{}, std::false_type{}, c))
            return gata();
    }
    // This block's classes again, all of them: the loop above needs only a few. A block with no
    // sign, as answers in other bases mostly are, passes over the signs' masks.
    for (;;) {
        const clase c = clasifica(b);
        const bool urmeaza = (c.minus | c.plus) == 0 ? bloc(std::false_type{}, std::false_type{}, c)
                                                     : bloc(std::false_type{}, std::true_type{}, c);
        if (!urmeaza || b >= limita)
            return gata();
    }
}

}  // namespace nucleu::citire_rapida
