#!/usr/bin/env python3
"""Checks the shared libraries the game's executable loads at start-up (its DT_NEEDED entries, as
`readelf -d` lists them): libcurl, libcrypto, ICU and SDL2 (with its font and picture libraries),
with the libraries they bring, are not among them; each is loaded by the first call of one of its
entry points (a web request, a cipher or random bytes, a culture's text rules, a drawing, font or
window). Run by ctest: linked_libraries.py READELF SOVI."""
import re
import subprocess
import sys

# Loaded on demand, never at start-up.
ON_DEMAND = ("libcurl", "libcrypto", "libicu", "libSDL2")


def main():
    readelf, sovi = sys.argv[1], sys.argv[2]
    dynamic = subprocess.run([readelf, "-d", sovi], capture_output=True, text=True, check=True).stdout
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
    failures = [name for name in needed if name.startswith(ON_DEMAND)]
    for name in failures:
        print(f"{sovi} loads {name} at start-up; it is meant to be loaded on its first use")
    if not needed:
        print(f"no NEEDED entries found in {sovi}")
        return 1
    print("loaded at start-up: " + ", ".join(needed))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
