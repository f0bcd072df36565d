#!/usr/bin/env bash
# The checker serialises its append: while another process holds the score file's append
# lock, the checker's line waits, and lands after that process's line. The emulator is Wine
# for the Windows checker and its lock holder, env for the others.
#
#   zavor.sh <emulator> <checker> <lock holder> <scratch dir>
set -euo pipefail
emulator=$1
checker=$(realpath "$2")
zavor=$(realpath "$3")
lucru=$4
rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru"
printf '12\n1 5 9\n' > 3.out
cp 3.out tulbixa.out

"$emulator" "$zavor" punctaj.txt 3000 &
for _ in $(seq 200); do [ -e tinut ] && break; sleep 0.05; done
[ -e tinut ] || { echo "FAIL: the lock holder never took the lock"; exit 1; }
"$emulator" "$checker" 3 > /dev/null
wait
if [ "$(od -An -c punctaj.txt | tr -s ' ')" = " Z \r \n 6 \r \n" ]; then
    echo "the checker's line waited for the lock"
else
    echo "FAIL: punctaj.txt holds:"
    od -c punctaj.txt
    exit 1
fi
