#!/usr/bin/env python3
"""The results page in a real browser: headless Chromium renders judeca's page to a
screenshot, which must not be blank, and dumps its DOM, whose ranking and totals must be the
CSV's and whose count of each test's states the JSON's; its charts must be well-formed SVG,
each with a title and a description.

    pagina.py <chromium> <results dir> <scratch dir>

Exits 77 (skipped) when the browser is not installed."""
import csv
import html.parser
import json
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

chromium, rezultate, lucru = sys.argv[1:4]
if not shutil.which(chromium):
    print(f"{chromium} is not installed: skipped")
    sys.exit(77)
os.makedirs(lucru, exist_ok=True)
pagina = "file://" + os.path.abspath(os.path.join(rezultate, "rezultate.html"))
steaguri = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--user-data-dir=" + os.path.join(lucru, "profil"),
            "--window-size=1000,600"]
if hasattr(os, "geteuid") and os.geteuid() == 0:
    steaguri.append("--no-sandbox")  # Chromium will not start as root without it
imagine = os.path.join(lucru, "pagina.png")
subprocess.run([chromium, *steaguri, "--screenshot=" + imagine, pagina], check=True, timeout=120,
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
dom = subprocess.run([chromium, *steaguri, "--dump-dom", pagina], check=True, timeout=120, capture_output=True,
                     text=True).stdout


def pixeli(cale):
    """The RGB(A) pixels of an 8-bit PNG, as rows of bytes."""
    date = open(cale, "rb").read()
    assert date[:8] == b"\x89PNG\r\n\x1a\n"
    poz, idat = 8, b""
    while poz < len(date):
        n, tip = struct.unpack(">I4s", date[poz:poz + 8])
        corp = date[poz + 8:poz + 8 + n]
        if tip == b"IHDR":
            lat, inalt, adancime, culoare = struct.unpack(">IIBB", corp[:10])
        elif tip == b"IDAT":
            idat += corp
        poz += 12 + n
    assert adancime == 8 and culoare in (2, 6)
    bpp = 3 if culoare == 2 else 4
    brut, rand = zlib.decompress(idat), lat * bpp
    randuri, prev = [], bytearray(rand)
    for y in range(inalt):
        f, r = brut[y * (rand + 1)], bytearray(brut[y * (rand + 1) + 1:(y + 1) * (rand + 1)])
        for i in range(rand):
            a = r[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                r[i] = (r[i] + a) & 255
            elif f == 2:
                r[i] = (r[i] + b) & 255
            elif f == 3:
                r[i] = (r[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                r[i] = (r[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        randuri.append(bytes(r))
        prev = r
    return randuri, bpp


randuri, bpp = pixeli(imagine)
culori = set()
for r in randuri[::4]:
    for i in range(0, len(r), bpp * 4):
        culori.add(r[i:i + 3])
esec = 0
if len(culori) < 5:
    print(f"FAIL: the screenshot is blank ({len(culori)} colours)")
    esec = 1


class Tabel(html.parser.HTMLParser):
    """The rows of the table `id` (the ranking): place, name, cells, total."""

    def __init__(self, id="clasament"):
        super().__init__()
        self.randuri, self.in_corp, self.celula, self.id, self.in_tabel = [], False, None, id, False

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.in_tabel = dict(attrs).get("id") == self.id
        elif tag == "tbody" and self.in_tabel:
            self.in_corp = True
        elif tag == "tr" and self.in_corp:
            self.randuri.append([])
        elif tag in ("td", "th") and self.in_corp:
            self.celula = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.celula is not None:
            self.randuri[-1].append(self.celula)
            self.celula = None
        elif tag == "tbody":
            self.in_corp = False

    def handle_data(self, data):
        if self.celula is not None:
            self.celula += data


t = Tabel()
t.feed(dom)
with open(os.path.join(rezultate, "rezultate.csv"), newline="", encoding="utf-8") as f:
    antet, *randuri_csv = list(csv.reader(f))
total, loc = antet.index("total"), antet.index("loc")
asteptat = sorted(((int(r[total]), r[0]) for r in randuri_csv), key=lambda x: (-x[0], x[1].encode()))
gasit = [(int(r[-1].split("/")[0]), r[1]) for r in t.randuri]
if gasit != asteptat:
    print(f"FAIL: the page ranks {gasit}, the CSV gives {asteptat}")
    esec = 1
locuri = [int(r[0]) for r in t.randuri]
if sorted(locuri) != sorted(int(r[loc]) for r in randuri_csv):
    print(f"FAIL: the page's places {locuri} are not the CSV's")
    esec = 1
for i in range(1, len(locuri)):
    egal = gasit[i][0] == gasit[i - 1][0]
    if locuri[i] != (locuri[i - 1] if egal else i + 1):
        print(f"FAIL: place {locuri[i]} on row {i + 1}")
        esec = 1

# Each test's states, counted on the page as in the JSON's cells and in its own count.
with open(os.path.join(rezultate, "rezultate.json"), encoding="utf-8") as f:
    j = json.load(f)
stari = ["corect", "jumatate", "gresit", "lipsa", "nejudecat", "eroare"]
s = Tabel("teste-statistica")
s.feed(dom)
pe_pagina = [[r[0]] + [int(x) for x in r[1:]] for r in s.randuri]
din_celule = [[t["id"]] + [sum(c["teste"][i]["stare"] == x for c in j["concurenti"]) for x in stari]
              for i, t in enumerate(j["teste"])]
din_numarare = [[t["id"]] + [t[x] for x in stari] for t in j.get("teste_statistica", [])]
if not pe_pagina or pe_pagina != din_celule or din_numarare != din_celule:
    print(f"FAIL: the states per test: page {pe_pagina}, JSON cells {din_celule}, JSON count {din_numarare}")
    esec = 1

# The charts: well-formed SVG in the page as written, each named and described, and in the DOM.
SVG = "{http://www.w3.org/2000/svg}"
scris = open(os.path.join(rezultate, "rezultate.html"), encoding="utf-8").read()
grafice = [scris[i:scris.index("</svg>", i) + 6] for i in range(len(scris)) if scris.startswith("<svg", i)]
for g in grafice:
    try:
        e = ET.fromstring(g)
        if e.find(SVG + "title") is None or not e.find(SVG + "desc").text or not e.findall(SVG + "rect"):
            print(f"FAIL: a chart without a title, a description or a shape: {g[:200]}")
            esec = 1
    except ET.ParseError as x:
        print(f"FAIL: a chart is not well-formed SVG: {x}")
        esec = 1
if len(grafice) != 2 or dom.count("<svg") != 2:
    print(f"FAIL: {len(grafice)} charts written, {dom.count('<svg')} in the browser's DOM, not 2")
    esec = 1
if not esec:
    print(f"the page renders ({len(culori)} colours), ranks {len(gasit)} contestants as the CSV, counts "
          f"{len(pe_pagina)} tests' states as the JSON and draws {len(grafice)} charts")
sys.exit(esec)
