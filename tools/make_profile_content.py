#!/usr/bin/env python3
"""Writes the profile's avatars under content/Profile/:

    python3 tools/make_profile_content.py                 # into content/
    python3 tools/make_profile_content.py --out /tmp/c    # into another folder
    python3 tools/make_profile_content.py --check         # fails when content/ differs from what it would write

Nine avatars, in their index order: "Owl", "Koi", "Phoenix", "Cat", "Butterfly", "Wolf", "Blossom",
"Deer", "Lotus". Each has a palette of sixteen shades of one hue, Primary0 (nearly white) to
Primary100 (nearly black), and a figure of a few parts (discs, leaves and triangles) that
`make_skeletons.py` turns into the looping skeleton "Avatar<Name>" (animation "idle") and that this
tool also draws, still, as the avatar's icon. Written:

    Profile/Avatars.json          {"avatars": [{"name", "colors": {"Primary0": "rrggbbaa", …}, "icon"}]}
    Profile/Icons/<Name>.png      the icon: the figure at rest on a disc of its palette's Primary10

Everything is made from the numbers below; nothing is read.
"""
import colorsys
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import artwork, pictures  # noqa: E402
from levelgen.pictures import clamp, edge  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = "Profile"
SHADES = [0, 5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 95, 100]
ICON_SIZE = 96
FIGURE = 200   # the figures' units: a square of this side, y up, centred on the origin

# A part: (name, shape, x, y, width, height, rotation, shade, motion). Shapes are "disc", "leaf"
# (pointed both ends, along its width) and "tri" (pointing along its width). A motion is
# (kind, amount, phase in turns): "rotate" swings by ±amount degrees, "bob" moves up and down by
# ±amount units, "pulse" scales by 1 ± amount; every loop lasts LOOP_SECONDS.
LOOP_SECONDS = 2.4
AVATARS = [
    ("Owl", 32, 0.55, [
        ("wingL", "leaf", -46, -4, 70, 34, -70, 70, ("rotate", 10, 0.0)),
        ("wingR", "leaf", 46, -4, 70, 34, 70, 70, ("rotate", -10, 0.0)),
        ("body", "disc", 0, -10, 96, 112, 0, 60, ("bob", 4, 0.0)),
        ("belly", "disc", 0, -24, 60, 70, 0, 20, ("bob", 4, 0.0)),
        ("earL", "tri", -26, 48, 30, 22, 100, 70, ("rotate", 6, 0.1)),
        ("earR", "tri", 26, 48, 30, 22, 80, 70, ("rotate", -6, 0.1)),
        ("eyeL", "disc", -20, 20, 30, 30, 0, 0, ("pulse", 0.08, 0.3)),
        ("eyeR", "disc", 20, 20, 30, 30, 0, 0, ("pulse", 0.08, 0.3)),
        ("pupilL", "disc", -20, 20, 12, 12, 0, 100, ("pulse", 0.2, 0.3)),
        ("pupilR", "disc", 20, 20, 12, 12, 0, 100, ("pulse", 0.2, 0.3)),
        ("beak", "tri", 0, 6, 16, 14, -90, 40, ("bob", 4, 0.0)),
    ]),
    ("Koi", 14, 0.8, [
        ("tail", "tri", 0, -62, 44, 50, 90, 50, ("rotate", 18, 0.0)),
        ("finL", "leaf", -30, 4, 40, 18, -30, 40, ("rotate", 14, 0.25)),
        ("finR", "leaf", 30, 4, 40, 18, 30, 40, ("rotate", -14, 0.25)),
        ("body", "leaf", 0, 0, 150, 64, 90, 60, ("rotate", 5, 0.1)),
        ("patch", "disc", 6, 16, 30, 26, 0, 5, ("rotate", 5, 0.1)),
        ("spot", "disc", -8, -14, 20, 18, 0, 80, ("rotate", 5, 0.1)),
        ("eyeL", "disc", -12, 46, 8, 8, 0, 100, ("rotate", 5, 0.1)),
        ("eyeR", "disc", 12, 46, 8, 8, 0, 100, ("rotate", 5, 0.1)),
    ]),
    ("Phoenix", 355, 0.75, [
        ("tailL", "leaf", -22, -56, 70, 20, -115, 50, ("rotate", 10, 0.0)),
        ("tailR", "leaf", 22, -56, 70, 20, -65, 50, ("rotate", -10, 0.0)),
        ("tailM", "leaf", 0, -62, 80, 22, -90, 30, ("rotate", 6, 0.1)),
        ("wingL", "leaf", -48, 14, 90, 34, 150, 60, ("rotate", 16, 0.0)),
        ("wingR", "leaf", 48, 14, 90, 34, 30, 60, ("rotate", -16, 0.0)),
        ("body", "leaf", 0, 0, 100, 46, 90, 70, ("bob", 5, 0.0)),
        ("head", "disc", 0, 44, 34, 34, 0, 60, ("bob", 5, 0.05)),
        ("crest", "tri", 0, 66, 24, 16, 90, 20, ("rotate", 12, 0.2)),
        ("eye", "disc", 6, 46, 8, 8, 0, 0, ("bob", 5, 0.05)),
    ]),
    ("Cat", 220, 0.35, [
        ("tail", "leaf", 46, -40, 80, 18, 60, 70, ("rotate", 20, 0.0)),
        ("body", "disc", 0, -40, 90, 70, 0, 60, ("pulse", 0.03, 0.0)),
        ("head", "disc", 0, 18, 92, 80, 0, 60, ("rotate", 5, 0.2)),
        ("earL", "tri", -30, 60, 34, 30, 110, 60, ("rotate", 8, 0.4)),
        ("earR", "tri", 30, 60, 34, 30, 70, 60, ("rotate", -8, 0.4)),
        ("eyeL", "leaf", -18, 22, 22, 14, 0, 5, ("pulse", 0.15, 0.6)),
        ("eyeR", "leaf", 18, 22, 22, 14, 0, 5, ("pulse", 0.15, 0.6)),
        ("nose", "tri", 0, 6, 10, 10, -90, 30, ("rotate", 5, 0.2)),
    ]),
    ("Butterfly", 275, 0.6, [
        ("wingUL", "disc", -40, 26, 70, 80, -20, 50, ("rotate", 14, 0.0)),
        ("wingUR", "disc", 40, 26, 70, 80, 20, 50, ("rotate", -14, 0.0)),
        ("wingLL", "disc", -30, -34, 50, 56, 20, 30, ("rotate", -10, 0.0)),
        ("wingLR", "disc", 30, -34, 50, 56, -20, 30, ("rotate", 10, 0.0)),
        ("spotL", "disc", -40, 30, 24, 24, 0, 10, ("rotate", 14, 0.0)),
        ("spotR", "disc", 40, 30, 24, 24, 0, 10, ("rotate", -14, 0.0)),
        ("body", "leaf", 0, 0, 110, 16, 90, 90, ("bob", 4, 0.0)),
        ("head", "disc", 0, 56, 18, 18, 0, 90, ("bob", 4, 0.0)),
    ]),
    ("Wolf", 205, 0.2, [
        ("earL", "tri", -30, 52, 40, 30, 115, 70, ("rotate", 6, 0.0)),
        ("earR", "tri", 30, 52, 40, 30, 65, 70, ("rotate", -6, 0.0)),
        ("head", "disc", 0, 10, 100, 96, 0, 60, ("rotate", 4, 0.1)),
        ("muzzle", "disc", 0, -16, 52, 44, 0, 10, ("rotate", 4, 0.1)),
        ("nose", "disc", 0, -6, 16, 12, 0, 100, ("pulse", 0.12, 0.5)),
        ("eyeL", "leaf", -22, 20, 22, 10, -15, 90, ("rotate", 4, 0.1)),
        ("eyeR", "leaf", 22, 20, 22, 10, 15, 90, ("rotate", 4, 0.1)),
    ]),
    ("Blossom", 330, 0.6, [
        ("petal0", "leaf", 0, 36, 72, 44, 90, 30, ("rotate", 8, 0.0)),
        ("petal1", "leaf", 34, 11, 72, 44, 18, 30, ("rotate", 8, 0.2)),
        ("petal2", "leaf", 21, -29, 72, 44, -54, 30, ("rotate", 8, 0.4)),
        ("petal3", "leaf", -21, -29, 72, 44, -126, 30, ("rotate", 8, 0.6)),
        ("petal4", "leaf", -34, 11, 72, 44, 162, 30, ("rotate", 8, 0.8)),
        ("heart", "disc", 0, 0, 38, 38, 0, 70, ("pulse", 0.12, 0.0)),
        ("dot", "disc", 0, 0, 14, 14, 0, 5, ("pulse", 0.2, 0.0)),
    ]),
    ("Deer", 95, 0.4, [
        ("antlerL", "leaf", -34, 60, 60, 12, 130, 80, ("rotate", 6, 0.0)),
        ("antlerR", "leaf", 34, 60, 60, 12, 50, 80, ("rotate", -6, 0.0)),
        ("earL", "leaf", -44, 28, 44, 20, 160, 50, ("rotate", 12, 0.3)),
        ("earR", "leaf", 44, 28, 44, 20, 20, 50, ("rotate", -12, 0.3)),
        ("head", "leaf", 0, 0, 130, 76, 90, 60, ("bob", 3, 0.0)),
        ("snout", "disc", 0, -40, 34, 28, 0, 80, ("bob", 3, 0.0)),
        ("eyeL", "disc", -18, 8, 12, 14, 0, 100, ("bob", 3, 0.0)),
        ("eyeR", "disc", 18, 8, 12, 14, 0, 100, ("bob", 3, 0.0)),
    ]),
    ("Lotus", 172, 0.5, [
        ("padL", "leaf", -40, -52, 90, 26, 0, 70, ("rotate", 3, 0.0)),
        ("padR", "leaf", 40, -52, 90, 26, 0, 70, ("rotate", -3, 0.0)),
        ("petalL", "leaf", -34, -8, 80, 34, 145, 40, ("rotate", 7, 0.0)),
        ("petalR", "leaf", 34, -8, 80, 34, 35, 40, ("rotate", -7, 0.0)),
        ("petalML", "leaf", -14, 4, 90, 34, 110, 30, ("rotate", 5, 0.1)),
        ("petalMR", "leaf", 14, 4, 90, 34, 70, 30, ("rotate", -5, 0.1)),
        ("petalC", "leaf", 0, 10, 96, 36, 90, 10, ("pulse", 0.05, 0.2)),
    ]),
]
NAMES = [name for name, _, _, _ in AVATARS]


def shade(hue, saturation, level):
    """The palette's shade `level` (0 to 100): lightness from 0.97 down to 0.1, most saturated midway."""
    lightness = 0.97 - 0.87 * (level / 100.0)
    sat = saturation * (0.55 + 0.45 * math.sin(math.pi * clamp(0.15 + level / 115.0)))
    r, g, b = colorsys.hls_to_rgb(hue / 360.0, lightness, sat)
    return "%02x%02x%02xff" % (round(r * 255), round(g * 255), round(b * 255))


def palette(hue, saturation):
    return {f"Primary{level}": shade(hue, saturation, level) for level in SHADES}


def shape_distance(shape, u, v):
    """Signed distance (in the shape's own half-sizes) from a point of its unit square, u along its
    width, v across it, both -1..1 at the edges."""
    if shape == "disc":
        return math.hypot(u, v) - 1
    if shape == "leaf":
        half = math.sqrt(clamp(1 - u * u)) ** 1.3
        return max(abs(v) - half, abs(u) - 1)
    if shape == "tri":   # base at u = -1, point at u = 1
        half = (1 - u) / 2
        return max(abs(v) - half, -1 - u, u - 1)
    raise ValueError(shape)


def shape_picture(shape):
    """The light grey picture of a shape, for a skeleton region to tint."""
    def picture(u, v, pixel):
        d = shape_distance(shape, u * 2 - 1, v * 2 - 1) * 0.5
        return 0.96 - 0.08 * v, edge(d, pixel)
    return picture


def rgba(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4, 6))


def icon(parts, colours):
    """The figure at rest over a disc of Primary10, scaled into the icon's square."""
    background = rgba(colours["Primary10"])
    drawn = [(shape, x, y, w, h, math.radians(rotation), rgba(colours[f"Primary{level}"]))
             for _, shape, x, y, w, h, rotation, level, _ in parts]

    def picture(u, v):
        pixel = 2.0 / ICON_SIZE
        cu, cv = u * 2 - 1, v * 2 - 1
        ring = edge(math.hypot(cu, cv) - 1, pixel)
        colour = (background[0], background[1], background[2], ring)
        # Figure units: the icon spans 1.15 times the figure's square.
        fx, fy = cu * FIGURE * 0.575, -cv * FIGURE * 0.575
        for shape, x, y, w, h, angle, tint in drawn:
            dx, dy = fx - x, fy - y
            lu = (dx * math.cos(angle) + dy * math.sin(angle)) / (w / 2)
            lv = (-dx * math.sin(angle) + dy * math.cos(angle)) / (h / 2)
            d = shape_distance(shape, lu, lv) * min(w, h) / 2
            a = edge(d, FIGURE * 1.15 / ICON_SIZE) * ring
            if a > 0:
                colour = pictures.over((tint[0], tint[1], tint[2], a), colour)
        return colour
    return pictures.build(picture, ICON_SIZE, ICON_SIZE)


def files():
    """What the tool writes: relative path → bytes."""
    made = {}
    records = []
    for name, hue, saturation, parts in AVATARS:
        colours = palette(hue, saturation)
        records.append({"name": name, "colors": colours, "icon": f"{FOLDER}/Icons/{name}"})
        made[os.path.join(FOLDER, "Icons", name + ".png")] = icon(parts, colours)
    made[os.path.join(FOLDER, "Avatars.json")] = (json.dumps({"avatars": records}, separators=(",", ":")) + "\n").encode("utf-8")
    return made


def main(argv=None):
    return artwork.command(__doc__.splitlines()[0], files, [FOLDER], REPO, argv)


if __name__ == "__main__":
    raise SystemExit(main())
