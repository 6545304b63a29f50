#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Write small synthetic campaigns, one per dialect of the campaign files.

Mod campaigns write their files in more forms than the plain one: resource
lines with blanks instead of tabs, a quantity before the coordinates, blanks
before commas, trailing comments; CR LF or LF line ends; region pictures as
RLE, footer-less or 32-bit TGA with alpha; sea shades and colours that no
region describes; the mod folder layout with descr_sm_resources.txt. Each
campaign here uses some of those forms, so that a reader can be checked
against every one.

    make_dialects.py OUTDIR [--seed N]

writes

    OUTDIR/resources.txt            the resource names every campaign assumes
    OUTDIR/<dialect>/...            one campaign per dialect (the four files, or
                                    a mod's data/ tree under the folder)
    OUTDIR/<dialect>/expected.json  what loading the campaign must give back:
        "campaign"  the folder to load, relative to OUTDIR/<dialect>
        "lines"     every accepted resource line once per name and cell, in the
                    form the editor writes it (name as the catalogue spells it,
                    the quantity when the file had quantities), in any order
        "warnings"  how many faulty resource lines the file holds
        "width", "height"  the map's size in cells
        "check"     the faults put there on purpose, which a map check must
                    report as errors: "stray_colours", each colour no region
                    describes with its number of cells and its first cell
                    (the lowest of the leftmost column it appears in), and
                    "unknown_types", each placed resource [name, x, y] whose
                    type the campaign's descr_sm_resources.txt does not list;
                    "line_warnings", how many resource lines were faulty or
                    off the map

Only the standard library is used; the same seed gives the same bytes.
"""

import json
import random
import struct
import sys
from pathlib import Path

W, H = 40, 28
SEA = (41, 140, 233)
NEAR_SEA = [(41, 140, 200), (41, 140, 0)]      # still sea: red 41 and green 140
NOT_QUITE_SEA = [(41, 141, 233), (40, 140, 233)]  # ordinary colours no region describes
BLACK, WHITE = (0, 0, 0), (255, 255, 255)

# (name in resources.txt, Russian name)
CATALOGUE = [
    ("wine", "Вино"), ("iron", "Железо"), ("silk", "Шёлк"), ("coal", "Уголь"),
    ("sulfur", "Сера"), ("slaves", "Рабы"), ("marble", "Мрамор"), ("amber", "Янтарь"),
    ("Gold", "Золото"), ("timber", "Лес"), ("grain", "Зерно"), ("fish", "Рыба"),
    ("dogs", "Собаки"), ("pigs", "Свиньи"),
]
HIDDEN = {"dogs", "pigs"}
VISIBLE = [name for name, _ in CATALOGUE if name not in HIDDEN]

# Region blocks of the land: (name, settlement, colour, x0, y0, x1, y1), y from the bottom.
REGIONS = [
    ("Northmark", "Holt", (200, 30, 30), 4, 16, 14, 24),
    ("Eastfold", "Brigg", (30, 200, 30), 14, 16, 24, 24),
    ("Southdale", "Marrow", (30, 30, 200), 4, 4, 14, 16),
    ("Westreach", "Cairn", (180, 180, 20), 14, 4, 24, 16),
    ("Isle_Ven", "Venport", (120, 60, 160), 28, 6, 36, 14),
]


# ---- Pictures ----

def region_picture():
    """Rows from the top; each pixel an (r, g, b)."""
    rows = [[SEA] * W for _ in range(H)]

    def put(x, y, colour):
        rows[H - 1 - y][x] = colour

    for _, _, colour, x0, y0, x1, y1 in REGIONS:
        for x in range(x0, x1):
            for y in range(y0, y1):
                put(x, y, colour)
    # One city inside each region, one port on a coast.
    for _, _, _, x0, y0, x1, y1 in REGIONS:
        put((x0 + x1) // 2, (y0 + y1) // 2, BLACK)
    put(4, 10, WHITE)
    put(35, 10, WHITE)
    # Sea shades and colours close to the sea's that no region describes.
    for i, colour in enumerate(NEAR_SEA):
        for x in range(28 + 4 * i, 31 + 4 * i):
            put(x, 20, colour)
            put(x, 21, colour)
    for i, colour in enumerate(NOT_QUITE_SEA):
        for x in range(28 + 4 * i, 31 + 4 * i):
            put(x, 24, colour)
    return rows


def feature_picture(rnd):
    rows = [[BLACK] * W for _ in range(H)]
    x = 9
    for y in range(H):  # a river running north to south
        rows[y][x] = (0, 0, 255)
        x = max(5, min(20, x + rnd.choice((-1, 0, 1))))
    rows[3][9] = WHITE
    rows[H - 1 - 12][30] = (255, 0, 0)  # a volcano on the isle
    return rows


def tga(rows, kind):
    """kind: plain, rle, nofooter, alpha (32 bits with varying alpha), topleft."""
    height, width = len(rows), len(rows[0])
    top_left = kind == "topleft"
    alpha = kind == "alpha"
    stored = rows if top_left else list(reversed(rows))
    bits = 32 if alpha else 24
    descriptor = (0x20 if top_left else 0) | (8 if alpha else 0)
    image_type = 10 if kind == "rle" else 2
    out = bytearray(struct.pack("<BBBHHBHHHHBB", 0, 0, image_type, 0, 0, 0, 0, 0, width, height, bits, descriptor))

    def pixel(colour, i):
        r, g, b = colour
        data = bytes((b, g, r))
        if alpha:
            data += bytes((0 if i % 3 == 0 else 255 if i % 3 == 1 else 128,))
        return data

    if kind == "rle":
        for row in stored:
            x = 0
            while x < width:
                run = 1
                while x + run < width and run < 128 and row[x + run] == row[x]:
                    run += 1
                if run > 1:
                    out += bytes((0x80 | (run - 1),)) + pixel(row[x], 0)
                    x += run
                    continue
                # a raw packet up to where the next run starts
                start = x
                x += 1
                while x < width and x - start < 128 and not (x + 1 < width and row[x + 1] == row[x]):
                    x += 1
                out += bytes((x - start - 1,)) + b"".join(pixel(c, 0) for c in row[start:x])
    else:
        i = 0
        for row in stored:
            for colour in row:
                out += pixel(colour, i)
                i += 1
    if kind != "nofooter":
        out += bytes(8) + b"TRUEVISION-XFILE.\0"
    return bytes(out)


# ---- Texts ----

def descr_regions(eol, bom, names=None):
    """Each region's resource line names three of `names` (the catalogue's visible
    names, or a mod's listed types, which a mod's regions may only name)."""
    names = names or VISIBLE
    lines = [";", "; regions of the dialect campaign", ";", ""]
    for i, (name, town, (r, g, b), *_rest) in enumerate(REGIONS):
        lines += ["; " + ("the first" if i == 0 else "another") + " region", name]
        if i % 2:
            lines.append("\tlegion: " + name + "_Guard")
        lines += ["\t" + town, "\tfolk", "\tBandits", f"\t{r} {g} {b}",
                  "\t" + ", ".join(names[(i + k) % len(names)] for k in range(min(3, len(names)))),
                  "\t5", "\t3", ""]
    return encode("\n".join(lines) + "\n", eol, bom)


def encode(text, eol, bom):
    data = text.replace("\n", eol).encode("utf-8")
    return b"\xef\xbb\xbf" + data if bom else data


class Strat:
    """Builds a descr_strat.txt and the lines loading it must give back."""

    def __init__(self, rnd, spell, quantities):
        self.rnd = rnd
        self.spell = spell            # name as written -> name as the catalogue spells it
        self.quantities = quantities  # the produced lines carry a quantity
        self.lines = ["; start-up script of a dialect campaign", "campaign\tdialect", "",
                      "; >>>> start of resources <<<<"]
        self.amounts = {}             # (catalogue name, x, y) -> quantity or None
        self.warnings = 0
        self.off_grid = 0             # accepted lines whose cell lies off the map

    def accept(self, text, name, x, y, amount=None):
        self.lines.append(text)
        key = (self.spell[name.lower()], x, y)
        if not (0 <= x < W and 0 <= y < H):
            self.off_grid += 1
        # Once per name and cell; a quantity fills in one that had none.
        if key not in self.amounts or self.amounts[key] is None:
            self.amounts[key] = amount

    def produced(self):
        lines = []
        for (name, x, y), amount in self.amounts.items():
            if self.quantities:
                lines.append(f"resource\t{name},\t{1 if amount is None else amount},\t{x},\t{y}")
            else:
                lines.append(f"resource\t{name},\t{x},\t{y}")
        return sorted(lines)

    def faulty(self, text):
        self.lines.append(text)
        self.warnings += 1

    def ignored(self, text):
        self.lines.append(text)

    def cell(self):
        return self.rnd.randrange(W), self.rnd.randrange(H)

    def name(self, names):
        name = self.rnd.choice(names)
        return name.upper() if self.rnd.random() < 0.2 else name

    def text(self, eol, bom):
        return encode("\n".join(self.lines + ["", "; end of script", "end"]) + "\n", eol, bom)


def forms_three(s, names, count):
    """Three-piece lines in every spacing campaigns use."""
    styles = [
        lambda n, x, y: f"resource\t{n},\t{x},\t{y}",
        lambda n, x, y: f"resource {n}, {x}, {y}",
        lambda n, x, y: f"resource\t{n}, {x},\t{y}",
        lambda n, x, y: f"  Resource\t{n} ,\t{x} , {y}\t; {n} of the hills",
        lambda n, x, y: f"RESOURCE {n}, {x}, {y},",
        lambda n, x, y: f"\tresource\t\t{n},\t\t{x},\t\t{y}",
    ]
    for i in range(count):
        n = s.name(names)
        x, y = s.cell()
        s.accept(styles[i % len(styles)](n, x, y), n, x, y)


def forms_four(s, names, count):
    """Quantity lines, as mods write them."""
    styles = [
        lambda n, q, x, y: f"resource {n}, {q}, {x}, {y}",
        lambda n, q, x, y: f"resource\t{n},\t{q},\t{x}\t,\t{y}\t\t;\tPalma",
        lambda n, q, x, y: f"resource\t{n}, {q},\t{x},\t{y}",
    ]
    for i in range(count):
        n = s.name(names)
        x, y = s.cell()
        q = s.rnd.randint(1, 9)
        s.accept(styles[i % len(styles)](n, q, x, y), n, x, y, q)


def oddities(s, names, quantities):
    """Duplicates, number forms, off-grid cells, ignored and faulty lines."""
    n = s.rnd.choice(names)
    x, y = s.cell()
    line = f"resource {n}, 2, {x}, {y}" if quantities else f"resource\t{n},\t{x},\t{y}"
    s.accept(line, n, x, y, 2 if quantities else None)
    s.accept(line.replace("resource", "Resource"), n, x, y, 2 if quantities else None)  # once per name and cell
    s.accept(f"resource\t{n},\t+{x},\t{y}.0" if not quantities else f"resource {n}, 2, +{x}, {y}.0", n, x, y, 2)
    s.accept("resource\twine,\t1.2e1,\t0" if not quantities else "resource wine, 1, 1.2E1, 0", "wine", 12, 0,
             1 if quantities else None)
    s.accept(f"resource\tiron,\t{W + 3},\t2" if not quantities else f"resource iron, 4, {W + 3}, 2",
             "iron", W + 3, 2, 4 if quantities else None)  # off the grid: the void region
    for text in (";resource wine, 1, 2", "res wine, 1, 2", "\t; resource\tsilk,\t3,\t4",
                 "character\tsome general, named captain, x 3, y 4"):
        s.ignored(text)
    for text in ("resource wine, 2, 216, 169d", "resources\twine,\t1,\t2", "resource_pool wine, 1, 2",
                 "resource\twine\t1\t2", "resource\tsome wine,\t1,\t2", "resource wine, -3, 4",
                 "resource wine, 1.5, 4", "resource\twine,,\t1,\t2", "resource wine, 1, 2, 3, 4"):
        s.faulty(text)


# ---- Dialects ----

def base_spelling():
    return {name.lower(): name for name, _ in CATALOGUE}


def write_campaign(rnd, folder, strat_folder, regions_kind, eol, bom, strat, names=None):
    folder.mkdir(parents=True, exist_ok=True)
    strat_folder.mkdir(parents=True, exist_ok=True)
    (folder / "map_regions.tga").write_bytes(tga(region_picture(), regions_kind))
    (folder / "map_features.tga").write_bytes(tga(feature_picture(rnd), "plain"))
    (folder / "descr_regions.txt").write_bytes(descr_regions(eol, bom, names))
    (strat_folder / "descr_strat.txt").write_bytes(strat.text(eol, bom))


def stray_colours():
    """The colours of the region picture that are neither described, sea, black nor white."""
    described = {colour for _, _, colour, *_rest in REGIONS}
    found = {}
    rows = region_picture()
    for x in range(W):
        for y in range(H):
            colour = rows[H - 1 - y][x]
            if colour in described or colour in (BLACK, WHITE) or colour[:2] == SEA[:2]:
                continue
            if colour not in found:
                found[colour] = {"colour": list(colour), "cells": 0, "first": [x, y]}
            found[colour]["cells"] += 1
    return list(found.values())


def expect(folder, strat, campaign, listed=None):
    unknown = []
    if listed is not None:
        lowered = {name.lower() for name in listed}
        unknown = sorted([name, x, y] for (name, x, y) in strat.amounts if name.lower() not in lowered)
    data = {"campaign": campaign, "width": W, "height": H, "warnings": strat.warnings,
            "lines": strat.produced(),
            "check": {"stray_colours": stray_colours(), "unknown_types": unknown,
                      "line_warnings": strat.warnings + strat.off_grid}}
    (folder / "expected.json").write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def dialect(out, name, seed, quantities, mixed, regions_kind, eol, bom, mod=None):
    rnd = random.Random(seed)
    spell = base_spelling()
    names = list(VISIBLE)
    if mod:
        for t in mod["types"]:
            spell.setdefault(t.lower(), t)
        names += mod["placed"]
    s = Strat(rnd, spell, quantities or mixed)
    if quantities or mixed:
        forms_four(s, names, 18)
    if not quantities:
        forms_three(s, names, 24)
    oddities(s, names, quantities or mixed)
    root = out / name
    if mod:
        data = root / "data"
        write_campaign(rnd, data / "world/maps/base", data / "world/maps/campaign/imperial_campaign",
                       regions_kind, eol, bom, s, mod["listed"])
        (data / "descr_sm_resources.txt").write_bytes(encode(mod["text"], eol, bom))
        expect(root, s, mod["campaign"], mod["listed"])
    else:
        write_campaign(rnd, root, root, regions_kind, eol, bom, s)
        expect(root, s, ".")


JSON_MOD = {
    "campaign": "data",
    "types": ["tea", "Saffron", "rome"],
    "placed": ["tea", "SAFFRON", "gold"],  # gold is resources.txt's Gold in other letter case
    # every type the file lists; the other names of resources.txt it places
    # (wine, iron, ...) are types the campaign does not know
    "listed": ["gold", "tea", "Saffron", "rome"],
    "text": """;; resource types of the dialect mod
{
  "resources": [
    "gold": { "subtype": "mineable", "trade value": 15, },
    "tea": {
      "subtype": "farmable",
      "name": "Tea; from the east",
      "trade value": 9,
    },
    "Saffron": { "subtype": "farmable" },
    "rome": { "subtype": "hidden" },
  ],
}
""",
}

CLASSIC_MOD = {
    "campaign": ".",
    "types": ["incense", "horses"],
    "placed": ["incense", "Horses"],
    "listed": ["incense", "horses"],
    "text": """; resource types of the dialect mod
type\t\tincense
trade_value\t12
item\tresource_incense
has_mine

type\t\thorses\t; bred in the south
trade_value\t8
""",
}


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        sys.exit(__doc__)
    out = Path(argv[1])
    seed = int(argv[argv.index("--seed") + 1]) if "--seed" in argv else 1
    out.mkdir(parents=True, exist_ok=True)
    (out / "resources.txt").write_bytes(
        b"\xef\xbb\xbf" + "".join(f"{e}\t{r}\r\n" for e, r in CATALOGUE).encode("utf-8"))
    dialect(out, "tabs_crlf", seed, False, False, "plain", "\r\n", True)
    dialect(out, "blanks_lf_rle", seed + 1, False, False, "rle", "\n", False)
    dialect(out, "quantities_nofooter", seed + 2, True, False, "nofooter", "\r\n", False)
    dialect(out, "mixed_alpha", seed + 3, False, True, "alpha", "\n", True)
    dialect(out, "mod_json_topleft", seed + 4, False, True, "topleft", "\r\n", True, JSON_MOD)
    dialect(out, "mod_classic_rle", seed + 5, True, False, "rle", "\n", False, CLASSIC_MOD)


if __name__ == "__main__":
    main(sys.argv)
