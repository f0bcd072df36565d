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
