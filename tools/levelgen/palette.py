"""Colour tables of the sets: every colour slot the interface asks for, derived from one hue,
with the pairs that carry text checked for legibility (contrast ratio at least 4.5)."""
import colorsys

# Slot name -> (lightness 0..1, saturation factor, alpha 0..1). Slots 10 and 11 do not exist.
SLOTS = [
    ("LightPrimary", 0.93, 0.55, 1.0),
    ("LightOnPrimary", 0.18, 0.60, 1.0),
    ("LightPrimaryContainer", 0.86, 0.60, 1.0),
    ("LightOnPrimaryContainer", 0.22, 0.70, 1.0),
    ("LightMediumContrastPrimary", 0.76, 0.65, 1.0),
    ("LightMediumContrastOnPrimary", 0.20, 0.75, 1.0),
    ("LightHighContrastPrimary", 0.62, 0.75, 1.0),
    ("DarkPrimary", 0.24, 0.70, 1.0),
    ("DarkOnPrimary", 0.94, 0.35, 1.0),
    ("DarkOnPrimaryContainer", 0.86, 0.45, 1.0),
    ("DarkMediumContrastPrimary", 0.34, 0.70, 1.0),
    ("DarkMediumContrastOnPrimary", 0.90, 0.40, 1.0),
    ("DarkHighContrastPrimary", 0.14, 0.80, 1.0),
    ("LogoColor", 0.97, 0.25, 1.0),
    ("LoadingProgressBackground", 0.12, 0.50, 0.45),
    ("LoadingProgressBar", 0.88, 0.60, 1.0),
    ("MenuGameTopNavButtonIcons", 0.96, 0.30, 1.0),
    ("MenuGameTopNavButtonPressed", 0.80, 0.45, 0.7),
    ("EndgameTopNavButtonIcons", 0.95, 0.30, 1.0),
    ("EndgameTopNavButtonPressed", 0.78, 0.45, 0.7),
    ("MainMenuLevelButtonBg", 0.92, 0.50, 1.0),
    ("MainMenuLevelButtonBgText", 0.22, 0.75, 1.0),
    ("SetStartTitle", 0.97, 0.20, 1.0),
    ("SetStartLocation", 0.85, 0.55, 1.0),
    ("GameplayEmptyTile", 0.97, 0.25, 0.40),
    ("GameplayEmptyTileText", 0.20, 0.50, 1.0),
    ("GameplayFilledTileBgPr", 0.40, 0.70, 1.0),
    ("GameplayFilledTileTextPr", 0.99, 0.10, 1.0),
    ("GameplayWheelBg", 0.96, 0.30, 0.45),
    ("GameplayWheelLetterText", 0.16, 0.70, 1.0),
    ("GameplayWheelLetterSelectionBg", 0.42, 0.75, 1.0),
    ("GameplayWheelLetterSelectionText", 0.99, 0.10, 1.0),
    ("GameplayPreview", 0.40, 0.70, 1.0),
    ("FadePanel", 0.08, 0.50, 0.80),
    ("TutorialFadePanel", 0.06, 0.40, 0.70),
    ("MenuPlayButtonPressed", 0.82, 0.60, 1.0),
    ("ShuffleIcon", 0.96, 0.25, 1.0),
]
SLOT_NAMES = [s[0] for s in SLOTS]

# The opacity of each alpha step, by the per-cent figure in its name, in the steps' value order
# (which is not the order of opacities).
ALPHA_STEPS = [
    ("Zero", 0.0), ("Alpha30", 0.3), ("Alpha40", 0.4), ("Alpha60", 0.6), ("Alpha70", 0.7), ("Alpha80", 0.8),
    ("Alpha100", 1.0), ("Alpha10", 0.1), ("Alpha90", 0.9), ("Alpha20", 0.2), ("Alpha50", 0.5), ("Alpha5", 0.05),
    ("Alpha95", 0.95),
]


def alpha_config():
    """The game's alpha configuration asset."""
    return {"alphaDictionary": dict(ALPHA_STEPS)}

# (text slot, background slot): text drawn on that background.
LEGIBLE_PAIRS = [
    ("LightOnPrimary", "LightPrimary"),
    ("LightOnPrimaryContainer", "LightPrimaryContainer"),
    ("LightMediumContrastOnPrimary", "LightMediumContrastPrimary"),
    ("DarkOnPrimary", "DarkPrimary"),
    ("DarkMediumContrastOnPrimary", "DarkMediumContrastPrimary"),
    ("MainMenuLevelButtonBgText", "MainMenuLevelButtonBg"),
    ("GameplayFilledTileTextPr", "GameplayFilledTileBgPr"),
    ("GameplayWheelLetterSelectionText", "GameplayWheelLetterSelectionBg"),
]
MIN_CONTRAST = 4.5


def _rgb(hue, lightness, saturation):
    return colorsys.hls_to_rgb((hue % 360.0) / 360.0, lightness, saturation)


def luminance(rgb):
    def channel(c):
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    hi, lo = max(la, lb), min(la, lb)
    return (hi + 0.05) / (lo + 0.05)


def to_hex(rgb, alpha):
    channels = list(rgb) + [alpha]
    return "#" + "".join("%02X" % max(0, min(255, round(c * 255))) for c in channels)


def from_hex(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5)), int(text[7:9], 16) / 255.0


def color_table(hue, saturation):
    """{slot name: "#RRGGBBAA"} for every slot."""
    spec = {name: [lightness, factor, alpha] for name, lightness, factor, alpha in SLOTS}
    for text, background in LEGIBLE_PAIRS:
        # Darken the darker colour of the pair until the text reads well on its background.
        dark = background if spec[background][0] < spec[text][0] else text
        for _ in range(60):
            a = _rgb(hue, spec[text][0], saturation * spec[text][1])
            b = _rgb(hue, spec[background][0], saturation * spec[background][1])
            if contrast(a, b) >= MIN_CONTRAST + 0.05:
                break
            spec[dark][0] = max(0.0, spec[dark][0] - 0.01)
    return {name: to_hex(_rgb(hue, l, saturation * f), a) for name, (l, f, a) in spec.items()}
