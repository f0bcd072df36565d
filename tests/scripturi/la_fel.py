#!/usr/bin/env python3
"""Whether two results folders hold the same results: the same files with the same bytes, but
rezultate.json, rezultate.html and the sheets compared without what tells one run from another (the
manifest: the time, the command line, the paths, the checker's program) and with each
contestant's folder left out. Prints the first file that differs; exit 0 when none does.

    la_fel.py RESULTS_A RESULTS_B
"""
import json
import os
import re
import sys


def fara_manifest(rel, date):
    """The bytes of a results folder's file without the manifest, where it has one."""
    if rel == "rezultate.json":
        j = json.loads(date)
        j.pop("manifest", None)
        for c in j.get("concurenti", []):
            c.pop("variabile", None)
        return json.dumps(j, sort_keys=True).encode()
    if rel == "rezultate.html":
        return re.sub(rb'<section id="manifest">.*?</section>\n', b"", date, flags=re.S)
    if os.path.basename(rel) == "fisa.html":
        return re.sub(rb"<p>Judecat la .*?</p>\n", b"", date)
    return date


def fisiere(d):
    for baza, _, nume in os.walk(d):
        for f in nume:
            yield os.path.relpath(os.path.join(baza, f), d)


def diferit(a, b):
    """The first file that differs between folders a and b; None when none does."""
    for rel in sorted(set(fisiere(a)) | set(fisiere(b))):
        try:
            x, y = (open(os.path.join(d, rel), "rb").read() for d in (a, b))
        except FileNotFoundError:
            return rel
        if fara_manifest(rel, x) != fara_manifest(rel, y):
            return rel
    return None


if __name__ == "__main__":
    f = diferit(sys.argv[1], sys.argv[2])
    if f is not None:
        print(f"{f} differs between {sys.argv[1]} and {sys.argv[2]}", file=sys.stderr)
        sys.exit(1)
