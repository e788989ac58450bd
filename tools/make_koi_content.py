#!/usr/bin/env python3
"""Writes the koi collection's packaged content: the catalogue "Koi/FishConfig" (one koi
per row, its id the row number from 0; koi 1 and 2 are the yin-yang pair) and the skins
"Koi/FishSkeletonConfig" (a skin name for each koi kind Fish1 … Fish27 and the fallback
skin of a kind the map lacks). The koi's English names and descriptions ("KoiName<id>",
"KoiDesc<id>") stand in the English text table, where --check also compares them.

    python3 tools/make_koi_content.py            # into content/
    python3 tools/make_koi_content.py --check    # fails when content/ differs from what it would write
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen.contentfiles import report, write_or_check  # noqa: E402
from levelgen.sdkjson import dumps  # noqa: E402

# (skin, English name, English description); the row is the koi's id.
KOI = [
    ("koi_dawn", "Dawn Koi", "It rises with the first light and wakes the pond."),
    ("koi_yin", "Yin Koi", "Dark as still water, it is never far from its pale twin."),
    ("koi_yang", "Yang Koi", "Bright as the moon on the water, it swims beside its dark twin."),
    ("koi_lotus", "Lotus Koi", "It rests under the lotus leaves through warm afternoons."),
    ("koi_ember", "Ember Koi", "Its scales glow like coals in the evening."),
    ("koi_mist", "Mist Koi", "You see it only when the morning fog lies on the pond."),
    ("koi_ink", "Ink Koi", "It writes slow letters in the mud with its tail."),
    ("koi_pearl", "Pearl Koi", "Smooth and patient, it gathers the light of the day."),
]
FALLBACK = "koi_plain"
FISH_TYPES = 27


def files():
    """{relative path: bytes} of everything this tool writes."""
    assert len(KOI) >= 3, "the yin-yang pair needs koi 1 and 2"
    catalogue = {"fishes": [{"FishId": i} for i in range(len(KOI))]}
    skins = {f"Fish{i + 1}": (KOI[i][0] if i < len(KOI) else f"koi_pattern_{i + 1}") for i in range(FISH_TYPES)}
    return {
        "Koi/FishConfig.json": dumps(catalogue).encode(),
        "Koi/FishSkeletonConfig.json": dumps({"fishSkeletonDictionary": skins, "fallbackFishSkeleton": FALLBACK}).encode(),
    }


def texts():
    """The koi's English texts, by key."""
    out = {}
    for i, (_, name, description) in enumerate(KOI):
        out[f"KoiName{i}"] = name
        out[f"KoiDesc{i}"] = description
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    wrong = write_or_check(files(), args.content, args.check)
    english = os.path.join(args.content, "Localization", "English.json")
    with open(english, encoding="utf-8") as f:
        table = json.loads(f.read()).get("TextDict", {})
    for key, text in texts().items():
        if table.get(key) != text:
            if args.check:
                wrong.append(f"Localization/English.json {key}")
            else:
                print(f"make_koi_content: set {key} to {text!r} in the English table", file=sys.stderr)
    return report(wrong, "koi content")

if __name__ == "__main__":
    sys.exit(main())
