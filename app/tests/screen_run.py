#!/usr/bin/env python3
"""Runs the game for a few frames and checks the pictures of its screen: `sovi --headless
--screenshot F --frames N` draws off-screen, `sovi --window 390x844 --screenshot F --frames N` opens
a window (under an Xvfb server started here when there is no display) and saves the same frame; both
PNG files must decode and not be blank (more than one colour). Without any display the window run
must fail with a message and a non-zero exit code instead of hanging. The sanitizer builds' leak
check stays on for every run: what the display server's libraries keep is left out by the game
itself. Skipped (exit code 77) only
where no Xvfb can run, for the window part alone."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path


def read_png(path):
    """Width, height and the RGBA rows of an 8-bit RGBA PNG without interlacing."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, width, height, packed = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise ValueError("not 8-bit RGBA")
        elif kind == b"IDAT":
            packed += body
        pos += 12 + length
    raw = zlib.decompress(packed)
    stride = width * 4
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind != 0:
            raise ValueError("filtered rows are not expected from the game's encoder")
        rows.append(bytes(line))
    return width, height, rows


def colours(rows):
    seen = set()
    for row in rows[::8]:
        for x in range(0, len(row), 32):
            seen.add(row[x:x + 4])
    return seen


def run(sovi, args, env, folder):
    return subprocess.run([sovi, "--data-dir", str(Path(folder) / "data"), *args], capture_output=True, text=True,
                          timeout=120, env=env)


def check_picture(path, width, height, failures, label):
    if not Path(path).exists():
        failures.append(f"{label}: no screenshot written")
        return
    w, h, rows = read_png(path)
    if (w, h) != (width, height):
        failures.append(f"{label}: screenshot is {w}x{h}, expected {width}x{height}")
    if len(colours(rows)) < 2:
        failures.append(f"{label}: the screenshot is blank")


def main():
    sovi = sys.argv[1]
    failures = []
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    with tempfile.TemporaryDirectory(prefix="sovi-screen-test-") as folder:
        shot = Path(folder) / "headless.png"
        result = run(sovi, ["--headless", "--window", "360x640", "--frames", "10", "--screenshot", str(shot)], env, folder)
        if result.returncode != 0:
            failures.append(f"headless screenshot run exited {result.returncode}: {result.stderr}")
        check_picture(shot, 360, 640, failures, "headless")

        result = run(sovi, ["--frames", "5"], env, folder)
        if result.returncode == 0 or "window" not in result.stderr:
            failures.append(f"a window run without a display gave {result.returncode}: {result.stderr!r}")

        xvfb = shutil.which("xvfb-run")
        if xvfb is None:
            print("window part skipped: xvfb-run is not installed")
        else:
            shot = Path(folder) / "window.png"
            result = subprocess.run([xvfb, "-a", "-s", "-screen 0 1280x1024x24", sovi, "--data-dir",
                                     str(Path(folder) / "data"), "--window", "390x844", "--frames", "20",
                                     "--screenshot", str(shot)], capture_output=True, text=True, timeout=120, env=env)
            if result.returncode != 0:
                failures.append(f"window run exited {result.returncode}: {result.stderr}")
            check_picture(shot, 390, 844, failures, "window")
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
