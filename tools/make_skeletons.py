#!/usr/bin/env python3
"""Writes the game's 2D skeletons under content/Skeletons/:

    python3 tools/make_skeletons.py                 # into content/
    python3 tools/make_skeletons.py --out /tmp/c    # into another folder
    python3 tools/make_skeletons.py --check         # fails when content/ differs from what it would write

A skeleton is our own simple JSON form, read by the engine's skeletal animation player:

    {"name", "width", "height",
     "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}],   parents first
     "slots": [{"name", "bone", "attachment", "color"}],                                 in draw order
     "skins": {skin: {slot: {attachment: {"x", "y", "rotation", "width", "height", "color"}}}},
     "animations": {name: {"duration",
                           "bones": {bone: {"rotate": [[t, degrees]], "translate": [[t, x, y]],
                                            "scale": [[t, x, y]]}},
                           "slots": {slot: {"color": [[t, "rrggbbaa"]]}}}}}

Units are the skeleton's own (y up, degrees counter-clockwise); colours are "rrggbbaa". Keys are
linear between their times; a timeline holds its first key before it and its last after it.

The phoenix of the arena: a body, a head with its crest, a tail of three feathers and two wings of
two parts each, in a "default" skin of embers and gold and an "ash" skin; its animations are the
wings folded ("wing_initial"), unfolding ("wing_opening"), beating slowly ("wing_idle", a loop) and
beating hard to take off ("wing_fly"). Everything here is made from these numbers; nothing is read.
"""
import argparse
import json
import math
import os

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = "Skeletons"


def bone(name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0):
    b = {"name": name, "x": x, "y": y, "rotation": rotation, "scaleX": 1.0, "scaleY": 1.0, "length": length}
    if parent:
        b["parent"] = parent
    return b


def region(width, height, color, x=0.0, y=0.0, rotation=0.0):
    return {"x": x, "y": y, "rotation": rotation, "width": width, "height": height, "color": color}


def keys(duration, count, value):
    """`count` + 1 keys over `duration`, value(f) with f from 0 to 1, rounded for a stable file."""
    out = []
    for i in range(count + 1):
        f = i / count
        v = value(f)
        t = round(duration * f, 4)
        out.append([t] + ([round(x, 3) for x in v] if isinstance(v, (list, tuple)) else [round(v, 3)]))
    return out


def wings(duration, count, left, right=None):
    """Rotations of the wing bones: left(f) gives (upper, lower) degrees; the right wing mirrors."""
    right = right or (lambda f: tuple(-a for a in left(f)))
    return {
        "wingUpperL": {"rotate": keys(duration, count, lambda f: left(f)[0])},
        "wingLowerL": {"rotate": keys(duration, count, lambda f: left(f)[1])},
        "wingUpperR": {"rotate": keys(duration, count, lambda f: right(f)[0])},
        "wingLowerR": {"rotate": keys(duration, count, lambda f: right(f)[1])},
    }


FOLDED = (60.0, 100.0)   # upper and lower wing of the left wing, folded against the body
OPEN = (10.0, 5.0)       # spread


def phoenix():
    bones = [
        bone("root"),
        bone("body", "root", 0, 0, 90, 70),
        bone("head", "body", 70, 0, 0, 34),
        bone("crest", "head", 30, 0, 20, 24),
        bone("tail", "body", -10, 0, 180, 40),
        bone("tailL", "tail", 40, 0, 25, 60),
        bone("tailM", "tail", 40, 0, 0, 70),
        bone("tailR", "tail", 40, 0, -25, 60),
        bone("wingUpperL", "body", 50, 12, 0, 70),
        bone("wingLowerL", "wingUpperL", 70, 0, 0, 70),
        bone("wingUpperR", "body", 50, -12, 0, 70),
        bone("wingLowerR", "wingUpperR", 70, 0, 0, 70),
    ]
    # Wings point out from the body: the left one to the left (90° from the body's up), mirrored right.
    bones[8]["rotation"] = 90.0
    bones[10]["rotation"] = -90.0
    draw = ["tailL", "tailR", "tailM", "wingLowerL", "wingUpperL", "wingLowerR", "wingUpperR", "body", "head", "crest"]
    slots = [{"name": s, "bone": s, "attachment": s, "color": "ffffffff"} for s in draw]

    def skin(feather, wing, tip, body, head):
        return {
            "tailL": {"tailL": region(60, 14, feather, 30, 0)},
            "tailM": {"tailM": region(70, 16, tip, 35, 0)},
            "tailR": {"tailR": region(60, 14, feather, 30, 0)},
            "wingUpperL": {"wingUpperL": region(74, 30, wing, 35, 0)},
            "wingLowerL": {"wingLowerL": region(74, 22, tip, 35, 0)},
            "wingUpperR": {"wingUpperR": region(74, 30, wing, 35, 0)},
            "wingLowerR": {"wingLowerR": region(74, 22, tip, 35, 0)},
            "body": {"body": region(80, 36, body, 35, 0)},
            "head": {"head": region(34, 28, head, 16, 0)},
            "crest": {"crest": region(26, 10, tip, 12, 0)},
        }

    skins = {
        "default": skin("e8562aff", "f07a2aff", "ffd166ff", "c93a1eff", "ffb347ff"),
        "ash": skin("6b6b6bff", "8a8a8aff", "c8c8c8ff", "4a4a4aff", "a0a0a0ff"),
    }

    def between(a, b, f):
        return tuple(x + (y - x) * f for x, y in zip(a, b))

    def ease(f):
        return 0.5 - 0.5 * math.cos(math.pi * f)

    animations = {
        "wing_initial": {"duration": 1.0, "bones": wings(1.0, 2, lambda f: FOLDED)},
        "wing_opening": {
            "duration": 3.8,
            "bones": dict(wings(3.8, 19, lambda f: between(FOLDED, OPEN, ease(min(1.0, f * 1.6))) if f < 0.625
                                else between(OPEN, (OPEN[0] + 12, OPEN[1] + 8), ease((f - 0.625) / 0.375))),
                          head={"rotate": keys(3.8, 19, lambda f: 12 * math.sin(math.pi * f))}),
            "slots": {"crest": {"color": [[0, "ffffff00"], [1.2, "ffffffff"]]}},
        },
        "wing_idle": {
            "duration": 2.0,
            "bones": dict(wings(2.0, 20, lambda f: (OPEN[0] + 14 * math.sin(2 * math.pi * f),
                                                    OPEN[1] + 10 * math.sin(2 * math.pi * f - 0.6))),
                          root={"translate": keys(2.0, 20, lambda f: (0, 6 * math.sin(2 * math.pi * f)))}),
        },
        "wing_fly": {
            "duration": 1.5,
            "bones": dict(wings(1.5, 15, lambda f: (OPEN[0] + 45 * math.sin(3 * math.pi * f),
                                                    OPEN[1] + 30 * math.sin(3 * math.pi * f - 0.5))),
                          root={"translate": keys(1.5, 15, lambda f: (0, 40 * f * f))}),
        },
    }
    return {"name": "Phoenix", "width": 240, "height": 240, "bones": bones, "slots": slots, "skins": skins,
            "animations": animations}


def files():
    """What the tool writes: relative path → text."""
    return {os.path.join(FOLDER, "Phoenix.json"): json.dumps(phoenix(), separators=(",", ":")) + "\n"}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "content"))
    parser.add_argument("--content", dest="out")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    made = files()
    if args.check:
        problems = []
        for relative, text in made.items():
            path = os.path.join(args.out, relative)
            if not os.path.exists(path):
                problems.append(f"missing from content/: {relative}")
                continue
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    problems.append(f"differs: {relative}")
        folder = os.path.join(args.out, FOLDER)
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if os.path.join(FOLDER, name) not in made:
                problems.append(f"not made by this tool: {os.path.join(FOLDER, name)}")
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    for relative, text in made.items():
        path = os.path.join(args.out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
