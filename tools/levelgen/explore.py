"""The explore gallery's configuration: one portal per set in order (the intro first, every
chapter, the nirvana portal of the arena last), each with its location text key, four colours of
its set's colour table, the name of its low-resolution picture (the set background's name followed
by "lowres", so that removing "lowres" gives the full picture) and the level at which it opens; and
the English texts of the locations ("Header,Title")."""
from . import catalogue, palette, sets

EXPLORE_CONFIG_PATH = "Presentation/ExploreConfig.json"
INTRO_LOCATION = "Welcome"
NIRVANA_LOCATION = ("The Summit", "Where the arena's phoenix rests")


def location_key(index):
    return f"ExploreLocation_{index}"


def owned_text_key(k):
    """Whether a localisation key belongs to the texts this module writes."""
    return k.startswith("ExploreLocation_")


def _item(index, colors, low_res_image, start):
    return {
        "location": location_key(index),
        "header": location_key(index),
        "bgColor": colors["LightPrimary"],
        "darkPrimary": colors["DarkPrimary"],
        "darkHighContrastPrimary": colors["DarkHighContrastPrimary"],
        "LightMediumContrastPrimary": colors["LightMediumContrastPrimary"],
        "lowResImage": low_res_image,
        "levelStartIndex": start,
    }


def build_all(language=catalogue.LANGUAGE):
    """(configuration dictionary, [(text key, text)]): the configuration is the same for every
    language, the texts are the language's."""
    words = sets.SetTexts(language)
    items = []
    texts = []
    f = sets.FALLBACK
    items.append(_item(0, palette.color_table(f["hue"], f["saturation"]), f["background"] + "lowres", 0))
    # The intro's location has no comma: its whole text is the header.
    texts.append((location_key(0), words.intro()))
    end = 0
    for (n, start, count) in catalogue.set_ranges():
        region_key, region, hue, saturation = sets.REGIONS[(n - 1) // sets.SETS_PER_REGION]
        j = (n - 1) % sets.SETS_PER_REGION
        place, _ = sets.PLACES[j]
        background = f"{region_key}{j + 1:02d}"
        colors = palette.color_table(hue + (j - 5.5) * 2.0, saturation)
        items.append(_item(n, colors, background + "lowres", start))
        texts.append((location_key(n), f"{words.region((n - 1) // sets.SETS_PER_REGION)},"
                                        f"{words.name((n - 1) // sets.SETS_PER_REGION, j)}"))
        end = max(end, start + count)
    a = sets.ARENA
    nirvana = len(items)
    items.append(_item(nirvana, palette.color_table(a["hue"], a["saturation"]), a["background"] + "lowres", end))
    texts.append((location_key(nirvana), ",".join(words.nirvana())))
    return {"exploreItems": items}, texts
