"""What the small picture tools share: flat RGBA PNGs from rows of float pixels, colour mixing, and
writing a tool's files into content/ or checking that content/ holds exactly those bytes."""
import os
import struct
import sys
import zlib


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def float_png(width, height, pixels):
    """An RGBA PNG of rows of (r, g, b, a) floats in 0..1 (unfiltered rows, deflate at level 9)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(round(max(0.0, min(1.0, c)) * 255) for px in row for c in px) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_or_check(made, content, check):
    """Writes {relative path: bytes} under `content`, or with `check` writes nothing and answers the
    relative paths whose file is missing or holds other bytes (sorted)."""
    wrong = []
    for relative, data in sorted(made.items()):
        path = os.path.join(content, relative)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        wrong.append(relative)
            except OSError:
                wrong.append(relative)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    return wrong


def report(wrong, what):
    """The tool's exit status: 1 with the differing files named on stderr, else 0."""
    if wrong:
        print(f"{what} differ: " + ", ".join(wrong), file=sys.stderr)
        return 1
    return 0
