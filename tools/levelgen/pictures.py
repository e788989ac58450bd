"""Coloured pictures drawn from signed-distance shapes (the shapes of `icons`): a picture is a
function (u, v) -> (red, green, blue, alpha) in 0..1 over the unit square (u to the right, v down),
sampled once at every pixel's centre and written as an RGBA PNG. Shapes get their smooth edge from
their distance: `edge(d, pixel)` is the share of a pixel of that size a shape covers when its
nearest edge is d away. The same numbers always give the same bytes."""
import math
import struct
import zlib


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def edge(d, pixel):
    """Coverage of a pixel whose centre lies d from a shape's edge (negative inside)."""
    return clamp(0.5 - d / pixel)


def glow(d, reach):
    """A soft halo outside a shape: 1 on it, falling off over about `reach`."""
    return 1.0 if d <= 0 else math.exp(-d / reach)


def over(top, below):
    """Colour `top` (r, g, b, a) laid over `below` (straight alpha)."""
    ta, ba = top[3], below[3]
    a = ta + ba * (1 - ta)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((top[i] * ta + below[i] * ba * (1 - ta)) / a for i in range(3)) + (a,)


def render(picture, width, height):
    """Rows of RGBA bytes: the picture sampled at every pixel's centre."""
    rows = []
    for py in range(height):
        v = (py + 0.5) / height
        row = bytearray(width * 4)
        for px in range(width):
            r, g, b, a = picture((px + 0.5) / width, v)
            a = clamp(a)
            if a <= 0:
                r = g = b = 0.0
            i = px * 4
            row[i] = round(clamp(r) * 255)
            row[i + 1] = round(clamp(g) * 255)
            row[i + 2] = round(clamp(b) * 255)
            row[i + 3] = round(a * 255)
        rows.append(bytes(row))
    return rows


def png(rows, width, height):
    """An RGBA PNG of the rows (each row by the "Up" filter, deflate at level 9)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    above = bytes(width * 4)
    filtered = []
    for r in rows:
        filtered.append(b"\x02" + bytes((x - y) & 0xFF for x, y in zip(r, above)))
        above = r
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(filtered), 9)) +
            chunk(b"IEND", b""))


def build(picture, width, height):
    return png(render(picture, width, height), width, height)


class Strokes:
    """Round-ended line segments (ax, ay, bx, by, radius) in the unit square, bucketed on a grid so
    that a point is measured against the segments near it only (those within `reach` of it)."""

    def __init__(self, reach, cells=16):
        self.reach = reach
        self.cells = cells
        self.grid = [[] for _ in range(cells * cells)]

    def add(self, ax, ay, bx, by, radius):
        margin = radius + self.reach
        x0 = int(clamp((min(ax, bx) - margin) * self.cells, 0, self.cells - 1))
        x1 = int(clamp((max(ax, bx) + margin) * self.cells, 0, self.cells - 1))
        y0 = int(clamp((min(ay, by) - margin) * self.cells, 0, self.cells - 1))
        y1 = int(clamp((max(ay, by) + margin) * self.cells, 0, self.cells - 1))
        for gy in range(y0, y1 + 1):
            for gx in range(x0, x1 + 1):
                self.grid[gy * self.cells + gx].append((ax, ay, bx - ax, by - ay, radius))

    def polyline(self, points, radius):
        for i in range(len(points) - 1):
            self.add(*points[i], *points[i + 1], radius)

    def curve(self, a, control, b, radius, steps=12, taper=0.0):
        """A quadratic curve from a through the pull of control to b; its radius shrinks by `taper`
        (a share) towards b."""
        points = []
        for i in range(steps + 1):
            t = i / steps
            points.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * control[0] + t * t * b[0],
                           (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * control[1] + t * t * b[1]))
        for i in range(steps):
            r = radius * (1 - taper * (i + 0.5) / steps)
            self.add(*points[i], *points[i + 1], r)

    def distance(self, x, y):
        """Signed distance to the nearest stroke (reach + 1 when none is near)."""
        gx = int(clamp(x * self.cells, 0, self.cells - 1))
        gy = int(clamp(y * self.cells, 0, self.cells - 1))
        best = self.reach + 1.0
        for ax, ay, dx, dy, r in self.grid[gy * self.cells + gx]:
            length2 = dx * dx + dy * dy
            t = 0.0 if length2 == 0 else clamp(((x - ax) * dx + (y - ay) * dy) / length2)
            d = math.hypot(x - ax - t * dx, y - ay - t * dy) - r
            if d < best:
                best = d
        return best
