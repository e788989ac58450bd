#!/usr/bin/env python3
"""Writes the daily puzzle's packaged card content: the route "MetaRoute" (the cards in the order
they are given, each with the progress it needs), the English texts "MetaLocalization" (title,
description and subtitle of every card), one generated picture per card ("Images/<id>") and the
common fallback picture ("DailyCards/dailycardfallback"). The pictures are the background
generator's scenery (a sky, hills, a sun or moon) in a hue and time of day of each card's own.

The same route, texts and pictures are also the downloadable bundles a bundle server hands out in
the folder "DailyAssetBundles": "metaroute" and "metalocalization" (the JSON texts of the packaged
files) and one picture per card named by its id. --bundles writes them into a server's root, in the
SDK's layout (DailyAssetBundles/<name>) and in the alternative source's
(AssetBundles/android/dailyassetbundles/<name>); change the cards here, write both, and a player
whose game finds the server gets the new route and texts without a new release.

    python3 tools/make_daily_cards.py            # into content/
    python3 tools/make_daily_cards.py --check    # fails when content/ differs from what it would write
    python3 tools/make_daily_cards.py --bundles SERVER_ROOT
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import backgrounds  # noqa: E402
from levelgen.sdkjson import dumps  # noqa: E402

# (id, required progress, category, title, description, subtitle, hue, time of day)
CARDS = [
    (101, 10, 0, "The Lantern Owl", "She keeps a small light for travellers lost after dusk.", "Keeper of the path", 32, 3),
    (102, 12, 0, "The Reed Heron", "Patient as the river, it waits where the water is calm.", "Of the slow river", 190, 1),
    (103, 15, 1, "The Paper Crane", "Folded from a wish, it flies only on still mornings.", "A thousand folds", 350, 0),
    (104, 15, 1, "The Moss Tortoise", "A garden grows on its shell; it has never been in a hurry.", "Old as the hills", 110, 2),
    (105, 18, 2, "The Snow Hare", "It leaves no tracks, only a trail of quiet.", "Winter's messenger", 210, 4),
    (106, 18, 2, "The Copper Fox", "It trades riddles for bread at the edge of the market.", "The clever one", 20, 2),
    (107, 20, 0, "The Star Moth", "Drawn to the moon, it maps the night in silver dust.", "Night wanderer", 260, 4),
    (108, 20, 1, "The Tide Otter", "It keeps a favourite stone and shows it to no one.", "Friend of the shore", 175, 1),
    (109, 22, 2, "The Ember Finch", "Its song warms a room better than any fire.", "Hearth singer", 8, 3),
    (110, 22, 0, "The Cloud Whale", "It swims above the valley and rains where it is needed.", "High and gentle", 220, 0),
    (111, 25, 1, "The Ivy Deer", "Where it steps, the spring comes a little earlier.", "Spring's first guest", 95, 1),
    (112, 25, 2, "The Night Owl", "The last card of the path: wise, awake, and waiting for you.", "Wisdom at midnight", 240, 4),
]

FALLBACK = ("dailycardfallback", 200, 0.25, 2)
SIZE = (144, 192)


def files():
    """{relative path: bytes} of everything this tool writes."""
    out = {}
    ids = [c[0] for c in CARDS]
    # The game refuses a route with a card that needs less than 1 or an id given twice.
    assert CARDS and all(c[1] >= 1 for c in CARDS) and len(set(ids)) == len(ids)
    assert all(c[3] and c[4] and c[5] for c in CARDS), "every card has its English texts"
    route = {"cardProgressDataList": [{"CardId": c[0], "RequiredProgress": c[1], "Category": c[2]} for c in CARDS]}
    out["MetaRoute.json"] = dumps(route).encode()
    sheet = {"cards": [{"CardId": c[0], "texts": {"English": {"Title": c[3], "Description": c[4], "SubTitle": c[5]}}}
                       for c in CARDS]}
    out["MetaLocalization.json"] = dumps(sheet).encode()
    for card in CARDS:
        rows = backgrounds.picture(f"DailyCard{card[0]}", card[6], 0.55, card[7] % len(backgrounds.TIMES), SIZE)
        out[f"Images/{card[0]}.png"] = backgrounds.png(rows, *SIZE)
    name, hue, saturation, time = FALLBACK
    out[f"DailyCards/{name}.png"] = backgrounds.png(backgrounds.picture(name, hue, saturation, time, SIZE), *SIZE)
    return out


def bundles():
    """{server path: bytes} of the downloadable bundles, in both sources' layouts."""
    packaged = files()
    by_name = {"metaroute": packaged["MetaRoute.json"], "metalocalization": packaged["MetaLocalization.json"]}
    for card in CARDS:
        by_name[str(card[0])] = packaged[f"Images/{card[0]}.png"]
    out = {}
    for name, data in by_name.items():
        out[f"DailyAssetBundles/{name}"] = data
        out[f"AssetBundles/android/dailyassetbundles/{name}"] = data
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--bundles", metavar="SERVER_ROOT", help="write the downloadable bundles there instead")
    args = parser.parse_args(argv)
    if args.bundles:
        for relative, data in sorted(bundles().items()):
            path = os.path.join(args.bundles, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        return 0
    wrong = []
    for relative, data in sorted(files().items()):
        path = os.path.join(args.content, relative)
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        wrong.append(relative)
            except OSError:
                wrong.append(relative)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if wrong:
        print("daily card content differs: " + ", ".join(wrong), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
