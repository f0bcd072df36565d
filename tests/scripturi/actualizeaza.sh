#!/usr/bin/env bash
# The golden cases' regeneration refuses a checker that does not run, and names what changed.
#
#   actualizeaza.sh <source dir> <checker> <scratch dir>
set -euo pipefail

sursa=$1
checker=$(realpath "$2")
lucru=$3
rm -rf "$lucru"
mkdir -p "$lucru"
unealta="$sursa/tools/actualizeaza-cazuri.sh"
caz="$lucru/caz"
cp -r "$sursa/tests/cazuri/partial_test_7" "$caz"
original=$(cat "$caz/expected/stdout" | od -An -tx1)

esec=0
greseste() { echo "FAIL: $1"; esec=1; }
neschimbat() { [ "$(od -An -tx1 < "$caz/expected/stdout")" = "$original" ] && [ "$(cat "$caz/expected/rc")" = 0 ]; }

# A program that is not the checker at all.
if "$unealta" /bin/false "$caz" > "$lucru/iesire" 2>&1; then greseste "/bin/false was accepted"; fi
neschimbat || greseste "/bin/false changed the expected files"

# One that answers like the checker with no argument, then cannot be started on a case.
cat > "$lucru/fals" <<SH
#!/bin/sh
if [ \$# -eq 0 ]; then cat '$sursa/tests/cazuri/fara_argument/expected/stderr' >&2; exit 2; fi
echo "failed to execute" >&2
exit 127
SH
chmod +x "$lucru/fals"
if "$unealta" "$lucru/fals" "$caz" > "$lucru/iesire" 2>&1; then greseste "a checker that exits 127 was accepted"; fi
grep -q "the checker did not run" "$lucru/iesire" || greseste "the refusal does not say why"
neschimbat || greseste "a checker that exits 127 changed the expected files"

# The real checker: an expected file spoiled by hand is rewritten and named.
printf 'spoiled\n' > "$caz/expected/stdout"
"$unealta" "$checker" "$caz" > "$lucru/iesire" 2>&1 || greseste "the real checker was refused"
grep -q "changed stdout" "$lucru/iesire" || greseste "the changed file is not named"
neschimbat || greseste "the real checker did not restore the expected output"

[ "$esec" = 0 ] && echo "regeneration checks passed"
cat "$lucru/iesire"
exit "$esec"
