#!/usr/bin/env bash
# judeca stopped by each signal that a terminal, a judge's script or a resource limit sends,
# and run where the machine cannot give it all it asks:
#
# - SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM and SIGXCPU, each once some
#   reports are written and while a checker runs: exit 128 and the signal's number, the
#   message, no checker left, nothing in TMPDIR, no results folder;
# - SIGHUP under nohup, which judeca was started ignoring: ignored, and a SIGTERM after it is not;
# - an address-space limit under which 64 threads cannot all start (-j 64): the contest judged
#   with those that could, the results byte for byte those of a run without the limit, and
#   the threads that could not start listed;
# - standard output closed by its reader before the table is written (as by `| head -1`
#   once it has its line): the write error listed, exit 1, the results folder whole.
#
# A sanitized build (third argument ON) cannot live under an address-space limit, and skips it.
#
#   semnale.sh <dir of judeca and checker> <scratch dir> [sanitized: ON|OFF]
set -euo pipefail
# The page and the JSON carry the day the contest was judged: one fixed day, for every run.
export SOURCE_DATE_EPOCH=1766534400
bin=$(realpath "$1")
lucru=$(realpath -m "$2")
sanitizat=${3:-OFF}
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$lucru"
mkdir -p "$lucru/tmp"
cd "$lucru"
export TMPDIR="$lucru/tmp"
# Background jobs of a script start with SIGINT and SIGQUIT ignored, unless each has a job of
# its own; judeca keeps a signal that it was started ignoring.
set -m

esec=0
greseste() { echo "FAIL: $*"; esec=1; }
# No scratch folder of judeca's is left behind; what is, goes, so that the next case does not find it.
fara_resturi() {
    [ -z "$(ls -A "$TMPDIR")" ] || greseste "$1: left in TMPDIR: $(ls "$TMPDIR")"
    rm -rf "${TMPDIR:?}"/*
}

cp -r "$src/examples/comisie" comisie
# 64 contestants, half with the example contestant's answers and half with the committee's.
mkdir concurenti
for i in $(seq -w 64); do
    if [ $((10#$i % 2)) = 0 ]; then d=$src/examples/concurent; else d=comisie; fi
    cp -r "$d" "concurenti/c$i"
done

# A checker that judges tests 1 to 3 and then runs a sleep of a name of its own for each case,
# so that a checker left behind can be found.
cat > lent.sh <<SH
#!/bin/sh
case "\$1" in
1|2|3) exec "$bin/checker" "\$@" ;;
*) exec "$lucru/\$SEMN" 60 ;;
esac
SH
chmod +x lent.sh
# Whether a sleeping checker is still alive, once those killed have had two seconds to go;
# whatever is, is ended, so that the next case does not find it.
vii() {
    local i
    for i in $(seq 40); do
        pgrep -f "$lucru/$SEMN" > /dev/null || return 1
        sleep 0.05
    done
    pgrep -f "$lucru/$SEMN" | xargs -r kill -9
    return 0
}
# Starts judeca on two contestants with the slow checker, through the command given before
# it, and waits until a slow checker runs; the reports of the tests before are written
# meanwhile.
porneste_lent() {
    export SEMN="judeca-semnal-$$-$1"
    shift
    cp "$(command -v sleep)" "$SEMN"
    rm -rf r-semnal "${TMPDIR:?}"/*
    "$@" "$bin/judeca" comisie concurenti/c01 concurenti/c02 -o r-semnal -j 2 --checker ./lent.sh \
        > /dev/null 2> r-semnal.erori &
    pid=$!
    local i
    for i in $(seq 200); do
        pgrep -f "$lucru/$SEMN" > /dev/null && break
        sleep 0.05
    done
    sleep 0.2
}

for s in INT TERM HUP QUIT USR1 USR2 ALRM XCPU; do
    porneste_lent "$s"
    kill -"$s" "$pid"
    rc=0
    wait "$pid" || rc=$?
    [ "$rc" = $((128 + $(kill -l "$s"))) ] || greseste "SIG$s: exit $rc"
    grep -qF "judeca a fost intrerupta (SIG$s)" r-semnal.erori || greseste "SIG$s: $(cat r-semnal.erori)"
    [ ! -e r-semnal ] || greseste "SIG$s: a results folder was left: $(find r-semnal | head -5)"
    vii && greseste "SIG$s: a checker outlived judeca"
    fara_resturi "SIG$s"
done

# Under nohup, a hang-up is not the end of the run; a SIGTERM still is.
porneste_lent nohup nohup
kill -HUP "$pid"
sleep 0.3
kill -TERM "$pid" 2> /dev/null || true
rc=0
wait "$pid" || rc=$?
[ "$rc" = 143 ] && grep -qF 'judeca a fost intrerupta (SIGTERM)' r-semnal.erori ||
    greseste "SIGHUP under nohup: exit $rc: $(cat r-semnal.erori)"
vii && greseste "SIGHUP under nohup: a checker outlived judeca"
fara_resturi "SIGHUP under nohup"

# 64 threads of 8 MiB stacks each do not fit in 300 MB, nor do glibc's heaps for them.
if [ "$sanitizat" = ON ]; then
    echo "note: a sanitized build cannot run under an address-space limit; skipped"
else
    timeout 120 "$bin/judeca" comisie concurenti/* -o r-liber -j 64 -q 2> r-liber.erori ||
        greseste "64 threads without a limit: $(cat r-liber.erori)"
    rc=0
    (ulimit -s 8192 && ulimit -v 300000 && exec timeout 120 "$bin/judeca" comisie concurenti/* -o r-strans -j 64 -q \
        2> r-strans.erori) || rc=$?
    [ "$rc" = 0 ] || greseste "address-space limit: exit $rc: $(head -5 r-strans.erori)"
    tr -d '\r' < r-strans.erori |
        grep -qxE 'Atentie: firele de lucru: doar [0-9]+ din cele 64 au putut fi pornite; judecarea a continuat cu ele' ||
        greseste "address-space limit, warned as: $(head -5 r-strans.erori)"
    grep -q '"avertismente": \[$' r-strans/rezultate.json && grep -q 'class="avertisment"' r-strans/rezultate.html ||
        greseste "address-space limit: the results do not say fewer threads ran"
    [ -e r-strans/rezultate.csv ] && diff -r -x rezultate.json -x rezultate.html r-liber r-strans > /dev/null ||
        greseste "address-space limit: the results differ from those without it"
    fara_resturi "address-space limit"
fi

# The table's reader gone before the table: the checker waits until it has gone.
printf '#!/bin/sh\nwhile [ ! -e "%s/inchis" ]; do sleep 0.01; done\nexec "%s/checker" "$@"\n' "$lucru" "$bin" > dupa.sh
chmod +x dupa.sh
{
    rc=0
    "$bin/judeca" comisie concurenti/c01 concurenti/c02 -o r-teava --checker ./dupa.sh 2> r-teava.erori || rc=$?
    echo "$rc" > r-teava.cod
} | { exec 0<&-; touch inchis; }
[ "$(cat r-teava.cod)" = 1 ] || greseste "closed standard output: exit $(cat r-teava.cod)"
asteptat='Probleme (testele lor nu au puncte):
  iesirea standard: tabelul nu poate fi scris: Broken pipe'
[ "$(tr -d '\r' < r-teava.erori)" = "$asteptat" ] || greseste "closed standard output, listed as: $(cat r-teava.erori)"
"$bin/judeca" comisie concurenti/c01 concurenti/c02 -o r-intreg -q 2> /dev/null || greseste "a clean run failed"
python3 "$src/tests/scripturi/la_fel.py" r-intreg r-teava || greseste "closed standard output: the results folder is not whole"
fara_resturi "closed standard output"

[ "$esec" = 0 ] && echo "judeca ended cleanly on every signal and every limit"
exit "$esec"
