#!/usr/bin/env bash
# Writes an ICPC-format scoring package of the task, ready to upload to DOMjudge, Kattis or
# problemtools, from the committee's own files.
#
#   tools/pachet-icpc.sh <tests dir> <package dir> [problem name]
#
# <tests dir> holds N.in and N.out for N from 1 to 10 (and, if the committee has one, the
# statement in problem_statement/); nothing else is invented. The package:
#   problem.yaml                  a scoring problem with a custom score validator
#   data/testdata.yaml            every test judged, the points summed
#   data/secret/N.in, N.ans       the committee's tests
#   output_validators/tulbixa/    the validator's sources and a build script, which the judge
#                                 runs to compile them into run with its own C++ compiler
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: tools/pachet-icpc.sh <tests dir> <package dir> [problem name]" >&2
    exit 2
fi
teste=$(realpath "$1")
pachet=$(realpath -m "$2")
nume=${3:-tulbixa}
sursa=$(cd "$(dirname "$0")/../src" && pwd)

for n in $(seq 10); do
    for f in "$n.in" "$n.out"; do
        [ -f "$teste/$f" ] || { echo "missing $teste/$f" >&2; exit 1; }
    done
done
if [ -e "$pachet" ] && [ -n "$(ls -A "$pachet")" ]; then
    echo "$pachet exists and is not empty" >&2
    exit 1
fi

mkdir -p "$pachet/data/secret" "$pachet/output_validators/tulbixa"
cat > "$pachet/problem.yaml" <<YAML
name: $nume
type: scoring
validation: custom score
YAML
# A wrong test must not stop the others; the test's points are what the validator gives.
cat > "$pachet/data/testdata.yaml" <<YAML
on_reject: continue
grading: default
grader_flags: sum
YAML
for n in $(seq 10); do
    cp "$teste/$n.in" "$pachet/data/secret/$n.in"
    cp "$teste/$n.out" "$pachet/data/secret/$n.ans"
done
if [ -d "$teste/problem_statement" ]; then
    cp -r "$teste/problem_statement" "$pachet/"
fi

v="$pachet/output_validators/tulbixa"
surse=$("$(dirname "$0")/surse.sh" "$sursa/checker_icpc.cpp")
for f in $surse; do
    cp "$f" "$v/"
done
cat > "$v/build" <<'SH'
#!/bin/sh
# Compiles the validator with the judge's own C++ compiler (C++20) into ./run.
set -e
cd "$(dirname "$0")"
${CXX:-g++} -std=c++20 -O2 -o run *.cpp
SH
chmod +x "$v/build"
echo "package written to $pachet"
