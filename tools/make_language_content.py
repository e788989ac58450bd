#!/usr/bin/env python3
"""Writes the language and segmentation content the game packages: the "countries" resource
(content/countries.txt: which culture codes each country suggests in the language choice) and the
accuracy-segmented level thresholds (content/AccuracySegmentedLevels/<language>/<level>Regular.json:
the 33rd and 66th percentiles of play duration and accuracy of each level from level 12 on, so that
the lifecycle segmentation's fifteen-level window finds them from level 26).

The "countries" text is scanned in place by the game, not parsed as JSON, so its layout is fixed: a
member "CC" holding an array of flat objects {"C": country, "L": culture codes joined by ", "}, with
no space between a colon and the quote that opens its value, and no "]" inside the array. The game
maps a culture by its two-letter language code, where "pt" is Portugal's Portuguese: a country whose
players speak Brazil's Portuguese lists "pt-BR", which suggests Portugal's, and the device language
adds Brazil's.

The thresholds are our own figures: durations grow with the level as the boards grow, accuracies
fall a little; each language has the same table.

    python3 tools/make_language_content.py            # write the files
    python3 tools/make_language_content.py --check    # exit 1 when content/ differs
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen.contentfiles import report, write_or_check  # noqa: E402

LANGUAGES = ["English", "Turkish", "Spanish", "PortuguesePortugal", "Russian", "French", "German", "Italian",
             "Ukrainian", "Polish", "Portuguese", "Hungarian", "Indonesian"]
FIRST_LEVEL = 12
LAST_LEVEL = 120

# Country -> the culture codes it suggests, most spoken first.
COUNTRIES = [
    ("US", ["en-US"]),
    ("GB", ["en-US"]),
    ("IE", ["en-US"]),
    ("CA", ["en-US", "fr-FR"]),
    ("AU", ["en-US"]),
    ("NZ", ["en-US"]),
    ("IN", ["en-US"]),
    ("ZA", ["en-US"]),
    ("TR", ["tr-TR", "en-US"]),
    ("AZ", ["tr-TR", "ru-RU"]),
    ("CY", ["tr-TR", "en-US"]),
    ("ES", ["es-ES", "en-US"]),
    ("MX", ["es-ES", "en-US"]),
    ("AR", ["es-ES"]),
    ("CO", ["es-ES"]),
    ("CL", ["es-ES"]),
    ("PE", ["es-ES"]),
    ("PT", ["pt-PT", "en-US"]),
    ("BR", ["pt-BR", "en-US", "es-ES"]),
    ("AO", ["pt-PT"]),
    ("MZ", ["pt-PT"]),
    ("RU", ["ru-RU", "en-US"]),
    ("BY", ["ru-RU"]),
    ("KZ", ["ru-RU"]),
    ("FR", ["fr-FR", "en-US"]),
    ("BE", ["fr-FR", "de-DE"]),
    ("CH", ["de-DE", "fr-FR", "it-IT"]),
    ("LU", ["fr-FR", "de-DE"]),
    ("MA", ["fr-FR"]),
    ("SN", ["fr-FR"]),
    ("DE", ["de-DE", "en-US"]),
    ("AT", ["de-DE", "en-US"]),
    ("IT", ["it-IT", "en-US"]),
    ("SM", ["it-IT"]),
    ("UA", ["uk-UA", "ru-RU", "en-US"]),
    ("PL", ["pl-PL", "en-US"]),
    ("HU", ["hu-HU", "en-US"]),
    ("RO", ["hu-HU", "en-US"]),
    ("ID", ["id-ID", "en-US"]),
    ("MY", ["id-ID", "en-US"]),
    ("NL", ["en-US", "de-DE"]),
    ("SE", ["en-US"]),
    ("NO", ["en-US"]),
    ("DK", ["en-US", "de-DE"]),
    ("FI", ["en-US"]),
    ("GR", ["en-US"]),
    ("IL", ["en-US", "ru-RU"]),
    ("JP", ["en-US"]),
    ("KR", ["en-US"]),
    ("PH", ["en-US"]),
]


def countries_text():
    """The resource's text: one object per line, members written without a space after the colon."""
    for country, cultures in COUNTRIES:
        if len(country) != 2 or not country.isupper():
            raise ValueError(f"country {country!r} is not two upper-case letters")
        if any('"' in c or "]" in c or "," in c for c in cultures):
            raise ValueError(f"the cultures of {country} hold a character the game's scan cannot take")
    if len({c for c, _ in COUNTRIES}) != len(COUNTRIES):
        raise ValueError("a country is listed twice")
    rows = [f'{{"C":"{country}","L":"{", ".join(cultures)}"}}' for country, cultures in COUNTRIES]
    return '{"Version":1,"CC":[\n' + ",\n".join(rows) + "\n]}\n"


def thresholds(level):
    """The four percentiles of a level: seconds and accuracy, rounded to what the table keeps."""
    step = level - FIRST_LEVEL
    duration_p33 = 18.0 + 0.35 * step
    duration_p66 = 34.0 + 0.6 * step
    accuracy_p33 = max(0.45, 0.62 - 0.0008 * step)
    accuracy_p66 = max(0.6, 0.84 - 0.0006 * step)
    return {"duration_p33": round(duration_p33, 1), "duration_p66": round(duration_p66, 1),
            "accuracy_p33": round(accuracy_p33, 3), "accuracy_p66": round(accuracy_p66, 3)}


def files():
    out = {"countries.txt": countries_text().encode()}
    for language in LANGUAGES:
        for level in range(FIRST_LEVEL, LAST_LEVEL + 1):
            text = json.dumps(thresholds(level), separators=(",", ":")) + "\n"
            out[f"AccuracySegmentedLevels/{language}/{level}Regular.json"] = text.encode()
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    return report(write_or_check(files(), args.content, args.check), "language content")


if __name__ == "__main__":
    sys.exit(main())
