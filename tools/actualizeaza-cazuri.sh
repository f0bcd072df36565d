#!/usr/bin/env bash
# Rewrites the expected files of the golden cases from what the built checker does now, after
# an intended change; review the result with git diff before committing it.
#
#   tools/actualizeaza-cazuri.sh <checker> [case ...]
#
# Refuses when the checker does not run: it must answer a run with no argument with its usage
# text and exit status 2. Prints each case whose files changed, and a summary.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: tools/actualizeaza-cazuri.sh <checker> [case ...]" >&2; exit 2; }
checker=$(realpath -e -- "$1") || { echo "no checker at $1" >&2; exit 1; }
shift
radacina=$(cd -- "$(dirname -- "$0")/.." && pwd)
lucru_proba=$(mktemp)

# With no argument the checker answers with its usage, the bytes of the golden case
# fara_argument: a program that does not is not the checker.
utilizare="$radacina/tests/cazuri/fara_argument/expected/stderr"
set +e
"$checker" > /dev/null 2> "$lucru_proba" < /dev/null
rc=$?
set -e
if [ "$rc" != 2 ] || ! cmp -s -- "$lucru_proba" "$utilizare"; then
    proba=$(cat -- "$lucru_proba")
    echo "refused: $checker does not run as the checker (exit status $rc: $proba)" >&2
    exit 1
fi
rm -f -- "$lucru_proba"

if [ $# -eq 0 ]; then
    set -- "$radacina"/tests/cazuri/*/
fi
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT
for c in "$@"; do
    c=$(realpath -e -- "$c")
    cmake -DCHECKER="$checker" -DCAZ="$c" -DLUCRU="$lucru/$(basename -- "$c")" -DACTUALIZEAZA=1 \
        -P "$radacina/tests/cazuri/caz.cmake"
done
schimbari=$(git -C "$radacina" status --short -- tests/cazuri)
if [ -z "$schimbari" ]; then
    echo "no expected file changed"
else
    echo "changed, to review with git diff:"
    echo "$schimbari"
fi
