#!/usr/bin/env bash
# The shells for judge systems, end to end, on a table of answer pairs: each must give the
# outcome and points its interface asks for, and all of them, with the checker, must agree.
#
#   judecatori.sh <dir holding checker, checker-testlib, checker-icpc, checker-cms, checker-dmoj> <scratch dir>
set -euo pipefail
bin=$(realpath "$1")
lucru=$2
rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"

esec=0
gresit() { echo "FAIL [$caz] $*"; esec=1; }

# name | committee's file | its bytes (printf %b, or - for no file) | contestant's bytes |
# outcome (C correct, P partial, I incorrect, E the judge's error) | points, or for E the
# cause that every shell must name (a committee's file of / is a directory) | where testlib
# has words of its own for it, testlib's (its checker-testlib must write them)
cazuri=$(cat <<'TABEL'
corect|07.ans|12\n1 5 9\n|12 1 5 9\n|C|14
partial|07.ans|12\n1 5 9\n|12 1 5 8\n|P|7
incorect|07.ans|12\n1 5 9\n|13 1 5 9\n|I|0
crlf_si_sub|03.ans|12\n1 5 9\n|12\r\n1\r\n5\r\n9\r\n\x1a 7 7|C|6
sub_taie_raspunsul|10.a|12\n1 5 9\n|12 1 5\x1a 9|P|10
binar|3.ans|12\n1 5 9\n|\x8f\x00\xff\x1b[2J\xcd|I|0
gol|3.ans|12\n1 5 9\n||I|0
baze|9.ans|12\n1 5 9\n|014 0x1 05 011|C|16
test_zero|0.ans|12\n1 5 9\n|12 1 5 9|C|0
comisie_fara_raspuns|4.ans|lungime 12\n|12 1 5 9|E|no integer at the start
comisie_lipsa|4.ans|-|12 1 5 9|E|No such file or directory|Answer file not found: "4.ans"
comisie_director|4.ans|/|12 1 5 9|E|Is a directory
TABEL
)

while IFS='|' read -r caz fisier comisie concurent rezultat puncte testlib_mesaj; do
    d="$lucru/$caz"
    mkdir -p "$d/fb" "$d/fb2" "$d/checker"
    cd "$d"
    case $comisie in
        -) ;;
        /) mkdir "$fisier" ;;
        *) printf '%b' "$comisie" > "$fisier" ;;
    esac
    printf '%b' "$concurent" > out
    : > in

    # testlib
    rc=0; "$bin/checker-testlib" in out "$fisier" 2> testlib.err || rc=$?
    m=$(cat testlib.err)
    case $rezultat in
        C) [ "$rc" = 0 ] && [[ $m == "ok "* ]] || gresit "testlib: exit $rc, $m" ;;
        P) [ "$rc" = 7 ] && [[ $m == "points $puncte "* ]] || gresit "testlib: exit $rc, $m" ;;
        I) [ "$rc" = 1 ] && [[ $m == "wrong answer "* ]] || gresit "testlib: exit $rc, $m" ;;
        E) [ "$rc" = 3 ] && [[ $m == "FAIL "*"${testlib_mesaj:-$puncte}" ]] || gresit "testlib: exit $rc, $m" ;;
    esac
    rc=0; "$bin/checker-testlib" in out "$fisier" raport.xml -appes 2> /dev/null || rc=$?
    case $rezultat in
        C) grep -q '<result outcome = "accepted">' raport.xml || gresit "testlib xml: $(cat raport.xml)" ;;
        P) grep -q "<result outcome = \"points\" points = \"$puncte.0\">$puncte " raport.xml || gresit "testlib xml: $(cat raport.xml)" ;;
        I) grep -q '<result outcome = "wrong-answer">' raport.xml || gresit "testlib xml: $(cat raport.xml)" ;;
        E) grep -q '<result outcome = "fail">' raport.xml || gresit "testlib xml: $(cat raport.xml)" ;;
    esac

    # ICPC, the feedback directory with and without a trailing slash; the output on a pipe
    for fb in fb/ fb2; do
        rc=0; cat out | "$bin/checker-icpc" in "$fisier" "$fb" || rc=$?
        f=${fb%/}
        case $rezultat in
            C | P) [ "$rc" = 42 ] && [ "$(cat "$f/score.txt")" = "$puncte" ] || gresit "icpc $fb: exit $rc, score $(cat "$f/score.txt" 2>&1)" ;;
            I) [ "$rc" = 43 ] && [ ! -e "$f/score.txt" ] || gresit "icpc $fb: exit $rc" ;;
            E) [ "$rc" = 1 ] && grep -q "$puncte" "$f/judgemessage.txt" && [ ! -e "$f/score.txt" ] || gresit "icpc $fb: exit $rc" ;;
        esac
        if LC_ALL=C grep -q -a -P '[^\x0a\x20-\x7e]' "$f"/*.txt; then gresit "icpc $fb: feedback not plain ASCII"; fi
    done

    # CMS
    rc=0; "$bin/checker-cms" in "$fisier" out > cms.out 2> cms.err || rc=$?
    prima=$(head -n 1 cms.err)
    case $rezultat in
        C) [ "$rc" = 0 ] && [ "$(cat cms.out)" = 1.0 ] && [ "$prima" = translate:success ] || gresit "cms: $rc $(cat cms.out cms.err)" ;;
        P) [ "$rc" = 0 ] && [ "$(cat cms.out)" = 0.5 ] && [ "$prima" = translate:partial ] || gresit "cms: $rc $(cat cms.out cms.err)" ;;
        I) [ "$rc" = 0 ] && [ "$(cat cms.out)" = 0.0 ] && [ "$prima" = translate:wrong ] || gresit "cms: $rc $(cat cms.out cms.err)" ;;
        E) [ "$rc" != 0 ] && grep -q "$puncte" cms.err || gresit "cms: $rc" ;;
    esac

    # DMOJ, a coci checker: the fraction alone on a line of standard error, the judge's error
    # exit 3 with its cause on standard output
    rc=0; "$bin/checker-dmoj" in out "$fisier" > dmoj.out 2> dmoj.err || rc=$?
    case $rezultat in
        C) [ "$rc" = 0 ] && [ "$(cat dmoj.out)" = Correct ] && ! grep -q '^partial' dmoj.err || gresit "dmoj: $rc $(cat dmoj.out dmoj.err)" ;;
        P) [ "$rc" = 7 ] && [ "$(head -n 1 dmoj.err)" = "partial 1/2" ] || gresit "dmoj: $rc $(cat dmoj.out dmoj.err)" ;;
        I) [ "$rc" = 1 ] && [ "$(cat dmoj.out)" = "Wrong answer" ] || gresit "dmoj: $rc $(cat dmoj.out dmoj.err)" ;;
        E) [ "$rc" = 3 ] && grep -q "$puncte" dmoj.out || gresit "dmoj: $rc $(cat dmoj.out dmoj.err)" ;;
    esac

    # The checker itself, on the same pair, must agree on the points.
    stem=${fisier%.*}
    [ -f "$fisier" ] && cp "$fisier" "checker/$stem.out"
    cp out checker/tulbixa.out
    (cd checker && setsid -w "$bin/checker" "$stem" > /dev/null)
    linie=$(tr -d '\r' < checker/punctaj.txt)
    case $rezultat in
        E) [ -z "$linie" ] || gresit "checker wrote $linie for the judge's error" ;;
        *) [ "$linie" = "$puncte" ] || gresit "checker wrote '$linie', the shells $puncte" ;;
    esac
    cd "$lucru"
done <<<"$cazuri"

# A contestant's output that is there and cannot be opened is the judge's error, never an
# empty answer nor a wrong output format: an output that its reader may not read (as nobody,
# where we are root).
caz=iesire_nedeschisa
d="$lucru/$caz"
mkdir -p "$d"
cd "$d"
printf '12\n1 5 9\n' > 07.ans
printf '12 1 5 9\n' > out
: > in
chmod 755 "$d" && chmod 000 out
cine=()
[ "$(id -u)" != 0 ] || cine=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if "${cine[@]}" test -r 07.ans && "${cine[@]}" test -x "$bin/checker-testlib"; then
    rc=0; "${cine[@]}" "$bin/checker-testlib" in out 07.ans 2> testlib.err || rc=$?
    [ "$rc" = 3 ] && grep -qx "FAIL the contestant's output out: Permission denied" testlib.err ||
        gresit "testlib: exit $rc, $(cat testlib.err)"
    rc=0; "${cine[@]}" "$bin/checker-cms" in 07.ans out > cms.out 2> cms.err || rc=$?
    [ "$rc" != 0 ] && [ ! -s cms.out ] && grep -q "the contestant's output: Permission denied" cms.err ||
        gresit "cms: exit $rc, $(cat cms.out cms.err)"
    rc=0; "${cine[@]}" "$bin/checker-dmoj" in out 07.ans > dmoj.out 2> dmoj.err || rc=$?
    [ "$rc" = 3 ] && [ "$(cat dmoj.out)" = "the contestant's output: Permission denied" ] ||
        gresit "dmoj: exit $rc, $(cat dmoj.out dmoj.err)"
else
    echo "nobody cannot reach $d: an output that cannot be read is not tried"
fi
cd "$lucru"

# Where the test comes from: the judge's own statement of it (ICPC's first validator flag,
# testlib's --group) when it holds a number, else the answer file's name, else nowhere, which
# is the judge's error. The answer has the length alone right, so the points name the test.
# CMS and DMOJ are told no test and need none.
#
# name | answer file | the statement (- none) | the half points, or E: the test unknown
teste=$(cat <<'TABEL'
numele|07.ans|-|7
numele_zero|0.ans|-|0
spusul_inaintea_numelui|07.ans|5|4
spusul_zero|07.ans|0|0
spusul_pe_testdata|testdata.out|9|8
spusul_fara_numar|07.ans|samples|7
testdata|testdata.out|-|E
answer|answer.txt|-|E
fara_numar|x.ans|-|E
nici_spusul_nici_numele|testdata.out|samples|E
TABEL
)

while IFS='|' read -r caz fisier spus puncte; do
    d="$lucru/test_$caz"
    mkdir -p "$d/fb"
    cd "$d"
    printf '12\n1 5 9\n' > "$fisier"
    printf '12 1 5 8\n' > out
    : > in
    steag=() grupa=()
    [ "$spus" = - ] || steag=("$spus") grupa=(--group "$spus")

    rc=0; "$bin/checker-testlib" "${grupa[@]}" in out "$fisier" 2> testlib.err || rc=$?
    m=$(cat testlib.err)
    case $puncte in
        E) [ "$rc" = 3 ] && [[ $m == "FAIL the test is unknown: "*" $fisier holds its number" ]] || gresit "testlib: exit $rc, $m" ;;
        *) [ "$rc" = 7 ] && [[ $m == "points $puncte "* ]] || gresit "testlib: exit $rc, $m" ;;
    esac

    rc=0; "$bin/checker-icpc" in "$fisier" fb "${steag[@]}" < out || rc=$?
    case $puncte in
        E) [ "$rc" = 1 ] && grep -q "^the test is unknown: .* $fisier holds its number$" fb/judgemessage.txt &&
            [ ! -e fb/score.txt ] && [ ! -e fb/teammessage.txt ] || gresit "icpc: exit $rc, $(cat fb/*.txt)" ;;
        *) [ "$rc" = 42 ] && [ "$(cat fb/score.txt)" = "$puncte" ] || gresit "icpc: exit $rc, $(cat fb/*.txt)" ;;
    esac

    rc=0; "$bin/checker-cms" in "$fisier" out > cms.out 2> cms.err || rc=$?
    [ "$rc" = 0 ] && [ "$(cat cms.out)" = 0.5 ] || gresit "cms: $rc $(cat cms.out cms.err)"
    rc=0; "$bin/checker-dmoj" in out "$fisier" > dmoj.out 2> dmoj.err || rc=$?
    [ "$rc" = 7 ] && [ "$(head -n 1 dmoj.err)" = "partial 1/2" ] || gresit "dmoj: $rc $(cat dmoj.out dmoj.err)"
    cd "$lucru"
done <<<"$teste"

# checker-icpc with its standard input closed: the judge gave no team output, its own error,
# never a wrong answer. The committee's answer must not stand in for it on descriptor 0:
# closed standard descriptors are opened on /dev/null at the start (platforma::porneste).
caz=intrare_inchisa
d="$lucru/$caz"
mkdir -p "$d/fb"
cd "$d"
printf '12\n1 5 9\n' > 07.ans
: > in
rc=0; "$bin/checker-icpc" in 07.ans fb <&- || rc=$?
[ "$rc" = 1 ] && [ ! -e fb/score.txt ] && [ ! -e fb/teammessage.txt ] &&
    [ "$(cat fb/judgemessage.txt)" = "the contestant's output: Bad file descriptor" ] || gresit "icpc: exit $rc, $(cat fb/*.txt)"
cd "$lucru"

# An I/O error while the committee's answer is read is the judge's error, with the system's
# reason, never a verdict on part of the answer (strace's fault injection, where there is one).
if command -v strace > /dev/null; then
    caz=eroare_citire
    d="$lucru/$caz"
    mkdir -p "$d/fb"
    cd "$d"
    printf '12\n1 5 9\n' > 07.ans
    printf '12\n1 5 9\n' > echipa
    : > in
    rc=0
    ASAN_OPTIONS=detect_leaks=0 strace -qq -o /dev/null -P "$d/07.ans" -e trace=read -e inject=read:error=EIO \
        "$bin/checker-icpc" in 07.ans fb 7 < echipa || rc=$?
    [ "$rc" = 1 ] && [ ! -e fb/score.txt ] &&
        [ "$(cat fb/judgemessage.txt)" = "the committee's answer 07.ans: Input/output error" ] ||
        gresit "icpc, read error: exit $rc, $(cat fb/*.txt)"
    cd "$lucru"
else
    echo "note: no strace here; the read error of the shells is not tried"
fi

[ "$esec" = 0 ] && echo "every shell agrees on $(wc -l <<<"$cazuri") cases and takes the test from $(wc -l <<<"$teste") calls"
exit "$esec"
