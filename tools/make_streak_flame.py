#!/usr/bin/env python3
"""Writes the streak popup's flame sprite sheet under content/ (RGBA PNG, drawn here from numbers only):

    python3 tools/make_streak_flame.py                 # into content/
    python3 tools/make_streak_flame.py --out /tmp/c    # into another folder
    python3 tools/make_streak_flame.py --check         # fails when content/ differs from what it would write

- "Streak/Flame": 16 cells of 64 x 96 pixels in a sheet of 4 x 4, read left to right and top to
  bottom. The flame's animator plays them as four states:
  - cells 0-5 "FlameOpening": an ember at the base grows into the full flame;
  - cells 6-9 "FlameIdle": the full flame flickering (it loops);
  - cells 10-14 "FlameShut": the flame sinks, greys and goes out;
  - cell 15 "ShutIdle": the cold ember that is left (it loops).

The flame is a teardrop (round below, pointed above) with a deep orange core, on which the popup
draws the streak count; its height, sway, warmth and
the core's share change from cell to cell.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import artwork, pictures  # noqa: E402
from levelgen.pictures import clamp, edge, glow, over  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("Streak",)

CELL_WIDTH, CELL_HEIGHT = 64, 96
COLUMNS, ROWS = 4, 4

HOT = (0.93, 0.33, 0.06)
WARM = (1.0, 0.62, 0.2)
COLD = (0.42, 0.40, 0.44)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def cell_shape(cell):
    """(height 0..1 of the cell, sway, warmth 0..1, core share) of one cell."""
    if cell <= 5:                                   # opening: grows from an ember
        t = cell / 5.0
        return 0.18 + 0.72 * t, 0.0, 1.0, 0.25 + 0.3 * t
    if cell <= 9:                                   # idle: flickers
        k = cell - 6
        return 0.86 + 0.04 * math.sin(k * 1.7), 0.05 * math.sin(k * 2.1), 1.0, 0.55
    if cell <= 14:                                  # shut: sinks and cools
        t = (cell - 10) / 4.0
        return 0.9 - 0.72 * t, 0.0, 1.0 - t, 0.55 * (1 - t)
    return 0.16, 0.0, 0.0, 0.0                      # the cold ember


def flame_cell(cell):
    height, sway, warmth, core = cell_shape(cell)

    def picture(u, v):
        # Cell space: x across the middle, y up from the base (pixels).
        x = (u - 0.5) * CELL_WIDTH
        y = (1 - v) * CELL_HEIGHT - 6
        top = height * (CELL_HEIGHT - 10)
        radius = max(5.0, 0.28 * top + 3.0)
        # Lean the upper part with the sway.
        x -= sway * CELL_WIDTH * clamp(y / max(top, 1.0)) ** 2
        bulb = math.hypot(x, y - radius) - radius
        rise = clamp((y - radius) / max(top - radius, 1.0))
        tip = abs(x) - radius * (1 - rise) ** 1.2 if radius < y < top else 1e3
        d = min(bulb, tip)
        colour = mix(COLD, WARM, warmth)
        inner = math.hypot(x, (y - radius * 0.9) * 0.8) - radius * core
        body = colour + (edge(d, 1.0),)
        halo = colour + (0.35 * warmth * glow(max(d, 0.0), 5.0) * (1 - edge(d, 1.0)),)
        centre = mix(colour, HOT, warmth) + (edge(inner, 1.5) * (0.9 if core > 0 else 0.0),)
        return over(centre, over(body, halo))
    return picture


def sheet(u, v):
    column = min(int(u * COLUMNS), COLUMNS - 1)
    row = min(int(v * ROWS), ROWS - 1)
    return flame_cell(row * COLUMNS + column)(u * COLUMNS - column, v * ROWS - row)


def files():
    """What the tool writes: relative path -> bytes."""
    return {os.path.join("Streak", "Flame.png"): pictures.build(sheet, CELL_WIDTH * COLUMNS, CELL_HEIGHT * ROWS)}


def main(argv=None):
    return artwork.command(__doc__.splitlines()[0], files, FOLDERS, REPO, argv)


if __name__ == "__main__":
    raise SystemExit(main())
