#!/usr/bin/env bash
# judeca on a whole contest, against the checker run by hand in the same scratch layout:
#
# - contestants whose answers are right, half right, wrong, garbage, missing, a FIFO, links to
#   /dev/zero and /dev/urandom, a directory, a dangling link and a link to the committee's own
#   answer (a link is never followed: it counts as missing), and a contestant folder that does
#   not exist; a committee's file 11.out (a dangling link), which names no test with points,
#   listed once as a problem;
# - committee answers 8 and 9 alike, and a contestant with 8 and no 9: 9 earns 0;
# - names with a comma, quotes, <, & and Romanian diacritics, in the CSV and the page;
# - -j 1 and -j 8 giving the same results folder;
# - a folder of contestants' folders, one of them named like an answer; two runs started at
#   once into one results folder; a contestant named from a working folder that is gone;
# - the errors that write nothing: no committee folder, an empty one, a results folder that
#   is already there.
#
#   concurs.sh <dir of judeca and checker> <scratch dir>
set -euo pipefail
# The page and the JSON carry the day the contest was judged: one fixed day, for every run.
export SOURCE_DATE_EPOCH=1766534400
# shellcheck source-path=SCRIPTDIR source=inceput.sh
source "$(dirname "$0")/inceput.sh"
# What the CSV begins with, for spreadsheets to read it as UTF-8.
bom=$'\xef\xbb\xbf'

mkdir comisie
cp "$src"/examples/comisie/*.out comisie/
cp comisie/8.out comisie/9.out
ln -s lipseste.out comisie/11.out

mkdir drept jumatate gresit 'Ion, "Popescu"' '<b>&x' 'Ștefan Țânțăreanu'
for n in $(seq 10); do
    cp comisie/$n.out drept/
    # The length right, the first intersection wrong; the length wrong.
    awk 'NR == 1 { print; next } { $1 = $1 + 1000 } 1' comisie/$n.out > jumatate/$n.out
    awk 'NR == 1 { $1 = $1 + 1 } 1' comisie/$n.out > gresit/$n.out
done
head -c 300 /dev/urandom > '<b>&x/1.out'
printf 'drumul are lungimea 12\n' > '<b>&x/2.out'
printf '\x1a12 1 5' > '<b>&x/3.out'
cp jumatate/4.out '<b>&x/4.out'
p='Ion, "Popescu"'
mkfifo "$p/1.out"
ln -s /dev/zero "$p/2.out"
ln -s /dev/urandom "$p/3.out"
mkdir "$p/4.out"
ln -s nicaieri "$p/5.out"
ln -s "$lucru/comisie/6.out" "$p/6.out"
cp drept/7.out "$p/7.out"
for n in $(seq 8); do cp drept/$n.out 'Ștefan Țânțăreanu/'; done
contestanti=(drept jumatate gresit "$p" '<b>&x' 'Ștefan Țânțăreanu' absent)

ruleaza_judeca() {  # <results dir> <jobs>
    timeout 60 "$bin/judeca" comisie "${contestanti[@]}" -o "$1" -j "$2" > "$1.iesire" 2> "$1.erori"
}
# 11.out, which names no test of the table, and the folder that does not exist are the
# problems: exit status 1.
rc=0; ruleaza_judeca r1 1 || rc=$?
[ "$rc" = 1 ] || greseste "judeca -j 1 exited $rc: $(cat r1.erori)"
rc=0; ruleaza_judeca r8 8 || rc=$?
[ "$rc" = 1 ] || greseste "judeca -j 8 exited $rc"
python3 "$src/tests/scripturi/la_fel.py" r1 r8 || greseste "-j 1 and -j 8 give different results"
[ "$(tr -d '\r' < r1.erori)" = "Probleme (testele lor nu au puncte):
  11.out: nu numeste niciun test cu puncte (1 - 10); nu a fost judecat
  absent: dosarul absent nu exista; toate raspunsurile lipsesc" ] ||
    greseste "11.out and the missing contestant folder are not the problems: $(cat r1.erori)"

# The per-test loop by hand, in the same scratch layout: a copy of the committee's answer, the
# contestant's answer as tulbixa.out only when it is a regular file and no link, the
# contestant's punctaj.txt carried from test to test.
teste=(1 2 3 4 5 6 7 8 9 10)
for c in "${contestanti[@]}"; do
    m="$lucru/mana/$c"
    mkdir -p "$m"
    for id in "${teste[@]}"; do
        d="$lucru/scratch"
        rm -rf "$d"
        mkdir -p "$d"
        if [ -f "comisie/$id.out" ]; then cp -L "comisie/$id.out" "$d/"; fi
        if [ -f "$c/$id.out" ] && [ ! -L "$c/$id.out" ]; then cp "$c/$id.out" "$d/tulbixa.out"; fi
        if [ -f "$m/punctaj.txt" ]; then cp "$m/punctaj.txt" "$d/"; fi
        (cd "$d" && setsid -w "$bin/checker" "$id" > "$m/$id.txt" 2> /dev/null < /dev/null)
        if [ -f "$d/punctaj.txt" ]; then cp "$d/punctaj.txt" "$m/"; fi
    done
    for f in punctaj.txt "${teste[@]/%/.txt}"; do
        cmp -s "$m/$f" "r1/concurenti/$c/$f" || greseste "$c: $f differs from the checker's own run"
    done
done
# Each contestant's sheet, linked from the ranking: the checker's own reports (those just run by
# hand, as UTF-8), the points of each test and the SHA-256 of each answer judged.
python3 - r1 "$lucru/mana" <<'PY' || greseste "the contestants' sheets are not what the checker wrote"
import hashlib, html.parser, json, os, sys, urllib.parse
r, mana = sys.argv[1], sys.argv[2]
class Pagina(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.legaturi, self.rapoarte, self.in_pre = [], [], False
    def handle_starttag(self, tag, attrs):
        if tag == "a":
            self.legaturi.append(dict(attrs)["href"])
        elif tag == "pre":
            self.in_pre = True
            self.rapoarte.append("")
    def handle_endtag(self, tag):
        self.in_pre = self.in_pre and tag != "pre"
    def handle_data(self, data):
        if self.in_pre:
            self.rapoarte[-1] += data
def citeste(p):
    x = Pagina()
    x.feed(open(p, encoding="utf-8").read())
    return x
j = json.load(open(os.path.join(r, "rezultate.json"), encoding="utf-8"))
fise = [l for l in citeste(os.path.join(r, "rezultate.html")).legaturi if l.endswith("/fisa.html")]
assert len(fise) == len(j["concurenti"]), fise
for c, l in zip(sorted(j["concurenti"], key=lambda c: (c["loc"], c["nume"].encode())), fise):
    assert urllib.parse.unquote(l) == f"concurenti/{c['nume']}/fisa.html", (l, c["nume"])
    p = os.path.join(r, urllib.parse.unquote(l))
    f = citeste(p)
    text = open(p, encoding="utf-8").read()
    judecate = [t for t in c["teste"] if t["puncte"] is not None]
    asteptat = [open(os.path.join(mana, c["nume"], t["id"] + ".txt"), "rb").read().decode("cp437").replace("\r", "")
                for t in judecate]
    assert f.rapoarte == asteptat, (c["nume"], f.rapoarte[:1], asteptat[:1])
    for t in c["teste"]:
        if t["sha256"]:
            assert t["sha256"] in text, (c["nume"], t)
        if t["puncte"] is not None:
            assert f"{t['puncte']} / " in text, (c["nume"], t)
PY
# The reports past the header, against the golden cases' (the texts live there and in the code).
la_fel_ca() { cmp -s <(tail -n +3 "$1") <(tail -n +3 "$src/tests/cazuri/$2/expected/stdout"); }
la_fel_ca "r1/concurenti/Ștefan Țânțăreanu/9.txt" concurent_lipsa || greseste "test 9 without an answer"
la_fel_ca "r1/concurenti/Ștefan Țânțăreanu/10.txt" concurent_lipsa || greseste "test 10 without an answer"
[ ! -e r1/concurenti/drept/11.txt ] || greseste "11.out was judged"
LC_ALL=C grep -q $'\xcd' r1/concurenti/jumatate/7.txt || greseste "the report is not code page 437"
grep -q '═' r1/concurenti/jumatate/7.utf8.txt || greseste "the UTF-8 copy has no ═"

# The CSV after its byte-order mark, one row per contestant by place (equal places by name),
# names quoted where they must be, "-" for a missing answer, the total and the place.
asteptat=$bom'concurent,1,2,3,4,5,6,7,8,9,10,total,loc
drept,2,4,6,6,8,10,14,14,16,20,100,1
Ștefan Țânțăreanu,2,4,6,6,8,10,14,14,-,-,64,2
jumatate,1,2,3,3,4,5,7,7,8,10,50,3
"Ion, ""Popescu""",-,-,-,-,-,-,14,-,-,-,14,4
<b>&x,0,0,0,3,-,-,-,-,-,-,3,5
absent,-,-,-,-,-,-,-,-,-,-,0,6
gresit,0,0,0,0,0,0,0,0,0,0,0,6'
[ "$(tr -d '\r' < r1/rezultate.csv)" = "$asteptat" ] || { greseste "rezultate.csv:"; cat r1/rezultate.csv; }
# The JSON for programs: every contestant, its place, and where a half-right answer departs (the
# first intersection, which the fixture moved by 1000), the same the page shows in its cell.
python3 - r1/rezultate.json <<'PY' || greseste "rezultate.json: $(cat r1/rezultate.json | head -c 400)"
import json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
c = {x["nume"]: x for x in j["concurenti"]}
assert [t["maxim"] for t in j["teste"]] == [2, 4, 6, 6, 8, 10, 14, 14, 16, 20], j["teste"]
assert not j["complet"] and j["probleme"][0].startswith("11.out: "), j["probleme"]
assert c["drept"]["loc"] == 1 and c["drept"]["total"] == 100
t7 = c["jumatate"]["teste"][6]
assert t7["stare"] == "jumatate" and t7["puncte"] == 7 and t7["diferenta"]["pozitie"] == 1, t7
assert t7["diferenta"]["gasit"] == t7["diferenta"]["asteptat"] + 1000, t7
assert c["absent"]["teste"][0] == {"id": "1", "puncte": 0, "stare": "lipsa", "diferenta": None, "explicatie": None,
                                   "motiv": "dosarul concurentului nu exista", "fisier": None, "sha256": None,
                                   "linie_punctaj": "0"}
assert j["data"] == "2025-12-24", j["data"]
PY
grep -q '<small>lungimea corecta; intersectia 1 difera: asteptat ' r1/rezultate.html ||
    greseste "the page does not say where the half-right answer departs"
grep -q '<td class="nume"><a href="concurenti/%3Cb%3E%26x/fisa.html">&lt;b&gt;&amp;x</a></td>' r1/rezultate.html || greseste "the page does not escape <b>&x"
grep -q '>Ion, &quot;Popescu&quot;</a></td>' r1/rezultate.html || greseste "the page does not escape the quotes"
grep -q 'Ștefan Țânțăreanu' r1/rezultate.html || greseste "the page lost the diacritics"
grep -q 'rezultate.html' r1.iesire || greseste "judeca does not say where the page is"

# A folder of contestants' folders names them all, in name order, one named like an answer
# too; -q writes nothing on standard output. The committee's answers of tests 1 to 10 alone.
mkdir comisie10 toti
cp comisie/[0-9].out comisie/10.out comisie10/
cp -r gresit drept toti/
cp -r drept toti/ana.out
rc=0
"$bin/judeca" comisie10 toti/ -o r-toti -q > toti.iesire 2> toti.erori || rc=$?
[ "$rc" = 0 ] && [ ! -s toti.iesire ] || greseste "a folder of contestants: exit $rc, $(cat toti.iesire toti.erori)"
[ "$(tr -d '\r' < r-toti/rezultate.csv | cut -d, -f1,12 | paste -sd' ')" = "${bom}concurent,total ana.out,100 drept,100 gresit,0" ] ||
    greseste "a folder of contestants: $(cat r-toti/rezultate.csv)"

# Two runs at once into one new results folder: one has it, the other stops with exit 2 and
# leaves it alone.
for i in $(seq 12); do
    rm -rf r-doi start
    for c in drept gresit; do
        (while [ ! -e start ]; do :; done
            rc=0; "$bin/judeca" comisie10 "$c" -o r-doi -q 2> /dev/null || rc=$?; echo "$rc" > "$c.rc") &
    done
    sleep 0.1
    touch start
    wait
    [ "$(sort drept.rc gresit.rc | paste -sd' ')" = "0 2" ] ||
        { greseste "two runs into one results folder, round $i: exit $(cat drept.rc) and $(cat gresit.rc)"; break; }
    [ "$(tr -d '\r' < r-doi/rezultate.csv | cut -d, -f1 | paste -sd' ')" = "${bom}concurent $(grep -l 0 drept.rc gresit.rc | cut -d. -f1)" ] ||
        { greseste "two runs into one results folder, round $i: $(cat r-doi/rezultate.csv)"; break; }
done

# A working folder that is gone: the contestant named by a path relative to it is listed.
mkdir plecat
rc=0
(cd plecat && rmdir "$lucru/plecat" && exec "$bin/judeca" "$lucru/comisie10" x -o "$lucru/r-plecat" -q 2> "$lucru/plecat.erori") || rc=$?
[ "$rc" = 1 ] && grep -qxF '  x: dosarul x nu exista; toate raspunsurile lipsesc' <(tr -d '\r' < plecat.erori) ||
    greseste "a working folder that is gone: exit $rc: $(cat plecat.erori)"

# Errors: a clear message, exit status 2, nothing written.
verifica_eroare() {  # <what> <results dir> <args...>
    local ce=$1 r=$2 rc=0
    shift 2
    "$bin/judeca" "$@" -o "$r" > /dev/null 2> eroare.txt || rc=$?
    [ "$rc" = 2 ] && [ -s eroare.txt ] || greseste "$ce: exit $rc"
}
verifica_eroare "no committee folder" nou1 nicaieri drept
[ ! -e nou1 ] || greseste "no committee folder: a results folder was written"
mkdir goala
verifica_eroare "an empty committee folder" nou2 goala drept
[ ! -e nou2 ] || greseste "an empty committee folder: a results folder was written"
cp -a r1 r1.inainte
verifica_eroare "an existing results folder" r1 comisie drept
diff -r r1.inainte r1 > /dev/null || greseste "an existing results folder was changed"

[ "$esec" = 0 ] && echo "judeca agrees with the checker on ${#contestanti[@]} contestants and ${#teste[@]} tests"
exit "$esec"
