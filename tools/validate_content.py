#!/usr/bin/env python3
"""Validates the packaged catalogue: every level, set and daily stage the game can ask for.

    python3 tools/validate_content.py [--content DIR]

Prints each fault and a summary; the exit status is 1 when there is any fault. The single
checks live in tools/levelgen/checks.py (see tools/README.md for the list).
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import catalogue, checks  # noqa: E402
from levelgen.words import Lexicon, key  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Growth across the catalogue: the mean letter count (word count) of a block of sets may fall
# below the block before by at most this much.
BLOCK_SETS = 12
LETTER_SLACK = 0.2
WORD_SLACK = 0.5


def _file_faults(folder, expected, what):
    present = checks.list_json(folder)
    faults = [("missing-file", f"{what}: {name} is missing") for name in sorted(expected - present)]
    faults += [("unexpected-file", f"{what}: {name} is not part of the catalogue")
               for name in sorted(present - expected)]
    return faults


def validate_levels(root, lexicon, stats):
    folder = os.path.join(root, os.path.dirname(catalogue.level_path(0)))
    ids = list(range(0, catalogue.last_level() + 1))
    ids += list(range(catalogue.ARENA_FIRST_ID, catalogue.ARENA_LAST_ID + 1))
    faults = _file_faults(folder, {f"{i}.json" for i in ids}, "levels")
    seeds = {}
    for level_id in ids:
        path = os.path.join(root, catalogue.level_path(level_id))
        if not os.path.exists(path):
            continue
        asset = checks.read_json(path)
        found = checks.check_level(asset, lexicon, level_id)
        faults += found
        if found:
            continue
        level = asset["level"]
        seed = level["Words"][0]["V"]
        for mark in (seed, "key:" + key(seed)):
            if mark in seeds:
                faults.append(("seed-repeat", f"level {level_id}: seed {seed} repeats level {seeds[mark]}"))
            seeds[mark] = level_id
        stats[level_id] = (len(level["L"]), len(level["Words"]), level)
    faults += _tutorial_faults(stats.get(catalogue.TUTORIAL_LEVEL))
    faults += _difficulty_faults(stats)
    return faults


def _tutorial_faults(entry):
    if entry is None:
        return []
    level = entry[2]
    horizontal = [w for w in level["Words"] if (w["O"] & ~2) == 0]
    vertical = [w for w in level["Words"] if (w["O"] & ~2) == 1]
    faults = []
    if not horizontal or key(horizontal[0]["V"]) != key(level["L"]):
        faults.append(("tutorial", "level 0: its first horizontal word must use every letter"))
    if not vertical:
        faults.append(("tutorial", "level 0: the swipe tutorial needs a vertical word"))
    return faults


def _difficulty_faults(stats):
    faults = []
    for n in range(1, 13):
        if n in stats:
            letters, words, _ = stats[n]
            limit = (3, 3) if n <= 3 else (5, 4)
            if letters > limit[0] or words > limit[1]:
                faults.append(("difficulty", f"level {n}: {letters} letters and {words} words is too hard this early"))
    previous = None
    ranges = catalogue.set_ranges()
    for block in range(0, len(ranges), BLOCK_SETS):
        part = ranges[block:block + BLOCK_SETS]
        first, last = part[0][1], part[-1][1] + part[-1][2] - 1
        entries = [stats[i] for i in range(first, last + 1) if i in stats]
        if not entries:
            continue
        mean = (sum(e[0] for e in entries) / len(entries), sum(e[1] for e in entries) / len(entries))
        if previous and (mean[0] < previous[0] - LETTER_SLACK or mean[1] < previous[1] - WORD_SLACK):
            faults.append(("difficulty", f"levels {first}-{last}: mean {mean[0]:.2f} letters, {mean[1]:.2f} words "
                                         f"after {previous[0]:.2f}, {previous[1]:.2f}"))
        previous = mean
    return faults


def validate_sets(root):
    faults = []
    table_path = os.path.join(root, catalogue.LOCALIZATION_PATH)
    texts = {}
    if os.path.exists(table_path):
        texts = checks.read_json(table_path).get("TextDict", {})
    else:
        faults.append(("missing-file", f"{catalogue.LOCALIZATION_PATH} is missing"))
    folder = os.path.join(root, os.path.dirname(catalogue.set_path(0)))
    expected = {os.path.basename(catalogue.set_path(n)) for n in range(0, catalogue.SET_COUNT + 1)}
    faults += _file_faults(folder, expected, "sets")
    ranges = []
    for n in range(0, catalogue.SET_COUNT + 1):
        path = os.path.join(root, catalogue.set_path(n))
        if not os.path.exists(path):
            continue
        asset = checks.read_json(path)
        found = checks.check_set(asset, n, texts)
        faults += found
        if found:
            continue
        count = asset["subSetLevelCount"] * len(asset["subSetData"])
        if n == 0:
            if asset["levelStartIndex"] != catalogue.TUTORIAL_LEVEL or count != 1:
                faults.append(("set-gap", "set 0 must hold the tutorial level only"))
        else:
            ranges.append((n, asset["levelStartIndex"], count))
    faults += checks.check_set_ranges(ranges, catalogue.last_level())
    for path, set_id, start, count in (
            (catalogue.ARENA_SET_PATH, catalogue.ARENA_SET_ID, catalogue.ARENA_FIRST_ID,
             catalogue.ARENA_LAST_ID - catalogue.ARENA_FIRST_ID + 1),
            (catalogue.DAILY_SET_PATH, catalogue.DAILY_SET_ID, 0, 1)):
        full = os.path.join(root, path)
        if not os.path.exists(full):
            faults.append(("missing-file", f"{path} is missing"))
            continue
        asset = checks.read_json(full)
        found = checks.check_set(asset, set_id, texts, chapter=False)
        faults += found
        if not found and (asset["levelStartIndex"], asset["subSetLevelCount"] * len(asset["subSetData"])) != (start, count):
            faults.append(("set-gap", f"{path}: must hold levels {start} to {start + count - 1}"))
    return faults


def validate_daily(root, lexicon):
    folder = os.path.join(root, os.path.dirname(catalogue.daily_path(0, 0, 1)))
    stages = list(catalogue.daily_stages())
    faults = _file_faults(folder, {os.path.basename(catalogue.daily_path(*s)) for s in stages}, "daily")
    previous = None
    seeds = {}
    for (week, day, stage) in stages:
        path = os.path.join(root, catalogue.daily_path(week, day, stage))
        if not os.path.exists(path):
            previous = None
            continue
        asset = checks.read_json(path)
        if stage > 1 and previous is None:
            continue  # the stage before is broken or missing: reported already
        found = checks.check_daily(asset, lexicon, week, day, stage, previous)
        faults += found
        previous = None if found else asset["level"]["L"]
        if not found and stage == 1:
            k = key(previous)
            if k in seeds:
                faults.append(("seed-repeat", f"daily {week}_{day}_1 repeats the letters of {seeds[k]}"))
            seeds[k] = f"{week}_{day}_1"
    return faults


def validate(root, lexicon=None):
    lexicon = lexicon or Lexicon()
    stats = {}
    faults = []
    for part in (lambda: validate_levels(root, lexicon, stats), lambda: validate_sets(root),
                 lambda: validate_daily(root, lexicon)):
        try:
            faults += part()
        except checks.Fault as fault:
            faults.append(("json", str(fault)))
    return faults, stats


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=os.path.join(REPO, "content"))
    parser.add_argument("--limit", type=int, default=50, help="faults printed at most")
    args = parser.parse_args(argv)
    started = time.time()
    faults, stats = validate(args.content)
    for code, message in faults[:args.limit]:
        print(f"{code}: {message}")
    if len(faults) > args.limit:
        print(f"… and {len(faults) - args.limit} more")
    levels = len(stats)
    print(f"validate_content: {levels} levels checked, {len(faults)} faults, {time.time() - started:.1f} s")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
