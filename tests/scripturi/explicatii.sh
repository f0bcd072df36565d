#!/usr/bin/env bash
# judeca's explanations in the contestant's own terms, in the JSON and on the page:
#
# - a number that the checker's 16-bit reading makes another (777777, read as -8655), and one
#   of 10,001 digits, shown as written, cut, with its length;
# - an answer that holds the length alone, said to stop there, not to have given a value;
# - each missing answer's reason: no file, a folder, a link, a FIFO in the answer's name;
# - as another user than root (root reads every file): a contestant's folder that cannot be
#   read (every answer missing, with the system's reason) and an answer that cannot be read
#   (no score: a problem, with the system's reason). Skipped where that user cannot run here.
#
#   explicatii.sh <dir of judeca and checker> <scratch dir>
set -euo pipefail
export SOURCE_DATE_EPOCH=1766534400
# shellcheck source-path=SCRIPTDIR source=inceput.sh
source "$(dirname "$0")/inceput.sh"
mkdir tmp
export TMPDIR="$lucru/tmp"

mkdir comisie ana
cp "$src"/examples/comisie/*.out comisie/
cp comisie/*.out ana/
printf '777777\n' > ana/1.out
head -n 1 comisie/2.out > ana/2.out
rm ana/3.out ana/4.out ana/5.out ana/6.out
mkdir ana/3.out
ln -s ../comisie/4.out ana/4.out
mkfifo ana/5.out
{ printf '1'; head -c 10000 /dev/zero | tr '\0' '7'; printf '\n'; } > ana/7.out

rc=0
timeout 60 "$bin/judeca" comisie ana -o r -q 2> r.erori || rc=$?
[ "$rc" = 0 ] || greseste "judeca exited $rc: $(cat r.erori)"
python3 - r/rezultate.json "$(head -n 1 comisie/2.out)" <<'PY' || greseste "rezultate.json"
import json, sys
t = json.load(open(sys.argv[1], encoding="utf-8"))["concurenti"][0]["teste"]
lungime = sys.argv[2].strip()
asteptat = {
    "1": ("gresit", "explicatie", "lungimea difera: asteptat 15, gasit 777777 (citit -8655)"),
    "2": ("jumatate", "explicatie", "lungimea corecta; raspunsul se opreste dupa lungime (%s)" % lungime),
    "3": ("lipsa", "motiv", "3.out este un dosar, nu un fisier"),
    "4": ("lipsa", "motiv", "4.out este o legatura simbolica; judeca nu urmeaza legaturile concurentilor"),
    "5": ("lipsa", "motiv", "5.out este un FIFO, nu un fisier obisnuit"),
    "6": ("lipsa", "motiv", "nu exista fisierul 6.out"),
}
rau = 0
for x in t:
    if x["id"] in asteptat:
        stare, camp, text = asteptat[x["id"]]
        if (x["stare"], x[camp]) != (stare, text):
            print("test %s: %s, %r" % (x["id"], x["stare"], x[camp]))
            rau = 1
        if stare == "lipsa" and x["puncte"] != 0:
            print("test %s: %r points" % (x["id"], x["puncte"]))
            rau = 1
lung = t[6]["explicatie"]
if not lung.startswith("lungimea difera: asteptat ") or not lung.endswith("17777777777777777777... (10001 de caractere, citit %d)" % t[6]["diferenta"]["gasit"]):
    print("test 7: %r" % lung)
    rau = 1
sys.exit(rau)
PY
grep -qF '<small>3.out este un dosar, nu un fisier</small>' r/rezultate.html || greseste "the page does not say why 3 is missing"
grep -qF '<small>lungimea difera: asteptat 15, gasit 777777 (citit -8655)</small>' r/rezultate.html ||
    greseste "the page does not show 777777"

# Another user, for whom permissions hold.
cine=()
[ "$(id -u)" != 0 ] || cine=(setpriv --reuid=65534 --regid=65534 --clear-groups)
mkdir altul
cp -r ana altul/inchis
cp -r comisie altul/fara_drept
chmod 000 altul/inchis altul/fara_drept/3.out
chmod 777 altul "$lucru/tmp"
if { [ "$(id -u)" != 0 ] || command -v setpriv > /dev/null; } &&
    "${cine[@]}" test -x "$bin/judeca" && "${cine[@]}" test -w altul && "${cine[@]}" test -r comisie/1.out; then
    rc=0
    (cd altul && timeout 60 "${cine[@]}" "$bin/judeca" ../comisie inchis fara_drept -o r -q 2> r.erori) || rc=$?
    [ "$rc" = 1 ] || greseste "unreadable: judeca exited $rc: $(cat altul/r.erori)"
    python3 - altul/r/rezultate.json <<'PY' || greseste "unreadable: rezultate.json"
import json, sys
c = {x["nume"]: x["teste"] for x in json.load(open(sys.argv[1], encoding="utf-8"))["concurenti"]}
rau = 0
for x in c["inchis"]:
    if (x["stare"], x["puncte"], x["motiv"]) != ("lipsa", 0, "dosarul concurentului nu poate fi citit: Permission denied"):
        print("inchis, test %s: %r" % (x["id"], x))
        rau = 1
x = c["fara_drept"][2]
if (x["stare"], x["puncte"], x["motiv"]) != ("eroare", None, "raspunsul 3.out nu poate fi pregatit: Permission denied"):
    print("fara_drept, test 3: %r" % x)
    rau = 1
sys.exit(rau)
PY
else
    echo "uid 65534 cannot run judeca here: the answers that cannot be read are not tried"
fi
chmod 755 altul/inchis

[ "$esec" = 0 ] && echo "judeca explains in the contestant's own terms"
exit "$esec"
