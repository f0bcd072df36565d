#!/usr/bin/env bash
# The single-file checker as Kilonova builds an uploaded checker: the one file, named
# checker.cpp, compiled as C++17 by Kilonova's own command. That build must speak testlib's
# protocol byte for byte, as the C++20 build of the same file does, and give what the C++20
# build gives on every golden case's pair of answers and on answers long enough to pass
# through the reader's window many times.
#
#   kilonova.sh <g++> <single-file .cpp> <its C++20 build> <golden cases dir> <scratch dir>
set -euo pipefail
cxx=$1
sursa=$(realpath "$2")
cxx20=$(realpath "$3")
cazuri=$(realpath "$4")
lucru=$(realpath -m "$5")
scripturi=$(cd -- "$(dirname -- "$0")" && pwd)
rm -rf "$lucru"
mkdir -p "$lucru/pereche"
cp -- "$sursa" "$lucru/checker.cpp"
(cd "$lucru" && "$cxx" -std=c++17 -O2 -s -static -DKNOVA -DONLINE_JUDGE checker.cpp)
cxx17=$lucru/a.out

bash "$scripturi/testlib.sh" "$lucru/testlib" "$cxx17"

esec=0
# <what> <contestant's file> <committee's file>: the exit status and standard error of both
# builds, which must be the same.
compara() {
    local ce=$1 rc17=0 rc20=0
    "$cxx17" in "$2" "$3" 2> "$lucru/e17" || rc17=$?
    "$cxx20" in "$2" "$3" 2> "$lucru/e20" || rc20=$?
    if [ "$rc17" != "$rc20" ] || ! cmp -s "$lucru/e17" "$lucru/e20"; then
        echo "FAIL [$ce] C++17: exit $rc17, $(head -c 200 "$lucru/e17"); C++20: exit $rc20, $(head -c 200 "$lucru/e20")"
        esec=1
    fi
}

cd "$lucru/pereche"
printf 'in\n' > in
n=0
for caz in "$cazuri"/*/; do
    [ -f "$caz/in/tulbixa.out" ] || continue
    for ok in "$caz"/in/*.out; do
        id=$(basename -- "$ok" .out)
        [ "$id" != tulbixa ] && [ -f "$ok" ] || continue
        # testlib takes the test from the answer file's name, as the checker from its argument.
        cp -- "$ok" "$id.ans"
        compara "$(basename -- "$caz") $id" "$caz/in/tulbixa.out" "$id.ans"
        rm -f -- "$id.ans"
        n=$((n + 1))
    done
done
[ "$n" -ge 30 ] || { echo "FAIL only $n golden pairs found in $cazuri"; esec=1; }

# 300,000 intersections, about 2 MB: the same, one differing near the end, CRLF, other bases.
awk 'BEGIN { srand(7); print 300000; for (i = 0; i < 300000; i++) print int(rand() * 30000) }' > 4.ans
cp 4.ans identice.out
awk 'NR == 299990 { $0 = $0 + 1 } { print }' 4.ans > ultima.out
awk '{ printf "%s\r\n", $0 }' 4.ans > crlf.out
awk 'NR % 3 == 0 { $0 = sprintf("0x%x", $0) } NR % 3 == 1 && NR > 1 { $0 = sprintf("0%o", $0) } { print }' 4.ans > baze.out
for c in identice ultima crlf baze; do
    compara "$c" "$c.out" 4.ans
done

[ "$esec" = 0 ] && echo "the C++17 build (Kilonova's command) agrees with the C++20 one: testlib, $n golden pairs, 4 long ones"
exit "$esec"
