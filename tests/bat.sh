#!/usr/bin/env bash
# The committee's batch file, as a Windows console runs it (cmd.exe under Wine), on the
# example test set: every test judged, the score file totalling the example's 66 points.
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
if [ "$linii" = 10 ] && [ "$total" = 66 ]; then
    echo "judeca.bat judged 10 tests: 66 points"
else
    echo "FAIL: $linii lines, $total points"
    cat punctaj.txt
    exit 1
fi
