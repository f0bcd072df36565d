#!/usr/bin/env bash
# judeca on the folders a committee really has on the evening of a contest:
#
# - committee folders against the points table: a test with no answer, one named twice
#   (1.out and 01.out, 3.out and 3.OUT), files that name no test with points, 10.OUT in
#   capitals;
# - contestants' folders: a stray answer beside them, a .git among them, answers in a
#   subfolder, misnamed (01.out, 1.txt, 1.out.txt) or in capitals, two names alike but for case;
# - an answer that a contestant's process still running swaps or writes while it is judged,
#   with the scratch folder on the same file system and on another (/dev/shm);
# - a checker that changes the score file on a test whose report announces no score line;
# - a run killed outright: its results folder stays marked as not finished;
# - answers two levels down, an earlier results folder among the contestants, a name written
#   decomposed (S and a combining comma) beside the same name composed, a link hiding a near miss.
#
# Each gives its problems listed and exit 1 (or a refusal and exit 2), never a silent score.
#
#   dosare.sh <dir of judeca and checker> <scratch dir>
set -euo pipefail
export SOURCE_DATE_EPOCH=1766534400
bin=$(realpath "$1")
lucru=$(realpath -m "$2")
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$lucru"
mkdir -p "$lucru/tmp"
cd "$lucru"
export TMPDIR="$lucru/tmp"

esec=0
greseste() { echo "FAIL: $*"; esec=1; }
# What the CSV begins with, for spreadsheets to read it as UTF-8.
bom=$'\xef\xbb\xbf'
# The CSV row of a contestant, without its place and the line end.
rand() { tr -d '\r' < "$1/rezultate.csv" | grep -F -- "$2" | head -1 | sed 's/,[0-9]*$//'; }
# judeca's exit and problems: <results dir> <expected exit> <expected stderr> <judeca args...>
judeca_da() {
    local r=$1 asteptat_rc=$2 asteptat=$3 rc=0
    shift 3
    timeout 60 "$bin/judeca" "$@" -o "$r" -q > "$r.iesire" 2> "$r.erori" || rc=$?
    [ "$rc" = "$asteptat_rc" ] || greseste "$r: exit $rc, not $asteptat_rc: $(cat "$r.erori")"
    [ "$(tr -d '\r' < "$r.erori")" = "$asteptat" ] || greseste "$r: said
$(cat "$r.erori")
and not
$asteptat"
}
antet='Probleme (testele lor nu au puncte):'

cp -r "$src/examples/comisie" comisie
mkdir concurenti
cp -r comisie concurenti/drept
rm concurenti/drept/*.in

# The committee's folder against the table, each case beside a full one.
faceti_comisie() {  # <name> <commands run in it>
    rm -rf "c-$1"
    cp -r comisie "c-$1"
    (cd "c-$1" && eval "$2")
}
faceti_comisie fara10 'rm 10.out'
judeca_da r-fara10 1 "$antet
  testul 10: comisia nu are raspuns pentru el (10.out); testul nu a fost judecat" c-fara10 concurenti/drept
[ "$(rand r-fara10 drept,)" = "drept,2,4,6,6,8,10,14,14,16,,80" ] || greseste "without 10.out: $(rand r-fara10 drept,)"
grep -q '<th>100</th></tr>' r-fara10/rezultate.html || greseste "without 10.out: the page's maximum is not 100"
grep -q 'Judecata nu este completa' r-fara10/rezultate.html || greseste "without 10.out: the page says it is complete"
python3 - r-fara10/rezultate.json <<'PY' || greseste "without 10.out: rezultate.json"
import json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
assert j["complet"] is False and j["probleme"][0].startswith("testul 10: "), j["probleme"]
assert sum(t["maxim"] for t in j["teste"]) == 100, j["teste"]
t10 = j["concurenti"][0]["teste"][9]
assert t10["puncte"] is None and t10["stare"] == "nejudecat" and "10.out" in t10["motiv"], t10
PY

faceti_comisie doua 'cp 1.out 01.out; cp 3.out 3.OUT'
judeca_da r-doua 1 "$antet
  testul 1: comisia are mai multe raspunsuri pentru el: 01.out si 1.out; testul nu a fost judecat
  testul 3: comisia are mai multe raspunsuri pentru el: 3.OUT si 3.out; testul nu a fost judecat" c-doua concurenti/drept
[ "$(tr -d '\r' < r-doua/rezultate.csv | head -1)" = "${bom}concurent,1,2,3,4,5,6,7,8,9,10,total,loc" ] ||
    greseste "two answers for one test: the columns are $(head -1 r-doua/rezultate.csv)"
[ "$(rand r-doua drept,)" = "drept,,4,,6,8,10,14,14,16,20,92" ] || greseste "two answers for one test: $(rand r-doua drept,)"

faceti_comisie fara_puncte 'cp 1.out 0.out; cp 1.out 11.out; cp 1.out x.out'
judeca_da r-fara-puncte 1 "$antet
  0.out: nu numeste niciun test cu puncte (1 - 10); nu a fost judecat
  11.out: nu numeste niciun test cu puncte (1 - 10); nu a fost judecat
  x.out: nu numeste niciun test cu puncte (1 - 10); nu a fost judecat" c-fara_puncte concurenti/drept
[ "$(rand r-fara-puncte drept,)" = "drept,2,4,6,6,8,10,14,14,16,20,100" ] || greseste "files with no test: $(rand r-fara-puncte drept,)"

# In capitals, on both sides: judged as Windows judges it.
faceti_comisie mari 'mv 10.out 10.OUT'
cp -r concurenti/drept mari
mv mari/7.out mari/7.OUT
judeca_da r-mari 0 "" c-mari mari
[ "$(rand r-mari mari,)" = "mari,2,4,6,6,8,10,14,14,16,20,100" ] || greseste "answers in capitals: $(rand r-mari mari,)"

# A stray answer beside the contestants' folders: refused, nothing written.
mkdir k
cp -r concurenti/drept k/ana
cp -r concurenti/drept k/ion
cp comisie/1.out k/
rc=0
"$bin/judeca" comisie k/ -o r-k > /dev/null 2> r-k.erori || rc=$?
[ "$rc" = 2 ] && [ ! -e r-k ] && grep -q 'contine si raspunsuri (1.out), si dosare de concurenti cu raspunsuri (ana, ion)' r-k.erori ||
    greseste "a stray answer among the contestants: exit $rc: $(cat r-k.erori)"
rm k/1.out
# A .git beside them is no contestant.
mkdir -p k/.git/objects
judeca_da r-k2 0 "" comisie k/
[ "$(tr -d '\r' < r-k2/rezultate.csv | cut -d, -f1 | paste -sd' ')" = "${bom}concurent ana ion" ] ||
    greseste "a .git among the contestants: $(cat r-k2/rezultate.csv)"

# Named contestants are who they are, whatever their folders hold; misnamed answers are listed.
mkdir -p maria/build gresit_numit
cp concurenti/drept/*.out maria/build/
for n in 1 2 3 4 5 6 7 8 9; do cp "concurenti/drept/$n.out" "gresit_numit/0$n.out"; done
cp concurenti/drept/10.out gresit_numit/10.out
mv gresit_numit/03.out gresit_numit/3.txt
mv gresit_numit/04.out gresit_numit/4.out.txt
judeca_da r-numiti 1 "$antet
  maria, testul 1: raspunsul sta in build/1.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 2: raspunsul sta in build/2.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 3: raspunsul sta in build/3.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 4: raspunsul sta in build/4.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 5: raspunsul sta in build/5.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 6: raspunsul sta in build/6.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 7: raspunsul sta in build/7.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 8: raspunsul sta in build/8.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 9: raspunsul sta in build/9.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  maria, testul 10: raspunsul sta in build/10.out; trebuie sa fie direct in dosarul concurentului; testul nu a fost judecat
  gresit_numit, testul 1: gasit 01.out; raspunsul trebuie numit 1.out; testul nu a fost judecat
  gresit_numit, testul 2: gasit 02.out; raspunsul trebuie numit 2.out; testul nu a fost judecat
  gresit_numit, testul 3: gasit 3.txt; raspunsul trebuie numit 3.out; testul nu a fost judecat
  gresit_numit, testul 4: gasit 4.out.txt; raspunsul trebuie numit 4.out; testul nu a fost judecat
  gresit_numit, testul 5: gasit 05.out; raspunsul trebuie numit 5.out; testul nu a fost judecat
  gresit_numit, testul 6: gasit 06.out; raspunsul trebuie numit 6.out; testul nu a fost judecat
  gresit_numit, testul 7: gasit 07.out; raspunsul trebuie numit 7.out; testul nu a fost judecat
  gresit_numit, testul 8: gasit 08.out; raspunsul trebuie numit 8.out; testul nu a fost judecat
  gresit_numit, testul 9: gasit 09.out; raspunsul trebuie numit 9.out; testul nu a fost judecat" comisie maria gresit_numit concurenti/drept
[ "$(tr -d '\r' < r-numiti/rezultate.csv | cut -d, -f1 | paste -sd' ')" = "${bom}concurent drept gresit_numit maria" ] ||
    greseste "named contestants: $(cat r-numiti/rezultate.csv)"
[ "$(rand r-numiti gresit_numit,)" = "gresit_numit,,,,,,,,,,20,20" ] || greseste "misnamed: $(rand r-numiti gresit_numit,)"
[ "$(wc -l < r-numiti/concurenti/gresit_numit/punctaj.txt)" = 1 ] || greseste "misnamed answers were run"
grep -q '<small>gasit 01.out; raspunsul trebuie numit 1.out</small>' r-numiti/rezultate.html ||
    greseste "the page does not say why a misnamed answer has no points"

# A problem about names that are not text reads the same in the JSON as on the terminal, the
# bytes escaped once.
mkdir -p $'rau\x1b'
cp concurenti/drept/1.out $'rau\x1b/1.out\xff'
judeca_da r-rau 1 "$antet
  rau\\x1b, testul 1: gasit 1.out\\xff; raspunsul trebuie numit 1.out; testul nu a fost judecat" comisie $'rau\x1b'
python3 - r-rau/rezultate.json <<'PY' || greseste "a problem about bytes: rezultate.json"
import json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
assert j["probleme"] == ["rau\\x1b, testul 1: gasit 1.out\\xff; raspunsul trebuie numit 1.out; testul nu a fost judecat"], j
assert j["concurenti"][0]["teste"][0]["motiv"] == "gasit 1.out\\xff; raspunsul trebuie numit 1.out", j["concurenti"][0]
PY
iconv -f UTF-8 -t UTF-8 r-rau/rezultate.html > /dev/null || greseste "a problem about bytes: the page is not UTF-8"

# Answers two levels down, named one level too high: listed, never a row of missing answers.
mkdir -p adanc/2026/P
cp -r concurenti/drept adanc/2026/P/ana
rc=0
"$bin/judeca" comisie adanc -o r-adanc -q 2> r-adanc.erori || rc=$?
[ "$rc" = 1 ] && grep -qF '2026, testul 1: raspunsul sta in P/ana/1.out' r-adanc.erori ||
    greseste "answers two levels down: exit $rc: $(head -3 r-adanc.erori)"
# A folder of 300 contestants, more than the folders read below one contestant: all judged.
mkdir -p multi
for k in $(seq 300); do mkdir "multi/c$k"; done
cp concurenti/drept/*.out multi/c300/
rc=0
"$bin/judeca" comisie multi -o r-multi -q 2> r-multi.erori || rc=$?
[ "$rc" = 0 ] && [ "$(tr -d '\r' < r-multi/rezultate.csv | wc -l)" = 301 ] && [ "$(rand r-multi c300,)" = "c300,$(
    tr -d '\r' < r-fara-puncte/rezultate.csv | grep '^drept,' | sed 's/^drept,//; s/,[0-9]*$//')" ] ||
    greseste "a folder of 300 contestants: exit $rc, $(tr -d '\r' < r-multi/rezultate.csv | wc -l) rows"
# An earlier run's results folder among the contestants' folders is no contestant: a warning.
mkdir -p cu_rez
cp -r concurenti/drept cu_rez/ana
"$bin/judeca" comisie cu_rez -o cu_rez/rezultate -q 2> /dev/null
rc=0
"$bin/judeca" comisie cu_rez -o r-cu-rez -q 2> r-cu-rez.erori || rc=$?
[ "$rc" = 0 ] && [ "$(tr -d '\r' < r-cu-rez/rezultate.csv | cut -d, -f1 | paste -sd' ')" = "${bom}concurent ana" ] &&
    grep -qF 'este rezultatul unei judecari, nu un concurent' r-cu-rez.erori ||
    greseste "a results folder among the contestants: exit $rc: $(cat r-cu-rez/rezultate.csv r-cu-rez.erori)"
# Ș written as S and a combining comma (as macOS writes it) beside Ș: one name, refused.
mkdir -p nfd
cp -r concurenti/drept $'nfd/S\xcc\xa6tefan'
cp -r concurenti/drept $'nfd/\xc8\x98tefan'
rc=0
"$bin/judeca" comisie nfd -o r-nfd -q 2> r-nfd.erori || rc=$?
[ "$rc" = 2 ] && [ ! -e r-nfd ] && grep -qF 'Doi concurenti au acelasi nume' r-nfd.erori ||
    greseste "Ș and S with a comma below: exit $rc: $(cat r-nfd.erori)"
# A link in the answer's name hides no near miss.
mkdir -p legat
cp concurenti/drept/*.out legat/
mv legat/1.out legat/01.out
ln -s 01.out legat/1.out
rc=0
"$bin/judeca" comisie legat -o r-legat -q 2> r-legat.erori || rc=$?
[ "$rc" = 1 ] && grep -qF 'legat, testul 1: gasit 01.out; raspunsul trebuie numit 1.out' r-legat.erori ||
    greseste "a link hiding a near miss: exit $rc: $(cat r-legat.erori)"

# Two contestants whose names differ only in case would share one results folder on Windows.
cp -r concurenti/drept Ana
mkdir ana
rc=0
"$bin/judeca" comisie Ana ana -o r-caz > /dev/null 2> r-caz.erori || rc=$?
[ "$rc" = 2 ] && [ ! -e r-caz ] && grep -q 'Doi concurenti au acelasi nume: Ana si ana' r-caz.erori ||
    greseste "Ana and ana: exit $rc: $(cat r-caz.erori)"
rm -rf ana
# Two answers that match one test.
cp Ana/1.out Ana/1.OUT
judeca_da r-doua-conc 1 "$antet
  Ana, testul 1: mai multe fisiere i se potrivesc: 1.OUT si 1.out; testul nu a fost judecat" comisie Ana

# A contestant's process still running while its answer is judged: it swaps the answer's path
# for a right one, or writes to the file itself. The swapped path is never judged; a change is
# listed. Each with the scratch folder on this file system (a hard link) and on another, where
# no hard link can be made.
cat > schimba.sh <<EOF
#!/bin/sh
if [ "\$1" = 1 ]; then
    case "\$MOD" in
    muta) cp "$lucru/comisie/1.out" "$lucru/v/nou" && mv -f "$lucru/v/nou" "$lucru/v/1.out" ;;
    scrie) cat "$lucru/comisie/1.out" > "$lucru/v/1.out" ;;
    esac
fi
exec "$bin/checker" "\$@"
EOF
chmod +x schimba.sh
alt_fs=""
mkdir -p /dev/shm/dosare-$$ 2> /dev/null && [ "$(stat -c %d /dev/shm/dosare-$$)" != "$(stat -c %d "$TMPDIR")" ] &&
    alt_fs=/dev/shm/dosare-$$
[ -n "$alt_fs" ] || echo "note: no second file system here (/dev/shm); the swap is tried on this one alone"
for tmp in "$TMPDIR" $alt_fs; do
    for mod in muta scrie; do
        rm -rf v r-v
        cp -r concurenti/drept v
        echo 9 > v/1.out
        rc=0
        MOD=$mod TMPDIR=$tmp timeout 60 "$bin/judeca" comisie v -o r-v -q --checker ./schimba.sh 2> r-v.erori || rc=$?
        [ "$rc" = 1 ] && grep -qxF '  v, testul 1: raspunsul 1.out s-a schimbat in timpul judecarii' <(tr -d '\r' < r-v.erori) ||
            greseste "$mod in $tmp: exit $rc: $(cat r-v.erori)"
        [ "$(rand r-v v,)" = "v,,4,6,6,8,10,14,14,16,20,98" ] || greseste "$mod in $tmp: $(rand r-v v,)"
        [ -z "$(ls -A "$tmp")" ] || greseste "$mod in $tmp: left in TMPDIR"
    done
done
[ -z "$alt_fs" ] || rmdir "$alt_fs"

# A committee answer that holds no answer announces no score line: a checker that changes the
# score file there all the same is caught, though it appends nothing.
faceti_comisie invalid 'echo x > 5.out'
printf '#!/bin/sh\n"%s/checker" "$@"; r=$?\n[ "$1" = 5 ] && : > punctaj.txt\nexit $r\n' "$bin" > taie.sh
chmod +x taie.sh
judeca_da r-taie 1 "$antet
  drept, testul 5: linia din punctaj.txt nu se potriveste cu raportul" c-invalid concurenti/drept --checker ./taie.sh
[ "$(tr -d '\r' < r-taie/concurenti/drept/punctaj.txt | paste -sd' ')" = "2 4 6 6 10 14 14 16 20" ] ||
    greseste "a score file cut on a test with no score line: $(paste -sd' ' r-taie/concurenti/drept/punctaj.txt)"

# A run killed outright leaves its results folder marked as not finished, which no later run
# takes; a finished one has no mark.
[ ! -e r-fara10/NETERMINAT.txt ] || greseste "a finished results folder is marked as not finished"
printf '#!/bin/sh\nsleep 0.2\nexec "%s/checker" "$@"\n' "$bin" > lent.sh
chmod +x lent.sh
mkdir -p tmp-ucis
TMPDIR=$lucru/tmp-ucis "$bin/judeca" comisie concurenti/drept -o r-ucis -q --checker ./lent.sh 2> /dev/null &
pid=$!
for _ in $(seq 100); do [ -e r-ucis/concurenti/drept/1.txt ] && break; sleep 0.05; done
kill -KILL "$pid"
wait "$pid" 2> /dev/null || true
[ -e r-ucis/NETERMINAT.txt ] && [ ! -e r-ucis/rezultate.html ] || greseste "a run killed: $(ls r-ucis)"
rc=0
"$bin/judeca" comisie concurenti/drept -o r-ucis -q 2> r-ucis.erori || rc=$?
[ "$rc" = 2 ] && grep -qF 'este al unei judecari care nu s-a terminat (NETERMINAT.txt)' r-ucis.erori ||
    greseste "a results folder not finished taken again: exit $rc: $(cat r-ucis.erori)"

[ -z "$(ls -A "$TMPDIR")" ] || greseste "left in TMPDIR: $(ls "$TMPDIR")"
[ "$esec" = 0 ] && echo "every folder's fault listed, none scored"
exit "$esec"
