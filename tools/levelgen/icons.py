"""The button icons: flat white pictograms on a transparent square, written as PNG files under
"Icons/" (settings gear, back arrow, hint bulb and its rays, multiple hint, coin, extra-words book, rewarded play frame, lock,
check mark, daily calendar, explore compass, profile, streak flame, close cross, the events' plant
and vase, and the menu's quest flag, gift box, mini-game stones, dash tea bowl, crossed-out ad frame
and timed offer's stopwatch, the mini-game timer's clock, the koi token's fish, the milestone's star, filled and, for the rating, outlined, the music player's play
mark and note, the gallery's heart, filled and outlined, the round buttons' progress ring and the
tutorials' pointing hand).

Each icon is a union and difference of simple shapes given by their signed distance (negative
inside) in a unit square, y down. A pixel far from every edge is wholly in or out; a pixel near an
edge is covered by the share of its 4 x 4 sub-samples that fall inside, so edges stay smooth when
the game scales the picture. The colour is white everywhere (alpha carries the shape), so that a
tinted, bilinearly magnified icon keeps clean edges; the same shapes always give the same bytes.

The icons are drawn at 96 x 96 pixels, twice the largest size a button shows them at."""
import math
import struct
import zlib

FOLDER = "Icons"
SIZE = 96
SUBSAMPLES = 4


# Shapes: each is a function (x, y) -> signed distance in units of the square.

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(cx, cy, hw, hh, radius=0.0, angle=0.0):
    """A rectangle of half sizes hw x hh centred at (cx, cy), corners rounded, turned by angle."""
    c, s = math.cos(angle), math.sin(angle)

    def d(x, y):
        px, py = x - cx, y - cy
        px, py = abs(px * c + py * s), abs(-px * s + py * c)
        qx, qy = px - hw + radius, py - hh + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def segment(ax, ay, bx, by, r):
    """A capsule: the points within r of the segment a-b."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - r
    return d


def polyline(points, r):
    return union(*(segment(*points[i], *points[i + 1], r) for i in range(len(points) - 1)))


def polygon(points):
    """A simple polygon (even-odd inside test, distance to its nearest edge)."""
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def rounded(shape, r):
    return lambda x, y: shape(x, y) - r


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-h(x, y) for h in holes))


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


# The icons.

def bulbs():
    """The multiple hint: the bulb with a plus at its upper right."""
    plus = union(box(0.80, 0.22, 0.12, 0.035, 0.03), box(0.80, 0.22, 0.035, 0.12, 0.03))
    return union(minus(bulb(), box(0.80, 0.22, 0.17, 0.17, 0.06)), plus)


def rays():
    """The light rays over the hint's bulb: short strokes fanned round its glass."""
    strokes = []
    for degrees in (-150, -120, -90, -60, -30):
        a = math.radians(degrees)
        strokes.append(segment(0.5 + 0.36 * math.cos(a), 0.42 + 0.36 * math.sin(a),
                               0.5 + 0.46 * math.cos(a), 0.42 + 0.46 * math.sin(a), 0.035))
    return union(*strokes)


def gear():
    teeth = [box(0.5, 0.5, 0.075, 0.40, 0.02, k * math.pi / 4) for k in range(4)]
    return minus(union(circle(0.5, 0.5, 0.30), *teeth), circle(0.5, 0.5, 0.12))


def back():
    r = 0.06
    return union(segment(0.26, 0.5, 0.76, 0.5, r), segment(0.26, 0.5, 0.48, 0.28, r), segment(0.26, 0.5, 0.48, 0.72, r))


def bulb():
    glass = union(circle(0.5, 0.40, 0.26), polygon([(0.34, 0.56), (0.66, 0.56), (0.60, 0.70), (0.40, 0.70)]))
    shine = intersect(ring(0.5, 0.40, 0.17, 0.05), box(0.36, 0.30, 0.12, 0.12))
    bands = union(box(0.5, 0.77, 0.11, 0.03, 0.03), box(0.5, 0.86, 0.08, 0.03, 0.03))
    return union(minus(glass, shine), bands)


def coin():
    return minus(circle(0.5, 0.5, 0.47), ring(0.5, 0.5, 0.35, 0.05))


def book():
    # The pages meet at the spine, so that the book's middle is lit.
    left = polygon([(0.08, 0.26), (0.5, 0.34), (0.5, 0.83), (0.08, 0.75)])
    right = polygon([(0.92, 0.26), (0.5, 0.34), (0.5, 0.83), (0.92, 0.75)])
    lines = [segment(x0, y, x1, y + 0.05, 0.018) for y in (0.42, 0.52, 0.62)
             for x0, x1 in ((0.16, 0.38),)] + [segment(0.84, y, 0.62, y + 0.05, 0.018) for y in (0.42, 0.52, 0.62)]
    return minus(rounded(union(left, right), 0.015), *lines)


def rewarded():
    frame = minus(box(0.5, 0.5, 0.42, 0.32, 0.10), box(0.5, 0.5, 0.34, 0.24, 0.05))
    play = rounded(polygon([(0.41, 0.35), (0.66, 0.5), (0.41, 0.65)]), 0.02)
    return union(frame, play)


def lock():
    shackle = intersect(ring(0.5, 0.40, 0.17, 0.08), box(0.5, 0.30, 0.30, 0.18))
    legs = union(box(0.33, 0.45, 0.04, 0.06), box(0.67, 0.45, 0.04, 0.06))
    body = minus(box(0.5, 0.66, 0.28, 0.21, 0.05), circle(0.5, 0.61, 0.06), box(0.5, 0.70, 0.025, 0.08, 0.02))
    return union(shackle, legs, body)


def check():
    return polyline([(0.18, 0.52), (0.40, 0.74), (0.82, 0.28)], 0.075)


def calendar():
    body = minus(box(0.5, 0.56, 0.38, 0.32, 0.07), box(0.5, 0.62, 0.30, 0.20, 0.03))
    tabs = union(box(0.32, 0.22, 0.045, 0.09, 0.04), box(0.68, 0.22, 0.045, 0.09, 0.04))
    days = [box(0.30 + 0.2 * i, 0.55 + 0.15 * j, 0.055, 0.045, 0.015) for j in range(2) for i in range(3)]
    return union(minus(body, *(box(x, 0.22, 0.08, 0.11) for x in (0.32, 0.68))), tabs, *days)


def compass():
    needle = polygon([(0.5, 0.18), (0.60, 0.5), (0.5, 0.82), (0.40, 0.5)])
    south = polygon([(0.5, 0.5), (0.60, 0.5), (0.5, 0.82), (0.40, 0.5)])
    return union(ring(0.5, 0.5, 0.41, 0.07), minus(needle, minus(rounded(south, -0.025), circle(0.5, 0.5, 0.04))))


def profile():
    shoulders = intersect(box(0.5, 0.86, 0.34, 0.30, 0.28), box(0.5, 0.70, 0.40, 0.16))
    return union(circle(0.5, 0.32, 0.17), minus(shoulders, circle(0.5, 0.32, 0.22)))


def flame():
    """An outlined flame: the streak's day count is written inside it."""
    tongue = polygon([(0.27, 0.62), (0.36, 0.40), (0.55, 0.06), (0.60, 0.28), (0.66, 0.22), (0.77, 0.46), (0.75, 0.62)])
    outer = union(circle(0.5, 0.66, 0.27), rounded(tongue, 0.02))
    return minus(outer, rounded(outer, -0.075))


def cross():
    r = 0.065
    return union(segment(0.24, 0.24, 0.76, 0.76, r), segment(0.76, 0.24, 0.24, 0.76, r))


def plant():
    pot = union(polygon([(0.30, 0.64), (0.70, 0.64), (0.63, 0.90), (0.37, 0.90)]), box(0.5, 0.62, 0.23, 0.04, 0.02))
    stem = segment(0.5, 0.58, 0.5, 0.30, 0.03)
    leaf_left = box(0.34, 0.40, 0.15, 0.07, 0.07, math.radians(35))
    leaf_right = box(0.66, 0.28, 0.15, 0.07, 0.07, math.radians(-35))
    return union(pot, stem, leaf_left, leaf_right)


def vase():
    body = union(circle(0.5, 0.62, 0.27), box(0.5, 0.30, 0.10, 0.14), box(0.5, 0.15, 0.17, 0.04, 0.03),
                 box(0.5, 0.88, 0.16, 0.04, 0.02))
    crack = polyline([(0.30, 0.50), (0.42, 0.60), (0.52, 0.54), (0.62, 0.68), (0.74, 0.64)], 0.022)
    return minus(body, crack)


def flag():
    pole = segment(0.28, 0.14, 0.28, 0.88, 0.04)
    cloth = polygon([(0.30, 0.16), (0.52, 0.12), (0.78, 0.20), (0.74, 0.52), (0.52, 0.46), (0.30, 0.50)])
    return union(pole, rounded(cloth, 0.02))


def gift():
    lid = box(0.5, 0.40, 0.38, 0.08, 0.03)
    body = box(0.5, 0.68, 0.32, 0.20, 0.03)
    ribbon = box(0.5, 0.60, 0.05, 0.34)
    bow = union(ring(0.38, 0.22, 0.08, 0.05), ring(0.62, 0.22, 0.08, 0.05))
    return union(minus(union(lid, body), ribbon, box(0.5, 0.49, 0.40, 0.015)), bow)


def stones():
    return union(box(0.5, 0.78, 0.34, 0.11, 0.11), box(0.48, 0.56, 0.25, 0.09, 0.09),
                 box(0.52, 0.37, 0.15, 0.08, 0.08))


def bowl():
    cup = intersect(circle(0.5, 0.50, 0.36), box(0.5, 0.73, 0.40, 0.23))
    foot = box(0.5, 0.88, 0.14, 0.04, 0.02)
    steam = union(polyline([(0.40, 0.40), (0.36, 0.30), (0.42, 0.20), (0.38, 0.10)], 0.03),
                  polyline([(0.60, 0.40), (0.56, 0.30), (0.62, 0.20), (0.58, 0.10)], 0.03))
    return union(minus(cup, box(0.5, 0.50, 0.40, 0.015)), foot, steam)


def crossed(shape):
    """The shape struck through from lower left to upper right, with a gap cut round the stroke."""
    stroke = segment(0.18, 0.86, 0.82, 0.14, 0.05)
    return union(minus(shape, rounded(segment(0.18, 0.86, 0.82, 0.14, 0.0), 0.10)), stroke)


def no_ads():
    return crossed(rewarded())


def phone(screen):
    """A phone's outline with what its screen shows inside."""
    return union(minus(box(0.5, 0.5, 0.25, 0.40, 0.08), box(0.5, 0.5, 0.19, 0.33, 0.03)), screen)


def no_banner():
    """The second no-ads offer's first mark: no band of ads along the bottom of the screen."""
    return crossed(phone(box(0.5, 0.72, 0.13, 0.06, 0.02)))


def no_fullscreen():
    """No ad over the whole screen between levels."""
    return crossed(phone(box(0.5, 0.5, 0.13, 0.27, 0.02)))


def no_breaks():
    """No waiting for an ad: an hourglass, struck through."""
    glass = union(polygon([(0.30, 0.20), (0.70, 0.20), (0.50, 0.50)]), polygon([(0.50, 0.50), (0.70, 0.80), (0.30, 0.80)]))
    bars = union(box(0.5, 0.16, 0.24, 0.04, 0.02), box(0.5, 0.84, 0.24, 0.04, 0.02))
    return crossed(union(glass, bars))


def waves():
    """The calm view's ambient sound: three gentle waves one above the other."""
    def wave(y):
        return polyline([(0.14 + 0.09 * i, y + (0.05 if i % 2 else -0.05)) for i in range(9)], 0.045)
    return union(wave(0.30), wave(0.50), wave(0.70))


def download():
    """Saving the picture: an arrow down into a tray."""
    arrow = union(segment(0.5, 0.14, 0.5, 0.58, 0.06), polyline([(0.30, 0.42), (0.5, 0.62), (0.70, 0.42)], 0.06))
    tray = polyline([(0.16, 0.62), (0.16, 0.84), (0.84, 0.84), (0.84, 0.62)], 0.06)
    return union(arrow, tray)


def menu():
    """The music player's list: three bars."""
    return union(*(box(0.5, y, 0.34, 0.05, 0.05) for y in (0.28, 0.5, 0.72)))


def infinity():
    """The lifetime offer's mark: two loops joined in the middle."""
    return union(ring(0.31, 0.5, 0.16, 0.07), ring(0.69, 0.5, 0.16, 0.07))


def koi():
    """The koi token: a fish turned to the left, its tail fanned, an eye cut out."""
    body = box(0.44, 0.5, 0.28, 0.15, 0.15)
    tail = rounded(polygon([(0.66, 0.5), (0.90, 0.30), (0.86, 0.5), (0.90, 0.70)]), 0.02)
    fins = union(rounded(polygon([(0.40, 0.36), (0.52, 0.22), (0.56, 0.36)]), 0.015),
                 rounded(polygon([(0.42, 0.64), (0.50, 0.76), (0.54, 0.64)]), 0.015))
    return minus(union(body, tail, fins), circle(0.28, 0.46, 0.035))


def stopwatch():
    face = ring(0.5, 0.57, 0.30, 0.08)
    hands = union(segment(0.5, 0.57, 0.5, 0.38, 0.04), segment(0.5, 0.57, 0.63, 0.64, 0.04))
    crown = union(box(0.5, 0.19, 0.09, 0.04, 0.02), box(0.5, 0.24, 0.03, 0.04))
    return union(face, hands, crown, box(0.78, 0.30, 0.04, 0.06, 0.02, math.radians(45)))


def clock():
    """The time-left clock: a round face with four hour ticks and its hands at twelve and four, bold
    enough to read at text size."""
    face = ring(0.5, 0.5, 0.38, 0.09)
    ticks = union(*(segment(0.5 + 0.26 * math.cos(a), 0.5 + 0.26 * math.sin(a),
                            0.5 + 0.29 * math.cos(a), 0.5 + 0.29 * math.sin(a), 0.025)
                    for a in (math.radians(90 * k) for k in range(4))))
    hands = union(segment(0.5, 0.5, 0.5, 0.27, 0.045), segment(0.5, 0.5, 0.66, 0.59, 0.045))
    return union(face, ticks, hands)


def star():
    """The milestone's star: five rounded points about the middle."""
    points = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        r = 0.44 if k % 2 == 0 else 0.19
        points.append((0.5 + r * math.cos(a), 0.53 + r * math.sin(a)))
    return rounded(polygon(points), 0.02)


def play():
    """The music row's play mark: a rounded triangle pointing right."""
    return rounded(polygon([(0.30, 0.20), (0.82, 0.5), (0.30, 0.80)]), 0.04)


def note():
    """The music player's note: two heads joined by a beam over their stems."""
    heads = union(box(0.30, 0.76, 0.13, 0.09, 0.09, math.radians(-20)), box(0.72, 0.68, 0.13, 0.09, 0.09, math.radians(-20)))
    stems = union(box(0.405, 0.48, 0.035, 0.28), box(0.825, 0.40, 0.035, 0.28))
    beam = polygon([(0.37, 0.18), (0.86, 0.08), (0.86, 0.22), (0.37, 0.32)])
    return union(heads, stems, beam)


def heart(hollow=False):
    """The gallery's like mark: a heart, filled or, for not liked yet, outlined."""
    shape = union(circle(0.33, 0.38, 0.19), circle(0.67, 0.38, 0.19),
                  polygon([(0.155, 0.45), (0.845, 0.45), (0.5, 0.86)]))
    return minus(shape, rounded(shape, -0.07)) if hollow else shape


def hand():
    """A hand pointing up with its index finger, its fingertip at the top left of the square, where
    the tutorials place the point it touches."""
    finger = segment(0.40, 0.14, 0.40, 0.56, 0.085)
    palm = box(0.54, 0.70, 0.22, 0.19, 0.10)
    knuckles = union(circle(0.58, 0.50, 0.085), circle(0.72, 0.54, 0.075))
    thumb = segment(0.34, 0.70, 0.22, 0.56, 0.065)
    return union(finger, palm, knuckles, thumb)


def progress_ring():
    """The progress ring round a round button's rim (the button fills it as a sweep)."""
    return ring(0.5, 0.5, 0.46, 0.07)


def speaker():
    """The settings' sound effects: a speaker's box and cone with two arcs of sound before it."""
    cone = polygon([(0.16, 0.38), (0.30, 0.38), (0.50, 0.20), (0.50, 0.80), (0.30, 0.62), (0.16, 0.62)])
    arcs = union(*(intersect(ring(0.50, 0.5, r, 0.07), box(0.80, 0.5, 0.22, 0.40)) for r in (0.16, 0.30)))
    return union(rounded(cone, 0.02), arcs)


def vibration():
    """The settings' haptics: a phone between two pairs of short shakes."""
    body = minus(box(0.5, 0.5, 0.15, 0.28, 0.05), box(0.5, 0.5, 0.09, 0.21, 0.02))
    shakes = union(segment(0.20, 0.36, 0.20, 0.64, 0.03), segment(0.10, 0.42, 0.10, 0.58, 0.03),
                   segment(0.80, 0.36, 0.80, 0.64, 0.03), segment(0.90, 0.42, 0.90, 0.58, 0.03))
    return union(body, shakes)


def globe():
    """The language button: a globe with its meridian and two parallels."""
    outline = ring(0.5, 0.5, 0.36, 0.07)
    meridian = minus(box(0.5, 0.5, 0.16, 0.36, 0.16), box(0.5, 0.5, 0.09, 0.30, 0.09))
    parallels = union(segment(0.17, 0.38, 0.83, 0.38, 0.035), segment(0.17, 0.62, 0.83, 0.62, 0.035))
    return union(outline, intersect(union(meridian, parallels), circle(0.5, 0.5, 0.36)))


def mail():
    """The support button: an envelope with its flap."""
    envelope = minus(box(0.5, 0.5, 0.34, 0.24, 0.05), box(0.5, 0.5, 0.27, 0.17, 0.02))
    flap = polyline([(0.20, 0.32), (0.5, 0.55), (0.80, 0.32)], 0.035)
    return union(envelope, flap)


def cloud():
    """The account button's save mark: a cloud."""
    return union(circle(0.36, 0.56, 0.16), circle(0.56, 0.46, 0.20), circle(0.72, 0.60, 0.13),
                 box(0.52, 0.66, 0.22, 0.08, 0.06))


ICONS = {
    "settings": gear,
    "back": back,
    "hint": bulb,
    "hintrays": rays,
    "multiplehint": bulbs,
    "coin": coin,
    "extrawords": book,
    "rewarded": rewarded,
    "lock": lock,
    "check": check,
    "daily": calendar,
    "explore": compass,
    "profile": profile,
    "streak": flame,
    "close": cross,
    "plant": plant,
    "vase": vase,
    "quest": flag,
    "gift": gift,
    "stones": stones,
    "dash": bowl,
    "noads": no_ads,
    "noadsbanner": no_banner,
    "noadsfull": no_fullscreen,
    "noadsbreak": no_breaks,
    "infinity": infinity,
    "offer": stopwatch,
    "clock": clock,
    "koi": koi,
    "star": star,
    "starhollow": lambda: minus(star(), rounded(star(), -0.06)),
    "play": play,
    "music": note,
    "musicoff": lambda: crossed(note()),
    "ambient": waves,
    "ambientoff": lambda: crossed(waves()),
    "download": download,
    "menu": menu,
    "heart": heart,
    "hearthollow": lambda: heart(True),
    "ring": progress_ring,
    "hand": hand,
    "sound": speaker,
    "soundoff": lambda: crossed(speaker()),
    "haptic": vibration,
    "hapticoff": lambda: crossed(vibration()),
    "language": globe,
    "support": mail,
    "save": cloud,
}


def coverage(shape, width=SIZE, height=None):
    """Rows of alpha bytes of a width x height picture (square by default), `height` pixels to the
    unit: a pixel's share of sub-samples inside the shape."""
    height = width if height is None else height
    pixel = 1.0 / height
    step = pixel / SUBSAMPLES
    offsets = [(i + 0.5) * step - pixel / 2 for i in range(SUBSAMPLES)]
    near = pixel * 0.75   # beyond this from the pixel's centre an edge does not cross the pixel
    rows = []
    for py in range(height):
        row = bytearray(width)
        cy = (py + 0.5) * pixel
        for px in range(width):
            cx = (px + 0.5) * pixel
            d = shape(cx, cy)
            if d <= -near:
                row[px] = 255
            elif d < near:
                inside = sum(1 for oy in offsets for ox in offsets if shape(cx + ox, cy + oy) < 0)
                row[px] = round(255 * inside / (SUBSAMPLES * SUBSAMPLES))
        rows.append(bytes(row))
    return rows


def png_rgba(alpha_rows, width, height):
    """A white RGBA PNG whose alpha is the rows (each row by the "Up" filter, deflate at level 9)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = [b"".join(b"\xff\xff\xff" + bytes((a,)) for a in r) for r in alpha_rows]
    above = bytes(len(rows[0])) if rows else b""
    filtered = []
    for r in rows:
        filtered.append(b"\x02" + bytes((x - y) & 0xFF for x, y in zip(r, above)))
        above = r
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(filtered), 9)) +
            chunk(b"IEND", b""))


def icon_names():
    return sorted(ICONS)


def build(name):
    """(resource path, PNG bytes) of one icon."""
    return f"{FOLDER}/{name}.png", png_rgba(coverage(ICONS[name]()), SIZE, SIZE)
