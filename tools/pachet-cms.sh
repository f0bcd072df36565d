#!/usr/bin/env bash
# Writes a CMS task of the task, in the layout that cmsImportTask's Italian YAML loader reads,
# from the committee's own files and a built checker-cms.
#
#   tools/pachet-cms.sh <tests dir> <task dir> <checker-cms> [title] [time limit s] [memory MiB]
#
# <tests dir> holds N.in and N.out for N from 1 to 10 (and, if the committee has one, the
# statement as statement.pdf). The task:
#   task.yaml            a Batch task reading tulbixa.in and writing tulbixa.out, scored
#                        GroupMin with one group per test: the group's points are the
#                        table's, times the fraction that the comparator gives its test
#   input/inputK.txt, output/outputK.txt   test K+1 (CMS counts from 0)
#   check/checker        the comparator; link checker-cms statically (the release build
#                        does), since it runs inside CMS's sandbox
#   statement/statement.pdf   when the committee gave one
set -euo pipefail

if [ $# -lt 3 ]; then
    echo "usage: tools/pachet-cms.sh <tests dir> <task dir> <checker-cms> [title] [time limit s] [memory MiB]" >&2
    exit 2
fi
. "$(dirname -- "$0")/pachet-comun.sh"
teste=$(cale "the tests folder" "$1")
sarcina=$(cale "the task folder" "$2" -m)
comparator=$(cale "the checker's path" "$3")
titlu=${4:-Tulbixa}
timp=${5:-1}
memorie=${6:-256}
# The table's points of tests 1 to 10: a perfect contestant earns 100.
puncte=(2 4 6 6 8 10 14 14 16 20)

verifica_nume "the title" "$titlu"
verifica_teste "$teste"
[ -x "$comparator" ] || { echo "$comparator is not an executable checker-cms" >&2; exit 1; }
verifica_timp "$timp"
[[ $memorie =~ ^[0-9]+$ ]] || { echo "the memory limit must be a whole number of MiB, not '$memorie'" >&2; exit 2; }
verifica_gol "$sarcina"

# Every file goes to $nou, moved into place as $sarcina once the task is whole.
incepe_pachetul "$sarcina"
mkdir -p "$nou/input" "$nou/output" "$nou/check"
grupe=""
for n in $(seq 10); do
    cp "$teste/$n.in" "$nou/input/input$((n - 1)).txt"
    cp "$teste/$n.out" "$nou/output/output$((n - 1)).txt"
    grupe+="${grupe:+, }[${puncte[$((n - 1))]}, 1]"
done
cp "$comparator" "$nou/check/checker"
chmod 755 "$nou/check/checker"
cat > "$nou/task.yaml" <<YAML
name: tulbixa
title: $(yaml_sir "$titlu")
time_limit: $timp
memory_limit: $memorie
infile: tulbixa.in
outfile: tulbixa.out
n_input: 10
score_type: GroupMin
score_type_parameters: [$grupe]
public_testcases: ''
token_mode: disabled
YAML
declaratie=""
if [ -f "$teste/statement.pdf" ]; then
    mkdir -p "$nou/statement"
    cp "$teste/statement.pdf" "$nou/statement/statement.pdf"
    declaratie=" (statement.pdf copied)"
fi
pune_la_loc
cat <<EOF
task written to $sarcina$declaratie
to import it: cmsImportTask $(sh_sir "$sarcina")$([ -n "$declaratie" ] || echo " --no-statement   # or add statement/statement.pdf first")
what the committee may still add: att/ (files for the contestants), public_testcases in
task.yaml (the tests whose results the contestants see, counted from 0)
EOF
