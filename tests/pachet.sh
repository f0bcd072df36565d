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
exit "$esec"
