#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora from the committed content: one folder per target under
OUT (make_corpus.py CONTENT OUT). Small and deterministic: a few dozen files per target, taken from
the configuration assets, the localisation tables, a spread of levels, daily levels and sets."""
import base64
import gzip
import shutil
import struct
import sys
from pathlib import Path

SAMPLE = 24  # files taken from each large folder, spread over it
MAX_SIZE = 16 * 1024  # seeds above this are left out; the fuzzer works best on small inputs


def spread(files, count=SAMPLE):
    files = sorted(files)
    if len(files) <= count:
        return files
    step = len(files) / count
    return [files[int(i * step)] for i in range(count)]


def small(files):
    return [f for f in files if f.stat().st_size <= MAX_SIZE]


def raster_seeds():
    """Drawings for the raster target: its size, an options byte (1 clip, 2 texture, 4 rectangles),
    then triangles as big-endian float corners, or rectangles as bytes (centre, size, turn)."""
    fan = [(20.3, 20.7), (2, 1.5), (38.2, 4), (44, 30.3), (3.5, 41)]
    triangles = b"".join(struct.pack(">6f", *fan[0], *fan[i], *fan[i + 1]) for i in range(1, 4))
    huge = struct.pack(">6f", -3e7, 5, 4e9, 12.5, 20, float("inf"))
    rectangles = bytes([30, 40, 90, 200, 10, 60, 0, 20, 200, 100, 150, 40, 120, 30, 250, 130])
    return {
        "fan": bytes([48, 48, 0]) + triangles,
        "fan-clipped-textured": bytes([48, 48, 3, 70, 66, 40, 30]) + bytes(range(24)) + triangles,
        "huge": bytes([16, 16, 0]) + huge,
        "rectangles": bytes([48, 48, 4]) + rectangles,
        "rectangles-clipped": bytes([48, 48, 5, 72, 70, 30, 40]) + rectangles,
    }


def main():
    content, out = Path(sys.argv[1]), Path(sys.argv[2])
    levels = spread(small((content / "Levels").rglob("*.json")))
    daily = spread(small((content / "DailyLevels").rglob("*.json")))
    sets = spread(small((content / "Sets").rglob("*.json")))
    assets = small(content.glob("*.json"))
    texts = spread(small((content / "Localization").rglob("*")), 8)
    texts = [t for t in texts if t.is_file()]
    everything = levels[:8] + daily[:4] + sets[:6] + assets + texts

    corpora = {
        "fuzz_json_tree": {f.name: f.read_bytes() for f in everything},
        "fuzz_level_record": {f.name: f.read_bytes() for f in levels + daily},
        "fuzz_set_record": {f.name: f.read_bytes() for f in sets},
        # Mode 0: the JSON text of a domain file, stored by the target as a save stores it.
        "fuzz_data_file": {f.name: b"\0" + f.read_bytes() for f in assets + levels[:6] + sets[:2]},
        "fuzz_gzip": {f.name + ".gz": gzip.compress(f.read_bytes(), 9, mtime=0) for f in everything},
        "fuzz_base64": {f.name + ".b64": base64.b64encode(f.read_bytes()) for f in everything},
        "fuzz_utf": {f.name: f.read_bytes() for f in texts + assets + levels[:4]},
        "fuzz_raster": raster_seeds(),
    }
    for target, seeds in corpora.items():
        folder = out / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
