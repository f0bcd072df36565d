# What the package writers share; sourced, not run.

# Refuses unless <tests dir> holds N.in and N.out for N from 1 to 10.
verifica_teste() {
    local n f
    for n in $(seq 10); do
        for f in "$n.in" "$n.out"; do
            [ -f "$1/$f" ] || { echo "missing $1/$f" >&2; exit 1; }
        done
    done
}

# Refuses a time limit that is not a number of seconds.
verifica_timp() {
    [[ $1 =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "the time limit must be a number of seconds, not '$1'" >&2; exit 2; }
}

# Refuses to write into a folder that already holds something.
verifica_gol() {
    if [ -e "$1" ] && [ -n "$(ls -A -- "$1")" ]; then
        echo "$1 exists and is not empty" >&2
        exit 1
    fi
}

# Refuses, as a usage error, a path or a name that holds a control character (a byte from 1 to
# 31, or 127; no argument can hold a 0): a terminal would act on it in every message, and a
# command printed for pasting would not read back as one line.
#   verifica_control <what it is> <value>
verifica_control() {
    local LC_ALL=C
    if [[ $2 == *[[:cntrl:]]* ]]; then
        echo "$1 holds a control character" >&2
        exit 2
    fi
}

# Prints the absolute path of <path> (realpath, with [option]), refused as a usage error when it
# holds a control character: checked as given too, since $(...) drops a final line break.
#   teste=$(cale "the tests folder" "$1")
cale() {  # <what it is> <path> [option]
    verifica_control "$1" "$2"
    local p
    p=$(realpath ${3:+"$3"} -- "$2")
    verifica_control "$1" "$p"
    printf '%s\n' "$p"
}

# Refuses, as a usage error, a name that a YAML parser would not read back as it was given: a
# control character (a line break would fold into a space), UTF-8's own C1 controls (U+0080 to
# U+009F), U+FFFE and U+FFFF, or bytes that are not UTF-8 at all.
#   verifica_nume <what it is> <value>
verifica_nume() {
    verifica_control "$1" "$2"
    local LC_ALL=C
    if [[ $2 == *$'\xc2'[$'\x80'-$'\x9f']* || $2 == *$'\xef\xbf'[$'\xbe\xbf']* ]] ||
        ! printf '%s' "$2" | iconv -f UTF-8 -t UTF-8 > /dev/null 2>&1; then
        echo "$1 must be UTF-8 text a YAML parser reads, without control characters" >&2
        exit 2
    fi
}

# A YAML string in single quotes, where only a quote needs doubling: 'Drum minim: #1'.
yaml_sir() { printf "'%s'" "${1//\'/\'\'}"; }

# A word for a POSIX shell, in single quotes, where a quote is closed, escaped and reopened:
# 'l'\''ora'. Nothing inside is expanded or split, so the line can be pasted as it is.
sh_sir() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

# Starts the package <dir> in a new folder beside it, $nou, where the writer puts every file;
# pune_la_loc moves it into place at the end. Whatever stops the writer before that removes
# $nou with a message and leaves <dir> as it was: never half a package.
#   incepe_pachetul <dir>
incepe_pachetul() {
    tinta=$1
    local parinte
    parinte=$(dirname -- "$tinta")
    mkdir -p -- "$parinte"
    nou=$(mktemp -d -- "$parinte/.$(basename -- "$tinta").XXXXXX")
    # mktemp's folder is its owner's alone; the package gets what the umask gives a new folder.
    chmod +rwx -- "$nou"
    trap 'rc=$?
        if [ -n "$nou" ]; then
            rm -rf -- "$nou"
            echo "stopped: nothing written to $tinta" >&2
            [ "$rc" != 0 ] || rc=1
        fi
        exit "$rc"' EXIT
    trap 'exit 1' HUP INT TERM
}

# Moves the finished package into place, in one rename (onto an empty folder, if one is there).
pune_la_loc() {
    mv -T -- "$nou" "$tinta"
    nou=
}
