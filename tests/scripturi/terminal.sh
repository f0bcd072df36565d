#!/usr/bin/env bash
# Runs the checker inside a real terminal (a tmux pane with a UTF-8 locale) and checks what the
# screen shows: earlier text cleared, the header on the first row, the separator as 36 ═; and,
# with standard output redirected to a file, that the screen is still cleared and the file
# holds no escape byte and exactly the code page 437 bytes of the golden case partial_test_7.
# Given judeca, also that a contest judged from the terminal clears nothing: judeca's checker
# runs have no controlling terminal.
#
#   terminal.sh <checker> <scratch dir> [<launcher>] [<judeca>]
#
# A launcher runs the checker: Wine for checker.exe, which then gets a console of Wine's own
# inside the pane (WINEPREFIX and WINEDEBUG are passed on).
# Exits 77 (skipped) when tmux is not installed.
set -euo pipefail

checker=$(realpath "$1")
lucru=$2
lansator=${3:-}
judeca=${4:+$(realpath "$4")}
sursa=$(cd "$(dirname "$0")/../.." && pwd)
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"
printf '12\n1 5 9\n' > 7.out
printf '12\n1 5 8\n' > tulbixa.out

srv="checker-terminal-$$"
tm() { tmux -L "$srv" -u -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null || true' EXIT

# The paths as one word each for the shell that tmux starts, whatever they hold.
citat() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
mediu="PATH=/usr/bin:/bin HOME=$(citat "$lucru") TERM=xterm LC_ALL=C.UTF-8"
if [ -n "$lansator" ]; then
    mediu+=" WINEPREFIX=$(citat "${WINEPREFIX:-$HOME/.wine}") WINEDEBUG=-all"
    checker="$lansator' '$checker"
fi
tm new-session -d -x 100 -y 40 -s t "env -i $mediu PS1='$ ' bash --norc --noprofile"
ecran() { tm capture-pane -p -t t; }

# Waits until a row of the screen is exactly $1 (Wine may take seconds to start).
asteapta() {
    for _ in $(seq 600); do
        if ecran | grep -qx -- "$1"; then return 0; fi
        sleep 0.1
    done
    echo "timed out waiting for the row '$1'; the screen:"
    ecran
    exit 1
}

esec=0
# Records a failed check: $1 says what was expected; the check itself is the command after it.
verifica() {
    local ce=$1
    shift
    if ! "$@"; then
        echo "FAIL: $ce"
        esec=1
    fi
}

# The checks, each on the screen text $s or the redirected output iesire.txt.
nu_are() { ! grep -q -- "$1" <<<"$s"; }
are_randul() { grep -qx -- "$1" <<<"$s"; }
primul_rand() { [ "$(head -n 1 <<<"$s" | sed 's/ *$//')" = "$1" ]; }
fara_escape() { ! grep -q $'\x1b' iesire.txt; }
# The texts come from the golden case of the same test, where the checker's texts are kept.
aur="$sursa/tests/cazuri/partial_test_7/expected/stdout"
rand_aur() { sed -n "$1p" "$aur" | tr -d '\r' | sed 's/ *$//'; }
incepe_cu_antetul() { cmp -s <(head -n 1 iesire.txt) <(head -n 1 "$aur"); }
separator_cp437() {
    local cd36
    cd36=$(printf '\xcd%.0s' $(seq 36))
    [ "$(LC_ALL=C grep -c -a -x -- "$cd36"$'\r' iesire.txt)" = 1 ]
}

tm send-keys -t t "cd '$lucru' && for i in 1 2 3; do echo TEXT-VECHI-\$i; done" Enter
asteapta TEXT-VECHI-3
tm send-keys -t t "'$checker' 7; echo GATA-1" Enter
asteapta GATA-1
s=$(ecran)
separator=$(printf '═%.0s' $(seq 36))
verifica "earlier text is gone" nu_are TEXT-VECHI
verifica "the header is on the first row" primul_rand "$(rand_aur 1)"
verifica "the separator shows as 36 ═" are_randul "$separator"
verifica "the partial total is shown" are_randul "$(rand_aur 10)"

tm send-keys -t t "echo TEXT-VECHI-4; '$checker' 7 > iesire.txt; echo GATA-2" Enter
asteapta GATA-2
s=$(ecran)
verifica "redirected: the screen is still cleared" nu_are TEXT-VECHI
verifica "redirected: the report is not on the screen" nu_are PUNCTE
verifica "redirected: the file holds no escape byte" fara_escape
verifica "redirected: the file starts with the header" incepe_cu_antetul
verifica "redirected: the separator is 36 bytes 0xCD" separator_cp437
verifica "redirected: the file holds the checker's exact bytes" cmp -s iesire.txt "$aur"

tm send-keys -t t "clear; echo TEXT-VECHI-5; '$checker' --help; echo GATA-3" Enter
asteapta GATA-3
s=$(ecran)
verifica "--help: nothing is cleared" are_randul TEXT-VECHI-5
verifica "--help: the usage is shown" are_randul "Usage: checker TEST"

if [ -n "$judeca" ]; then
    mkdir -p comisie concurenti/ana
    cp 7.out comisie/7.out
    cp tulbixa.out concurenti/ana/7.out
    tm send-keys -t t "clear; echo TEXT-VECHI-6; '$judeca' comisie concurenti/ -o rez --checker '$checker' > judeca.txt 2>&1; echo GATA-4" Enter
    asteapta GATA-4
    s=$(ecran)
    verifica "judeca: the checker runs clear nothing" are_randul TEXT-VECHI-6
    verifica "judeca: the contestant is judged" grep -q "ana" rez/rezultate.csv
fi

if [ "$esec" = 0 ]; then echo "terminal checks passed"; else echo "the last screen:"; ecran; fi
exit "$esec"
