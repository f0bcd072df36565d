// A contestant's answer read again where it is not right, through the checker's own reader.

#include "recitire.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "citire.hpp"
#include "judecare.hpp"

namespace concurs {

namespace {

// A text as a byte source.
class sursa_text : public sursa {
public:
    explicit sursa_text(std::string_view t) : rest(t) {}
    std::size_t citeste(std::span<char> buf) override
    {
        const std::size_t n = std::min(rest.size(), buf.size());
        std::copy_n(rest.data(), n, buf.data());
        rest.remove_prefix(n);
        return n;
    }

private:
    std::string_view rest;
};

// The integers that the reader takes from text `t` alone, 3 at most, into `v`.
std::size_t intregi(std::string_view t, std::int16_t (&v)[3])
{
    sursa_text s(t);
    char tampon[4097];
    flux f(s, tampon);
    std::size_t n = 0;
    while (n < 3 && f.extrage(v[n]))
        ++n;
    return n;
}

// The integer that the reader takes text `t`, a word, for, where it takes the whole of it as
// one: alone it gives one integer, and followed by a blank and 0 it gives that one and 0, so
// that nothing of the word was left over, neither a stray byte nor a second integer (08).
std::optional<std::int16_t> un_intreg(std::string_view t)
{
    std::int16_t a[3], b[3];
    if (intregi(t, a) != 1 || intregi(std::string(t) + " 0", b) != 2 || b[0] != a[0] || b[1] != 0)
        return std::nullopt;
    return a[0];
}

// Whether word `t` is a decimal integer that no other reading could split: a sign perhaps,
// then digits that begin with no 0, or 0 alone. Most answers' words are; the others are asked
// of the reader.
bool zecimal_simplu(std::string_view t)
{
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        t.remove_prefix(1);
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos && (t[0] != '0' || t.size() == 1);
}

}  // namespace

citit_raspuns citeste_raspuns(sursa& s)
{
    const auto tampon = std::make_unique_for_overwrite<char[]>(fereastra_raspuns + 1);
    flux f(s, {tampon.get(), fereastra_raspuns + 1});
    citit_raspuns c;
    std::uint64_t h = 0xcbf29ce484222325;
    for (std::int16_t v; f.extrage(v);) {
        ++c.valori;
        if (c.inceput.size() < 8)
            c.inceput.push_back(v);
        const unsigned u = static_cast<std::uint16_t>(v);
        for (const unsigned octet : {u & 0xFF, u >> 8}) {
            h ^= octet;
            h *= 0x100000001b3;
        }
    }
    static const char hex[] = "0123456789abcdef";
    c.amprenta.resize(16);
    for (int i = 15; i >= 0; --i, h >>= 4)
        c.amprenta[static_cast<std::size_t>(i)] = hex[h & 15];
    return c;
}

scris_concurent text_scris(sursa& s, std::uint64_t al, std::int16_t valoare)
{
    // The words are kept whole up to this length, for the reader to read again; a longer one is
    // shown only where it is the decimal integer it looks like.
    constexpr std::size_t pastrat = std::size_t{1} << 20;
    const auto tampon = std::make_unique_for_overwrite<char[]>(fereastra_raspuns);
    std::string cuvant;
    std::uint64_t lungime = 0, numar = 0;
    // After each word: the one asked for, a word before it that is one integer, or neither,
    // where the text is not known for sure.
    enum class dupa { gasit, inainte, necunoscut };
    const auto incheie = [&] {
        if (lungime > pastrat)
            return dupa::necunoscut;
        if (numar < al) {
            ++numar;
            return zecimal_simplu(cuvant) || un_intreg(cuvant) ? dupa::inainte : dupa::necunoscut;
        }
        return un_intreg(cuvant) == valoare ? dupa::gasit : dupa::necunoscut;
    };
    const auto rezultat = [&] {
        scris_concurent r;
        if (lungime > text_maxim) {
            r.text = cuvant.substr(0, text_inceput);
            r.lungime = lungime;
        } else {
            r.text = cuvant;
        }
        return r;
    };
    bool sfarsit = false;
    for (std::size_t n; !sfarsit && (n = s.citeste({tampon.get(), fereastra_raspuns})) > 0;) {
        for (const char c : std::string_view(tampon.get(), n)) {
            // The reader's text mode: carriage returns dropped, the content ended at 0x1A; its
            // blanks: the space, and tab to carriage return.
            if (c == '\r')
                continue;
            if (c == 0x1A) {
                sfarsit = true;
                break;
            }
            if (c != ' ' && (c < '\t' || c > '\f')) {
                if (lungime++ < pastrat)
                    cuvant += c;
                continue;
            }
            if (lungime == 0)
                continue;
            switch (incheie()) {
            case dupa::gasit: return rezultat();
            case dupa::necunoscut: return {};
            case dupa::inainte: break;
            }
            cuvant.clear();
            lungime = 0;
        }
    }
    if (lungime > 0 && incheie() == dupa::gasit)
        return rezultat();
    return {};
}

}  // namespace concurs
