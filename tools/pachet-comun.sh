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
