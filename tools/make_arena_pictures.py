#!/usr/bin/env python3
"""Writes the weekly arena's pictures under content/ (RGBA PNG, drawn here from numbers only):

    python3 tools/make_arena_pictures.py                 # into content/
    python3 tools/make_arena_pictures.py --out /tmp/c    # into another folder
    python3 tools/make_arena_pictures.py --check         # fails when content/ differs from what it would write

- "Patterns/Arena": the arena pattern the end screen and the way into the arena lay over the
  scene: a lattice of gold diamonds, each holding a small flame, joined corner to corner (240 x 560,
  a little taller than a phone's view so that it can be raised without showing its edge).
- "Patterns/Phoenix": the phoenix pattern that rises behind the end screen's title: the phoenix in
  gold line art with a soft halo, wings spread, three tail plumes curling at their ends (320 x 320).
- "Effects/PhoenixGlare": the glare behind the phoenix, a warm white core with eight soft rays.
- "Effects/PhoenixEmber": one ember, a hot white dot going orange at its edge.
- "Effects/PhoenixTrail": the trail under the flying phoenix, a streak fading downwards.
- "Effects/ArenaGlowLeft", "Effects/ArenaGlowRight": the end screen's side glows, warm light up the
  screen's edges fading inwards.
- "Patterns/ArenaButton": the tile of the pattern over the arena's play buttons, the arena pattern's
  diamond and flame in white for the button's tint (40 x 40, repeating).
- "Effects/ArenaTimeBadge": the badge under the entrance's time left, a plum pill with a gold rim
  (96 x 48, stretched by its middle).

The pictures carry their own colours; the game tints them white (and sets their alpha).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import artwork, pictures  # noqa: E402
from levelgen.pictures import Strokes, clamp, edge, glow, over  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GOLD = (1.0, 0.84, 0.55)
FLAME = (1.0, 0.62, 0.30)

PATTERN_WIDTH, PATTERN_HEIGHT = 240, 560
CELL = 40.0          # pixels of one diamond's cell
DIAMOND = 14.0       # half diagonal of a diamond, pixels
LINE = 0.9           # half width of the pattern's lines, pixels


def arena_pattern(u, v):
    x, y = u * PATTERN_WIDTH, v * PATTERN_HEIGHT
    row = math.floor(y / CELL)
    shift = CELL / 2 if row % 2 else 0.0          # every other row by half a cell: a lattice
    cx = (x + shift) % CELL - CELL / 2
    cy = y % CELL - CELL / 2
    ring = abs(abs(cx) + abs(cy) - DIAMOND) / math.sqrt(2) - LINE
    # The joints: from each diamond's side corners to the cell's edge, where the next row's meet them.
    joint = max(abs(cy) - LINE, DIAMOND - abs(cx)) if abs(cx) >= DIAMOND else abs(cy) + 100
    lines = min(ring, joint)
    # A flame in the middle: a drop, round below and pointed above.
    drop = math.hypot(cx, cy - 1.5) - 3.2
    tip = max(abs(cx) - 3.0 * clamp((cy + 6.5) / 8.0), -cy - 6.5, cy - 1.5)
    flame = min(drop, tip)
    line_alpha = 0.34 * edge(lines, 1.0) + 0.06 * glow(max(lines, 0), 2.5) * (1 - edge(lines, 1.0))
    top = (FLAME[0], FLAME[1], FLAME[2], 0.5 * edge(flame, 1.0))
    return over(top, GOLD + (line_alpha,))


def phoenix_strokes():
    s = Strokes(reach=0.045)
    body_top, body_bottom = (0.5, 0.36), (0.5, 0.63)
    # Body: a slim spindle drawn as two curves.
    for side in (-1, 1):
        s.curve(body_top, (0.5 + side * 0.075, 0.5), body_bottom, 0.006)
    # Head, beak and crest.
    head = (0.5, 0.305)
    for i in range(24):
        a0, a1 = 2 * math.pi * i / 24, 2 * math.pi * (i + 1) / 24
        s.add(head[0] + 0.036 * math.cos(a0), head[1] + 0.036 * math.sin(a0),
              head[0] + 0.036 * math.cos(a1), head[1] + 0.036 * math.sin(a1), 0.005)
    s.polyline([(0.5, 0.34), (0.5, 0.36)], 0.006)
    for k, lean in enumerate((-0.05, 0.0, 0.05)):
        s.curve((0.5 + lean * 0.2, 0.27), (0.5 + lean * 0.6, 0.22), (0.5 + lean, 0.17 + 0.02 * abs(k - 1)), 0.005, taper=0.6)
    # Wings: six feathers a side, spreading up and out from the shoulder, each a curve sagging below
    # its chord and an inner line along it.
    for side in (-1, 1):
        shoulder = (0.5 + side * 0.035, 0.43)
        for k in range(6):
            angle = math.radians(12 + 15 * k)
            length = 0.43 - 0.035 * k
            end = (shoulder[0] + side * math.cos(angle) * length, shoulder[1] - math.sin(angle) * length)
            mid = ((shoulder[0] + end[0]) / 2, (shoulder[1] + end[1]) / 2)
            sag = (mid[0] - side * 0.02, mid[1] + 0.06)
            s.curve(shoulder, sag, end, 0.0065, taper=0.55)
            inner = (shoulder[0] + (end[0] - shoulder[0]) * 0.55, shoulder[1] + (end[1] - shoulder[1]) * 0.55)
            s.curve(shoulder, (sag[0], sag[1] - 0.02), inner, 0.004, steps=8, taper=0.5)
    # Tail: three plumes curling at their ends.
    for k, reach in enumerate((-0.16, 0.0, 0.16)):
        end = (0.5 + reach, 0.9 - 0.03 * abs(k - 1))
        s.curve(body_bottom, (0.5 + reach * 0.2, 0.8), end, 0.006, taper=0.3)
        curl = 0.025
        centre = (end[0] + (curl if reach >= 0 else -curl), end[1])
        for i in range(10):
            a0, a1 = math.pi * i / 10 * 1.6, math.pi * (i + 1) / 10 * 1.6
            sign = 1 if reach >= 0 else -1
            s.add(centre[0] - sign * curl * math.cos(a0), centre[1] - curl * math.sin(a0),
                  centre[0] - sign * curl * math.cos(a1), centre[1] - curl * math.sin(a1), 0.0045)
    return s


PHOENIX_SIZE = 320


def phoenix_pattern_picture():
    strokes = phoenix_strokes()
    pixel = 1.0 / PHOENIX_SIZE

    def picture(u, v):
        d = strokes.distance(u, v)
        line = edge(d, pixel)
        halo = 0.35 * glow(max(d, 0), 0.012)
        return (1.0, 0.74 + 0.16 * line, 0.40 + 0.25 * line, max(0.95 * line, halo))
    return picture


def glare(u, v):
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y)
    core = math.exp(-(r / 0.16) ** 2)
    angle = math.atan2(y, x)
    rays = (0.5 + 0.5 * math.cos(8 * angle)) ** 6 * math.exp(-r / 0.22) * clamp(1 - r / 0.5)
    halo = 0.35 * math.exp(-(r / 0.34) ** 2)
    a = clamp(core + 0.6 * rays + halo) * clamp((0.5 - r) / 0.08)
    warm = clamp(r / 0.35)
    return (1.0, 1.0 - 0.22 * warm, 0.85 - 0.45 * warm, a)


def ember(u, v):
    r = math.hypot(u - 0.5, v - 0.5)
    a = math.exp(-(r / 0.22) ** 2) * clamp((0.5 - r) / 0.1)
    hot = math.exp(-(r / 0.12) ** 2)
    return (1.0, 0.55 + 0.45 * hot, 0.2 + 0.7 * hot, a)


def trail(u, v):
    x = u - 0.5
    width = 0.08 + 0.34 * (1 - v)
    a = math.exp(-(x / width) ** 2 * 2.5) * (1 - v) ** 1.4 * clamp(v / 0.06)
    return (1.0, 0.9 - 0.35 * v, 0.6 - 0.45 * v, a)


def side_glow(left):
    """A glow up one side of the end screen: brightest at the screen's edge, fading inwards and
    towards its top and bottom."""
    def picture(u, v):
        inward = u if left else 1 - u
        a = math.exp(-(inward / 0.45) ** 2) * math.sin(math.pi * clamp(v)) ** 1.5
        return (1.0, 0.86, 0.6, 0.8 * a)
    return picture


# The folders of content/ that hold this tool's pictures and nothing else.
FOLDERS = ("Effects", "Patterns")


BUTTON_TILE = 40


def button_pattern(u, v):
    """One tile of the pattern over the arena's play buttons: the arena pattern's diamond and flame
    in white (the button tints it), its joints meeting the next tile's at the side corners, so that
    the tiles repeat as one lattice."""
    cx, cy = (u - 0.5) * BUTTON_TILE, (v - 0.5) * BUTTON_TILE
    half = BUTTON_TILE * 0.34
    ring = abs(abs(cx) + abs(cy) - half) / math.sqrt(2) - 1.1
    joint = max(abs(cy) - 1.1, half - abs(cx)) if abs(cx) >= half else abs(cy) + 100
    lines = min(ring, joint)
    drop = math.hypot(cx, cy - 1.5) - 3.4
    tip = max(abs(cx) - 3.2 * clamp((cy + 7.0) / 8.5), -cy - 7.0, cy - 1.5)
    flame = min(drop, tip)
    return (1.0, 1.0, 1.0, max(0.75 * edge(lines, 1.0), 0.9 * edge(flame, 1.0)))


BADGE_WIDTH, BADGE_HEIGHT = 96, 48
PLUM = (59 / 255, 5 / 255, 51 / 255)


def time_badge(u, v):
    """The entrance's time-left badge: a plum pill with a gold rim and a warm glow along the rim's
    inside, lighter at its top. Its ends are half circles, so the game stretches it by its middle
    (a border of half its height) and the ends stay round."""
    x, y = u * BADGE_WIDTH, v * BADGE_HEIGHT
    radius = BADGE_HEIGHT / 2 - 1.0
    cx = clamp(x, BADGE_HEIGHT / 2, BADGE_WIDTH - BADGE_HEIGHT / 2)
    d = math.hypot(x - cx, y - BADGE_HEIGHT / 2) - radius          # the pill, negative inside
    rim = abs(d + 1.6) - 1.2
    inside = edge(d, 1.0)
    sheen = 0.12 * clamp(1 - v * 1.8)
    warmth = 0.35 * math.exp(-max(-d - 2.8, 0) / 4.0)
    fill = (PLUM[0] + (GOLD[0] - PLUM[0]) * (warmth + sheen), PLUM[1] + (GOLD[1] - PLUM[1]) * (warmth + sheen),
            PLUM[2] + (GOLD[2] - PLUM[2]) * (warmth + sheen), 0.82 * inside)
    return over(GOLD + (0.95 * edge(rim, 1.0) * inside,), fill)


def files():
    """What the tool writes: relative path → bytes."""
    return {
        os.path.join("Patterns", "Arena.png"): pictures.build(arena_pattern, PATTERN_WIDTH, PATTERN_HEIGHT),
        os.path.join("Patterns", "Phoenix.png"): pictures.build(phoenix_pattern_picture(), PHOENIX_SIZE, PHOENIX_SIZE),
        os.path.join("Effects", "PhoenixGlare.png"): pictures.build(glare, 128, 128),
        os.path.join("Effects", "PhoenixEmber.png"): pictures.build(ember, 24, 24),
        os.path.join("Effects", "PhoenixTrail.png"): pictures.build(trail, 32, 128),
        os.path.join("Effects", "ArenaGlowLeft.png"): pictures.build(side_glow(True), 32, 128),
        os.path.join("Effects", "ArenaGlowRight.png"): pictures.build(side_glow(False), 32, 128),
        os.path.join("Effects", "ArenaTimeBadge.png"): pictures.build(time_badge, BADGE_WIDTH, BADGE_HEIGHT),
        os.path.join("Patterns", "ArenaButton.png"): pictures.build(button_pattern, BUTTON_TILE, BUTTON_TILE),
    }


def main(argv=None):
    return artwork.command(__doc__.splitlines()[0], files, FOLDERS, REPO, argv)


if __name__ == "__main__":
    raise SystemExit(main())
