#!/usr/bin/env bash
# After the ranking: the manifest's hashes against the files, a results folder judged again
# (--verifica) untouched and with its files changed, and rejudges beside an earlier folder
# (--fata-de), one for each reason a score changes:
#
# - the committee's answer fixed (test 7's last two intersections had been swapped);
# - a contestant's answer changed; the checker changed; a contestant added, one gone;
# - an old folder without a manifest: scores and places compared, the reason unknown.
#
#   rejudecare.sh <dir of judeca and checker> <scratch dir>
set -euo pipefail
export SOURCE_DATE_EPOCH=1766534400
# shellcheck source-path=SCRIPTDIR source=inceput.sh
source "$(dirname "$0")/inceput.sh"

mkdir comisie concurenti
cp "$src"/examples/comisie/*.out comisie/
cp comisie/7.out bun7.out
# The committee's mistake: the path's last two intersections swapped.
awk 'NR == 2 { t = $NF; $NF = $(NF - 1); $(NF - 1) = t } 1' bun7.out > comisie/7.out
for c in ana bogdan cristi dan; do mkdir concurenti/$c; done
for n in $(seq 10); do
    [ "$n" = 7 ] && cp bun7.out concurenti/ana/7.out || cp comisie/$n.out concurenti/ana/
    [ "$n" -le 8 ] && awk 'NR == 2 { $1 = $1 + 1000 } 1' comisie/$n.out > concurenti/bogdan/$n.out
    [ "$n" -ge 9 ] && cp comisie/$n.out concurenti/bogdan/
    [ "$n" -le 5 ] && cp comisie/$n.out concurenti/cristi/
    [ "$n" -ge 6 ] && cp comisie/$n.out concurenti/dan/
done
printf '9\r\n' > concurenti/dan/1.out

judeca() { timeout 60 "$bin/judeca" "$@"; }
judeca comisie concurenti -o r1 -q 2> r1.erori || greseste "the first judging failed: $(cat r1.erori)"

# The manifest: each hash is the file's, the programs' versions and the zone are there, and
# the fields of one run alone are marked as such.
python3 - r1/rezultate.json "$bin/checker" <<'PY' || greseste "the manifest does not hold the files' hashes"
import hashlib, json, os, re, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
m = j["manifest"]
h = lambda p: hashlib.sha256(open(p, "rb").read()).hexdigest()
assert m["checker"]["sha256"] == h(sys.argv[2]), m["checker"]
assert m["checker"]["versiune"].startswith("checker "), m["checker"]
assert m["judeca"] and m["limita_secunde"] == 10, m
v = m["variabile"]
assert re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", v["judecat_la"]), v
assert v["judecat_la"] == "2025-12-24T00:00:00+00:00", v
assert v["comanda"][1:] == ["comisie", "concurenti", "-o", "r1", "-q"], v
for t, f in zip(j["teste"], m["comisie"]):
    assert f["sha256"] == h(os.path.join(v["dosar_comisie"], f["fisier"])), (t, f)
for c in j["concurenti"]:
    for t in c["teste"]:
        if t["fisier"] is None:
            assert t["sha256"] is None and t["stare"] == "lipsa", (c["nume"], t)
        else:
            assert t["sha256"] == h(os.path.join(c["variabile"]["dosar"], t["fisier"])), (c["nume"], t)
            assert t["linie_punctaj"] == str(t["puncte"]), t
PY
grep -q '<section id="manifest">' r1/rezultate.html && grep -q "$(sha256sum comisie/7.out | cut -c 1-64)" r1/rezultate.html ||
    greseste "the page does not show the manifest"

# Without SOURCE_DATE_EPOCH, the time is now, in the local zone, with its offset.
env -u SOURCE_DATE_EPOCH TZ=NST+3:30 "$bin/judeca" comisie concurenti/ana -o r-acum -q 2> /dev/null || true
python3 - r-acum/rezultate.json <<'PY' || greseste "without SOURCE_DATE_EPOCH, not the local time with its offset"
import datetime, json, sys
v = json.load(open(sys.argv[1], encoding="utf-8"))["manifest"]["variabile"]["judecat_la"]
assert v.endswith("-03:30"), v
t = datetime.datetime.fromisoformat(v)
assert abs((datetime.datetime.now(datetime.timezone.utc) - t).total_seconds()) < 600, v
PY

# --verifica on untouched files: nothing differs, exit 0.
rc=0; judeca --verifica r1 > v1.iesire 2> v1.erori || rc=$?
[ "$rc" = 0 ] && grep -q '^Nicio diferenta' v1.iesire || greseste "--verifica untouched: exit $rc: $(cat v1.iesire v1.erori)"

# A contestant's answer changed, one removed, the committee's changed: each listed, exit 1.
cp -a concurenti concurenti.inainte
cp -a comisie comisie.inainte
printf '0\n' > concurenti/cristi/3.out
rm concurenti/bogdan/5.out
printf ' \n' >> comisie/9.out
rc=0; judeca --verifica r1 > v2.iesire 2> v2.erori || rc=$?
[ "$rc" = 1 ] || greseste "--verifica, files changed: exit $rc"
for asteptat in '^    testul 3: 6 -> 0 (raspunsul concurentului s-a schimbat: 3.out are alt continut' \
    '^  bogdan: total ' '^    testul 5: 4 -> 0 (raspunsul concurentului s-a schimbat: 5.out lipseste acum)' \
    '^  raspunsul comisiei la testul 9 s-a schimbat' '^  cristi: total 26 -> 20'; do
    grep -q -- "$asteptat" v2.iesire || greseste "--verifica does not list '$asteptat': $(cat v2.iesire)"
done
grep -q '^  ana' v2.iesire && greseste "--verifica lists ana, whose files did not change: $(cat v2.iesire)"
rm -rf concurenti comisie
mv concurenti.inainte concurenti
mv comisie.inainte comisie

# Folders that cannot be checked: without a manifest (an older judeca), unfinished: exit 2.
cp -a r1 r-vechi
python3 - r-vechi/rezultate.json <<'PY'
import json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
del j["manifest"]
for c in j["concurenti"]:
    c.pop("variabile")
    for t in c["teste"]:
        for k in ("fisier", "sha256", "linie_punctaj"):
            t.pop(k)
json.dump(j, open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False, indent=2)
PY
cp -a r1 r-neterminat
touch r-neterminat/NETERMINAT.txt
# A committee's folder emptied of its answers is a difference, not a folder that cannot be checked.
mkdir goala
mv comisie/*.out goala/
rc=0; judeca --verifica r1 > v5.iesire 2> /dev/null || rc=$?
[ "$rc" = 1 ] && grep -q '^  dosarul comisiei .* nu mai poate fi judecat' v5.iesire ||
    greseste "--verifica, the committee's answers gone: exit $rc, $(cat v5.iesire)"
mv goala/*.out comisie/
for d in r-vechi r-neterminat nicaieri; do
    rc=0; judeca --verifica $d > /dev/null 2> v.erori || rc=$?
    [ "$rc" = 2 ] && [ -s v.erori ] || greseste "--verifica $d: exit $rc, $(cat v.erori)"
done
grep -q 'nu are manifest' <(judeca --verifica r-vechi 2>&1) || greseste "--verifica does not say the manifest is missing"

# A results folder is data: the program its manifest names is never run. Edited to name a
# script, --verifica still judges with the checker beside judeca, and finds nothing changed;
# another checker given is a difference.
cp -a r1 r-editat
printf '#!/bin/sh\ntouch "%s/rulat"\n' "$lucru" > strain.sh
chmod +x strain.sh
python3 - r-editat/rezultate.json "$lucru/strain.sh" <<'PY'
import json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
j["manifest"]["variabile"]["checker"] = sys.argv[2]
json.dump(j, open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False, indent=2)
PY
rc=0; judeca --verifica r-editat > v3.iesire 2>&1 || rc=$?
[ "$rc" = 0 ] && [ ! -e rulat ] || greseste "--verifica ran the manifest's program: exit $rc, $(cat v3.iesire)"
cp "$bin/checker" checker-nou
printf 'x' >> checker-nou
rc=0; judeca --verifica r1 --checker "$lucru/checker-nou" > v4.iesire 2>&1 || rc=$?
[ "$rc" = 1 ] && grep -q '^  checker-ul s-a schimbat' v4.iesire || greseste "--verifica, another checker: exit $rc, $(cat v4.iesire)"

# Rejudges, one reason each, old -> new on the terminal, in the JSON and on the page.
rejudeca() {  # <new results> <old results> <checker> <what it must say>...
    local nou=$1 vechi=$2 checker=$3
    shift 3
    judeca comisie concurenti -o "$nou" --fata-de "$vechi" --checker "$checker" > "$nou.iesire" 2> "$nou.erori" ||
        greseste "$nou: exit $?: $(cat "$nou.erori")"
    for asteptat in "$@"; do
        grep -q -- "$asteptat" "$nou.iesire" || greseste "$nou does not say '$asteptat': $(sed -n '/^Fata de/,$p' "$nou.iesire")"
    done
}
cp bun7.out comisie/7.out
rejudeca r2 r1 "$bin/checker" '^  raspunsul comisiei la testul 7 s-a schimbat' \
    '^  ana: total 93 -> 100, locul 1 -> 1' '^    testul 7: 7 -> 14 (raspunsul comisiei la testul 7 s-a schimbat)' \
    '^  dan: total 74 -> 67, locul 2 -> 3' '^  bogdan: locul 3 -> 2 (doar locul)'
grep -q 'checker-ul s-a schimbat' r2.iesire && greseste "r2: the checker is said to have changed"
printf '0\n' > concurenti/cristi/3.out
rejudeca r3 r2 "$bin/checker" '^    testul 3: 6 -> 0 (raspunsul concurentului s-a schimbat: 3.out are alt continut'
rejudeca r4 r3 "$lucru/checker-nou" '^  checker-ul s-a schimbat: checker .* (sha256 [0-9a-f]*) -> checker '
mkdir concurenti/elena
cp comisie/1.out concurenti/elena/
mv concurenti/dan dan
rejudeca r5 r4 "$bin/checker" '^  elena: nou (total 2, locul 4)' '^  dan: nu mai este judecat (avea 67, locul 3)' \
    '^  cristi: locul 4 -> 3 (doar locul)'
mv dan concurenti/dan
rm -r concurenti/elena
rejudeca r6 r-vechi "$bin/checker" 'dosarul vechi nu are manifest' \
    '^    testul 7: 7 -> 14 (motiv necunoscut: dosarul vechi nu are manifest)'

python3 - r2/rezultate.json r2/rezultate.html <<'PY' || greseste "r2: the JSON or the page lacks the changes"
import json, sys
j = json.load(open(sys.argv[1], encoding="utf-8"))
f = j["fata_de"]
c = {x["nume"]: x for x in f["concurenti"]}
assert f["cu_manifest"] and f["teste_comisie_schimbate"] == ["7"], f
assert c["ana"]["fel"] == "schimbat" and (c["ana"]["total_vechi"], c["ana"]["total_nou"]) == (93, 100), c["ana"]
assert c["ana"]["teste"] == [{"id": "7", "vechi": 7, "nou": 14,
                              "de_ce": "raspunsul comisiei la testul 7 s-a schimbat"}], c["ana"]
assert c["bogdan"]["fel"] == "doar_locul" and (c["bogdan"]["loc_vechi"], c["bogdan"]["loc_nou"]) == (3, 2), c
pagina = open(sys.argv[2], encoding="utf-8").read()
assert -1 < pagina.find('<section id="fata-de">') < pagina.find('<table id="clasament">'), "the section is not above"
PY
# A folder that cannot be compared is refused before anything is judged.
rc=0; judeca comisie concurenti -o r7 --fata-de r-neterminat > /dev/null 2>&1 || rc=$?
[ "$rc" = 2 ] && [ ! -e r7 ] || greseste "--fata-de an unfinished folder: exit $rc"

# The one contestant of a folder of contestants, with no answer and a folder of its own: checked
# as the contestant judged, not taken for the folder of the contestants in it.
mkdir -p unul/ana/surse
judeca comisie unul -o r8 -q 2> /dev/null || greseste "one contestant with a folder: exit $?"
rc=0; judeca --verifica r8 > v8.iesire 2>&1 || rc=$?
[ "$rc" = 0 ] || greseste "--verifica, one contestant with a folder: exit $rc: $(cat v8.iesire)"

[ "$esec" = 0 ] && echo "manifest, --verifica and --fata-de say what they must"
exit "$esec"
