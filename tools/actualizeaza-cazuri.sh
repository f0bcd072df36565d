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

set +e
proba=$("$checker" 2>&1 </dev/null)
rc=$?
set -e
if [ "$rc" != 2 ] || [ "$proba" != $'Utilizare: checker TEST\r' ]; then
    echo "refused: $checker does not run as the checker (exit status $rc: $proba)" >&2
    exit 1
fi

if [ $# -eq 0 ]; then
    set -- "$radacina"/tests/cazuri/*/
fi
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT
for c in "$@"; do
    c=$(realpath -e -- "$c")
    cmake -DCHECKER="$checker" -DCAZ="$c" -DLUCRU="$lucru/$(basename -- "$c")" -DACTUALIZEAZA=1 \
        -P "$radacina/tests/caz.cmake"
done
schimbari=$(git -C "$radacina" status --short -- tests/cazuri)
if [ -z "$schimbari" ]; then
    echo "no expected file changed"
else
    echo "changed, to review with git diff:"
    echo "$schimbari"
fi
