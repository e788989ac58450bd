#!/usr/bin/env python3
"""The validator's checks against the fixture table tools/tests/fixtures.json: each small level,
daily stage, set range and run of levels there must raise exactly the faults it names (none for
the sound ones). Also a few set assets derived from the generator's own, each broken in one way."""
import copy
import json
import os
import sys
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

from levelgen import checks, sets  # noqa: E402
from levelgen.words import Lexicon  # noqa: E402

with open(os.path.join(TOOLS, "tests", "fixtures.json"), encoding="utf-8") as f:
    FIXTURES = json.load(f)
LEXICON = Lexicon()


def codes(faults):
    return sorted({code for code, _ in faults})


class LevelFixtures(unittest.TestCase):
    def test_each_level_raises_its_faults(self):
        for case in FIXTURES["levels"]:
            with self.subTest(case["name"]):
                faults = checks.check_level(case["asset"], LEXICON, 7)
                self.assertEqual(codes(faults), sorted(case["expect"]), faults)

    def test_each_daily_stage_raises_its_faults(self):
        for case in FIXTURES["daily"]:
            with self.subTest(case["name"]):
                week, day, stage = (int(p) for p in case["asset"]["level"]["Id"].split("_"))
                faults = checks.check_daily(case["asset"], LEXICON, week, day, stage, case["previous"],
                                            case.get("earlier", ()))
                self.assertEqual(codes(faults), sorted(case["expect"]), faults)

    def test_each_set_range_table_raises_its_faults(self):
        for case in FIXTURES["setRanges"]:
            with self.subTest(case["name"]):
                faults = checks.check_set_ranges([tuple(r) for r in case["ranges"]], case["last"])
                self.assertEqual(codes(faults), sorted(case["expect"]), faults)


    def test_each_run_of_levels_raises_its_faults(self):
        # A run of levels is a table of rows: id, wheel letters, board words, words with an
        # alternative spelling, grid width and height. The rules are scaled down to a handful
        # of levels by the table's catalogueRules.
        for case in FIXTURES["catalogues"]:
            with self.subTest(case["name"]):
                rules = checks.CatalogueRules(**{**FIXTURES["catalogueRules"], **case["rules"]})
                entries = {i: {"L": letters, "words": words.split(), "alternatives": alternatives, "W": w, "H": h}
                           for i, letters, words, alternatives, w, h in case["levels"]}
                faults = checks.check_catalogue(entries, LEXICON, rules)
                self.assertEqual(codes(faults), sorted(case["expect"]), faults)


class SetAssets(unittest.TestCase):
    def setUp(self):
        assets, texts = sets.build_all()
        self.asset = assets["Sets/English/English3.json"]
        self.texts = dict(texts)

    def check(self, asset):
        return codes(checks.check_set(asset, 3, self.texts))

    def test_generated_set_is_sound(self):
        self.assertEqual(self.check(self.asset), [])

    def test_broken_sets(self):
        def missing_slot(a):
            del a["colorConfig"]["setColorDictionary"]["LogoColor"]

        def bad_colour(a):
            a["colorConfig"]["setColorDictionary"]["FadePanel"] = "#12345"

        def unreadable_tiles(a):
            a["colorConfig"]["setColorDictionary"]["GameplayFilledTileTextPr"] = \
                a["colorConfig"]["setColorDictionary"]["GameplayFilledTileBgPr"]

        def unknown_text(a):
            a["setNameTextKey"] = "NoSuchKey"

        def no_alternative_slogan(a):
            a["descriptionTextKey"] = "SetSlogan_300"

        def empty_set(a):
            a["subSetData"] = []

        def extra_field(a):
            a["name"] = "Gate"

        for name, breaker, expected in (("missing colour slot", missing_slot, ["colors"]),
                                        ("colour not #RRGGBBAA", bad_colour, ["colors"]),
                                        ("text on tiles unreadable", unreadable_tiles, ["contrast"]),
                                        ("text key without English text", unknown_text, ["text-key"]),
                                        ("early set without alternative slogan", no_alternative_slogan, ["text-key"]),
                                        ("set without levels", empty_set, ["set-size"]),
                                        ("unknown field", extra_field, ["fields"])):
            with self.subTest(name):
                asset = copy.deepcopy(self.asset)
                breaker(asset)
                self.assertEqual(self.check(asset), expected)


class TutorialLevel(unittest.TestCase):
    """The tutorial level's own rules: its first word across, a word down, a small grid, and every
    other word its letters spell accepted as an extra word."""
    LEVEL = {"L": "ETA", "W": 3, "H": 3, "O": "ETA",
             "Words": [{"V": "EAT", "A": "", "O": 0, "C": 0}, {"V": "ATE", "A": "", "O": 1, "C": 100},
                       {"V": "TEA", "A": "", "O": 0, "C": 2}]}

    def test_each_broken_tutorial_level_raises_its_fault(self):
        import validate_content
        self.assertEqual(validate_content._tutorial_faults(self.LEVEL, LEXICON), [])
        for name, change in (("an accepted word left out", {"O": ""}), ("a grid too wide", {"W": 6}),
                             ("no word down", {"Words": [self.LEVEL["Words"][0], self.LEVEL["Words"][2]]})):
            with self.subTest(name):
                level = dict(self.LEVEL, **change)
                self.assertEqual(codes(validate_content._tutorial_faults(level, LEXICON)), ["tutorial"])


if __name__ == "__main__":
    unittest.main(verbosity=1)
