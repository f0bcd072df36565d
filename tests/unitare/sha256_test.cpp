// SHA-256 for the manifest: the standard's own examples, every split of a message around the
// block's edges, the bytes that a reader takes through the hashing source, and a file by path.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "citire.hpp"
#include "dosare.hpp"
#include "sha256.hpp"
#include "sursa_sir.hpp"

using namespace concurs;
namespace fs = std::filesystem;

namespace {

struct vector_sha {
    std::string mesaj;
    const char* digest;
};

// The examples that NIST publishes for SHA-256.
const vector_sha vectori_nist[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

// The messages below by each way of compressing that this build and processor have.
class Sha256Drum : public testing::TestWithParam<drum_sha256> {
protected:
    void SetUp() override
    {
        if (!are_drum(GetParam()))
            GTEST_SKIP() << "this build or processor lacks the way";
    }
    std::string hex(std::string_view m) const
    {
        sha256 h(GetParam());
        h.adauga(m);
        return h.hex();
    }
};

TEST_P(Sha256Drum, VectoriiNist)
{
    sha256 refolosit(GetParam());  // hex() starts it anew, so one object serves every message
    for (const vector_sha& v : vectori_nist) {
        SCOPED_TRACE(v.mesaj.substr(0, 20));
        EXPECT_EQ(sha256_hex(v.mesaj), v.digest);
        EXPECT_EQ(hex(v.mesaj), v.digest);
        for (char c : v.mesaj)
            refolosit.adauga(std::string_view(&c, 1));
        EXPECT_EQ(refolosit.hex(), v.digest);
    }
}

// `n` bytes that cover the byte values above 0x7F as well.
std::string mesaj(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 41 + 128) & 255);
    return s;
}

// The messages of mesaj() whose padding falls on either side of a block's end: the length's
// 8 bytes fitting in the last block or not. Their digests are those of sha256sum.
const std::pair<std::size_t, const char*> margini[] = {
    {1, "76be8b528d0075f7aae98d6fa57a6d3c83ae480a8469e668d7b0af968995ac71"},
    {55, "86b6954427583d1c05aebc7d29edbe9527f8c2d64a71f312bb9c21cff33e2939"},
    {56, "2665ce5f72adb1cfe5313d586f1bd86a1b9c561f413a7901182e8bc30c1e129f"},
    {57, "75afb3be5340dea3e50a4b629471f3b9746a0c9d6c16fcd7aa53f01d959f4d53"},
    {63, "5e551f1c53e6735937c0a49c961557f968d90b613551f0d0a203f3e753ea58e2"},
    {64, "1c6ac531435ba323fc106610f55df2a77f810b5547d39c29827b6755163b14de"},
    {65, "de27409614dfe9897b219dd59f58a261bd1db1413f55ada02f371af487b6bac5"},
    {119, "f2679129f1fac6baee4519c9b7e9156379063a5e77b18214415a77ac47dd41ce"},
    {120, "6527cdc75067bd97cb480d060e666cb88f7c2c2dfecb95472e2a68c36df5925d"},
    {127, "69e9ac2164f17b379199d8d0f68158df7ec9c6047525ab80f1ce9f455ce85da5"},
    {128, "7fe3a599a44b655eda78a7d949f1c2517399ddc5e2a1e3ba71b797b0565b579b"},
    {129, "4a94173cc2f8ee792a4207cd181e020e67b92b7ebd5d2a8b468246399588e42d"},
};

TEST_P(Sha256Drum, MarginiDeBlocInOriceImpartire)
{
    std::mt19937 gen(20240607);
    for (const auto& [n, digest] : margini) {
        SCOPED_TRACE(n);
        const std::string m = mesaj(n);
        EXPECT_EQ(sha256_hex(m), digest);
        EXPECT_EQ(hex(m), digest);
        for (int proba = 0; proba < 300; ++proba) {
            sha256 h(GetParam());
            std::string_view rest = m;
            while (!rest.empty()) {
                // Empty pieces too, and pieces that span whole blocks.
                const std::size_t bucata = std::uniform_int_distribution<std::size_t>(0, rest.size())(gen) /
                                           std::uniform_int_distribution<std::size_t>(1, 4)(gen);
                h.adauga(std::span<const char>(rest.data(), bucata));
                rest.remove_prefix(bucata);
            }
            ASSERT_EQ(h.hex(), digest) << "proba " << proba;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Toate, Sha256Drum, testing::Values(drum_sha256::portabil, drum_sha256::sha_ni),
                         [](const testing::TestParamInfo<drum_sha256>& i) {
                             return std::string(i.param == drum_sha256::portabil ? "portabil" : "sha_ni");
                         });

// The reader stops early with most of the file still unread, some of it in its own window.
TEST(Sha256, SursaCititaInParte)
{
    std::string text;
    for (int i = 1; i <= 2000; ++i)
        text += std::to_string(i) + (i % 10 == 0 ? "\r\n" : " ");
    for (std::size_t bucata : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{1} << 16}) {
        SCOPED_TRACE(bucata);
        sursa_sir s(text, bucata);
        sursa_cu_sha256 cu_sha(s);
        char tampon[100];
        flux f(cu_sha, tampon);
        for (std::int16_t i = 1; i <= 30; ++i) {
            std::int16_t v = 0;
            ASSERT_TRUE(f.extrage(v));
            ASSERT_EQ(v, i);
        }
        EXPECT_EQ(cu_sha.termina(), sha256_hex(text));
    }
}

TEST(Sha256, SursaCititaPanaLaCapat)
{
    const std::string text = mesaj(1000);
    sursa_sir s(text, 100);
    sursa_cu_sha256 cu_sha(s);
    std::string citit;
    char buf[64];
    for (std::size_t n; (n = cu_sha.citeste(buf)) > 0;)
        citit.append(buf, n);
    EXPECT_EQ(citit, text);
    EXPECT_EQ(cu_sha.termina(), sha256_hex(text));
}

// A folder of its own, under a name that is not ASCII, so that on Windows the path must reach
// the system as UTF-16.
class Sha256Fisier : public testing::Test {
protected:
    void SetUp() override
    {
        dosar = fs::temp_directory_path() / cale("sha256-" + std::to_string(std::random_device{}()) + "-țară");
        fs::create_directories(dosar);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dosar, ec);
    }
    fs::path dosar;
};

TEST_F(Sha256Fisier, TotFisierul)
{
    // Longer than one read of the file, and not a whole number of blocks.
    const std::string continut = mesaj(200'001);
    const fs::path p = dosar / cale("răspuns.out");
    ASSERT_EQ(scrie_fisier(p, continut), "");
    std::string motiv;
    EXPECT_EQ(sha256_fisier(p, motiv), sha256_hex(continut));
    EXPECT_EQ(motiv, "");
}

TEST_F(Sha256Fisier, CeNuPoateFiCitit)
{
    const std::pair<fs::path, const char*> cazuri[] = {
        {dosar / "lipsa.out", "No such file or directory"},
        {dosar, "Is a directory"},
    };
    for (const auto& [p, asteptat] : cazuri) {
        std::string motiv;
        EXPECT_EQ(sha256_fisier(p, motiv), "");
        EXPECT_EQ(motiv, asteptat);
    }
}

}  // namespace
