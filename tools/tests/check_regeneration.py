#!/usr/bin/env python3
"""Regenerates the whole catalogue into a temporary folder and compares it byte for byte with
the committed content/: every generated file must exist there with the same bytes, and the
generated folders must hold no other file.

    python3 tools/tests/check_regeneration.py [--content DIR]
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

from levelgen import backgrounds, catalogue, icons, presentation  # noqa: E402

GENERATED = [os.path.dirname(catalogue.level_path(0)), os.path.dirname(catalogue.daily_path(0, 0, 1)),
             "Sets", os.path.dirname(catalogue.ALPHA_CONFIG_PATH),
             os.path.dirname(presentation.ANIMATION_CONFIG_PATH), backgrounds.FOLDER, icons.FOLDER]


def walk(root, folder):
    base = os.path.join(root, folder)
    out = set()
    for here, _, files in os.walk(base):
        for name in files:
            out.add(os.path.relpath(os.path.join(here, name), root))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default=os.path.join(os.path.dirname(TOOLS), "content"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as temp:
        # The English table also holds texts other than the set texts; the generator keeps them,
        # so it starts from the committed table.
        table = os.path.join(args.content, catalogue.LOCALIZATION_PATH)
        if os.path.exists(table):
            os.makedirs(os.path.dirname(os.path.join(temp, catalogue.LOCALIZATION_PATH)))
            shutil.copyfile(table, os.path.join(temp, catalogue.LOCALIZATION_PATH))
        subprocess.run([sys.executable, os.path.join(TOOLS, "make_content.py"), "--out", temp],
                       check=True, stdout=subprocess.DEVNULL)
        fresh, committed = set(), set()
        for folder in GENERATED:
            fresh |= walk(temp, folder)
            committed |= walk(args.content, folder)
        fresh.add(catalogue.LOCALIZATION_PATH)
        problems = [f"not made by the generators: {p}" for p in sorted(committed - fresh)]
        for path in sorted(fresh):
            committed_path = os.path.join(args.content, path)
            if os.path.exists(committed_path) and not filecmp.cmp(os.path.join(temp, path), committed_path, shallow=False):
                problems.append(f"differs: {path}")
            elif not os.path.exists(committed_path):
                problems.append(f"missing from content/: {path}")
    for line in problems[:40]:
        print(line)
    if len(problems) > 40:
        print(f"… and {len(problems) - 40} more")
    print(f"check_regeneration: {len(fresh)} files compared, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
