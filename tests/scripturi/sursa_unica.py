#!/usr/bin/env python3
"""cmake/sursa_unica.cmake on a tree of its own: a program whose includes lie three folders
deep and beside it, a header that includes another, a .cpp beside a header reached only through
another header, the platform side picked by its argument, a template filled with the version.
The file it writes compiles alone and runs as the program built from the tree does. A name held
by two files, or an include that no file answers, stops it with the reason and writes nothing.

  sursa_unica.py SCRATCH_DIR CMAKE SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys

lucru, cmake, src = os.path.realpath(sys.argv[1]), sys.argv[2], os.path.realpath(sys.argv[3])
shutil.rmtree(lucru, ignore_errors=True)
script = os.path.join(src, "cmake/sursa_unica.cmake")
esecuri = []


def scrie(cale, text):
    os.makedirs(os.path.dirname(cale), exist_ok=True)
    with open(cale, "w") as f:
        f.write(text)


arbore = {
    "prog.cpp": '#include <cstdio>\n#include "adanc.hpp"\n#include "ver.hpp"\n'
                'int main() { std::printf("%d %s %s\\n", adanc(), latura(), VERSIUNE); }\n',
    "unu/doi/trei/adanc.hpp": '#pragma once\n#include "mijloc.hpp"\nint adanc();\n',
    "unu/doi/trei/adanc.cpp": '#include "adanc.hpp"\nint adanc() { return mijloc() + 1; }\n',
    "unu/mijloc.hpp": '#pragma once\n#include "plat.hpp"\nint mijloc();\n',
    "unu/mijloc.cpp": '#include "mijloc.hpp"\nint mijloc() { return 41; }\n',
    "unu/doi/platforma/plat.hpp": '#pragma once\nconst char* latura();\n',
    "unu/doi/platforma/platforma_posix.cpp": '#include "plat.hpp"\nconst char* latura() { return "posix"; }\n',
    "unu/doi/platforma/platforma_standard.cpp": '#include "plat.hpp"\nconst char* latura() { return "standard"; }\n',
    "ver.hpp.in": '#pragma once\n#define VERSIUNE "@PROJECT_VERSION@"\n',
}
# The platform layer's header is named platforma.hpp in the project: here too.
arbore["unu/doi/platforma/platforma.hpp"] = arbore.pop("unu/doi/platforma/plat.hpp")
for k in list(arbore):
    arbore[k] = arbore[k].replace('"plat.hpp"', '"platforma.hpp"')
for cale, text in arbore.items():
    scrie(os.path.join(lucru, "src", cale), text)


def unic(sursa, latura, iesire):
    return subprocess.run([cmake, "-DPROGRAM=prog.cpp", f"-DLATURA={latura}", f"-DSURSE={sursa}", "-DVERSIUNE=9.8.7",
                           f"-DIESIRE={iesire}", "-P", script], capture_output=True, text=True)


for latura in ("posix", "standard"):
    iesire = os.path.join(lucru, f"unic-{latura}.cpp")
    r = unic(os.path.join(lucru, "src"), latura, iesire)
    if r.returncode != 0:
        esecuri.append(f"{latura}: {r.stderr}")
        continue
    text = open(iesire).read()
    if '#include "' in text or "#pragma once" in text or text.count("int adanc();") != 1:
        esecuri.append(f"{latura}: the project's includes are left, or a header is pasted twice")
    exe = os.path.join(lucru, f"unic-{latura}")
    subprocess.run(["g++", "-std=c++20", "-o", exe, iesire], check=True)
    iesit = subprocess.run([exe], capture_output=True, text=True).stdout
    if iesit != f"42 {latura} 9.8.7\n":
        esecuri.append(f"{latura}: the single file runs as {iesit!r}")

# Two files of one name, and an include that no file answers: the reason, and no file.
for nume, cale, text, motiv in (
        ("two_names", "alt/adanc.hpp", "#pragma once\n", "have one name"),
        ("missing", "unu/mijloc.hpp", '#pragma once\n#include "lipsa.hpp"\n#include "platforma.hpp"\nint mijloc();\n',
         "includes lipsa.hpp, which is not under")):
    d = os.path.join(lucru, nume, "src")
    shutil.copytree(os.path.join(lucru, "src"), d)
    scrie(os.path.join(d, cale), text)
    iesire = os.path.join(lucru, nume, "unic.cpp")
    r = unic(d, "posix", iesire)
    if r.returncode == 0 or motiv not in r.stderr or os.path.exists(iesire):
        esecuri.append(f"{nume}: exit {r.returncode}, {r.stderr!r}")

for e in esecuri:
    print("FAIL: " + e)
if not esecuri:
    print("one file from a tree three folders deep, for each platform side; two names and a missing include refused")
sys.exit(1 if esecuri else 0)
