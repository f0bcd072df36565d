#!/usr/bin/env bash
# judeca.exe under Wine, as a Windows committee runs it: a contestant with test 8 right and
# no answer to test 9, whose committee answer is the same as test 8's, earns 0 on test 9; the
# checker beside judeca.exe is the one that runs, and clears no screen.
#
#   judeca_wine.sh <emulator> <judeca.exe> <checker.exe> <source dir> <scratch dir>
set -euo pipefail
emulator=$1
judeca=$(realpath "$2")
checker=$(realpath "$3")
src=$(realpath "$4")
lucru=$(realpath -m "$5")
rm -rf "$lucru"
mkdir -p "$lucru/comisie" "$lucru/ana"
cd "$lucru"
cp "$judeca" judeca.exe
cp "$checker" checker.exe
cp "$src"/examples/comisie/*.out comisie/
cp comisie/8.out comisie/9.out
for n in 1 2 3 4 5 6 7 8; do cp comisie/$n.out ana/; done
rc=0
"$emulator" judeca.exe comisie ana -o rez < /dev/null > iesire.txt 2> erori.txt || rc=$?
esec=0
[ "$rc" = 0 ] || { echo "FAIL: judeca.exe exited $rc"; cat erori.txt; esec=1; }
linie=$(tr -d '\r' < rez/rezultate.csv | sed -n 2p)
[ "$linie" = "ana,2,4,6,6,8,10,14,14,0,0,64" ] || { echo "FAIL: the CSV row is '$linie'"; esec=1; }
cmp -s <(tail -n +3 rez/concurenti/ana/9.txt) <(tail -n +3 "$src/tests/cazuri/concurent_lipsa/expected/stdout") ||
    { echo "FAIL: test 9's report"; esec=1; }
[ "$(tr -d '\r' < rez/concurenti/ana/punctaj.txt | paste -sd' ')" = "2 4 6 6 8 10 14 14 0 0" ] || { echo "FAIL: punctaj.txt"; esec=1; }
[ "$esec" = 0 ] && echo "judeca.exe under Wine: test 9 without an answer earns 0"
exit "$esec"
