#!/usr/bin/env bash
# A testlib checker called in every form testlib itself accepts, compared byte for byte with
# what testlib writes: standard error, the result file (plain and -appes/-APPES XML) and the
# exit status; --testset and --group taken out wherever they stand, the group's test before
# the answer file's name; a missing output file a presentation error; a test that neither
# names a FAIL.
#
#   testlib.sh <scratch dir> <checker> [<checker> ...]
set -euo pipefail
lucru=$(realpath -m "$1")
shift
programe=()
for c in "$@"; do programe+=("$(realpath "$c")"); done
set -- "${programe[@]}"
rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"
printf 'in\n' > in
printf '12\n1 5 9\n' > 7.ans
cp 7.ans answer.txt
printf '12 1 5 8\n' > partial.out
printf '12 1 5 9\n' > corect.out

xml='<?xml version="1.0" encoding="windows-1251"?>'
m_partial='7 the length is right; intersection 3 differs: expected 9, found 8'
m_corect='the length and all 3 intersections are right (14 points)'
m_lipsa='Output file not found: "lipsa.out"'
m_partial5='4 the length is right; intersection 3 differs: expected 9, found 8'
m_necunoscut="the test is unknown: neither --group nor the answer file's name answer.txt holds its number"

esec=0
# <what> <expected exit> <expected stderr> <expected result file, or - for none> <checker> <args...>
verifica() {
    local ce=$1 cod=$2 err=$3 fisier=$4 checker=$5
    shift 5
    rm -f r.txt
    local rc=0
    "$checker" "$@" 2> err.txt || rc=$?
    if [ "$rc" != "$cod" ]; then echo "FAIL [$ce] exit $rc, not $cod"; esec=1; fi
    if ! cmp -s err.txt <(printf '%s' "$err"); then
        echo "FAIL [$ce] standard error:"; od -c err.txt | head; esec=1
    fi
    if [ "$fisier" = - ]; then
        if [ -e r.txt ]; then echo "FAIL [$ce] a result file was written"; esec=1; fi
    elif ! cmp -s r.txt <(printf '%s' "$fisier"); then
        echo "FAIL [$ce] result file:"; od -c r.txt | head; esec=1
    fi
}

# With a result file, testlib's standard error holds only this.
vezi=$'\nSee file to check exit message\n'
for c in "$@"; do
    verifica "$c: points, no result file" 7 "points $m_partial"$'\n' - "$c" in partial.out 7.ans
    verifica "$c: points, result file" 7 "$vezi" "$m_partial" "$c" in partial.out 7.ans r.txt
    verifica "$c: points, -appes" 7 "$vezi" \
        "$xml<result outcome = \"points\" points = \"7.0\">$m_partial</result>"$'\n' "$c" in partial.out 7.ans r.txt -appes
    verifica "$c: ok, -APPES" 0 "$vezi" \
        "$xml<result outcome = \"accepted\">$m_corect</result>"$'\n' "$c" in corect.out 7.ans r.txt -APPES
    verifica "$c: --testset and --group anywhere, the group's test first" 7 "$vezi" \
        "$xml<result outcome = \"points\" points = \"4.0\">$m_partial5</result>"$'\n' \
        "$c" --testset tests in --group 5 partial.out 7.ans r.txt -appes
    verifica "$c: a group with no number, the name's test" 7 "points $m_partial"$'\n' - \
        "$c" --group samples in partial.out 7.ans
    verifica "$c: the group's test for answer.txt" 7 "points $m_partial5"$'\n' - "$c" in partial.out answer.txt --group 5
    verifica "$c: the test unknown" 3 "FAIL $m_necunoscut"$'\n' - "$c" in partial.out answer.txt
    verifica "$c: the test unknown, -appes" 3 "$vezi" \
        "$xml<result outcome = \"fail\">$m_necunoscut</result>"$'\n' "$c" in partial.out answer.txt r.txt -appes
    verifica "$c: missing output" 2 "$vezi" \
        "$xml<result outcome = \"presentation-error\">Output file not found: &quot;lipsa.out&quot;</result>"$'\n' \
        "$c" in lipsa.out 7.ans r.txt -appes
    verifica "$c: missing output, no result file" 2 "wrong output format $m_lipsa"$'\n' - "$c" in lipsa.out 7.ans
    verifica "$c: missing answer" 3 "$vezi" \
        'Answer file not found: "8.ans"' "$c" in corect.out 8.ans r.txt
    verifica "$c: missing answer, no result file" 3 $'FAIL Answer file not found: "8.ans"\n' - "$c" in corect.out 8.ans
    verifica "$c: a wrong sixth argument" 3 \
        $'FAIL Program must be run with the following arguments: <input-file> <output-file> <answer-file> [<report-file> [<-appes>]]\n' \
        - "$c" in corect.out 7.ans r.txt -xml
done
[ "$esec" = 0 ] && echo "testlib forms match byte for byte: $*"
exit "$esec"
