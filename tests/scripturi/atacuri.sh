#!/usr/bin/env bash
# judeca against what a hostile contestant, a broken checker and a busy judge's machine do:
#
# - answers of 2 GB that take no disk (sparse), with a scratch disk of 1 MiB (a tmpfs, where
#   the machine lets us mount one): every score right, nothing listed;
# - a contestant folder that is a link to the committee's, and one inside it: listed, and
#   judged as all missing;
# - contestants named rezultate.csv and rezultate.html, and names that a spreadsheet would
#   take for a formula, that hold terminal escape sequences, or that are not UTF-8;
# - a checker that hangs (and leaves a child behind), dies by a signal, fails with a message,
#   writes a report that is none of the checker's or a score line of a sign alone: each test
#   listed with its cause, no points, no process left;
# - reports that cannot be written, two tests' in a row among them: their lines leave the
#   score file, and the lines after them stay;
# - judeca under a file-size limit, with TMPDIR missing or a file, and stopped by SIGTERM.
#
#   atacuri.sh <dir of judeca and checker> <scratch dir>
set -euo pipefail
# The page and the JSON carry the day the contest was judged: one fixed day, for every run.
export SOURCE_DATE_EPOCH=1766534400
bin=$(realpath "$1")
lucru=$(realpath -m "$2")
src=$(cd "$(dirname "$0")/../.." && pwd)
if mountpoint -q "$lucru/mic" 2>/dev/null; then umount "$lucru/mic"; fi
rm -rf "$lucru"
mkdir -p "$lucru/tmp"
cd "$lucru"
export TMPDIR="$lucru/tmp"

esec=0
greseste() { echo "FAIL: $*"; esec=1; }
# Whether a process of the wrapper's is still alive, once those killed have had two seconds to
# die (SIGKILL is sent, and a process takes a moment to go).
vii() {
    for _ in $(seq 40); do
        pgrep -f "$semn" > /dev/null || return 1
        sleep 0.05
    done
    return 0
}
# No scratch folder of judeca's is left behind.
fara_resturi() { [ -z "$(ls -A "$TMPDIR")" ] || greseste "$1: left in TMPDIR: $(ls "$TMPDIR")"; }
# The CSV row of a contestant, without its place and the line end.
rand() { tr -d '\r' < "$1/rezultate.csv" | grep -F -- "$2" | head -1 | sed 's/,[0-9]*$//'; }
plin='2,4,6,6,8,10,14,14,16,20,100'
gol='-,-,-,-,-,-,-,-,-,-,0'

cp -r "$src/examples/comisie" comisie

# Sparse answers: the right answer, then 2 GB of nothing on disk.
mkdir rari
for k in 1 2 3 4 5 6; do
    cp -r comisie "rari/r$k"
    for n in 3 7; do truncate -s 2G "rari/r$k/$n.out"; done
done
tmp_rari=$TMPDIR
if [ "$(id -u)" = 0 ] && mkdir -p mic && mount -t tmpfs -o size=1m tmpfs mic 2> /dev/null; then
    tmp_rari=$lucru/mic
else
    echo "note: no tmpfs can be mounted here; the sparse answers use the ordinary TMPDIR"
fi
rc=0
TMPDIR=$tmp_rari timeout 60 "$bin/judeca" comisie rari/* -o r-rari > r-rari.iesire 2> r-rari.erori || rc=$?
[ "$rc" = 0 ] || greseste "sparse answers: exit $rc: $(cat r-rari.erori)"
for k in 1 2 3 4 5 6; do
    [ "$(rand r-rari "r$k,")" = "r$k,$plin" ] || greseste "sparse answers: r$k scored $(rand r-rari "r$k,")"
done
[ -z "$(ls -A "$tmp_rari")" ] || greseste "sparse answers: left in TMPDIR"
if mountpoint -q mic; then umount mic; fi

# Folders that must not be judged, names that must not do harm.
mkdir concurenti
cp -r comisie concurenti/drept
ln -s ../comisie concurenti/legatura
mkdir comisie/inauntru && cp comisie/*.out comisie/inauntru/
for n in rezultate.csv rezultate.html '=1+1' '@SUM(1+1)' '-2+3' $'titlu\e]0;ATAC\a' $'rau\xff\xfe' $'linie\nnoua'; do
    cp -r comisie "concurenti/$n"
done
rc=0
timeout 60 "$bin/judeca" comisie concurenti/* comisie/inauntru -o r > r.iesire 2> r.erori || rc=$?
[ "$rc" = 1 ] || greseste "hostile folders: exit $rc, not 1"
grep -q '^  legatura: dosarul .* este o legatura simbolica; toate raspunsurile lipsesc' r.erori ||
    greseste "the link to the committee's folder is not listed: $(cat r.erori)"
grep -q '^  inauntru: dosarul .* este in dosarul comisiei; toate raspunsurile lipsesc' r.erori ||
    greseste "the folder inside the committee's is not listed"
[ "$(rand r legatura,)" = "legatura,$gol" ] || greseste "the link scored: $(rand r legatura,)"
[ "$(rand r inauntru,)" = "inauntru,$gol" ] || greseste "the folder inside the committee's scored"
[ "$(tr -d '\r' < r/rezultate.csv | head -1)" = $'\xef\xbb\xbf'"concurent,1,2,3,4,5,6,7,8,9,10,total,loc" ] ||
    greseste "a contestant named rezultate.csv clobbered it"
grep -q '<!DOCTYPE html>' r/rezultate.html || greseste "a contestant named rezultate.html clobbered it"
[ "$(rand r rezultate.csv,)" = "rezultate.csv,$plin" ] || greseste "rezultate.csv the contestant"
[ -f r/concurenti/rezultate.html/punctaj.txt ] || greseste "rezultate.html the contestant has no score file"
for n in '=1+1' '@SUM(1+1)' '-2+3'; do
    grep -qxF "\"'$n\",$plin,1" <(tr -d '\r' < r/rezultate.csv) || greseste "the CSV cell $n is not neutralised"
done
grep -qF 'rau\xff\xfe,' r/rezultate.csv || greseste "invalid UTF-8 is not escaped in the CSV"
grep -qF 'rau\xff\xfe<' r/rezultate.html || greseste "invalid UTF-8 is not escaped in the page"
LC_ALL=C grep -q $'\e' r.iesire && greseste "an escape character reached the terminal"
grep -qF 'titlu\x1b]0;ATAC\x07' r.iesire || greseste "the escape sequence is not shown escaped"
grep -qF 'linie\x0anoua' r.iesire || greseste "the line feed in a name is not shown escaped"
tr -d '\r\n' < r/rezultate.csv | LC_ALL=C grep -q '[[:cntrl:]]' && greseste "a control byte reached the CSV"
grep -qF '"linie\x0anoua",' r/rezultate.csv || greseste "the line feed in a name is not escaped in the CSV"
fara_resturi "hostile folders"

# A title and a committee file name that are not UTF-8: the JSON is UTF-8 all the same, and
# shows them, and a name that is not UTF-8, escaped as the CSV and the page do.
mkdir comisie-octeti
cp comisie/*.out comisie-octeti/
mv comisie-octeti/3.out $'comisie-octeti/3\xff.out'
mkdir -p $'octeti/rau\xff\xfe'
cp comisie-octeti/*.out $'octeti/rau\xff\xfe/'
rc=0
timeout 60 "$bin/judeca" comisie-octeti $'octeti/rau\xff\xfe' -o r-octeti -q --titlu $'ONI\xfe' \
    2> r-octeti.erori || rc=$?
[ "$rc" = 0 ] || greseste "a title and a test not UTF-8: exit $rc: $(cat r-octeti.erori)"
python3 - r-octeti/rezultate.json <<'PY' || greseste "the JSON is not UTF-8, or does not show the bytes escaped"
import json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
assert j["titlu"] == "ONI\\xfe", j["titlu"]
assert "3\\xff" in [t["id"] for t in j["teste"]], j["teste"]
assert [c["nume"] for c in j["concurenti"]] == ["rau\\xff\\xfe"], j["concurenti"]
PY
grep -qF '<th>3\xff</th>' r-octeti/rezultate.html || greseste "the test not UTF-8 is not escaped in the page"
grep -qF ',3\xff,' r-octeti/rezultate.csv || greseste "the test not UTF-8 is not escaped in the CSV"
fara_resturi "a title and a test not UTF-8"

# A checker that fails in each way it can; each test listed once, with its cause.
# A sleep of a name of its own, so that a process left behind can be found.
semn="judeca-atac-$$"
cp "$(command -v sleep)" "$semn"
cat > rau.sh <<SH
#!/bin/sh
case "\$1" in
2) "$lucru/$semn" 300 & sleep 30 ;;
3) kill -SEGV \$\$ ;;
4) echo 'nu pot lucra' >&2; exit 5 ;;
5) echo 'TESTUL 5 : nimic'; exit 0 ;;
6) [ -e punctaj.txt ] && cp punctaj.txt inainte.txt
   "$bin/checker" "\$@"; r=\$?
   mv inainte.txt punctaj.txt && printf -- '-\\r\\n' >> punctaj.txt; exit \$r ;;
*) exec "$bin/checker" "\$@" ;;
esac
SH
chmod +x rau.sh
rc=0
timeout 60 "$bin/judeca" comisie concurenti/drept -o r-rau -t 1 --checker ./rau.sh > r-rau.iesire 2> r-rau.erori || rc=$?
[ "$rc" = 1 ] || greseste "failing checker: exit $rc"
asteptat='Probleme (testele lor nu au puncte):
  drept, testul 2: checker-ul a depasit limita de timp si a fost oprit (1 s)
  drept, testul 3: checker-ul a fost oprit de semnalul SIGSEGV
  drept, testul 4: checker-ul a iesit cu starea 5: nu pot lucra
  drept, testul 5: raportul checker-ului nu este niciunul dintre cele cunoscute
  drept, testul 6: linia din punctaj.txt nu se potriveste cu raportul'
[ "$(tr -d '\r' < r-rau.erori)" = "$asteptat" ] || greseste "failing checker, listed as: $(cat r-rau.erori)"
[ "$(rand r-rau drept,)" = "drept,2,,,,,,14,14,16,20,66" ] || greseste "failing checker: $(rand r-rau drept,)"
# Tests 2 to 6 left the score file as it was before them.
[ "$(tr -d '\r' < r-rau/concurenti/drept/punctaj.txt | paste -sd' ')" = "2 14 14 16 20" ] ||
    greseste "failing checker: punctaj.txt holds $(paste -sd' ' r-rau/concurenti/drept/punctaj.txt)"
vii && greseste "a process of the hung checker outlived judeca"
fara_resturi "failing checker"

# Reports that cannot be written: test 2's while test 3 runs, tests 5 and 6 in a row, the last
# test's after it. The checker's run for each puts a folder where its report would go. Each is listed,
# has no points, and its line leaves the score file.
cat > fara_raport.sh <<SH
#!/bin/sh
case "\$1" in
2) mkdir "$lucru/r-raport/concurenti/drept/2.utf8.txt" ;;
5) mkdir "$lucru/r-raport/concurenti/drept/5.txt" ;;
6) mkdir "$lucru/r-raport/concurenti/drept/6.utf8.txt" ;;
10) mkdir "$lucru/r-raport/concurenti/drept/10.txt" ;;
esac
exec "$bin/checker" "\$@"
SH
chmod +x fara_raport.sh
rc=0
timeout 60 "$bin/judeca" comisie concurenti/drept -o r-raport --checker ./fara_raport.sh > /dev/null 2> r-raport.erori || rc=$?
[ "$rc" = 1 ] || greseste "reports not written: exit $rc"
asteptat='Probleme (testele lor nu au puncte):
  drept, testul 2: raportul nu poate fi scris 2.utf8.txt: Is a directory
  drept, testul 5: raportul nu poate fi scris 5.txt: Is a directory
  drept, testul 6: raportul nu poate fi scris 6.utf8.txt: Is a directory
  drept, testul 10: raportul nu poate fi scris 10.txt: Is a directory'
[ "$(tr -d '\r' < r-raport.erori)" = "$asteptat" ] || greseste "reports not written, listed as: $(cat r-raport.erori)"
[ "$(rand r-raport drept,)" = "drept,2,,6,6,,,14,14,16,,58" ] || greseste "reports not written: $(rand r-raport drept,)"
[ "$(tr -d '\r' < r-raport/concurenti/drept/punctaj.txt | paste -sd' ')" = "2 6 6 14 14 16" ] ||
    greseste "reports not written: punctaj.txt holds $(paste -sd' ' r-raport/concurenti/drept/punctaj.txt)"
fara_resturi "reports not written"

# A checker that writes without end: its output is read as it comes and the time limit still
# ends it; the test is listed, with no points.
printf '#!/bin/sh\n[ "$1" = 4 ] && exec yes\nexec "%s/checker" "$@"\n' "$bin" > potop.sh
chmod +x potop.sh
rc=0
timeout 60 "$bin/judeca" comisie concurenti/drept -o r-potop -t 1 --checker ./potop.sh > /dev/null 2> r-potop.erori || rc=$?
[ "$rc" = 1 ] && grep -qxF '  drept, testul 4: checker-ul a depasit limita de timp si a fost oprit (1 s)' <(tr -d '\r' < r-potop.erori) ||
    greseste "a checker that writes without end: exit $rc: $(cat r-potop.erori)"
[ "$(rand r-potop drept,)" = "drept,2,4,6,,8,10,14,14,16,20,94" ] || greseste "endless output: $(rand r-potop drept,)"
fara_resturi "endless output"

# A score file that cannot be read back after the run (a folder stands in its place after test
# 3): the test is listed with the reason, and has no points; so is every later test, whose
# score file cannot be put back.
printf '#!/bin/sh\n"%s/checker" "$@"; r=$?\n[ "$1" = 3 ] && rm -f punctaj.txt && mkdir punctaj.txt\nexit $r\n' "$bin" > punctaj_dosar.sh
chmod +x punctaj_dosar.sh
rc=0
timeout 60 "$bin/judeca" comisie concurenti/drept -o r-pdosar --checker ./punctaj_dosar.sh > /dev/null 2> r-pdosar.erori || rc=$?
[ "$rc" = 1 ] && grep -qxF '  drept, testul 3: punctaj.txt nu poate fi citit: Is a directory' <(tr -d '\r' < r-pdosar.erori) ||
    greseste "score file unreadable: exit $rc: $(cat r-pdosar.erori)"
grep -qxF '  drept, testul 10: punctaj.txt nu poate fi scris punctaj.txt: Is a directory' <(tr -d '\r' < r-pdosar.erori) ||
    greseste "score file unreadable, later tests: $(cat r-pdosar.erori)"
[ "$(rand r-pdosar drept,)" = "drept,2,4,,,,,,,,,6" ] || greseste "score file unreadable: $(rand r-pdosar drept,)"
fara_resturi "score file unreadable"

# A file-size limit: the page cannot be written, which is said, and nothing is killed.
rc=0
(ulimit -f 1 && exec timeout 60 "$bin/judeca" comisie concurenti/drept -o r-limita > /dev/null 2> r-limita.erori) || rc=$?
[ "$rc" = 1 ] || greseste "file-size limit: exit $rc"
grep -q '^  rezultatele: nu poate fi scris rezultate.html: File too large' r-limita.erori ||
    greseste "file-size limit: $(cat r-limita.erori)"
fara_resturi "file-size limit"

# TMPDIR that cannot be used: a message, exit 2, nothing written.
touch fisier
for t in "$lucru/nicaieri" "$lucru/fisier"; do
    rc=0
    TMPDIR=$t "$bin/judeca" comisie concurenti/drept -o r-tmp > /dev/null 2> r-tmp.erori || rc=$?
    [ "$rc" = 2 ] && grep -q 'TMPDIR' r-tmp.erori || greseste "TMPDIR $t: exit $rc: $(cat r-tmp.erori)"
    [ ! -e r-tmp ] || greseste "TMPDIR $t: a results folder was written"
done

# SIGTERM in the middle: the runs killed, no scratch, no results.
cat > lent.sh <<SH
#!/bin/sh
exec "$lucru/$semn" 300
SH
chmod +x lent.sh
"$bin/judeca" comisie concurenti/drept concurenti/legatura -o r-oprit --checker ./lent.sh > /dev/null 2> r-oprit.erori &
pid=$!
for _ in $(seq 100); do pgrep -f "$semn" > /dev/null && break; sleep 0.05; done
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" = 143 ] || greseste "SIGTERM: exit $rc"
grep -q 'intrerupta (SIGTERM)' r-oprit.erori || greseste "SIGTERM: $(cat r-oprit.erori)"
[ ! -e r-oprit ] || greseste "SIGTERM: a results folder was left"
vii && greseste "SIGTERM: a checker outlived judeca"
fara_resturi "SIGTERM"

[ "$esec" = 0 ] && echo "judeca withstood every attack"
exit "$esec"
