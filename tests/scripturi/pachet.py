#!/usr/bin/env python3
"""checker-pachet's packages, each read as its judge reads it and judged as that judge calls its
checker, from the shipped examples (examples/comisie, N.in and N.out):

- ICPC: problem.yaml and testdata.yaml hold only keys problemtools reads, with the values it
  takes; every name is one both of problemtools' rules take; the zip made by the printed command,
  read as DOMjudge's importer reads it (ImportProblemService), gives the tests in order with
  their flags and the limits (memlimit and outputlimit in KB, the time from .timelimit); the
  validator built by its ./build as a judge builds it and run as DOMjudge runs it (testdata.in,
  testdata.out, feedback/, the flags split on blanks) and as problemtools does (the real paths);
  score.txt summed; samples worth nothing; a right answer with 20 MB of trailing bytes is within
  the output limit and earns its points.
- CMS: task.yaml read as the Italian YAML loader reads it (time_limit in seconds, memory_limit in
  MiB); check/checker run as CMS runs a comparator; the fraction times the group's points
  (GroupMin, one test a group), summed. The comparator must be this version's checker-cms
  linked statically (checked against file(1) on three links of it); another version, a dynamic
  link, /bin/ls, the console checker, a folder and a script are refused.
- ejudge: serve.cfg read as ejudge's reader reads it, with ejudge's names and its size suffixes;
  the patterns give the test files; check_cmd run as a scoring checker in testlib mode. A
  checker-testlib of another version is refused.
- Polygon: problem.xml's limits, tests, points and groups, the patterns giving the files;
  files/check.cpp compiled alone as Polygon compiles it and run with --group.
- Kilonova: the zip read as its importer reads an archive (each name's kind, the test's number
  from its name, tests.txt, grader.properties with its keys alone, in seconds and MB, the
  checker an attachment whose props mark it executable); attachments/checker.cpp compiled alone
  as Kilonova compiles it (C++17) and run as it runs a checker, the fraction on standard output
  read as ParseFloat reads it, times the test's points.
- DMOJ: init.yml read as DMOJ reads it (every case's files and points, the bridged checker,
  output_limit_length in bytes); checker.cpp compiled as DMOJ's CPP20 executor compiles it and
  run as a coci checker (input, output, answer), its exit status and its partial X/Y line read
  as DMOJ's coci module reads them; the judge's error is DMOJ's internal error, never points.

On each: the committee's own answers earn 100, a contestant with only the length right on tests
3 and 7 earns 90, the example contestant the checker's 66; and each limit given is read back in
the judge's unit, the ones the judge has no key for named in the advice.

Then the command line (help, version, usage errors, options anywhere in both forms), names and
paths that a reader would take otherwise refused, the printed commands pasted into sh, a write
stopped midway leaving nothing, and the program run from the build folder by PATH and installed
by cmake --install, writing the same packages.

With --lansator (Wine), the program is the Windows build: every package is written by it and
judged here the same way, the comparators for CMS and ejudge built for Linux from the single-file
sources; the parts that need the POSIX program alone are left out.

  pachet.py SOURCE_DIR BUILD_DIR SCRATCH_DIR [--cmake CMAKE] [--lansator EMULATOR]
"""

import argparse
import heapq
import json
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
import zipfile

import yaml

a = argparse.ArgumentParser()
a.add_argument("src")
a.add_argument("bin")
a.add_argument("lucru")
a.add_argument("--cmake", default="cmake")
a.add_argument("--lansator", default="")
argumente = a.parse_args()
src = os.path.realpath(argumente.src)
bin_ = os.path.realpath(argumente.bin)
lucru = os.path.realpath(argumente.lucru)
lansator = [argumente.lansator] if argumente.lansator else []
windows = bool(lansator)
shutil.rmtree(lucru, ignore_errors=True)
os.makedirs(lucru)
versiune = open(os.path.join(src, "VERSION")).read().split()[0]
puncte = [2, 4, 6, 6, 8, 10, 14, 14, 16, 20]
program = os.path.join(bin_, "checker-pachet.exe" if windows else "checker-pachet")

esecuri = []

# Wine's services start with the first program it runs and outlive it: started here with no pipe
# of ours, they cannot keep a later run's output open.
if windows:
    subprocess.run(lansator + ["wineboot", "--init"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def greseste(text):
    print("FAIL: " + text, flush=True)
    esecuri.append(text)


def p(*parti):
    return os.path.join(lucru, *parti)


def unealta(*args, cwd=None, **kw):
    """checker-pachet run with its arguments, as the committee runs it."""
    return subprocess.run(lansator + [program, *args], cwd=cwd or lucru, capture_output=True, **kw)


def scrie(cale, text, mod=None):
    os.makedirs(os.path.dirname(cale), exist_ok=True)
    with open(cale, "wb") as f:
        f.write(text if isinstance(text, bytes) else text.encode())
    if mod is not None:
        os.chmod(cale, mod)


def arbore(d):
    """Every file of a folder, by its path there, with its bytes."""
    r = {}
    for radacina, _, fisiere in os.walk(d):
        for f in fisiere:
            c = os.path.join(radacina, f)
            r[os.path.relpath(c, d)] = open(c, "rb").read()
    return r


# --- The fixtures ---------------------------------------------------------------------------

teste = p("teste")
os.makedirs(teste)
for n in range(1, 11):
    for s in ("in", "out"):
        shutil.copy(os.path.join(src, "examples/comisie", f"{n}.{s}"), teste)
jumatate = p("jumatate")
os.makedirs(jumatate)
for n in range(1, 11):
    numere = open(os.path.join(teste, f"{n}.out")).read().split()
    if n in (3, 7):  # the length right, the last intersection wrong
        numere[-1] = "32000"
    scrie(os.path.join(jumatate, f"{n}.out"), "\n".join(numere) + "\n")
contestanti = [(os.path.join(src, "examples/comisie"), 100), (jumatate, 90), (os.path.join(src, "examples/concurent"), 66)]

# The examples' inputs are what their answers answer: the shortest path from 1 to N is as long as
# N.out says, and N.out's intersections are a path of streets of the graph of that length.
for t in range(1, 11):
    numere = [int(x) for x in open(os.path.join(teste, f"{t}.in")).read().split()]
    n, m = numere[0], numere[1]
    strazi, g = {}, {i: [] for i in range(1, n + 1)}
    for k in range(m):
        u, v, w = numere[2 + 3 * k:5 + 3 * k]
        strazi[(min(u, v), max(u, v))] = w
        g[u].append((v, w))
        g[v].append((u, w))
    d, coada = {1: 0}, [(0, 1)]
    while coada:
        du, u = heapq.heappop(coada)
        if du > d[u]:
            continue
        for v, w in g[u]:
            if du + w < d.get(v, float("inf")):
                d[v] = du + w
                heapq.heappush(coada, (d[v], v))
    raspuns = [int(x) for x in open(os.path.join(teste, f"{t}.out")).read().split()]
    drum = raspuns[1:]
    lungime = sum(strazi.get((min(x, y), max(x, y)), float("nan")) for x, y in zip(drum, drum[1:]))
    if len(numere) != 2 + 3 * m or d.get(n) != raspuns[0] or drum[0] != 1 or drum[-1] != n or lungime != raspuns[0]:
        greseste(f"example {t}: shortest {d.get(n)}, answer {raspuns[0]}, its path {lungime}")

# The comparators for Linux, built from the single-file sources as a user's g++ builds them: the
# build's own where it is this machine's, and otherwise (Windows) from the sources; three links of
# checker-cms for the static check, and a checker-testlib and a checker-cms of another version.
cc = p("cc")
os.makedirs(cc)


def compileaza(sursa, iesire, *optiuni, versiune_noua=None):
    text = open(sursa).read()
    if versiune_noua:
        text = text.replace(f'#define CHECKER_VERSIUNE "{versiune}"', f'#define CHECKER_VERSIUNE "{versiune_noua}"')
    scrie(iesire + ".cpp", text)
    subprocess.run(["g++", "-std=c++20", "-O1", *optiuni, "-o", iesire, iesire + ".cpp"], check=True)
    return iesire


procese = []
for nume, optiuni in (("dinamic", ["-pie", "-fPIE"]), ("static", ["-static"]), ("static-pie", ["-static-pie", "-fPIE"])):
    procese.append(subprocess.Popen(["g++", "-std=c++20", "-O1", *optiuni, "-o", os.path.join(cc, nume),
                                     os.path.join(bin_, "checker-cms.cpp")]))
for pr in procese:
    pr.wait()
testlib_vechi = compileaza(os.path.join(bin_, "checker-testlib.cpp"), os.path.join(cc, "testlib-0.1"), "-static",
                           versiune_noua="0.1")
cms_vechi = compileaza(os.path.join(bin_, "checker-cms.cpp"), os.path.join(cc, "cms-0.1"), "-static", versiune_noua="0.1")
if windows:
    testlib_linux = compileaza(os.path.join(bin_, "checker-testlib.cpp"), os.path.join(cc, "checker-testlib"), "-static")
else:
    testlib_linux = os.path.join(bin_, "checker-testlib")


def static_dupa_file(f):
    if not shutil.which("file"):
        return None
    r = subprocess.run(["file", "-b", f], capture_output=True, text=True).stdout
    return bool(re.search("statically linked|static-pie linked", r))


cms_static = os.path.join(bin_, "checker-cms")
if windows or static_dupa_file(cms_static) is False:
    cms_static = os.path.join(cc, "static")
scrie(os.path.join(cc, "script"), f'#!/bin/sh\necho "checker-cms {versiune}"\n', 0o755)
scrie(os.path.join(cc, "script-testlib-0.1"), '#!/bin/sh\necho "checker-testlib 0.1"\n', 0o755)
scrie(os.path.join(cc, "script-testlib-mai-mult"), f'#!/bin/sh\necho "checker-testlib {versiune}"\necho more\n', 0o755)
comparator = {"cms": ["--checker", cms_static], "ejudge": ["--checker", testlib_linux]}

# --- The command line -------------------------------------------------------------------------

exemple = p("exemple")
for f, t in (("1.in", "1.in"), ("1.ans", "1.out"), ("mic.in", "2.in"), ("mic.out", "2.out")):
    scrie(os.path.join(exemple, f), open(os.path.join(teste, t), "rb").read())
for f, t in (("_1.in", "1.in"), ("_1.ans", "1.out")):
    scrie(p("exemple-rele", f), open(os.path.join(teste, t), "rb").read())
os.makedirs(p("gol"))

# The exit status, the stream a line of which matches, the pattern, the arguments. Run in the
# scratch folder, whose teste/ holds the tests; none may write uz/. VERSION stands for the version.
utilizare = "usage: checker-pachet icpc|cms|ejudge|polygon|kilonova|dmoj TESTS_DIR -o OUT_DIR [options]"
cazuri = [
    (0, "out", "^checker-pachet VERSION$", ["--version"]),
    (0, "out", r"^Usage: checker-pachet icpc\|cms\|ejudge\|polygon\|kilonova\|dmoj TESTS_DIR -o OUT_DIR", ["--help"]),
    (0, "out", "^Usage: checker-pachet", ["-h"]),
    (0, "out", "^  --output-limit MIB", ["cms", "teste", "-o", "uz", "--help"]),
    (2, "err", "the judge is missing", []),
    (2, "err", "TESTS_DIR is missing", ["icpc"]),
    (2, "err", "-o OUT_DIR is missing", ["icpc", "teste"]),
    (2, "err", "no judge named 'kattis'", ["kattis", "teste", "-o", "uz"]),
    (2, "err", "one argument too many: 'teste'", ["icpc", "teste", "teste", "-o", "uz"]),
    (2, "err", "the option -o needs a value", ["icpc", "teste", "-o"]),
    (2, "err", "unknown option --tar", ["icpc", "teste", "-o", "uz", "--tar"]),
    (2, "err", "--zip is not for cms", ["cms", "teste", "-o", "uz", "--zip"]),
    (2, "err", "--zip is not for dmoj", ["dmoj", "teste", "-o", "uz", "--zip"]),
    (2, "err", "--name is not for dmoj", ["dmoj", "teste", "-o", "uz", "--name", "Tulbixa"]),
    (2, "err", "--checker is not for kilonova", ["kilonova", "teste", "-o", "uz", "--checker", "x"]),
    (2, "err", "which Kilonova's grader.properties drops", ["kilonova", "teste", "-o", "uz", "--name", "Tulbixa "]),
    (2, "err", "the option --zip takes no value", ["icpc", "teste", "-o", "uz", "--zip=uz.zip"]),
    (2, "err", "unknown option -tests", ["icpc", "-tests", "-o", "uz"]),
    (2, "err", "--checker is not for icpc", ["icpc", "teste", "-o", "uz", "--checker", "x"]),
    (2, "err", "--samples is not for cms", ["cms", "teste", "-o", "uz", "--samples=exemple"]),
    (2, "err", "--statement is not for polygon", ["polygon", "teste", "-o", "uz", "--statement", "teste"]),
    (2, "err", "the time limit must be", ["icpc", "teste", "-o", "uz", "-t", "0"]),
    (2, "err", "the time limit must be .* in whole milliseconds", ["ejudge", "teste", "-o", "uz", "-t", "0.0004"]),
    (2, "err", "the time limit must be .* at most 2147483.647", ["polygon", "teste", "-o", "uz", "-t", "2147483.648"]),
    (2, "err", "the memory limit must be", ["cms", "teste", "-o", "uz", "-m", "0.5"]),
    (2, "err", "the output limit must be a whole number of MiB, not '8M'", ["icpc", "teste", "-o", "uz", "--output-limit=8M"]),
    (2, "err", "no licence named 'mit'", ["icpc", "teste", "-o", "uz", "--license", "MIT"]),
    (2, "err", "the licence 'cc by' needs --rights-owner or --author", ["icpc", "teste", "-o", "uz", "--license", "CC BY"]),
    (1, "err", "no such folder: .*lipsa$", ["icpc", "lipsa", "-o", "uz"]),
    (1, "err", "no such folder: .*lipsa$", ["polygon", "-o", "uz", "--", "lipsa"]),
    (1, "err", "missing .*gol.1.in$", ["ejudge", "gol", "-o", "uz", "--checker", testlib_linux]),
    (1, "err", "is not a problem_statement folder", ["icpc", "teste", "-o", "uz", "--statement", "teste/1.in"]),
    (1, "err", "no statement file .*lipsa.pdf$", ["cms", "teste", "-o", "uz", "--statement", "lipsa.pdf"]),
    (1, "err", r"no sample \(NAME.in\)", ["icpc", "teste", "-o", "uz", "--samples", "jumatate"]),
    (1, "err", "the sample '_1' has a name that problemtools refuses", ["icpc", "teste", "-o", "uz", "--samples", "exemple-rele"]),
    # Another version's comparator, whether or not it can run here: its answer is read exactly.
    (1, "err", "is not checker-testlib VERSION", ["ejudge", "teste", "-o", "uz", "--checker", testlib_vechi]),
    (1, "err", "is not checker-cms VERSION", ["cms", "teste", "-o", "uz", "--checker", cms_vechi]),
]
if windows:
    cazuri += [
        (1, "err", "on Windows, give checker-cms with --checker: cms runs a Linux program", ["cms", "teste", "-o", "uz"]),
        (1, "err", "on Windows, give checker-testlib with --checker", ["ejudge", "teste", "-o", "uz"]),
        (1, "err", "is not a Linux program", ["ejudge", "teste", "-o", "uz", "--checker", os.path.join(bin_, "checker-testlib.exe")]),
    ]
else:
    cazuri += [
        (1, "err", "is not checker-testlib VERSION: it answers --version with 'checker-cms VERSION'",
         ["ejudge", "teste", "-o", "uz", "--checker", os.path.join(bin_, "checker-cms")]),
        (1, "err", "it answers --version with 'checker-testlib 0.1'", ["ejudge", "teste", "-o", "uz", "--checker", p("cc/script-testlib-0.1")]),
        (1, "err", "is not checker-testlib VERSION", ["ejudge", "teste", "-o", "uz", "--checker", p("cc/script-testlib-mai-mult")]),
    ]
for cod, canal, tipar, args in cazuri:
    tipar = tipar.replace("VERSION", re.escape(versiune))
    r = unealta(*args)
    iesiri = {"out": r.stdout.decode(errors="replace"), "err": r.stderr.decode(errors="replace")}
    cine = " ".join(args)
    if r.returncode != cod:
        greseste(f"{cine}: exit status {r.returncode}, not {cod}: {iesiri['err']}")
    if not any(re.search(tipar, l.rstrip("\r")) for l in iesiri[canal].splitlines()):
        greseste(f"{cine}: no line of std{canal} matches {tipar}: {iesiri[canal]}")
    alt = "err" if canal == "out" else "out"
    if iesiri[alt]:
        greseste(f"{cine}: std{alt} is not empty: {iesiri[alt]}")
    if cod == 2 and iesiri["err"].splitlines()[-1].rstrip("\r") != utilizare:
        greseste(f"{cine}: no usage line at the end of standard error")
    if os.path.exists(p("uz")):
        greseste(f"{cine}: uz/ is written")
        shutil.rmtree(p("uz"))
if unealta("--version").stdout.replace(b"\r\n", b"\n") != f"checker-pachet {versiune}\n".encode():
    greseste("--version is not the name and the version alone")

# Options before the judge, after the folder, with = or a blank: the same package.
for nume, args in (("a", ["icpc", "teste", "-o", "forme/a", "--name", "Drum minim", "-t", "2"]),
                   ("b", ["-t", "2", "--output=forme/b", "--name=Drum minim", "icpc", "teste"]),
                   ("c", ["--name", "Drum minim", "icpc", "--output", "forme/c", "teste", "--time=2"])):
    unealta(*args, check=True)
for nume in ("b", "c"):
    if arbore(p("forme/a")) != arbore(p("forme", nume)):
        greseste(f"the options given as in forme/{nume} write another package")

# A name with the characters XML escapes reads back as given, a time limit with leading zeros is
# written plainly; a summary that cannot be shown does not undo a package written.
unealta("polygon", "teste", "-o", "forme/xml", "--name", 'A & B <c> "d"', "-t", "010.50", check=True)
r = ET.parse(p("forme/xml/problem.xml")).getroot()
if r.find("names/name").get("value") != 'A & B <c> "d"' or r.find("judging/testset/time-limit").text != "10500":
    greseste("problem.xml does not read back the name or the time")
if not windows:
    with open("/dev/full", "wb") as plin:
        r = subprocess.run([program, "icpc", "teste", "-o", "forme/plin", "-t", "010"], cwd=lucru, stdout=plin,
                           stderr=subprocess.DEVNULL)
    if r.returncode != 0 or open(p("forme/plin/.timelimit")).read() != "10\n":
        greseste(f"a package whose summary cannot be shown: exit {r.returncode}")
    pr = subprocess.Popen([program, "icpc", "teste", "-o", "forme/teava"], cwd=lucru, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL)
    pr.stdout.close()
    if pr.wait() != 0 or not os.path.isfile(p("forme/teava/.timelimit")):
        greseste(f"a package whose summary meets a closed pipe: exit {pr.returncode}")

# --- Each limit, read back in its judge's unit ------------------------------------------------

# The defaults (1 s, 256 MiB, 64 MiB of output), and the limits given, each read back as its
# judge reads it, in its unit.
def limite_icpc(d, timp, memorie, iesire, sfat):
    # DOMjudge: .timelimit in seconds, limits.memory and limits.output in MiB (which it stores as KB).
    py = yaml.safe_load(open(os.path.join(d, "problem.yaml")))
    t = open(os.path.join(d, ".timelimit")).read()
    if float(t) != timp or py["limits"] != {"memory": memorie, "output": iesire}:
        greseste(f"icpc: .timelimit {t!r}, limits {py.get('limits')}, not {timp} s, {memorie} and {iesire} MiB")


def limite_cms(d, timp, memorie, iesire, sfat):
    # The Italian YAML loader: time_limit in seconds (a float), memory_limit in MiB.
    ty = yaml.safe_load(open(os.path.join(d, "task.yaml")))
    if float(ty["time_limit"]) != timp or ty["memory_limit"] != memorie:
        greseste(f"cms: time_limit {ty['time_limit']}, memory_limit {ty['memory_limit']}, not {timp} s and {memorie} MiB")
    if "max_file_size in cms.toml" not in sfat or f"({iesire * 1024} for {iesire} MiB)" not in sfat:
        greseste(f"cms: the advice does not say where the output limit is set: {sfat}")


def limite_ejudge(d, timp, memorie, iesire, sfat):
    # Milliseconds, and sizes with ejudge's suffixes (lib/parsecfg.c's size_str_to_size64_t).
    cfg = {}
    for linie in open(os.path.join(d, "serve.cfg")):
        m = re.match(r"^([a-z_]+) = (.*)$", linie.rstrip("\n"))
        if m:
            cfg[m.group(1)] = m.group(2)
    marimi = {"K": 1024, "M": 1024 ** 2, "G": 1024 ** 3}
    octeti = lambda v: int(v[:-1]) * marimi[v[-1]] if v[-1] in marimi else int(v)
    if (int(cfg.get("time_limit_millis", 0)) != round(timp * 1000) or octeti(cfg.get("max_vm_size", "0")) != memorie << 20
            or octeti(cfg.get("max_file_size", "0")) != iesire << 20):
        greseste(f"ejudge: {cfg}, not {timp} s, {memorie} and {iesire} MiB")


def limite_polygon(d, timp, memorie, iesire, sfat):
    # Milliseconds and bytes; no output limit, which the advice says.
    ts = ET.parse(os.path.join(d, "problem.xml")).getroot().find("judging/testset")
    if int(ts.find("time-limit").text) != round(timp * 1000) or int(ts.find("memory-limit").text) != memorie << 20:
        greseste(f"polygon: {ts.find('time-limit').text} ms, {ts.find('memory-limit').text} bytes")
    if "Polygon's package has no output limit" not in sfat:
        greseste("polygon: the advice does not say that the output limit is not stated")


def proprietati_kilonova(text):
    """grader.properties as Kilonova's ParsePropertiesFile reads it: each line trimmed, blank
    lines and # comments skipped, a line without = refuses the file, key and value trimmed; then
    gorilla/schema, which refuses a key that PropertiesRaw does not have."""
    cunoscute = {"groups", "weights", "dependencies", "time", "memory", "tags", "source", "console_input", "test_name",
                 "problem_name", "merge_attachments", "editors", "default_score", "score_precision",
                 "scoring_strategy", "task_type", "communication_processes"}
    v = {}
    for linie in text.split("\n"):
        linie = linie.strip()
        if not linie or linie[0] == "#":
            continue
        if "=" not in linie:
            raise ValueError(f"Invalid properties file: {linie!r}")
        k, x = linie.split("=", 1)
        if k.strip() not in cunoscute:
            raise ValueError(f'schema: invalid path "{k.strip()}"')
        v[k.strip()] = x.strip()
    return v


def limite_kilonova(d, timp, memorie, iesire, sfat):
    # time in seconds, memory in MB times 1024 for KB; no output limit, which the advice says.
    v = proprietati_kilonova(open(os.path.join(d, "grader.properties")).read())
    if float(v["time"]) != timp or float(v["memory"]) * 1024 != memorie * 1024:
        greseste(f"kilonova: {v}, not {timp} s and {memorie} MiB")
    if "Kilonova has no output limit" not in sfat:
        greseste("kilonova: the advice does not say that the output limit is not stated")


def limite_dmoj(d, timp, memorie, iesire, sfat):
    # output_limit_length in bytes; the time and the memory set on the site, in s and KiB.
    y = yaml.safe_load(open(os.path.join(d, "init.yml")))
    if y["output_limit_length"] != iesire << 20:
        greseste(f"dmoj: output_limit_length {y['output_limit_length']}, not {iesire} MiB")
    if (f"set it on the problem's page, {timp:g} s" not in sfat
            or f"set it on the problem's page, {memorie * 1024} KiB" not in sfat):
        greseste(f"dmoj: the advice does not give the site's limits: {sfat}")


for args, timp, memorie, iesire in (([], 1.0, 256, 64), (["-t", "2", "-m", "512"], 2.0, 512, 64),
                                    (["-t", "0.25"], 0.25, 256, 64),
                                    (["-t", "2.5", "-m", "512", "--output-limit", "32"], 2.5, 512, 32)):
    for j, citeste in (("icpc", limite_icpc), ("cms", limite_cms), ("ejudge", limite_ejudge), ("polygon", limite_polygon),
                       ("kilonova", limite_kilonova), ("dmoj", limite_dmoj)):
        d = p("limite", j + "-" + "-".join(args))
        r = unealta(j, "teste", "-o", d, *args, *comparator.get(j, []))
        if r.returncode != 0:
            greseste(f"{j} {' '.join(args)}: exit {r.returncode}: {r.stderr.decode()}")
            continue
        try:
            citeste(d, timp, memorie, iesire, r.stdout.decode())
        except (OSError, KeyError, TypeError, AttributeError, ValueError) as e:
            greseste(f"{j} {' '.join(args)}: the limits cannot be read: {e!r}")

# --- ICPC -----------------------------------------------------------------------------------

# On Windows, whose files keep no executable mode, the zip is the program's own (--zip).
r = unealta("icpc", teste, "-o", p("icpc"), "--name", "Drum minim: test #1", *(["--zip"] if windows else []), check=True)
sfat_icpc = r.stdout.decode()
if "name: 'Drum minim: test #1'\n" not in open(p("icpc/problem.yaml")).read():
    greseste("the problem name is not quoted")
for f in ("problem.yaml", ".timelimit", "data/testdata.yaml", "data/secret/testdata.yaml", "output_validators/tulbixa/build"):
    if not os.path.isfile(p("icpc", f)):
        greseste(f"no {f} in the ICPC package")
for f in ("problem_statement", "data/sample", "input_validators/", "submissions/accepted"):
    if not re.search(r"^  " + re.escape(f), sfat_icpc, re.M):
        greseste(f"the advice does not say that the committee adds {f}")
if "input_format_validators" in sfat_icpc:
    greseste("the advice names input_format_validators/, which problemtools calls deprecated")
r = unealta("icpc", teste, "-o", p("icpc-exemple"), "--samples", exemple, "--license", "CC BY-SA", "--author", "Comisia",
            "--rights-owner", "Comisia's", "--zip", check=True)
sfat_exemple = r.stdout.decode()
if "data/sample" in sfat_exemple:
    greseste("the advice asks for samples that it has written")

# problemtools' two rules for names: the old one (v1.20231016's, which takes no name of one
# character) and the current one (every file and folder).
regula_veche = re.compile(r"^[a-zA-Z0-9][a-zA-Z0-9_.-]*[a-zA-Z0-9]$")
regula_noua = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$")
for nume, vechi, nou in (("1", 0, 1), ("01", 1, 1), ("10", 1, 1), ("test01", 1, 1), ("_1", 0, 1), ("a-", 0, 1), ("-1", 0, 0)):
    if bool(regula_veche.match(nume)) != bool(vechi) or bool(regula_noua.match(nume)) != bool(nou):
        greseste(f"the rules' fixture: {nume}")
for pk in ("icpc", "icpc-exemple"):
    for radacina, dosare, fisiere in os.walk(p(pk)):
        for f in dosare + fisiere:
            cale = os.path.relpath(os.path.join(radacina, f), p(pk))
            if f != ".timelimit" and not regula_noua.match(f):
                greseste(f"{pk}: problemtools refuses the name {cale}")
            if cale.startswith("data") and not regula_veche.match(f):
                greseste(f"{pk}: the old problemtools refuses {cale}")
for f, t in (("1.in", "1.in"), ("1.ans", "1.ans"), ("mic.in", "mic.in"), ("mic.ans", "mic.out")):
    if open(p("icpc-exemple/data/sample", f), "rb").read() != open(os.path.join(exemple, t), "rb").read():
        greseste(f"the sample {f} is not copied")


def zip_din_sfat(sfat, dosar):
    """The zip the advice says to upload: made by its own command line, or written by --zip."""
    linie = re.search(r"^then: (.*)$", sfat, re.M).group(1)
    if linie.startswith("upload "):
        return dosar + ".zip"
    subprocess.run(["sh", "-c", linie], check=True, stdout=subprocess.DEVNULL)
    return dosar + ".zip"


# The zip read as DOMjudge's importer reads it, and problem.yaml and testdata.yaml as problemtools.
chei_problema = {"problem_format_version", "type", "name", "uuid", "author", "source", "source_url", "license",
                 "rights_owner", "limits", "validation", "validator_flags", "grading", "keywords"}
chei_limite = {"time_multiplier", "time_safety_margin", "memory", "output", "code", "compilation_time",
               "compilation_memory", "validation_time", "validation_memory", "validation_output"}
chei_notare = {"objective", "show_test_data_groups", "accept_score", "reject_score", "range", "on_reject"}
chei_grupa = {"input_validator_flags", "output_validator_flags", "on_reject", "grading", "grader_flags",
              "accept_score", "reject_score", "range"}
licente = ["unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission"]
domjudge_limite = {}
for pk in ("icpc", "icpc-exemple"):
    z = zipfile.ZipFile(zip_din_sfat(sfat_icpc if pk == "icpc" else sfat_exemple, p(pk)))
    nume = [n for n in z.namelist() if not n.endswith("/")]
    if z.testzip() is not None or {n: z.read(n) for n in nume} != {k.replace(os.sep, "/"): v for k, v in arbore(p(pk)).items()}:
        greseste(f"{pk}: the zip does not hold the package's files as they are")
    pr = yaml.safe_load(z.read("problem.yaml"))
    notare = pr.get("grading", {})
    if set(pr) - chei_problema or set(notare) - chei_notare or set(pr.get("limits", {})) - chei_limite:
        greseste(f"{pk}: problem.yaml has keys problemtools does not read: {pr}")
    if pr["type"] != "scoring" or pr["validation"] != "custom score" or notare.get("show_test_data_groups") is not True:
        greseste(f"{pk}: problem.yaml: {pr}")
    if pr.get("license", "unknown") not in licente:
        greseste(f"{pk}: the licence {pr['license']}")
    # ImportProblemService: the time from .timelimit, memlimit and outputlimit 1024 times MiB.
    domjudge_limite[pk] = {"timelimit": float(z.read(".timelimit").decode().strip()),
                           "memlimit": 1024 * pr["limits"]["memory"], "outputlimit": 1024 * pr["limits"]["output"]}
    validator = {os.path.dirname(n) for n in nume if n.startswith("output_validators/")}
    if validator != {"output_validators/tulbixa"} or "output_validators/tulbixa/build" not in nume:
        greseste(f"{pk}: the validator's folders: {validator}")
    # The build script keeps its executable bit in the zip, which DOMjudge requires.
    if not (z.getinfo("output_validators/tulbixa/build").external_attr >> 16) & 0o111:
        greseste(f"{pk}: the build script is not executable in the zip")
    grupe = {}
    for n in nume:
        if n.startswith("data/") and n.endswith("/testdata.yaml"):
            g = yaml.safe_load(z.read(n))
            if set(g) - chei_grupa or g["grading"] not in ("default", "custom") or g["on_reject"] != "continue":
                greseste(f"{pk}: {n}: {g}")
            grupe[os.path.dirname(n)] = g
    steaguri = []
    for fel in ("sample", "secret"):
        for t in sorted(n[:-3] for n in nume if n.startswith(f"data/{fel}/") and n.endswith(".in") and n[:-3] + ".ans" in nume):
            steaguri.append((fel, grupe[os.path.dirname(t)].get("output_validator_flags")))
    if [f for fel, f in steaguri if fel == "secret"] != [str(k) for k in range(1, 11)]:
        greseste(f"{pk}: DOMjudge runs the secret tests with the flags {steaguri}")
    if any(f != "0" for fel, f in steaguri if fel == "sample"):
        greseste(f"{pk}: the samples' flags: {steaguri}")
    if pk == "icpc-exemple" and (pr.get("license") != "cc by-sa" or pr.get("rights_owner") != "Comisia's" or len(steaguri) != 12):
        greseste(f"the options are not in problem.yaml: {pr}, {len(steaguri)} tests")
if domjudge_limite["icpc"] != {"timelimit": 1.0, "memlimit": 262144, "outputlimit": 65536}:
    greseste(f"DOMjudge reads the limits as {domjudge_limite['icpc']}")

# The validator folder flattened, as DOMjudge zips it, built by its build script as a judge builds it.
validator = p("validator")
os.makedirs(validator)
for f in os.listdir(p("icpc/output_validators/tulbixa")):
    shutil.copy2(p("icpc/output_validators/tulbixa", f), validator)
if windows:
    os.chmod(os.path.join(validator, "build"), 0o755)
subprocess.run(["./build"], cwd=validator, check=True)
ruleaza_validator = os.path.join(validator, "run")


def steaguri_grupei(g):
    return str(yaml.safe_load(open(os.path.join(g, "testdata.yaml")))["output_validator_flags"]).split()


def icpc(fel, raspunsuri, pachet="icpc"):
    total = 0
    for n in sorted(os.listdir(p(pachet, "data/secret"))):
        grupa = p(pachet, "data/secret", n)
        if not os.path.isdir(grupa):
            continue
        w = p(fel, n)
        shutil.rmtree(w, ignore_errors=True)
        os.makedirs(os.path.join(w, "feedback"))
        with open(os.path.join(raspunsuri, f"{int(n)}.out"), "rb") as echipa:
            if fel == "domjudge":
                shutil.copy(os.path.join(grupa, n + ".in"), os.path.join(w, "testdata.in"))
                shutil.copy(os.path.join(grupa, n + ".ans"), os.path.join(w, "testdata.out"))
                rc = subprocess.run([ruleaza_validator, "testdata.in", "testdata.out", "feedback/", *steaguri_grupei(grupa)],
                                    cwd=w, stdin=echipa).returncode
            else:
                rc = subprocess.run([ruleaza_validator, os.path.join(grupa, n + ".in"), os.path.join(grupa, n + ".ans"),
                                     os.path.join(w, "feedback"), *steaguri_grupei(grupa)], stdin=echipa).returncode
        if rc == 42:
            total += int(open(os.path.join(w, "feedback/score.txt")).read())
        elif rc != 43:
            greseste(f"{fel} test {n} exited {rc}")
    return total


# The samples, each its own answer, as problemtools runs them: accepted, worth nothing.
for f in ("1", "mic"):
    d = p("icpc-exemple/data/sample")
    shutil.rmtree(p("mostra"), ignore_errors=True)
    os.makedirs(p("mostra"))
    with open(os.path.join(d, f + ".ans"), "rb") as echipa:
        rc = subprocess.run([ruleaza_validator, os.path.join(d, f + ".in"), os.path.join(d, f + ".ans"), p("mostra"),
                             *steaguri_grupei(d)], stdin=echipa).returncode
    if rc != 42 or open(p("mostra/score.txt")).read().strip() != "0":
        greseste(f"the sample {f}: exit {rc}")

# A right answer followed by 20 MB of trailing bytes: within DOMjudge's output limit as the package
# sets it (the default, 8,192 KB, judged it output-limit), and its points are the test's.
mare = p("mare.out")
with open(mare, "wb") as f:
    f.write(open(os.path.join(teste, "7.out"), "rb").read() + b"\n" + b" " * (20 << 20))
if os.path.getsize(mare) > domjudge_limite["icpc"]["outputlimit"] * 1024:
    greseste("DOMjudge would judge a right answer with 20 MB of trailing bytes output-limit")
os.makedirs(p("mare/feedback"))
with open(mare, "rb") as echipa:
    rc = subprocess.run([ruleaza_validator, p("icpc/data/secret/07/07.in"), p("icpc/data/secret/07/07.ans"), p("mare/feedback"),
                         *steaguri_grupei(p("icpc/data/secret/07"))], stdin=echipa).returncode
if rc != 42 or open(p("mare/feedback/score.txt")).read().strip() != "14":
    greseste(f"a right answer with 20 MB of trailing bytes: exit {rc}")

# --- CMS --------------------------------------------------------------------------------------

r = unealta("cms", teste, "-o", p("cms"), *comparator["cms"], check=True)
sfat_cms = r.stdout.decode()
task = yaml.safe_load(open(p("cms/task.yaml")))
if task["score_type"] != "GroupMin" or task["n_input"] != 10 or task["infile"] != "tulbixa.in" or task["outfile"] != "tulbixa.out":
    greseste(f"the CMS task: {task}")
if [g[0] for g in task["score_type_parameters"]] != puncte or any(g[1] != 1 for g in task["score_type_parameters"]):
    greseste(f"the CMS groups: {task['score_type_parameters']}")


def cms(raspunsuri):
    total = 0.0
    for k in range(10):
        w = p("cms-sandbox", str(k))
        shutil.rmtree(w, ignore_errors=True)
        os.makedirs(w)
        shutil.copy(p("cms/input", f"input{k}.txt"), os.path.join(w, "input.txt"))
        shutil.copy(p("cms/output", f"output{k}.txt"), os.path.join(w, "correct_output.txt"))
        shutil.copy(os.path.join(raspunsuri, f"{k + 1}.out"), os.path.join(w, task["outfile"]))
        # CMS makes the comparator executable in its sandbox, whatever its mode in the task.
        shutil.copy(p("cms/check/checker"), os.path.join(w, "checker"))
        os.chmod(os.path.join(w, "checker"), 0o755)
        r = subprocess.run(["./checker", "input.txt", "correct_output.txt", task["outfile"]], cwd=w, capture_output=True)
        if r.returncode != 0 or not re.match(rb"^translate:(success|partial|wrong)\n", r.stderr):
            greseste(f"cms test {k} exited {r.returncode}: {r.stderr}")
        total += task["score_type_parameters"][k][0] * float(r.stdout.split(b"\n")[0])
    return round(total)


if "--no-statement" not in re.search(r"^to import it: (.*)$", sfat_cms, re.M).group(1):
    greseste("no --no-statement without a statement")
scrie(p("enunt.pdf"), "%PDF-1.4\n")
r = unealta("cms", teste, "-o", p("cms-enunt"), *comparator["cms"], "--statement", p("enunt.pdf"), check=True)
if open(p("cms-enunt/statement/statement.pdf"), "rb").read() != b"%PDF-1.4\n":
    greseste("the statement is not statement/statement.pdf")
if "--no-statement" in re.search(r"^to import it: (.*)$", r.stdout.decode(), re.M).group(1):
    greseste("--no-statement with a statement")
# The comparator: only this version's checker-cms, needing no dynamic loader; on ELF programs the
# command agrees with file(1).
alese = [(True, p("cc/static")), (True, p("cc/static-pie")), (False, p("cc/dinamic")), (False, p("cc/script")),
         (False, "/bin/ls"), (False, bin_), (False, cms_vechi)]
if not windows:
    alese.append((False, os.path.join(bin_, "checker")))
for primit, prog in alese:
    shutil.rmtree(p("cms-comparator"), ignore_errors=True)
    r = unealta("cms", teste, "-o", p("cms-comparator"), "--checker", prog)
    if primit:
        if r.returncode != 0 or open(prog, "rb").read() != open(p("cms-comparator/check/checker"), "rb").read():
            greseste(f"{prog} is refused: {r.stderr.decode()}")
        elif not windows and not os.access(p("cms-comparator/check/checker"), os.X_OK):
            greseste("check/checker is not executable")
    elif r.returncode != 1 or not r.stderr or os.path.exists(p("cms-comparator")):
        greseste(f"{prog} is taken for checker-cms (exit {r.returncode})")
    if os.path.basename(prog) in ("static", "static-pie", "dinamic") and static_dupa_file(prog) not in (None, primit):
        greseste(f"file(1) says otherwise of {prog}")
r = unealta("cms", teste, "-o", p("x"), "--checker", p("cc/dinamic"))
if b"is not a statically linked program" not in r.stderr:
    greseste("a dynamic checker-cms is not refused as such")

# --- ejudge -----------------------------------------------------------------------------------

unealta("ejudge", teste, "-o", p("ejudge"), *comparator["ejudge"], check=True)
if windows:  # as the advice says: Windows keeps no executable mode
    os.chmod(p("ejudge/checker-testlib"), 0o755)
# serve.cfg read as ejudge's reader reads a line (lib/parsecfg.c): a section header, or
# name = value, the value unquoted or in double quotes with \ before a character; # and ; begin
# comments. Its names are ejudge's problem parameters (lib/prepare.c).
cfg, sectiune = {}, None
for linie in open(p("ejudge/serve.cfg")).read().splitlines():
    if not linie or linie[0] in "#;":
        continue
    if linie.startswith("[") and linie.endswith("]"):
        sectiune = linie
        continue
    m = re.match(r'^([a-z_]+) = ("((?:[^"\\]|\\.)*)"|[^ "#;]+)$', linie)
    if not m:
        greseste(f"ejudge cannot read: {linie}")
        continue
    v = re.sub(r"\\(.)", r"\1", m.group(3)) if m.group(2).startswith('"') else m.group(2)
    if sectiune != "[problem]":
        greseste(f"{m.group(1)} is outside [problem]")
    cfg[m.group(1)] = v
nume_ejudge = set("""short_name internal_name long_name use_stdin use_stdout input_file output_file time_limit
time_limit_millis max_vm_size max_stack_size max_file_size test_dir corr_dir test_pat corr_pat test_sfx corr_sfx
use_corr check_cmd scoring_checker enable_testlib_mode test_score_list full_score""".split())
if set(cfg) - nume_ejudge:
    greseste(f"serve.cfg: {set(cfg) - nume_ejudge} are not ejudge's names")
if any(cfg.get(k) != "1" for k in ("use_corr", "scoring_checker", "enable_testlib_mode")):
    greseste(f"serve.cfg: {cfg}")
if cfg["long_name"] != "Tulbixa" or cfg["input_file"] != "tulbixa.in" or cfg["time_limit_millis"] != "1000":
    greseste("serve.cfg: the name, the file or the time limit")
if sorted(os.listdir(p("ejudge/tests"))) != sorted([cfg["test_pat"] % n for n in range(1, 11)] + [cfg["corr_pat"] % n for n in range(1, 11)]):
    greseste("the patterns do not name tests/")
lista = [int(x) for x in cfg["test_score_list"].split()]
if lista != puncte or int(cfg["full_score"]) != 100:
    greseste(f"test_score_list is {cfg['test_score_list']}")
if subprocess.run([p("ejudge", cfg["check_cmd"]), "--version"], capture_output=True).stdout != f"checker-testlib {versiune}\n".encode():
    greseste("check_cmd is not checker-testlib")


def ejudge(raspunsuri):
    total = 0
    for n in range(1, 11):
        w = p("ejudge-check", str(n))
        shutil.rmtree(w, ignore_errors=True)
        os.makedirs(w)
        shutil.copy(os.path.join(raspunsuri, f"{n}.out"), os.path.join(w, cfg["output_file"]))
        # run_common.c: check_cmd test_src output corr_src, standard input /dev/null, standard error
        # to the log; exit 7 is a wrong answer whose points the log gives in testlib mode, ok the list's.
        r = subprocess.run([p("ejudge", cfg["check_cmd"]), p("ejudge/tests", cfg["test_pat"] % n), cfg["output_file"],
                            p("ejudge/tests", cfg["corr_pat"] % n)], cwd=w, stdin=subprocess.DEVNULL, capture_output=True)
        jurnal = r.stderr.decode()
        if r.returncode == 0:
            total += int(jurnal.split()[1]) if jurnal.startswith("points ") else lista[n - 1]
        elif r.returncode in (7, 1):
            total += int(jurnal.split()[1]) if jurnal.startswith("points ") else 0
        else:
            greseste(f"ejudge test {n} exited {r.returncode}: {jurnal}")
    return total


# --- Polygon ----------------------------------------------------------------------------------

unealta("polygon", teste, "-o", p("polygon"), check=True)
if open(p("polygon/files/check.cpp"), "rb").read() != open(os.path.join(bin_, "checker-polygon.cpp"), "rb").read():
    greseste("files/check.cpp is not the single-file checker")
radacina = ET.parse(p("polygon/problem.xml")).getroot()
ts = radacina.find("judging/testset[@name='tests']")
teste_xml = ts.findall("tests/test")
if int(ts.find("test-count").text) != len(teste_xml) or len(teste_xml) != 10:
    greseste("problem.xml has not ten tests")
if [float(t.get("points")) for t in teste_xml] != puncte:
    greseste("problem.xml: the points")
if [t.get("group") for t in teste_xml] != [str(k) for k in range(1, 11)] != [g.get("name") for g in ts.findall("groups/group")]:
    greseste("problem.xml: the groups")
checker_xml = radacina.find("assets/checker")
if checker_xml.get("type") != "testlib" or not os.path.isfile(p("polygon", checker_xml.find("source").get("path"))):
    greseste("problem.xml: the checker")
if radacina.find("names/name").get("value") != "Tulbixa" or len(os.listdir(p("polygon/tests"))) != 20:
    greseste("problem.xml: the name, or tests/ holds more than the tests")
# Compiled alone, as Polygon compiles a checker (g++, C++20).
subprocess.run(["g++", "-std=c++20", "-O2", "-o", p("check"), p("polygon", checker_xml.find("source").get("path"))], check=True)


def polygon(raspunsuri):
    total = 0.0
    for k, t in enumerate(teste_xml, 1):
        i, a = ts.find("input-path-pattern").text % k, ts.find("answer-path-pattern").text % k
        r = subprocess.run([p("check"), "--testset", "tests", "--group", t.get("group"), p("polygon", i),
                            os.path.join(raspunsuri, f"{t.get('group')}.out"), p("polygon", a)], capture_output=True)
        if r.returncode == 0:
            total += float(t.get("points"))
        elif r.returncode == 7:
            total += float(r.stderr.split()[1])
        elif r.returncode != 1:
            greseste(f"polygon test {k} exited {r.returncode}: {r.stderr}")
    return round(total)


# --- Kilonova ---------------------------------------------------------------------------------

r = unealta("kilonova", teste, "-o", p("kilonova"), "--name", "Drum = minim #1", check=True)
sfat_kilonova = r.stdout.decode()
# Under Wine the path is Windows's own (Z:\...): its last part is the folder's name.
if not re.search(r"^then: upload .*[/\\]kilonova\.zip as the problem's test archive", sfat_kilonova, re.M):
    greseste(f"the Kilonova advice does not say to upload the zip: {sfat_kilonova}")
zk = zipfile.ZipFile(p("kilonova.zip"))
if zk.testzip() is not None or {n: zk.read(n) for n in zk.namelist()} != {k.replace(os.sep, "/"): v for k, v in arbore(p("kilonova")).items()}:
    greseste("kilonova: the zip does not hold the package's files as they are")


def id_kilonova(cheie):
    """getTestID: %d- first, then grader_test%d, then the last number among the fields."""
    m = re.match(r"^(\d+)-", cheie) or re.match(r"^grader_test(\d+)", cheie)
    if m:
        return int(m.group(1))
    numere = [int(x) for x in re.split(r"[-._]", cheie) if x.isdigit()]
    return numere[-1] if numere else None


# ProcessArchiveFile: each name's kind, as Kilonova's importer takes it.
kn_intrari, kn_iesiri, kn_atasamente, kn_scoruri, kn_proprietati = {}, {}, {}, [], []
for n in zk.namelist():
    baza = n.rsplit("/", 1)[-1]
    cheie = baza.rsplit(".", 1)[0]
    if "__MACOSX" in n or ".DS_Store" in n:
        continue
    if "attachments" in n.split("/")[:-1]:
        kn_atasamente[baza] = zk.read(n)
    elif n.startswith("submissions/") or baza == "problem.xml":
        greseste(f"kilonova: {n} is not a test archive's file")
    elif baza.endswith(".txt"):
        kn_scoruri.append(zk.read(n).decode())
    elif baza.endswith(".properties"):
        kn_proprietati.append(zk.read(n).decode())
    elif re.search(r"\.(in|input)$", baza) or baza.startswith("input"):
        kn_intrari[id_kilonova(cheie)] = n
    elif re.search(r"\.(out|output|ok|sol|a|ans)$", baza) or baza.startswith("output"):
        kn_iesiri[id_kilonova(cheie)] = n
    else:
        greseste(f"kilonova: the importer takes {n} for nothing")
if sorted(kn_intrari) != list(range(1, 11)) or sorted(kn_iesiri) != list(range(1, 11)) or None in kn_intrari:
    greseste(f"kilonova: the tests are {sorted(kn_intrari)} and {sorted(kn_iesiri)}")
# tests.txt: fmt.Sscanf("%d %s") and a decimal a line, a repeated id refusing the file.
kn_puncte = {}
for linie in kn_scoruri[0].split("\n") if len(kn_scoruri) == 1 else []:
    m = re.match(r"^\s*(\d+)\s+([+-]?\d+(\.\d+)?)\s*$", linie)
    if m:
        if int(m.group(1)) in kn_puncte:
            greseste("kilonova: a test twice in tests.txt")
        kn_puncte[int(m.group(1))] = float(m.group(2))
    elif linie and not linie.startswith("#"):
        greseste(f"kilonova: tests.txt's line {linie!r} is skipped")
if [kn_puncte.get(k) for k in range(1, 11)] != puncte:
    greseste(f"kilonova: the points are {kn_puncte}")
try:
    kn_v = proprietati_kilonova(kn_proprietati[0]) if len(kn_proprietati) == 1 else {}
except ValueError as e:
    greseste(f"kilonova refuses grader.properties: {e}")
    kn_v = {}
if (kn_v.get("test_name"), kn_v.get("console_input"), kn_v.get("problem_name")) != ("tulbixa", "false", "Drum = minim #1"):
    greseste(f"kilonova: grader.properties gives {kn_v}")
# ProblemSettings: the attachment whose stem is checker, of a known language, with exec set.
props = {k[:-len(".att_props")]: json.loads(v) for k, v in kn_atasamente.items() if k.endswith(".att_props")}
if set(kn_atasamente) != {"checker.cpp", "checker.cpp.att_props"} or props.get("checker.cpp", {}).get("exec") is not True:
    greseste(f"kilonova: the attachments {sorted(kn_atasamente)}, {props}: no executable checker")
if kn_atasamente.get("checker.cpp") != open(os.path.join(bin_, "checker-kilonova.cpp"), "rb").read():
    greseste("kilonova: attachments/checker.cpp is not the single file of checker-cms")
# Compiled alone as Kilonova compiles a .cpp checker (cpp17), its name checker.cpp in the box.
cutie = p("kilonova-box")
os.makedirs(cutie)
scrie(os.path.join(cutie, "checker.cpp"), kn_atasamente.get("checker.cpp", b""))
r = subprocess.run(["g++", "-std=c++17", "-O2", "-s", "-static", "-DKNOVA", "-DONLINE_JUDGE", "checker.cpp", "-o", "output"],
                   cwd=cutie, capture_output=True)
if r.returncode != 0:
    greseste(f"kilonova: the checker does not compile as C++17: {r.stderr.decode()[-2000:]}")


def procent_kilonova(iesire):
    """ParseStandardManagerOutput: strconv.ParseFloat(strings.TrimSpace(stdout)), finite, times 100;
    anything else is 0 with the message Invalid score."""
    t = iesire.decode(errors="replace").strip()
    if not re.match(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$", t):
        return None
    return float(t) * 100


def kilonova(raspunsuri, comisie=None):
    total = 0.0
    for k in range(1, 11):
        # The box: correct.in, correct.out, program.out; the exit status is not read.
        shutil.copy(zk.extract(kn_intrari[k], p("kilonova-zip")), os.path.join(cutie, "correct.in"))
        shutil.copy(comisie or zk.extract(kn_iesiri[k], p("kilonova-zip")), os.path.join(cutie, "correct.out"))
        shutil.copy(os.path.join(raspunsuri, f"{k}.out"), os.path.join(cutie, "program.out"))
        r = subprocess.run(["./output", "correct.in", "correct.out", "program.out"], cwd=cutie, capture_output=True)
        # Kilonova shows standard error whole to the contestant: never the committee's values.
        if b"ADMIN_MESSAGE" in r.stderr or b"expected" in r.stderr:
            greseste(f"kilonova: the contestant is shown {r.stderr!r}")
        procent = procent_kilonova(r.stdout)
        if procent is None:
            return None, r.stderr.decode()
        total += kn_puncte[k] * procent / 100
    return round(total), ""


# A committee's answer that the checker cannot judge reads Invalid score on Kilonova, never points;
# the cause stands on standard error.
scrie(p("comisie-rea.out"), "lungime 12\n")
t, motiv = kilonova(teste, p("comisie-rea.out")) if r.returncode == 0 else (None, "")
if t is not None or "no integer at the start" not in motiv:
    greseste(f"kilonova: a committee's answer without an integer gives {t}, {motiv!r}")

# --- DMOJ -------------------------------------------------------------------------------------

r = unealta("dmoj", teste, "-o", p("dmoj", "tulbixa"), check=True)
sfat_dmoj = r.stdout.decode()
for c in ("under the problem's code", "partial points allowed", "reads standard input and writes standard output"):
    if c not in sfat_dmoj:
        greseste(f"the DMOJ advice does not say {c}: {sfat_dmoj}")
init = yaml.safe_load(open(p("dmoj/tulbixa/init.yml")))
if init.get("checker") != {"name": "bridged", "args": {"files": ["checker.cpp"], "lang": "CPP20", "type": "coci"}}:
    greseste(f"dmoj: the checker {init.get('checker')}")
if set(init) - {"checker", "test_cases", "output_limit_length"} or init["output_limit_length"] != 64 << 20:
    greseste(f"dmoj: init.yml {set(init)}, output_limit_length {init.get('output_limit_length')}")
cazuri_dmoj = init.get("test_cases", [])
if [c.get("points") for c in cazuri_dmoj] != puncte or any(set(c) != {"in", "out", "points"} for c in cazuri_dmoj):
    greseste(f"dmoj: the cases {cazuri_dmoj}")
for k, c in enumerate(cazuri_dmoj, 1):
    if (open(p("dmoj/tulbixa", c["in"]), "rb").read() != open(os.path.join(teste, f"{k}.in"), "rb").read()
            or open(p("dmoj/tulbixa", c["out"]), "rb").read() != open(os.path.join(teste, f"{k}.out"), "rb").read()):
        greseste(f"dmoj: case {k}'s files are not test {k}'s")
    # partial 1/2 of the case's points is the checker's H only where they are even.
    if c["points"] % 2:
        greseste(f"dmoj: case {k} has {c['points']} points, whose half is not whole")
if sorted(os.listdir(p("dmoj/tulbixa"))) != sorted(["init.yml", "checker.cpp"] + [f"{k}.{s}" for k in range(1, 11) for s in ("in", "out")]):
    greseste(f"dmoj: the folder holds {sorted(os.listdir(p('dmoj/tulbixa')))}")
if open(p("dmoj/tulbixa/checker.cpp"), "rb").read() != open(os.path.join(bin_, "checker-dmoj.cpp"), "rb").read():
    greseste("dmoj: checker.cpp is not the single file of checker-dmoj")
# Compiled as DMOJ's CPP20 executor compiles a bridged checker.
os.makedirs(p("dmoj-aux"))
shutil.copy(p("dmoj/tulbixa/checker.cpp"), p("dmoj-aux"))
subprocess.run(["g++", "-Wall", "checker.cpp", "-DONLINE_JUDGE", "-O2", "-lm", "-march=native", "-std=c++20", "-fmax-errors=5",
                "-s", "-o", "_aux_file"], cwd=p("dmoj-aux"), check=True)
coci_partial = re.compile(rb"^partial ((\d+)\/(\d*[1-9]\d*))$", re.M)


def dmoj_caz(intrare, iesire, raspuns, puncte_caz):
    """One case as StandardGrader and bridged.py run a coci checker: the answer normalized (CR LF
    and CR to LF, a final LF), argv input, output, answer; the points as coci.py reads them, or
    an internal error."""
    a = open(raspuns, "rb").read().replace(b"\r\n", b"\n").replace(b"\r", b"\n")
    scrie(p("dmoj-aux/raspuns"), a if a.endswith(b"\n") else a + b"\n")
    shutil.copy(iesire, p("dmoj-aux/iesire"))
    r = subprocess.run([p("dmoj-aux/_aux_file"), intrare, p("dmoj-aux/iesire"), p("dmoj-aux/raspuns")], capture_output=True)
    if r.returncode == 7:
        m = coci_partial.search(r.stderr)
        if not m or not 0 <= int(m.group(2)) / int(m.group(3)) <= 1:
            return f"internal error: Invalid stderr for fraction of points: {r.stderr!r}"
        return int(m.group(2)) / int(m.group(3)) * puncte_caz
    if r.returncode == 0:
        return puncte_caz
    if r.returncode in (1, 2):
        return 0
    if r.returncode == 3:
        return f"internal error: checker failed assertion with message {r.stdout.decode()}"
    return f"internal error: checker exited with nonzero code {r.returncode}"


def dmoj(raspunsuri):
    total = 0.0
    for k, c in enumerate(cazuri_dmoj, 1):
        v = dmoj_caz(p("dmoj/tulbixa", c["in"]), os.path.join(raspunsuri, f"{k}.out"), p("dmoj/tulbixa", c["out"]), c["points"])
        if isinstance(v, str):
            greseste(f"dmoj case {k}: {v}")
            return None
        total += v
    return total


# The judge's error is DMOJ's internal error, with its cause, never points.
v = dmoj_caz(p("dmoj/tulbixa/1.in"), p("dmoj/tulbixa/1.out"), p("comisie-rea.out"), 2)
if not isinstance(v, str) or "failed assertion with message the committee's answer" not in v:
    greseste(f"dmoj: a committee's answer without an integer gives {v!r}")
# A right answer followed by 20 MB of trailing bytes: within output_limit_length, all its points.
if os.path.getsize(mare) > init["output_limit_length"] or dmoj_caz(p("dmoj/tulbixa/7.in"), mare, p("dmoj/tulbixa/7.out"), 14) != 14:
    greseste("dmoj: a right answer with 20 MB of trailing bytes")

# --- Every package judged ---------------------------------------------------------------------

for raspunsuri, asteptat in contestanti:
    for nume, t in (("domjudge", icpc("domjudge", raspunsuri)), ("problemtools", icpc("problemtools", raspunsuri)),
                    ("problemtools with samples", icpc("problemtools", raspunsuri, "icpc-exemple")),
                    ("cms", cms(raspunsuri)), ("ejudge", ejudge(raspunsuri)), ("polygon", polygon(raspunsuri)),
                    ("kilonova", kilonova(raspunsuri)[0]), ("dmoj", dmoj(raspunsuri))):
        if t != asteptat:
            greseste(f"{nume}: {os.path.basename(raspunsuri)} earns {t}, not {asteptat}")
if not esecuri:
    print("packages judged as DOMjudge, problemtools, CMS, ejudge, Polygon, Kilonova and DMOJ call them: 100, 90 and 66",
          flush=True)

pachete = {"icpc": ["--name", "Drum minim: test #1"], "cms": comparator["cms"], "ejudge": comparator["ejudge"], "polygon": [],
           "kilonova": ["--name", "Drum = minim #1"]}
if windows:
    sys.exit(1 if esecuri else 0)

# --- From the build folder on PATH, and installed ---------------------------------------------

# The README's build folder on PATH: every judge's package, the comparators taken from beside it.
mediu = dict(os.environ, PATH=bin_ + os.pathsep + os.environ["PATH"])
scrise = {j: p(j) for j in pachete}
scrise["dmoj"] = p("dmoj/tulbixa")
pachete["dmoj"] = []
cu_nume = ("icpc", "kilonova")


def acelasi_zip(a, b):
    """Kilonova's zip, written with the folder, the same bytes."""
    return not b.endswith("kilonova") or open(a + ".zip", "rb").read() == open(b + ".zip", "rb").read()


for j in ("icpc", "polygon", "ejudge", "cms", "kilonova", "dmoj"):
    r = subprocess.run(["checker-pachet", j, teste, "-o", p("cale-" + j), *pachete[j][:2 if j in cu_nume else 0]],
                       cwd=lucru, env=mediu, capture_output=True)
    if j == "cms" and cms_static != os.path.join(bin_, "checker-cms"):
        continue  # a dynamic build (a sanitizer's) has no comparator for CMS beside it
    if r.returncode != 0 or arbore(p("cale-" + j)) != arbore(scrise[j]) or not acelasi_zip(p("cale-" + j), scrise[j]):
        greseste(f"checker-pachet {j} by PATH from the build folder: exit {r.returncode}: {r.stderr.decode()}")

r = subprocess.run([argumente.cmake, "--install", bin_, "--prefix", p("instalat")], capture_output=True)
if r.returncode != 0:
    greseste(f"cmake --install: {r.stderr.decode()[-500:]}")
instalat = p("instalat/bin/checker-pachet")
if subprocess.run([instalat, "--version"], capture_output=True).stdout != f"checker-pachet {versiune}\n".encode():
    greseste("the installed command's --version")
for j in ("icpc", "polygon", "ejudge", "cms", "kilonova", "dmoj"):
    r = subprocess.run([instalat, j, teste, "-o", p("i-" + j), *pachete[j][:2 if j in cu_nume else 0]], capture_output=True)
    if j == "cms" and cms_static != os.path.join(bin_, "checker-cms"):
        if r.returncode != 1 or os.path.exists(p("i-cms")):
            greseste("the installed command takes a dynamic checker-cms")
        continue
    if j == "ejudge" or j == "cms":
        # Its comparator is the installed one, the build's own stripped or not: the same version.
        ab, ai = arbore(p(j)), arbore(p("i-" + j))
        cheie = "checker-testlib" if j == "ejudge" else os.path.join("check", "checker")
        if r.returncode != 0 or {k: v for k, v in ab.items() if k != cheie} != {k: v for k, v in ai.items() if k != cheie}:
            greseste(f"the installed command writes another {j} package: {r.stderr.decode()}")
    elif r.returncode != 0 or arbore(scrise[j]) != arbore(p("i-" + j)) or not acelasi_zip(p("i-" + j), scrise[j]):
        greseste(f"the installed command writes another {j} package: {r.stderr.decode()}")

# --- From a strange path ------------------------------------------------------------------------

ciudat = p("-a b'c\"d")
os.makedirs(os.path.join(ciudat, "-tests"))
for f in os.listdir(teste):
    shutil.copy(os.path.join(teste, f), os.path.join(ciudat, "-tests"))


def ruleaza(*args, **kw):
    return subprocess.run([program, *args], cwd=ciudat, capture_output=True, **kw)


os.makedirs(os.path.join(ciudat, "-pkg"))
r = ruleaza("icpc", "-o", "-pkg", "--name", "Drumul lui Ștefan's: #1", "--", "-tests")
sfat_ciudat_icpc = r.stdout.decode()
ab, ai = arbore(p("icpc")), arbore(os.path.join(ciudat, "-pkg"))
if r.returncode != 0 or {k: v for k, v in ab.items() if k != "problem.yaml"} != {k: v for k, v in ai.items() if k != "problem.yaml"}:
    greseste(f"the ICPC package written in {ciudat} differs: {r.stderr.decode()}")
if "name: 'Drumul lui Ștefan''s: #1'\n" not in open(os.path.join(ciudat, "-pkg/problem.yaml"), encoding="utf-8").read():
    greseste("the UTF-8 name is not kept")
os.makedirs(p("mod"))
if os.stat(os.path.join(ciudat, "-pkg")).st_mode != os.stat(p("mod")).st_mode:
    greseste("the package folder has not the mode of a new folder")
sarcina_ciudata = "-cms $(touch ran) `touch ran`"
r = ruleaza("cms", "./-tests", "--output=" + sarcina_ciudata, "--checker", cms_static)
sfat_ciudat_cms = r.stdout.decode()
if r.returncode != 0 or arbore(p("cms")) != arbore(os.path.join(ciudat, sarcina_ciudata)):
    greseste(f"the CMS task written in {ciudat} differs: {r.stderr.decode()}")
for j, extra in (("ejudge", comparator["ejudge"]), ("polygon", []), ("kilonova", pachete["kilonova"]), ("dmoj", [])):
    r = ruleaza(j, "-o", "-" + j, *extra, "--", "-tests")
    if r.returncode != 0 or arbore(scrise[j]) != arbore(os.path.join(ciudat, "-" + j)):
        greseste(f"the {j} package written in {ciudat} differs: {r.stderr.decode()}")

# The printed commands pasted into sh, with zip and cmsImportTask stubbed to record where they ran
# and what they were given. Nothing of a name may run: no file named ran appears.
scrie(p("stub/inregistreaza"), '#!/bin/sh\n{ basename "$0"; pwd -P; printf \'%s\\n\' "$@"; } >> "$APELURI"\n', 0o755)
for s in ("zip", "cmsImportTask"):
    os.symlink("inregistreaza", p("stub", s))
os.makedirs(p("lipire"))
scrie(p("apeluri.txt"), "")
for sfat, eticheta in ((sfat_ciudat_icpc, "then:"), (sfat_ciudat_cms, "to import it:")):
    linie = re.search("^" + eticheta + " (.*)$", sfat, re.M).group(1)
    r = subprocess.run(["sh", "-c", linie], cwd=p("lipire"), env=dict(os.environ, PATH=p("stub") + ":" + os.environ["PATH"],
                                                                        APELURI=p("apeluri.txt")))
    if r.returncode != 0:
        greseste(f"sh cannot run the pasted line: {linie}")
asteptat = "\n".join(["zip", os.path.join(ciudat, "-pkg"), "-r", "../-pkg.zip", ".", "cmsImportTask", p("lipire"),
                      os.path.join(ciudat, sarcina_ciudata), "--no-statement"]) + "\n"
if open(p("apeluri.txt")).read() != asteptat:
    greseste(f"the pasted lines do not run as printed: {open(p('apeluri.txt')).read()}")
for radacina, dosare, fisiere in os.walk(lucru):
    if "ran" in fisiere:
        greseste(f"a pasted line or the tool ran a name: {radacina}")

# The single-file sources made from a copy of the tree in that folder are the build's.
git = subprocess.run(["git", "-C", src, "ls-files", "-z"], capture_output=True, check=True).stdout.split(b"\0")
copie = os.path.join(ciudat, "-sursa")
for f in git:
    if f:
        f = f.decode()
        os.makedirs(os.path.dirname(os.path.join(copie, f)), exist_ok=True)
        shutil.copy2(os.path.join(src, f), os.path.join(copie, f))
for nume, prog, latura in (("polygon", "checker_testlib", "standard"), ("icpc", "checker_icpc", "posix"),
                           ("kilonova", "checker_cms", "standard"), ("dmoj", "checker_dmoj", "standard")):
    iesire = os.path.join(ciudat, "-unice", f"checker-{nume}.cpp")
    os.makedirs(os.path.dirname(iesire), exist_ok=True)
    subprocess.run([argumente.cmake, f"-DPROGRAM={prog}.cpp", f"-DLATURA={latura}", f"-DSURSE={copie}/src",
                    f"-DVERSIUNE={versiune}", f"-DIESIRE={iesire}", "-P", os.path.join(copie, "cmake/sursa_unica.cmake")],
                   check=True)
    if open(iesire, "rb").read() != open(os.path.join(bin_, f"checker-{nume}.cpp"), "rb").read():
        greseste(f"the single-file source of {nume} made in {ciudat} is not the build's")
# CMake configures the copy. A build needs a path without the double quote: CMake 3.25 writes the
# source path unescaped into the files it generates for make. There the single-file sources, the
# program that keeps them and the manual pages build, and the program writes the same package.
r = subprocess.run([argumente.cmake, "-S", copie, "-B", p("cmake-ciudat"), "-DCHECKER_TESTS=OFF"], capture_output=True)
if r.returncode != 0:
    greseste(f"cmake does not configure {copie}: {r.stdout.decode()[-1000:]}{r.stderr.decode()[-1000:]}")
cladit = p("-a b'c d")
shutil.copytree(copie, cladit, symlinks=True)
r = subprocess.run([argumente.cmake, "-S", cladit, "-B", os.path.join(cladit, "-build"), "-DCHECKER_TESTS=OFF"],
                   capture_output=True)
if r.returncode == 0:
    r = subprocess.run([argumente.cmake, "--build", os.path.join(cladit, "-build"), "-j", "8", "--target", "unic-polygon",
                        "checker-pachet", "manual"], capture_output=True)
if r.returncode != 0:
    greseste(f"no build in {cladit}: {r.stdout.decode()[-1500:]}{r.stderr.decode()[-1500:]}")
else:
    r = subprocess.run([os.path.join(cladit, "-build", "checker-pachet"), "polygon", teste, "-o", p("polygon-cladit")],
                       capture_output=True)
    if r.returncode != 0 or arbore(p("polygon-cladit")) != arbore(p("polygon")):
        greseste(f"the program built in {cladit} writes another Polygon package: {r.stderr.decode()}")

# Names and paths that a YAML, XML or serve.cfg reader, or a terminal, would not take as given are
# refused with exit status 2, nothing written; a write stopped midway leaves nothing behind.
refuzat = os.path.join(ciudat, "-refuzat")


def ramasite(tinta):
    baza, nume = os.path.split(tinta)
    return [f for f in os.listdir(baza) if f.startswith("." + nume + ".")]


def esueaza(cod, gol, tinta, *args, limita=None):
    shutil.rmtree(tinta, ignore_errors=True)
    if gol:
        os.makedirs(tinta)
    r = subprocess.run([program, *args], cwd=ciudat, capture_output=True,
                       preexec_fn=(lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limita, limita))) if limita else None)
    cine = " ".join(repr(x) for x in args)
    if (cod == "orice" and r.returncode == 0) or (cod != "orice" and r.returncode != cod):
        greseste(f"{cine}: exit status {r.returncode}, not {cod}")
    if not r.stderr:
        greseste(f"{cine}: no message on standard error")
    if b"\x1b" in r.stderr:
        greseste(f"{cine}: a control character reaches the terminal")
    if gol and os.listdir(tinta):
        greseste(f"{cine}: {tinta} is no longer empty")
    if not gol and os.path.lexists(tinta):
        greseste(f"{cine}: {tinta} is left behind")
    if os.path.lexists(tinta + ".zip"):
        greseste(f"{cine}: {tinta}.zip is left behind")
        os.remove(tinta + ".zip")
    for f in ramasite(tinta):
        greseste(f"{cine}: {f} is left behind")
        shutil.rmtree(os.path.join(os.path.dirname(tinta), f))


unealta_icpc = ["icpc", os.path.join(ciudat, "-tests")]
unealta_cms = ["cms", os.path.join(ciudat, "-tests"), "--checker", cms_static]
for nume in ("Drum\nminim", "Drum\tminim", "a\x01b", "a\x7fb", "a\u0085b", "a\uffffb", b"a\xffb"):
    for j in (unealta_icpc, unealta_cms, ["ejudge", os.path.join(ciudat, "-tests")], ["polygon", os.path.join(ciudat, "-tests")],
              ["kilonova", os.path.join(ciudat, "-tests")]):
        esueaza(2, False, refuzat, *j, "-o", refuzat, "--name", nume)
esueaza(2, False, refuzat, *unealta_icpc, "-o", refuzat, "--author", "Comisia\n")
esueaza(2, False, refuzat, *unealta_icpc, "-o", refuzat, "--license", "cc by", "--rights-owner", "a\tb")
esueaza(2, False, refuzat + "\x1b[2J", *unealta_icpc, "-o", refuzat + "\x1b[2J")
esueaza(2, False, refuzat + "\n", *unealta_cms, "-o", refuzat + "\n")
if os.path.exists(refuzat):
    greseste("the task folder given with a final line break is written without it")
esueaza(2, False, refuzat, *unealta_icpc, "-o", refuzat, "\x1b[2J")
# A folder given for checker-cms, into an empty task folder, which stays empty.
esueaza(1, True, refuzat, "cms", os.path.join(ciudat, "-tests"), "-o", refuzat, "--checker", bin_)
# The disk full at test 9: a file-size limit of 16 KiB.
plin = os.path.join(ciudat, "-plin")
shutil.copytree(os.path.join(ciudat, "-tests"), plin)
scrie(os.path.join(plin, "9.in"), b"\0" * 65536)
for j in (["icpc"], ["ejudge", "--checker", testlib_linux], ["polygon"], ["cms", "--checker", cms_static], ["kilonova"], ["dmoj"]):
    esueaza("orice", False, refuzat, j[0], plin, "-o", refuzat, *j[1:], limita=16384)
# The folder written whole and its zip not (each file's size limited: the zip is the largest).
esueaza("orice", False, refuzat, "icpc", os.path.join(ciudat, "-tests"), "-o", refuzat, "--zip", limita=190 << 10)
# Stopped by a signal while it copies a large test: nothing is left.
scrie(os.path.join(plin, "9.in"), b"")
with open(os.path.join(plin, "9.in"), "wb") as f:
    f.truncate(512 << 20)
for semnal in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    shutil.rmtree(refuzat, ignore_errors=True)
    pr = subprocess.Popen([program, "polygon", plin, "-o", refuzat], cwd=ciudat, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE)
    time.sleep(0.05)
    pr.send_signal(semnal)
    err = pr.communicate()[1]
    if pr.returncode == 0 and os.path.isdir(refuzat):
        print(f"a signal came too late to stop the write: {semnal.name}")
    elif pr.returncode != 1 or os.path.exists(refuzat) or ramasite(refuzat) or b"nothing written" not in err:
        greseste(f"stopped by {semnal.name}: exit {pr.returncode}, {err}, left {ramasite(refuzat)}")
    for f in ramasite(refuzat):
        shutil.rmtree(os.path.join(ciudat, f))
# A test file missing: refused before anything is written.
os.remove(os.path.join(plin, "9.in"))
esueaza(1, False, refuzat, "icpc", plin, "-o", refuzat)

if not esecuri:
    print(f"the tool works in {ciudat}, from the build folder and installed, refuses control characters and leaves no half package")
sys.exit(1 if esecuri else 0)
