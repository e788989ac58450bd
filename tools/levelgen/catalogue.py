"""The shape of the catalogue of every language: set sizes, level numbers, arena ids, daily stages
and resource paths. The generators and the validator both read it. Every language has the same
ladder; English lies in loose files, the other languages in one pack each (levelgen/pack.py)."""
from .languages import LANGUAGES

LANGUAGE = "English"
LANGUAGE_NAMES = [LANGUAGE] + [language.name for language in LANGUAGES]
MASTER_SEED = 20250611

SET_COUNT = 372            # the last chapter set
SUBSET_LEVEL_COUNT = 8     # every subset holds 8 levels: sets of 16, 24 or 32 levels
ARENA_FIRST_ID = 11000
ARENA_LAST_ID = 13000
TUTORIAL_LEVEL = 0
ARENA_SET_ID = 373         # the arena set is also the set after the last chapter
DAILY_SET_ID = 1000
WEEKS = 54                 # week indexes 0 to 53
WEEKDAYS = 7               # Monday 0 to Sunday 6


def subset_count(set_number):
    """2, 3 or 4 subsets of 8 levels: small sets first, the long ones later."""
    if set_number <= 100:
        return 2
    if set_number <= 250:
        return 3
    return 4


def set_ranges():
    """(set number, first level, level count) for chapter sets 1 … 372, contiguous from 1."""
    out = []
    start = 1
    for n in range(1, SET_COUNT + 1):
        count = subset_count(n) * SUBSET_LEVEL_COUNT
        out.append((n, start, count))
        start += count
    return out


def last_level():
    n, start, count = set_ranges()[-1]
    return start + count - 1


def stage_count(weekday):
    return 4 if weekday >= 5 else 3


def daily_stages():
    for week in range(WEEKS):
        for day in range(WEEKDAYS):
            for stage in range(1, stage_count(day) + 1):
                yield week, day, stage


def level_path(level_id, language=LANGUAGE):
    return f"Levels/{language}/{level_id}.json"


def daily_path(week, day, stage, language=LANGUAGE):
    return f"DailyLevels/{language}/{week}_{day}_{stage}.json"


def set_path(set_number, language=LANGUAGE):
    return f"Sets/{language}/{language}{set_number}.json"


def localization_path(language=LANGUAGE):
    return f"Localization/{language}.json"


def packed(language):
    """Whether the language's levels, daily stages and sets lie in its pack (all but English)."""
    return language != LANGUAGE


ARENA_SET_PATH = "Sets/Arena.json"
DAILY_SET_PATH = "Sets/Daily.json"
LOCALIZATION_PATH = f"Localization/{LANGUAGE}.json"
ALPHA_CONFIG_PATH = "Colors/AlphaConfig.json"
