#!/usr/bin/env bash
# The README's loop that judges one contestant by hand, taken from the README itself: on the
# example it totals 66; when an answer cannot be copied whole (a file-size limit, as a full
# disk does), it stops with a message that stays after the checker's clear, and gives no total.
#
#   de_mana.sh <dir of checker> <scratch dir>
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=inceput.sh
source "$(dirname "$0")/inceput.sh"
# The block of sh after "By hand, one test at a time".
awk '/^By hand, one test at a time/ { gasit = 1 } gasit && /^```sh$/ { in_bloc = 1; next }
     in_bloc && /^```$/ { exit } in_bloc' "$src/README.md" > bucla.sh
grep -q 'checker "$n"' bucla.sh || { echo "FAIL: no loop found in the README"; exit 1; }
export PATH="$bin:$PATH"

pregateste() {
    rm -rf "$1"
    mkdir -p "$1"
    cp "$src"/examples/comisie/*.out "$1/"
    cp -r "$src/examples/concurent" "$1/answers"
}
pregateste bun
(cd bun && bash ../bucla.sh > iesire.txt 2> erori.txt) || true
[ "$(tail -1 bun/iesire.txt)" = 66 ] || greseste "the example: $(tail -3 bun/iesire.txt) $(cat bun/erori.txt)"

# Test 3's answer is the length, then 3 KiB of blanks, then the path: cut at 2 KiB, it would
# earn half the points.
pregateste plin
{ head -1 plin/3.out; head -c 3072 /dev/zero | tr '\0' ' '; tail -n +2 plin/3.out; } > plin/answers/3.out
cp plin/answers/3.out plin/3.out
(cd plin && ulimit -f 2 && bash ../bucla.sh > iesire.txt 2> erori.txt) || true
grep -q '^test 3: answer not copied (full disk?): STOPPED$' plin/erori.txt ||
    greseste "a copy cut short: $(cat plin/erori.txt)"
! grep -qx '[0-9][0-9]*' <(tr -d '\r' < plin/iesire.txt | tail -1) || greseste "a copy cut short gave a total: $(tail -1 plin/iesire.txt)"
[ "$(tr -d '\r' < plin/punctaj.txt | paste -sd' ')" = "2 4" ] || greseste "a copy cut short: punctaj.txt $(paste -sd' ' plin/punctaj.txt)"
[ ! -e plin/tulbixa.out ] || greseste "a copy cut short was left as tulbixa.out"

[ "$esec" = 0 ] && echo "the README's loop judges the example and stops on a copy cut short"
exit "$esec"
