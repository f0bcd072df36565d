// What changed between two judgings of a contest.

#include "rejudecare.hpp"

#include <algorithm>
#include <map>

#include "codare.hpp"

namespace concurs {

using namespace nucleu;

namespace {

// The contestants in their ranking's order: by place, then by name.
std::vector<const concurent_publicat*> in_ordine(const publicata& p)
{
    // The pointers go into `p.concurenti`, so they hold only while `p` lives and that vector is
    // not changed.
    std::vector<const concurent_publicat*> v;
    for (const concurent_publicat& c : p.concurenti)
        v.push_back(&c);
    // Contestants who share a place are put in order of name, so the same data gives the same list
    // on each run; a pair equal in both keeps the folder's order.
    std::stable_sort(v.begin(), v.end(), [](const concurent_publicat* a, const concurent_publicat* b) {
        return a->loc != b->loc ? a->loc < b->loc : a->nume < b->nume;
    });
    return v;
}

// The committee's answer to each test, by identifier.
std::map<std::string, fisier_judecat> comisia(const publicata& p)
{
    std::map<std::string, fisier_judecat> r;
    // Tests and committee files are paired by position, up to the end of the shorter list. A
    // folder without a manifest gives an empty map, which is why the callers look with `count`
    // before `at`.
    for (std::size_t i = 0; p.m && i < p.teste.size() && i < p.m->comisie.size(); ++i)
        r[p.teste[i]] = p.m->comisie[i];
    return r;
}

// Either difference is enough: the same bytes under another name count as a change, and so does a
// hash present on one side alone, a case that `de_ce` words apart.
bool fisiere_diferite(const fisier_judecat& a, const fisier_judecat& b)
{
    return a.fisier != b.fisier || a.sha256 != b.sha256;
}

// No points and zero points stay distinct: the first shows as "-", the second as "0".
std::string puncte(const std::optional<int>& p) { return p ? std::to_string(*p) : "-"; }

// The first 12 characters are for reading only; comparisons use the whole hash. An empty hash
// would leave a gap in the sentence, so it gets a word.
std::string scurt(const std::string& sha) { return sha.empty() ? "niciunul" : sha.substr(0, 12); }

// What became of a file, in words: there, gone, another, other bytes.
std::string cum_s_a_schimbat(const fisier_judecat& a, const fisier_judecat& b)
{
    // The order of the cases matters: the two with an empty name come first, so that the later
    // ones can print both names. The last is reached with equal names, where only the hash is left
    // to differ.
    if (a.fisier.empty() && !b.fisier.empty())
        return "a aparut " + afisabil(b.fisier);
    if (!a.fisier.empty() && b.fisier.empty())
        return afisabil(a.fisier) + " lipseste acum";
    if (a.fisier != b.fisier)
        return afisabil(a.fisier) + " este acum " + afisabil(b.fisier);
    return afisabil(b.fisier) + " are alt continut (sha256 " + scurt(a.sha256) + " -> " + scurt(b.sha256) + ")";
}

const char* fel_json(schimbare_concurent::fel f)
{
    switch (f) {
    case schimbare_concurent::fel::schimbat: return "schimbat";
    case schimbare_concurent::fel::fisiere: return "fisiere";
    case schimbare_concurent::fel::doar_locul: return "doar_locul";
    case schimbare_concurent::fel::adaugat: return "adaugat";
    // The last kind leaves the switch for the return after it, so each path returns a value; with
    // no `default`, a compiler can warn when a new kind has no case.
    case schimbare_concurent::fel::plecat: break;
    }
    return "plecat";
}

std::string json_int(const std::optional<int>& v) { return v ? std::to_string(*v) : "null"; }

// What the checker, the limit and the committee's answers did, one text each.
std::vector<std::string> generale(const comparatie& c)
{
    // The terminal text and the page both use these lines. Names are already passed through
    // `afisabil` here, so the page has only markup left to escape.
    std::vector<std::string> g;
    if (c.checker_schimbat)
        g.push_back("checker-ul s-a schimbat: " + afisabil(c.checker_vechi) + " -> " + afisabil(c.checker_nou));
    if (c.limita_schimbata)
        g.push_back("limita de timp s-a schimbat: " + std::to_string(c.secunde_vechi) + " s -> " +
                    std::to_string(c.secunde_nou) + " s");
    for (const std::string& t : c.teste_comisie)
        g.push_back("raspunsul comisiei la testul " + afisabil(t) + " s-a schimbat");
    for (const std::string& t : c.teste_adaugate)
        g.push_back("testul " + afisabil(t) + " este nou");
    for (const std::string& t : c.teste_plecate)
        g.push_back("testul " + afisabil(t) + " nu mai este judecat");
    if (!c.cu_manifest)
        g.push_back("dosarul vechi nu are manifest: se compara punctajele si locurile, motivul schimbarilor "
                    "nu se cunoaste");
    return g;
}

// The heading alone, without the tests: `text_comparatie` adds those below it. A side that has no
// value, such as a total that was never given, shows as "-".
std::string cap_concurent(const schimbare_concurent& s)
{
    using f = schimbare_concurent::fel;
    const std::string n = afisabil(s.nume);
    switch (s.f) {
    case f::adaugat: return n + ": nou (total " + puncte(s.total_nou) + ", locul " + puncte(s.loc_nou) + ")";
    case f::plecat: return n + ": nu mai este judecat (avea " + puncte(s.total_vechi) + ", locul " +
                           puncte(s.loc_vechi) + ")";
    case f::doar_locul: return n + ": locul " + puncte(s.loc_vechi) + " -> " + puncte(s.loc_nou) + " (doar locul)";
    case f::fisiere: return n + ": fisiere schimbate, aceleasi puncte (total " + puncte(s.total_nou) + ")";
    case f::schimbat: break;
    }
    return n + ": total " + puncte(s.total_vechi) + " -> " + puncte(s.total_nou) + ", locul " + puncte(s.loc_vechi) +
        " -> " + puncte(s.loc_nou);
}

}  // namespace

bool comparatie::nimic() const
{
    // `cu_manifest` is left out on purpose of this test: two folders without manifests but with
    // equal scores and places count as no change.
    return concurenti.empty() && !checker_schimbat && !limita_schimbata && teste_comisie.empty() &&
        teste_adaugate.empty() && teste_plecate.empty();
}

comparatie compara(const publicata& vechi, const publicata& nou)
{
    comparatie c;
    // One manifest alone has nothing to be compared with. Without both, the checker and limit
    // fields keep their defaults, and no file is reported as changed further down.
    c.cu_manifest = vechi.m.has_value() && nou.m.has_value();
    if (c.cu_manifest) {
        c.checker_schimbat = vechi.m->checker_sha256 != nou.m->checker_sha256;
        if (c.checker_schimbat) {
            // The same version may be another program (a build of other sources): the hash tells.
            c.checker_vechi = vechi.m->checker_versiune + " (sha256 " + scurt(vechi.m->checker_sha256) + ")";
            c.checker_nou = nou.m->checker_versiune + " (sha256 " + scurt(nou.m->checker_sha256) + ")";
        }
        c.limita_schimbata = vechi.m->secunde != nou.m->secunde;
        c.secunde_vechi = vechi.m->secunde;
        c.secunde_nou = nou.m->secunde;
    }
    const auto cv = comisia(vechi), cn = comisia(nou);
    // This loop must end before the contestants are compared, as each of their tests is looked up
    // in `c.teste_comisie`. A test new to the contest goes only to `teste_adaugate`, having no
    // older committee answer to differ from.
    for (const std::string& t : nou.teste) {
        if (std::find(vechi.teste.begin(), vechi.teste.end(), t) == vechi.teste.end())
            c.teste_adaugate.push_back(t);
        else if (c.cu_manifest && cv.count(t) && cn.count(t) && fisiere_diferite(cv.at(t), cn.at(t)))
            c.teste_comisie.push_back(t);
    }
    for (const std::string& t : vechi.teste)
        if (std::find(nou.teste.begin(), nou.teste.end(), t) == nou.teste.end())
            c.teste_plecate.push_back(t);
    // The old contestants not yet matched. Each match is erased, so what remains after the loop
    // over the new ranking is those who are gone. `emplace` keeps the first of two equal names.
    std::map<std::string, const concurent_publicat*> dupa_nume;
    for (const concurent_publicat& x : vechi.concurenti)
        dupa_nume.emplace(x.nume, &x);
    using f = schimbare_concurent::fel;
    for (const concurent_publicat* x : in_ordine(nou)) {
        // Starts as a newcomer, with the old total and place empty; a contestant found in the old
        // folder gets its real kind near the end of the loop.
        schimbare_concurent s{.nume = x->nume, .f = f::adaugat, .total_nou = x->total, .loc_nou = x->loc};
        const auto gasit = dupa_nume.find(x->nume);
        if (gasit == dupa_nume.end()) {
            c.concurenti.push_back(s);
            continue;
        }
        const concurent_publicat& v = *gasit->second;
        // `v` refers to the contestant inside `vechi`, not to the map's entry, so it stays valid
        // after the erase.
        dupa_nume.erase(gasit);
        s.total_vechi = v.total;
        s.loc_vechi = v.loc;
        // Every test of either, in the new folder's order, then those it no longer has.
        std::vector<std::string> ids;
        // With tests 1, 2, 4 now and 1, 2, 3 before, the list becomes 1, 2, 4, 3.
        for (const test_publicat& t : x->teste)
            ids.push_back(t.id);
        for (const test_publicat& t : v.teste)
            if (std::find(ids.begin(), ids.end(), t.id) == ids.end())
                ids.push_back(t.id);
        // A total that differs is enough for `schimbat`, even if no single test is found to
        // differ.
        bool puncte_schimbate = v.total != x->total;
        for (const std::string& id : ids) {
            // Gives a pointer into the contestant's own tests, or null where it has no such test;
            // null is what tells an absent test from one without points.
            const auto cauta = [&](const concurent_publicat& p) -> const test_publicat* {
                const auto i = std::find_if(p.teste.begin(), p.teste.end(), [&](const test_publicat& t) {
                    return t.id == id;
                });
                return i == p.teste.end() ? nullptr : &*i;
            };
            const test_publicat *tv = cauta(v), *tn = cauta(*x);
            schimbare_test st{.id = id};
            if (tv) {
                st.vechi = tv->puncte;
                st.fisier_vechi = tv->fisier;
            }
            if (tn) {
                st.nou = tn->puncte;
                st.fisier_nou = tn->fisier;
            }
            // This flag explains a change but does not cause one: if the committee's answer
            // changed and the contestant's points and file did not, the test is not listed under
            // the contestant.
            st.comisie = std::find(c.teste_comisie.begin(), c.teste_comisie.end(), id) != c.teste_comisie.end();
            st.concurent = c.cu_manifest && tv && tn && fisiere_diferite(tv->fisier, tn->fisier);
            // The last condition keeps a test that only one side has, even when neither side has
            // points for it. Only differing points mark the contestant as `schimbat`; the other
            // two conditions leave it at `fisiere`.
            if (st.vechi != st.nou || st.concurent || (tv == nullptr) != (tn == nullptr)) {
                puncte_schimbate = puncte_schimbate || st.vechi != st.nou;
                s.teste.push_back(st);
            }
        }
        // Points weigh more than files. Two tests going 10 to 0 and 0 to 10 leave the total equal,
        // yet the contestant is `schimbat`.
        s.f = puncte_schimbate ? f::schimbat : !s.teste.empty() ? f::fisiere : f::doar_locul;
        // `doar_locul` is also what a contestant with no difference at all gets here, so the place
        // decides whether it is kept.
        if (s.f != f::doar_locul || v.loc != x->loc)
            c.concurenti.push_back(s);
    }
    // Walks the old ranking rather than the map, so that those who are gone are listed by their
    // old place and not by name.
    for (const concurent_publicat* x : in_ordine(vechi))
        if (dupa_nume.count(x->nume))
            c.concurenti.push_back({.nume = x->nume, .f = f::plecat, .total_vechi = x->total, .loc_vechi = x->loc});
    return c;
}

std::string de_ce(const comparatie& c, const schimbare_test& t)
{
    // Every cause that applies is gathered, since the manifests do not tell which of them moved
    // the points. A new checker or limit is therefore repeated at each listed test.
    std::vector<std::string> m;
    if (t.comisie)
        m.push_back("raspunsul comisiei la testul " + afisabil(t.id) + " s-a schimbat");
    // A file named the same and hashed in one judging alone was not read in the other (its run
    // failed before): whether it changed is not known.
    const fisier_judecat &a = t.fisier_vechi, &b = t.fisier_nou;
    // `concurent` is set only when name or hash differ, so with equal names just one of the hashes
    // is empty here, and that side is the judging that could not read the file.
    if (t.concurent && !a.fisier.empty() && a.fisier == b.fisier && (a.sha256.empty() || b.sha256.empty()))
        m.push_back("raspunsul concurentului " + afisabil(a.fisier) + " nu a putut fi citit " +
                    (b.sha256.empty() ? "acum" : "la judecarea veche"));
    else if (t.concurent)
        m.push_back("raspunsul concurentului s-a schimbat: " + cum_s_a_schimbat(a, b));
    if (c.checker_schimbat)
        m.push_back("checker-ul s-a schimbat");
    if (c.limita_schimbata)
        m.push_back("limita de timp s-a schimbat");
    // Without both manifests none of the causes above can be set, so such a comparison always ends
    // here.
    if (m.empty())
        m.push_back(c.cu_manifest ? "motiv necunoscut: aceleasi fisiere si acelasi checker (o rulare esuata?)"
                                  : "motiv necunoscut: dosarul vechi nu are manifest");
    std::string out;
    for (const std::string& x : m)
        out += (out.empty() ? "" : "; ") + x;
    return out;
}

std::string text_comparatie(const comparatie& c, bool verificare)
{
    if (c.nimic())
        return verificare ? "Nicio diferenta: fiecare fisier, checker-ul si fiecare punctaj sunt cei publicati.\n"
                          : "Nicio schimbare fata de judecarea veche.\n";
    std::string out;
    for (const std::string& g : generale(c))
        out += "  " + g + "\n";
    for (const schimbare_concurent& s : c.concurenti) {
        // A rejudge reports what moved the ranking, so contestants with changed files and equal
        // points are left out with all their tests; a check lists them.
        if (!verificare && s.f == schimbare_concurent::fel::fisiere)
            continue;
        out += "  " + cap_concurent(s) + "\n";
        // A contestant shown for its points also lists its tests where only the file changed, as
        // in "10 -> 10" with the reason after it.
        for (const schimbare_test& t : s.teste)
            out += "    testul " + afisabil(t.id) + ": " + puncte(t.vechi) + " -> " + puncte(t.nou) + " (" +
                de_ce(c, t) + ")\n";
    }
    return out;
}

std::string html_comparatie(const comparatie& c, const std::string& dosar_vechi)
{
    // For raw names. The texts from `generale` and `de_ce` have been through `afisabil` already
    // and are only escaped.
    const auto h = [](std::string_view s) { return escapat_marcaj(afisabil(s), false); };
    std::string out = "<section id=\"fata-de\">\n<h2>Ce s-a schimbat fata de judecarea din " + h(dosar_vechi) +
        "</h2>\n";
    // The section is closed on this path too, so that the page around it stays well formed.
    if (c.nimic())
        return out + "<p>Nicio schimbare.</p>\n</section>\n";
    const std::vector<std::string> g = generale(c);
    if (!g.empty()) {
        out += "<ul>\n";
        for (const std::string& x : g)
            out += "<li>" + escapat_marcaj(x, false) + "</li>\n";
        out += "</ul>\n";
    }
    out += "<table class=\"fata-de\">\n<thead><tr><th>Concurent</th><th>Total</th><th>Loc</th><th>Ce s-a schimbat"
           "</th></tr></thead>\n<tbody>\n";
    // Unlike the terminal text of a rejudge, the table keeps the contestants of kind `fisiere`.
    for (const schimbare_concurent& s : c.concurenti) {
        // This cell is built as markup, with `<br>` between tests, so it goes into the row
        // unescaped; each piece of text must be escaped as it is added.
        std::string teste;
        for (const schimbare_test& t : s.teste)
            teste += (teste.empty() ? "" : "<br>") + std::string("testul ") + h(t.id) + ": " + puncte(t.vechi) +
                " \u2192 " + puncte(t.nou) + " (" + escapat_marcaj(de_ce(c, t), false) + ")";
        // Newcomers and those who are gone have no tests listed, because `compara` fills them only
        // for contestants found in both folders.
        if (teste.empty())
            teste = s.f == schimbare_concurent::fel::adaugat  ? "nou"
                : s.f == schimbare_concurent::fel::plecat     ? "nu mai este judecat"
                                                              : "doar locul";
        out += "<tr><td class=\"nume\">" + h(s.nume) + "</td><td>" + puncte(s.total_vechi) + " \u2192 " +
            puncte(s.total_nou) + "</td><td>" + puncte(s.loc_vechi) + " \u2192 " + puncte(s.loc_nou) + "</td><td>" +
            teste + "</td></tr>\n";
    }
    return out + "</tbody>\n</table>\n</section>\n";
}

std::string json_comparatie(const comparatie& c, const std::string& dosar_vechi, int indent)
{
    // `indent` must not be negative: the cast would turn it into a huge length.
    const std::string p(static_cast<std::size_t>(indent), ' ');
    const auto lista = [](const std::vector<std::string>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + sir_json(v[i]);
        return s + "]";
    };
    // The opening brace has no indent, so that the object can follow a key on the same line. Names
    // go in as they are, through `sir_json` alone and not `afisabil`.
    std::string out = "{\n" + p + "  \"dosar_vechi\": " + sir_json(dosar_vechi) + ",\n" + p +
        "  \"cu_manifest\": " + (c.cu_manifest ? "true" : "false") + ",\n" + p + "  \"checker_schimbat\": " +
        (c.checker_schimbat ? "true" : "false") + ",\n" + p + "  \"limita_schimbata\": " +
        (c.limita_schimbata ? "true" : "false") + ",\n" + p + "  \"teste_comisie_schimbate\": " +
        lista(c.teste_comisie) + ",\n" + p + "  \"teste_noi\": " + lista(c.teste_adaugate) + ",\n" + p +
        "  \"teste_disparute\": " + lista(c.teste_plecate) + ",\n" + p + "  \"concurenti\": [";
    for (std::size_t i = 0; i < c.concurenti.size(); ++i) {
        const schimbare_concurent& s = c.concurenti[i];
        out += std::string(i ? "," : "") + "\n" + p + "    {\"nume\": " + sir_json(s.nume) + ", \"fel\": \"" +
            fel_json(s.f) + "\", \"total_vechi\": " + json_int(s.total_vechi) + ", \"total_nou\": " +
            json_int(s.total_nou) + ", \"loc_vechi\": " + json_int(s.loc_vechi) + ", \"loc_nou\": " +
            json_int(s.loc_nou) + ", \"teste\": [";
        for (std::size_t k = 0; k < s.teste.size(); ++k) {
            const schimbare_test& t = s.teste[k];
            // Missing points are written as `null`, not as the "-" of the other two outputs, so
            // the value is a number or nothing.
            out += std::string(k ? ", " : "") + "{\"id\": " + sir_json(t.id) + ", \"vechi\": " + json_int(t.vechi) +
                ", \"nou\": " + json_int(t.nou) + ", \"de_ce\": " + sir_json(de_ce(c, t), true) + "}";
        }
        out += "]}";
    }
    // An empty list closes on its own line as `[]`; otherwise the bracket goes on a new line,
    // under its key. No newline follows the last brace, which leaves a comma or line end to the
    // caller.
    return out + (c.concurenti.empty() ? "" : "\n" + p + "  ") + "]\n" + p + "}";
}

}  // namespace concurs
