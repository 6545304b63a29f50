#!/usr/bin/env python3
"""Regenerate the Caravan sample campaign.

The sample is a small, entirely made-up campaign: the land of Kethara, a
continent of about 160 x 100 map cells with a few islands off its east coast.
Nothing in it is taken from any real game; every name is invented here.

Written into the output folder (default: ``sample/`` beside this tools folder,
or the folder given as the first argument):

    map_regions.tga        region colours, one pixel per cell, cities and ports
    map_features.tga       rivers, river sources, fords, coast marks, a volcano
    descr_regions.txt      one block per land region
    descr_strat.txt        campaign start-up script with the resource lines
    resources.txt          resource names and Russian display names (cp1251)
    descr_beliefs.txt      the religions of Kethara
    images/*.png           tool icons (select, eraser, sea, city, port)
    images/resources/*.tga one 16 x 16 icon per resource

Only the standard library is used. The random generator has a fixed seed, so
two runs write identical bytes. A small self-check (``check()``) reads the
files back at the end and fails loudly if something does not add up.
"""

import heapq
import math
import random
import re
import struct
import sys
import zlib
from pathlib import Path

SEED = 8
W, H = 160, 100
N = W * H

SEA = (41, 140, 233)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

# Colours used in map_features.tga
RIVER = (0, 0, 255)
RIVER_SOURCE = (255, 255, 255)
FORD = (0, 255, 255)
COAST_MARK = (255, 255, 0)
VOLCANO = (255, 0, 0)

RESOURCES = [
    ("gold", "Золото"), ("silver", "Серебро"), ("fish", "Рыба"),
    ("furs", "Меха"), ("grain", "Зерно"), ("timber", "Лес"),
    ("iron", "Железо"), ("ivory", "Слоновая кость"), ("wine", "Вино"),
    ("slaves", "Рабы"), ("chocolate", "Шоколад"), ("marble", "Мрамор"),
    ("textiles", "Ткани"), ("dyes", "Красители"), ("tobacco", "Табак"),
    ("silk", "Шёлк"), ("sugar", "Сахар"), ("sulfur", "Сера"),
    ("tin", "Олово"), ("spices", "Пряности"), ("cotton", "Хлопок"),
    ("amber", "Янтарь"), ("coal", "Уголь"), ("wool", "Шерсть"),
    ("elephants", "Слоны"), ("camels", "Верблюды"), ("dogs", "Собаки"),
    ("generic", "Товары"), ("olive_oil", "Оливковое масло"),
    ("purple_dye", "Пурпур"), ("glass", "Стекло"),
    ("pottery", "Гончарные изделия"), ("incense", "Благовония"),
    ("wild_animals", "Дикие звери"), ("hides", "Шкуры"),
    ("lead", "Свинец"), ("copper", "Медь"), ("pigs", "Свиньи"),
]
RESOURCE_NAMES = [name for name, _ in RESOURCES]

# Names of Kethara. The islands take the *_Isle names, the mainland the rest.
MAINLAND_NAMES = [
    ("Varnhollow", "Varnhold"), ("Esk_Marches", "Eskbridge"),
    ("Tolmere", "Tolmouth"), ("Dunrask", "Rask_Tor"),
    ("Caldor_Vale", "Caldorin"), ("Harrowfen", "Fenhallow"),
    ("Silverreach", "Brightwater"), ("Pellmoor", "Pellham"),
    ("Ashgard", "Ashgard_Hold"), ("Quillon_Coast", "Quillonport"),
    ("Brenholt", "Brenford"), ("Mirefield", "Mirestead"),
    ("Orrin_Downs", "Orrinsby"), ("Sallowmark", "Sallowgate"),
    ("Kettle_Hills", "Kettlecross"), ("Yarrow_Plain", "Yarrowby"),
    ("Greyfast", "Greyfast_Keep"), ("Lunmar", "Lunmarch"),
    ("Thessen_Shore", "Thessen_Landing"), ("Wyrmstead", "Wyrmhold"),
    ("Stagmere", "Stagwick"), ("Redcliff_Heights", "Redcliff"),
    ("Ambergate", "Ambertun"), ("Olvenmark", "Olvenburg"),
    ("Whitlow_Heath", "Whitlow"), ("Saltmarsh_Reach", "Saltcombe"),
]
SEASIDE = {"Quillon_Coast", "Thessen_Shore", "Saltmarsh_Reach", "Tolmere",
           "Silverreach"}
ISLE_NAMES = [
    ("Corran_Isle", "Corran_Haven"), ("Fenwick_Isle", "Fenwick_Harbour"),
    ("Gullrock_Isle", "Gullrock"), ("Tarn_Isle", "Tarnby"),
]

# Faction names; the last one holds the rebel settlements.
FACTIONS = ["kethari", "ulvane", "sorrelan", "dravic", "halvren", "mirrans"]
REBELS = "outlaws"
PLAYABLE = ["kethari", "ulvane", "sorrelan", "dravic"]
UNLOCKABLE = ["halvren", "mirrans"]

REBEL_TYPES = ["Hill_Raiders", "Marsh_Brigands", "Sea_Reavers",
               "Forest_Outlaws", "Border_Reivers", "Dune_Riders"]
LEGIONS = ["Ashen_Lancers", "Seventh_Lantern", "Iron_Wardens",
           "Gullwing_Guard", "Red_Mantles", "Stormcallers",
           "Oak_Shields", "Grey_Company"]

RELIGIONS = ["sunfaith", "oldgods", "seaward", "stonewake"]

# Continent outline: overlapping ellipses (centre x, centre y from the top,
# radius x, radius y); the islands are kept apart from it by open sea.
CONTINENT = [(60, 50, 42, 31), (95, 42, 28, 26), (40, 70, 23, 17),
             (80, 74, 21, 13), (104, 62, 17, 15), (30, 35, 17, 17)]
ISLANDS = [(142, 28, 8, 7), (139, 72, 7, 10)]


# ---------------------------------------------------------------------------
# Grid helpers. Cells are numbered i = row * W + col with row 0 at the top of
# the picture; the campaign script counts y from the bottom instead.

def neighbours4(i):
    r, c = divmod(i, W)
    out = []
    if r > 0:
        out.append(i - W)
    if r < H - 1:
        out.append(i + W)
    if c > 0:
        out.append(i - 1)
    if c < W - 1:
        out.append(i + 1)
    return out


def neighbours8(i):
    r, c = divmod(i, W)
    out = []
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            if (dr or dc) and 0 <= r + dr < H and 0 <= c + dc < W:
                out.append(i + dr * W + dc)
    return out


NB4 = [neighbours4(i) for i in range(N)]
NB8 = [neighbours8(i) for i in range(N)]


def cell_xy(i):
    """Campaign coordinates of a cell: x from the left, y from the bottom."""
    r, c = divmod(i, W)
    return c, H - 1 - r


def components(cells):
    """4-connected components of a set of cells, as sorted lists."""
    seen = set()
    comps = []
    for start in sorted(cells):
        if start in seen:
            continue
        seen.add(start)
        stack, comp = [start], []
        while stack:
            i = stack.pop()
            comp.append(i)
            for n in NB4[i]:
                if n in cells and n not in seen:
                    seen.add(n)
                    stack.append(n)
        comps.append(sorted(comp))
    return comps


class ValueNoise:
    """Smooth 2-D value noise on a lattice of the given spacing."""

    def __init__(self, rng, spacing):
        self.spacing = spacing
        gw, gh = W // spacing + 3, H // spacing + 3
        self.grid = [[rng.random() for _ in range(gw)] for _ in range(gh)]

    def __call__(self, x, y):
        fx, fy = x / self.spacing, y / self.spacing
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx = tx * tx * (3 - 2 * tx)
        ty = ty * ty * (3 - 2 * ty)
        g = self.grid
        top = g[iy][ix] * (1 - tx) + g[iy][ix + 1] * tx
        bottom = g[iy + 1][ix] * (1 - tx) + g[iy + 1][ix + 1] * tx
        return top * (1 - ty) + bottom * ty


# ---------------------------------------------------------------------------
# The land

def make_land(rng):
    """Land mask: a ragged continent plus a few islands, sea all round."""
    coarse, fine = ValueNoise(rng, 14), ValueNoise(rng, 5)
    warp_x, warp_y = ValueNoise(rng, 11), ValueNoise(rng, 11)
    land = [False] * N
    for r in range(H):
        for c in range(W):
            n = 0.7 * coarse(c, r) + 0.3 * fine(c, r) - 0.5
            # bending the ellipses about gives the coast its bays and capes
            x = c + 22 * (warp_x(c, r) - 0.5)
            y = r + 22 * (warp_y(c, r) - 0.5)
            cont = max(1 - ((x - cx) / rx) ** 2 - ((y - cy) / ry) ** 2
                       for cx, cy, rx, ry in CONTINENT)
            x = c + 8 * (warp_x(c, r) - 0.5)
            y = r + 8 * (warp_y(c, r) - 0.5)
            isle = max(1 - ((x - cx) / rx) ** 2 - ((y - cy) / ry) ** 2
                       for cx, cy, rx, ry in ISLANDS)
            land[r * W + c] = cont + n > 0 or isle + 0.6 * n > 0

    # Two rounds of majority smoothing take off single-cell spits.
    for _ in range(2):
        new = land[:]
        for i in range(N):
            count = sum(land[n] for n in NB8[i])
            if count >= 6:
                new[i] = True
            elif count <= 2:
                new[i] = False
        land = new

    # Keep a band of open sea along the picture edges.
    for i in range(N):
        r, c = divmod(i, W)
        if r < 3 or r >= H - 3 or c < 3 or c >= W - 3:
            land[i] = False

    # Drop crumbs of land and fill in lakes: all sea is one open sea.
    for comp in components({i for i in range(N) if land[i]}):
        if len(comp) < 30:
            for i in comp:
                land[i] = False
    for comp in components({i for i in range(N) if not land[i]}):
        if 0 not in comp:
            for i in comp:
                land[i] = True
    return land


def distance_to_sea(land):
    """4-step distance of every land cell to the nearest sea cell (coast = 1)."""
    dist = [0] * N
    frontier = [i for i in range(N) if not land[i]]
    seen = set(frontier)
    d = 0
    while frontier:
        d += 1
        nxt = []
        for i in frontier:
            for n in NB4[i]:
                if n not in seen:
                    seen.add(n)
                    dist[n] = d
                    nxt.append(n)
        frontier = nxt
    return dist


def pick_seeds(rng, comp, count, heart, d2s):
    """Spread `count` region seeds over one land mass.

    The first `heart` seeds go to the cells farthest from the sea, so that a
    few regions end up landlocked; the rest are spread by farthest-point
    sampling, which pushes them out towards the coasts.
    """
    seeds = []
    by_depth = sorted(comp, key=lambda i: (-d2s[i], rng.random()))
    for i in by_depth:
        if len(seeds) >= heart:
            break
        if all(dist2(i, s) >= 17 ** 2 for s in seeds):
            seeds.append(i)
    if not seeds:
        seeds.append(by_depth[0])
    best = {i: min(dist2(i, s) for s in seeds) for i in comp}
    while len(seeds) < count:
        top = sorted(comp, key=lambda i: (-best[i], i))[:4]
        s = rng.choice(top)
        seeds.append(s)
        for i in comp:
            d = dist2(i, s)
            if d < best[i]:
                best[i] = d
    return seeds


def dist2(a, b):
    ar, ac = divmod(a, W)
    br, bc = divmod(b, W)
    return (ar - br) ** 2 + (ac - bc) ** 2


def grow_regions(rng, land, seeds):
    """Grow regions from their seeds over the land (noisy Dijkstra).

    Every cell is reached through a neighbour of its own region, so each
    region is one 4-connected blob.
    """
    noise = ValueNoise(rng, 4)
    cost = [0.5 + 3.0 * noise(i % W, i // W) + 1.5 * rng.random()
            for i in range(N)]
    owner = [-1] * N
    heap = [(0.0, k, s, k) for k, s in enumerate(seeds)]
    heapq.heapify(heap)
    while heap:
        d, _, i, k = heapq.heappop(heap)
        if owner[i] != -1:
            continue
        owner[i] = k
        for n in NB4[i]:
            if land[n] and owner[n] == -1:
                heapq.heappush(heap, (d + cost[n], k, n, k))
    return owner


def is_connected(cells):
    return len(components(set(cells))) <= 1


def place_city(rng, owner, cells, k):
    """A cell deep inside the region whose 8 neighbours are all the region."""
    cellset = set(cells)
    border = [i for i in cells
              if len(NB4[i]) < 4 or any(owner[n] != k for n in NB4[i])]
    depth = {i: 0 for i in border}
    frontier = border
    while frontier:
        nxt = []
        for i in frontier:
            for n in NB4[i]:
                if n in cellset and n not in depth:
                    depth[n] = depth[i] + 1
                    nxt.append(n)
        frontier = nxt
    inner = [i for i in cells
             if len(NB8[i]) == 8 and all(owner[n] == k for n in NB8[i])]
    if not inner:
        raise SystemExit(f"region {k} has no room for a city")
    deepest = max(depth[i] for i in inner)
    top = [i for i in inner if depth[i] >= deepest - 1]
    return rng.choice(sorted(top))


def place_port(owner, cells, k, city):
    """A coast cell of the region next to the sea, as near the city as can be.

    Its land neighbours must all be the region (and not the city), and taking
    it out must not cut the region in two.
    """
    cr, cc = divmod(city, W)
    candidates = []
    for i in cells:
        if not any(owner[n] == -1 for n in NB4[i]):
            continue
        if any(owner[n] not in (-1, k) for n in NB4[i]) or city in NB4[i]:
            continue
        r, c = divmod(i, W)
        candidates.append(((r - cr) ** 2 + (c - cc) ** 2, i))
    for _, i in sorted(candidates):
        rest = [j for j in cells if j != i and j != city]
        if is_connected(rest):
            return i
    return None


def make_regions(rng, land, d2s):
    """Divide the land into regions; returns the owner grid and region list."""
    masses = components({i for i in range(N) if land[i]})
    masses.sort(key=len, reverse=True)
    continent, isles = masses[0], masses[1:]
    seeds = pick_seeds(rng, continent, len(MAINLAND_NAMES), 4, d2s)
    region_mass = [0] * len(seeds)
    for m, isle in enumerate(isles):
        count = 2 if len(isle) > 400 else 1
        for s in pick_seeds(rng, isle, count, 1, d2s):
            seeds.append(s)
            region_mass.append(m + 1)
    owner = grow_regions(rng, land, seeds)

    regions = []
    # names that speak of the sea go to regions that have a coast
    inland_names = iter(n for n in MAINLAND_NAMES if n[0] not in SEASIDE)
    coast_names = iter([n for n in MAINLAND_NAMES if n[0] in SEASIDE]
                       + [n for n in MAINLAND_NAMES if n[0] not in SEASIDE])
    isle_names = iter(ISLE_NAMES)
    used = set()
    for k, seed in enumerate(seeds):
        cells = [i for i in range(N) if owner[i] == k]
        city = place_city(rng, owner, cells, k)
        coastal = any(owner[n] == -1 for i in cells for n in NB4[i])
        port = place_port(owner, cells, k, city) if coastal else None
        if region_mass[k]:
            name, settlement = next(isle_names)
        else:
            names = coast_names if coastal else inland_names
            name, settlement = next(n for n in names if n not in used)
            used.add((name, settlement))
        if coastal and port is None:
            raise SystemExit(f"coastal region {name} has no room for a port")
        regions.append({
            "index": k, "name": name, "settlement": settlement,
            "cells": cells, "seed": seed, "city": city, "port": port,
            "island": region_mass[k] > 0,
        })
    return owner, regions


def region_colours(rng, count):
    """Distinct region colours, well apart from each other and from the sea."""
    colours = []
    taken = [SEA, BLACK, WHITE]
    while len(colours) < count:
        col = tuple(rng.randint(16, 240) for _ in range(3))
        if col[0] == SEA[0] and col[1] == SEA[1]:
            continue
        if all(sum(abs(a - b) for a, b in zip(col, t)) >= 80 for t in taken):
            colours.append(col)
            taken.append(col)
    return colours


# ---------------------------------------------------------------------------
# Terrain features

def make_features(rng, land, d2s, regions):
    """Rivers, fords, coast marks and a volcano; returns a cell -> colour map."""
    blocked = {r["city"] for r in regions} | {r["port"] for r in regions
                                               if r["port"] is not None}
    features = {}
    mainland = sorted(i for r in regions if not r["island"] for i in r["cells"])

    # Rivers run downhill on the distance-to-sea field, from a white source
    # to a cell on the coast. A river that meets another one joins it.
    sources = []
    for i in sorted(mainland, key=lambda i: (-d2s[i], rng.random())):
        if d2s[i] < 7 or i in blocked:
            continue
        if all(dist2(i, s) >= 20 ** 2 for s in sources):
            sources.append(i)
        if len(sources) == 5:
            break
    rivers = []
    for src in sources:
        path = trace_river(rng, src, d2s, blocked, features)
        if path is None:
            continue
        for j, i in enumerate(path):
            if i not in features:
                features[i] = RIVER_SOURCE if j == 0 else RIVER
        rivers.append(path)

    # Fords sit half way down the two longest rivers.
    for path in sorted(rivers, key=len, reverse=True)[:2]:
        mid = path[len(path) // 2]
        if features.get(mid) == RIVER:
            features[mid] = FORD

    # Coast marks: a few stretches of shore, walked cell by cell.
    coast = sorted(i for i in range(N) if land[i] and d2s[i] == 1)
    for start in rng.sample(coast, 6):
        stretch, frontier = [start], [start]
        length = rng.randint(8, 16)
        while frontier and len(stretch) < length:
            i = frontier.pop(0)
            for n in NB8[i]:
                if (land[n] and d2s[n] == 1 and n not in stretch
                        and len(stretch) < length):
                    stretch.append(n)
                    frontier.append(n)
        for i in stretch:
            if i not in blocked and i not in features:
                features[i] = COAST_MARK

    # One volcano, well inland and clear of the rivers.
    for i in sorted(mainland, key=lambda i: (rng.random(), i)):
        if (d2s[i] >= 5 and i not in blocked and i not in features
                and all(n not in features and n not in blocked
                        for n in NB8[i])):
            features[i] = VOLCANO
            break
    return features


def trace_river(rng, src, d2s, blocked, features):
    path = [src]
    onpath = {src}
    cur = src
    while d2s[cur] > 1:
        if len(path) > 200:
            return None
        options = []
        for n in NB4[cur]:
            if d2s[n] == 0 or n in onpath or n in blocked:
                continue
            # keep the river one cell wide: no touching its own earlier cells
            if any(m in onpath and m != cur for m in NB4[n]):
                continue
            options.append(n)
        down = [n for n in options if d2s[n] < d2s[cur]]
        level = [n for n in options if d2s[n] == d2s[cur]]
        if down and (not level or rng.random() < 0.7):
            nxt = rng.choice(down)
        elif level:
            nxt = rng.choice(level)
        else:
            return None
        path.append(nxt)
        onpath.add(nxt)
        if nxt in features:  # joined another river
            break
        cur = nxt
    return path


# ---------------------------------------------------------------------------
# Image writers

def write_tga(path, width, height, pixels, alpha=False, rle=False,
              top_left=False, footer=False):
    """Write an uncompressed (type 2) or run-length (type 10) true-colour TGA.

    `pixels` holds rows from the top of the picture, each a list of (r, g, b)
    or (r, g, b, a) tuples. Rows go to the file bottom row first unless
    `top_left` is set (descriptor bit 5).
    """
    bpp = 32 if alpha else 24
    descriptor = (8 if alpha else 0) | (0x20 if top_left else 0)
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10 if rle else 2, 0, 0, 0,
                         0, 0, width, height, bpp, descriptor)
    rows = pixels if top_left else list(reversed(pixels))
    body = bytearray()
    for row in rows:
        packed = [bytes((p[2], p[1], p[0], p[3]) if alpha else
                        (p[2], p[1], p[0])) for p in row]
        body += rle_row(packed) if rle else b"".join(packed)
    data = header + bytes(body)
    if footer:
        data += struct.pack("<II", 0, 0) + b"TRUEVISION-XFILE.\0"
    Path(path).write_bytes(data)


def rle_row(pixels):
    """Run-length packets for one row; packets never cross a row end."""
    out = bytearray()
    i, n = 0, len(pixels)
    while i < n:
        run = 1
        while i + run < n and run < 128 and pixels[i + run] == pixels[i]:
            run += 1
        if run > 1:
            out.append(0x80 | (run - 1))
            out += pixels[i]
            i += run
            continue
        start = i
        while (i < n and i - start < 128
               and not (i + 1 < n and pixels[i + 1] == pixels[i])):
            i += 1
        if i == start:  # the next pixel starts a run of its own
            i += 1
        out.append(i - start - 1)
        out += b"".join(pixels[start:i])
    return bytes(out)


def read_tga(path):
    """Decode the TGA flavours written here; returns (width, height, rows).

    Rows come back top row first, pixels as (r, g, b, a) tuples.
    """
    data = Path(path).read_bytes()
    (id_len, cmap, kind, _, _, _, _, _, width, height, bpp,
     desc) = struct.unpack("<BBBHHBHHHHBB", data[:18])
    assert cmap == 0 and kind in (2, 10) and bpp in (24, 32), path
    size = bpp // 8
    pos = 18 + id_len
    flat = []
    if kind == 2:
        for _ in range(width * height):
            flat.append(data[pos:pos + size])
            pos += size
    else:
        while len(flat) < width * height:
            head = data[pos]
            pos += 1
            count = (head & 0x7F) + 1
            if head & 0x80:
                flat.extend([data[pos:pos + size]] * count)
                pos += size
            else:
                for _ in range(count):
                    flat.append(data[pos:pos + size])
                    pos += size
    pixels = [(p[2], p[1], p[0], p[3] if size == 4 else 255) for p in flat]
    rows = [pixels[r * width:(r + 1) * width] for r in range(height)]
    if not desc & 0x20:
        rows.reverse()
    return width, height, rows


def write_png(path, size, pixels):
    """Minimal RGBA PNG writer; `pixels` is a flat top-first list of tuples."""
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        for p in pixels[y * size:(y + 1) * size]:
            raw += bytes(p)

    def chunk(tag, body):
        return (struct.pack(">I", len(body)) + tag + body
                + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
                           + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                           + chunk(b"IEND", b""))


def read_png_size(path):
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", path
    return struct.unpack(">II", data[16:24])


# ---------------------------------------------------------------------------
# The two map pictures

def write_map_regions(out, owner, regions, colours):
    grid = [SEA if owner[i] == -1 else colours[owner[i]] for i in range(N)]
    for reg in regions:
        grid[reg["city"]] = BLACK
        if reg["port"] is not None:
            grid[reg["port"]] = WHITE
    rows = [grid[r * W:(r + 1) * W] for r in range(H)]
    write_tga(out / "map_regions.tga", W, H, rows)


def write_map_features(out, features):
    grid = [features.get(i, BLACK) for i in range(N)]
    rows = [grid[r * W:(r + 1) * W] for r in range(H)]
    # This one carries the TGA 2.0 footer, the region map does not.
    write_tga(out / "map_features.tga", W, H, rows, footer=True)


# ---------------------------------------------------------------------------
# Text files

def write_text(path, lines, encoding="ascii", crlf=True):
    end = "\r\n" if crlf else "\n"
    Path(path).write_bytes((end.join(lines) + end).encode(encoding))


def assign_factions(regions):
    """Give each faction a capital and a few neighbours; the rest rebel."""
    mainland = [r for r in regions if not r["island"]]
    # the sea faction sits on the largest island
    isles = sorted((r for r in regions if r["island"]),
                   key=lambda r: -len(r["cells"]))
    land_factions = FACTIONS[:-1]
    picks = [mainland[0]]
    while len(picks) < len(land_factions):
        far = max(mainland, key=lambda r: (min(dist2(r["seed"], p["seed"])
                                               for p in picks), r["index"]))
        picks.append(far)
    capitals = list(zip(land_factions, picks)) + [(FACTIONS[-1], isles[0])]
    for faction, reg in capitals:
        reg["owner"] = faction
        reg["capital"] = True
    # each land faction takes its two nearest free regions
    for faction, reg in capitals[:-1]:
        free = [r for r in mainland if "owner" not in r]
        free.sort(key=lambda r: (dist2(r["seed"], reg["seed"]), r["index"]))
        for r in free[:2]:
            r["owner"] = faction
    for r in isles[1:2]:
        r["owner"] = FACTIONS[-1]
    # the rest belong to the rebels; their culture is the nearest faction's
    for r in regions:
        r.setdefault("capital", False)
        nearest = min(capitals, key=lambda fc: dist2(fc[1]["seed"],
                                                     r["seed"]))[0]
        r["culture"] = r.get("owner", nearest)
        r.setdefault("owner", REBELS)
    return dict(capitals)


def describe_regions(rng, regions):
    """Pick resources, religions and the other description values."""
    common = [n for n in RESOURCE_NAMES if n not in ("dogs", "pigs", "fish")]
    for reg in regions:
        coastal = reg["port"] is not None
        count = rng.randint(2, 4)
        names = []
        if coastal and rng.random() < 0.6:
            names.append("fish")
        names += rng.sample(common, count - len(names))
        reg["resources"] = names
        reg["triumph"] = rng.randint(1, 9)
        reg["farming"] = rng.randint(0, 5)
        reg["rebels"] = rng.choice(
            REBEL_TYPES if coastal else
            [t for t in REBEL_TYPES if t != "Sea_Reavers"])
    # hidden names: two regions keep dogs, one keeps pigs
    inland = [r for r in regions if r["port"] is None]
    dog_regions = [inland[0], regions[5]]
    for r in dog_regions:
        r["resources"].append("dogs")
    regions[11]["resources"].append("pigs")

    # Religions: most regions have a mix, a few are described without one.
    for reg in regions:
        if reg["index"] % 7 == 3:
            reg["religions"] = None
            continue
        faiths = ["sunfaith", "oldgods"]
        faiths.append("seaward" if reg["port"] is not None else "stonewake")
        if rng.random() < 0.3:
            faiths.append([f for f in RELIGIONS if f not in faiths][0])
        rng.shuffle(faiths)
        shares, left = [], 100
        for f in faiths[:-1]:
            s = rng.randint(1, left - (len(faiths) - len(shares) - 1) * 5)
            s = max(5, min(s, left - 5 * (len(faiths) - len(shares) - 1)))
            shares.append((f, s))
            left -= s
        shares.append((faiths[-1], left))
        reg["religions"] = sorted(shares, key=lambda fs: -fs[1])

    legions = iter(LEGIONS)
    for reg in regions:
        reg["legion"] = next(legions, None) if reg["index"] % 3 == 1 else None


def write_descr_regions(out, regions, colours):
    lines = [
        ";",
        "; descr_regions.txt -- the regions of Kethara",
        "; (sample campaign of the Caravan editor, generated by make_sample.py)",
        ";",
        "; Per region: name, optional legion, settlement, faction, rebels,",
        "; colour in map_regions.tga, resources, triumph value, farming level",
        "; and, where known, the religions of its people.",
        ";",
        "",
    ]
    for reg in regions:
        if reg["index"] == 0:
            lines.append("; ---- the mainland ----")
        if reg["island"] and regions[reg["index"] - 1]["island"] is False:
            lines.append("; ---- the eastern isles ----")
        lines.append(reg["name"])
        if reg["legion"]:
            lines.append(f"\tlegion: {reg['legion']}")
        lines.append("\t" + reg["settlement"])
        if reg["index"] == 2:
            lines.append("\t; the next line names the culture that founded it")
        lines.append("\t" + reg["culture"])
        lines.append("\t" + reg["rebels"])
        lines.append("\t" + " ".join(str(v) for v in colours[reg["index"]]))
        lines.append("\t" + ", ".join(reg["resources"]))
        if reg["capital"] and reg["owner"] == FACTIONS[0]:
            lines.append(f"\t{reg['triumph']}\t; seat of the {reg['owner']}")
        else:
            lines.append(f"\t{reg['triumph']}")
        lines.append(f"\t{reg['farming']}")
        if reg["religions"]:
            faiths = " ".join(f"{f} {s}" for f, s in reg["religions"])
            lines.append(f"\treligions {{ {faiths} }}")
        lines.append("")
    write_text(out / "descr_regions.txt", lines)


def place_resources(rng, regions, features):
    """Resource lines: (name, cell). Listed resources first, then a few more."""
    taken = set(features)
    for reg in regions:
        taken.add(reg["city"])
        if reg["port"] is not None:
            taken.add(reg["port"])
    used = set()

    def spot(reg):
        free = [i for i in reg["cells"] if i not in taken and i not in used]
        spaced = [i for i in free
                  if not any(n in used or n in taken for n in NB8[i])]
        i = rng.choice(spaced or free)
        used.add(i)
        return i

    placed = []
    for reg in regions:
        for name in reg["resources"]:
            placed.append((name, spot(reg), reg))
    others = [n for n in RESOURCE_NAMES if n not in ("dogs", "pigs")]
    extra = 0
    while len(placed) < 84 or extra < 6:
        reg = rng.choice(regions)
        if extra < 6:
            name = rng.choice([n for n in others
                               if n not in reg["resources"]])
            extra += 1
        else:  # a second deposit of something the region lists
            name = rng.choice([n for n in reg["resources"]
                               if n not in ("dogs", "pigs")])
        placed.append((name, spot(reg), reg))
    # the script lists them roughly west to east, as a hand-kept file would
    placed.sort(key=lambda p: (cell_xy(p[1])[0], cell_xy(p[1])[1]))
    return placed


CHARACTER_NAMES = [
    ("Aldric Venn", "Corwin Venn"), ("Tamsin Ulvar", "Bram Ulvar"),
    ("Oswin Sorrel", "Hale Sorrel"), ("Dragan Voss", "Mirek Voss"),
    ("Edrel Halvar", "Jory Halvar"), ("Maren Tide", "Kestrel Tide"),
]
REBEL_CAPTAINS = ["Grell", "Harsk", "Vannor", "Tobb", "Ansel Crow",
                  "Murrow", "Quint", "Sable", "Wendt", "Osric Finch",
                  "Dask", "Pim Rook", "Ysel", "Caddoc"]


def write_descr_strat(rng, out, regions, placed, capitals, land):
    lines = [
        ";",
        "; descr_strat.txt -- start of the Kethara campaign",
        "; (sample campaign of the Caravan editor, generated by make_sample.py)",
        ";",
        "",
        "campaign\t\tkethara_campaign",
        "playable",
    ]
    lines += ["\t" + f for f in PLAYABLE] + ["end", "unlockable"]
    lines += ["\t" + f for f in UNLOCKABLE] + ["end", "nonplayable"]
    lines += ["\t" + REBELS, "end", "",
              "start_date\t310 summer", "end_date\t480 winter",
              "timescale\t1.00", "",
              "; campaign-wide switches",
              "toll_roads_disabled", "river_ferries_enabled",
              "winter_passes_closed", "",
              "bandit_rising_chance 12", "corsair_rising_chance 20", "",
              "; >>>> start of resources <<<<", ""]
    for name, cell, _ in placed:
        x, y = cell_xy(cell)
        lines.append(f"resource\t{name},\t{x},\t{y}")
    lines += ["", "; >>>> start of factions section <<<<", ""]

    def settlement_block(reg, faction, level, population):
        return [
            "settlement", "{",
            f"\tlevel {level}",
            f"\tregion {reg['name']}",
            "",
            "\tyear_founded 0",
            f"\tpopulation {population}",
            "\tplan_set default_set",
            f"\tfaction_creator {reg['culture']}",
            "\tbuilding", "\t{",
            "\t\ttype walls " + ("stone_wall" if level == "city"
                                 else "timber_stockade"),
            "\t}",
            "}", "",
        ]

    def near_land(cell):
        for i in sorted(NB8[cell]) + [cell]:
            if land[i] and i != cell:
                return i
        return cell

    for f_index, faction in enumerate(FACTIONS + [REBELS]):
        owned = [r for r in regions if r["owner"] == faction]
        if faction == REBELS:
            lines += [f"faction\t{faction}, balanced smith",
                      "denari\t1000", ""]
        else:
            style = ["balanced smith", "fortified smith", "sailor smith",
                     "comfortable smith"][f_index % 4]
            lines += [f"faction\t{faction}, {style}",
                      f"denari\t{rng.choice([4000, 5000, 6000])}",
                      ""]
        for reg in owned:
            level = "city" if reg["capital"] else rng.choice(
                ["town", "town", "large_town"])
            pop = rng.randrange(1200, 7000, 100) if not reg["capital"] \
                else rng.randrange(6000, 12000, 500)
            lines += settlement_block(reg, faction, level, pop)
        if faction == REBELS:
            for j, reg in enumerate(owned):
                x, y = cell_xy(reg["city"])
                captain = REBEL_CAPTAINS[j % len(REBEL_CAPTAINS)]
                lines += [
                    f"character\t{captain}, general, male, age "
                    f"{rng.randint(24, 55)}, "
                    f"x {x}, y {y}",
                    "army",
                    f"unit\t\t{reg['rebels'].lower()}\t\t\t\t"
                    "exp 0 armour 0 weapon_lvl 0",
                    "unit\t\tpeasant levy\t\t\t\texp 0 armour 0 weapon_lvl 0",
                    "",
                ]
            continue
        leader, heir = CHARACTER_NAMES[f_index]
        capital = capitals[faction]
        x, y = cell_xy(capital["city"])
        hx, hy = cell_xy(near_land(capital["city"]))
        lines += [
            f"character\t{leader}, named character, male, leader, age "
            f"{rng.randint(38, 61)}, , x {x}, y {y}",
            "traits Steady 1 , Builder 2",
            "army",
            f"unit\t\t{faction} household guard\t\t\texp 1 armour 0 weapon_lvl 0",
            f"unit\t\t{faction} spearmen\t\t\t\texp 0 armour 0 weapon_lvl 0",
            f"unit\t\t{faction} archers\t\t\t\texp 0 armour 0 weapon_lvl 0",
            "",
            f"character\t{heir}, named character, male, heir, age "
            f"{rng.randint(18, 30)}, , x {hx}, y {hy}",
            "army",
            f"unit\t\t{faction} horsemen\t\t\t\texp 1 armour 0 weapon_lvl 0",
            f"unit\t\t{faction} spearmen\t\t\t\texp 0 armour 0 weapon_lvl 0",
            "",
        ]
    lines += [
        "; >>>> start of diplomacy section <<<<", "",
        "stance\tkethari, wary\tulvane, dravic",
        "stance\tsorrelan, friendly\tkethari",
        "war\tulvane, kethari",
        "alliance\tmirrans, sorrelan",
        "",
    ]
    write_text(out / "descr_strat.txt", lines)


def write_resources_list(out):
    lines = [f"{name}\t{display}" for name, display in RESOURCES]
    write_text(out / "resources.txt", lines, encoding="cp1251")


def write_descr_beliefs(out):
    blurbs = {
        "sunfaith": "the temples of the dawn, strong in the towns",
        "oldgods": "the gods of stone circles and hill shrines",
        "seaward": "the drowned lady, kept by sailors and fishers",
        "stonewake": "the sleepers under the mountains, feared and honoured",
    }
    lines = [
        ";",
        "; descr_beliefs.txt -- the religions of Kethara",
        "; Seven values per religion, one to a line: name, positive pip,",
        "; negative pip, pip, religion label, unrest label, order label.",
        ";",
    ]
    for name in RELIGIONS:
        lines += [
            "",
            f"; {name}: {blurbs[name]}",
            name,
            f"data/ui/religion/{name}_pip_pos.tga",
            f"data/ui/religion/{name}_pip_neg.tga",
            f"data/ui/religion/{name}_pip.tga",
            f"{name}_religion",
            f"{name}_unrest",
            f"{name}_order",
        ]
    # LF line ends here (the other text files use CR LF)
    write_text(out / "descr_beliefs.txt", lines, crlf=False)


# ---------------------------------------------------------------------------
# Icons: a tiny anti-aliased rasteriser over shape predicates

class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [(0.0, 0.0, 0.0, 0.0)] * (size * size)

    def fill(self, shape, colour, samples=4):
        r, g, b = colour[:3]
        alpha = colour[3] / 255 if len(colour) > 3 else 1.0
        step = 1.0 / samples
        offs = [(k + 0.5) * step for k in range(samples)]
        for y in range(self.size):
            for x in range(self.size):
                hits = sum(1 for oy in offs for ox in offs
                           if shape(x + ox, y + oy))
                if not hits:
                    continue
                a = alpha * hits / (samples * samples)
                dr, dg, db, da = self.px[y * self.size + x]
                oa = a + da * (1 - a)
                mix = da * (1 - a)
                self.px[y * self.size + x] = (
                    (r * a + dr * mix) / oa, (g * a + dg * mix) / oa,
                    (b * a + db * mix) / oa, oa)

    def outlined(self, shape, colour, width=1.0, edge=None):
        """Fill with a darker rim of about `width` pixels."""
        if edge is None:
            edge = tuple(int(v * 0.5) for v in colour[:3])
        self.fill(shape, edge)
        self.fill(erode(shape, width), colour)

    def pixels(self):
        return [(round(r), round(g), round(b), round(a * 255))
                for r, g, b, a in self.px]

    def rows(self):
        flat = self.pixels()
        return [flat[y * self.size:(y + 1) * self.size]
                for y in range(self.size)]


_DIRS = [(math.cos(k * math.pi / 4), math.sin(k * math.pi / 4))
         for k in range(8)]


def erode(shape, w):
    return lambda x, y: shape(x, y) and all(
        shape(x + dx * w, y + dy * w) for dx, dy in _DIRS)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)

    def inside(x, y):
        u = (x - cx) * ca + (y - cy) * sa
        v = -(x - cx) * sa + (y - cy) * ca
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rrect(x0, y0, x1, y1, rad):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = min(max(x, x0 + rad), x1 - rad)
        qy = min(max(y, y0 + rad), y1 - rad)
        return (x - qx) ** 2 + (y - qy) ** 2 <= rad * rad
    return inside


def poly(points):
    def inside(x, y):
        res = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                res = not res
            j = i
        return res
    return inside


def capsule(x0, y0, x1, y1, r):
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy or 1e-9

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / ll))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= r * r
    return inside


def polyline(points, r):
    return union(*[capsule(*a, *b, r) for a, b in zip(points, points[1:])])


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def ring(cx, cy, r0, r1):
    return minus(disc(cx, cy, r1), disc(cx, cy, r0))


def arc_points(cx, cy, r, a0, a1, steps=10):
    return [(cx + r * math.cos(a0 + (a1 - a0) * k / steps),
             cy + r * math.sin(a0 + (a1 - a0) * k / steps))
            for k in range(steps + 1)]


def tool_icons(out):
    """The editor's tool buttons, 32 x 32 RGBA."""
    images = out / "images"
    images.mkdir(parents=True, exist_ok=True)

    c = Canvas(32)  # select: a pointer arrow
    arrow = poly([(7, 3), (7, 26), (12.5, 21), (16.5, 29.5), (20.5, 27.5),
                  (16.5, 19.5), (24, 19)])
    c.outlined(arrow, (255, 255, 255), 1.6, edge=(0, 0, 0))
    write_png(images / "select.png", 32, c.pixels())

    c = Canvas(32)  # eraser: a tilted block, pink end and white sleeve
    ang = -math.pi / 4

    def block(u0, u1):
        ca, sa = math.cos(ang), math.sin(ang)

        def inside(x, y):
            u = (x - 16) * ca + (y - 16) * sa
            v = -(x - 16) * sa + (y - 16) * ca
            return u0 <= u <= u1 and -6 <= v <= 6
        return inside
    body = block(-13, 13)
    c.fill(body, (40, 40, 60))
    c.fill(erode(block(-13, 1), 1.3), (236, 110, 140))
    c.fill(erode(block(1, 13), 1.3), (240, 240, 245))
    write_png(images / "eraser.png", 32, c.pixels())

    c = Canvas(32)  # sea: waves on blue
    c.outlined(rrect(1, 1, 31, 31, 6), SEA, 1.2, edge=(20, 70, 130))
    for base in (10, 17, 24):
        pts = [(4 + k, base + 2.2 * math.sin(k * 0.55)) for k in range(25)]
        c.fill(polyline(pts, 1.2), (255, 255, 255))
    write_png(images / "sea.png", 32, c.pixels())

    c = Canvas(32)  # city: a black house with a pale rim
    house = union(poly([(4, 15), (16, 4), (28, 15)]), rect(7, 14, 25, 28))
    c.outlined(house, (0, 0, 0), 1.4, edge=(200, 200, 200))
    c.fill(rect(14, 19, 18, 28), (90, 90, 90))
    write_png(images / "city.png", 32, c.pixels())

    c = Canvas(32)  # port: a white anchor on blue
    c.outlined(rrect(1, 1, 31, 31, 6), (30, 90, 180), 1.2,
               edge=(15, 45, 100))
    anchor = union(
        ring(16, 7, 1.6, 3.2),
        capsule(16, 10, 16, 26, 1.5),
        capsule(10, 13, 22, 13, 1.4),
        polyline(arc_points(16, 17, 9, math.radians(20),
                            math.radians(160), 12), 1.5),
        poly([(23.5, 17), (27.5, 20.5), (24, 22.5)]),
        poly([(8.5, 17), (4.5, 20.5), (8, 22.5)]),
    )
    c.fill(anchor, (255, 255, 255))
    write_png(images / "port.png", 32, c.pixels())


def ingot(col):
    def draw(c):
        c.outlined(poly([(2, 12), (14, 12), (12, 5), (4, 5)]), col)
        c.fill(capsule(5, 7, 10, 7, 0.6), tuple(min(255, v + 60) for v in col))
    return draw


def coin(col):
    def draw(c):
        c.outlined(disc(8, 8, 6.5), col)
        c.fill(ring(8, 8, 3.2, 4.2), tuple(int(v * 0.7) for v in col))
    return draw


def drop(col):
    def draw(c):
        c.outlined(union(disc(8, 10, 4.6), poly([(8, 1.5), (4.2, 8.5),
                                                 (11.8, 8.5)])), col)
        c.fill(disc(6.3, 10, 1.2), (255, 255, 255, 150))
    return draw


def grapes(col):
    def draw(c):
        c.fill(capsule(8, 1, 9, 4, 0.8), (60, 120, 40))
        for gx, gy in [(5, 6), (8, 6), (11, 6), (6.5, 9), (9.5, 9), (8, 12)]:
            c.outlined(disc(gx, gy, 2.2), col, 0.8)
    return draw


def draw_fish(c):
    body = union(ellipse(7, 8, 5.5, 3.3), poly([(11, 8), (15, 4), (15, 12)]))
    c.outlined(body, (60, 130, 210))
    c.fill(disc(4.5, 7.2, 0.9), (10, 20, 40))


def draw_grain(c):
    c.fill(capsule(8, 3, 8, 15, 0.7), (160, 120, 40))
    for k in range(4):
        y = 4 + k * 2.6
        c.outlined(ellipse(6, y + 1, 1.3, 2.1, -0.5), (225, 185, 70), 0.6)
        c.outlined(ellipse(10, y + 1, 1.3, 2.1, 0.5), (225, 185, 70), 0.6)
    c.outlined(ellipse(8, 2.5, 1.2, 2.0), (225, 185, 70), 0.6)


def draw_timber(c):
    for y in (5, 11):
        c.outlined(rrect(1, y - 2.6, 13, y + 2.6, 2.5), (150, 100, 50), 0.9)
        c.outlined(disc(13, y, 2.6), (205, 160, 100), 0.9)


def draw_ivory(c):
    pts = arc_points(14, 2, 11, math.radians(100), math.radians(175), 10)
    c.outlined(polyline(pts, 2.0), (240, 230, 200), 0.9, edge=(140, 120, 90))


def draw_slaves(c):
    c.outlined(ring(5.5, 8, 2.2, 4), (150, 140, 130), 0.8)
    c.outlined(ring(10.5, 8, 2.2, 4), (150, 140, 130), 0.8)


def draw_chocolate(c):
    c.outlined(rect(2, 3, 14, 13), (95, 55, 30))
    for gx in (6, 10):
        c.fill(rect(gx - 0.4, 3.5, gx + 0.4, 12.5), (60, 32, 15))
    c.fill(rect(2.5, 7.6, 13.5, 8.4), (60, 32, 15))


def draw_marble(c):
    c.outlined(rect(2, 4, 14, 13), (232, 230, 222), edge=(120, 120, 120))
    c.fill(polyline([(3, 6), (7, 9), (10, 7), (13, 11)], 0.45), (150, 150, 165))


def draw_textiles(c):
    c.outlined(rrect(2, 3, 14, 13, 1.5), (200, 70, 70))
    for y in (6, 9):
        c.fill(rect(2.5, y, 13.5, y + 1), (240, 200, 90))


def draw_dyes(c):
    c.outlined(disc(6, 6, 3.6), (220, 40, 40), 0.8)
    c.outlined(disc(10, 6, 3.6), (40, 80, 220), 0.8)
    c.outlined(disc(8, 10.5, 3.6), (240, 200, 30), 0.8)


def leaf(col):
    def draw(c):
        c.outlined(ellipse(8, 8, 6.5, 3.5, -0.8), col)
        c.fill(capsule(4, 12, 12, 4, 0.45), tuple(int(v * 0.6) for v in col))
    return draw


def draw_silk(c):
    c.outlined(ellipse(8, 8, 6, 4.5), (235, 160, 200))
    c.fill(polyline(arc_points(8, 8, 3, 0, 4.5, 10), 0.55), (180, 90, 140))


def draw_sugar(c):
    for x0, y0 in [(2, 8), (8, 8), (5, 3)]:
        c.outlined(rect(x0, y0, x0 + 5.5, y0 + 5.5), (248, 248, 244),
                   edge=(150, 150, 160))


def crystal(col):
    def draw(c):
        c.outlined(poly([(8, 1), (13, 6), (8, 15), (3, 6)]), col)
        c.fill(poly([(8, 2.5), (10.5, 6), (8, 7.5)]),
               tuple(min(255, v + 50) for v in col))
    return draw


def draw_spices(c):
    c.outlined(poly([(1.5, 14), (8, 4), (14.5, 14)]), (215, 100, 30))
    for sx, sy in [(6, 11), (9, 9), (10, 12), (8, 7)]:
        c.fill(disc(sx, sy, 0.7), (140, 40, 20))


def puff(col):
    def draw(c):
        shape = union(disc(5, 9, 3.4), disc(11, 9, 3.4), disc(8, 6, 3.8),
                      disc(8, 11, 3.2))
        c.outlined(shape, col, edge=(140, 140, 140))
    return draw


def draw_amber(c):
    hexagon = poly([(8 + 6.5 * math.cos(a), 8 + 6.5 * math.sin(a))
                    for a in [k * math.pi / 3 for k in range(6)]])
    c.outlined(hexagon, (235, 145, 30))
    c.fill(disc(6, 6, 1.5), (255, 220, 140))


def draw_coal(c):
    lumps = union(poly([(2, 12), (4, 6), (8, 5), (9, 12)]),
                  poly([(7, 13), (9, 8), (13, 7), (14.5, 13)]))
    c.outlined(lumps, (45, 45, 50), edge=(150, 150, 160))


def draw_wool(c):
    c.outlined(disc(8, 8, 6), (235, 228, 210), edge=(130, 120, 100))
    for k in range(3):
        c.fill(polyline(arc_points(8, 8 + 2 * k - 2, 5, 3.6, 5.8, 8), 0.4),
               (170, 160, 140))


def animal(col, hump=False, trunk=False):
    def draw(c):
        pieces = [ellipse(7, 9, 5, 3), rect(3, 10, 4.4, 15), rect(9, 10, 10.4, 15)]
        if hump:
            pieces.append(disc(7, 6, 2.6))
            pieces.append(capsule(11, 8, 13, 3.5, 1.1))
            pieces.append(disc(13.5, 3.5, 1.4))
        elif trunk:
            pieces.append(disc(12.5, 6.5, 3.2))
            pieces.append(capsule(14.5, 8, 14.5, 13.5, 0.9))
        else:
            pieces.append(disc(12.5, 6, 2.5))
            pieces.append(poly([(11, 4.5), (12, 1.5), (13.5, 4)]))
        c.outlined(union(*pieces), col)
    return draw


def draw_generic(c):
    c.outlined(rect(2, 2, 14, 14), (175, 125, 70))
    c.fill(capsule(3.5, 3.5, 12.5, 12.5, 0.6), (110, 70, 35))
    c.fill(capsule(3.5, 12.5, 12.5, 3.5, 0.6), (110, 70, 35))


def vessel(col, narrow=False):
    def draw(c):
        w = 3.0 if narrow else 4.5
        shape = union(ellipse(8, 10, w + 1.2, 4.5), rect(6.3, 2, 9.7, 7),
                      rect(5, 1.5, 11, 3))
        c.outlined(shape, col)
    return draw


def draw_glass(c):
    goblet = union(ellipse(8, 5, 4.5, 3.5), rect(7.3, 7, 8.7, 12),
                   ellipse(8, 13, 4, 1.5))
    c.outlined(minus(goblet, rect(0, 0, 16, 2.5)), (160, 220, 235, 230),
               edge=(60, 120, 140))


def draw_incense(c):
    c.outlined(union(ellipse(8, 12, 5, 2.6), rect(6, 13, 10, 15)),
               (170, 140, 90))
    pts = [(8 + 1.8 * math.sin(k * 0.9), 10 - k) for k in range(9)]
    c.fill(polyline(pts, 0.6), (170, 170, 180, 220))


def draw_paw(c):
    col = (120, 80, 50)
    c.outlined(ellipse(8, 10.5, 3.8, 3.2), col, 0.8)
    for tx, ty in [(3.5, 6.5), (6.5, 4), (9.5, 4), (12.5, 6.5)]:
        c.outlined(disc(tx, ty, 1.7), col, 0.7)


def draw_hides(c):
    hide = poly([(3, 2), (8, 4), (13, 2), (12, 8), (14, 14), (8, 12),
                 (2, 14), (4, 8)])
    c.outlined(hide, (195, 155, 105))


def draw_furs(c):
    c.outlined(ellipse(8, 8, 6, 4.5), (120, 80, 45))
    for k in range(3):
        c.fill(capsule(5 + k * 3, 5, 4 + k * 3, 11, 0.5), (80, 50, 25))


def draw_pigs(c):
    c.outlined(union(ellipse(7, 9, 5.5, 3.8), rect(3, 11, 4.4, 15),
                     rect(9, 11, 10.4, 15), poly([(4, 5), (5, 2), (7, 5)])),
               (240, 160, 170))
    c.outlined(ellipse(13, 9, 1.6, 2.0), (220, 120, 140), 0.6)


RESOURCE_ICONS = {
    "gold": coin((240, 200, 40)), "silver": ingot((200, 205, 215)),
    "fish": draw_fish, "furs": draw_furs, "grain": draw_grain,
    "timber": draw_timber, "iron": ingot((110, 115, 125)),
    "ivory": draw_ivory, "wine": grapes((120, 40, 110)),
    "slaves": draw_slaves, "chocolate": draw_chocolate,
    "marble": draw_marble, "textiles": draw_textiles, "dyes": draw_dyes,
    "tobacco": leaf((150, 120, 55)), "silk": draw_silk, "sugar": draw_sugar,
    "sulfur": crystal((230, 220, 50)), "tin": coin((175, 185, 195)),
    "spices": draw_spices, "cotton": puff((252, 252, 252)),
    "amber": draw_amber, "coal": draw_coal, "wool": draw_wool,
    "elephants": animal((130, 130, 140), trunk=True),
    "camels": animal((205, 165, 100), hump=True),
    "dogs": animal((150, 100, 60)), "generic": draw_generic,
    "olive_oil": vessel((150, 160, 60)), "purple_dye": drop((115, 30, 145)),
    "glass": draw_glass, "pottery": vessel((190, 95, 55), narrow=True),
    "incense": draw_incense, "wild_animals": draw_paw, "hides": draw_hides,
    "lead": ingot((85, 90, 110)), "copper": coin((205, 115, 60)),
    "pigs": draw_pigs,
}

# Most resource icons are plain 32-bit TGAs stored bottom row first. A few
# exercise the other flavours a TGA reader has to cope with:
#   run-length (type 10):        gold, fish, coal, sugar, generic
#   top-left origin (bit 5 set): silver, grain, wine, pigs
#   both at once:                amber
#   24-bit, no alpha channel:    marble (on a solid backdrop)
RLE_ICONS = {"gold", "fish", "coal", "sugar", "generic", "amber"}
TOP_LEFT_ICONS = {"silver", "grain", "wine", "pigs", "amber"}
OPAQUE_ICONS = {"marble"}


def resource_icons(out):
    folder = out / "images" / "resources"
    folder.mkdir(parents=True, exist_ok=True)
    for name in RESOURCE_NAMES:
        c = Canvas(16)
        if name in OPAQUE_ICONS:
            c.fill(rect(0, 0, 16, 16), (70, 80, 90))
        RESOURCE_ICONS[name](c)
        write_tga(folder / f"{name}.tga", 16, 16, c.rows(),
                  alpha=name not in OPAQUE_ICONS, rle=name in RLE_ICONS,
                  top_left=name in TOP_LEFT_ICONS)


# ---------------------------------------------------------------------------

def generate(out):
    rng = random.Random(SEED)
    out.mkdir(parents=True, exist_ok=True)
    land = make_land(rng)
    d2s = distance_to_sea(land)
    owner, regions = make_regions(rng, land, d2s)
    colours = region_colours(rng, len(regions))
    features = make_features(rng, land, d2s, regions)
    capitals = assign_factions(regions)
    describe_regions(rng, regions)
    placed = place_resources(rng, regions, features)

    write_map_regions(out, owner, regions, colours)
    write_map_features(out, features)
    write_descr_regions(out, regions, colours)
    write_descr_strat(rng, out, regions, placed, capitals, land)
    write_resources_list(out)
    write_descr_beliefs(out)
    tool_icons(out)
    resource_icons(out)
    return regions, placed, colours


def parse_regions(path):
    """Region name -> (colour, resource names), read as the game reads it."""
    lines = []
    for raw in Path(path).read_text("ascii").splitlines():
        line = raw.split(";", 1)[0].strip()
        if line:
            lines.append(line)
    regions, k = {}, 0
    while k < len(lines):
        name = lines[k]
        k += 1
        if lines[k].startswith("legion:"):
            k += 1
        _settlement, _faction, _rebels, colour, res = lines[k:k + 5]
        k += 7  # ... then triumph value and farming level
        if k < len(lines) and lines[k].startswith("religions"):
            k += 1
        regions[name] = (tuple(int(v) for v in colour.split()),
                         [r.strip() for r in res.split(",")])
    return regions


def check(out):
    """Read the written files back and make sure they fit together."""
    w, h, reg_rows = read_tga(out / "map_regions.tga")
    assert (w, h) == (W, H), "map_regions.tga has the wrong size"
    w, h, feat_rows = read_tga(out / "map_features.tga")
    assert (w, h) == (W, H), "map_features.tga has the wrong size"
    pix = [p[:3] for row in reg_rows for p in row]
    feat = [p[:3] for row in feat_rows for p in row]

    described = parse_regions(out / "descr_regions.txt")
    present = set(pix)
    for name, (colour, _) in described.items():
        assert colour in present, f"colour of {name} not in the picture"
    colours = {c for c in present if c not in (BLACK, WHITE)}
    assert len(colours) >= 25, "too few regions in the picture"
    by_colour = {c: name for name, (c, _) in described.items()}

    # one city per region, inside it; ports next to the sea
    cities, ports = {}, {}
    for i, p in enumerate(pix):
        if p not in (BLACK, WHITE):
            continue
        land_nb = {pix[n] for n in NB4[i] if pix[n] != SEA}
        assert len(land_nb) == 1, f"city/port at {cell_xy(i)} is ambiguous"
        owner_name = by_colour[land_nb.pop()]
        if p == BLACK:
            assert all(pix[n] != SEA for n in NB4[i]), "city on the coast"
            assert owner_name not in cities, f"two cities in {owner_name}"
            cities[owner_name] = i
        else:
            assert any(pix[n] == SEA for n in NB4[i]), "port off the coast"
            assert owner_name not in ports, f"two ports in {owner_name}"
            ports[owner_name] = i
        assert feat[i] == BLACK, f"feature on a city/port at {cell_xy(i)}"
    assert set(cities) == set(described), "a region lacks its city"
    inland = set(described) - set(ports)
    assert len(inland) >= 2, "want at least two landlocked regions"
    for name in ports:
        colour = described[name][0]
        cells = [i for i, p in enumerate(pix) if p == colour]
        assert any(pix[n] == SEA for i in cells for n in NB4[i])
    for name in inland:
        colour = described[name][0]
        assert not any(pix[n] == SEA for i, p in enumerate(pix)
                       if p == colour for n in NB4[i]), name
    for name, (colour, _) in described.items():
        blob = {i for i, p in enumerate(pix) if p == colour}
        assert is_connected(blob), f"{name} is not one piece"

    # features lie on land, never on a city or a port
    for i, p in enumerate(feat):
        if p != BLACK:
            assert p in (RIVER, RIVER_SOURCE, FORD, COAST_MARK, VOLCANO)
            assert pix[i] in by_colour, f"feature off the land at {cell_xy(i)}"
            if p == COAST_MARK:
                assert any(pix[n] == SEA for n in NB4[i]), "coast mark inland"
    assert feat.count(VOLCANO) == 1 and feat.count(FORD) >= 2

    # resource lines
    text = (out / "descr_strat.txt").read_bytes()
    assert b"\r\n" in text and b"\n" not in text.replace(b"\r\n", b"")
    lines = text.decode("ascii").split("\r\n")
    assert "; >>>> start of resources <<<<" in lines
    pattern = re.compile(r"^resource\t(\w+),\t(\d+),\t(\d+)$")
    found = [m.groups() for m in map(pattern.match, lines) if m]
    assert len(found) >= 80, "fewer than 80 resource lines"
    cells = set()
    for name, x, y in found:
        assert name in RESOURCE_NAMES, name
        i = (H - 1 - int(y)) * W + int(x)
        assert pix[i] in by_colour, f"{name} at {x},{y} is not on a region"
        assert feat[i] == BLACK, f"{name} at {x},{y} sits on a feature"
        assert i not in cells, f"two resources at {x},{y}"
        cells.add(i)
    names = [n for n, _, _ in found]
    assert names.count("dogs") == 2 and names.count("pigs") == 1

    # the rest
    listed = (out / "resources.txt").read_bytes()
    assert not listed.startswith(b"\xef\xbb\xbf")
    rows = listed.decode("cp1251").split("\r\n")
    assert [r.split("\t")[0] for r in rows if r] == RESOURCE_NAMES
    for name in RESOURCE_NAMES:
        w, h, _ = read_tga(out / "images" / "resources" / f"{name}.tga")
        assert (w, h) == (16, 16), name
    for name in ("select", "eraser", "sea", "city", "port"):
        assert read_png_size(out / "images" / f"{name}.png") == (32, 32)
    beliefs = [l for l in (out / "descr_beliefs.txt").read_text().splitlines()
               if l.strip() and not l.startswith(";")]
    assert len(beliefs) == 7 * len(RELIGIONS)
    return described, cities, ports, found


def main():
    if len(sys.argv) > 1:
        out = Path(sys.argv[1])
    else:
        out = Path(__file__).resolve().parent.parent / "sample"
    generate(out)
    described, cities, ports, found = check(out)
    print(f"wrote {out}: {len(described)} regions, {len(cities)} cities, "
          f"{len(ports)} ports, {len(found)} resource lines")


if __name__ == "__main__":
    main()
