# shellcheck shell=bash disable=SC2034
# The start of a test script run as `SCRIPT <dir of the programs> <scratch dir> ...`: sets bin
# (the programs' folder), lucru (the scratch folder, made anew and entered) and src (the source
# tree), and `greseste`, which prints a failure and notes it in esec.
bin=$(realpath "$1")
lucru=$(realpath -m "$2")
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rm -rf "$lucru"
mkdir -p "$lucru"
cd "$lucru" || exit
esec=0
greseste() { echo "FAIL: $*"; esec=1; }
