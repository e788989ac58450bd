"""Daily puzzles: one day has 3 stages (4 on weekdays 5 and 6, the weekend). A stage is an
uncrossed board whose words all have the same length; each stage after the first adds one letter
to the previous stage's wheel, named in extraLetterFromPreviousStage, and at least one of its
words needs that letter. Days get harder through the week like the daily difficulty map:
Monday and Tuesday Medium, Wednesday to Friday Hard, the weekend Very Hard. Board words are the
common ones first, and no stage repeats a board word of an earlier stage of its day."""
from . import catalogue
from .rng import Rng, derive
from .words import key, spellable

# Per difficulty: letters of stage 1, word length of each stage, most words on one board.
PLANS = {
    "Medium": (4, [3, 4, 4], 5),
    "Hard": (5, [4, 4, 5], 6),
    "VeryHard": (5, [4, 5, 5, 6], 7),
}
DIFFICULTY_BY_WEEKDAY = ["Medium", "Medium", "Hard", "Hard", "Hard", "VeryHard", "VeryHard"]
MIN_WORDS = 3
# The other languages' board lists are small: where no day of three words a stage is left, a day of
# two words a stage from all board words, then letters of a day that came at least this many days
# before, then a stage of one word.
REUSE_DAYS = 60
# Letters tried as the carried-over letter, most common first; the generator shuffles within
# groups so that days differ.
LETTER_GROUPS = ["EAIORSTN", "LCDUPMHG", "BYFWKV"]


def _words_of_length(lexicon, letters, length, taken=()):
    return [w for w in lexicon.board_words_from(letters) if len(w) == length and w not in taken]


def letter_groups(lexicon):
    """English: LETTER_GROUPS. Another language: its letters by how often the board words use
    them, in groups of eight, eight and the rest."""
    if lexicon.language is None:
        return LETTER_GROUPS
    counts = {}
    for w in lexicon.board:
        for ch in w:
            counts[ch] = counts.get(ch, 0) + 1
    ordered = sorted(counts, key=lambda ch: (-counts[ch], ch))
    return ["".join(ordered[:8]), "".join(ordered[8:16]), "".join(ordered[16:])]


def _letter_order(rng, groups=LETTER_GROUPS):
    out = []
    for group in groups:
        out += rng.shuffle(list(group))
    return out


def _pick_words(rng, lexicon, words, limit, required=None):
    """Up to limit words, the more common first, alphabetical, holding at least one word that
    needs the new letter."""
    words = sorted(words)
    if len(words) <= limit:
        return words
    pool = list(words)
    rng.shuffle(pool)
    pool.sort(key=lambda w: lexicon.size[w])
    chosen = pool[:limit]
    if required is not None and not any(w in required for w in chosen):
        chosen[-1] = min(required, key=lambda w: (lexicon.size[w], w))
    return sorted(chosen)


def _build_day(week, day, lexicon, rng, used_keys, groups=LETTER_GROUPS):
    index = week * catalogue.WEEKDAYS + day
    tries = [(MIN_WORDS, True, None)]
    if lexicon.language is not None:
        tries += [(2, False, None), (2, False, REUSE_DAYS), (1, False, REUSE_DAYS // 2)]
    for min_words, everyday, reuse in tries:
        stages = _try_day(index, day, lexicon, rng, used_keys, groups, min_words, everyday, reuse)
        if stages:
            return stages
    raise RuntimeError(f"no daily puzzle found for week {week} day {day}")


def _try_day(index, day, lexicon, rng, used_keys, groups, min_words, everyday, reuse):
    difficulty = DIFFICULTY_BY_WEEKDAY[day]
    base_letters, lengths, limit = PLANS[difficulty]
    stage_total = catalogue.stage_count(day)
    lengths = lengths[:stage_total]
    pool = [w for w in lexicon.board if len(w) == base_letters and (lexicon.everyday(w) or not everyday)]
    for _ in range(400 if min_words == MIN_WORDS else 2000):
        seed = pool[rng.below(len(pool))]
        last = used_keys.get(key(seed))
        if last is not None and (reuse is None or index - last < reuse):
            continue
        first = _words_of_length(lexicon, seed, lengths[0])
        if len(first) < min_words:
            continue
        letters = list(seed)
        for _ in range(20):
            rng.shuffle(letters)
            if "".join(letters) not in first:
                break
        stages = [("".join(letters), "", _pick_words(rng, lexicon, first, limit))]
        for length in lengths[1:]:
            previous = stages[-1][0]
            taken = {w for stage in stages for w in stage[2]}
            found = None
            for extra in _letter_order(rng, groups):
                candidate = previous + extra
                words = _words_of_length(lexicon, candidate, length, taken)
                needs_extra = {w for w in words if not spellable(w, previous)}
                if len(words) >= min_words and needs_extra:
                    found = (candidate, extra, _pick_words(rng, lexicon, words, limit, needs_extra))
                    break
            if found is None:
                break
            stages.append(found)
        if len(stages) == stage_total:
            used_keys[key(seed)] = index
            return stages
    return None


def build_all(lexicon, master_seed):
    """{(week, day, stage): asset dictionary} for every daily stage, in catalogue order."""
    out = {}
    used_keys = {}   # a day's letters -> the index of the last day that had them
    groups = letter_groups(lexicon)
    for week in range(catalogue.WEEKS):
        for day in range(catalogue.WEEKDAYS):
            rng = Rng(derive(master_seed, 5, week, day))
            stages = _build_day(week, day, lexicon, rng, used_keys, groups)
            for index, (letters, extra, words) in enumerate(stages):
                stage = index + 1
                board = set(words)
                extras = sorted((w for w in lexicon.extra_words_from(letters) if w not in board),
                                key=lambda w: (len(w), w))
                level = {
                    "L": letters,
                    "Words": [{"V": w, "A": "", "O": 0, "C": row} for row, w in enumerate(words)],
                    "W": len(words[0]),
                    "H": len(words),
                    "O": ",".join(extras),
                    "Ctlw": True,
                    "Id": f"{week}_{day}_{stage}",
                }
                out[(week, day, stage)] = {
                    "weekIndex": week,
                    "stage": stage,
                    "dayOfWeek": day,
                    "extraLetterFromPreviousStage": extra,
                    "level": level,
                }
    return out
