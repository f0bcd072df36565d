#!/usr/bin/env bash
# judeca under faults: a contest of 40 contestants judged once as it should be, then in
# rounds where the checker's runs fail at random. In each round the checker is a wrapper that,
# drawn per run, runs the checker, kills itself before it or after it (the score line already
# written), exits 3, sleeps past -t, writes garbage, adds a second score line or leaves a
# process behind; the scratch disk (a 256 KiB tmpfs as TMPDIR) fills and empties at random
# moments; judeca runs under a descriptor limit that some runs cannot live with, and now and
# then a file-size limit. Whatever happens:
#
# - a test not listed among the problems has the clean run's score, report and score line;
#   a listed one has an empty cell; the total is the sum of the cells;
# - judeca exits 1 exactly when it lists a problem, and with 0 the results are the clean run's;
# - no process of the wrapper outlives judeca, and no scratch folder is left in TMPDIR.
#
# The contest, each round's limits and the wrapper's draws come from the seed printed first:
# DEFECTE_SAMANTA=<seed> replays them (the full disk and the descriptor limit strike by
# timing, and do not replay exactly).
# Without root, the tmpfs is mounted in a user namespace; where neither can mount, that part
# is skipped.
#
# A sanitizer's runtime needs descriptors of its own: a sanitized build (third argument ON)
# runs every round without a descriptor limit, which would only fail the sanitizer.
#
#   defecte.sh <dir of judeca and checker> <scratch dir> [sanitized: ON|OFF]
set -euo pipefail
# The page and the JSON carry the day the contest was judged: one fixed day, for every run.
export SOURCE_DATE_EPOCH=1766534400
bin=$(realpath "$1")
lucru=$(realpath -m "$2")
sanitizat=${3:-OFF}

# A mount namespace of our own: the tmpfs is nobody else's, and goes with the last process.
if [ -z "${DEFECTE_SPATIU:-}" ] && command -v unshare > /dev/null; then
    export DEFECTE_SPATIU=1
    if [ "$(id -u)" = 0 ]; then spatiu=(--mount); else spatiu=(--user --map-root-user --mount); fi
    if unshare "${spatiu[@]}" true 2> /dev/null; then
        exec unshare "${spatiu[@]}" bash "$0" "$@"
    fi
fi
command -v python3 > /dev/null || { echo "python3 is not installed: skipped"; exit 77; }

samanta=${DEFECTE_SAMANTA:-$RANDOM}
echo "seed $samanta (DEFECTE_SAMANTA=$samanta replays it)"
RANDOM=$samanta
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"

esec=0
greseste() { echo "FAIL: $*"; esec=1; }

# The contest: each answer right, half right, wrong, garbage or missing.
mkdir comisie
cp "$src"/examples/comisie/*.out comisie/
elevi=()
for c in $(seq -w 40); do
    e=elev$c
    elevi+=("$e")
    mkdir "$e"
    for n in $(seq 10); do
        case $((RANDOM % 6)) in
            0 | 1) cp comisie/$n.out "$e/" ;;
            2) awk 'NR == 1 { print; next } { $1 = $1 + 1000 } 1' comisie/$n.out > "$e/$n.out" ;;
            3) awk 'NR == 1 { $1 = $1 + 1 } 1' comisie/$n.out > "$e/$n.out" ;;
            4) printf 'drumul are lungimea 12\n' > "$e/$n.out" ;;
            5) ;;
        esac
    done
done

# The wrapper. Its draw depends on the round, the contestant (judeca numbers the scratch
# folder after it) and the test, not on the order the runs come in.
marcaj=$lucru/invelis
cat > invelis <<'EOF'
#!/usr/bin/env bash
RANDOM=$(( (DEFECTE_RUNDA * 100 + 10#${PWD##*/}) * 100 + 10#$1 ))
: $RANDOM
k=$((RANDOM % 200))
((k >= DEFECTE_PRAG)) || k=199
checker=$DEFECTE_BIN/checker
if ((k < 1)); then
    (exec -a "$DEFECTE_MARCAJ.somn" sleep 30)  # past -t, in a process of its own
elif ((k < 5)); then
    kill -9 $$
elif ((k < 11)); then
    "$checker" "$@"  # its line in punctaj.txt, and yet killed
    kill -9 $$
elif ((k < 15)); then
    exit 3
elif ((k < 19)); then
    head -c 100 /dev/urandom
elif ((k < 23)); then
    "$checker" "$@"
    printf '3\r\n' >> punctaj.txt
elif ((k < 29)); then
    # A process left behind by a run that goes well.
    (exec -a "$DEFECTE_MARCAJ.ramas" sleep 30) > /dev/null 2>&1 &
    exec "$checker" "$@"
else
    exec "$checker" "$@"
fi
EOF
chmod +x invelis

# The scratch disk: a small tmpfs, or a plain folder where none can be mounted.
mkdir tmp
if mount -t tmpfs -o size=256k tmpfs tmp 2> /dev/null; then
    plin=1
else
    plin=
    echo "tmpfs cannot be mounted here: the full scratch disk is skipped"
fi
umplere=
trap '[ -z "$umplere" ] || kill "$umplere"; ! mountpoint -q "$lucru/tmp" || umount -l "$lucru/tmp"' EXIT
# Fills the disk for a moment, now and then.
umple() {  # <seed>
    RANDOM=$1
    local s
    while :; do
        printf -v s '0.%03d' $((RANDOM % 200))
        sleep "$s"
        head -c 1M /dev/zero > tmp/plin 2> /dev/null || true
        printf -v s '0.%03d' $((RANDOM % 20))
        sleep "$s"
        rm -f tmp/plin
    done
}

# The scratch folders and the wrapper's processes are gone when judeca is: the ones killed
# may take a moment to die, the ones left alive sleep far longer.
curat_dupa() {  # <what>
    python3 - "$marcaj" <<'PY' || greseste "$1: $(cat ramase)"
import os, sys, time
marcaj = sys.argv[1].encode()
for _ in range(50):
    vii = []
    for p in os.listdir("/proc"):
        if not p.isdigit() or int(p) == os.getpid():
            continue
        try:
            cmd = open(f"/proc/{p}/cmdline", "rb").read()
            stare = open(f"/proc/{p}/stat", "rb").read().rsplit(b")", 1)[1].split()[0]
        except OSError:
            continue
        if marcaj in cmd and stare != b"Z":
            vii.append(cmd.replace(b"\0", b" ").decode(errors="replace"))
    if not vii:
        break
    time.sleep(0.1)
ramase = vii
for f in os.listdir("tmp"):
    if f.startswith("judeca-"):
        fisiere = [os.path.join(d, x) for d, _, fs in os.walk(os.path.join("tmp", f)) for x in fs]
        ramase.append(f"tmp/{f} left with {len(fisiere)} files, such as {fisiere[:3]}")
open("ramase", "w").write("; ".join(ramase))
sys.exit(1 if ramase else 0)
PY
    rm -rf tmp/judeca-*
}

# The clean run, with the checker itself.
rc=0
TMPDIR=$lucru/tmp "$bin/judeca" comisie "${elevi[@]}" -o curat -j 8 > curat.iesire 2> curat.erori || rc=$?
[ "$rc" = 0 ] && [ ! -s curat.erori ] || greseste "the clean run exited $rc: $(cat curat.erori)"
curat_dupa "the clean run"

# Rounds 1 to 6 with every fault; round 7 with the wrapper's processes left behind alone,
# which must change nothing.
for r in 1 2 3 4 5 6 7; do
    j=$((1 + RANDOM % 8))
    # With five descriptors no run finds one; with about two more than the jobs, some do not.
    if ((RANDOM % 3 == 0)); then
        n=unlimited
    elif ((j < 4)); then
        n=$((5 + RANDOM % 2))
    else
        n=$((j + 2 + RANDOM % 2))
    fi
    # The CSV and the page, the largest files, do not fit in 1 KiB; the page not in 4.
    case $((RANDOM % 6)) in 0) f=1 ;; 1) f=4 ;; *) f=unlimited ;; esac
    [ "$sanitizat" != ON ] || n=unlimited
    prag=0 t=1 defecte="every fault of the wrapper" disc=$plin
    if [ "$r" = 7 ]; then
        n=unlimited f=unlimited prag=23 t=30 defecte="the wrapper's processes left behind alone" disc=
    fi
    echo "round $r: -j $j, ulimit -n $n, ulimit -f $f, $defecte${disc:+, the scratch disk filling}"
    if [ -n "$disc" ]; then
        umple $((samanta + r)) &
        umplere=$!
    fi
    # Its problems through a pipe, which no file-size limit cuts short; every redirection made
    # before the limits, which leave the shell no descriptor to make one with. Below the limit
    # judeca has only 0, 1 and 2: a descriptor left open by whoever started the test (ctest
    # leaves its log on 3) would take a place the draw leaves it, and with five, one more
    # would leave it none to read the committee's folder with.
    set +e
    (
        if [ "$n" != unlimited ]; then
            for ((d = 3; d < n; d++)); do exec {d}>&-; done
            ulimit -n "$n"
        fi
        ulimit -f "$f"
        DEFECTE_RUNDA=$((samanta * 16 + r)) DEFECTE_BIN=$bin DEFECTE_MARCAJ=$marcaj DEFECTE_PRAG=$prag TMPDIR=$lucru/tmp \
            exec "$bin/judeca" comisie "${elevi[@]}" -o r$r -j "$j" -t "$t" --checker invelis
    ) 2>&1 > /dev/null | cat > r$r.erori
    rc=${PIPESTATUS[0]}
    set -e
    if [ -n "$umplere" ]; then
        kill "$umplere"
        wait "$umplere" 2> /dev/null || true
        umplere=
        rm -f tmp/plin
    fi
    [ "$r" != 7 ] || [ "$rc" = 0 ] || greseste "round 7 exited $rc"
    SCRIPTURI=$src/tests/scripturi python3 - curat r$r r$r.erori "$rc" <<'PY' || greseste "round $r"
import csv, json, os, re, sys

sys.path.insert(0, os.environ["SCRIPTURI"])
from la_fel import fara_manifest


def fara_avertismente(rel, date):
    """A results file without the manifest and the warnings, which change no result (a checker
    that could not say its version under the wrapper's faults)."""
    date = fara_manifest(rel, date)
    if rel == "rezultate.json":
        j = json.loads(date)
        j.pop("avertismente", None)
        return json.dumps(j, sort_keys=True).encode()
    if rel == "rezultate.html":
        return re.sub(rb'<p class="avertisment">.*?</p>\n', b"", date)
    return date

curat, runda, erori, rc = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
gresit = []
antet = "Probleme (testele lor nu au puncte):"
# Warnings change no result (a checker that could not say its version under the limits).
linii = [l for l in open(erori, encoding="utf-8", errors="replace").read().replace("\r", "").splitlines()
         if not l.startswith("Atentie: ")]
probleme = linii[1:] if linii[:1] == [antet] else linii
teste, elevi, fisiere = set(), set(), []
for l in probleme:
    if m := re.fullmatch(r"  ([^,:]+), testul (\w+): .+", l):
        teste.add((m[1], m[2]))
    elif m := re.fullmatch(r"  rezultatele: .+", l):
        fisiere.append(l)
    elif m := re.fullmatch(r"  ([^,:]+): .+", l):
        elevi.add(m[1])
    else:
        gresit.append(f"not a problem line: {l!r}")
if probleme and linii[:1] != [antet]:
    gresit.append("the problems have no header")
if rc != (1 if probleme else 0):
    gresit.append(f"exit status {rc} with {len(probleme)} problems")


def tabel(d):
    with open(os.path.join(d, "rezultate.csv"), encoding="utf-8", newline="") as f:
        return list(csv.reader(f))


def citeste(*p):
    try:
        return open(os.path.join(*p), "rb").read()
    except FileNotFoundError:
        return None


asteptat = tabel(curat)
if any("rezultate.csv" in l for l in fisiere):
    pass
elif not os.path.exists(os.path.join(runda, "rezultate.csv")):
    gresit.append("no rezultate.csv, and it is not listed")
else:
    primit = tabel(runda)
    # The rows by place: a listed test moves its contestant, so rows are matched by name.
    randuri = {x[0]: x for x in primit[1:]}
    if primit[0] != asteptat[0] or sorted(x[0] for x in primit) != sorted(x[0] for x in asteptat):
        gresit.append("the CSV has other rows or columns")
    else:
        # Columns: the name, a test each, the total, the place; "-" a missing answer (0 points).
        ids = asteptat[0][1:-2]
        for a in asteptat[1:]:
            p = randuri[a[0]]
            e = a[0]
            for k, id in enumerate(ids, 1):
                if (e, id) in teste:
                    if p[k] != "":
                        gresit.append(f"{e}, test {id}: listed, yet {p[k]} points")
                    continue
                if p[k] != a[k]:
                    gresit.append(f"{e}, test {id}: {p[k]!r} points, {a[k]!r} in the clean run")
                for nume in (id + ".txt", id + ".utf8.txt"):
                    if citeste(runda, "concurenti", e, nume) != citeste(curat, "concurenti", e, nume):
                        gresit.append(f"{e}: {nume} is not the clean run's")
            if p[-2] != str(sum(int(x) for x in p[1:-2] if x not in ("", "-"))):
                gresit.append(f"{e}: the total {p[-2]} is not the sum of {p[1:-2]}")
            if e not in elevi:
                # The score file: the clean run's lines, without those of the listed tests.
                linii = [f"{'0' if a[k] == '-' else a[k]}\r\n" for k, id in enumerate(ids, 1) if (e, id) not in teste]
                if citeste(runda, "concurenti", e, "punctaj.txt") != ("".join(linii).encode() if linii else None):
                    gresit.append(f"{e}: punctaj.txt is not the clean run's without the listed tests")
if rc == 0:
    for baza, _, nume in os.walk(curat):
        for f in nume:
            rel = os.path.relpath(os.path.join(baza, f), curat)
            if fara_avertismente(rel, citeste(runda, rel) or b"") != fara_avertismente(rel, citeste(curat, rel) or b""):
                gresit.append(f"exit 0, yet {rel} is not the clean run's")
    if sum(len(n) for _, _, n in os.walk(runda)) != sum(len(n) for _, _, n in os.walk(curat)):
        gresit.append("exit 0, yet the results folder has other files")
print(f"  {len(probleme)} problems listed")
for g in gresit[:20]:
    print("  " + g)
sys.exit(1 if gresit else 0)
PY
    curat_dupa "round $r"
done

[ "$esec" = 0 ] && echo "every score under faults is the clean run's or listed"
exit "$esec"
