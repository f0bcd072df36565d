#pragma once

// SHA-256, for the manifest of the files judged: over a string, over the bytes a reader takes
// from a source, and over a whole file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "sursa.hpp"

namespace concurs {

/// The ways of compressing the blocks: the portable one, everywhere, and the x86 SHA
/// extensions', several times as fast, where the build and the processor have them.
enum class drum_sha256 { portabil, sha_ni };

/// Whether this build and processor have `d`.
bool are_drum(drum_sha256 d);

/// SHA-256 (FIPS 180-4), fed piece by piece.
class sha256 {
public:
    /// By the fastest way this processor has.
    sha256();
    /// By `d` where the processor has it, else by the portable way; for the tests of each.
    explicit sha256(drum_sha256 d) : drum_(are_drum(d) ? d : drum_sha256::portabil) { porneste(); }

    void adauga(std::string_view bucata);
    void adauga(std::span<const char> bucata) { adauga(std::string_view(bucata.data(), bucata.size())); }

    /// The digest, 64 lowercase hex digits; ends the hashing, and the object starts anew.
    std::string hex();

private:
    void porneste();
    void blocuri(const unsigned char* p, std::size_t n);

    std::array<std::uint32_t, 8> h;
    std::uint64_t lungime;  // bytes added, of which `plin` wait in `tampon` for a whole block
    std::array<unsigned char, 64> tampon;
    std::size_t plin;
    drum_sha256 drum_;
};

/// The digest of `date`, in one call.
std::string sha256_hex(std::string_view date);

/// A byte source that passes another's bytes on and hashes every byte it passes; `termina()`
/// reads what the reader left unread into the hash and returns the hex digest. Whether the
/// underlying reads ended by an error is the caller's to ask of the wrapped source.
class sursa_cu_sha256 : public nucleu::sursa {
public:
    explicit sursa_cu_sha256(nucleu::sursa& s) : sursa_(s) {}
    std::size_t citeste(std::span<char> buf) override;
    std::string termina();

private:
    nucleu::sursa& sursa_;
    sha256 h;
};

/// The digest of the whole file `p`, or empty with `motiv` set when it cannot be opened or
/// read to its end.
std::string sha256_fisier(const std::filesystem::path& p, std::string& motiv);

}  // namespace concurs
