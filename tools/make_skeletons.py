#!/usr/bin/env python3
"""Writes the game's 2D skeletons under content/Skeletons/:

    python3 tools/make_skeletons.py                 # into content/
    python3 tools/make_skeletons.py --out /tmp/c    # into another folder
    python3 tools/make_skeletons.py --check         # fails when content/ differs from what it would write

A skeleton is our own simple JSON form, read by the engine's skeletal animation player:

    {"name", "width", "height",
     "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}],   parents first
     "slots": [{"name", "bone", "attachment", "color"}],                                 in draw order
     "skins": {skin: {slot: {attachment: {"x", "y", "rotation", "width", "height", "color", "image"}}}},
     "animations": {name: {"duration",
                           "bones": {bone: {"rotate": [[t, degrees]], "translate": [[t, x, y]],
                                            "scale": [[t, x, y]]}},
                           "slots": {slot: {"color": [[t, "rrggbbaa"]]}}}}}

Units are the skeleton's own (y up, degrees counter-clockwise); colours are "rrggbbaa". Keys are
linear between their times; a timeline holds its first key before it and its last after it. A
region's "image" names its picture, "Skeletons/<name>/<image>.png" beside the skeleton: light grey
shapes that the region's colour tints (without one the region is a plain rectangle of its colour).

The phoenix of the arena: a body, a head with its crest, a tail of three feathers and two wings of
two parts each, in a "default" skin of embers and gold and an "ash" skin; its animations are the
wings folded ("wing_initial"), unfolding ("wing_opening"), beating slowly ("wing_idle", a loop) and
beating hard to take off ("wing_fly"). The koi of the daily quest's pond: a body, head, fins and a
tail of three bones (the body's bone "Koi_Body6", the tail's first "Tail_Parent"), a skin per koi skin, six
idle swims ("Idle_1" … "Idle_6"), the claimed koi's swim ("NewKoi") and the collection card's idles
("Card/Card_Idle", "Card/Card_Idle_Selected"). The profile's nine avatars ("AvatarOwl" …
"AvatarLotus"): a bone per part of the figures of make_profile_content.py, regions in their
palette's shades over the pictures "disc", "leaf" and "tri", and one seamless loop "idle". The vases of
the vase-repair event ("Kintsugi_Heron" … "Kintsugi_Plain", one per vase of the game's vase
catalogue, with the same profiles, heights and seams): the gold glue lines along each seam and
crack, a bone and a plain gold slot per short segment, each animation of the main track keying every
segment's x scale (0 until glued);
"{Name}Glue/Initial_{n}" holds the lines of stages 1 to n − 1 glued, "{Name}Glue/Step_{n}" grows
stage n's lines segment after segment over the others glued, "{Name}Completed" holds every line and
"{Name}Gold" (played over them on a second track) swells them as the vase turns gold. Everything here
is made from these numbers; nothing is read.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import artwork  # noqa: E402
from levelgen.artwork import between, ease  # noqa: E402
from levelgen.pictures import clamp, edge  # noqa: E402
import make_profile_content as profile  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = "Skeletons"


def bone(name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0):
    b = {"name": name, "x": x, "y": y, "rotation": rotation, "scaleX": 1.0, "scaleY": 1.0, "length": length}
    if parent:
        b["parent"] = parent
    return b


def region(width, height, color, x=0.0, y=0.0, rotation=0.0, image=None):
    r = {"x": x, "y": y, "rotation": rotation, "width": width, "height": height, "color": color}
    if image:
        r["image"] = image
    return r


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
        bone("tailL", "tail", 6, 0, 25, 60),
        bone("tailM", "tail", 6, 0, 0, 70),
        bone("tailR", "tail", 6, 0, -25, 60),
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
            "tailL": {"tailL": region(60, 14, feather, 30, 0, image="feather")},
            "tailM": {"tailM": region(70, 16, tip, 35, 0, image="feather")},
            "tailR": {"tailR": region(60, 14, feather, 30, 0, image="feather")},
            "wingUpperL": {"wingUpperL": region(74, 30, wing, 35, 0, image="wingUpperL")},
            "wingLowerL": {"wingLowerL": region(74, 22, tip, 35, 0, image="wingLowerL")},
            "wingUpperR": {"wingUpperR": region(74, 30, wing, 35, 0, image="wingUpperR")},
            "wingLowerR": {"wingLowerR": region(74, 22, tip, 35, 0, image="wingLowerR")},
            "body": {"body": region(80, 36, body, 35, 0, image="body")},
            "head": {"head": region(34, 28, head, 16, 0, image="head")},
            "crest": {"crest": region(26, 10, tip, 12, 0, image="crest")},
        }

    skins = {
        "default": skin("e8562aff", "f07a2aff", "ffd166ff", "c93a1eff", "ffb347ff"),
        "ash": skin("6b6b6bff", "8a8a8aff", "c8c8c8ff", "4a4a4aff", "a0a0a0ff"),
    }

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


# The phoenix's slot pictures: light grey shapes (their alpha the outline) that the skins' colours
# tint, so one picture serves every skin. u runs along the bone from its root, v across (down in the
# picture); a right-hand wing is its left one turned over, as the bones mirror each other.

def feather_picture(u, v, pixel):
    """A feather: a leaf with a darker shaft and slanted barbs."""
    across = abs(v - 0.5)
    half = 0.48 * math.sin(math.pi * clamp(u * 0.92 + 0.04)) ** 0.55
    a = edge(across - half, pixel)
    barbs = 0.5 + 0.5 * math.cos(2 * math.pi * (u * 9 - across * 5))
    shaft = 1 - edge(across - 0.05, pixel) * 0.35
    return (0.78 + 0.22 * barbs) * shaft, a


def wing_upper_picture(u, v, pixel):
    """The inner wing: a broad rounded piece whose lower edge is a row of covert scallops."""
    bottom = 0.74 + 0.2 * abs(math.sin(5 * math.pi * u))
    top = 0.08 + 0.25 * (1 - clamp(u * 3)) ** 2
    d = max(top - v, v - bottom, -u, u - 0.98)
    a = edge(d, pixel)
    rows = 0.5 + 0.5 * math.cos(2 * math.pi * (v * 3 + 0.5 * abs(math.sin(5 * math.pi * u))))
    return 0.96 - 0.22 * v + 0.06 * rows, a


def wing_lower_picture(u, v, pixel):
    """The outer wing: four primaries side by side, the outer ones longer, each with its shaft."""
    value, alpha = 0.0, 0.0
    for k in range(4):
        centre = 0.18 + 0.21 * k
        length = 0.78 + 0.07 * k
        along = u / length
        half = 0.12 * math.sin(math.pi * clamp(along * 0.9 + 0.08)) ** 0.5
        across = abs(v - centre - 0.08 * along * along)
        a = edge(across - half, pixel) * edge(along - 1, pixel / length)
        if a > alpha:
            alpha = a
            value = 0.82 + 0.18 * along - 0.3 * edge(across - 0.015, pixel)
    return value, alpha


def body_picture(u, v, pixel):
    """The body: a spindle with rows of scales and a lighter breast."""
    x, y = (u - 0.5) / 0.5, (v - 0.5) / 0.5
    d = (math.hypot(x, y * 1.05) - 1) * 0.5
    a = edge(d, pixel)
    row = math.floor(u * 8)
    scale = math.hypot((u * 8 - row - 0.5) * 0.6, ((v * 5 + 0.5 * (row % 2)) % 1) - 0.5)
    edge_dark = 1 - 0.2 * clamp(1 - abs(scale - 0.42) / 0.08)
    breast = 0.12 * math.exp(-((v - 0.5) / 0.2) ** 2)
    return (0.8 + breast) * edge_dark, a


def head_picture(u, v, pixel):
    """The head from the front: round, two dark eyes and a small beak."""
    d = math.hypot(u - 0.55, v - 0.5) - 0.44
    beak = max(abs(v - 0.5) - 0.16 * clamp((u - 0.05) / 0.35), 0.05 - u, u - 0.4)
    a = max(edge(d, pixel), edge(beak, pixel))
    eye = max(edge(math.hypot(u - 0.62, v - 0.3) - 0.08, pixel), edge(math.hypot(u - 0.62, v - 0.7) - 0.08, pixel))
    value = 0.95 - 0.75 * eye
    if edge(beak, pixel) > 0.5:
        value = 1.0
    return value, a


def crest_picture(u, v, pixel):
    """The crest: three plumes fanning out from the head."""
    alpha = 0.0
    for lean in (-0.28, 0.0, 0.28):
        across = abs(v - 0.5 - lean * u)
        half = 0.16 * math.sin(math.pi * clamp(u)) ** 0.7
        alpha = max(alpha, edge(across - half, pixel))
    return 0.85 + 0.15 * u, alpha


def turned_over(picture):
    return lambda u, v, pixel: picture(u, 1 - v, pixel)


PHOENIX_PICTURES = {
    "feather": (feather_picture, 128, 32),
    "wingUpperL": (turned_over(wing_upper_picture), 144, 64),
    "wingUpperR": (wing_upper_picture, 144, 64),
    "wingLowerL": (turned_over(wing_lower_picture), 144, 48),
    "wingLowerR": (wing_lower_picture, 144, 48),
    "body": (body_picture, 144, 64),
    "head": (head_picture, 64, 56),
    "crest": (crest_picture, 56, 24),
}


# The koi of the daily quest's pond, seen from above with its head up: a body with its head, two
# pectoral fins, a tail of two segments and a forked tail fin, and up to three patches on its back.
# One skin per koi skin of the collection (tools/make_pond_content.py's colours, so the pond's
# pictures and the skeleton agree), "default" the fallback koi. Its animations are six idle swims
# ("Idle_1" … "Idle_6", each played once): the tail sways at its own pace and reach, the body bends against it
# and the fins paddle, from a slow glide to a brisk beat.
KOI_IDLES = [   # (seconds per beat, tail sway in degrees, body bend, fin paddle)
    (2.4, 10.0, 3.0, 14.0),
    (2.0, 14.0, 4.0, 18.0),
    (1.6, 18.0, 5.0, 22.0),
    (3.0, 8.0, 2.0, 10.0),
    (1.2, 22.0, 6.0, 26.0),
    (2.2, 12.0, 8.0, 16.0),
]
KOI_BEATS = 3
# The bones the pond's claim effects follow keep the names the pond looks for: the body's and the
# tail's first bone.
KOI_BONES = {"body": "Koi_Body6", "tail1": "Tail_Parent"}
KOI_PATCHES = [(14.0, 3.0), (-2.0, -4.0), (8.0, -10.0)]   # (x along the body, y across) of each patch


def hex_colour(rgb, alpha=1.0):
    return "".join(f"{round(max(0.0, min(1.0, c)) * 255):02x}" for c in (*rgb, alpha))


def koi_swim(duration, steps, wave, sway, bend, paddle):
    """One swim of the koi: wave(lag, reach) gives each bone's sway over the swim, the tail's parts
    each a little later and wider than the one before, the body against them, the fins in turn."""
    return {"duration": round(duration, 4), "bones": {
        KOI_BONES["tail1"]: {"rotate": keys(duration, steps, wave(0.0, sway * 0.6))},
        "tail2": {"rotate": keys(duration, steps, wave(0.7, sway))},
        "tailFin": {"rotate": keys(duration, steps, wave(1.4, sway * 1.2))},
        KOI_BONES["body"]: {"rotate": keys(duration, steps, wave(math.pi, bend))},
        "finL": {"rotate": keys(duration, steps, wave(0.3, paddle))},
        "finR": {"rotate": keys(duration, steps, wave(0.3 + math.pi, paddle))},
    }}


def koi():
    import make_pond_content   # the skins' colours
    body, tail = KOI_BONES["body"], KOI_BONES["tail1"]
    bones = [
        bone("root"),
        bone(body, "root", 0, -6, 90, 30),
        bone("head", body, 30, 0, 0, 12),
        bone("finL", body, 14, 8, 150, 14),
        bone("finR", body, 14, -8, -150, 14),
        bone(tail, "root", 0, -6, -90, 16),
        bone("tail2", tail, 16, 0, 0, 12),
        bone("tailFin", "tail2", 12, 0, 0, 16),
    ]
    draw = ["finL", "finR", "tailFin", "tail2", "tail1", "body", "head", "patch1", "patch2", "patch3"]
    slots = [{"name": s, "bone": KOI_BONES.get(s, s) if not s.startswith("patch") else body, "attachment": s,
              "color": "ffffffff"} for s in draw]

    def skin(body, patch, patches):
        fin = hex_colour(make_pond_content.mix(body, (1, 1, 1), 0.3), 0.75)
        main = hex_colour(body)
        out = {
            "finL": {"finL": region(14, 9, fin, 6, 0, image="koiFin")},
            "finR": {"finR": region(14, 9, fin, 6, 0, image="koiFin")},
            "tailFin": {"tailFin": region(18, 26, fin, 7, 0, image="koiTailFin")},
            "tail2": {"tail2": region(16, 14, main, 6, 0, image="koiTail")},
            "tail1": {"tail1": region(20, 22, main, 8, 0, image="koiTail")},
            "body": {"body": region(34, 30, main, 14, 0, image="koiBody")},
            "head": {"head": region(14, 22, hex_colour(make_pond_content.mix(body, (0.2, 0.2, 0.2), 0.12)), 3, 0,
                                    image="koiHead")},
        }
        for k in range(min(patches, len(KOI_PATCHES))):
            x, y = KOI_PATCHES[k]
            out[f"patch{k + 1}"] = {f"patch{k + 1}": region(11, 14, hex_colour(patch), x, y, image="koiPatch")}
        return out

    skins = {"default": skin((0.98, 0.6, 0.3), (0.99, 0.95, 0.9), 2)}
    content = os.path.join(REPO, "content")
    for name, (body, patch, patches) in sorted(make_pond_content.skins(content).items()):
        skins[name] = skin(body, patch, patches)

    # Each idle is KOI_BEATS beats, played once: the pond starts the next one when it ends.
    animations = {}
    for i, (beat, sway, bend, paddle) in enumerate(KOI_IDLES):
        duration = beat * KOI_BEATS

        def wave(lag, reach):
            return lambda f: reach * math.sin(2 * math.pi * KOI_BEATS * f - lag) * math.sin(math.pi * f) ** 0.3
        steps = 12 * KOI_BEATS
        animations[f"Idle_{i + 1}"] = koi_swim(duration, steps, wave, sway, bend, paddle)
    # On a card of the koi collection the koi idles in place: "Card/Card_Idle" a slow sway that loops
    # without a seam, "Card/Card_Idle_Selected" two brisk beats, played once when the koi is chosen.
    # In the pond a koi just claimed swims "NewKoi": three brisk, wide beats that loop without a seam.
    for name, (beat, sway, bend, paddle), beats in (("Card/Card_Idle", KOI_IDLES[0], 1),
                                                    ("Card/Card_Idle_Selected", KOI_IDLES[4], 2),
                                                    ("NewKoi", (1.0, 24.0, 7.0, 28.0), 3)):
        duration = beat * beats

        def loop_wave(lag, reach, beats=beats):
            return lambda f: reach * math.sin(2 * math.pi * beats * f - lag)
        steps = 12 * beats
        animations[name] = koi_swim(duration, steps, loop_wave, sway, bend, paddle)
    return {"name": "Koi", "width": 40, "height": 80, "bones": bones, "slots": slots, "skins": skins,
            "animations": animations}


# The koi's slot pictures, light grey shapes as the phoenix's: u along the bone, v across.

def koi_body_picture(u, v, pixel):
    across = abs(v - 0.5) * 2
    half = 0.95 * math.sin(math.pi * clamp(0.15 + 0.85 * u)) ** 0.6
    return 0.92 + 0.08 * (1 - across), edge(across - half, pixel)


def koi_head_picture(u, v, pixel):
    across = abs(v - 0.5) * 2
    half = 0.92 * math.sqrt(clamp(1 - u * u))
    return 0.9, edge(across - half, pixel)


def koi_tail_picture(u, v, pixel):
    across = abs(v - 0.5) * 2
    half = 0.95 - 0.45 * u
    return 0.92, edge(max(across - half, -u, u - 1), pixel)


def koi_tail_fin_picture(u, v, pixel):
    across = abs(v - 0.5) * 2
    # A fan that widens to its end, forked by a notch in the middle.
    half = 0.25 + 0.75 * u
    notch = across - (u - 0.55) * 1.4
    return 0.95, edge(max(across - half, -u, u - 1, -notch if u > 0.55 else -1), pixel)


def koi_fin_picture(u, v, pixel):
    across = abs(v - 0.5) * 2
    half = 0.9 * math.sin(math.pi * clamp(u)) ** 0.5
    return 0.95, edge(across - half, pixel)


def koi_patch_picture(u, v, pixel):
    d = math.hypot(u - 0.5, v - 0.5) * 2
    return 1.0, edge(d - 0.9 - 0.08 * math.sin(7 * u + 3 * v), pixel)


KOI_PICTURES = {
    "koiBody": (koi_body_picture, 68, 60),
    "koiHead": (koi_head_picture, 28, 44),
    "koiTail": (koi_tail_picture, 40, 44),
    "koiTailFin": (koi_tail_fin_picture, 36, 52),
    "koiFin": (koi_fin_picture, 28, 18),
    "koiPatch": (koi_patch_picture, 22, 28),
}


# The profile's avatars: one skeleton "Avatar<Name>" per figure of make_profile_content.py, a bone
# per part (at the part's place, under the root) with its region in the palette's shade, and one
# animation, "idle", a seamless loop of the parts' swings, bobs and pulses.

def avatar(name, hue, saturation, parts):
    colours = profile.palette(hue, saturation)
    bones = [bone("root")]
    slots = []
    skin = {}
    timelines = {}
    steps = 24
    duration = profile.LOOP_SECONDS
    for part, shape, x, y, width, height, rotation, level, (kind, amount, phase) in parts:
        bones.append(bone(part, "root", x, y))
        slots.append({"name": part, "bone": part, "attachment": part, "color": "ffffffff"})
        skin[part] = {part: region(width, height, colours[f"Primary{level}"], 0, 0, rotation, image=shape)}

        def wave(f, amount=amount, phase=phase):
            return amount * math.sin(2 * math.pi * (f + phase))
        if kind == "rotate":
            timelines[part] = {"rotate": keys(duration, steps, wave)}
        elif kind == "bob":
            timelines[part] = {"translate": keys(duration, steps, lambda f, wave=wave: (0, wave(f)))}
        else:
            timelines[part] = {"scale": keys(duration, steps, lambda f, wave=wave: (1 + wave(f), 1 + wave(f)))}
    return {"name": "Avatar" + name, "width": profile.FIGURE, "height": profile.FIGURE, "bones": bones, "slots": slots,
            "skins": {"default": skin}, "animations": {"idle": {"duration": duration, "bones": timelines}}}


# The vases of the vase-repair event. The profiles, heights and seams are those of the game's vase
# catalogue (game/seasonal/SeasonalContent.cpp): a vase's pieces lie in its unit box (x, y from 0 to
# 1, y up) and its picture is VaseHeight times as high as it is wide. The skeleton's units are a
# hundredth of the vase's width, its origin at the picture's middle.
VASE_STAGES = 5
VASE_GOLD = "d4a93aff"
VASE_LINE = 1.7            # the glue lines' thickness, in hundredths of the vase's width
VASE_STEP_SECONDS = 1.2    # a stage's lines grow over this long
VASES = [  # name, foot, belly, neck, lip, belly height (the catalogue's order gives each its index)
    ("Heron", 0.16, 0.34, 0.12, 0.18, 0.45),
    ("Wave", 0.2, 0.4, 0.22, 0.3, 0.35),
    ("Moon", 0.18, 0.44, 0.16, 0.2, 0.55),
    ("Reed", 0.14, 0.24, 0.14, 0.2, 0.5),
    ("Ember", 0.2, 0.36, 0.2, 0.26, 0.4),
    ("Tutorial", 0.2, 0.36, 0.2, 0.24, 0.45),
    ("Plain", 0.2, 0.36, 0.2, 0.24, 0.45),
]


def vase_half_width(profile, y):
    _, foot, belly, neck, lip, belly_at = profile
    if y <= belly_at:
        return foot + (belly - foot) * math.sin(y / belly_at * 1.5707964)
    t = (y - belly_at) / (1 - belly_at)
    narrowed = belly + (neck - belly) * (1 - math.cos(min(t / 0.8, 1.0) * 3.1415927)) / 2
    return narrowed if t <= 0.8 else neck + (lip - neck) * (t - 0.8) / 0.2


def vase_seam(level, u, index):
    """The height of seam `level` (1 to 4 between the stages' bands) at u across the vase."""
    return level / VASE_STAGES + 0.03 * math.sin(9.0 * u + 1.7 * index + 2.3 * level)


def vase_point(profile, u, y):
    return 0.5 + (u - 0.5) * 2 * vase_half_width(profile, y), y


def vase_lines(profile, index):
    """Stage n's glue lines (n from 1): the crack splitting its band (straight, as the pieces' outlines
    have it), and the seam below it from stage 2 on, each a polyline of unit-box points."""
    lines = {}
    for stage in range(1, VASE_STAGES + 1):
        band = stage - 1
        crack = 0.5 + 0.12 * math.sin(2.1 * (index + band))
        low = 0.0 if band == 0 else vase_seam(band, crack, index)
        high = 1.0 if band == VASE_STAGES - 1 else vase_seam(band + 1, crack, index)
        (ax, ay), (bx, by) = vase_point(profile, crack, low), vase_point(profile, crack, high)
        polylines = [[(ax + (bx - ax) * i / 4, ay + (by - ay) * i / 4) for i in range(5)]]
        if band > 0:
            polylines.append([vase_point(profile, i / 8, vase_seam(band, i / 8, index)) for i in range(9)])
        lines[stage] = polylines
    return lines


def vase(index):
    profile = VASES[index]
    name = profile[0]
    height = 2 * (0.5 + 0.05 * (index % 3))
    bones = [bone("root")]
    slots = []
    skin = {}
    segments = {}   # stage → bone names in growing order
    for stage, polylines in vase_lines(profile, index).items():
        names = segments.setdefault(stage, [])
        for line, points in enumerate(polylines):
            for k in range(len(points) - 1):
                (x0, y0), (x1, y1) = points[k], points[k + 1]
                ax, ay = (x0 - 0.5) * 100, (y0 - 0.5) * 100 * height
                bx, by = (x1 - 0.5) * 100, (y1 - 0.5) * 100 * height
                length = math.hypot(bx - ax, by - ay)
                part = f"Glue{stage}_{line}_{k}"
                bones.append(bone(part, "root", round(ax, 3), round(ay, 3), round(math.degrees(math.atan2(by - ay, bx - ax)), 3), round(length, 3)))
                slots.append({"name": part, "bone": part, "attachment": part, "color": "ffffffff"})
                # A little longer than the segment, so that the segments of a line meet.
                skin[part] = {part: region(round(length + VASE_LINE / 2, 3), VASE_LINE, VASE_GOLD, round(length / 2, 3), 0)}
                names.append(part)
    # Every animation of the main track keys every line: x scale 1 for a glued one, 0 for the rest.
    def held(upto):
        return {part: {"scale": [[0, 1 if stage < upto else 0, 1]]} for stage in segments for part in segments[stage]}

    animations = {}
    for n in range(0, VASE_STAGES + 1):
        animations[f"{name}Glue/Initial_{n}"] = {"duration": 0.1, "bones": held(n)}
    for n in range(1, VASE_STAGES + 1):
        timelines = held(n)
        growing = segments[n]
        for k, part in enumerate(growing):
            start = VASE_STEP_SECONDS * k / len(growing)
            end = VASE_STEP_SECONDS * (k + 1) / len(growing)
            timelines[part] = {"scale": [[0, 0, 1], [round(start, 4), 0, 1], [round(end, 4), 1, 1]]}
        animations[f"{name}Glue/Step_{n}"] = {"duration": VASE_STEP_SECONDS, "bones": timelines}
    animations[f"{name}Completed"] = {"duration": 0.1, "bones": held(VASE_STAGES + 1)}
    swell = [[0, 1, 1], [0.8, 1, 2.4], [2.0, 1, 1.6]]
    animations[f"{name}Gold"] = {"duration": 2.0, "bones": {part: {"scale": swell} for stage in segments for part in segments[stage]}}
    return {"name": "Kintsugi_" + name, "width": 100, "height": round(100 * height, 3), "bones": bones, "slots": slots,
            "skins": {"default": skin}, "animations": animations}


def files():
    """What the tool writes: relative path → bytes."""
    made = {os.path.join(FOLDER, "Phoenix.json"): (json.dumps(phoenix(), separators=(",", ":")) + "\n").encode("utf-8")}
    for name, (shape, width, height) in PHOENIX_PICTURES.items():
        made[os.path.join(FOLDER, "Phoenix", name + ".png")] = artwork.grey(shape, width, height)
    made[os.path.join(FOLDER, "Koi.json")] = (json.dumps(koi(), separators=(",", ":")) + "\n").encode("utf-8")
    for name, (shape, width, height) in KOI_PICTURES.items():
        made[os.path.join(FOLDER, "Koi", name + ".png")] = artwork.grey(shape, width, height)
    for name, hue, saturation, parts in profile.AVATARS:
        made[os.path.join(FOLDER, "Avatar" + name + ".json")] = (
            json.dumps(avatar(name, hue, saturation, parts), separators=(",", ":")) + "\n").encode("utf-8")
        for shape in sorted({part[1] for part in parts}):
            made[os.path.join(FOLDER, "Avatar" + name, shape + ".png")] = artwork.grey(profile.shape_picture(shape), 64, 64)
    for index, shape in enumerate(VASES):
        made[os.path.join(FOLDER, "Kintsugi_" + shape[0] + ".json")] = (
            json.dumps(vase(index), separators=(",", ":")) + "\n").encode("utf-8")
    return made


def main(argv=None):
    return artwork.command(__doc__.splitlines()[0], files, [FOLDER], REPO, argv)


if __name__ == "__main__":
    raise SystemExit(main())
