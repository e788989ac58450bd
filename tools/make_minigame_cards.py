#!/usr/bin/env python3
"""Writes the memory-match game's packaged card pictures: six faces ("MiniGame/CardFaces/Face0" ...
"Face5"), each a coloured emblem (sun, wave, leaf, blossom, star, moon) on a cream card with a
thin frame in the emblem's colour, and two backs ("MiniGame/CardBacks/Back0", "Back1"), a deep
teal or plum card with a lattice of small diamonds inside a light frame. The cards are opaque with
rounded, transparent corners; edges are smoothed by 3 x 3 sub-samples, and the same tables always
give the same bytes.

    python3 tools/make_minigame_cards.py            # into content/
    python3 tools/make_minigame_cards.py --check    # fails when content/ differs from what it would write
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import icons  # noqa: E402
from levelgen.contentfiles import float_png, mix, report, write_or_check  # noqa: E402

WIDTH, HEIGHT = 96, 118
SUBSAMPLES = 3
CREAM = (0.98, 0.95, 0.88)

# (name, emblem colour, emblem shape in the unit square, y down)
FACES = [
    ("sun", (0.93, 0.52, 0.28), icons.union(icons.circle(0.5, 0.5, 0.17),
                                            *(icons.segment(0.5 + 0.24 * math.cos(a), 0.5 + 0.24 * math.sin(a),
                                                            0.5 + 0.33 * math.cos(a), 0.5 + 0.33 * math.sin(a), 0.03)
                                              for a in [i * math.pi / 4 for i in range(8)]))),
    ("wave", (0.25, 0.55, 0.88), icons.union(*(icons.polyline([(0.2 + 0.05 * i, 0.4 + r + 0.06 * math.sin(i * 1.3)) for i in range(13)], 0.035)
                                               for r in (0.0, 0.12, 0.24)))),
    ("leaf", (0.36, 0.66, 0.32), icons.union(icons.intersect(icons.circle(0.38, 0.58, 0.26), icons.circle(0.62, 0.42, 0.26)),
                                             icons.segment(0.3, 0.7, 0.7, 0.3, 0.018))),
    ("blossom", (0.86, 0.38, 0.62), icons.minus(icons.union(*(icons.circle(0.5 + 0.15 * math.cos(a), 0.5 + 0.15 * math.sin(a), 0.12)
                                                              for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])),
                                                icons.circle(0.5, 0.5, 0.06))),
    ("star", (0.90, 0.70, 0.18), icons.polygon([(0.5 + (0.32 if i % 2 == 0 else 0.14) * math.cos(i * math.pi / 5 - math.pi / 2),
                                                 0.52 + (0.32 if i % 2 == 0 else 0.14) * math.sin(i * math.pi / 5 - math.pi / 2))
                                                for i in range(10)])),
    ("moon", (0.52, 0.40, 0.82), icons.minus(icons.circle(0.48, 0.5, 0.27), icons.circle(0.6, 0.42, 0.23))),
]

# (back colour, lattice and frame colour)
BACKS = [((0.10, 0.36, 0.40), (0.62, 0.85, 0.82)), ((0.34, 0.18, 0.36), (0.90, 0.72, 0.86))]


def coverage(shape, x, y):
    """The share of the pixel (x, y) inside the shape (the shape in the unit square, y down)."""
    inside = 0
    for i in range(SUBSAMPLES):
        for j in range(SUBSAMPLES):
            u = (x + (i + 0.5) / SUBSAMPLES) / WIDTH
            v = (y + (j + 0.5) / SUBSAMPLES) / HEIGHT
            inside += shape(u, v * HEIGHT / WIDTH - (HEIGHT - WIDTH) / (2 * WIDTH)) <= 0
    return inside / (SUBSAMPLES * SUBSAMPLES)


def card_outline(u, v):
    """The rounded card in pixel units."""
    return icons.box(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 0.5, HEIGHT / 2 - 0.5, 9)(u, v)


def frame(u, v, inset, width):
    outer = icons.box(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - inset, HEIGHT / 2 - inset, 6)(u, v)
    return max(outer, -(outer + width))


def sampled(fn, x, y):
    hits = 0
    for i in range(SUBSAMPLES):
        for j in range(SUBSAMPLES):
            hits += fn(x + (i + 0.5) / SUBSAMPLES, y + (j + 0.5) / SUBSAMPLES) <= 0
    return hits / (SUBSAMPLES * SUBSAMPLES)


def png(pixels):
    return float_png(WIDTH, HEIGHT, pixels)


def face(colour, shape):
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            alpha = sampled(card_outline, x, y)
            c = mix(CREAM, colour, 0.85 * sampled(lambda u, v: frame(u, v, 5, 2.5), x, y))
            c = mix(c, colour, coverage(shape, x, y))
            row.append((*c, alpha))
        rows.append(row)
    return png(rows)


def back(colour, light):
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            alpha = sampled(card_outline, x, y)
            c = mix(colour, light, 0.9 * sampled(lambda u, v: frame(u, v, 5, 3), x, y))
            def lattice(u, v):
                cx, cy = (u - 12) % 14 - 7, (v - 12) % 14 - 7
                inside = icons.box(WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 12, HEIGHT / 2 - 12)(u, v)
                return max(abs(cx) + abs(cy) - 3.2, inside)
            c = mix(c, light, 0.55 * sampled(lattice, x, y))
            row.append((*c, alpha))
        rows.append(row)
    return png(rows)


def files():
    """{relative path: bytes} of everything this tool writes."""
    out = {}
    for index, (_, colour, shape) in enumerate(FACES):
        out[f"MiniGame/CardFaces/Face{index}.png"] = face(colour, shape)
    for index, (colour, light) in enumerate(BACKS):
        out[f"MiniGame/CardBacks/Back{index}.png"] = back(colour, light)
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    return report(write_or_check(files(), args.content, args.check), "mini-game card pictures")

if __name__ == "__main__":
    sys.exit(main())
