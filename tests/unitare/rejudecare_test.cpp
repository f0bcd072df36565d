// What changed between two judgings, and a results folder read back.

#include "rejudecare.hpp"

#include <gtest/gtest.h>

#include "concurs.hpp"

namespace {

using namespace concurs;

// One contestant of a small contest of tests "1" and "2": its points on each, its answers'
// hashes, its place and total.
concurent_publicat concurent(const std::string& nume, int loc, std::optional<int> p1, std::optional<int> p2,
                             const std::string& sha1 = "a1", const std::string& sha2 = "a2")
{
    return {.nume = nume,
            .loc = loc,
            .total = p1.value_or(0) + p2.value_or(0),
            .teste = {{"1", p1, "", {"1.out", sha1}}, {"2", p2, "", {"2.out", sha2}}},
            .dosar = "/c/" + nume};
}

publicata judecare(std::vector<concurent_publicat> c, const std::string& comisie2 = "k2",
                   const std::string& checker = "c0", bool cu_manifest = true)
{
    publicata p{.complet = true, .m = std::nullopt, .teste = {"1", "2"}, .concurenti = std::move(c)};
    if (cu_manifest)
        p.m = manifest{.judeca = "1.0.0",
                       .checker_versiune = "checker 1.0.0",
                       .checker_sha256 = checker,
                       .secunde = 10,
                       .comisie = {{"1.out", "k1"}, {"2.out", comisie2}},
                       .judecat_la = "",
                       .comanda = {},
                       .checker = "",
                       .dosar_comisie = ""};
    return p;
}

const publicata vechi = judecare({concurent("ana", 1, 2, 4), concurent("ion", 2, 2, 0)});

// Each change, the contestants it names and how, and why the first test named changed.
struct caz_rejudecare {
    const char* nume;
    publicata nou;
    std::vector<std::pair<std::string, schimbare_concurent::fel>> concurenti;
    std::string de_ce;  // of the first contestant's first test; empty where none is named
};

using fel = schimbare_concurent::fel;

const caz_rejudecare cazuri[] = {
    {"nimic", vechi, {}, ""},
    {"comisia", judecare({concurent("ana", 1, 2, 0), concurent("ion", 1, 2, 0)}, "k2-reparat"),
     {{"ana", fel::schimbat}, {"ion", fel::doar_locul}}, "raspunsul comisiei la testul 2 s-a schimbat"},
    {"concurentul", judecare({concurent("ana", 1, 2, 4), concurent("ion", 1, 2, 4, "a1", "a2-nou")}),
     {{"ion", fel::schimbat}},
     "raspunsul concurentului s-a schimbat: 2.out are alt continut (sha256 a2 -> a2-nou)"},
    {"aceleasi_puncte", judecare({concurent("ana", 1, 2, 4, "a1-nou"), concurent("ion", 2, 2, 0)}),
     {{"ana", fel::fisiere}}, "raspunsul concurentului s-a schimbat: 1.out are alt continut (sha256 a1 -> a1-nou)"},
    {"checker", judecare({concurent("ana", 2, 2, 0), concurent("ion", 1, 2, 4)}, "k2", "c1"),
     {{"ion", fel::schimbat}, {"ana", fel::schimbat}}, "checker-ul s-a schimbat"},
    {"adaugat_plecat", judecare({concurent("ana", 1, 2, 4), concurent("dan", 2, 2, 2)}),
     {{"dan", fel::adaugat}, {"ion", fel::plecat}}, ""},
    {"fara_manifest", judecare({concurent("ana", 1, 2, 4), concurent("ion", 2, 0, 0)}, "k2", "c0", false),
     {{"ion", fel::schimbat}}, "motiv necunoscut: dosarul vechi nu are manifest"},
    {"necitit", judecare({concurent("ana", 1, 2, 4), concurent("ion", 2, 2, std::nullopt, "a1", "")}),
     {{"ion", fel::schimbat}}, "raspunsul concurentului 2.out nu a putut fi citit acum"},
};

class Rejudecare : public testing::TestWithParam<caz_rejudecare> {};

TEST_P(Rejudecare, SpuneCineSiDeCe)
{
    const caz_rejudecare& z = GetParam();
    const comparatie c = compara(vechi, z.nou);
    std::vector<std::pair<std::string, fel>> cine;
    for (const schimbare_concurent& s : c.concurenti)
        cine.emplace_back(s.nume, s.f);
    EXPECT_EQ(cine, z.concurenti);
    EXPECT_EQ(c.nimic(), z.concurenti.empty());
    if (!z.de_ce.empty()) {
        ASSERT_FALSE(c.concurenti.empty() || c.concurenti[0].teste.empty());
        EXPECT_EQ(de_ce(c, c.concurenti[0].teste[0]), z.de_ce);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabel, Rejudecare, testing::ValuesIn(cazuri),
                         [](const auto& rand) { return std::string(rand.param.nume); });

// A place that moves while the total stays is said to be that alone.
TEST(Rejudecare, DoarLocul)
{
    const publicata nou = judecare({concurent("ana", 2, 2, 4), concurent("bob", 1, 2, 14), concurent("ion", 3, 2, 0)});
    const comparatie c = compara(vechi, nou);
    ASSERT_EQ(c.concurenti.size(), 3u);
    EXPECT_EQ(c.concurenti[1].nume, "ana");
    EXPECT_EQ(c.concurenti[1].f, fel::doar_locul);
    EXPECT_EQ(text_comparatie(c, false), "  bob: nou (total 16, locul 1)\n  ana: locul 1 -> 2 (doar locul)\n"
                                         "  ion: locul 2 -> 3 (doar locul)\n");
}

// A rezultate.json that json() wrote, of one contestant on tests "1" and "2" (2 and 0 points).
std::string scris()
{
    rezultate_concurent r{.nume = "ana", .stari = {stare_test::corect, stare_test::lipsa}, .puncte = {2, 0}};
    r.fisiere = {{"1.out", "a1"}, {"", ""}};
    r.dosar = "/c/ana";
    antet_pagina a{.titlu = "", .data = "2025-12-24"};
    a.m = {.judeca = "1.0.0", .checker_versiune = "checker 1.0.0", .checker_sha256 = "ff", .secunde = 7,
           .comisie = {{"1.out", "k1"}, {"2.out", "k2"}}, .judecat_la = "", .comanda = {"judeca"},
           .checker = "/bin/checker", .dosar_comisie = "/k"};
    return json({"1", "2"}, {r}, a);
}

// `text` with its only `din` made `in`.
std::string inlocuit(std::string text, const std::string& din, const std::string& in)
{
    const std::size_t i = text.find(din);
    EXPECT_NE(i, std::string::npos) << din;
    EXPECT_EQ(text.find(din, i + 1), std::string::npos) << din;
    return i == std::string::npos ? text : text.replace(i, din.size(), in);
}

// A value that judeca does not write there, read with a default, would hide a difference from
// a check (points past an int read as their low bits, a committee answer left out never
// compared, a test twice compared once) or end the program (a string for a boolean): the file
// is refused.
struct caz_refuzat {
    const char* nume;
    std::string din, in;
};

const caz_refuzat refuzate[] = {
    {"complet_text", "\"complet\": true", "\"complet\": \"da\""},
    {"puncte_peste_int", "\"puncte\": 2,", "\"puncte\": 4294967298,"},
    {"total_peste_int", "\"total\": 2,", "\"total\": -4294967294,"},
    {"puncte_text", "\"puncte\": 2,", "\"puncte\": \"2\","},
    {"limita_negativa", "\"limita_secunde\": 7", "\"limita_secunde\": -1"},
    {"comisie_lipsa", ",\n      {\"fisier\": \"2.out\", \"sha256\": \"k2\"}", ""},
    {"test_de_doua_ori", "\"teste\": [\n      {\"id\": \"1\", \"puncte\": 2,",
     "\"teste\": [\n      {\"id\": \"1\", \"puncte\": 9},\n      {\"id\": \"1\", \"puncte\": 2,"},
    {"concurenti_text", "\"concurenti\": [", "\"concurenti\": \"ana\", \"alti\": ["},
    {"teste_numere", "\"teste\": [\n    {\"id\": \"1\"", "\"teste\": [7,\n    {\"id\": \"1\""},
};

class Refuzat : public testing::TestWithParam<caz_refuzat> {};

TEST_P(Refuzat, NuEsteCitit)
{
    const caz_refuzat& z = GetParam();
    std::string eroare;
    ASSERT_TRUE(citeste_publicata(scris(), eroare)) << eroare;
    EXPECT_FALSE(citeste_publicata(inlocuit(scris(), z.din, z.in), eroare));
    EXPECT_NE(eroare.find("nu este un rezultate.json al lui judeca"), std::string::npos) << eroare;
}

INSTANTIATE_TEST_SUITE_P(Tabel, Refuzat, testing::ValuesIn(refuzate),
                         [](const auto& rand) { return std::string(rand.param.nume); });

// A value nested a million deep beside a contestant's is read past, not copied by recursion
// to the end of the stack.
TEST(Rejudecare, AdancNuOpresteCitirea)
{
    const std::size_t n = 1000000;
    const std::string text = inlocuit(scris(), "{\"nume\": ", "{\"x\": " + std::string(n, '[') + std::string(n, ']') +
                                                             ", \"nume\": ");
    std::string eroare;
    const std::optional<publicata> p = citeste_publicata(text, eroare);
    ASSERT_TRUE(p) << eroare;
    ASSERT_EQ(p->concurenti.size(), 1u);
    EXPECT_EQ(p->concurenti[0].total, 2);
}

// What json() writes is read back whole: names and files whatever their bytes, the hashes, the
// points, the manifest; so a rejudge matches contestants whose names are not UTF-8.
TEST(Rejudecare, CititInapoiDinJson)
{
    rezultate_concurent r{.nume = "rau\xff\\x41", .stari = {stare_test::corect, stare_test::lipsa}, .puncte = {2, 0}};
    r.fisiere = {{"1.OUT", "abc"}, {"", ""}};
    r.dosar = "/c/rau\xff";
    antet_pagina a{.titlu = "", .data = "2025-12-24"};
    a.m = {.judeca = "1.0.0", .checker_versiune = "checker 1.0.0", .checker_sha256 = "ff", .secunde = 7,
           .comisie = {{"1.out", "k1"}, {"2.out", "k2"}}, .judecat_la = "2025-12-24T00:00:00+00:00",
           .comanda = {"judeca", "c\xfe"}, .checker = "/bin/checker", .dosar_comisie = "/k"};
    std::string eroare;
    const std::optional<publicata> p = citeste_publicata(json({"1", "2"}, {r}, a), eroare);
    ASSERT_TRUE(p) << eroare;
    ASSERT_EQ(p->concurenti.size(), 1u);
    const concurent_publicat& c = p->concurenti[0];
    EXPECT_EQ(c.nume, r.nume);
    EXPECT_EQ(c.dosar, r.dosar);
    EXPECT_EQ(c.total, 2);
    ASSERT_EQ(c.teste.size(), 2u);
    EXPECT_EQ(c.teste[0].fisier.fisier, "1.OUT");
    EXPECT_EQ(c.teste[0].fisier.sha256, "abc");
    EXPECT_EQ(c.teste[1].fisier.fisier, "");
    EXPECT_EQ(c.teste[1].puncte, 0);
    ASSERT_TRUE(p->m);
    EXPECT_EQ(p->m->comanda, a.m.comanda);
    EXPECT_EQ(p->m->secunde, 7u);
    EXPECT_EQ(p->m->comisie[1].sha256, "k2");
    EXPECT_TRUE(compara(*p, *p).nimic());
    EXPECT_FALSE(citeste_publicata("{\"concurenti\": [", eroare));
    EXPECT_FALSE(citeste_publicata("[1, 2]", eroare));
}

}  // namespace
