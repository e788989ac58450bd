"""The checks of the validator. Each check returns a list of faults, (code, message) pairs;
an empty list means the record is sound. The codes are stable: the fixture table of
tools/tests/ names the fault each of its levels must raise."""
import os
import re

from . import catalogue, palette
from .sdkjson import loads
from .words import MAX_LENGTH, MIN_LENGTH, key, spellable

LEVEL_FIELDS = ["L", "Words", "W", "H", "O", "Ctlw", "Id"]
WORD_FIELDS = ["V", "A", "O", "C"]
DAILY_FIELDS = ["weekIndex", "stage", "dayOfWeek", "extraLetterFromPreviousStage", "level"]
SET_FIELDS = ["id", "setNameTextKey", "descriptionTextKey", "background", "backgroundLowRes",
              "colorConfig", "ambientTrack", "subSetData", "subSetLevelCount", "levelStartIndex"]
CHAPTER_SIZES = (16, 24, 32)
MAX_ROWS = 99  # a position code is column * 100 + row, so a row must stay below 100

_LETTERS = re.compile(r"[A-Z]+")
_COLOR = re.compile(r"#[0-9A-F]{8}")


class Fault(Exception):
    pass


def _fields(record, expected, where):
    if not isinstance(record, dict):
        return [("fields", f"{where}: not an object")]
    if list(record.keys()) != expected:
        return [("fields", f"{where}: fields {list(record.keys())}, expected {expected}")]
    return []


def _typed(value, kind, where, name):
    if kind is int:
        ok = isinstance(value, int) and not isinstance(value, bool)
    else:
        ok = isinstance(value, kind)
    return [] if ok else [("type", f"{where}: {name} is {value!r}")]


def _cells(word):
    x, y = divmod(word["C"], 100)
    horizontal = (word["O"] & ~2) == 0
    return [((x + i, y) if horizontal else (x, y + i), ch) for i, ch in enumerate(word["V"])], horizontal


def check_level(asset, lexicon, expected_id, crossed=True, seed_first=True):
    """Checks one level asset: fields and types, letters, words, extra words, and for a crossed
    board the crossword rules."""
    where = f"level {expected_id}"
    faults = _fields(asset, ["level"], where)
    if faults:
        return faults
    level = asset["level"]
    faults = _fields(level, LEVEL_FIELDS, where)
    if faults:
        return faults
    for name, kind in (("L", str), ("Words", list), ("W", int), ("H", int), ("O", str),
                       ("Ctlw", bool), ("Id", str)):
        faults += _typed(level[name], kind, where, name)
    if faults:
        return faults
    for i, word in enumerate(level["Words"]):
        wf = _fields(word, WORD_FIELDS, f"{where} word {i}")
        if wf:
            return wf
        for name, kind in (("V", str), ("A", str), ("O", int), ("C", int)):
            faults += _typed(word[name], kind, f"{where} word {i}", name)
        if not faults and word["O"] not in (0, 1, 2, 3):
            faults.append(("type", f"{where} word {i}: orientation {word['O']}"))
    if faults:
        return faults

    letters = level["L"]
    if level["Id"] != str(expected_id):
        faults.append(("id", f"{where}: Id {level['Id']!r}"))
    if not (MIN_LENGTH <= len(letters) <= MAX_LENGTH and _LETTERS.fullmatch(letters)):
        faults.append(("letters", f"{where}: wheel letters {letters!r}"))
        return faults
    words = level["Words"]
    if not words:
        return faults + [("words", f"{where}: no board words")]
    seen = set()
    for word in words:
        v = word["V"]
        if v in seen:
            faults.append(("duplicate-word", f"{where}: {v} twice"))
        seen.add(v)
        if not _LETTERS.fullmatch(v) or not spellable(v, letters):
            faults.append(("unspellable", f"{where}: {v} from {letters}"))
        elif v not in lexicon.board_set:
            faults.append(("not-in-list", f"{where}: {v} is not a playable board word"))
        if word["A"]:
            faults.append(("alternative", f"{where}: {v} has an alternative form {word['A']!r}"))
    if seed_first and key(words[0]["V"]) != key(letters):
        faults.append(("seed", f"{where}: first word {words[0]['V']} does not use every letter of {letters}"))

    extras = level["O"].split(",") if level["O"] else []
    if len(set(extras)) != len(extras):
        faults.append(("extra-words", f"{where}: an extra word comes twice"))
    bad = [e for e in extras if e not in lexicon.extra_set or not spellable(e, letters) or e in seen]
    if bad:
        faults.append(("extra-words", f"{where}: extra words {bad[:5]}"))
    expected = {w for w in lexicon.extra_words_from(letters) if w not in seen}
    missing = sorted(expected - set(extras))
    if missing:
        faults.append(("extras-incomplete", f"{where}: extra words missing {missing[:5]}"))

    if crossed:
        faults += check_crossword(words, level["W"], level["H"], where)
    return faults


def check_crossword(words, width, height, where):
    """Positions inside the grid, crossings that agree, no overlap, no touching, no run-on,
    one connected board."""
    faults = []
    if not (1 <= width and 1 <= height <= MAX_ROWS):
        return [("outside-grid", f"{where}: grid {width} x {height}")]
    grid = {}        # cell -> letter
    owners = {}      # cell -> list of (word index, horizontal)
    spans = {True: set(), False: set()}
    for index, word in enumerate(words):
        cells, horizontal = _cells(word)
        spans[horizontal].add((cells[0][0], cells[-1][0]))
        for (cell, ch) in cells:
            x, y = cell
            if not (0 <= x < width and 0 <= y < height):
                faults.append(("outside-grid", f"{where}: {word['V']} leaves the {width} x {height} grid at {cell}"))
                return faults
            if cell in grid and grid[cell] != ch:
                faults.append(("wrong-crossing", f"{where}: {word['V']} puts {ch} on {grid[cell]} at {cell}"))
            grid.setdefault(cell, ch)
            others = owners.setdefault(cell, [])
            if any(h == horizontal for (_, h) in others):
                faults.append(("overlap", f"{where}: {word['V']} runs along another word at {cell}"))
            others.append((index, horizontal))
    if faults:
        return faults
    # Every maximal run of two or more letters in a row (column) must be one horizontal
    # (vertical) word exactly.
    for horizontal in (True, False):
        step = (1, 0) if horizontal else (0, 1)
        for cell in sorted(grid):
            before = (cell[0] - step[0], cell[1] - step[1])
            if before in grid:
                continue
            end = cell
            while (end[0] + step[0], end[1] + step[1]) in grid:
                end = (end[0] + step[0], end[1] + step[1])
            if end == cell or (cell, end) in spans[horizontal]:
                continue
            inside = any(_within(span, cell, end, horizontal) for span in spans[horizontal])
            code = "run-on" if inside else "touching"
            faults.append((code, f"{where}: letters {cell}..{end} are no single word"))
    # Connected: words joined through shared cells.
    parent = list(range(len(words)))

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i
    for others in owners.values():
        for (i, _) in others[1:]:
            parent[find(i)] = find(others[0][0])
    if len({find(i) for i in range(len(words))}) > 1:
        faults.append(("disconnected", f"{where}: the board falls apart"))
    return faults


def _within(span, start, end, horizontal):
    (a, b) = span
    axis = 0 if horizontal else 1
    other = 1 - axis
    return (a[other] == start[other] and start[axis] <= a[axis] and b[axis] <= end[axis])


def check_daily(asset, lexicon, week, day, stage, previous_letters):
    where = f"daily {week}_{day}_{stage}"
    faults = _fields(asset, DAILY_FIELDS, where)
    if faults:
        return faults
    for name, value in (("weekIndex", week), ("stage", stage), ("dayOfWeek", day)):
        if asset[name] != value:
            faults.append(("id", f"{where}: {name} is {asset[name]!r}"))
    faults += check_level({"level": asset["level"]}, lexicon, f"{week}_{day}_{stage}",
                          crossed=False, seed_first=False)
    if faults:
        return faults
    level = asset["level"]
    words = level["Words"]
    length = len(words[0]["V"])
    if any(len(w["V"]) != length for w in words):
        faults.append(("daily-length", f"{where}: words of other lengths than {length}"))
    if any(w["O"] != 0 for w in words):
        faults.append(("daily-layout", f"{where}: a word of an uncrossed board is not a row"))
    extra = asset["extraLetterFromPreviousStage"]
    if stage == 1:
        if extra != "":
            faults.append(("daily-carry", f"{where}: stage 1 carries {extra!r}"))
    else:
        if len(extra) != 1 or key(previous_letters + extra) != key(level["L"]):
            faults.append(("daily-carry", f"{where}: {level['L']} is not {previous_letters} + {extra!r}"))
        elif not any(not spellable(w["V"], previous_letters) for w in words):
            faults.append(("daily-carry", f"{where}: no word needs the carried letter {extra}"))
    return faults


def check_set(asset, set_id, texts, chapter=True):
    where = f"set {set_id}"
    faults = _fields(asset, SET_FIELDS, where)
    if faults:
        return faults
    for name, kind in (("id", int), ("setNameTextKey", str), ("descriptionTextKey", str),
                       ("background", str), ("backgroundLowRes", str), ("colorConfig", dict),
                       ("ambientTrack", str), ("subSetData", list), ("subSetLevelCount", int),
                       ("levelStartIndex", int)):
        faults += _typed(asset[name], kind, where, name)
    if faults:
        return faults
    if asset["id"] != set_id:
        faults.append(("id", f"{where}: id {asset['id']}"))
    for k in (asset["setNameTextKey"], asset["descriptionTextKey"]):
        if k not in texts:
            faults.append(("text-key", f"{where}: no English text for {k}"))
    if chapter and 1 <= set_id <= 10 and asset["descriptionTextKey"] + "Alternative" not in texts:
        faults.append(("text-key", f"{where}: no alternative slogan"))
    if not asset["background"] or not asset["ambientTrack"]:
        faults.append(("fields", f"{where}: background or ambient track empty"))
    for i, datum in enumerate(asset["subSetData"]):
        if _fields(datum, ["levelCount"], where) or not isinstance(datum["levelCount"], int):
            faults.append(("fields", f"{where}: subset {i} is {datum!r}"))
    if asset["subSetLevelCount"] < 1 or not asset["subSetData"]:
        faults.append(("set-size", f"{where}: no levels"))
    colors = asset["colorConfig"]
    faults += _fields(colors, ["setColorDictionary"], where + " colours")
    if not faults:
        table = colors["setColorDictionary"]
        if not isinstance(table, dict) or sorted(table) != sorted(palette.SLOT_NAMES):
            missing = sorted(set(palette.SLOT_NAMES) - set(table or {}))
            faults.append(("colors", f"{where}: colour slots missing {missing[:5]} or unknown ones present"))
        else:
            bad = [k for k, v in table.items() if not (isinstance(v, str) and _COLOR.fullmatch(v))]
            if bad:
                faults.append(("colors", f"{where}: colours {bad[:5]} are not #RRGGBBAA"))
            else:
                for text, background in palette.LEGIBLE_PAIRS:
                    ratio = palette.contrast(palette.from_hex(table[text])[0],
                                             palette.from_hex(table[background])[0])
                    if ratio < palette.MIN_CONTRAST:
                        faults.append(("contrast", f"{where}: {text} on {background} is {ratio:.2f}"))
    return faults


def check_set_ranges(ranges, last_level):
    """ranges: [(set number, first level, level count)] of chapters 1 …; they must follow each
    other from level 1 without gap or overlap, each of 16, 24 or 32 levels, up to last_level."""
    faults = []
    expected_start = 1
    for (n, start, count) in ranges:
        if count not in CHAPTER_SIZES:
            faults.append(("set-size", f"set {n}: {count} levels"))
        if start != expected_start:
            faults.append(("set-gap", f"set {n}: starts at {start}, expected {expected_start}"))
        expected_start = start + count
    if expected_start - 1 != last_level:
        faults.append(("set-gap", f"the sets end at level {expected_start - 1}, the levels at {last_level}"))
    return faults


def read_json(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        return loads(text)
    except ValueError as error:
        raise Fault(f"{path}: not JSON ({error})")


def list_json(folder):
    if not os.path.isdir(folder):
        return set()
    return {name for name in os.listdir(folder) if name.endswith(".json")}
