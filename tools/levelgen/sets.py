"""Set assets (chapters 1 … 372, the fallback set 0, the arena and the daily set) and the
English texts of their names and slogans.

The chapters come in 31 regions of 12 sets. A region gives its sets their hue (the colour
table), its ambient track and the family of their background pictures; the place within the
region gives each set its name and slogan."""
from . import catalogue, palette

REGIONS = [
    # (resource key, display name, hue in degrees, saturation)
    ("Meadow", "Dawn Meadow", 95, 0.45),
    ("Brook", "Willow Brook", 160, 0.40),
    ("Harbor", "Lantern Harbor", 205, 0.50),
    ("Dunes", "Amber Dunes", 35, 0.60),
    ("Hollow", "Mossy Hollow", 120, 0.35),
    ("Peaks", "Cinder Peaks", 10, 0.45),
    ("Shore", "Tidepool Shore", 185, 0.50),
    ("Ridge", "Maple Ridge", 22, 0.55),
    ("Fjord", "Misty Fjord", 215, 0.35),
    ("Terrace", "Orchid Terrace", 300, 0.40),
    ("Canyon", "Copper Canyon", 28, 0.50),
    ("Glade", "Frostfall Glade", 195, 0.30),
    ("Market", "Saffron Market", 45, 0.65),
    ("Grove", "Cedar Grove", 140, 0.40),
    ("Lagoon", "Moonlit Lagoon", 232, 0.45),
    ("Moor", "Heather Moor", 285, 0.30),
    ("Cove", "Coral Cove", 6, 0.55),
    ("Valley", "Bamboo Valley", 105, 0.45),
    ("Observatory", "Starlit Observatory", 250, 0.40),
    ("Pond", "Lotus Pond", 330, 0.40),
    ("Pass", "Granite Pass", 210, 0.15),
    ("Fields", "Sunflower Fields", 50, 0.70),
    ("Tundra", "Aurora Tundra", 170, 0.35),
    ("Manor", "Rosewood Manor", 345, 0.35),
    ("Temple", "Jade Temple", 150, 0.45),
    ("Summit", "Pine Summit", 130, 0.30),
    ("Bay", "Driftwood Bay", 190, 0.30),
    ("Hills", "Lavender Hills", 270, 0.40),
    ("Forge", "Ember Forge", 14, 0.60),
    ("Springs", "Silver Springs", 200, 0.25),
    ("Gardens", "Twilight Gardens", 260, 0.35),
]
SETS_PER_REGION = 12

PLACES = [
    # (place, slogan)
    ("Gate", "Every word you find opens the way into {r}."),
    ("Path", "Follow the winding path through {r}."),
    ("Bridge", "Cross the old bridge of {r}, one letter at a time."),
    ("Well", "Draw words from the deep well of {r}."),
    ("Lanterns", "Light the lanterns of {r} with every answer."),
    ("Steps", "Climb the stone steps of {r}."),
    ("Garden", "Let your words bloom in the garden of {r}."),
    ("Watchtower", "See all of {r} from the top of the watchtower."),
    ("Crossing", "Where the roads of {r} meet, the words cross too."),
    ("Falls", "Listen to the falls of {r} and let the letters flow."),
    ("Shrine", "Rest a while at the quiet shrine of {r}."),
    ("Heart", "You have reached the heart of {r}."),
]
# Second slogans of the first ten sets, shown when the remote flag asks for them.
ALTERNATIVE_SLOGANS = [
    "Your journey begins here: swipe the letters to spell a word.",
    "Small words lead to big discoveries.",
    "Look twice: the letters hide more than one word.",
    "Every found word brings the morning a little closer.",
    "Take your time; the meadow is patient.",
    "Short words, long walks, bright ideas.",
    "Each letter is a stepping stone.",
    "A few letters, a hundred possibilities.",
    "Keep going: the best views come after the climb.",
    "You are getting the hang of it. Onward!",
]

FALLBACK = {"name": "First Steps", "slogan": "A quiet place to begin.", "background": "intro",
            "low": "", "ambient": "AmbientIntro", "hue": 95, "saturation": 0.30}
ARENA = {"name": "Phoenix Arena", "slogan": "An endless climb, one puzzle after another.",
         "background": "Arena", "low": "Arenalowres", "ambient": "AmbientArena",
         "hue": 18, "saturation": 0.65}
DAILY = {"name": "Daily Puzzle", "slogan": "A fresh puzzle every day of the year.",
         "background": "Daily", "low": "Dailylowres", "ambient": "AmbientDaily",
         "hue": 225, "saturation": 0.50}


def name_key(suffix):
    return f"SetName_{suffix}"


def slogan_key(suffix):
    return f"SetSlogan_{suffix}"


def owned_text_key(k):
    """Whether a localisation key belongs to the set texts this module writes."""
    return k.startswith("SetName_") or k.startswith("SetSlogan_")


def _asset(set_id, suffix, background, low, colors, ambient, subsets, per_subset, start):
    return {
        "id": set_id,
        "setNameTextKey": name_key(suffix),
        "descriptionTextKey": slogan_key(suffix),
        "background": background,
        "backgroundLowRes": low,
        "colorConfig": {"setColorDictionary": colors},
        "ambientTrack": ambient,
        "subSetData": [{"levelCount": per_subset} for _ in range(subsets)],
        "subSetLevelCount": per_subset,
        "levelStartIndex": start,
    }


class SetTexts:
    """The generated texts of one language: English from the tables above, the other languages from
    levelgen/settexts.py."""

    def __init__(self, language=catalogue.LANGUAGE):
        from .settexts import NAME_FORMAT, TABLES
        self.table = TABLES.get(language)
        self.name_format = NAME_FORMAT

    def region(self, index):
        return REGIONS[index][1] if self.table is None else self.table["regions"][index]

    def place(self, index):
        return PLACES[index][0] if self.table is None else self.table["places"][index]

    def name(self, region, place):
        if self.table is None:
            return f"{self.place(place)} of {self.region(region)}"
        return self.name_format.format(region=self.region(region), place=self.place(place))

    def slogan(self, region, place):
        if self.table is None:
            return PLACES[place][1].format(r=self.region(region))
        return self.table["slogans"][place]

    def alternative(self, index):
        return ALTERNATIVE_SLOGANS[index] if self.table is None else self.table["alternative"][index]

    def special(self, which):
        """(name, slogan) of "fallback", "arena" or "daily"."""
        if self.table is None:
            record = {"fallback": FALLBACK, "arena": ARENA, "daily": DAILY}[which]
            return record["name"], record["slogan"]
        return self.table[which]

    def intro(self):
        from .explore import INTRO_LOCATION
        return INTRO_LOCATION if self.table is None else self.table["intro"]

    def nirvana(self):
        from .explore import NIRVANA_LOCATION
        return NIRVANA_LOCATION if self.table is None else self.table["nirvana"]


def build_all(language=catalogue.LANGUAGE):
    """({resource file: asset dictionary}, [(text key, text)]) for every set of a language (and
    the arena and daily sets every language shares)."""
    words = SetTexts(language)
    assets = {}
    texts = []
    f = FALLBACK
    assets[catalogue.set_path(0, language)] = _asset(0, "0", f["background"], f["low"],
                                           palette.color_table(f["hue"], f["saturation"]),
                                           f["ambient"], 1, 1, catalogue.TUTORIAL_LEVEL)
    texts += list(zip((name_key("0"), slogan_key("0")), words.special("fallback")))
    for (n, start, count) in catalogue.set_ranges():
        region_key, region, hue, saturation = REGIONS[(n - 1) // SETS_PER_REGION]
        j = (n - 1) % SETS_PER_REGION
        place, slogan = PLACES[j]
        background = f"{region_key}{j + 1:02d}"
        colors = palette.color_table(hue + (j - 5.5) * 2.0, saturation)
        subsets = count // catalogue.SUBSET_LEVEL_COUNT
        assets[catalogue.set_path(n, language)] = _asset(n, str(n), background, background + "lowres", colors,
                                               f"Ambient{region_key}", subsets,
                                               catalogue.SUBSET_LEVEL_COUNT, start)
        region_index = (n - 1) // SETS_PER_REGION
        texts.append((name_key(n), words.name(region_index, j)))
        texts.append((slogan_key(n), words.slogan(region_index, j)))
        if n <= len(ALTERNATIVE_SLOGANS):
            texts.append((slogan_key(n) + "Alternative", words.alternative(n - 1)))
    a = ARENA
    arena_count = catalogue.ARENA_LAST_ID - catalogue.ARENA_FIRST_ID + 1
    assets[catalogue.ARENA_SET_PATH] = _asset(catalogue.ARENA_SET_ID, "Arena", a["background"], a["low"],
                                              palette.color_table(a["hue"], a["saturation"]),
                                              a["ambient"], 1, arena_count, catalogue.ARENA_FIRST_ID)
    texts += list(zip((name_key("Arena"), slogan_key("Arena")), words.special("arena")))
    d = DAILY
    assets[catalogue.DAILY_SET_PATH] = _asset(catalogue.DAILY_SET_ID, "Daily", d["background"], d["low"],
                                              palette.color_table(d["hue"], d["saturation"]),
                                              d["ambient"], 1, 1, 0)
    texts += list(zip((name_key("Daily"), slogan_key("Daily")), words.special("daily")))
    return assets, texts


def localization_text(existing_entries, texts):
    """A language's table: the entries of the existing file that are not set texts, in their
    order, then the set texts. One entry a line, so that hand edits merge well."""
    entries = [(k, v) for k, v in existing_entries if not owned_text_key(k)] + list(texts)
    from .sdkjson import dumps
    lines = [dumps(k) + ":" + dumps(v) for k, v in entries]
    return '{"TextDict":{\n' + ",\n".join(lines) + "\n}}\n"
