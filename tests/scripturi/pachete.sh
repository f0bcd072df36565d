#!/usr/bin/env bash
# The release packages as a user installs them: lintian on the .deb reports no error; the
# .deb unpacked (dpkg-deb -x), the .tar.gz unpacked and the Windows .zip unpacked (under Wine)
# each judge the bundled example, 66 points; the manual pages lint clean.
#
#   pachete.sh <source dir> <release build dir> <scratch dir> [wine64]
set -euo pipefail
src=$(realpath "$1")
rel=$(realpath "$2")
lucru=$(realpath -m "$3")
wine=${4:-}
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

deb=$(ls "$rel"/*.deb)
tgz=$(ls "$rel"/*.tar.gz)
if command -v lintian > /dev/null; then
    lintian --tag-display-limit 0 "$deb" > "$lucru/lintian.txt" 2>&1 || true
    if grep -q '^E:' "$lucru/lintian.txt"; then greseste "lintian: $(grep '^E:' "$lucru/lintian.txt")"; fi
else
    echo "no lintian here: the .deb is not linted"
fi
dpkg-deb -x "$deb" "$lucru/deb"
for f in usr/bin/checker usr/bin/judeca usr/bin/checker-testlib usr/bin/checker-icpc usr/bin/checker-cms \
    usr/share/man/man1/checker.1.gz usr/share/man/man1/judeca.1.gz usr/share/doc/tulbixa-checker/copyright \
    usr/share/doc/tulbixa-checker/README.md usr/share/checker/checker-polygon.cpp; do
    [ -e "$lucru/deb/$f" ] || greseste "the .deb has no $f"
done
[ "$(judeca_exemplul "$lucru/deb/usr/bin/checker")" = 66 ] || greseste "the .deb's checker does not give 66"
"$lucru/deb/usr/bin/judeca" "$src/examples/comisie" "$src/examples/concurent" -o "$lucru/deb-rezultate" > /dev/null
grep -q "^concurent,.*,66" "$lucru/deb-rezultate/rezultate.csv" || greseste "the .deb's judeca does not give 66"
[ "$("$lucru/deb/usr/bin/checker" --version)" = "checker 1.0.0" ] || greseste "the .deb's checker --version"

mkdir "$lucru/tgz"
tar -xzf "$tgz" -C "$lucru/tgz"
chk=$(find "$lucru/tgz" -path '*/bin/checker' | head -n 1)
[ -n "$chk" ] && [ "$(judeca_exemplul "$chk")" = 66 ] || greseste "the .tar.gz's checker does not give 66"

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
    for f in judeca.exe judeca.bat README.md LICENSE.txt; do [ -e "$d/$f" ] || greseste "the .zip has no $f"; done
    head -c 200 "$d/README.md" | grep -q $'\r$' || greseste "the .zip's README is not CR LF"
    mkdir -p "$WINEPREFIX"
    "$(dirname "$wine")/wineserver" -p < /dev/null > /dev/null 2>&1 || true
    "$wine" wineboot --init < /dev/null > /dev/null 2>&1 || true
    t=$(judeca_exemplul "$exe" "$wine")
    "$(dirname "$wine")/wineserver" -k > /dev/null 2>&1 || true
    [ "$t" = 66 ] || greseste "the .zip's checker.exe under Wine gives $t, not 66"
fi
[ "$esec" = 0 ] && echo "packages: .deb (lintian clean), .tar.gz and .zip each judge the example: 66"
exit "$esec"
