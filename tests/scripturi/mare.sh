#!/usr/bin/env bash
# A 200 MB answer of digits with no separator: one number, wrapped to its low 16 bits, read
# within a time bound and (unless the build is sanitized) an address-space bound far below
# the file's size.
#
#   mare.sh <checker> <scratch dir> [address-space limit in bytes, or 0 for none]
set -euo pipefail

checker=$(realpath "$1")
lucru=$2
teste=$(cd "$(dirname "$0")/.." && pwd)
limita=${3:-67108864}

rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"
trap 'rm -f "$lucru/tulbixa.out"' EXIT

# 200,000,000 sevens are 7 (10^200000000 - 1) / 9, which is 7281 modulo 65536.
head -c 200000000 /dev/zero | tr '\0' '7' > tulbixa.out
printf '7281\n' > 3.out

marginit=()
if [ "$limita" != 0 ]; then marginit=(prlimit --as="$limita" --); fi
rc=0
timeout 60 "${marginit[@]}" "$checker" 3 > iesire.txt || rc=$?

esec=0
[ "$rc" = 0 ] || { echo "FAIL: exit status $rc"; esec=1; }
# The verdict of test 3 when all is right, as its golden case holds it.
cmp -s iesire.txt "$teste/cazuri/corect_test_3/expected/stdout" || { echo "FAIL: not judged correct:"; cat -A iesire.txt; esec=1; }
[ "$(od -An -c punctaj.txt | tr -s ' ')" = " 6 \r \n" ] || { echo "FAIL: punctaj.txt:"; od -c punctaj.txt; esec=1; }
[ "$esec" = 0 ] && echo "200 MB judged within the bounds"
exit "$esec"
