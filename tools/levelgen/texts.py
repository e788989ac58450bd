"""The text tables of the other languages ("Localization/<Name>"): every key of the English table,
in its order. The set, slogan and explore texts are generated (levelgen/sets.py, settexts.py); the
others are written by hand in the language's table, which the generator keeps as it finds them.

What a translation must keep of its English text: the placeholders the game fills in ("%@", "{0}",
"@", "%", "$"), rich-text tags ("<color=#…>", "<b>") and thin spaces (U+2009), each as often as the
English text has them."""
import os
import re

from .sdkjson import loads

# Longest first, so that "%@" is one placeholder and not "%" and "@".
_KEPT = re.compile(r"%@|\{\d+\}|<[^<>]*>|[@%$\u2009]")
# The game's own name, which every language keeps.
GAME_NAME = "Sovi"


def kept_parts(text):
    """The placeholders, tags and thin spaces of a text, sorted."""
    return sorted(_KEPT.findall(text))


def read_table(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return loads(f.read()).get("TextDict", {})


def table_entries(language, english_path):
    """The hand-written entries of a language's table in the order of the English keys: what the
    existing table holds for each English key that the generators do not own."""
    from .explore import owned_text_key
    english = read_table(english_path)
    folder = os.path.dirname(english_path)
    own = read_table(os.path.join(folder, language + ".json"))
    return [(k, own[k]) for k in english if not owned_text_key(k) and k in own]


def check_table(language, table, english):
    """Faults of a language's table against the English one: a missing or unknown key, an empty
    text, a placeholder, tag or thin space lost or added."""
    faults = []
    missing = [k for k in english if k not in table]
    if missing:
        faults.append(("text-missing", f"Localization/{language}: {len(missing)} keys missing, {missing[:5]}"))
    unknown = [k for k in table if k not in english]
    if unknown:
        faults.append(("text-unknown", f"Localization/{language}: keys the English table lacks {unknown[:5]}"))
    for k, text in table.items():
        if k not in english:
            continue
        if not isinstance(text, str) or not text.strip():
            faults.append(("text-empty", f"Localization/{language}: {k} is empty"))
        elif kept_parts(text) != kept_parts(english[k]):
            faults.append(("text-placeholder", f"Localization/{language}: {k} has {kept_parts(text)}, "
                                               f"English {kept_parts(english[k])}"))
    return faults
