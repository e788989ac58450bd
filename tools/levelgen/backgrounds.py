"""The set backgrounds: one picture per chapter set, the arena, the daily set and the fallback
("intro"), each also as a low-resolution variant, written as PNG files under "Backgrounds/".

A picture is a few layers in the set's hue and saturation (the same pair its colour table is made
from): a sky gradient, stars on night skies, a soft sun or moon, two rows of hills, mist over the
far hills and water with light lines at the bottom. Where a set stands within its region picks the
time of day and the scenery's shape (seeded by the picture's name), so every set has its own
picture, and the same name always gives the same bytes. The hill lines, the sun or moon's rim and
the stars are anti-aliased by their coverage of each pixel, so that their edges stay smooth when
the game magnifies the picture.

The pictures are small (the game scales them to the screen) and kept to few colours per row, so
that the whole folder stays around a few megabytes."""
import colorsys
import math
import struct
import zlib

from . import sets
from .rng import Rng

FOLDER = "Backgrounds"
SIZE = (144, 312)       # width, height of a picture in pixels
LOW_SIZE = (72, 156)    # the low-resolution variant
# A low-resolution variant is named by its picture's name and this suffix: the explore gallery
# finds the full picture by removing "lowres" from its portal's picture name.
LOW_SUFFIX = "lowres"
# (sky top lightness, sky horizon lightness, hill lightness, stars, light disc lightness)
TIMES = [
    ("dawn", 0.62, 0.84, 0.46, False, 0.95),
    ("day", 0.70, 0.88, 0.50, False, 0.97),
    ("dusk", 0.38, 0.70, 0.32, False, 0.90),
    ("night", 0.10, 0.30, 0.16, True, 0.88),
]


def background_list():
    """[(resource name, hue, saturation, time index)] for every picture, low variants included."""
    out = []
    f = sets.FALLBACK
    out.append((f["background"], f["hue"], f["saturation"], 0))
    for n in range(1, len(sets.REGIONS) * sets.SETS_PER_REGION + 1):
        region_key, _, hue, saturation = sets.REGIONS[(n - 1) // sets.SETS_PER_REGION]
        j = (n - 1) % sets.SETS_PER_REGION
        name = f"{region_key}{j + 1:02d}"
        time = (j // 3) % len(TIMES)
        if region_key in ("Observatory", "Lagoon", "Tundra"):
            time = 3
        h = hue + (j - 5.5) * 2.0
        out.append((name, h, saturation, time))
        out.append((name + LOW_SUFFIX, h, saturation, time))
    for s, time in ((sets.ARENA, 2), (sets.DAILY, 1)):
        out.append((s["background"], s["hue"], s["saturation"], time))
        out.append((s["low"], s["hue"], s["saturation"], time))
    return out


def _rgb(hue, lightness, saturation):
    return colorsys.hls_to_rgb((hue % 360.0) / 360.0, max(0.0, min(1.0, lightness)), max(0.0, min(1.0, saturation)))


def _byte3(rgb):
    return bytes(max(0, min(255, round(c * 255))) for c in rgb)


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _seed(name):
    h = 2166136261
    for ch in name.encode("utf-8"):
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h


def _ridge(rng, width, base, amplitude):
    """A hill line: its height (rows from the top) at any x, a sum of three seeded waves."""
    waves = [(0.5 + rng.unit() * 1.5, rng.unit() * 6.283, 0.5 + rng.unit() * 0.5) for _ in range(3)]

    def height(x):
        u = x / width * 6.283
        return base - amplitude * sum(w * math.sin(u * f + p) for f, p, w in waves) / 2.0
    return height


# Edges are anti-aliased by coverage: the pixels a hill line or a star crosses are sampled at
# SUB × SUB positions (a hill's line is worked out once per sub-column), the sun or moon's rim is
# blended by its distance from the pixel's centre over one pixel. A star is a small disc.
SUB = 4
STAR_RADIUS = 0.7


class _Hill:
    """The share of each pixel lying below a hill line (the hill), from the line's height at each
    sub-column of the pixel's column."""

    def __init__(self, height, width):
        self.heights = [[height(x + (i + 0.5) / SUB) for i in range(SUB)] for x in range(width)]
        self.top = [min(h) for h in self.heights]
        self.bottom = [max(h) for h in self.heights]

    def coverage(self, x, y):
        if y + 1 <= self.top[x]:
            return 0.0
        if y >= self.bottom[x]:
            return 1.0
        # The sub-rows of each sub-column whose centres lie below the line.
        return sum(min(SUB, max(0, math.floor((y + 1 - h) * SUB + 0.5))) for h in self.heights[x]) / (SUB * SUB)


def _stars(rng, name, width, height, horizon):
    """{(x, y): (coverage, brightness)} of the pixels the stars of a night sky cover. Each star lies
    at a seeded place within its pixel (drawn from a stream of its own, so that the rest of the
    scenery keeps its draws) and spreads over the pixels its disc touches; where two stars touch a
    pixel, the brighter share stays."""
    places = set()
    for _ in range(width * height // 260):
        places.add((rng.below(width), rng.below(horizon)))
    within = Rng(_seed(name.removesuffix(LOW_SUFFIX)), 48)
    out = {}
    for x, y in sorted(places):
        cx, cy = x + 0.25 + within.unit() * 0.5, y + 0.25 + within.unit() * 0.5
        brightness = 0.55 + 0.4 * ((x * 7 + y) % 5) / 4
        for py in range(max(0, y - 1), y + 2):
            for px in range(max(0, x - 1), min(width, x + 2)):
                inside = sum(1 for i in range(SUB) for j in range(SUB)
                             if math.hypot(px + (i + 0.5) / SUB - cx, py + (j + 0.5) / SUB - cy) <= STAR_RADIUS)
                cover = inside / (SUB * SUB)
                kept = out.get((px, py))
                if inside and (kept is None or cover * brightness > kept[0] * kept[1]):
                    out[(px, py)] = (cover, brightness)
    return out


def picture(name, hue, saturation, time, size):
    """The RGB rows of one picture: a list of `height` byte strings of 3 × width bytes."""
    width, height = size
    # The variants of one picture share its scenery: the seed is the full picture's name.
    rng = Rng(_seed(name.removesuffix(LOW_SUFFIX)), 47)
    _, top_l, horizon_l, hill_l, stars, disc_l = TIMES[time]
    sky_top = _rgb(hue + 20, top_l, saturation * 0.9)
    sky_horizon = _rgb(hue - 15, horizon_l, saturation * 0.7)
    far = _rgb(hue + 8, hill_l + 0.14, saturation * 0.55)
    near = _rgb(hue - 6, hill_l, saturation * 0.8)
    water = _rgb(hue + 25, hill_l + 0.06, saturation * 0.9)
    mist = _rgb(hue, min(0.95, horizon_l + 0.08), saturation * 0.3)
    horizon = int(height * (0.52 + rng.unit() * 0.08))
    water_top = int(height * (0.80 + rng.unit() * 0.06))
    far_hill = _Hill(_ridge(rng, width, horizon, height * 0.06), width)
    near_hill = _Hill(_ridge(rng, width, horizon + height * 0.12, height * 0.05), width)
    disc_x = width * (0.2 + rng.unit() * 0.6)
    disc_y = height * (0.14 + rng.unit() * 0.16)
    disc_r = width * (0.06 + rng.unit() * 0.04)
    disc = _rgb(hue + 40, disc_l, saturation * 0.4)
    star_cover = _stars(rng, name, width, height, horizon) if stars else {}
    rows = []
    for y in range(height):
        t = min(1.0, y / max(1, horizon))
        sky = _mix(sky_top, sky_horizon, t * t)
        # Mist hangs over the far hills, thickest just above the near ones.
        m = max(0.0, 1.0 - abs(y - (horizon + height * 0.08)) / (height * 0.10)) * 0.45
        far_c = _mix(_mix(far, sky_horizon, 0.25), mist, m)
        near_c = _mix(near, mist, m * 0.4)
        sky_c = _mix(sky, mist, m * 0.6)
        if y >= water_top:
            depth = (y - water_top) / max(1, height - water_top)
            c = _mix(_mix(water, sky_horizon, 0.35 * (1 - depth)), near, depth * 0.5)
            row = bytearray(_byte3(c) * width)
            # Light lines on the water: a few short bright strokes per band of rows.
            if (y - water_top) % 4 == 1:
                light = _byte3(_mix(c, sky_horizon, 0.6))
                for _ in range(2):
                    x0 = rng.below(width)
                    for x in range(x0, min(width, x0 + 3 + rng.below(width // 6 + 1))):
                        row[3 * x:3 * x + 3] = light
            rows.append(bytes(row))
            continue
        sky_b, far_b, near_b = _byte3(sky_c), _byte3(far_c), _byte3(near_c)
        dy = y + 0.5 - disc_y
        row = bytearray()
        for x in range(width):
            near_share = near_hill.coverage(x, y)
            if near_share == 1.0:
                row += near_b
                continue
            far_share = far_hill.coverage(x, y)
            if far_share == 1.0 and near_share == 0.0:
                row += far_b
                continue
            # The sky behind the hills: the sun or moon with its glow, a star, or the gradient.
            back, plain = sky_c, True
            d = math.hypot(x + 0.5 - disc_x, dy)
            if d < disc_r * 2.2 + 1:
                body = min(1.0, max(0.0, disc_r - d + 0.5))
                halo = max(0.0, 1.0 - max(0.0, d - disc_r) / (disc_r * 1.2)) * 0.5
                back, plain = _mix(sky_c, disc, body + (1 - body) * halo), False
            elif (x, y) in star_cover:
                cover, brightness = star_cover[(x, y)]
                back, plain = _mix(sky_c, (1, 1, 1), cover * brightness), False
            if plain and far_share == 0.0 and near_share == 0.0:
                row += sky_b
                continue
            row += _byte3(_mix(_mix(back, far_c, far_share), near_c, near_share))
        rows.append(bytes(row))
    return rows


def png(rows, width, height):
    """An RGB PNG of the rows (each row by the "Up" filter, its difference from the row above, which
    suits the vertical gradients; deflate at level 9; the bytes depend on zlib only)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    above = bytes(len(rows[0])) if rows else b""
    filtered = []
    for r in rows:
        filtered.append(b"\x02" + bytes((x - y) & 0xFF for x, y in zip(r, above)))
        above = r
    raw = b"".join(filtered)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def build(entry):
    """(resource path, PNG bytes) of one entry of background_list()."""
    name, hue, saturation, time = entry
    size = LOW_SIZE if name.endswith(LOW_SUFFIX) else SIZE
    return f"{FOLDER}/{name}.png", png(picture(name, hue, saturation, time, size), *size)


ANIMATION_CONFIG_PATH = "Presentation/BackgroundAnimationConfig.json"


def _rgba(hue, lightness, saturation, alpha):
    r, g, b = _rgb(hue, lightness, saturation)
    return [round(r, 3), round(g, 3), round(b, 3), alpha]


def _particles(color, size, rate, lifetime, speed, radius, y, unscaled=False, tier=False):
    """One particle system of a layer, in world units of the background (the picture is 10 tall)."""
    return {"color": color, "size": size, "rate": rate, "lifetime": lifetime, "speed": speed,
            "radius": radius, "y": y, "unscaledTime": unscaled, "tierDependent": tier}


def _layer(hue, saturation, time, water=True, aurora=False):
    """The animated layer of a family of pictures: drifting motes (fireflies at night, petals or
    pollen by day), a slow mist of large soft particles (switched off on tiers without fog), and
    the water and aurora surfaces when the picture has them."""
    night = TIMES[time][4]
    motes = _particles(_rgba(hue + 40, 0.85 if night else 0.92, 0.8, 0.9), 0.09 if night else 0.07,
                       6.0, 5.0, 0.25, 4.0, 1.0)
    mist = _particles(_rgba(hue, 0.9, 0.2, 0.25), 1.2, 0.8, 8.0, 0.12, 3.5, -0.6, tier=True)
    return {"particles": [motes, mist],
            "water": _rgba(hue + 25, 0.75, saturation, 0.35) if water else [],
            "aurora": _rgba(hue + 120, 0.65, 0.7, 0.3) if aurora or night else []}


def animation_config():
    """The animated layers: one template name per set index (0 the fallback set, then the chapters,
    the last serving the sets beyond the list) and the fallback, arena and daily layers."""
    templates = {}
    names = []
    f = sets.FALLBACK
    templates["BackgroundAnimation_Intro"] = _layer(f["hue"], f["saturation"], 0)
    names.append("BackgroundAnimation_Intro")
    for region_key, _, hue, saturation in sets.REGIONS:
        name = f"BackgroundAnimation_{region_key}"
        templates[name] = _layer(hue, saturation, 3 if region_key in ("Observatory", "Lagoon", "Tundra") else 1,
                                 aurora=region_key in ("Tundra", "Fjord", "Glade"))
        names += [name] * sets.SETS_PER_REGION
    templates["BackgroundAnimation_Fallback"] = _layer(f["hue"], f["saturation"], 0, water=False)
    a, d = sets.ARENA, sets.DAILY
    templates["BackgroundAnimation_Arena"] = _layer(a["hue"], a["saturation"], 2, aurora=True)
    templates["BackgroundAnimation_Daily"] = _layer(d["hue"], d["saturation"], 1)
    return {"backgroundAnimationNames": names, "fallback": "BackgroundAnimation_Fallback",
            "arena": "BackgroundAnimation_Arena", "daily": "BackgroundAnimation_Daily",
            "templates": templates}
