#!/usr/bin/env python3
"""Regenerates a language's catalogue into a temporary folder and compares it byte for byte with
the committed content/: every generated resource must exist there with the same bytes, and the
generated folders and packs must hold no other resource. English (the default) also regenerates
the parts every language shares (presentation, pictures, icons).

    python3 tools/tests/check_regeneration.py [--content DIR] [--language German]

A pack is compared entry by entry through the reader the validator uses (levelgen.pack), so that
the check names the resource that differs.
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

from levelgen import backgrounds, catalogue, icons, pack, presentation  # noqa: E402

SHARED = ["Sets/Arena.json", "Sets/Daily.json"]


def generated_folders(language):
    if catalogue.packed(language):
        return []
    return [os.path.dirname(catalogue.level_path(0)), os.path.dirname(catalogue.daily_path(0, 0, 1)),
            os.path.dirname(catalogue.set_path(0)), os.path.dirname(catalogue.ALPHA_CONFIG_PATH),
            os.path.dirname(presentation.ANIMATION_CONFIG_PATH), backgrounds.FOLDER, icons.FOLDER]


def walk(root, folder):
    base = os.path.join(root, folder)
    out = set()
    for here, _, files in os.walk(base):
        for name in files:
            out.add(os.path.relpath(os.path.join(here, name), root))
    return out


def compare_files(temp, content, language):
    fresh, committed = set(), set()
    for folder in generated_folders(language):
        fresh |= walk(temp, folder)
        committed |= walk(content, folder)
    fresh.add(catalogue.localization_path(language))
    if language == catalogue.LANGUAGE:
        fresh |= set(SHARED)
        committed |= {p for p in SHARED if os.path.exists(os.path.join(content, p))}
    problems = [f"not made by the generators: {p}" for p in sorted(committed - fresh)]
    for path in sorted(fresh):
        committed_path = os.path.join(content, path)
        if not os.path.exists(committed_path):
            problems.append(f"missing from content/: {path}")
        elif not filecmp.cmp(os.path.join(temp, path), committed_path, shallow=False):
            problems.append(f"differs: {path}")
    return len(fresh), problems


def compare_pack(temp, content, language):
    relative = pack.pack_path(language)
    if not os.path.exists(os.path.join(content, relative)):
        return 0, [f"missing from content/: {relative}"]
    fresh = pack.Pack(os.path.join(temp, relative))
    committed = pack.Pack(os.path.join(content, relative))
    problems = [f"not made by the generators: {relative}: {n}" for n in sorted(set(committed.names()) - set(fresh.names()))]
    problems += [f"missing from {relative}: {n}" for n in sorted(set(fresh.names()) - set(committed.names()))]
    for name in sorted(set(fresh.names()) & set(committed.names())):
        if fresh.read(name) != committed.read(name):
            problems.append(f"differs: {relative}: {name}")
    if not problems and not filecmp.cmp(fresh.path, committed.path, shallow=False):
        problems.append(f"differs: {relative} (same entries, other bytes: another zlib?)")
    return len(fresh.index), problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default=os.path.join(os.path.dirname(TOOLS), "content"))
    parser.add_argument("--language", default=catalogue.LANGUAGE, choices=catalogue.LANGUAGE_NAMES)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()
    language = args.language
    with tempfile.TemporaryDirectory() as temp:
        # The tables hold texts besides the generated ones; the generator keeps them (and a
        # language's table follows the English keys), so it starts from the committed tables.
        os.makedirs(os.path.join(temp, "Localization"))
        for name in {catalogue.LANGUAGE, language}:
            table = os.path.join(args.content, catalogue.localization_path(name))
            if os.path.exists(table):
                shutil.copyfile(table, os.path.join(temp, catalogue.localization_path(name)))
        command = [sys.executable, os.path.join(TOOLS, "make_content.py"), "--out", temp, "--language", language,
                   "--jobs", str(args.jobs)]
        if language == catalogue.LANGUAGE:
            for part in ("levels", "daily", "sets", "presentation", "backgrounds", "icons"):
                command += ["--only", part]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        count, problems = compare_files(temp, args.content, language)
        if catalogue.packed(language):
            entries, more = compare_pack(temp, args.content, language)
            count += entries
            problems += more
    for line in problems[:40]:
        print(line)
    if len(problems) > 40:
        print(f"… and {len(problems) - 40} more")
    print(f"check_regeneration {language}: {count} resources compared, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
