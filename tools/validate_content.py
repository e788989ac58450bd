#!/usr/bin/env python3
"""Validates the packaged catalogue: every level, set, daily stage and text table the game can ask
for, in every language.

    python3 tools/validate_content.py [--content DIR] [--language German …] [--report]

Prints each fault and a summary; the exit status is 1 when there is any fault. The single
checks live in tools/levelgen/checks.py (see tools/README.md for the list). Levels, sets and daily
stages are read through levelgen.pack.ContentReader: English from its loose files, the other
languages from their packs.
"""
import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import backgrounds, catalogue, checks, daily, explore, icons, texts  # noqa: E402
from levelgen.pack import ContentReader, pack_path  # noqa: E402
from levelgen.words import Lexicon, key  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

def _file_faults(reader, folder, expected, what):
    present = reader.list_json(folder)
    faults = [("missing-file", f"{what}: {name} is missing") for name in sorted(expected - present)]
    faults += [("unexpected-file", f"{what}: {name} is not part of the catalogue")
               for name in sorted(present - expected)]
    return faults


def _read(reader, relative):
    try:
        return reader.read_json(relative)
    except ValueError as error:
        raise checks.Fault(f"{relative}: not JSON ({error})")


def validate_levels(reader, lexicon, stats):
    language = lexicon.name
    folder = os.path.dirname(catalogue.level_path(0, language))
    ids = list(range(0, catalogue.last_level() + 1))
    ids += list(range(catalogue.ARENA_FIRST_ID, catalogue.ARENA_LAST_ID + 1))
    faults = _file_faults(reader, folder, {f"{i}.json" for i in ids}, f"{language} levels")
    for level_id in ids:
        asset = _read(reader, catalogue.level_path(level_id, language))
        if asset is None:
            continue
        found = checks.check_level(asset, lexicon, level_id)
        faults += found
        if found:
            continue
        stats[level_id] = checks.level_summary(asset["level"])
        if level_id == catalogue.TUTORIAL_LEVEL:
            faults += _tutorial_faults(asset["level"], lexicon)
    faults += checks.check_catalogue(stats, lexicon)
    return faults


# The tutorial level's board stays small, so that its two words read at a glance.
TUTORIAL_GRID = 5


def _tutorial_faults(level, lexicon):
    horizontal = [w for w in level["Words"] if (w["O"] & ~2) == 0]
    vertical = [w for w in level["Words"] if (w["O"] & ~2) == 1]
    faults = []
    if not horizontal or key(horizontal[0]["V"]) != key(level["L"]):
        faults.append(("tutorial", "level 0: its first horizontal word must use every letter"))
    if not vertical:
        faults.append(("tutorial", "level 0: the swipe tutorial needs a vertical word"))
    if level["W"] > TUTORIAL_GRID or level["H"] > TUTORIAL_GRID:
        faults.append(("tutorial", f"level 0: its grid must fit in {TUTORIAL_GRID} x {TUTORIAL_GRID}"))
    # The tutorial accepts extra words before its two words: every other word its letters spell.
    board = {w["V"] for w in level["Words"]}
    listed = {w for w in level["O"].split(",") if w}
    spelled = {w for w in lexicon.extra_words_from(level["L"]) if w not in board}
    if spelled - listed:
        faults.append(("tutorial", "level 0: it must accept every other word its letters spell: " + ",".join(sorted(spelled - listed))))
    return faults


def validate_sets(reader, language=catalogue.LANGUAGE):
    faults = []
    table_path = os.path.join(reader.root, catalogue.localization_path(language))
    table = {}
    if os.path.exists(table_path):
        table = checks.read_json(table_path).get("TextDict", {})
    else:
        faults.append(("missing-file", f"{catalogue.localization_path(language)} is missing"))
    folder = os.path.dirname(catalogue.set_path(0, language))
    expected = {os.path.basename(catalogue.set_path(n, language)) for n in range(0, catalogue.SET_COUNT + 1)}
    faults += _file_faults(reader, folder, expected, f"{language} sets")
    ranges = []
    for n in range(0, catalogue.SET_COUNT + 1):
        asset = _read(reader, catalogue.set_path(n, language))
        if asset is None:
            continue
        found = checks.check_set(asset, n, table)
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
        asset = _read(reader, path)
        if asset is None:
            faults.append(("missing-file", f"{path} is missing"))
            continue
        found = checks.check_set(asset, set_id, table, chapter=False)
        faults += found
        if not found and (asset["levelStartIndex"], asset["subSetLevelCount"] * len(asset["subSetData"])) != (start, count):
            faults.append(("set-gap", f"{path}: must hold levels {start} to {start + count - 1}"))
    return faults


def validate_daily(reader, lexicon):
    language = lexicon.name
    folder = os.path.dirname(catalogue.daily_path(0, 0, 1, language))
    stages = list(catalogue.daily_stages())
    faults = _file_faults(reader, folder, {os.path.basename(catalogue.daily_path(*s, language)) for s in stages},
                          f"{language} daily")
    previous = None
    seeds = {}
    earlier = set()
    for (week, day, stage) in stages:
        if stage == 1:
            earlier = set()
        asset = _read(reader, catalogue.daily_path(week, day, stage, language))
        if asset is None:
            previous = None
            continue
        if stage > 1 and previous is None:
            continue  # the stage before is broken or missing: reported already
        found = checks.check_daily(asset, lexicon, week, day, stage, previous, earlier)
        faults += found
        earlier |= {w["V"] for w in asset["level"]["Words"]}
        previous = None if found else asset["level"]["L"]
        if not found and stage == 1:
            # English never repeats a day's letters; the other languages at most every REUSE_DAYS.
            k = key(previous)
            index = week * catalogue.WEEKDAYS + day
            if k in seeds and (lexicon.language is None or index - seeds[k][1] < daily.REUSE_DAYS // 2):
                faults.append(("seed-repeat", f"{language} daily {week}_{day}_1 repeats the letters of {seeds[k][0]}"))
            seeds[k] = (f"{week}_{day}_1", index)
    return faults


def validate_texts(root, language):
    """A language's table holds every English key, each with the placeholders, tags and thin spaces
    of its English text."""
    english = texts.read_table(os.path.join(root, catalogue.localization_path()))
    path = os.path.join(root, catalogue.localization_path(language))
    if not os.path.exists(path):
        return []  # reported by validate_sets
    return texts.check_table(language, checks.read_json(path).get("TextDict", {}), english)


def validate_pictures(root):
    """Every picture a set or an explore portal names is packaged: a set's background and its
    low-resolution variant, and each portal's picture (the first portal, the intro, shows its own
    picture) together with the full picture its name gives without "lowres"."""
    faults = []
    folder = os.path.join(root, backgrounds.FOLDER)

    def need(name, what):
        if not os.path.exists(os.path.join(folder, name + ".png")):
            faults.append(("missing-picture", f"{what}: {backgrounds.FOLDER}/{name}.png is missing"))

    paths = [catalogue.set_path(n) for n in range(0, catalogue.SET_COUNT + 1)]
    for path in paths + [catalogue.ARENA_SET_PATH, catalogue.DAILY_SET_PATH]:
        full = os.path.join(root, path)
        if not os.path.exists(full):
            continue  # reported by validate_sets
        asset = checks.read_json(full)
        for field in ("background", "backgroundLowRes"):
            if asset.get(field):
                need(asset[field], f"{path} {field}")
    config = os.path.join(root, explore.EXPLORE_CONFIG_PATH)
    if not os.path.exists(config):
        return faults + [("missing-file", f"{explore.EXPLORE_CONFIG_PATH} is missing")]
    for index, item in enumerate(checks.read_json(config).get("exploreItems", [])):
        name = item.get("lowResImage", "")
        what = f"{explore.EXPLORE_CONFIG_PATH} item {index}"
        if "lowres" not in name:
            faults.append(("picture-name", f"{what}: lowResImage {name!r} does not contain \"lowres\""))
            continue
        if index > 0:
            need(name, what)
        need(name.replace("lowres", ""), what)
    return faults


# An icon the game's templates name: TemplateIcons::Icon("settings") shows "Icons/settings.png".
ICON_CALL = re.compile(r'TemplateIcons::Icon\(\s*"([^"]*)"')


def validate_icons(root, sources=os.path.join(REPO, "game")):
    """Every icon the game's sources name is packaged (a missing one shows a plain circle). The
    tests are left out: they name a missing icon on purpose."""
    faults = []
    for here, folders, files in os.walk(sources):
        folders[:] = sorted(f for f in folders if f != "tests")
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(here, name)
            with open(path, encoding="utf-8") as f:
                for icon in ICON_CALL.findall(f.read()):
                    if not os.path.exists(os.path.join(root, icons.FOLDER, icon + ".png")):
                        where = os.path.relpath(path, os.path.dirname(sources))
                        faults.append(("missing-icon", f"{where}: {icons.FOLDER}/{icon}.png is missing"))
    return faults


def validate(root, lexicon=None, language=catalogue.LANGUAGE):
    """The faults of one language's catalogue (and, with English, of the parts every language
    shares: pictures and icons) and the summaries of its levels."""
    lexicon = lexicon or Lexicon(name=language)
    reader = ContentReader(root)
    stats = {}
    faults = []
    parts = [lambda: validate_levels(reader, lexicon, stats), lambda: validate_sets(reader, language),
             lambda: validate_daily(reader, lexicon)]
    if language == catalogue.LANGUAGE:
        parts += [lambda: validate_pictures(root), lambda: validate_icons(root)]
    else:
        parts += [lambda: validate_texts(root, language)]
    for part in parts:
        try:
            faults += part()
        except checks.Fault as fault:
            faults.append(("json", str(fault)))
    return faults, stats


def report(stats, lexicon, daily_words=(), root=None):
    """The figures of the catalogue: board words by SCOWL size (or frequency rank), alternative
    spellings, blocked words, repeats, plural pairs, seed forms, the ramp per 500 levels and ten
    sample boards."""
    lines = []
    board = [w for e in stats.values() for w in e["words"]]
    if lexicon.language is not None:
        distinct = set(board)
        for limit in (10000, 30000):
            inside = sum(1 for w in distinct if lexicon.rank.get(w, 10 ** 9) <= limit)
            lines.append(f"distinct board words among the {limit:,} most frequent: {inside / len(distinct):.1%}")
        if root:
            path = os.path.join(root, pack_path(lexicon.name))
            if os.path.exists(path):
                lines.append(f"pack {pack_path(lexicon.name)}: {os.path.getsize(path) / 1e6:.2f} MB")
    by_size = {}
    for w in board:
        by_size[lexicon.size.get(w, 0)] = by_size.get(lexicon.size.get(w, 0), 0) + 1
    lines.append(f"board words: {len(board)}, by SCOWL size: " +
                 ", ".join(f"{size}: {count / len(board):.1%}" for size, count in sorted(by_size.items())))
    lines.append(f"everyday (10-20): {sum(by_size.get(s, 0) for s in (10, 20)) / len(board):.1%}; "
                 f"distinct board words {len(set(board))}")
    alternatives = [e for e in stats.values() if e["alternatives"]]
    lines.append(f"levels with an alternative spelling: {len(alternatives)} "
                 f"({sum(e['alternatives'] for e in alternatives)} words)")
    recorded = checks.recorded_board_words(lexicon.directory)
    lines.append(f"board list: {len(recorded)} recorded, {len(recorded - lexicon.board_set)} kept off boards "
                 f"(never-on-board, never-accepted, no vowel, Roman numerals); "
                 f"never-accepted words: {len(lexicon.blocked)}")
    ids = sorted(stats)
    runs = [[i for i in ids if i < catalogue.ARENA_FIRST_ID], [i for i in ids if i >= catalogue.ARENA_FIRST_ID]]
    repeating = 0
    for run in runs:
        for n, i in enumerate(run):
            before = set().union(*(stats[j]["words"] for j in run[max(0, n - 10):n])) if n else set()
            repeating += 1 if before.intersection(stats[i]["words"]) else 0
    lines.append(f"levels repeating a word of the ten before: {repeating} ({repeating / len(ids):.2%})")
    passed = [m for code, m in checks.check_catalogue(stats, lexicon, checks.CatalogueRules(passed_over_share=0))
              if code == "common-first"]
    lines.append("levels showing a rarer word while a free everyday word of its length is left out: " +
                 (passed[0].split(" levels")[0] if passed else "0"))
    lines.append(f"levels with a word and its plural: "
                 f"{sum(1 for e in stats.values() if lexicon.plural_pairs(e['words']))}")
    seeds = [e["words"][0] for e in stats.values()]
    if lexicon.language is None:
        lines.append(f"seeds ending in -ING, -ED or -S: {sum(map(lexicon.inflected, seeds)) / len(seeds):.1%}")
    for name, run in (("normal levels", runs[0]), ("arena levels", runs[1])):
        keys = [key(stats[i]["words"][0]) for i in run]
        lines.append(f"{name}: {len(keys)}, wheels whose letters came before: {len(keys) - len(set(keys))}")
    if daily_words:
        everyday = sum(1 for w in daily_words if lexicon.everyday(w))
        lines.append(f"daily board words: {len(daily_words)}, everyday {everyday / len(daily_words):.1%}")
    lines.append("levels      letters words grid  letter counts")
    for first, last, letters, words, grid, counts in checks.ramp_table(stats):
        mix = " ".join(f"{n}:{counts[n]}" for n in sorted(counts))
        lines.append(f"{first:>5}-{last:<5} {letters:5.2f} {words:5.2f} {grid:5.1f}  {mix}")
    with_forms = [i for i in ids if stats[i]["alternatives"] and 3000 < i < catalogue.ARENA_FIRST_ID]
    for i in sorted({1, 4, 20, 150, 800, 2000, 6500, 9104, 12000} | set(with_forms[:1])):
        if i in stats:
            e = stats[i]
            shown = [w + ("/" + e["forms"][w] if w in e["forms"] else "") for w in e["words"]]
            lines.append(f"level {i}: {e['L']} {e['W']}x{e['H']} " + " ".join(shown))
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=os.path.join(REPO, "content"))
    parser.add_argument("--limit", type=int, default=50, help="faults printed at most")
    parser.add_argument("--report", action="store_true", help="also print the catalogue's figures")
    parser.add_argument("--language", action="append", choices=catalogue.LANGUAGE_NAMES,
                        help="check only this language (every language by default)")
    args = parser.parse_args(argv)
    started = time.time()
    total_faults = 0
    total_levels = 0
    for language in args.language or catalogue.LANGUAGE_NAMES:
        lexicon = Lexicon(name=language)
        faults, stats = validate(args.content, lexicon, language)
        for code, message in faults[:args.limit]:
            print(f"{code}: {message}")
        if len(faults) > args.limit:
            print(f"… and {len(faults) - args.limit} more")
        if args.report and stats:
            reader = ContentReader(args.content)
            daily_words = []
            for stage in catalogue.daily_stages():
                asset = reader.read_json(catalogue.daily_path(*stage, language))
                if asset:
                    daily_words += [w["V"] for w in asset["level"]["Words"]]
            print(f"== {language}")
            print("\n".join(report(stats, lexicon, daily_words, args.content)))
        total_faults += len(faults)
        total_levels += len(stats)
    print(f"validate_content: {total_levels} levels checked, {total_faults} faults, {time.time() - started:.1f} s")
    return 1 if total_faults else 0


if __name__ == "__main__":
    sys.exit(main())
