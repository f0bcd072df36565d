#!/usr/bin/env bash
# Times the checker on generated answer pairs, side by side in one run with its floors (cat of
# the two files, cmp of the two files) and a plain iostream version of the same comparison.
# Each round runs the four commands once, in an order that turns from round to round; a
# figure is the median over the rounds, and a ratio is the median of the rounds' ratios. At
# 10^8 values (pairs of 1.1 to 1.3 GB) the iostream version, which would take minutes a
# round, is left out.
#
#   ruleaza.sh <checker> <genereaza> <referinta> <nimic> <out dir> [N ...]
#               (N: 1000 1000000 10000000 100000000; nimic: a program that does nothing, linked
#               as the checker is, the floor of its start-up)
#
# Writes <out dir>/rezultate.md (the tables) and, where gnuplot is installed, <out dir>/mbs.png
# (the MB/s of each case at the largest N).
set -euo pipefail
export LC_ALL=C

# The checker clears the terminal on every run; timed runs have none.
if [ -z "${RULEAZA_FARA_TERMINAL:-}" ]; then
    RULEAZA_FARA_TERMINAL=1 exec setsid -w bash "$0" "$@"
fi

checker=$(realpath "$1")
genereaza=$(realpath "$2")
referinta=$(realpath "$3")
nimic=$(realpath "$4")
iesire=$(realpath -m "$5")
shift 5
marimi=("$@")
[ ${#marimi[@]} -gt 0 ] || marimi=(1000 1000000 10000000 100000000)
for p in hyperfine /usr/bin/time; do
    command -v "$p" >/dev/null || { echo "ruleaza.sh needs $p (Debian packages hyperfine and time)"; exit 1; }
done

date="$iesire/date"
mkdir -p "$iesire"
rezultate="$iesire/rezultate.md"
: > "$rezultate"
spune() { printf '%s\n' "$*" | tee -a "$rezultate"; }

# Microseconds that "$@" takes, run in the current directory with its output discarded.
durata() {
    local s=$EPOCHREALTIME
    "$@" > /dev/null 2>&1 || true
    local e=$EPOCHREALTIME
    echo $(( ${e/./} - ${s/./} ))
}
mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
raport() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

comenzi=(cat cmp checker iostream)
ruleaza() {
    case $1 in
        cat) durata cat 1.out tulbixa.out ;;
        cmp) durata cmp -s 1.out tulbixa.out ;;
        checker) durata "$checker" 1 ;;
        iostream) durata "$referinta" 1 ;;
    esac
}

rss_max=0
grafic="$iesire/mbs.dat"
: > "$grafic"
# The targets, as checker / cat at 10^7 values and more (113 MB pairs and up): equal answers
# within 1.2 of reading them, CR LF within 1.5, answers that differ in form within 4; none
# where the checker stops at once.
declare -A tinta=([identice]=1.2 [ultima]=1.2 [crlf]=1.5 [mixt]=4)
# "met" or "short" for a ratio against a target (the ratio at most the target).
atins() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "met" : "short" }'; }
# Seconds as milliseconds.
ms() { awk -v t="$1" 'BEGIN { printf "%.2f ms", t * 1000 }'; }

spune "| values | case | MB (pair) | checker MB/s | checker / cmp | checker / cat | target | iostream / checker | cmp MB/s | cat MB/s | iostream MB/s | peak RSS (KiB) |"
spune "|---|---|---|---|---|---|---|---|---|---|---|---|"
for n in "${marimi[@]}"; do
    [ -d "$date/$n/identice" ] || "$genereaza" "$date/$n" "$n"
    if [ "$n" -ge 100000000 ]; then runde=7; elif [ "$n" -ge 10000000 ]; then runde=11; elif [ "$n" -ge 1000000 ]; then runde=21; else runde=51; fi
    if [ "$n" -ge 100000000 ]; then comenzi=(cat cmp checker); else comenzi=(cat cmp checker iostream); fi
    nc=${#comenzi[@]}
    for caz in identice ultima prima crlf mixt; do
        cd "$date/$n/$caz"
        octeti=$(( $(stat -c %s 1.out) + $(stat -c %s tulbixa.out) ))
        declare -A t=()
        r_cmp=() r_cat=() r_io=()
        for ((r = 0; r < runde; r++)); do
            declare -A acum=()
            for ((k = 0; k < nc; k++)); do
                c=${comenzi[$(( (r + k) % nc ))]}
                acum[$c]=$(ruleaza "$c")
                t[$c]+="${acum[$c]} "
            done
            r_cmp+=("$(raport "${acum[checker]}" "${acum[cmp]}")")
            r_cat+=("$(raport "${acum[checker]}" "${acum[cat]}")")
            [ -z "${acum[iostream]:-}" ] || r_io+=("$(raport "${acum[iostream]}" "${acum[checker]}")")
            rm -f punctaj.txt
        done
        declare -A med=()
        for c in "${comenzi[@]}"; do med[$c]=$(tr ' ' '\n' <<<"${t[$c]}" | grep . | mediana); done
        # MB/s; 0 for a command not run at this size.
        mbs() { awk -v b="$octeti" -v us="${1:-0}" 'BEGIN { printf "%.0f", (us > 0 ? b / us : 0) }'; }
        rss=$(/usr/bin/time -f %M "$checker" 1 2>&1 >/dev/null | tail -n 1)
        [ "$rss" -gt "$rss_max" ] && rss_max=$rss
        rm -f punctaj.txt
        rc=$(printf '%s\n' "${r_cat[@]}" | mediana)
        tc="-"
        if [ -n "${tinta[$caz]:-}" ] && [ "$n" -ge 10000000 ]; then tc="≤ ${tinta[$caz]}: $(atins "$rc" "${tinta[$caz]}")"; fi
        spune "| $n | $caz | $(awk -v b="$octeti" 'BEGIN { printf "%.3g", b / 1e6 }') | $(mbs "${med[checker]}") | $(printf '%s\n' "${r_cmp[@]}" | mediana) | $rc | $tc | $( ((${#r_io[@]})) && printf '%s\n' "${r_io[@]}" | mediana || echo -) | $(mbs "${med[cmp]}") | $(mbs "${med[cat]}") | $( [ -n "${med[iostream]:-}" ] && mbs "${med[iostream]}" || echo -) | $rss |"
        echo "$n $caz $(mbs "${med[cat]}") $(mbs "${med[cmp]}") $(mbs "${med[checker]}") $(mbs "${med[iostream]:-}")" >> "$grafic"
        unset t acum med
    done
done

# Start-up: the smallest pair against /bin/true, and the program that does nothing beside them,
# in six rounds of hyperfine that turn which goes first; the figures are the medians of the
# rounds' medians, and a ratio the median of the rounds' ratios.
cd "$date/${marimi[0]}/identice"
r_porn=() r_nim=() tt=() tc_=() tn=()
for r in 0 1 2 3 4 5; do
    ordine=(/bin/true "$checker 1" "$nimic")
    ordine=("${ordine[@]:r % 3}" "${ordine[@]:0:r % 3}")
    hyperfine -N --warmup 30 --runs 200 --export-csv "$iesire/pornire.csv" "${ordine[@]}" > /dev/null 2>&1
    rm -f punctaj.txt
    a=$(awk -F, -v c="/bin/true" 'NR > 1 && $1 == c { print $4 }' "$iesire/pornire.csv")
    b=$(awk -F, -v c="$checker 1" 'NR > 1 && $1 == c { print $4 }' "$iesire/pornire.csv")
    n=$(awk -F, -v c="$nimic" 'NR > 1 && $1 == c { print $4 }' "$iesire/pornire.csv")
    tt+=("$a") tc_+=("$b") tn+=("$n") r_porn+=("$(raport "$b" "$a")") r_nim+=("$(raport "$n" "$a")")
done
t_true=$(printf '%s\n' "${tt[@]}" | mediana)
t_chk=$(printf '%s\n' "${tc_[@]}" | mediana)
t_nim=$(printf '%s\n' "${tn[@]}" | mediana)
r_pornire=$(printf '%s\n' "${r_porn[@]}" | mediana)
r_nimic=$(printf '%s\n' "${r_nim[@]}" | mediana)
spune ""
spune "Peak resident memory: at most $rss_max KiB in every case (target < 2048 KiB, flat with the size: $( [ "$rss_max" -lt 2048 ] && echo met || echo short))."
spune "Start-up on the ${marimi[0]}-value pair: checker $(ms "$t_chk"), /bin/true $(ms "$t_true") (medians of six rounds): checker / true = $r_pornire (target ≤ 0.8: $(atins "$r_pornire" 0.8)). The floor, a program that does nothing linked as the checker is: $(ms "$t_nim"), nothing / true = $r_nimic."

if command -v gnuplot >/dev/null; then
    # The largest pairs on which all four ran.
    mare=$(awk '$6 > 0 { m = $1 } END { print m }' "$grafic")
    awk -v n="$mare" '$1 == n { print $2, $3, $4, $5, $6 }' "$grafic" > "$iesire/mbs-mare.dat"
    # The log scale starts at the power of ten below the slowest bar, so that a slow or loaded
    # machine (the smoke pairs read at a few MB/s) still has every bar on the chart.
    jos=$(awk '{ for (i = 2; i <= 5; i++) if ($i > 0 && (m == "" || $i < m)) m = $i } END { if (m == "") m = 1; p = 1; while (p > m) p /= 10; while (p * 10 <= m) p *= 10; print p }' "$iesire/mbs-mare.dat")
    gnuplot <<GP
set terminal pngcairo size 900,480 font ",11"
set output "$iesire/mbs.png"
set title "MB/s on the pairs of $mare values (higher is better)"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set ylabel "MB/s"
set logscale y
set yrange [$jos:*]
set key top right
set grid ytics
plot "$iesire/mbs-mare.dat" using 2:xtic(1) title "cat", '' using 3 title "cmp", '' using 4 title "checker", '' using 5 title "iostream"
GP
    echo "chart: $iesire/mbs.png"
fi
echo "tables: $rezultate"
