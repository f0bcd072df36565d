#!/usr/bin/env bash
# Writes an ICPC-format scoring package of the task, ready to upload to DOMjudge, Kattis or
# problemtools, from the committee's own files.
#
#   tools/pachet-icpc.sh <tests dir> <package dir> [problem name] [time limit in seconds]
#
# <tests dir> holds N.in and N.out for N from 1 to 10 (and, if the committee has one, the
# statement in problem_statement/); nothing else is invented. The package:
#   problem.yaml                  a scoring problem with a custom score validator
#   .timelimit                    the time limit, in seconds (DOMjudge, problemtools)
#   data/testdata.yaml, data/secret/testdata.yaml   the groups' scores summed
#   data/secret/N/                one test group per test: N.in, N.ans and a testdata.yaml
#                                 whose output_validator_flags is N, the test's number, which
#                                 the judge passes to the validator after its feedback folder
#   output_validators/tulbixa/    the validator's sources and a build script, which the judge
#                                 runs to compile them into run with its own C++ compiler
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: tools/pachet-icpc.sh <tests dir> <package dir> [problem name] [time limit in seconds]" >&2
    exit 2
fi
unelte=$(cd -- "$(dirname -- "$0")" && pwd)
sursa=$(cd -- "$unelte/../src" && pwd)
. "$unelte/pachet-comun.sh"
teste=$(cale "the tests folder" "$1")
pachet=$(cale "the package folder" "$2" -m)
nume=${3:-tulbixa}
timp=${4:-1}

verifica_nume "the problem name" "$nume"
verifica_teste "$teste"
verifica_timp "$timp"
verifica_gol "$pachet"

# Every file goes to $nou, moved into place as $pachet once the package is whole.
incepe_pachetul "$pachet"
mkdir -p "$nou/data/secret" "$nou/output_validators/tulbixa"
cat > "$nou/problem.yaml" <<YAML
name: $(yaml_sir "$nume")
type: scoring
validation: custom score
YAML
echo "$timp" > "$nou/.timelimit"
# A wrong test must not stop the others; a group's score is what the validator gives its test,
# and the problem's the sum of the groups'.
grupa='on_reject: continue
grading: default
grader_flags: sum'
echo "$grupa" > "$nou/data/testdata.yaml"
echo "$grupa" > "$nou/data/secret/testdata.yaml"
for n in $(seq 10); do
    d="$nou/data/secret/$n"
    mkdir -p "$d"
    cp "$teste/$n.in" "$d/$n.in"
    cp "$teste/$n.out" "$d/$n.ans"
    printf '%s\noutput_validator_flags: %s\n' "$grupa" "$(yaml_sir "$n")" > "$d/testdata.yaml"
done
if [ -d "$teste/problem_statement" ]; then
    cp -r -- "$teste/problem_statement" "$nou/"
fi

v="$nou/output_validators/tulbixa"
# Listed from inside src/, so that the list holds the files' names alone, one a line, whatever
# the checkout's path holds.
surse=$(cd -- "$sursa" && "$unelte/surse.sh" checker_icpc.cpp)
while IFS= read -r f; do
    cp -- "$sursa/$f" "$v/"
done <<<"$surse"
# The version is the build's, set once in CMakeLists.txt.
versiune=$(sed -n 's/^project(checker VERSION \([0-9.]*\).*/\1/p' "$sursa/../CMakeLists.txt")
cat > "$v/build" <<SH
#!/bin/sh
# Compiles the validator with the judge's own C++ compiler (C++20) into ./run.
set -e
cd "\$(dirname "\$0")"
\${CXX:-g++} -std=c++20 -O2 -DCHECKER_VERSIUNE='"$versiune"' -o run *.cpp
SH
chmod +x "$v/build"
pune_la_loc
cat <<EOF
package written to $pachet
what the committee still adds before uploading it:
  problem_statement/problem.en.tex   the statement$([ -d "$teste/problem_statement" ] && echo " (copied from $teste)")
  data/sample/                       sample tests shown to the contestants (N.in, N.ans)
  input_format_validators/           a program that checks each N.in
  submissions/accepted/              the committee's solution, and others it wants checked
then: (cd $(sh_sir "$pachet") && zip -r $(sh_sir "../$(basename -- "$pachet").zip") .)
EOF
