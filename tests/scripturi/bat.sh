#!/usr/bin/env bash
# The committee's batch file for one contestant, as a Windows console runs it (cmd.exe under Wine), on the
# example test set: every test judged, the score file totalling the example's 66 points. Then
# a contestant with test 8 right and no answer to test 9, whose committee answer is test 8's:
# test 9 earns 0, never the points of the answer left from test 8.
#
#   bat.sh <emulator> <checker.exe> <source dir> <scratch dir>
set -euo pipefail
emulator=$1
checker=$(realpath "$2")
src=$(realpath "$3")
lucru=$4
rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"
cp "$src"/examples/comisie/*.out .
cp -r "$src/examples/concurent" concurent
cp "$checker" checker.exe
cp "$src/examples/un_concurent.bat" .
"$emulator" cmd.exe /c un_concurent.bat concurent < /dev/null > iesire.txt 2>&1
# The score file goes into the contestant's folder, and nothing is left beside the checker.
total=$(tr -d '\r' < concurent/punctaj.txt | paste -sd+ | bc)
linii=$(wc -l < concurent/punctaj.txt)
if [ "$linii" != 10 ] || [ "$total" != 66 ]; then
    echo "FAIL: $linii lines, $total points"
    cat concurent/punctaj.txt
    exit 1
fi
[ ! -e punctaj.txt ] && [ ! -e tulbixa.out ] || { echo "FAIL: punctaj.txt or tulbixa.out left behind"; exit 1; }
tr -d '\r' < iesire.txt | grep -qx 'Total: 66 din 100' || { echo "FAIL: no total"; cat iesire.txt; exit 1; }

cp 8.out 9.out
mkdir fara9
for n in 1 2 3 4 5 6 7 8 10; do cp "$n.out" fara9/; done
"$emulator" cmd.exe /c un_concurent.bat fara9 < /dev/null > iesire2.txt 2>&1
linii=$(tr -d '\r' < fara9/punctaj.txt | paste -sd' ')
if [ "$linii" != "2 4 6 6 8 10 14 14 0 20" ]; then
    echo "FAIL: without 9.out the score file is $linii"
    exit 1
fi
grep -q "raspunsul 9.out lipseste" iesire2.txt || { echo "FAIL: the missing answer is not said"; cat iesire2.txt; exit 1; }
echo "un_concurent.bat judged 10 tests: 66 points, with the total; a missing 9.out earns 0 and is said"
