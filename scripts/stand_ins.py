#!/usr/bin/env python3
"""Writes the index of the game's stand-ins (game/STAND-INS.md), or checks that it is current.

Usage: stand_ins.py <tree root> [--check]

A stand-in is a header below game/ (tests left out) whose first line is its mark:

    // Stand-in: <what the finished class will do> (comes with <its subsystem>)

The index lists them per folder, from that line alone, so a reader sees which classes are real.
Run it again after adding, moving or finishing a stand-in. With --check (ctest) nothing is written:
it fails when the committed index differs from what it would write, or when a header's first line
is a malformed mark.
"""
import os
import re
import sys

MARK = re.compile(r"^// Stand-in: (?P<what>\S.*\S) \(comes with (?P<subsystem>[^()]+)\)$")
INDEX = os.path.join("game", "STAND-INS.md")


def stand_ins(root):
    """({folder: [(file name, what, subsystem)]}, [malformed mark lines]) below game/."""
    folders = {}
    malformed = []
    for directory, subdirs, files in os.walk(os.path.join(root, "game")):
        subdirs[:] = sorted(d for d in subdirs if d != "tests")
        for name in sorted(files):
            if not name.endswith(".h"):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                first = f.readline().rstrip("\n")
            if not first.startswith("// Stand-in"):
                continue
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            match = MARK.match(first)
            if not match:
                malformed.append(f"{rel}:1: {first}")
                continue
            folder = os.path.dirname(rel)
            folders.setdefault(folder, []).append((name, match["what"], match["subsystem"]))
    return folders, malformed


def render(folders):
    count = sum(len(entries) for entries in folders.values())
    lines = [
        "# Stand-ins",
        "",
        "Classes the game already reaches the way it will reach the finished ones, standing in for",
        "subsystems that are not built yet. Each opens with one line,",
        "`// Stand-in: <what the finished class will do> (comes with <its subsystem>)`;",
        "the comment below it says what the stand-in does meanwhile. Every other class in game/ is real.",
        "",
        "Written by `python3 scripts/stand_ins.py .` from those first lines; do not edit by hand.",
        "",
        f"{count} stand-ins in {len(folders)} folders.",
    ]
    for folder in sorted(folders):
        entries = folders[folder]
        lines += ["", f"## {folder} ({len(entries)})", ""]
        for name, what, subsystem in entries:
            lines.append(f"- `{name}`: {what} (comes with {subsystem})")
    return "\n".join(lines) + "\n"


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = "--check" in sys.argv[1:]
    root = args[0] if args else os.getcwd()
    folders, malformed = stand_ins(root)
    for line in malformed:
        print(f"{line}\n  a stand-in's first line reads: // Stand-in: <what it will do> (comes with <subsystem>)")
    text = render(folders)
    path = os.path.join(root, INDEX)
    if not check:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return 1 if malformed else 0
    try:
        with open(path, encoding="utf-8") as f:
            current = f.read()
    except FileNotFoundError:
        current = None
    if current != text:
        print(f"{INDEX} is out of date with the stand-ins' first lines; write it again with:\n"
              "  python3 scripts/stand_ins.py .")
        return 1
    return 1 if malformed else 0


if __name__ == "__main__":
    sys.exit(main())
