#!/usr/bin/env python3
"""Writes the daily quest's koi pond pictures: the water in three qualities ("Koi/Pond/WaterLow",
"WaterMiddle", "WaterHigh": a deep teal basin, the middle one with soft light bands, the high one
with bands and caustic flecks), the ground ("Koi/Pond/Ground": a mossy stone rim with the water's
opening transparent), two palm shadows ("Koi/Pond/PalmShadowLeft", "PalmShadowRight": fronds of
translucent dark green) and one koi picture per skin ("Koi/Fish/" + skin name: a body seen from
above, head up, with fins, a forked tail and the skin's patches). Edges are smoothed by sub-samples
and the same tables always give the same bytes.

    python3 tools/make_pond_content.py            # into content/
    python3 tools/make_pond_content.py --check    # fails when content/ differs from what it would write
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen.contentfiles import float_png, mix, report, write_or_check  # noqa: E402

WATER_SIZE = (120, 260)
GROUND_SIZE = (120, 260)
SHADOW_SIZE = (80, 120)
KOI_SIZE = (32, 80)

# (body colour, patch colour, patch count): the named skins; "koi_pattern_N" take their colours
# from the table in turn.
SKINS = {
    "koi_dawn": ((0.98, 0.96, 0.92), (0.93, 0.36, 0.18), 3),
    "koi_yin": ((0.12, 0.12, 0.14), (0.96, 0.96, 0.96), 1),
    "koi_yang": ((0.97, 0.97, 0.96), (0.10, 0.10, 0.12), 1),
    "koi_lotus": ((0.98, 0.84, 0.88), (0.86, 0.30, 0.52), 2),
    "koi_ember": ((0.95, 0.48, 0.14), (0.99, 0.90, 0.72), 2),
    "koi_mist": ((0.80, 0.88, 0.94), (0.40, 0.56, 0.70), 3),
    "koi_ink": ((0.95, 0.93, 0.88), (0.14, 0.14, 0.18), 4),
    "koi_pearl": ((0.99, 0.98, 0.95), (0.94, 0.78, 0.42), 2),
}
PATTERN_COLOURS = [((0.99, 0.92, 0.80), (0.90, 0.25, 0.15)), ((0.96, 0.70, 0.20), (0.98, 0.96, 0.90)),
                   ((0.90, 0.92, 0.95), (0.20, 0.30, 0.55)), ((0.98, 0.60, 0.30), (0.15, 0.12, 0.12))]


def picture(size, shade, samples=2):
    """shade(u, v) -> (r, g, b, a) over the unit square (v down), averaged over samples x samples."""
    width, height = size
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = shade((x + (sx + 0.5) / samples) / width, (y + (sy + 0.5) / samples) / height)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            row.append((acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], alpha) if acc[3] > 0 else (0, 0, 0, 0))
        rows.append(row)
    return float_png(width, height, rows)


DEEP = (0.04, 0.25, 0.30)
SHALLOW = (0.16, 0.50, 0.52)


def water(quality):
    def shade(u, v):
        depth = 0.5 + 0.5 * math.cos((u - 0.5) * 2.2) * math.cos((v - 0.5) * 1.8)
        c = mix(SHALLOW, DEEP, depth)
        if quality >= 1:
            band = 0.5 + 0.5 * math.sin(v * 28 + math.sin(u * 9) * 1.4)
            c = mix(c, (0.40, 0.72, 0.72), 0.10 * band)
        if quality >= 2:
            fleck = math.sin(u * 61 + math.sin(v * 17) * 2) * math.sin(v * 47 + math.sin(u * 13) * 2)
            if fleck > 0.82:
                c = mix(c, (0.75, 0.95, 0.92), (fleck - 0.82) * 2.2)
        return (*c, 1.0)
    return picture(WATER_SIZE, shade, 1)


def ground():
    def shade(u, v):
        # The water's opening: a rounded rectangle inset from the edges.
        dx = max(abs(u - 0.5) - 0.43, 0) / 0.05
        dy = max(abs(v - 0.5) - 0.46, 0) / 0.03
        rim = math.hypot(dx, dy)
        if rim < 1:
            return (0, 0, 0, 0)
        stone = 0.5 + 0.5 * math.sin(u * 14 + math.cos(v * 11) * 2) * math.cos(v * 13 + math.sin(u * 7) * 2)
        c = mix((0.24, 0.30, 0.20), (0.46, 0.48, 0.38), stone)
        return (*c, min(1.0, (rim - 1) * 4 + 0.6))
    return picture(GROUND_SIZE, shade, 1)


def palm_shadow(mirrored):
    def shade(u, v):
        if mirrored:
            u = 1 - u
        alpha = 0.0
        for k in range(5):
            angle = -0.9 + k * 0.45
            # A frond from the top-left corner outwards: a thin ellipse along its angle.
            px, py = u * math.cos(angle) + v * math.sin(angle), -u * math.sin(angle) + v * math.cos(angle)
            if 0 < px < 1.0:
                half = 0.07 * math.sin(px * math.pi)
                if abs(py - 0.1 * math.sin(px * 3)) < half:
                    alpha = max(alpha, 0.45 * (1 - px * 0.6))
        return (0.02, 0.12, 0.10, alpha)
    return picture(SHADOW_SIZE, shade)


def koi(body, patch, patches):
    def shade(u, v):
        x, y = (u - 0.5) * 2, v   # x across (-1..1), y from head (0) to tail (1)
        # The body: widest a third down, narrowing to the tail's root.
        half = 0.62 * math.sin(math.pi * min(1.0, y / 0.78) ** 0.8) if y < 0.78 else 0
        inside = abs(x) < half and y > 0.02
        tail = 0.74 < y < 0.98 and abs(x) < (y - 0.74) * 2.6 and not (abs(x) < (y - 0.86) * 3.0)
        fins = 0.28 < y < 0.42 and half <= abs(x) < half + 0.32 * (1 - abs(y - 0.35) / 0.07)
        if not (inside or tail or fins):
            return (0, 0, 0, 0)
        if fins or tail:
            return (*mix(body, (1, 1, 1), 0.3), 0.75)
        c = body
        for k in range(patches):
            cy = 0.18 + k * (0.5 / max(patches, 1))
            cx = 0.25 * math.sin(k * 2.1 + 0.6)
            if math.hypot((x - cx) / 0.38, (y - cy) / 0.07) < 1:
                c = patch
        if y < 0.08 and abs(x) < 0.25:
            c = mix(c, (0.2, 0.2, 0.2), 0.15)
        return (*c, 1.0)
    return picture(KOI_SIZE, shade)


def skins(content):
    with open(os.path.join(content, "Koi", "FishSkeletonConfig.json")) as f:
        config = json.load(f)
    names = sorted(set(config["fishSkeletonDictionary"].values()) | {config["fallbackFishSkeleton"]})
    out = {}
    for name in names:
        if name in SKINS:
            out[name] = SKINS[name]
        else:
            digits = "".join(ch for ch in name if ch.isdigit())
            body, patch = PATTERN_COLOURS[int(digits or 0) % len(PATTERN_COLOURS)]
            out[name] = (body, patch, 1 + int(digits or 0) % 4)
    return out


def files(content):
    """{relative path: bytes} of everything this tool writes."""
    out = {
        "Koi/Pond/WaterLow.png": water(0),
        "Koi/Pond/WaterMiddle.png": water(1),
        "Koi/Pond/WaterHigh.png": water(2),
        "Koi/Pond/Ground.png": ground(),
        "Koi/Pond/PalmShadowLeft.png": palm_shadow(False),
        "Koi/Pond/PalmShadowRight.png": palm_shadow(True),
    }
    for name, (body, patch, patches) in skins(content).items():
        out[f"Koi/Fish/{name}.png"] = koi(body, patch, patches)
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    return report(write_or_check(files(args.content), args.content, args.check), "pond pictures")

if __name__ == "__main__":
    sys.exit(main())
