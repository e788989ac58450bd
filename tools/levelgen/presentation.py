"""The presentation's two catalogues: the animation presets (timings, eases and curves) and the
looks of the effect templates (what each template of the effect catalogue is and how it glows).

A curve is a list of keys [time, value, in-slope, out-slope]; fewer than two keys mean "no curve"
(the preset's named ease applies). Colours are [red, green, blue, alpha] from 0 to 1."""

ANIMATION_CONFIG_PATH = "Presentation/AnimationConfig.json"
VFX_CONFIG_PATH = "Presentation/VFXConfig.json"

LINEAR = [[0.0, 0.0, 1.0, 1.0], [1.0, 1.0, 1.0, 1.0]]
EASE_OUT = [[0.0, 0.0, 2.0, 2.0], [1.0, 1.0, 0.0, 0.0]]
EASE_IN = [[0.0, 0.0, 0.0, 0.0], [1.0, 1.0, 2.0, 2.0]]
EASE_IN_OUT = [[0.0, 0.0, 0.0, 0.0], [1.0, 1.0, 0.0, 0.0]]
OVERSHOOT = [[0.0, 0.0, 3.0, 3.0], [0.7, 1.08, 0.0, 0.0], [1.0, 1.0, 0.0, 0.0]]
ARC = [[0.0, 0.0, 0.0, 0.0], [0.5, 0.75, 1.0, 1.0], [1.0, 1.0, 0.0, 0.0]]


def _preset(ease, duration, curve=None):
    return {"ease": ease, "duration": duration, "curve": curve or []}


def _curved(duration, horizontal=EASE_IN_OUT, vertical=EASE_OUT, scale=EASE_OUT, rotation=LINEAR,
            scale_duration=None, rotation_duration=None):
    return {"horizontalPositionCurve": horizontal, "verticalPositionCurve": vertical,
            "zPositionCurve": LINEAR, "scaleCurve": scale, "rotationCurve": rotation,
            "displacementDuration": duration,
            "scaleDuration": duration if scale_duration is None else scale_duration,
            "rotationDuration": duration if rotation_duration is None else rotation_duration}


def _camera(zoom_duration, displacement_duration, zoom=EASE_IN_OUT, displacement=EASE_IN_OUT):
    return {"zoomInCurve": zoom, "zoomInDuration": zoom_duration,
            "displacementCurve": displacement, "displacementDuration": displacement_duration}


def _text(delay, duration, target_alpha, curve=EASE_OUT):
    return {"animationCurve": curve, "delayBetweenCharacters": delay,
            "characterAnimationDuration": duration, "targetAlpha": target_alpha}


def animation_config():
    """The animation catalogue asset, entries in the order of the catalogue."""
    presets = {
        "popupInAnimation": _preset("OutQuad", 0.35),
        "popupOutAnimation": _preset("InQuad", 0.25),
        "defaultAppearAnimation": _preset("OutCubic", 0.4, EASE_OUT),
        "portalScaleInMainAnimation": _preset("OutBack", 0.8, OVERSHOOT),
        "portalScaleInSecondaryAnimation": _preset("OutBack", 1.1, OVERSHOOT),
        "roundedButtonScaleInAnimation": _preset("OutBack", 0.45, OVERSHOOT),
        "roundedButtonFadeInAnimation": _preset("OutQuad", 0.3, EASE_OUT),
        "gameplayButtonsFadeInAnimation": _preset("OutQuad", 0.3),
        "gameplayButtonsFadeOutAnimation": _preset("InQuad", 0.2),
        "emphasizedAppearAnimation": _preset("OutBack", 0.5),
        "secondaryAppearAnimation": _preset("OutSine", 0.6, EASE_OUT),
        "toastMessageInAnimationPreset": _preset("OutQuart", 0.4),
    }
    curved = {
        "hintTutorialOrbInAnimation": _curved(0.6),
        "hintTutorialOrbOutAnimation": _curved(0.5, scale=EASE_IN),
        "hintTutorialOrbAnimation": _curved(0.9, vertical=ARC),
        "hintAnimationOrbAppearPreset": _curved(0.25, scale=OVERSHOOT),
        "hintAnimationOrbMovementPreset": _curved(0.7, vertical=ARC),
        "extraWordsOrbMoveAnimationPreset": _curved(0.8, vertical=ARC, scale_duration=0.6),
        "hintTutorialOrbLetterMovementPreset": _curved(0.5),
        "hintTutorialOrbLetterMovementPreset2": _curved(0.45),
        "swipeTutorialInPreset": _curved(0.6, horizontal=EASE_OUT),
        "bonusWordTutorialOrbMovementAnimationPreset": _curved(0.9, vertical=ARC),
        "dailyPuzzleOrbProgressAnimationPreset1": _curved(0.75),
        "dailyPuzzleCardClaimOrbAnimationPreset": _curved(0.9, vertical=ARC),
        "dailyPuzzleCardCollectedOrbAnimationPreset": _curved(0.8),
        "dailyPuzzleRewardOrbOutAnimationPreset": _curved(0.7, scale=EASE_IN),
        "dailyPuzzleTutorialOrbAnimationPresetIn": _curved(0.6),
        "dailyPuzzleTutorialOrbAnimationPresetOut": _curved(0.5, scale=EASE_IN),
        "botanicIntroOrbMovementPreset": _curved(1.0, vertical=ARC, rotation_duration=1.2),
        "botanicOutroOrbMovementPreset": _curved(0.8, vertical=ARC),
    }
    camera = {
        "cameraOwlFocusOutPreset": _camera(0.8, 0.8),
        "cameraOwlFocusInPreset": _camera(0.8, 0.8),
        "cameraClaimAscendPreset": _camera(1.2, 1.2),
        "cameraClaimDescendPreset": _camera(1.0, 1.0),
        "instantCameraMovementPreset": _camera(0.0, 0.0, zoom=[], displacement=[]),
    }
    text = {
        "defaultTextFadeInAnimationPreset": _text(0.03, 0.3, True),
        "defaultTextFadeOutAnimationPreset": _text(0.02, 0.2, False, EASE_IN),
        "calmTextFadeInAnimationPreset": _text(0.06, 0.6, True, EASE_IN_OUT),
    }
    return {"presets": presets, "curvedPresets": curved, "cameraPresets": camera, "textPresets": text}


def _particles(color, size, count, lifetime=0.8, speed=60.0, radius=10.0, rate=0.0, loop=False):
    return {"kind": "Particles", "color": color, "size": size, "count": count, "lifetime": lifetime,
            "speed": speed, "radius": radius, "rate": rate, "loop": loop}


def _orb(color, glow, size=28.0, trail="Line", glow_layers=0, kind="Orb", ad_orb=False, tutorial=False):
    return {"kind": kind, "color": color, "glowColor": glow, "size": size, "trail": trail,
            "glowLayers": glow_layers, "adOrb": ad_orb, "tutorial": tutorial}


def _glow(color, size=320.0):
    return {"kind": "BackgroundGlow", "color": color, "size": size}


WHITE = [1.0, 1.0, 1.0, 1.0]
MOONLIGHT = [0.87, 0.9, 1.0, 1.0]
GOLD = [1.0, 0.84, 0.45, 1.0]
TEAL = [0.45, 0.9, 0.85, 1.0]
ROSE = [1.0, 0.62, 0.7, 1.0]
LEAF = [0.55, 0.95, 0.55, 1.0]
SKY = [0.45, 0.72, 1.0, 1.0]


def vfx_config():
    """The effect catalogue's templates by entry name, in the order of the catalogue."""
    entries = {
        # The level screen.
        "cellRevealVFXController": _particles(WHITE, 10.0, 14, 0.6, 70.0, 18.0),
        "CellHintVFXController": _particles(GOLD, 9.0, 10, 0.7, 50.0, 16.0),
        "buttonRevealVFXController": _particles(WHITE, 12.0, 18, 0.8, 80.0, 24.0),
        "hintButtonNotificationPulseVFXController": _particles(GOLD, 14.0, 8, 0.9, 40.0, 30.0),
        "extraWordsButtonNotificationPulseVFXController": _particles(TEAL, 14.0, 8, 0.9, 40.0, 30.0),
        "extraWordsButtonNotificationPulseVFXControllerProgressive": _particles(SKY, 14.0, 8, 0.9, 40.0, 30.0),
        "extraWordsButtonNotificationSinglePulseVFXController": _particles(TEAL, 16.0, 6, 0.5, 30.0, 26.0),
        # The ring that widens behind a daily letter popping in; its image takes the letter's colour.
        "buttonRippleVFXController": {"kind": "Ripple", "color": WHITE, "size": 40.0},
        "extraWordsButtonNotificationSinglePulseVFXControllerProgressive": _particles(SKY, 16.0, 6, 0.5, 30.0, 26.0),
        "shuffleButtonNotificationPulseVFXController": _particles(WHITE, 14.0, 8, 0.9, 40.0, 30.0),
        "orbExtraWordsIconHit": _particles(TEAL, 11.0, 20, 0.6, 90.0, 8.0),
        "orbExtraWordsIconHitProgressive": _particles(SKY, 11.0, 20, 0.6, 90.0, 8.0),
        "moonTrailVFXController": _particles(MOONLIGHT, 8.0, 12, 0.7, 40.0, 6.0),
        "scoreUpVFXController": _particles(GOLD, 10.0, 24, 0.9, 100.0, 12.0),
        # The portal and the end of a level.
        "portalOpeningWaveVFXController": _particles(MOONLIGHT, 26.0, 30, 1.2, 120.0, 40.0),
        "portalCompletionOrbAbsorbVFXController": _particles(WHITE, 12.0, 26, 0.8, -60.0, 60.0),
        "portalCompletionIdleVFXController": _particles(MOONLIGHT, 9.0, 0, 1.6, 20.0, 80.0, 12.0, True),
        "portalCompletionAbsorbGlowVFXController": _particles(WHITE, 60.0, 4, 0.8, 0.0, 0.0),
        "orbPortalHitVFXController": _particles(GOLD, 10.0, 16, 0.5, 90.0, 6.0),
        # Popups and menus.
        "introWavePatternVFXController": _particles(MOONLIGHT, 22.0, 20, 1.4, 60.0, 50.0),
        "calmerWaveVFXController": _particles(MOONLIGHT, 18.0, 0, 2.0, 15.0, 160.0, 8.0, True),
        "tapPulseVFXController": _particles(WHITE, 30.0, 0, 1.2, 25.0, 0.0, 1.5, True),
        "menuButtonPulseVFXController": _particles(WHITE, 20.0, 6, 1.0, 30.0, 20.0),
        "featureButtonRevealVFXController": _particles(GOLD, 12.0, 22, 0.9, 80.0, 24.0),
        "holderHighlightHaloVFX": _particles(GOLD, 40.0, 3, 1.0, 5.0, 4.0),
        "holderHighligtStarsVFX": _particles(WHITE, 6.0, 14, 1.1, 45.0, 24.0),
        "holderHighligtGlowyStarsVFX": _particles(GOLD, 9.0, 10, 1.3, 35.0, 24.0),
        # The meta features.
        "kintsugiPieceDissolveVFXController": _particles(GOLD, 8.0, 30, 1.0, 50.0, 20.0),
        "orbStoneHitVFXController": _particles(TEAL, 10.0, 18, 0.6, 80.0, 8.0),
        "collectionIconHitVFXController": _particles(WHITE, 10.0, 18, 0.6, 80.0, 8.0),
        "cardRevealVFXController": _particles(WHITE, 14.0, 28, 1.0, 110.0, 40.0),
        "cardClaimOrbTrailVFXController": _particles(GOLD, 7.0, 0, 0.5, 10.0, 2.0, 40.0, True),
        "cardClaimVFXController": _particles(GOLD, 12.0, 26, 0.9, 100.0, 30.0),
        "koiPondClaimGlowVFXController": _particles(ROSE, 36.0, 4, 1.0, 5.0, 6.0),
        "koiPondClaimTrailVFXController": _particles(ROSE, 7.0, 0, 0.5, 10.0, 2.0, 40.0, True),
        # Orbs.
        "orbLoadingVFXController": _orb(MOONLIGHT, MOONLIGHT, 34.0, "Image", ad_orb=True),
        "gameplayOrbVFXController": _orb(TEAL, TEAL),
        "gameplayHintOrbVFXController": _orb(GOLD, GOLD),
        "gameplayCoinOrbVFXController": _orb(GOLD, [1.0, 0.75, 0.3, 1.0]),
        "scoreOrbVFXController": _orb(WHITE, MOONLIGHT, 22.0, "Trail"),
        "maskedOrbVFXController": _orb(MOONLIGHT, MOONLIGHT, 26.0, "None"),
        "glowOrbVFX": _orb(WHITE, GOLD, 30.0, "Line", 2, "GlowOrb", tutorial=True),
        "bonusTutorialOrbVFXController": _orb(TEAL, TEAL, 28.0, "Line", tutorial=True),
        "goldOrbVFXController": _orb(GOLD, GOLD, 30.0, "Trail", 1),
        "plantOrbVFXController": _orb(LEAF, LEAF, 30.0, "Trail", 1),
        "moonTrailOrbVFXController": _orb(MOONLIGHT, MOONLIGHT, 20.0, "Line"),
        "dailyPuzzleRewardOrbVFXController": _orb(GOLD, GOLD, 32.0, "Trail", 1),
        "cardOrbVFXController": _orb(GOLD, GOLD, 30.0, "Line", kind="CardOrb"),
        # Glows behind panels.
        "backgroundGlowVFXController": _glow(MOONLIGHT),
        "backgroundClaimVFXController": _glow(GOLD),
        "backgroundHorizontalGlowVFXController": _glow(SKY, 380.0),
        "backgroundDailyPuzzleGlowVFXController": _glow(GOLD, 360.0),
        "backgroundEndgameGlowVFXController": _glow(MOONLIGHT, 400.0),
        "backgroundMilestoneGlowVFXController": _glow(TEAL, 360.0),
        # The moon and the koi bubble.
        "moonVFXController": {"kind": "Moon", "color": MOONLIGHT, "glowColor": [0.7, 0.8, 1.0, 1.0],
                              "size": 150.0},
        "koiBubbleVFXController": {"kind": "KoiBubble", "color": [0.8, 0.95, 1.0, 0.6], "size": 90.0},
    }
    return {"entries": entries}
