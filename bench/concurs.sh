#!/usr/bin/env bash
# Times judging a whole contest: judeca on all cores, judeca on one, and the per-test loop a
# committee would write around the checker (the README's, with its fixes), side by side in
# rounds that turn their order; figures are medians over the rounds.
#
#   concurs.sh <judeca> <checker> <source dir> <lansari> <out dir> [contestants] [rounds] [pairs]
#
# lansari, the floor, starts the checker as many times with posix_spawn and nothing else.
# judeca -j 1 against that floor is measured apart, in pairs of short runs one right after the
# other (the first 100 contestants, and as many bare runs), which side goes first turning: on
# a shared machine the floor itself drifts by tens of percent within a minute, which a long
# round's ratio takes in whole.
#
# The contest: the example committee's ten answers; contestant k gets the committee's own
# answers, the example contestant's, or those with some answers missing, by k modulo 4.
# Writes the table to <out dir>/concurs.md.
set -euo pipefail
export LC_ALL=C

# The loop's checker clears the terminal on every run; timed runs have none.
if [ -z "${RULEAZA_FARA_TERMINAL:-}" ]; then
    RULEAZA_FARA_TERMINAL=1 exec setsid -w bash "$0" "$@"
fi

judeca=$(realpath "$1")
checker=$(realpath "$2")
src=$(realpath "$3")
lansari=$(realpath "$4")
iesire=$(realpath -m "$5")
n=${6:-1000}
runde=${7:-3}
perechi=${8:-15}
lucru="$iesire/concurs"
rm -rf "$lucru"
mkdir -p "$lucru/concurenti"
cp -r "$src/examples/comisie" "$lucru/comisie"
for k in $(seq "$n"); do
    d="$lucru/concurenti/c$k"
    mkdir "$d"
    case $((k % 4)) in
        0) cp "$src"/examples/comisie/*.out "$d/" ;;
        1) cp "$src"/examples/concurent/*.out "$d/" ;;
        2) cp "$src"/examples/concurent/[1-5].out "$d/" ;;
        3) cp "$src"/examples/comisie/[2468].out "$d/" ;;
    esac
done

# Microseconds that "$@" takes, its output discarded.
durata() {
    local s=$EPOCHREALTIME
    "$@" > /dev/null 2>&1
    local e=$EPOCHREALTIME
    echo $(( ${e/./} - ${s/./} ))
}
mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The per-test loop, one contestant after the other, in one scratch folder.
bucla() {
    local s="$lucru/bucla" c id
    rm -rf "$s" "$lucru/bucla-rezultate"
    mkdir -p "$s" "$lucru/bucla-rezultate"
    cp "$lucru"/comisie/*.out "$s/"
    cd "$s"
    for c in "$lucru"/concurenti/*/; do
        rm -f punctaj.txt
        for id in 1 2 3 4 5 6 7 8 9 10; do
            rm -f tulbixa.out
            if [ -f "$c$id.out" ]; then cp "$c$id.out" tulbixa.out; fi
            "$checker" "$id"
        done
        mv punctaj.txt "$lucru/bucla-rezultate/$(basename "$c").txt"
    done
    cd "$lucru"
}
# The floor: the same number of checker runs, spawned one after another and nothing else.
gol() {
    local s="$lucru/gol"
    rm -rf "$s"
    mkdir -p "$s"
    cp "$lucru"/comisie/*.out "$s/"
    cp "$src/examples/concurent/7.out" "$s/tulbixa.out"
    "$lansari" "$checker" "$s" $((n * 10))
}
cu_judeca() {  # <jobs>
    rm -rf "$lucru/rez"
    "$judeca" "$lucru/comisie" "$lucru"/concurenti/* -o "$lucru/rez" -j "$1" --checker "$checker"
}

nuclee=$(nproc)
declare -A t=()
comenzi=(judeca_toate judeca_1 bucla gol)
for r in $(seq "$runde"); do
    for i in 0 1 2 3; do
        c=${comenzi[$(((i + r) % 4))]}
        case $c in
            judeca_toate) t[$c]+="$(durata cu_judeca "$nuclee") " ;;
            judeca_1) t[$c]+="$(durata cu_judeca 1) " ;;
            bucla) t[$c]+="$(durata bucla) " ;;
            gol) t[$c]+="$(durata gol) " ;;
        esac
    done
done
# judeca -j 1 against the bare runs, as the median of the pairs' ratios.
m=$((n < 100 ? n : 100))
primii=("$lucru"/concurenti/c{1..100})
primii=("${primii[@]:0:m}")
judeca_primii() { rm -rf "$lucru/rez-p"; "$judeca" "$lucru/comisie" "${primii[@]}" -o "$lucru/rez-p" -j 1 --checker "$checker"; }
gol_primii() { "$lansari" "$checker" "$lucru/gol" $((m * 10)); }
raporturi=$(for p in $(seq "$perechi"); do
    if ((p % 2)); then g=$(durata gol_primii); j=$(durata judeca_primii); else j=$(durata judeca_primii); g=$(durata gol_primii); fi
    awk -v j="$j" -v g="$g" 'BEGIN { printf "%.4f\n", j / g }'
done | mediana)
# The loop and judeca must agree on every contestant's score file.
for f in "$lucru"/bucla-rezultate/*.txt; do
    cmp -s "$f" "$lucru/rez/concurenti/$(basename "$f" .txt)/punctaj.txt" || { echo "FAIL: $(basename "$f" .txt) differs"; exit 1; }
done
med() { tr ' ' '\n' <<<"${t[$1]}" | grep . | mediana; }
sec() { awk -v u="$1" 'BEGIN { printf "%.2f", u / 1e6 }'; }
bucla_us=$(med bucla)
{
    echo "| $n contestants, 10 tests each ($((n * 10)) checker runs) | seconds | per-test loop / this |"
    echo "|---|---|---|"
    echo "| judeca -j $nuclee (all cores) | $(sec "$(med judeca_toate)") | $(awk -v a="$bucla_us" -v b="$(med judeca_toate)" 'BEGIN { printf "%.2f", a / b }') |"
    echo "| judeca -j 1 | $(sec "$(med judeca_1)") | $(awk -v a="$bucla_us" -v b="$(med judeca_1)" 'BEGIN { printf "%.2f", a / b }') |"
    echo "| per-test loop (cp and checker in a shell) | $(sec "$bucla_us") | 1.00 |"
    echo "| the bare runs alone (posix_spawn of the checker, nothing else) | $(sec "$(med gol)") | $(awk -v a="$bucla_us" -v b="$(med gol)" 'BEGIN { printf "%.2f", a / b }') |"
    echo ""
    echo "judeca -j 1 / the bare runs: $(printf '%.2f' "$raporturi") (target ≤ 1.3), the median of $perechi pairs' ratios ($m contestants, $((m * 10)) runs a side)."
    echo "Medians of $runde rounds on $nuclee cores; every contestant's punctaj.txt is the same both ways."
} | tee "$iesire/concurs.md"
