#!/usr/bin/env bash
# Many runs of the checker started together in one directory, on several tests, appending to
# one score file: afterwards it holds exactly one well-formed line per run, and the lines are
# those the runs would have written one at a time. The control, a program that appends by
# seeking to the end without O_APPEND, must lose lines under the same load.
#
#   simultan.sh <checker> <control program> <scratch dir> [runs]
set -euo pipefail

checker=$(realpath "$1")
control=$(realpath "$2")
lucru=$3
rulari=${4:-1000}

rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"

# Tests 1 to 10 against one contestant's answer: some right, some half right, some wrong.
pregateste() {
    printf '12\n1 5 9\n' > tulbixa.out
    for t in $(seq 10); do
        case $((t % 4)) in
            1 | 3) printf '12\n1 5 9\n' ;;
            2) printf '12\n1 5 8\n' ;;
            0) printf '13\n1 5 9\n' ;;
        esac > "$t.out"
    done
}

# Starts $rulari runs of "$@ TEST", holds them all at a barrier, releases them together and
# waits for them.
impreuna() {
    rm -f punctaj.txt sosiri poarta
    mkfifo poarta
    exec 3<>poarta
    for i in $(seq 0 $((rulari - 1))); do
        (
            exec 3>&-
            { echo >> sosiri; read -r _ || true; } < poarta
            exec "$@" $((i % 10 + 1)) > /dev/null 2>&1
        ) &
    done
    until [ -f sosiri ] && [ "$(wc -l < sosiri)" -ge "$rulari" ]; do sleep 0.05; done
    exec 3>&-
    wait
}

# One line per run, each a decimal number and CR LF, nothing after the last.
bine_formate() {
    [ "$(LC_ALL=C grep -c -v -a -E $'^-?[0-9]+\r$' punctaj.txt)" = 0 ] &&
        [ "$(tail -c 2 punctaj.txt | od -An -c | tr -s ' ')" = " \r \n" ]
}

pregateste
# What each test gives alone, repeated as often as it runs.
asteptat=$(
    for t in $(seq 10); do
        rm -f punctaj.txt
        "$checker" "$t" > /dev/null
        linie=$(tr -d '\r' < punctaj.txt)
        for _ in $(seq $(((rulari - t + 10) / 10))); do echo "$linie"; done
    done | sort
)

esec=0
impreuna "$checker"
bine_formate || { echo "FAIL: a line is not well formed"; esec=1; }
linii=$(tr -d '\r' < punctaj.txt | sort)
[ "$(wc -l <<<"$linii")" = "$rulari" ] || { echo "FAIL: $(wc -l <<<"$linii") lines for $rulari runs"; esec=1; }
[ "$linii" = "$asteptat" ] || { echo "FAIL: the lines differ from what the runs give one at a time"; esec=1; }
echo "checker: $(wc -l < punctaj.txt) lines for $rulari runs"

impreuna "$control"
pierdute=$((rulari - $(wc -l < punctaj.txt)))
echo "control without O_APPEND: $pierdute of $rulari lines lost"
[ "$pierdute" -gt 0 ] || { echo "FAIL: the control lost no line, so this test could not see a loss"; esec=1; }
exit "$esec"
