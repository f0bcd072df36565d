#!/usr/bin/env bash
# Builds an ICPC package from a small fixture (the example committee's answers, with inputs
# made for the test), runs its build script in a scratch copy, as a judge would, and judges
# answers with the resulting validator: the committee's own answers earn the table's 100
# points, the example contestant's the checker's 66.
#
#   pachet.sh <source dir> <scratch dir>
set -euo pipefail
src=$(realpath "$1")
lucru=$(realpath -m "$2")
rm -rf "$lucru"
mkdir -p "$lucru/teste"
for n in $(seq 10); do
    printf 'fixture input %s\n' "$n" > "$lucru/teste/$n.in"
    cp "$src/examples/comisie/$n.out" "$lucru/teste/$n.out"
done
bash "$src/tools/pachet-icpc.sh" "$lucru/teste" "$lucru/pachet" > /dev/null

esec=0
for f in problem.yaml data/testdata.yaml output_validators/tulbixa/build; do
    [ -f "$lucru/pachet/$f" ] || { echo "FAIL: no $f in the package"; esec=1; }
done
grep -qx 'type: scoring' "$lucru/pachet/problem.yaml" || { echo "FAIL: problem.yaml is not a scoring problem"; esec=1; }
grep -qx 'validation: custom score' "$lucru/pachet/problem.yaml" || { echo "FAIL: no custom score validation"; esec=1; }
cmp -s "$lucru/teste/7.in" "$lucru/pachet/data/secret/7.in" || { echo "FAIL: 7.in not copied"; esec=1; }
cmp -s "$lucru/teste/7.out" "$lucru/pachet/data/secret/7.ans" || { echo "FAIL: 7.out not copied as 7.ans"; esec=1; }

# The judge builds the validator in its own copy.
cp -r "$lucru/pachet/output_validators/tulbixa" "$lucru/validator"
"$lucru/validator/build"
[ -x "$lucru/validator/run" ] || { echo "FAIL: build made no run"; exit 1; }

judeca() {  # <answers dir> prints the summed points
    local total=0
    for n in $(seq 10); do
        local fb="$lucru/fb-$n"
        rm -rf "$fb"
        mkdir -p "$fb"
        local rc=0
        "$lucru/validator/run" "$lucru/pachet/data/secret/$n.in" "$lucru/pachet/data/secret/$n.ans" "$fb" \
            < "$1/$n.out" || rc=$?
        case $rc in
            42) total=$((total + $(cat "$fb/score.txt"))) ;;
            43) ;;
            *) echo "FAIL: test $n exited $rc" >&2 ;;
        esac
    done
    echo "$total"
}
t=$(judeca "$src/examples/comisie")
[ "$t" = 100 ] || { echo "FAIL: the committee's own answers earn $t, not 100"; esec=1; }
t=$(judeca "$src/examples/concurent")
[ "$t" = 66 ] || { echo "FAIL: the example contestant earns $t, not 66"; esec=1; }
[ "$esec" = 0 ] && echo "package built and judged: 100 for the committee, 66 for the contestant"
exit "$esec"
