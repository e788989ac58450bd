"""The checks of the validator. Each check returns a list of faults, (code, message) pairs;
an empty list means the record is sound. The codes are stable: the fixture table of
tools/tests/ names the fault each of its levels must raise."""
import os
import re
import unicodedata
from dataclasses import dataclass

from . import catalogue, palette
from .sdkjson import loads
from .words import MAX_LENGTH, MIN_LENGTH, PluralGuard, differing, inflected, key, plural_pairs, spellable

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
    """Checks one level asset: fields and types, letters, words, alternative spellings, extra
    words, and for a crossed board the crossword rules. Only a crossed board carries alternative
    spellings (the daily puzzle plays none)."""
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
    # Every wheel letter is one code point of the language's alphabet after NFC (a decomposed
    # "İ" or "Ő" would be two, which the wheel cannot show as one letter).
    if not (MIN_LENGTH <= len(letters) <= MAX_LENGTH and unicodedata.normalize("NFC", letters) == letters
            and lexicon.letters_ok(letters)):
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
        if not lexicon.letters_ok(v) or unicodedata.normalize("NFC", v) != v or not spellable(v, letters):
            faults.append(("unspellable", f"{where}: {v} from {letters}"))
        elif v in lexicon.blocked:
            faults.append(("never-accepted", f"{where}: {v} is on the never-accepted list"))
        elif v in lexicon.off_board:
            faults.append(("never-on-board", f"{where}: {v} is on the never-on-board list"))
        elif v not in lexicon.board_set:
            faults.append(("not-in-list", f"{where}: {v} is not a common board word"))
    faults += _alternative_faults(words, letters, lexicon, where, crossed)
    pairs = lexicon.plural_pairs(seen)
    if pairs:
        faults.append(("plural-pair", f"{where}: a word and its plural {pairs[:3]}"))
    if seed_first and key(words[0]["V"]) != key(letters):
        faults.append(("seed", f"{where}: first word {words[0]['V']} does not use every letter of {letters}"))

    extras = level["O"].split(",") if level["O"] else []
    if len(set(extras)) != len(extras):
        faults.append(("extra-words", f"{where}: an extra word comes twice"))
    blocked = [e for e in extras if e in lexicon.blocked]
    if blocked:
        faults.append(("never-accepted", f"{where}: extra words on the never-accepted list {blocked[:5]}"))
    bad = [e for e in extras if e not in lexicon.blocked and
           (e not in lexicon.extra_set or not spellable(e, letters) or e in seen)]
    if bad:
        faults.append(("extra-words", f"{where}: extra words {bad[:5]}"))
    expected = {w for w in lexicon.extra_words_from(letters) if w not in seen}
    missing = sorted(expected - set(extras))
    if missing:
        faults.append(("extras-incomplete", f"{where}: extra words missing {missing[:5]}"))

    if crossed:
        faults += check_crossword(words, level["W"], level["H"], where)
    return faults


def _alternative_faults(words, letters, lexicon, where, crossed):
    """A word's alternative form is its recorded British spelling, which the wheel spells; a
    crossed board gives it to every word that has one and never crosses a word where its two
    forms differ; no board holds both forms of a pair as words of their own."""
    faults = []
    values = {w["V"] for w in words}
    for american, british in lexicon.pairs:
        if american in values and british in values:
            faults.append(("both-forms", f"{where}: {american} and {british} are both board words"))
    for word in words:
        v, a = word["V"], word["A"]
        if not crossed:
            if a:
                faults.append(("alternative", f"{where}: {v} has an alternative form {a!r} on an uncrossed board"))
            continue
        partner = lexicon.alternative(v, letters)
        if a and a != partner:
            faults.append(("alternative", f"{where}: {a!r} is no alternative spelling of {v} from {letters}"))
        elif not a and partner:
            faults.append(("alternative-missing", f"{where}: {v} lacks its alternative spelling {partner}"))
        if a and a in values:
            faults.append(("both-forms", f"{where}: the alternative {a} of {v} is a board word too"))
    if crossed:
        cells = {}
        for word in words:
            for cell, _ in _cells(word)[0]:
                cells[cell] = cells.get(cell, 0) + 1
        for word in words:
            if not word["A"] or len(word["A"]) != len(word["V"]):
                continue
            own = _cells(word)[0]
            for i in differing(word["V"], word["A"]):
                if i < len(own) and cells.get(own[i][0], 0) > 1:
                    faults.append(("alternative-crossing",
                                   f"{where}: {word['V']} is crossed where it differs from {word['A']}"))
                    break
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


@dataclass
class CatalogueRules:
    """The rules over the whole run of levels (see tools/README.md). The fixture table sets
    smaller figures to show a fault on a handful of levels."""
    everyday_share: float = 0.70       # board words from the everyday sizes, at least
    everyday_levels: int = 100         # levels 1 … this use everyday words only
    passed_over_share: float = 0.06    # levels where a rarer word stands before a free common one
    repeat_share: float = 0.02         # levels repeating a board word of the ten before, at most
    recent: int = 10
    inflected_share: float = 0.25      # seeds ending in -ING, -ED or -S, at most
    alternative_levels: int = 300      # levels with an alternative spelling, at least
    small_levels: int = 12             # levels 4 … this: at most five letters and four words
    early_levels: int = 300            # five- and six-letter wheels up to here: 4 or 5 words
    seven_from: int = 3000             # no seven-letter wheel before this level (the middle game)
    eight_from: int = 6000             # no eight-letter wheel before this level
    eight_share: float = 0.10          # normal levels with eight letters, at most
    block: int = 500                   # the ramp is measured per block of this many levels
    word_slack: float = 0.25           # a block's mean word count may fall back this much
    plateau_blocks: int = 2            # within so many blocks the mean word count or grid grows
    plateau_words: float = 0.15
    plateau_grid: float = 2.0
    reuse_gap: int = 3000              # a seed's letters come back at most once, this far on
    reuse_limit: int = 2               # times a seed's letters may be used in one run of levels
    early_min_words: int = 4           # five- and six-letter wheels up to early_levels: at least so many words
    first_min_words: int = 3           # levels 1-3: at least so many words (where the letters spell them)
    reuse_from: int = 0                # a seed's letters coming back before this level is no fault


def rules_for(lexicon):
    """The rules of a language's catalogue. The other languages' board lists hold the words of a
    10,000-word frequency list, a tenth of the English one, and their letters spell fewer words:
    no alternative spellings and no English inflections to count; a seed's letters back as often
    as needed but 50 levels on at the least (from level 13: the three- and four-letter wheels of
    the first levels are few); levels 1-3 with two words where three do not fit, early five- and
    six-letter wheels with two to five words; a board may repeat a word of the ten before on up
    to half of the levels, and show a rarer word before a free everyday one on a tenth; the word
    count and the grid may level off where the letters spell no more."""
    if lexicon.language is None:
        return CatalogueRules()
    return CatalogueRules(alternative_levels=0, inflected_share=1.0, reuse_gap=50, reuse_limit=10 ** 6,
                          reuse_from=13, repeat_share=0.50, passed_over_share=0.10, first_min_words=2,
                          early_min_words=2, plateau_words=-0.25, plateau_grid=-3.0)


def recorded_board_words(directory=None):
    """Every word of the recorded board list, before our own lists are applied."""
    from .words import BOARD_LIST, WORDLIST_DIR
    with open(os.path.join(directory or WORDLIST_DIR, BOARD_LIST), encoding="utf-8") as f:
        return {line.split()[0] for line in f if line.strip() and not line.startswith("#")}


def level_summary(level):
    """What the catalogue rules read of one level record."""
    return {"L": level["L"], "words": [w["V"] for w in level["Words"]],
            "alternatives": sum(1 for w in level["Words"] if w["A"]), "W": level["W"], "H": level["H"],
            "forms": {w["V"]: w["A"] for w in level["Words"] if w["A"]}}


def check_catalogue(entries, lexicon, rules=None, arena_first=None):
    """The rules over the whole catalogue. entries: {level id: level_summary}; the normal levels
    (from 0) and the arena levels (from arena_first) are two runs, each read in id order."""
    rules = rules or rules_for(lexicon)
    arena_first = catalogue.ARENA_FIRST_ID if arena_first is None else arena_first
    faults = []
    ids = sorted(entries)
    runs = [[i for i in ids if i < arena_first], [i for i in ids if i >= arena_first]]
    normal = [i for i in runs[0] if i >= 1]

    # Commonness: the share of everyday words, the earliest levels from them alone.
    board = [w for i in ids for w in entries[i]["words"]]
    if board:
        share = sum(1 for w in board if lexicon.everyday(w)) / len(board)
        if share < rules.everyday_share:
            faults.append(("everyday-share", f"{share:.1%} of the board words are everyday words"))
    for i in runs[0]:
        if i <= rules.everyday_levels:
            rare = [w for w in entries[i]["words"] if not lexicon.everyday(w)]
            if rare:
                faults.append(("early-everyday", f"level {i}: {rare[:3]} are no everyday words"))

    # Variety: repeats of the ten levels before, seed forms, letters that come back. The more
    # common word first: a rarer word should not stand while an everyday word of the same
    # length that the letters spell is left out although it is free (not on the ten levels
    # before, no plural or singular of a board word).
    repeating = 0
    passed_over = 0
    for run in runs:
        for n, i in enumerate(run):
            before = set()
            for j in run[max(0, n - rules.recent):n]:
                before.update(entries[j]["words"])
            words = entries[i]["words"]
            if before.intersection(words):
                repeating += 1
            rare = {len(w) for w in words[1:] if not lexicon.everyday(w)}
            if rare:
                guard = lexicon.guard(words)
                if any(len(w) in rare and lexicon.everyday(w) and w not in words and w not in before
                       and not guard.clashes(w) for w in lexicon.board_words_from(entries[i]["L"])):
                    passed_over += 1
    if ids and passed_over / len(ids) > rules.passed_over_share:
        faults.append(("common-first", f"{passed_over} of {len(ids)} levels show a rarer word and leave out "
                                       f"a free everyday word of its length"))
    if ids and repeating / len(ids) > rules.repeat_share:
        faults.append(("repeats", f"{repeating} of {len(ids)} levels repeat a word of the {rules.recent} before"))
    seeds = [entries[i]["words"][0] for i in ids if entries[i]["words"]]
    bent = sum(1 for w in seeds if lexicon.inflected(w))
    if seeds and bent / len(seeds) > rules.inflected_share:
        faults.append(("seed-forms", f"{bent} of {len(seeds)} seeds end in -ING, -ED or -S"))
    for run in runs:
        last_use = {}
        for n, i in enumerate(run):
            if not entries[i]["words"]:
                continue
            k = key(entries[i]["words"][0])
            if k in last_use:
                count, where = last_use[k]
                if (count >= rules.reuse_limit or n - where < rules.reuse_gap) and i >= rules.reuse_from:
                    faults.append(("seed-repeat", f"level {i}: the letters of {entries[i]['words'][0]} come back "
                                                  f"too soon or too often"))
                last_use[k] = (count + 1, n)
            else:
                last_use[k] = (1, n)

    # Alternative spellings in use.
    with_alternative = sum(1 for i in ids if entries[i]["alternatives"])
    if with_alternative < rules.alternative_levels:
        faults.append(("alternatives", f"only {with_alternative} levels carry an alternative spelling"))

    faults += _ramp_faults(entries, normal, lexicon, rules)
    return faults


def _ramp_faults(entries, normal, lexicon, rules):
    faults = []
    eights = 0
    for i in normal:
        e = entries[i]
        letters, count = len(e["L"]), len(e["words"])
        if i <= 3:
            allowed = len(lexicon.board_words_from(e["L"]))
            if letters != 3 or count < min(rules.first_min_words, allowed):
                faults.append(("ramp", f"level {i}: {letters} letters and {count} words, not three and three"))
        elif i <= rules.small_levels and (letters > 5 or count > 4):
            faults.append(("ramp", f"level {i}: {letters} letters and {count} words is too hard this early"))
        if i <= rules.early_levels and letters in (5, 6) and not rules.early_min_words <= count <= 5:
            faults.append(("ramp", f"level {i}: {letters} letters with {count} words, not "
                                   f"{rules.early_min_words} to five"))
        if letters == 7 and i < rules.seven_from:
            faults.append(("ramp", f"level {i}: seven letters before level {rules.seven_from}"))
        if letters == 8:
            eights += 1
            if i < rules.eight_from:
                faults.append(("ramp", f"level {i}: eight letters before level {rules.eight_from}"))
    if normal and eights / len(normal) > rules.eight_share:
        faults.append(("ramp", f"{eights} of {len(normal)} levels have eight letters"))
    means = []
    for b in range(0, len(normal), rules.block):
        part = [entries[i] for i in normal[b:b + rules.block]]
        means.append((sum(len(e["words"]) for e in part) / len(part),
                      sum(e["W"] * e["H"] for e in part) / len(part)))
    for n in range(1, len(means)):
        if means[n][0] < means[n - 1][0] - rules.word_slack:
            faults.append(("ramp", f"block {n + 1}: mean word count {means[n][0]:.2f} after {means[n - 1][0]:.2f}"))
    for n in range(rules.plateau_blocks, len(means)):
        words, grid = means[n][0] - means[n - rules.plateau_blocks][0], means[n][1] - means[n - rules.plateau_blocks][1]
        if words < rules.plateau_words and grid < rules.plateau_grid:
            faults.append(("plateau", f"block {n + 1}: nothing grows over {rules.plateau_blocks} blocks "
                                      f"(words {words:+.2f}, grid {grid:+.1f})"))
    return faults


def ramp_table(entries, block=500):
    """Per block of normal levels: (first, last, mean letters, mean words, mean grid cells,
    letter counts), for the report of the content tools."""
    normal = [i for i in sorted(entries) if 1 <= i < catalogue.ARENA_FIRST_ID]
    rows = []
    for b in range(0, len(normal), block):
        part = normal[b:b + block]
        es = [entries[i] for i in part]
        counts = {}
        for e in es:
            counts[len(e["L"])] = counts.get(len(e["L"]), 0) + 1
        rows.append((part[0], part[-1], sum(len(e["L"]) for e in es) / len(es),
                     sum(len(e["words"]) for e in es) / len(es), sum(e["W"] * e["H"] for e in es) / len(es),
                     counts))
    return rows


def check_daily(asset, lexicon, week, day, stage, previous_letters, earlier_words=()):
    """One daily stage; earlier_words are the board words of the day's stages before it."""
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
    again = sorted({w["V"] for w in words} & set(earlier_words))
    if again:
        faults.append(("daily-reuse", f"{where}: {again[:3]} stood on an earlier stage of the day"))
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
