"""Normal levels, arena levels and the tutorial level: how hard each level is, which seed word it
gets, and how its board is built.

Every level is built from its own generator, seeded by the master seed and the level id, so a
level can be built alone, in any order, on any number of processes, and comes out the same.
Only the choice of seed words runs in order, because no seed word (and no set of wheel letters)
may come twice in the catalogue."""
import math
from dataclasses import dataclass

from . import catalogue
from .crossword import HORIZONTAL, layout
from .rng import Rng, derive
from .words import key

TUTORIAL_SEED = "EAT"

# (level number, letter count) knots of the normal catalogue; in between the count rises
# linearly and is dithered so that a set mixes the two neighbouring counts in proportion.
NORMAL_LETTER_CURVE = [(1, 3.0), (3, 3.0), (4, 4.0), (15, 4.5), (16, 5.0), (60, 5.4), (61, 5.5),
                       (250, 6.0), (800, 6.6), (2000, 7.0), (5000, 7.5), (9104, 7.95)]
ARENA_LETTER_CURVE = [(0, 5.5), (60, 6.2), (300, 7.0), (2000, 7.7)]

WORD_RANGE = {3: (2, 3), 4: (3, 4), 5: (3, 5), 6: (4, 6), 7: (5, 8), 8: (6, 10)}
GRID_LIMIT = {3: 7, 4: 7, 5: 8, 6: 9, 7: 9, 8: 10}
THREE_LETTER_CAP = {3: 9, 4: 9, 5: 3, 6: 2, 7: 2, 8: 1}

_GOLDEN = 0.6180339887498949


@dataclass
class LevelSpec:
    id: int
    letters: int      # wheel letters, 3 to 8
    target: int       # board words wanted
    three_cap: int    # at most this many three-letter board words
    grid: int         # largest width and height of the board
    bonus: bool       # one word is a bonus word
    ctlw: bool        # three-letter words count as extra words
    seed: str = ""


def _curve(points, x):
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def _dithered(value, index):
    whole = int(value)
    fraction = value - whole
    bump = 1 if ((index * _GOLDEN) % 1.0) < fraction else 0
    return max(3, min(8, whole + bump))


def _spec(level_id, letters, progress, rng, early_cap=None, allow_bonus=True, ctlw_always=False):
    lo, hi = WORD_RANGE[letters]
    p = min(1.0, max(0.0, progress + 0.3 * (rng.unit() - 0.5)))
    target = lo + int(round((hi - lo) * p))
    if early_cap is not None:
        target = min(target, early_cap)
    three_cap = THREE_LETTER_CAP[letters]
    if letters == 8 and rng.chance(0.5):
        three_cap += 1
    bonus = allow_bonus and target >= 3 and rng.chance(0.08 + 0.06 * progress)
    ctlw = ctlw_always or not rng.chance(0.08)
    return LevelSpec(level_id, letters, target, three_cap, GRID_LIMIT[letters], bonus, ctlw)


def normal_spec(n, master_seed):
    last = catalogue.last_level()
    rng = Rng(derive(master_seed, 1, n))
    letters = _dithered(_curve(NORMAL_LETTER_CURVE, n), n)
    progress = math.sqrt(n / last)
    early_cap = 2 if n == 1 else 3 if n <= 3 else 4 if n <= 12 else None
    return _spec(n, letters, progress, rng, early_cap, allow_bonus=n >= 25, ctlw_always=n < 150)


def arena_spec(level_id, master_seed):
    i = level_id - catalogue.ARENA_FIRST_ID
    rng = Rng(derive(master_seed, 2, level_id))
    letters = _dithered(_curve(ARENA_LETTER_CURVE, i), i + 1)
    progress = 0.5 + 0.5 * min(1.0, i / 300.0)
    return _spec(level_id, letters, progress, rng)


def tutorial_spec():
    return LevelSpec(catalogue.TUTORIAL_LEVEL, len(TUTORIAL_SEED), 3, 9, 7, False, True, TUTORIAL_SEED)


def all_specs(master_seed):
    specs = [tutorial_spec()]
    specs += [normal_spec(n, master_seed) for n in range(1, catalogue.last_level() + 1)]
    specs += [arena_spec(i, master_seed)
              for i in range(catalogue.ARENA_FIRST_ID, catalogue.ARENA_LAST_ID + 1)]
    return specs


def _candidate_count(lexicon, word, cap):
    words = [w for w in lexicon.board_words_from(word) if w != word]
    threes = sum(1 for w in words if len(w) == 3)
    return len(words) - threes + min(threes, cap)


def _plural(word):
    return word.endswith("S") and not word.endswith("SS")


def choose_seeds(specs, lexicon, master_seed):
    """Gives every spec a seed word of its letter count, in catalogue order, never reusing a
    word or a set of letters. A seed must leave enough words to fill the board."""
    used_keys = {key(s.seed) for s in specs if s.seed}
    pools = {}
    for w in lexicon.board:
        if 3 <= len(w) <= 8:
            pools.setdefault(len(w), []).append(w)
    counts = {}
    for spec in specs:
        if spec.seed:
            continue
        rng = Rng(derive(master_seed, 3, spec.id))
        pool = pools[spec.letters]
        need = spec.target
        while True:
            start = rng.below(len(pool))
            chosen = None
            # A first pass passes over most plural seeds (their boards fill with plurals);
            # the second takes any word that leaves enough others.
            for strict in (True, False):
                for offset in range(len(pool)):
                    word = pool[(start + offset) % len(pool)]
                    if key(word) in used_keys:
                        continue
                    if strict and _plural(word) and spec.letters >= 5 and not rng.chance(0.3):
                        continue
                    if word not in counts:
                        counts[word] = _candidate_count(lexicon, word, spec.three_cap)
                    if counts[word] >= need:
                        chosen = word
                        break
                if chosen is not None:
                    break
            if chosen is not None:
                break
            need -= 1  # no unused seed leaves that many words: ask for one word fewer
            spec.target = max(2, spec.target - 1)
            if need < 1:
                raise RuntimeError(f"no seed word left for level {spec.id}")
        spec.seed = chosen
        used_keys.add(key(chosen))
    return specs


def build_level(spec, lexicon, master_seed):
    """The level record of one spec, as the dictionary its asset file holds."""
    rng = Rng(derive(master_seed, 4, spec.id))
    seed = spec.seed
    pool = [w for w in lexicon.board_words_from(seed) if w != seed]
    threes = [w for w in pool if len(w) == 3]
    others = [w for w in pool if len(w) > 3]
    rng.shuffle(threes)
    candidates = others + sorted(threes[:spec.three_cap])
    direction = HORIZONTAL if spec.id == catalogue.TUTORIAL_LEVEL else None
    board = layout(seed, candidates, spec.target, spec.grid, spec.grid, rng, seed_direction=direction)
    if len(board.words) < min(spec.target, 1 + len(candidates)) - 1:
        # Too few words fit: try harder with every word and a larger grid.
        board = layout(seed, pool, spec.target, spec.grid + 1, spec.grid + 1, rng, tries=12,
                       seed_direction=direction)
    placed = board.normalised()
    words = []
    for index, (word, x, y, d) in enumerate(placed):
        words.append({"V": word, "A": "", "O": d, "C": x * 100 + y})
    if spec.bonus and len(words) >= 3:
        words[-1]["O"] += 2
    board_words = {w["V"] for w in words}
    letters = list(seed)
    for _ in range(20):
        rng.shuffle(letters)
        if "".join(letters) not in board_words:
            break
    extras = sorted((w for w in lexicon.extra_words_from(seed) if w not in board_words),
                    key=lambda w: (len(w), w))
    level = {
        "L": "".join(letters),
        "Words": words,
        "W": board.width(),
        "H": board.height(),
        "O": ",".join(extras),
        "Ctlw": spec.ctlw,
        "Id": str(spec.id),
    }
    return {"level": level}
