#!/usr/bin/env bash
# The release packages as a user installs them: lintian on the .deb reports no error; the
# .deb unpacked (dpkg-deb -x), the .tar.gz unpacked and the Windows .zip unpacked (under Wine)
# each judge the bundled example, 66 points; the manual pages lint clean. The .tar.gz is laid
# out as the README says: one top folder named as the archive, the programs in its bin/, the
# manual pages in share/man/man1, the documents in share/doc, where every link from one
# document to another leads to a file. The .zip's README is the one for Windows users, as
# Windows text, and lists exactly what the .zip holds; its checker-pachet.exe writes packages.
#
# With --lansator, the build is another Linux's (ARM64) and made only its .tar.gz: that one is
# checked the same way, its checker run under the emulator given (qemu).
#
#   pachete.sh <source dir> <release build dir> <scratch dir> [wine64]
#   pachete.sh <source dir> <ARM64 build dir> <scratch dir> --lansator <emulator>
set -euo pipefail
src=$(realpath "$1")
rel=$(realpath "$2")
lucru=$(realpath -m "$3")
versiune=$(cat -- "$src/VERSION")
wine=${4:-}
lansator=
if [ "$wine" = --lansator ]; then
    lansator=$5
    wine=
fi
rm -rf "$lucru"
mkdir -p "$lucru"
esec=0
greseste() { echo "FAIL: $*"; esec=1; }

# Judges the example with the checker given, the way the README says, and prints the total.
judeca_exemplul() {  # <checker> [emulator]
    local d="$lucru/exemplu-$RANDOM" n
    mkdir -p "$d"
    cp "$src"/examples/comisie/*.out "$d/"
    for n in 1 2 3 4 5 6 7 8 9 10; do
        cp "$src/examples/concurent/$n.out" "$d/tulbixa.out"
        (cd "$d" && setsid -w ${2:+"$2"} "$1" "$n" > /dev/null 2>&1 < /dev/null)
    done
    tr -d '\r' < "$d/punctaj.txt" | paste -sd+ | bc
}

# The .tar.gz unpacked in a folder of its own, then used from another: its layout, its
# checker on the example, and (on this machine) its judeca with the checker beside it.
verifica_arhiva() {  # <.tar.gz> [emulator]
    local sus d p
    sus=$(basename "$1" .tar.gz)
    d="$lucru/tgz"
    mkdir "$d"
    tar -xzf "$1" -C "$d"
    [ "$(ls -A "$d")" = "$sus" ] || greseste "the .tar.gz holds $(ls -A "$d" | paste -sd' '), not $sus alone"
    [ "$(ls -A "$d/$sus" | paste -sd' ')" = "bin share" ] ||
        greseste "the .tar.gz's $sus holds $(ls -A "$d/$sus" | paste -sd' '), not bin and share"
    for p in checker judeca checker-testlib checker-icpc checker-cms checker-dmoj checker-pachet; do
        [ -f "$d/$sus/bin/$p" ] && [ -x "$d/$sus/bin/$p" ] || greseste "the .tar.gz has no $sus/bin/$p"
        [ -f "$d/$sus/share/man/man1/$p.1.gz" ] || greseste "the .tar.gz has no $sus/share/man/man1/$p.1.gz"
    done
    for p in README.md LICENSE copyright; do
        [ -f "$d/$sus/share/doc/tulbixa-checker/$p" ] || greseste "the .tar.gz has no $sus/share/doc/tulbixa-checker/$p"
    done
    verifica_legaturi "$d/$sus/share/doc/tulbixa-checker" "the .tar.gz"
    [ "$(judeca_exemplul "$d/$sus/bin/checker" ${2:+"$2"})" = 66 ] || greseste "the .tar.gz's bin/checker does not give 66"
    [ "$(${2:+"$2"} "$d/$sus/bin/checker" --version)" = "checker $versiune" ] || greseste "the .tar.gz's bin/checker --version"
    # judeca starts the checker itself, which the kernel runs only for this machine: under an
    # emulator (no binfmt_misc entry for it) judeca is left out.
    if [ -z "${2:-}" ]; then
        "$d/$sus/bin/judeca" "$src/examples/comisie" "$src/examples/concurent" -o "$lucru/tgz-rezultate" > /dev/null &&
            grep -q "^concurent,.*,66" "$lucru/tgz-rezultate/rezultate.csv" || greseste "the .tar.gz's bin/judeca does not give 66"
    fi
    # Its CMS package checks the checker-cms beside it, which only this machine runs.
    [ -n "${2:-}" ] || pachet_instalat "$d/$sus/bin/checker-pachet" tgz
}

# Every relative link of the documents installed in a folder leads to a file there: the
# README's pointers to docs/, bench/ and HACKING.md hold in the package as in the source.
verifica_legaturi() {  # <doc dir> <package>
    local f t n=0
    while IFS= read -r f; do
        while IFS= read -r t; do
            t=${t%%#*}
            case $t in '' | *://* | mailto:*) continue ;; esac
            n=$((n + 1))
            [ -e "$(dirname "$f")/$t" ] || greseste "$2: ${f#"$1"/} links to $t, which is not there"
        done < <(grep -o '](\([^)]*\))' "$f" | sed 's/^](//; s/)$//')
    done < <(find "$1" -name '*.md')
    [ "$n" -gt 0 ] || greseste "$2: no link found in the documents of $1"
}

# The installed package writer, with the data it takes from beside it, writes each judge's
# package from the example tests.
pachet_instalat() {  # <checker-pachet> <name>
    local j
    for j in icpc cms ejudge polygon; do
        "$1" "$j" "$src/examples/comisie" -o "$lucru/$2-pachet-$j" > /dev/null 2> "$lucru/$2-pachet-$j.erori" ||
            greseste "$2: checker-pachet $j fails: $(cat "$lucru/$2-pachet-$j.erori")"
    done
    [ -f "$lucru/$2-pachet-icpc/problem.yaml" ] && [ -x "$lucru/$2-pachet-icpc/output_validators/tulbixa/build" ] ||
        greseste "$2: the installed checker-pachet wrote no ICPC validator"
}

tgz=$(ls "$rel"/*.tar.gz 2>/dev/null || true)
if [ "$(printf '%s\n' "$tgz" | grep -c .)" != 1 ]; then
    echo "FAIL: not one .tar.gz in $rel: '$tgz' (cpack makes it, as the workflow does before its tests)"
    exit 1
fi
if [ -n "$lansator" ]; then
    verifica_arhiva "$tgz" "$lansator"
    [ "$esec" = 0 ] && echo "package: the .tar.gz is laid out as the README says and judges the example: 66"
    exit "$esec"
fi

deb=$(ls "$rel"/*.deb)
if command -v lintian > /dev/null; then
    lintian --tag-display-limit 0 "$deb" > "$lucru/lintian.txt" 2>&1 || true
    if grep -q '^E:' "$lucru/lintian.txt"; then greseste "lintian: $(grep '^E:' "$lucru/lintian.txt")"; fi
else
    echo "no lintian here: the .deb is not linted"
fi
dpkg-deb -x "$deb" "$lucru/deb"
for f in usr/bin/checker usr/bin/judeca usr/bin/checker-testlib usr/bin/checker-icpc usr/bin/checker-cms \
    usr/bin/checker-dmoj usr/bin/checker-pachet usr/share/man/man1/checker-pachet.1.gz \
    usr/share/man/man1/checker.1.gz usr/share/man/man1/judeca.1.gz usr/share/doc/tulbixa-checker/copyright \
    usr/share/doc/tulbixa-checker/README.md usr/share/checker/checker-polygon.cpp; do
    [ -e "$lucru/deb/$f" ] || greseste "the .deb has no $f"
done
verifica_legaturi "$lucru/deb/usr/share/doc/tulbixa-checker" "the .deb"
[ "$(judeca_exemplul "$lucru/deb/usr/bin/checker")" = 66 ] || greseste "the .deb's checker does not give 66"
"$lucru/deb/usr/bin/judeca" "$src/examples/comisie" "$src/examples/concurent" -o "$lucru/deb-rezultate" > /dev/null
grep -q "^concurent,.*,66" "$lucru/deb-rezultate/rezultate.csv" || greseste "the .deb's judeca does not give 66"
[ "$("$lucru/deb/usr/bin/checker" --version)" = "checker $versiune" ] || greseste "the .deb's checker --version"
pachet_instalat "$lucru/deb/usr/bin/checker-pachet" deb

verifica_arhiva "$tgz"

for f in "$src"/docs/man/*.1; do
    if command -v mandoc > /dev/null; then
        out=$(mandoc -Tlint -Wwarning "$f" 2>&1 || true)
        [ -z "$out" ] || greseste "mandoc: $out"
    fi
done

zip=$(ls "$rel"/windows/*.zip 2>/dev/null | head -n 1)
if [ -z "$zip" ]; then
    greseste "no Windows .zip"
elif [ -z "$wine" ]; then
    echo "no Wine here: the .zip is not run"
else
    mkdir "$lucru/zip"
    (cd "$lucru/zip" && unzip -q "$zip")
    exe=$(find "$lucru/zip" -name checker.exe | head -n 1)
    d=$(dirname "$exe")
    for f in judeca.exe un_concurent.bat README.md LICENSE.txt exemple/comisie/1.out exemple/concurent/1.out; do
        [ -e "$d/$f" ] || greseste "the .zip has no $f"
    done
    head -c 200 "$d/README.md" | grep -q $'\r$' || greseste "the .zip's README is not CR LF"
    # The README for Windows users, whose list of what the .zip holds (the lines of a name, two
    # blanks and what it is) names every file and folder at the top of the .zip, and no other.
    cmp -s <(sed 's/$/\r/' "$src/docs/README-windows.md") "$d/README.md" ||
        greseste "the .zip's README is not docs/README-windows.md as Windows text"
    lista=$(tr -d '\r' < "$d/README.md" | sed -n 's/^    \([^ ][^ ]*\)  .*/\1/p' | tr '\\' /)
    while IFS= read -r f; do
        [ -e "$d/$f" ] || greseste "the .zip's README lists $f, which the .zip does not hold"
    done <<<"$lista"
    for f in "$d"/*; do
        f=$(basename "$f")
        cut -d/ -f1 <<<"$lista" | grep -qxF -- "$f" || greseste "the .zip holds $f, which its README does not list"
    done
    mkdir -p "$WINEPREFIX"
    "$(dirname "$wine")/wineserver" -p < /dev/null > /dev/null 2>&1 || true
    "$wine" wineboot --init < /dev/null > /dev/null 2>&1 || true
    t=$(judeca_exemplul "$exe" "$wine")
    # Its checker-pachet.exe, from the example beside it: Polygon's package holds the .zip's own
    # checker-polygon.cpp, and the ICPC zip its build script executable.
    "$wine" "$d/checker-pachet.exe" polygon "$d/exemple/comisie" -o "$lucru/zip-polygon" > /dev/null 2>&1 < /dev/null ||
        greseste "the .zip's checker-pachet.exe polygon fails"
    cmp -s "$d/checker-polygon.cpp" "$lucru/zip-polygon/files/check.cpp" ||
        greseste "the .zip's checker-pachet.exe writes another checker-polygon.cpp"
    "$wine" "$d/checker-pachet.exe" icpc "$d/exemple/comisie" -o "$lucru/zip-icpc" --zip > /dev/null 2>&1 < /dev/null ||
        greseste "the .zip's checker-pachet.exe icpc fails"
    zipinfo "$lucru/zip-icpc.zip" output_validators/tulbixa/build 2> /dev/null | grep -q '^-rwxr-xr-x' ||
        greseste "the .zip's checker-pachet.exe writes no executable build script in its zip"
    "$(dirname "$wine")/wineserver" -k > /dev/null 2>&1 || true
    [ "$t" = 66 ] || greseste "the .zip's checker.exe under Wine gives $t, not 66"
fi
[ "$esec" = 0 ] && echo "packages: .deb (lintian clean), .tar.gz and .zip each judge the example: 66"
exit "$esec"
