#!/usr/bin/env python3
"""The results page in a real browser: headless Chromium renders judeca's page to a
screenshot, which must not be blank, and dumps its DOM, whose ranking and totals must be the
CSV's, row by row, and whose count of each test's states the JSON's; its charts must be
well-formed SVG, each with a title and a description. Then a contest of 40, judged by judeca
here: printed to PDF, it must be A4 landscape and take no more pages than its rows need;
scrolled (through the DevTools protocol on a pipe), its header rows must stay at the top of the
window, and not in print; its first name must lead to that contestant's sheet.

    pagina.py <chromium> <results dir> <scratch dir> <dir of judeca and checker>

Exits 77 (skipped) when the browser is not installed."""
import base64
import csv
import html.parser
import json
import math
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import urllib.parse
import xml.etree.ElementTree as ET
import zlib

chromium, rezultate, lucru, bin_ = sys.argv[1:5]
src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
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
cale_csv = os.path.join(rezultate, "rezultate.csv")
if not open(cale_csv, "rb").read().startswith(b"\xef\xbb\xbf"):
    print("FAIL: the CSV does not begin with the byte-order mark")
    esec = 1
with open(cale_csv, newline="", encoding="utf-8-sig") as f:
    antet, *randuri_csv = list(csv.reader(f))
total, loc = antet.index("total"), antet.index("loc")
asteptat = sorted(((int(r[total]), r[0]) for r in randuri_csv), key=lambda x: (-x[0], x[1].encode()))
gasit = [(int(r[-1].split("/")[0]), r[1]) for r in t.randuri]
if gasit != asteptat:
    print(f"FAIL: the page ranks {gasit}, the CSV gives {asteptat}")
    esec = 1
if antet[0] != "concurent" or [(int(r[total]), r[0], r[loc]) for r in randuri_csv] != [
        (p, n, r[0]) for (p, n), r in zip(gasit, t.randuri)]:
    print(f"FAIL: the CSV's rows are not the page's, in its order: {[r[0] for r in randuri_csv]}")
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

# A contest of 40, judged here: every tenth all right, the rest a mix of right, half right,
# wrong and missing answers, with the long names of a real list.
mare = os.path.join(lucru, "mare")
shutil.rmtree(mare, ignore_errors=True)
comisie = os.path.join(src, "examples", "comisie")
prenume = ["Ana", "Ștefan", "Ioana", "Mihai", "Elena", "Tudor", "Maria", "Andrei", "Bianca", "Radu"]
familii = ["Popescu", "Țânțăreanu", "Ionescu", "Dumitrescu", "Stănescu", "Constantinescu", "Georgescu", "Mureșan"]
for k in range(40):
    d = os.path.join(mare, "concurenti", f"{familii[k % 8]} {prenume[k * 3 % 10]}-{prenume[(k * 7 + 1) % 10]}")
    os.makedirs(d)
    for n in range(1, 11):
        linii = open(os.path.join(comisie, f"{n}.out"), encoding="ascii").read().split("\n")
        fel = (k * 7 + n * 3) % 9 if k % 10 else 0
        if fel == 5:
            continue
        if fel == 6:  # the length right, the first intersection wrong
            primul, *rest = linii[1].split(" ")
            linii[1] = " ".join([str(int(primul) + 1000), *rest])
        elif fel > 6:  # the length wrong
            linii[0] = str(int(linii[0]) + 1)
        open(os.path.join(d, f"{n}.out"), "w", encoding="ascii").write("\n".join(linii))
subprocess.run([os.path.join(bin_, "judeca"), comisie, os.path.join(mare, "concurenti"), "-o",
                os.path.join(mare, "r"), "-q"], check=True, timeout=120)
pagina_mare = "file://" + os.path.abspath(os.path.join(mare, "r", "rezultate.html"))



def pagini_pdf(date):
    """The number of pages of a PDF and the set of their sizes, in points."""
    marimi = {tuple(round(float(x)) for x in m.split()) for m in re.findall(rb"/MediaBox\s*\[([^\]]*)\]", date)}
    return len(re.findall(rb"/Type\s*/Page\b(?!s)", date)), marimi


# Printed: every page A4 landscape (842 x 595 points).
pdf = os.path.join(lucru, "pagina.pdf")
subprocess.run([chromium, *steaguri, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, pagina_mare], check=True,
               timeout=120, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
pagini, marimi = pagini_pdf(open(pdf, "rb").read())
if marimi != {(0, 0, 842, 595)}:
    print(f"FAIL: the printed pages are {marimi} points, not A4 landscape")
    esec = 1


def devtools(url, expresii):
    """The values of JavaScript expressions (promises awaited) in the page at `url`, each after
    the one before, through the DevTools protocol on a pipe (descriptors 3 and 4): nothing to
    install, no port. A string that begins with "media:" emulates that media instead, and "pdf"
    gives the page printed, as PDF bytes."""
    citire_lui, scriere = os.pipe()  # the commands, which Chromium reads on 3
    ale_lui, raspunsuri = os.pipe()  # its answers and events, which it writes on 4

    def descriptori():
        a, b = os.dup(citire_lui), os.dup(raspunsuri)
        os.dup2(a, 3)
        os.dup2(b, 4)

    p = subprocess.Popen([chromium, *steaguri, "--remote-debugging-pipe", "about:blank"], preexec_fn=descriptori,
                         close_fds=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(citire_lui)
    os.close(raspunsuri)
    primite, nr, evenimente = b"", 0, []

    def mesaj():
        nonlocal primite
        while b"\0" not in primite:
            if not select.select([ale_lui], [], [], 60)[0]:
                raise TimeoutError("Chromium does not answer")
            bucata = os.read(ale_lui, 1 << 16)
            if not bucata:
                raise EOFError("Chromium closed the pipe")
            primite += bucata
        m, primite = primite.split(b"\0", 1)
        return json.loads(m)

    def cere(metoda, param=None, sesiune=None):
        nonlocal nr
        nr += 1
        os.write(scriere, json.dumps({"id": nr, "method": metoda, "params": param or {},
                                      **({"sessionId": sesiune} if sesiune else {})}).encode() + b"\0")
        while (m := mesaj()).get("id") != nr:
            evenimente.append(m.get("method"))
        if "error" in m:
            raise RuntimeError(f"{metoda}: {m['error']}")
        return m["result"]

    try:
        tinta = cere("Target.createTarget", {"url": "about:blank"})["targetId"]
        s = cere("Target.attachToTarget", {"targetId": tinta, "flatten": True})["sessionId"]
        cere("Page.enable", sesiune=s)
        cere("Page.navigate", {"url": url}, s)
        while "Page.loadEventFired" not in evenimente:
            evenimente.append(mesaj().get("method"))
        valori = []
        for e in expresii:
            if e.startswith("media:"):
                cere("Emulation.setEmulatedMedia", {"media": e[6:]}, s)
                continue
            if e == "pdf":
                valori.append(base64.b64decode(cere("Page.printToPDF", {"preferCSSPageSize": True}, s)["data"]))
                continue
            r = cere("Runtime.evaluate", {"expression": e, "awaitPromise": True, "returnByValue": True}, s)
            valori.append(r["result"].get("value"))
        cere("Browser.close")
        return valori
    finally:
        os.close(scriere)
        os.close(ale_lui)
        try:
            p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


# Scrolled past its first rows, in a window 600 pixels high: the header cells stay at the top,
# the second row below the first, over the rows (the cell found there is a header's), with a
# background; in print they stay in place.
antet_js = """new Promise(gata => {
    const t = document.getElementById("clasament"), r = t.tHead.rows;
    scrollTo(0, t.offsetTop + t.offsetHeight / 2);
    setTimeout(() => {
        const a = r[0].cells[2].getBoundingClientRect(), b = r[1].cells[2].getBoundingClientRect();
        gata({derulat: scrollY, randul1: t.tBodies[0].rows[0].getBoundingClientRect().top, sus: a.top,
              jos: a.bottom, maxim: b.top, gasit: document.elementFromPoint(a.left + 2, b.bottom - 2)?.tagName,
              fundal: getComputedStyle(r[1].cells[2]).backgroundColor});
    }, 100);
})"""
pozitie_js = "getComputedStyle(document.querySelector('#clasament thead th')).position"
# The ranking alone, what follows it taken out, printed: a row takes a line of points, so that
# 30 rows at least go on a page, below the header repeated on each.
clasament_js = """{const t = document.getElementById("clasament");
    while (t.nextElementSibling) t.nextElementSibling.remove();
    t.tBodies[0].rows.length}"""
ecran, tiparit, randuri_mari, clasament = devtools(pagina_mare, [antet_js, "media:print", pozitie_js, "media:", clasament_js, "pdf"])
pagini, marimi = pagini_pdf(clasament)
if randuri_mari != 40 or not 1 <= pagini <= math.ceil(40 / 30) or marimi != {(0, 0, 842, 595)}:
    print(f"FAIL: the ranking of {randuri_mari} takes {pagini} printed pages of {marimi} points, not "
          f"{math.ceil(40 / 30)} at most")
    esec = 1
if not (ecran["derulat"] > 0 and ecran["randul1"] < 0 and abs(ecran["sus"]) <= 1 and
        abs(ecran["maxim"] - ecran["jos"]) <= 1 and ecran.get("gasit") == "TH" and
        ecran["fundal"] not in ("transparent", "rgba(0, 0, 0, 0)")):
    print(f"FAIL: scrolled, the ranking's header is not kept at the top: {ecran}")
    esec = 1
if tiparit != "static":
    print(f"FAIL: in print the header cells are {tiparit}")
    esec = 1

# Each name leads to its sheet: the browser follows the first name's link to a page with a row
# per test, the checker's report of each one judged, and a link back to the ranking.
(legatura, primul) = devtools(pagina_mare, ["document.querySelector('#clasament tbody a').href",
                                           "document.querySelector('#clasament tbody a').textContent"])
(fisa,) = devtools(legatura, ["""({nume: document.querySelector('h1').textContent,
    randuri: document.querySelectorAll('#teste tbody tr').length,
    rapoarte: document.querySelectorAll('pre.raport').length,
    inapoi: document.querySelector('a').href})"""])
if (fisa["nume"] != primul or fisa["randuri"] != 10 or not 1 <= fisa["rapoarte"] <= 10 or
        not os.path.samefile(urllib.parse.unquote(fisa["inapoi"].removeprefix("file://")),
                             pagina_mare.removeprefix("file://"))):
    print(f"FAIL: the first name's link leads to {legatura}: {fisa}")
    esec = 1

if not esec:
    print(f"the page renders ({len(culori)} colours), ranks {len(gasit)} contestants as the CSV, counts "
          f"{len(pe_pagina)} tests' states as the JSON and draws {len(grafice)} charts; 40 print on {pagini} A4 "
          f"landscape pages; scrolled {ecran['derulat']} pixels, the header stays at the top")
sys.exit(esec)
