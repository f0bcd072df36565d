#!/usr/bin/env bash
# judeca.exe under Wine, as a Windows committee runs it: a contestant with test 8 right and
# no answer to test 9, whose committee answer is the same as test 8's, earns 0 on test 9; the
# checker beside judeca.exe is the one that runs, and clears no screen.
#
# Then names with Romanian letters, which the ANSI code page loses (Ș becomes ?, Ă becomes A):
# the programs and the committee in a folder named with them, and contestants "Ștefan Ăla",
# "Călin" and "Calin" beside it with other answers, judged by their names and through
# wildcards, which judeca.exe expands itself (no Windows shell does): `concurenti\*` takes the
# three folders and no file, `C?lin` both Călins, and a pattern that matches nothing is a
# problem, not a contestant. The CSV and the page hold the names in UTF-8 with their scores.
# Then a test named with such a letter, 3ă, alone in its committee's folder: the checker gets
# its name, opens 3ă.out in a scratch folder of that name and reports it as judeca expects, in
# UTF-8; the other nine tests are listed, not judged. Last, names in capitals, matched as on
# Linux: 10.OUT and 1.OUT judged, Ana and ana refused.
#
#   judeca_wine.sh <emulator> <judeca.exe> <checker.exe> <source dir> <scratch dir>
set -euo pipefail
# Wine takes its Unix arguments and the Unix file names as UTF-8 in a UTF-8 locale.
export LC_ALL=C.UTF-8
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
[ "$linie" = "ana,2,4,6,6,8,10,14,14,-,-,64,1" ] || { echo "FAIL: the CSV row is '$linie'"; esec=1; }
cmp -s <(tail -n +3 rez/concurenti/ana/9.txt) <(tail -n +3 "$src/tests/cazuri/concurent_lipsa/expected/stdout") ||
    { echo "FAIL: test 9's report"; esec=1; }
[ "$(tr -d '\r' < rez/concurenti/ana/punctaj.txt | paste -sd' ')" = "2 4 6 6 8 10 14 14 0 0" ] || { echo "FAIL: punctaj.txt"; esec=1; }

sala="$lucru/sală Ș"
mkdir -p "$sala/comisia școlii" "$sala/concurenti/Ștefan Ăla" "$sala/concurenti/Călin" "$sala/concurenti/Calin"
cp judeca.exe checker.exe "$sala/"
cd "$sala"
cp "$src"/examples/comisie/*.out "comisia școlii/"
cp "comisia școlii"/*.out "concurenti/Ștefan Ăla/"
for n in 1 2 3 4 5; do cp "comisia școlii/$n.out" concurenti/Călin/; done
cp "comisia școlii/10.out" concurenti/Calin/
echo nota > concurenti/nota.txt
comisie="comisia școlii"
# The CSV's header, after the byte-order mark.
antet=$'\xef\xbb\xbf'concurent,1,2,3,4,5,6,7,8,9,10,total
stefan="Ștefan Ăla,2,4,6,6,8,10,14,14,16,20,100"
calin2="Călin,2,4,6,6,8,-,-,-,-,-,26"
calin="Calin,-,-,-,-,-,-,-,-,-,20,20"
# Runs judeca.exe into the results folder $1 with the contestants' arguments after it, and
# checks its exit status $2 and that the CSV holds the rows after it, in their order, which is
# the ranking's (the places, the last column, left out).
judeca() {
    local rez=$1 asteptat=$2 rc=0
    shift 2
    local argumente=()
    while [ "$1" != -- ]; do argumente+=("$1"); shift; done
    shift
    "$emulator" judeca.exe "$comisie" "${argumente[@]}" -o "$rez" < /dev/null > "$rez.iesire" 2> "$rez.erori" || rc=$?
    [ "$rc" = "$asteptat" ] || { echo "FAIL: judeca.exe ${argumente[*]} exited $rc"; cat "$rez.erori"; esec=1; }
    if ! cmp -s <(tr -d '\r' < "$rez/rezultate.csv" | sed 's/,[^,]*$//') <(printf '%s\n' "$antet" "$@"); then
        echo "FAIL: judeca.exe ${argumente[*]}: rezultate.csv holds"
        cat "$rez/rezultate.csv" || true
        esec=1
    fi
}
judeca "rezultate ă" 0 "concurenti/Ștefan Ăla" concurenti/Călin concurenti/Calin -- "$stefan" "$calin2" "$calin"
judeca stea 0 'concurenti\*' -- "$stefan" "$calin2" "$calin"
judeca semn 1 'concurenti/C?lin' 'concurenti\Z*' -- "$calin2" "$calin"
tr -d '\r' < semn.erori | grep -qxF '  concurenti\Z*: niciun dosar nu se potriveste' ||
    { echo "FAIL: the pattern that matches nothing is not listed"; cat semn.erori; esec=1; }
# The page ranks them, each name with its total, and leads to each one's sheet, written under
# the name's own characters.
pagina=$(grep -o '<td class="nume"><a href="[^"]*">[^<]*</a></td>.*<td class="total">[^<]*</td>' "rezultate ă/rezultate.html" |
    sed 's/<td class="nume"><a href="[^"]*">\([^<]*\)<\/a><\/td>.*<td class="total">\([^<]*\)<\/td>/\1=\2/' | paste -sd'|')
[ "$pagina" = "Ștefan Ăla=100 / 100|Călin=26 / 100|Calin=20 / 100" ] || { echo "FAIL: the page ranks '$pagina'"; esec=1; }
for n in "Ștefan Ăla" Călin Calin; do
    grep -q "<h1>$n</h1>" "rezultate ă/concurenti/$n/fisa.html" || { echo "FAIL: no sheet for $n"; esec=1; }
done
# The manifest read back on Windows: --verifica finds every folder and file by its name, and
# lists an answer changed since.
verifica() {  # <exit status expected> <what the output must hold>
    local rc=0
    "$emulator" judeca.exe --verifica "rezultate ă" < /dev/null > verifica.iesire 2> verifica.erori || rc=$?
    [ "$rc" = "$1" ] && tr -d '\r' < verifica.iesire | grep -qF -- "$2" ||
        { echo "FAIL: --verifica under Wine: exit $rc"; cat verifica.iesire verifica.erori; esec=1; }
}
verifica 0 'Nicio diferenta'
# The time with its zone's offset, which the C library of MinGW's programs does not give.
env -u SOURCE_DATE_EPOCH TZ=EET-2 "$emulator" judeca.exe "$comisie" "concurenti/Călin" -o ora -q < /dev/null 2> /dev/null || true
grep -qE '"judecat_la": "[0-9-]{10}T[0-9:]{8}\+02:00"' ora/rezultate.json ||
    { echo "FAIL: the time is not given with its zone's offset: $(grep judecat_la ora/rezultate.json)"; esec=1; }
cp concurenti/Călin/1.out calin1.out
printf '0\n' > concurenti/Călin/1.out
verifica 1 '  Călin: total 26 -> 24'
mv calin1.out concurenti/Călin/1.out
[ "$(tr -d '\r' < "rezultate ă/concurenti/Călin/punctaj.txt" | paste -sd' ')" = "2 4 6 6 8 0 0 0 0 0" ] ||
    { echo "FAIL: Călin's punctaj.txt"; esec=1; }
mkdir "comisia 3ă"
cp "comisia școlii/3.out" "comisia 3ă/3ă.out"
cp "comisia școlii/3.out" "concurenti/Ștefan Ăla/3ă.out"
comisie="comisia 3ă"
antet=$'\xef\xbb\xbf'concurent,1,2,3ă,4,5,6,7,8,9,10,total
judeca unu 1 "concurenti/Ștefan Ăla" -- "Ștefan Ăla,,,6,,,,,,,,6"
[ "$(tr -d '\r' < unu.erori | grep -c 'comisia nu are raspuns pentru el')" = 9 ] ||
    { echo "FAIL: the nine tests without a committee answer are not listed"; cat unu.erori; esec=1; }
mkdir "comisia mare" Ana ana
cp "comisia școlii"/*.out "comisia mare/"
mv "comisia mare/10.out" "comisia mare/10.OUT"
cp "comisia școlii"/*.out Ana/
mv Ana/1.out Ana/1.OUT
comisie="comisia mare"
antet=$'\xef\xbb\xbf'concurent,1,2,3,4,5,6,7,8,9,10,total
judeca mare 0 Ana -- "Ana,2,4,6,6,8,10,14,14,16,20,100"
rc=0
"$emulator" judeca.exe "comisia mare" Ana ana -o doi < /dev/null > /dev/null 2> doi.erori || rc=$?
[ "$rc" = 2 ] && [ ! -e doi ] && tr -d '\r' < doi.erori | grep -qF 'Doi concurenti au acelasi nume: Ana si ana' ||
    { echo "FAIL: Ana and ana: exit $rc"; cat doi.erori; esec=1; }

# On a console, whatever its code page: the names as their letters, the path as it is.
if command -v tmux > /dev/null; then
    srv="judeca-consola-$$"
    tm() { tmux -L "$srv" -u -f /dev/null "$@"; }
    trap 'tm kill-server 2>/dev/null || true' EXIT
    citat() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
    tm new-session -d -x 120 -y 30 -s t "env -i PATH=/usr/bin:/bin HOME=$(citat "$lucru") TERM=xterm LC_ALL=C.UTF-8 \
WINEPREFIX=$(citat "${WINEPREFIX:-$HOME/.wine}") WINEDEBUG=-all bash --norc --noprofile"
    tm send-keys -t t "cd $(citat "$sala") && $(citat "$emulator") judeca.exe 'comisia școlii' 'concurenti/Ștefan Ăla' -o consola; echo GATA" Enter
    for _ in $(seq 600); do tm capture-pane -p -t t | grep -qx GATA && break; sleep 0.1; done
    ecran=$(tm capture-pane -p -J -t t)
    grep -qE '^1 +Ștefan Ăla +2 +4 +6 +6 +8 +10 +14 +14 +16 +20 +100$' <<<"$ecran" ||
        { echo "FAIL: the console shows:"; echo "$ecran"; esec=1; }
    grep -qF 'Rezultate: Z:\' <<<"$ecran" && ! grep -qF '\\' <<<"$ecran" ||
        { echo "FAIL: the console shows the path doubled or not at all:"; echo "$ecran"; esec=1; }
else
    echo "tmux is not installed: the console is not tried"
fi

[ "$esec" = 0 ] && echo "judeca.exe under Wine: test 9 without an answer earns 0; Romanian names and wildcards judged"
exit "$esec"
