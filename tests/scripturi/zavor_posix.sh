#!/usr/bin/env bash
# Holds the score file's append lock for a while, as a run of the checker does while it
# appends its line (one byte far past the end, locked by the open file description), then
# appends a line of its own and lets go:
#
#   zavor_posix.sh <file> <milliseconds>
#
# Creates "tinut" once it holds the lock, so that a test knows when to start the checker.
set -euo pipefail
exec python3 - "$@" <<'PY'
import fcntl, os, struct, sys, time
fd = os.open(sys.argv[1], os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o666)
# struct flock: l_type, l_whence, l_start, l_len, l_pid
fcntl.fcntl(fd, fcntl.F_OFD_SETLKW, struct.pack("hhqqi", fcntl.F_WRLCK, os.SEEK_SET, 0x7FFFFFFF << 32, 1, 0))
open("tinut", "w").close()
time.sleep(int(sys.argv[2]) / 1000)
os.write(fd, b"Z\r\n")
PY
