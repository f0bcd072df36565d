#!/usr/bin/env bash
# The packages for judge systems, called exactly as each judge calls them, from a fixture of
# the project's own (the example committee's answers, with inputs made for the test):
#
# - DOMjudge: the validator folder flattened, ./build making ./run, each test copied to
#   testdata.in and testdata.out, and run as  run testdata.in testdata.out feedback/ FLAGS
#   with its group's output_validator_flags split on blanks; score.txt summed.
# - problemtools: the same validator with the test's real path and the same flags.
# - CMS: input.txt, correct_output.txt and the contestant's tulbixa.out, and
#   check/checker input.txt correct_output.txt tulbixa.out; the fraction on standard output
#   times the group's points of task.yaml (GroupMin, one test a group), summed.
#
# On each: the committee's own answers earn 100, a contestant with only the length right on
# tests 3 and 7 earns 90, the example contestant the checker's 66.
#
# Then the tools from a copy of the tree in a folder whose name holds a blank, both quotes and a
# leading dash, given folders named -tests and -pkg: the Polygon file (built there with g++ and
# run) and both packages are the same as from the tree itself, the lines they print for pasting
# run in sh as they read, and CMake configures the copy (and builds the Polygon file and the
# manual pages from one without the double quote, which CMake's own generated files cannot
# hold). Names with control characters are refused with exit status 2, and a tool stopped
# midway leaves no package and no temporary folder behind.
#
#   pachet.sh <source dir> <dir of the built programs> <scratch dir>
set -euo pipefail
src=$(realpath "$1")
bin=$(realpath "$2")
lucru=$(realpath -m "$3")
rm -rf "$lucru"
mkdir -p "$lucru/teste" "$lucru/jumatate"
for n in $(seq 10); do
    printf 'fixture input %s\n' "$n" > "$lucru/teste/$n.in"
    cp "$src/examples/comisie/$n.out" "$lucru/teste/$n.out"
    cp "$src/examples/comisie/$n.out" "$lucru/jumatate/$n.out"
done
# Tests 3 (6 points) and 7 (14): the length right, the last intersection wrong.
for n in 3 7; do
    tr -s ' \n' '\n\n' < "$lucru/teste/$n.out" | sed '$s/.*/32000/' > "$lucru/jumatate/$n.out"
done
contestanti=("$src/examples/comisie" "$lucru/jumatate" "$src/examples/concurent")
asteptat=(100 90 66)

esec=0
greseste() { echo "FAIL: $*"; esec=1; }

# The examples' inputs are what their answers answer: in examples/comisie/N.in, the shortest
# path from intersection 1 to N (the first line's N) is as long as N.out says, and N.out's
# intersections are a path of streets of the graph of that length.
python3 - "$src/examples/comisie" <<'PY' || greseste "an example's input does not fit its answer"
import heapq, sys
ok = True
for t in range(1, 11):
    numere = open(f"{sys.argv[1]}/{t}.in").read().split()
    n, m = int(numere[0]), int(numere[1])
    strazi, g = {}, {i: [] for i in range(1, n + 1)}
    for k in range(m):
        u, v, w = (int(x) for x in numere[2 + 3 * k:5 + 3 * k])
        strazi[(min(u, v), max(u, v))] = w
        g[u].append((v, w))
        g[v].append((u, w))
    d = {1: 0}
    coada = [(0, 1)]
    while coada:
        du, u = heapq.heappop(coada)
        if du > d[u]:
            continue
        for v, w in g[u]:
            if du + w < d.get(v, float("inf")):
                d[v] = du + w
                heapq.heappush(coada, (d[v], v))
    raspuns = [int(x) for x in open(f"{sys.argv[1]}/{t}.out").read().split()]
    drum = raspuns[1:]
    lungime = sum(strazi.get((min(a, b), max(a, b)), float("nan")) for a, b in zip(drum, drum[1:]))
    if len(numere) != 2 + 3 * m or d.get(n) != raspuns[0] or drum[0] != 1 or drum[-1] != n or lungime != raspuns[0]:
        print(f"FAIL: test {t}: shortest {d.get(n)}, answer {raspuns[0]}, its path {lungime}")
        ok = False
sys.exit(0 if ok else 1)
PY

bash "$src/tools/pachet-icpc.sh" "$lucru/teste" "$lucru/icpc" 'Drum minim: test #1' > "$lucru/icpc.txt"
grep -qx "name: 'Drum minim: test #1'" "$lucru/icpc/problem.yaml" || greseste "the problem name is not quoted"
for f in problem.yaml .timelimit data/testdata.yaml data/secret/testdata.yaml output_validators/tulbixa/build; do
    [ -f "$lucru/icpc/$f" ] || greseste "no $f in the ICPC package"
done
grep -q "data/sample" "$lucru/icpc.txt" || greseste "the script does not say what the committee adds"

# The validator folder flattened, as DOMjudge zips it, and built as a judge builds it.
mkdir -p "$lucru/validator"
find "$lucru/icpc/output_validators" -type f -exec cp {} "$lucru/validator/" \;
(cd "$lucru/validator" && ./build)
[ -x "$lucru/validator/run" ] || { echo "FAIL: build made no run"; exit 1; }

# The flags of a test's group, split on blanks as DOMjudge splits them.
steaguri() { sed -n "s/^output_validator_flags: *'\{0,1\}\([^']*\)'\{0,1\}$/\1/p" "$1"; }

icpc() {  # <domjudge|problemtools> <answers dir>: prints the summed points
    local fel=$1 total=0 grupa n rc
    for grupa in "$lucru"/icpc/data/secret/*/; do
        n=$(basename "$grupa")
        local w="$lucru/$fel/$n"
        rm -rf "$w"
        mkdir -p "$w/feedback"
        read -r -a flags <<<"$(steaguri "$grupa/testdata.yaml")"
        rc=0
        if [ "$fel" = domjudge ]; then
            cp "$grupa/$n.in" "$w/testdata.in"
            cp "$grupa/$n.ans" "$w/testdata.out"
            (cd "$w" && "$lucru/validator/run" testdata.in testdata.out feedback/ "${flags[@]}" < "$2/$n.out") || rc=$?
        else
            "$lucru/validator/run" "$grupa/$n.in" "$grupa/$n.ans" "$w/feedback" "${flags[@]}" < "$2/$n.out" || rc=$?
        fi
        case $rc in
            42) total=$((total + $(cat "$w/feedback/score.txt"))) ;;
            43) ;;
            *) echo "FAIL: $fel test $n exited $rc" >&2 ;;
        esac
    done
    echo "$total"
}

bash "$src/tools/pachet-cms.sh" "$lucru/teste" "$lucru/cms" "$bin/checker-cms" > "$lucru/cms.txt"
grep -qx "score_type: GroupMin" "$lucru/cms/task.yaml" || greseste "the CMS task is not GroupMin"
read -r -a grupe <<<"$(sed -n 's/^score_type_parameters: //p' "$lucru/cms/task.yaml" | tr -d '[],')"
cms() {  # <answers dir>: prints the summed points, GroupMin's way, in hundredths
    local total=0 k rc
    for k in $(seq 0 9); do
        local w="$lucru/cms-sandbox/$k"
        rm -rf "$w"
        mkdir -p "$w"
        cp "$lucru/cms/input/input$k.txt" "$w/input.txt"
        cp "$lucru/cms/output/output$k.txt" "$w/correct_output.txt"
        cp "$2/$((k + 1)).out" "$w/tulbixa.out"
        cp "$lucru/cms/check/checker" "$w/checker"
        rc=0
        (cd "$w" && ./checker input.txt correct_output.txt tulbixa.out > stdout 2> stderr) || rc=$?
        [ "$rc" = 0 ] || echo "FAIL: cms test $k exited $rc" >&2
        local fractie puncte
        fractie=$(head -n 1 "$w/stdout")
        head -n 1 "$w/stderr" | grep -qE '^translate:(success|partial|wrong)$' || echo "FAIL: cms test $k said $(cat "$w/stderr")" >&2
        puncte=${grupe[$((2 * k))]}
        total=$((total + $(awk -v p="$puncte" -v f="$fractie" 'BEGIN { printf "%d", p * f * 100 + 0.5 }')))
    done
    echo "$((total / 100))"
}

for i in 0 1 2; do
    c=${contestanti[$i]}
    for fel in domjudge problemtools; do
        t=$(icpc "$fel" "$c")
        [ "$t" = "${asteptat[$i]}" ] || greseste "$fel: $(basename "$c") earns $t, not ${asteptat[$i]}"
    done
    t=$(cms x "$c")
    [ "$t" = "${asteptat[$i]}" ] || greseste "cms: $(basename "$c") earns $t, not ${asteptat[$i]}"
done
[ "$esec" = 0 ] && echo "packages judged as DOMjudge, problemtools and CMS call them: 100, 90 and 66"

# The tracked files of the tree, as they stand in the working tree, copied to $1.
copiaza_arborele() {
    mkdir -p -- "$1"
    git -C "$src" ls-files -z | (cd -- "$src" && tar --null -T - -cf -) | tar -C "$1" -xf -
}
ciudat="$lucru/-a b'c\"d"
copiaza_arborele "$ciudat"
mkdir -- "$ciudat/-tests" "$ciudat/-pkg"
cp -- "$lucru"/teste/* "$ciudat/-tests/"
ruleaza() { (cd -- "$ciudat" && "$@"); }  # <command...>: run from the copy, as a committee would

# Fails the test on a temporary folder of a tool left beside its target $1, and removes it.
fara_ramasite() {
    local t
    for t in "$(dirname -- "$1")/.$(basename -- "$1")".*; do
        [ ! -e "$t" ] || { greseste "${t@Q} is left behind"; rm -rf -- "$t"; }
    done
}

bash "$src/tools/polygon.sh" "$lucru/polygon.cpp" 9.9.9
ruleaza bash tools/polygon.sh -polygon.cpp 9.9.9 || greseste "polygon.sh fails in $ciudat"
cmp -- "$lucru/polygon.cpp" "$ciudat/-polygon.cpp" || greseste "polygon.sh writes another file in $ciudat"
# Built there as the README says (unoptimised, to be quick), and run on the committee's answer.
ruleaza g++ -std=c++20 -o -check ./-polygon.cpp || greseste "the Polygon file does not build in $ciudat"
ruleaza ./-check ./-tests/1.in ./-tests/1.out ./-tests/1.out 2> "$lucru/check.txt" ||
    greseste "the Polygon checker built in $ciudat refuses the committee's answer: $(cat "$lucru/check.txt")"

ruleaza bash tools/pachet-icpc.sh -tests -pkg "Drumul lui Ștefan's: #1" > "$lucru/icpc-ciudat.txt" ||
    greseste "pachet-icpc.sh fails in $ciudat"
diff -r -x problem.yaml -- "$lucru/icpc" "$ciudat/-pkg" || greseste "the ICPC package written in $ciudat differs"
grep -qx "name: 'Drumul lui Ștefan''s: #1'" "$ciudat/-pkg/problem.yaml" || greseste "the UTF-8 name is not kept"
mkdir "$lucru/mod"
[ "$(stat -c %a -- "$ciudat/-pkg")" = "$(stat -c %a -- "$lucru/mod")" ] ||
    greseste "the package folder has not the mode of a new folder"
sarcina_ciudata="-cms \$(touch ran) \`touch ran\`"
ruleaza bash tools/pachet-cms.sh -tests "$sarcina_ciudata" "$bin/checker-cms" > "$lucru/cms-ciudat.txt" ||
    greseste "pachet-cms.sh fails in $ciudat"
diff -r -- "$lucru/cms" "$ciudat/$sarcina_ciudata" || greseste "the CMS task written in $ciudat differs"
for t in "$lucru/icpc" "$lucru/cms" "$ciudat/-pkg" "$ciudat/$sarcina_ciudata"; do
    fara_ramasite "$t"
done

# The printed commands pasted into sh, with zip and cmsImportTask stubbed to record where they
# ran and what they were given. Nothing of a name may run: no file named ran appears.
mkdir -p "$lucru/stub" "$lucru/lipire"
cat > "$lucru/stub/inregistreaza" <<'SH'
#!/bin/sh
{ basename "$0"; pwd -P; printf '%s\n' "$@"; } >> "$APELURI"
SH
chmod +x "$lucru/stub/inregistreaza"
ln -s inregistreaza "$lucru/stub/zip"
ln -s inregistreaza "$lucru/stub/cmsImportTask"
: > "$lucru/apeluri.txt"
lipeste() {  # <what a tool printed> <label>: runs the line after the label as sh runs it pasted
    local linie
    linie=$(sed -n "s/^$2 //p" "$1")
    (cd "$lucru/lipire" && PATH="$lucru/stub:$PATH" APELURI="$lucru/apeluri.txt" sh -c "$linie") ||
        greseste "sh cannot run the pasted line: $linie"
}
lipeste "$lucru/icpc-ciudat.txt" "then:"
lipeste "$lucru/cms-ciudat.txt" "to import it:"
printf '%s\n' zip "$ciudat/-pkg" -r ../-pkg.zip . cmsImportTask "$lucru/lipire" "$ciudat/$sarcina_ciudata" \
    --no-statement | diff -- - "$lucru/apeluri.txt" || greseste "the pasted lines do not run as printed"
[ -z "$(find "$lucru" -name ran)" ] || greseste "a pasted line or a tool ran a name: $(find "$lucru" -name ran)"

# CMake configures the copy. A build needs a path without the double quote: CMake 3.25 writes the
# source path unescaped into the files it generates for make (Makefile.cmake, VerifyGlobs.cmake,
# CTestTestfile.cmake). There the Polygon file (through tools/polygon.sh) and the manual pages build.
cmake -S "$ciudat" -B "$lucru/cmake-ciudat" > "$lucru/cmake-ciudat.txt" 2>&1 ||
    greseste "cmake does not configure $ciudat: $(tail -n 20 "$lucru/cmake-ciudat.txt")"
cladit="$lucru/-a b'c d"
copiaza_arborele "$cladit"
{ cmake -S "$cladit" -B "$cladit/-build" && cmake --build "$cladit/-build" -j 4 --target checker-polygon manual; } \
    > "$lucru/cladit.txt" 2>&1 || greseste "no build in $cladit: $(tail -n 20 "$lucru/cladit.txt")"

# Runs a tool that must stop with an exit status matching the pattern $1, saying why on standard
# error, and leave its target $3 as it was before: absent, or an empty folder ($2 says which; the
# case starts so), with no temporary folder beside it.
esueaza() {  # <exit status pattern> <absent|empty> <target> <command...>
    local cod=$1 stare=$2 tinta=$3 rc=0
    shift 3
    rm -rf -- "$tinta"
    [ "$stare" = absent ] || mkdir -- "$tinta"
    "$@" > /dev/null 2> "$lucru/esec.txt" || rc=$?
    # $cod unquoted, as a pattern.
    case $rc in $cod) ;; *) greseste "${*@Q}: exit status $rc, not $cod" ;; esac
    [ -s "$lucru/esec.txt" ] || greseste "${*@Q}: no message on standard error"
    if [ "$stare" = absent ]; then
        [ ! -e "$tinta" ] || greseste "${*@Q}: ${tinta@Q} is left behind"
    else
        [ -z "$(ls -A -- "$tinta")" ] || greseste "${*@Q}: ${tinta@Q} is no longer empty"
    fi
    fara_ramasite "$tinta"
}
unealta_icpc=(bash "$ciudat/tools/pachet-icpc.sh" "$ciudat/-tests")
unealta_cms=(bash "$ciudat/tools/pachet-cms.sh" "$ciudat/-tests")
refuzat="$ciudat/-refuzat"

# Names a YAML parser would not read back as given: control characters (a line break, a tab, 1,
# 127), a C1 control in UTF-8, U+FFFF, and a byte that is not UTF-8.
for nume in $'Drum\nminim' $'Drum\tminim' $'a\001b' $'a\177b' $'a\302\205b' $'a\357\277\277b' $'a\377b'; do
    esueaza 2 absent "$refuzat" "${unealta_icpc[@]}" "$refuzat" "$nume"
    esueaza 2 absent "$refuzat" "${unealta_cms[@]}" "$refuzat" "$bin/checker-cms" "$nume"
done
# A package folder whose name would act on the terminal that prints it.
esueaza 2 absent "$refuzat"$'\e[2J' "${unealta_icpc[@]}" "$refuzat"$'\e[2J'
esueaza 2 absent "$refuzat"$'\n' "${unealta_cms[@]}" "$refuzat"$'\n' "$bin/checker-cms"
[ ! -e "$refuzat" ] || greseste "the task folder given with a final line break is written without it"

# Stopped midway, with part of the package written. A header of the validator missing from src/:
# the ICPC tool has written data/ when it copies the sources.
antet=$(cd -- "$ciudat/src" && bash ../tools/surse.sh checker_icpc.cpp | sed -n 1p)
mv -- "$ciudat/src/$antet" "$lucru/antet"
esueaza '[1-9]*' absent "$refuzat" "${unealta_icpc[@]}" "$refuzat"
mv -- "$lucru/antet" "$ciudat/src/$antet"
# A folder given for checker-cms, into an empty task folder, which stays empty.
esueaza '[1-9]*' empty "$refuzat" "${unealta_cms[@]}" "$refuzat" "$bin"
# The disk full at test 9: bash's ulimit -f counts KiB.
mkdir -- "$ciudat/-plin"
cp -- "$ciudat"/-tests/* "$ciudat/-plin/"
head -c 65536 /dev/zero > "$ciudat/-plin/9.in"
plin=(bash -c 'ulimit -f 16 && exec "$@"' plin)
esueaza '[1-9]*' absent "$refuzat" "${plin[@]}" bash "$ciudat/tools/pachet-icpc.sh" "$ciudat/-plin" "$refuzat"
esueaza '[1-9]*' absent "$refuzat" "${plin[@]}" bash "$ciudat/tools/pachet-cms.sh" "$ciudat/-plin" "$refuzat" "$bin/checker-cms"
# A test file missing: refused before anything is written.
rm -- "$ciudat/-plin/9.in"
esueaza 1 absent "$refuzat" bash "$ciudat/tools/pachet-icpc.sh" "$ciudat/-plin" "$refuzat"

[ "$esec" = 0 ] && echo "the tools work in $ciudat, refuse control characters and leave no half package"
exit "$esec"
