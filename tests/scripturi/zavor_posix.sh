#!/usr/bin/env bash
# Holds the score file's lock for a while, as a run of the checker does while it appends its
# line, then appends a line of its own and lets go:
#
#   zavor_posix.sh <file> <milliseconds>
#
# Creates "tinut" once it holds the lock, so that a test knows when to start the checker.
set -euo pipefail
exec 9>> "$1"
flock 9
touch tinut
sleep "$(awk -v m="$2" 'BEGIN { print m / 1000 }')"
printf 'Z\r\n' >&9
