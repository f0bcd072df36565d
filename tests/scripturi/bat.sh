#!/usr/bin/env bash
# The committee's batch file, as a Windows console runs it (cmd.exe under Wine), on the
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
cp "$src/examples/judeca.bat" .
"$emulator" cmd.exe /c judeca.bat concurent < /dev/null > iesire.txt 2>&1
total=$(tr -d '\r' < punctaj.txt | paste -sd+ | bc)
linii=$(wc -l < punctaj.txt)
if [ "$linii" != 10 ] || [ "$total" != 66 ]; then
    echo "FAIL: $linii lines, $total points"
    cat punctaj.txt
    exit 1
fi

cp 8.out 9.out
mkdir fara9
for n in 1 2 3 4 5 6 7 8 10; do cp "$n.out" fara9/; done
"$emulator" cmd.exe /c judeca.bat fara9 < /dev/null > iesire2.txt 2>&1
linii=$(tr -d '\r' < punctaj.txt | paste -sd' ')
if [ "$linii" != "2 4 6 6 8 10 14 14 0 20" ]; then
    echo "FAIL: without 9.out the score file is $linii"
    exit 1
fi
grep -q "raspunsul 9.out lipseste" iesire2.txt || { echo "FAIL: the missing answer is not said"; cat iesire2.txt; exit 1; }
echo "judeca.bat judged 10 tests: 66 points; a missing 9.out earns 0 and is said"
