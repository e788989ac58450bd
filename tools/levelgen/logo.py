"""The game's logo: the word "sovi" in round white strokes on a transparent picture, written beside the
icons as "Icons/logo.png". The menu's middle area and the first set's start view show it, tinted by the set's
logo colour.

The letters are lines and arcs of one stroke width, given by their signed distance (negative
inside) in units of the picture's height, y down; each pixel near an edge is covered by the share
of its 4 x 4 sub-samples inside, as the icons are (tools/levelgen/icons.py), so the picture stays
smooth where the game scales it. The same strokes always give the same bytes."""
import math

from levelgen import icons

FOLDER = icons.FOLDER
NAME = "logo"
HEIGHT = 128                 # pixels per unit
WIDTH_UNITS = 1.9            # the picture is 1.9 units wide, 1 unit high
STROKE = 0.055               # half the stroke width


def arc(cx, cy, r, start, end, steps=24):
    """Points along a circle's arc from `start` to `end` degrees (0 right, 90 down)."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def strokes():
    top, base = 0.33, 0.83                      # the letters' x-height band
    r = (base - top) / 4                       # each bowl of the s is a quarter of the band
    s_x = 0.36
    s_line = arc(s_x, top + r, r, -25, -270) + arc(s_x, top + 3 * r, r, -90, 155)[1:]
    o = icons.ring(0.82, (top + base) / 2, (base - top) / 2 - STROKE, 2 * STROKE)
    v = icons.polyline([(1.13, top), (1.29, base), (1.45, top)], STROKE)
    i_stem = icons.segment(1.66, top, 1.66, base, STROKE)
    i_dot = icons.circle(1.66, top - 0.17, STROKE * 1.25)
    return icons.union(icons.polyline(s_line, STROKE), o, v, i_stem, i_dot)


def build():
    """(resource path, PNG bytes) of the logo."""
    width = round(WIDTH_UNITS * HEIGHT)
    return f"{FOLDER}/{NAME}.png", icons.png_rgba(icons.coverage(strokes(), width, HEIGHT), width, HEIGHT)
