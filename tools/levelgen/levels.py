"""Normal levels, arena levels and the tutorial level: how hard each level is, which seed word it
gets, which words go on its board, and how the board is laid out.

Two passes run in catalogue order, because they look back at the levels before: the choice of
seed words (a wheel's letters come back only after a long gap) and the choice of each level's
board words (the most common words first, a word of the ten levels before only when nothing
else is left). The layout of every board then runs from its own generator, seeded by the master
seed and the level id, so it can run on any number of processes and comes out the same."""
import math
from collections import deque
from dataclasses import dataclass, field

from . import catalogue
from .crossword import HORIZONTAL, layout
from .rng import Rng, derive
from .words import EVERYDAY_SIZE, differing, key

TUTORIAL_SEED = "EAT"

# (level number, letter count) knots of the normal catalogue; in between the count rises
# linearly and is dithered so that a set mixes the two neighbouring counts in proportion.
# Seven letters come only from the middle game, eight letters only in the late game and rarely.
NORMAL_LETTER_CURVE = [(1, 3.0), (3, 3.0), (4, 4.0), (20, 4.0), (60, 5.0), (700, 5.15),
                       (2000, 5.85), (3000, 6.0), (5500, 6.75), (6500, 7.0), (9104, 7.25)]
ARENA_LETTER_CURVE = [(0, 5.5), (60, 6.0), (300, 6.6), (2000, 7.1)]

# Board words (the seed included) from the least to the most, by wheel letters.
WORD_RANGE = {3: (3, 3), 4: (3, 4), 5: (4, 6), 6: (4, 8), 7: (6, 10), 8: (7, 11)}
GRID_LIMIT = {3: 5, 4: 6, 5: 7, 6: 8, 7: 9, 8: 10}
THREE_LETTER_CAP = {3: 9, 4: 9, 5: 3, 6: 3, 7: 2, 8: 1}

EVERYDAY_LEVELS = 100      # levels 1-100 use everyday words (SCOWL sizes 10 and 20) only
EARLY_LEVELS = 300         # five- and six-letter wheels up to here carry four or five words
INFLECTED_SHARE = 0.22     # at most this share of seeds ends in -ING, -ED or -S
RECENT_LEVELS = 10         # a board word of the ten levels before is the last choice
REUSE_GAP = 3000           # a set of wheel letters comes back at most once, this many levels on
# The other languages' board lists are a tenth of the English one (the words of a 10,000-word
# frequency list): a set of wheel letters comes back as often as needed, this many levels on where
# it can (else the one used longest ago).
REUSE_GAP_SMALL = 150
SEED_SCAN = 12             # seed candidates compared per level
ALTERNATIVE_SHARE = 0.10   # share of levels that look further for such letters
ALTERNATIVE_BONUS = 5      # seed score for letters that spell a word with an alternative spelling
SEED_LOOK = 1500           # words looked at per level before settling for fewer board words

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
    everyday: bool = False                       # board words from the everyday sizes only
    words: list = field(default_factory=list)    # the chosen board words after the seed
    more: list = field(default_factory=list)     # further words, should the chosen ones not fit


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


def _spec(level_id, letters, progress, rng, early=False, allow_bonus=True, ctlw_always=False):
    lo, hi = WORD_RANGE[letters]
    p = min(1.0, max(0.0, progress + 0.25 * (rng.unit() - 0.5)))
    target = lo + int(round((hi - lo) * p))
    if early and letters in (5, 6):
        target = min(max(target, 4), 5)
    three_cap = THREE_LETTER_CAP[letters]
    if letters == 8 and rng.chance(0.5):
        three_cap += 1
    bonus = allow_bonus and target >= 3 and rng.chance(0.08 + 0.06 * progress)
    ctlw = ctlw_always or not rng.chance(0.08)
    return LevelSpec(level_id, letters, target, three_cap, GRID_LIMIT[letters], bonus, ctlw)


def _progress_within(letters, n, points):
    """How far a level is through the stretch of the catalogue that uses its letter count:
    0 where the count first appears, 1 where it ends, so the word count grows within it."""
    first = next((x for x, y in points if y + 1 > letters), points[0][0])
    span = [x for x, y in points if letters - 1 < y <= letters + 1]
    lo = min(span) if span else first
    hi = max(span) if span else points[-1][0]
    return min(1.0, max(0.0, (n - lo) / max(1, hi - lo)))


def normal_spec(n, master_seed):
    last = catalogue.last_level()
    rng = Rng(derive(master_seed, 1, n))
    letters = _dithered(_curve(NORMAL_LETTER_CURVE, n), n)
    progress = 0.6 * (n / last) ** 0.8 + 0.4 * _progress_within(letters, n, NORMAL_LETTER_CURVE)
    spec = _spec(n, letters, progress, rng, early=n <= EARLY_LEVELS, allow_bonus=n >= 25,
                 ctlw_always=n < 150)
    if n <= 3:
        spec.target = 3
    elif n <= 12:
        spec.target = min(spec.target, 4)
    spec.everyday = n <= EVERYDAY_LEVELS
    return spec


def arena_spec(level_id, master_seed):
    i = level_id - catalogue.ARENA_FIRST_ID
    rng = Rng(derive(master_seed, 2, level_id))
    letters = _dithered(_curve(ARENA_LETTER_CURVE, i), i + 1)
    progress = 0.45 + 0.5 * min(1.0, i / 2000.0)
    return _spec(level_id, letters, progress, rng)


def tutorial_seed(lexicon):
    """The tutorial's word: EAT in English; elsewhere the everyday word of three letters (four
    when none will do) whose letters spell the most everyday words, the more frequent first."""
    if lexicon.language is None:
        return TUTORIAL_SEED
    for length in (3, 4):
        best = None
        for w in lexicon.board:
            if len(w) != length or not lexicon.everyday(w):
                continue
            guard = lexicon.guard((w,))
            spelled = [o for o in lexicon.board_words_from(w) if o != w and lexicon.everyday(o) and not guard.clashes(o)]
            score = (min(len(spelled), 3), -lexicon.rank.get(w, 10 ** 6), w)
            if len(spelled) >= 2 and (best is None or score > best):
                best = score
        if best is not None:
            return best[2]
    raise RuntimeError(f"{lexicon.name}: no word for the tutorial")


def tutorial_spec(lexicon=None):
    seed = tutorial_seed(lexicon) if lexicon is not None else TUTORIAL_SEED
    spec = LevelSpec(catalogue.TUTORIAL_LEVEL, len(seed), 3, 9, 7, False, True, seed)
    spec.everyday = True
    return spec


def all_specs(master_seed, lexicon=None):
    specs = [tutorial_spec(lexicon)]
    specs += [normal_spec(n, master_seed) for n in range(1, catalogue.last_level() + 1)]
    specs += [arena_spec(i, master_seed)
              for i in range(catalogue.ARENA_FIRST_ID, catalogue.ARENA_LAST_ID + 1)]
    return specs


def chain(level_id):
    """Normal levels (with the tutorial) and arena levels are played as two separate runs."""
    return 1 if level_id >= catalogue.ARENA_FIRST_ID else 0


def seed_info(lexicon, word, three_cap):
    """What a seed's letters spell: (the other board words, the everyday ones among them,
    whether one of them has an alternative spelling the letters also spell), counting at most
    three_cap words of three letters."""
    guard = lexicon.guard((word,))
    words = []
    for w in sorted(lexicon.board_words_from(word), key=lambda w: (lexicon.size[w], w)):
        if w != word and not guard.clashes(w):  # a word and its plural count once
            guard.add(w)
            words.append(w)
    threes = sum(1 for w in words if len(w) == 3)
    total = len(words) - threes + min(threes, three_cap)
    common = [w for w in words if lexicon.everyday(w)]
    common_threes = sum(1 for w in common if len(w) == 3)
    everyday = len(common) - common_threes + min(common_threes, three_cap)
    alternative = any(w in lexicon.partner and lexicon.alternative(w, word) for w in words + [word])
    return total, everyday, alternative


def seed_caps(length):
    """The three-letter caps a seed of this length is counted with."""
    cap = THREE_LETTER_CAP[length]
    return (cap, cap + 1) if length == 8 else (cap,)


def choose_seeds(specs, lexicon, master_seed, infos=None):
    """Gives every spec a seed word of its letter count, in catalogue order. Among a few
    candidates the seed whose letters spell the most everyday words wins; a seed must leave
    enough words to fill the board; most seeds are base forms; a set of wheel letters is not
    used twice in one run of levels, except once more at least REUSE_GAP levels later when no
    fresh one is left. infos may hold seed_info results computed beforehand, by (word, cap)."""
    keys = {w: key(w) for w in lexicon.board if 3 <= len(w) <= 8}
    used = [{}, {}]   # per run: key -> [times used, level index of the last use]
    for s in specs:
        if s.seed:
            used[chain(s.id)][key(s.seed)] = [1, 0]
    # Per run and letter count: the words whose letters are still fresh (base forms, then
    # inflected forms) and the words whose letters were used once.
    fresh = [{}, {}]
    for run in (0, 1):
        for w in sorted(keys):
            fresh[run].setdefault(len(w), []).append(w)
    bent = {w for w in keys if lexicon.inflected(w)}
    reuse_limit, reuse_gap = (2, REUSE_GAP) if lexicon.language is None else (10 ** 6, REUSE_GAP_SMALL)
    once = [{}, {}]
    infos = dict(infos or {})
    counts = [[0, 0], [0, 0]]  # per run: seeds chosen, inflected seeds
    picks = {}

    def info_of(word, cap):
        info = infos.get((word, cap))
        if info is None:
            info = infos[(word, cap)] = seed_info(lexicon, word, cap)
        return info

    # Per letter count: the words whose letters spell a word with an alternative spelling.
    with_alternative = {}
    for w in sorted(keys):
        if len(w) >= 5 and info_of(w, THREE_LETTER_CAP[len(w)])[2]:
            with_alternative.setdefault(len(w), []).append(w)

    for index, spec in enumerate(specs):
        run = chain(spec.id)
        if spec.seed:
            counts[run][0] += 1
            continue
        rng = Rng(derive(master_seed, 3, spec.id))
        # Some levels look further for letters that spell a word with an alternative spelling.
        wants_alternative = spec.letters >= 4 and rng.chance(ALTERNATIVE_SHARE)
        pools = [(fresh[run][spec.letters], rng.unit()), (once[run].get(spec.letters, []), 0.0)]
        if wants_alternative:
            pools.insert(0, (with_alternative.get(spec.letters, []), rng.unit()))
        need = spec.target - 1
        allow_inflected = counts[run][1] < INFLECTED_SHARE * (counts[run][0] + 1)
        chosen = None
        short = None  # the richest seed that leaves fewer words than wanted
        for pool, start in pools:
            # Fresh letters from a random place; letters used once, the longest unused first.
            offset0 = int(start * len(pool))
            best = None
            scanned = 0
            found_alternative = False
            for offset in range(min(len(pool), SEED_LOOK)):
                word = pool[(offset0 + offset) % len(pool)]
                mark = used[run].get(keys[word])
                if mark is not None and (mark[0] >= reuse_limit or index - mark[1] < reuse_gap):
                    continue
                if spec.everyday and not lexicon.everyday(word):
                    continue
                if not allow_inflected and word in bent:
                    continue
                total, everyday, alternative = info_of(word, spec.three_cap)
                available = everyday if spec.everyday else total
                if available < need:
                    if available >= 1 and (short is None or available > short[0]):
                        short = (available, word)
                    continue
                if pool is pools[0][0] and wants_alternative and not alternative:
                    continue
                score = (min(everyday, need + 3) + (2 if lexicon.everyday(word) else 0)
                         + (ALTERNATIVE_BONUS if alternative else 0) + rng.unit())
                if best is None or score > best[0]:
                    best = (score, word)
                found_alternative = found_alternative or alternative
                scanned += 1
                if scanned >= SEED_SCAN and (found_alternative or not wants_alternative or scanned >= 8 * SEED_SCAN):
                    break
            if best is not None:
                chosen = best[1]
                break
        if chosen is None and short is None and lexicon.language is not None:
            # Every richer seed came too recently: the one used longest ago that leaves a word.
            ready = [(used[run].get(keys[w], [0, -1])[1], w) for w in sorted(keys) if len(w) == spec.letters
                     and (not spec.everyday or lexicon.everyday(w))
                     and info_of(w, spec.three_cap)[1 if spec.everyday else 0] >= 1]
            if ready:
                oldest = min(ready)[1]
                available = info_of(oldest, spec.three_cap)[1 if spec.everyday else 0]
                short = (available, oldest) if available < need else None
                chosen = None if short else oldest
        if chosen is None:
            if short is None:
                raise RuntimeError(f"no seed word left for level {spec.id}")
            # No seed leaves that many words: the richest one sets the word count.
            chosen = short[1]
            spec.target = short[0] + 1
        spec.seed = chosen
        mark = used[run].setdefault(keys[chosen], [0, 0])
        mark[0] += 1
        mark[1] = index
        if mark[0] == 1:
            once[run].setdefault(spec.letters, []).append(chosen)
        counts[run][0] += 1
        counts[run][1] += 1 if lexicon.inflected(chosen) else 0
        picks[(run, spec.letters)] = picks.get((run, spec.letters), 0) + 1
        if picks[(run, spec.letters)] % 32 == 0:  # drop the words whose letters were used
            part = fresh[run][spec.letters]
            part[:] = [w for w in part if keys[w] not in used[run]]
            part = once[run].get(spec.letters, [])
            part[:] = [w for w in part if used[run][keys[w]][0] < reuse_limit]
    return specs


def choose_words(specs, lexicon, master_seed, spelled=None):
    """Chooses each level's board words in catalogue order: the words its seed spells, the
    more common before the rarer (a word with an alternative spelling first among equals), a
    word used in the ten levels before only when nothing else is left, never a word and its
    plural, at most three_cap words of three letters. spelled may hold each seed's
    board_words_from list, worked out beforehand."""
    recent = [deque(maxlen=RECENT_LEVELS), deque(maxlen=RECENT_LEVELS)]
    for spec in specs:
        rng = Rng(derive(master_seed, 6, spec.id))
        seed = spec.seed
        history = recent[chain(spec.id)]
        avoid = set().union(*history) if history else set()
        found = spelled.get(seed) if spelled else None
        pool = [w for w in (found if found is not None else lexicon.board_words_from(seed)) if w != seed]
        if spec.everyday:
            pool = [w for w in pool if lexicon.everyday(w)]
        # An everyday word with an alternative spelling the letters spell comes first among the
        # everyday words, so that the alternative-spelling rules have boards to work on.
        alternative = {w for w in pool if w in lexicon.partner and lexicon.alternative(w, seed)}
        size = lexicon.size
        ranked = sorted(pool, key=lambda w: (w in avoid, 0 if w in alternative and size[w] <= EVERYDAY_SIZE else 1,
                                             size[w], 0 if w in alternative else 1, rng.unit()))
        wanted = spec.target - 1
        spare = max(2, wanted // 2)
        chosen, more = [], []
        guard = lexicon.guard((seed,))
        threes = 0
        for w in ranked:
            if guard.clashes(w):
                continue
            if len(w) == 3:
                if threes >= spec.three_cap:
                    continue
                threes += 1
            guard.add(w)
            fresh = w not in avoid
            if len(chosen) < wanted + spare and (fresh or len(chosen) < wanted):
                chosen.append(w)
            else:
                more.append(w)
        spec.words = chosen
        spec.more = more
        history.append(set(chosen) | {seed})
    return specs


def build_level(spec, lexicon, master_seed):
    """The level record of one spec, as the dictionary its asset file holds."""
    rng = Rng(derive(master_seed, 4, spec.id))
    seed = spec.seed
    alternatives = {w: lexicon.alternative(w, seed) for w in [seed] + spec.words + spec.more}
    alternatives = {w: a for w, a in alternatives.items() if a}
    locked = {w: set(differing(w, a)) for w, a in alternatives.items()}
    direction = HORIZONTAL if spec.id == catalogue.TUTORIAL_LEVEL else None
    candidates = spec.words
    if spec.id == catalogue.TUTORIAL_LEVEL:
        # The tutorial keeps its board (the swipe tutorial's words and places): its words in
        # alphabetical order, laid out by the same draws.
        candidates = sorted(spec.words)
        rng.shuffle(list(candidates))
    rank = {w: 0 if lexicon.everyday(w) else 1 for w in spec.words + spec.more}
    board = layout(seed, candidates, spec.target, spec.grid, spec.grid, rng,
                   seed_direction=direction, locked=locked, rank=rank)
    if len(board.words) < min(spec.target, 1 + len(spec.words)) - 1 or len(board.words) < spec.target - 1:
        # Too few words fit: try harder with the further words and a larger grid.
        board = layout(seed, spec.words + spec.more, spec.target, spec.grid + 1, spec.grid + 1, rng,
                       tries=12, seed_direction=direction, locked=locked, rank=rank)
    placed = board.normalised()
    words = []
    for (word, x, y, d) in placed:
        words.append({"V": word, "A": alternatives.get(word, ""), "O": d, "C": x * 100 + y})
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
