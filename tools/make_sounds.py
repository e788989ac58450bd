#!/usr/bin/env python3
"""Synthesises the game's sounds and writes them with their configuration under content/:

    python3 tools/make_sounds.py                 # into content/
    python3 tools/make_sounds.py --out /tmp/c    # into another folder

Every sound is made here from tone and noise voices with envelopes and a little reverb, from one
seed: same seed -> the same samples. Short effects are written as 16-bit mono WAV at 22.05 kHz,
music pieces (a minute or more each, looping), ambient beds and longer effects as Ogg Vorbis (oggenc from Debian's vorbis-tools, with
a fixed stream serial, so its output repeats too). Written:

    Sounds/SoundManager.json        the sound manager's slots, mixer groups and popup themes
    Sounds/Tracks/<track>.json      the ambient track of every set (names read from content/Sets)
    Sounds/Sfx, Sounds/Letters, Sounds/Music, Sounds/Ambient   the clips
    PopupThemes/<name>.json         the popup themes' sounds

The folders Sounds/ and PopupThemes/ are replaced as a whole. See tools/README.md.
"""
import argparse
import glob
import json
import math
import multiprocessing
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 22050
SEED = 45
MIXER = "SoviMixer"
TWO_PI = 2.0 * math.pi

# ---------------------------------------------------------------- voices


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(target, source, at=0.0, gain=1.0):
    start = int(at * RATE)
    if start + len(source) > len(target):
        target.extend([0.0] * (start + len(source) - len(target)))
    for i, value in enumerate(source):
        target[start + i] += value * gain
    return target


def envelope(n, attack, release, curve=4.0):
    """Attack ramp, then an exponential fall over the rest (release: share of the fall left at the end)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / max(1, n - a)
            out.append(math.exp(-curve * t) * (1 - t) ** release)
    return out


def tone(freq, seconds, partials=((1, 1.0),), attack=0.005, curve=4.0, glide=0.0, vibrato=0.0):
    """A sum of sine partials (ratio, gain) with an envelope; glide moves the pitch by that factor."""
    n = int(seconds * RATE)
    env = envelope(n, attack, 1.0, curve)
    out = [0.0] * n
    for ratio, gain in partials:
        phase = 0.0
        for i in range(n):
            t = i / n
            f = freq * ratio * (1 + glide * t) * (1 + vibrato * math.sin(TWO_PI * 5 * i / RATE))
            phase += TWO_PI * f / RATE
            out[i] += math.sin(phase) * gain * env[i]
    return out


def bell(freq, seconds=1.2, brightness=1.0):
    return tone(freq, seconds, ((1, 1.0), (2.0, 0.35 * brightness), (3.01, 0.12 * brightness), (4.2, 0.06 * brightness)),
                attack=0.003, curve=5.0)


def noise(rng, seconds, attack, curve, cutoff_from, cutoff_to, q=0.0):
    """White noise through a one-pole low-pass whose cutoff sweeps; q > 0 subtracts a slower one (band)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, 1.0, curve)
    low = slow = 0.0
    out = []
    for i in range(n):
        t = i / max(1, n - 1)
        cutoff = cutoff_from + (cutoff_to - cutoff_from) * t
        k = 1 - math.exp(-TWO_PI * cutoff / RATE)
        low += k * (rng.uniform(-1, 1) - low)
        value = low
        if q > 0:
            slow += (k * q) * (low - slow)
            value = low - slow
        out.append(value * env[i] * 2.5)
    return out


def reverb(samples, mix=0.18, room=0.78, tail=0.6):
    """A small Schroeder room: four combs and two all-passes, mixed in."""
    n = len(samples) + int(tail * RATE)
    dry = samples + [0.0] * (n - len(samples))
    wet = [0.0] * n
    for delay in (1116, 1188, 1277, 1356):
        d = delay * RATE // 44100
        buf = [0.0] * d
        j = 0
        for i in range(n):
            out = buf[j]
            buf[j] = dry[i] + out * room
            wet[i] += out * 0.25
            j = (j + 1) % d
    for delay in (556, 441):
        d = delay * RATE // 44100
        buf = [0.0] * d
        j = 0
        for i in range(n):
            b = buf[j]
            out = -wet[i] + b
            buf[j] = wet[i] + b * 0.5
            wet[i] = out
            j = (j + 1) % d
    return [dry[i] * (1 - mix) + wet[i] * mix for i in range(n)]


def normalise(samples, peak=0.8):
    top = max((abs(v) for v in samples), default=0.0)
    if top <= 0:
        return samples
    return [v * peak / top for v in samples]


def fold_loop(samples, seconds):
    """A seamless loop of `seconds`: whatever rings past the end is added onto the start."""
    n = int(seconds * RATE)
    out = samples[:n] + [0.0] * max(0, n - len(samples))
    for i in range(n, len(samples)):
        out[i % n] += samples[i]
    return out


def crossfade_loop(samples, fade):
    """A loop of a noise bed: its last `fade` seconds fade into its start."""
    f = int(fade * RATE)
    body = samples[:len(samples) - f]
    for i in range(f):
        t = i / f
        body[i] = body[i] * t + samples[len(samples) - f + i] * (1 - t)
    return body


# ---------------------------------------------------------------- notes

PENTATONIC = [0, 2, 4, 7, 9]


def note(base, step):
    """The frequency of pentatonic step `step` above `base` Hz."""
    octave, degree = divmod(step, len(PENTATONIC))
    return base * 2 ** (octave + PENTATONIC[degree] / 12)


# ---------------------------------------------------------------- effects


def fx_click(rng, freq):
    out = tone(freq, 0.05, ((1, 1.0), (2.7, 0.3)), attack=0.001, curve=9.0)
    return mix_into(out, noise(rng, 0.02, 0.001, 8.0, 6000, 3000), 0, 0.25)


def fx_tick(rng, freq):
    return tone(freq, 0.035, ((1, 1.0),), attack=0.001, curve=10.0)


def fx_pop(rng, freq):
    return reverb(tone(freq, 0.18, ((1, 1.0), (2, 0.2)), attack=0.004, curve=6.0, glide=0.6), 0.15, tail=0.2)


def fx_whoosh(rng, seconds, rising):
    lo, hi = (400, 3500) if rising else (3000, 500)
    return reverb(noise(rng, seconds, seconds * 0.45, 2.5, lo, hi, q=0.2), 0.2, tail=0.3)


def fx_chime(rng, base, steps, gap=0.09, length=0.9):
    out = silence(gap * len(steps) + length)
    for k, step in enumerate(steps):
        mix_into(out, bell(note(base, step), length), gap * k, 0.6)
    return reverb(out, 0.22)


def fx_thud(rng, freq):
    out = tone(freq, 0.25, ((1, 1.0), (1.5, 0.3)), attack=0.002, curve=7.0, glide=-0.4)
    return mix_into(out, noise(rng, 0.08, 0.001, 6.0, 1800, 400), 0, 0.4)


def fx_wrong(rng, base):
    out = silence(0.45)
    mix_into(out, tone(base, 0.22, ((1, 1.0), (3, 0.15)), attack=0.01, curve=4.0), 0, 0.6)
    mix_into(out, tone(base * 0.84, 0.25, ((1, 1.0), (3, 0.15)), attack=0.01, curve=4.0), 0.16, 0.6)
    return reverb(out, 0.15, tail=0.2)


def fx_sparkle(rng, base):
    out = silence(0.6)
    for k in range(6):
        mix_into(out, bell(note(base, 5 + rng.randrange(6)), 0.35, 0.6), 0.05 * k + rng.uniform(0, 0.02), 0.35)
    return reverb(out, 0.3)


def fx_swell(rng, freq, seconds):
    n = int(seconds * RATE)
    out = tone(freq, seconds, ((1, 1.0), (2, 0.3), (3, 0.1)), attack=seconds * 0.9, curve=0.5, glide=0.5, vibrato=0.004)
    return reverb(out[:n], 0.25)


def fx_water_loop(rng, seconds):
    return crossfade_loop(bed_water(rng, seconds + 0.5, 1.0), 0.5)


FAMILIES = {
    "click": lambda rng, v: fx_click(rng, 1500 + 300 * v),
    "tick": lambda rng, v: fx_tick(rng, 2200 + 400 * v),
    "pop": lambda rng, v: fx_pop(rng, 520 + 90 * v),
    "whoosh": lambda rng, v: fx_whoosh(rng, 0.35 + 0.1 * v, v % 2 == 0),
    "chime": lambda rng, v: fx_chime(rng, 523.25 * (1 + 0.125 * v), [0, 2, 4]),
    "fanfare": lambda rng, v: fx_chime(rng, 392.0 * (1 + 0.125 * v), [0, 2, 4, 5, 7], 0.11, 1.1),
    "thud": lambda rng, v: fx_thud(rng, 140 + 25 * v),
    "wrong": lambda rng, v: fx_wrong(rng, 330 - 30 * v),
    "sparkle": lambda rng, v: fx_sparkle(rng, 523.25 + 60 * v),
    # The nine avatars' greetings: a short two-note chime each, a pentatonic step apart.
    "avatar": lambda rng, v: fx_chime(rng, 392.0 * 2 ** ([0, 2, 4, 7, 9, 12, 14, 16, 19][v] / 12.0), [0, 4]),
}

# Which family each effect slot takes, by the first word of its name that a rule names.
RULES = [
    ("Wrong", "wrong"), ("Fail", "wrong"), ("Already", "wrong"),
    ("Tick", "tick"), ("Tile", "tick"), ("Flip", "tick"), ("LetterFit", "tick"), ("ProgressBar", "tick"),
    ("Complete", "fanfare"), ("Win", "fanfare"), ("Milestone", "fanfare"), ("Correct", "chime"),
    ("Claim", "chime"), ("Match", "chime"), ("Mend", "chime"), ("Filled", "chime"), ("Congrats", "fanfare"),
    ("Hint", "sparkle"), ("Moonlight", "sparkle"), ("Stones", "sparkle"), ("Silhouette", "sparkle"),
    ("Highlight", "sparkle"), ("Xplode", "sparkle"), ("Opening", "sparkle"),
    ("Move", "whoosh"), ("Flight", "whoosh"), ("Sweep", "whoosh"), ("Shuffle", "whoosh"), ("Entry", "whoosh"),
    ("Overlay", "whoosh"), ("Change", "whoosh"), ("Page", "whoosh"),
    ("Hit", "thud"), ("Assemble", "thud"),
    ("Appear", "pop"), ("Start", "pop"), ("Toast", "pop"), ("Popover", "pop"), ("Select", "pop"), ("Increase", "pop"),
    ("Button", "click"), ("Progress", "tick"), ("Intro", "chime"), ("Extra", "chime"), ("Bonus", "sparkle"),
]

ONE_SHOT_SLOTS = """buttonAppearSound claimPageOpeningSound coinClaimPageOpeningSound logoAppearSound entryOrOverlaySound
holderHitSound tutorialIntroSweepSound tutorialBonusLettersSound tutorialButtonAppearSound tutorialPopoverSound
explorePageEntrySound explorePortalOpeningSound reachedMilestoneSound progressBarSound progressBarFilledSound tickSound
levelStartSound shuffleSound wordCorrectSound letterFitSound wrongWordSound wordAlreadySound extraWordSound
extraWordStonesSound hintUseSound hintLetterOpeningSound moonlightHintUseSound lastWordHighlightSound
progressiveMissionToastSound endGameWinOrbsAppearSound endGameWinOrbsMoveHitSound endGameProgressSound
endGamePortalThumbnailChangeSound endGamePortalOpeningSound endGameStreakPageSound dailyIntroductionOrbMoveSound
dailyEntrySound dailyWheelLetterIncreaseSound dailyCompletedSound dailyPuzzleGetRewardsOrbMoveSound
dailyProgressCompletedOrbMoveSound dailyPuzzleCardAppearSound dailyPuzzleCardClaimSound koiNewOnProgressSound
koiSelectSound koiFishEntrySound koiClaimHoldXplodeSound koiPostClaimFishEntrySound kintsugiIntroSound
kintsugiAssembleSound kintsugiSilhouetteSound kintsugiStageMendSound kintsugiCompleteSound botanicEntrySound
botanicOrbHitSound botanicStageCompleteSound botanicFullCompleteOrbSound memoryGameStartButtonSound memoryGameTileSound
memoryGameFlipSound memoryGameMatchSound memoryGameWinSound memoryGameFailSound phoenixAppearSound phoenixFlightSound
phoenixEndGameSound ribbonCongratsSound levelStartButtonSound""".split()


def family_of(slot):
    name = slot[0].upper() + slot[1:]
    for word, family in RULES:
        if word in name:
            return family
    return "pop"


def variant_of(slot):
    return zlib.crc32(slot.encode()) % 3


# ---------------------------------------------------------------- ambience


def bed_water(rng, seconds, level=1.0):
    """Running water: low-passed noise with a slow swell and small bubbles."""
    n = int(seconds * RATE)
    out = [0.0] * n
    low = 0.0
    for i in range(n):
        swell = 0.6 + 0.4 * math.sin(TWO_PI * 0.23 * i / RATE) * math.sin(TWO_PI * 0.07 * i / RATE + 1)
        k = 1 - math.exp(-TWO_PI * (600 + 500 * swell) / RATE)
        low += k * (rng.uniform(-1, 1) - low)
        out[i] = low * swell * 1.8 * level
    t = 0.05
    while t < seconds - 0.1:
        mix_into(out, tone(rng.uniform(700, 1500), 0.06, attack=0.004, curve=7.0, glide=0.8), t, 0.08 * level)
        t += rng.uniform(0.08, 0.5)
    return out


def bed_wind(rng, seconds, level=1.0):
    """Wind: band-passed noise whose band drifts slowly."""
    n = int(seconds * RATE)
    out = [0.0] * n
    low = slow = 0.0
    for i in range(n):
        drift = 0.5 + 0.5 * math.sin(TWO_PI * 0.11 * i / RATE + 0.5 * math.sin(TWO_PI * 0.031 * i / RATE))
        k = 1 - math.exp(-TWO_PI * (300 + 900 * drift) / RATE)
        low += k * (rng.uniform(-1, 1) - low)
        slow += 0.05 * k * (low - slow)
        out[i] = (low - slow) * (0.4 + 0.6 * drift) * 2.2 * level
    return out


def accent_bird(rng):
    out = silence(0.9)
    t = 0.0
    for _ in range(rng.randrange(2, 5)):
        f = rng.uniform(2200, 3400)
        mix_into(out, tone(f, 0.12, attack=0.01, curve=3.0, glide=rng.uniform(-0.3, 0.3), vibrato=0.02), t, 0.3)
        t += rng.uniform(0.12, 0.2)
    return reverb(out, 0.3)


def accent_chimes(rng):
    out = silence(2.4)
    for k in range(4):
        mix_into(out, bell(note(784.0, rng.randrange(8)), 1.6, 0.5), 0.25 * k + rng.uniform(0, 0.1), 0.3)
    return reverb(out, 0.35, tail=0.8)


def accent_drone(rng):
    return reverb(tone(rng.choice([98.0, 110.0, 130.8]), 3.0, ((1, 1.0), (1.5, 0.4), (2, 0.2)), attack=1.2, curve=1.5),
                  0.3, tail=0.8)


# ---------------------------------------------------------------- music


PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 4, 3], [0, 4, 5, 3], [5, 3, 0, 4], [0, 2, 3, 4], [3, 4, 0, 5]]
MUSIC_SECONDS = 64.0   # a piece: eight phrases of 8 s, each with chords and a melody of its own
PHRASE_SECONDS = 8.0


def music_phrase(rng, out, at, root, bright, progression, density, octave):
    """One 8 s phrase at `at`: four pad chords, a low root and a bell melody over the scale."""
    chord_len = PHRASE_SECONDS / 4
    scale = [0, 2, 4, 5, 7, 9, 11]
    pad_gain = rng.uniform(0.12, 0.18)
    for k, degree in enumerate(progression):
        for third in (0, 2, 4):
            semis = scale[(degree + third) % 7] + 12 * ((degree + third) // 7)
            f = root * 2 ** (semis / 12)
            pad = tone(f, chord_len + 0.6, ((1, 1.0), (2, 0.15)), attack=0.6, curve=1.2, vibrato=0.002)
            mix_into(out, pad, at + k * chord_len, pad_gain)
        bass = root / 2 * 2 ** (scale[degree % 7] / 12)
        if rng.random() < 0.5:
            mix_into(out, tone(bass, chord_len, attack=0.05, curve=2.0), at + k * chord_len, 0.22)
        else:   # the root twice, on the chord's first and third beat
            for half in (0, 1):
                mix_into(out, tone(bass, chord_len / 2, attack=0.04, curve=2.5), at + (k + half / 2) * chord_len, 0.2)
    beat = PHRASE_SECONDS / 16
    step = rng.randrange(5)
    for k in range(16):
        if rng.random() < density:
            step = max(0, min(9, step + rng.choice([-2, -1, 1, 1, 2])))
            mix_into(out, bell(note(root * octave, step), 1.4, 0.7 * bright), at + k * beat, 0.22)


def music_loop(rng, root, seconds=MUSIC_SECONDS, bright=1.0):
    """A calm piece that loops after `seconds`: phrase after phrase of pad chords, a low root and a
    soft bell melody over the scale, each phrase with its own progression, melody, density and
    register, so that no stretch of it comes back before the loop does."""
    out = silence(seconds)
    phrases = max(1, int(round(seconds / PHRASE_SECONDS)))
    for p in range(phrases):
        progression = rng.choice(PROGRESSIONS)
        density = rng.uniform(0.35, 0.7)
        octave = 2 if rng.random() < 0.75 else 4
        music_phrase(rng, out, p * PHRASE_SECONDS, root, bright, progression, density, octave)
    return normalise(fold_loop(reverb(out, 0.3, tail=1.5), seconds), 0.6)


def make_music(job):
    name, root_hz, bright = job
    return music_loop(random.Random(f"{SEED}-{name}"), root_hz, MUSIC_SECONDS, bright)


# ---------------------------------------------------------------- writing


def to_pcm16(samples):
    return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)


def write_wav(path, samples):
    data = to_pcm16(samples)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        out.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16))
        out.write(b"data" + struct.pack("<I", len(data)) + data)


def write_ogg(path, samples, serial, quality="-1"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "in.wav")
        write_wav(wav, samples)
        subprocess.run(["oggenc", "-Q", "--serial", str(serial), "-q", quality, "--discard-comments", "-o", path, wav],
                       check=True)


class Writer:
    def __init__(self, root):
        self.root = root
        self.serial = 4500

    def clip(self, resource, samples, ogg):
        path = os.path.join(self.root, *resource.split("/"))
        if ogg:
            self.serial += 1
            write_ogg(path + ".ogg", samples, self.serial)
        else:
            write_wav(path + ".wav", samples)
        return resource

    def json(self, resource, record):
        path = os.path.join(self.root, *resource.split("/")) + ".json"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            json.dump(record, out, separators=(",", ":"))


def sound(clips, group, play_frequency=0.0):
    return {"audioClips": clips, "playFrequency": play_frequency, "pitch": 1.0, "audioMixer": MIXER,
            "audioMixerGroup": group}


def ambient_track_names(content):
    names = set()
    for path in glob.glob(os.path.join(content, "Sets", "**", "*.json"), recursive=True):
        with open(path, encoding="utf-8") as f:
            track = json.load(f).get("ambientTrack", "")
        if track:
            names.add(track)
    return sorted(names)


def build(root, sets_content):
    rng = random.Random(SEED)
    w = Writer(root)
    sounds = {}

    # Effects: one clip per family and variant, shared by the slots that take it.
    made = {}

    def effect(family, v):
        key = (family, v)
        if key not in made:
            samples = normalise(FAMILIES[family](random.Random(f"{SEED}-{family}-{v}"), v), 0.7)
            made[key] = w.clip(f"Sounds/Sfx/{family.capitalize()}{v}", samples, len(samples) > RATE * 0.25)
        return made[key]

    for slot in ONE_SHOT_SLOTS:
        sounds[slot] = sound([effect(family_of(slot), variant_of(slot))], "Sfx")
    sounds["buttonSounds"] = sound([w.clip("Sounds/Sfx/ButtonPress", normalise(fx_click(rng, 1700), 0.6), False),
                                    w.clip("Sounds/Sfx/ButtonRelease", normalise(fx_click(rng, 1300), 0.5), False)], "Sfx")
    sounds["orbSounds"] = sound([effect("pop", 1), effect("whoosh", 0), effect("thud", 1)], "Sfx")
    sounds["dailyEndGameWinSounds"] = sound([effect("chime", 0), effect("chime", 1), effect("fanfare", 2)], "Sfx")
    sounds["koiRippleSounds"] = sound([w.clip(f"Sounds/Sfx/Ripple{k}", normalise(reverb(
        tone(700 + 140 * k, 0.3, ((1, 1.0), (1.5, 0.2)), attack=0.01, curve=5.0, glide=-0.3), 0.3), 0.5), True)
        for k in range(3)], "Sfx")
    sounds["avatarSounds"] = sound([effect("avatar", k) for k in range(9)], "Sfx")
    sounds["tutorialPopupOpenedSound"] = sound([effect("chime", 2), effect("sparkle", 0)], "Sfx", 1.0)
    # Letters: soft bells rising by one pentatonic step per selected letter.
    sounds["letterSelectSounds"] = sound([w.clip(f"Sounds/Letters/Letter{k}", normalise(reverb(bell(note(523.25, k), 0.5), 0.2, tail=0.3), 0.6), True)
                                          for k in range(8)], "Sfx")
    sounds["koiClaimHoldSound"] = sound([w.clip("Sounds/Sfx/Hold", normalise(fx_swell(rng, 330, 4.0), 0.6), True)], "Sfx")
    sounds["botanicWaterLoopSound"] = sound([w.clip("Sounds/Sfx/WaterLoop", normalise(fx_water_loop(rng, 3.0), 0.5), True)], "Sfx")

    # Music: calm pieces, three in the playlist, two in the arena's, one for each special theme and
    # two for the popup themes; synthesised side by side, written in this order.
    jobs = [("Gameplay0", 220.0, 1.0), ("Gameplay1", 196.0, 1.0), ("Gameplay2", 246.9, 1.0), ("Arena0", 185.0, 1.3),
            ("Arena1", 207.7, 1.3), ("Daily", 261.6, 1.0), ("Kintsugi", 174.6, 1.0), ("Botanic", 233.1, 1.0),
            ("MiniGame", 293.7, 1.0), ("Explore", 164.8, 1.0), ("Intro", 220.0, 1.0), ("PopupCalm", 196.0, 0.6),
            ("PopupBright", 261.6, 1.2)]
    with multiprocessing.Pool(min(len(jobs), os.cpu_count() or 1, 4)) as pool:
        pieces = dict(zip((job[0] for job in jobs), pool.map(make_music, jobs)))

    def loop(name, root_hz, bright=1.0, title=None):
        return w.clip(f"Sounds/Music/{title or name}", pieces[name], True)

    # The playlist's clips carry their songs' titles, which the music player lists by.
    sounds["gameplayThemes"] = sound([loop("Gameplay0", 220.0, title="Morning Pond"),
                                      loop("Gameplay1", 196.0, title="Paper Lanterns"),
                                      loop("Gameplay2", 246.9, title="Willow Rain")], "Music")
    sounds["arenaGameplayThemes"] = sound([loop("Arena0", 185.0, 1.3), loop("Arena1", 207.7, 1.3)], "Music")
    for slot, name, root_hz in [("dailyPuzzleTheme", "Daily", 261.6), ("kintsugiTheme", "Kintsugi", 174.6),
                                ("botanicTheme", "Botanic", 233.1), ("miniGameTheme", "MiniGame", 293.7),
                                ("exploreTheme", "Explore", 164.8), ("introSoviTheme", "Intro", 220.0)]:
        sounds[slot] = sound([loop(name, root_hz)], "Music")

    # Ambient layers: beds that loop by themselves and accents that come back after a pause.
    beds = {
        "Water": w.clip("Sounds/Ambient/Water", normalise(crossfade_loop(bed_water(random.Random(f"{SEED}-water"), 4.5), 0.5), 0.45), True),
        "Stream": w.clip("Sounds/Ambient/Stream", normalise(crossfade_loop(bed_water(random.Random(f"{SEED}-stream"), 4.5, 0.8), 0.5), 0.4), True),
        "Wind": w.clip("Sounds/Ambient/Wind", normalise(crossfade_loop(bed_wind(random.Random(f"{SEED}-wind"), 4.5), 0.5), 0.45), True),
        "Breeze": w.clip("Sounds/Ambient/Breeze", normalise(crossfade_loop(bed_wind(random.Random(f"{SEED}-breeze"), 4.5, 0.7), 0.5), 0.35), True),
    }
    accents = {
        "Birds": [w.clip(f"Sounds/Ambient/Birds{k}", normalise(accent_bird(random.Random(f"{SEED}-bird{k}")), 0.4), True) for k in range(2)],
        "Chimes": [w.clip(f"Sounds/Ambient/Chimes{k}", normalise(accent_chimes(random.Random(f"{SEED}-chimes{k}")), 0.4), True) for k in range(2)],
        "Drone": [w.clip("Sounds/Ambient/Drone0", normalise(accent_drone(random.Random(f"{SEED}-drone")), 0.4), True)],
    }

    def layer(clips, volume, looping, start=0.0, pitch=(1.0, 1.0), pan=False, pause=(0.0, 0.0)):
        record = sound(clips, "Ambient")
        record.update({"pitchRangeMin": pitch[0], "pitchRangeMax": pitch[1], "volume": volume,
                       "stereoPanRandomness": pan, "frequencyRangeMin": pause[0], "frequencyRangeMax": pause[1],
                       "startTime": start, "isLooping": looping})
        return record

    for name in ambient_track_names(sets_content):
        r = random.Random(f"{SEED}-{name}")
        bed = r.choice(sorted(beds))
        layers = [layer([beds[bed]], round(r.uniform(0.5, 0.8), 2), True, pitch=(r.choice([0.9, 1.0, 1.1]),) * 2)]
        for kind in r.sample(sorted(accents), 2):
            layers.append(layer(accents[kind], round(r.uniform(0.25, 0.45), 2), False, start=round(r.uniform(0.5, 4.0), 2),
                                pitch=(0.9, 1.1), pan=True, pause=(1.0, 4.0)))
        w.json(f"Sounds/Tracks/{name}", {"compoundableSounds": layers, "trackLength": 6.0})

    # Popup themes: calm loops that stand in for the ambience while their popups are open.
    calm = loop("PopupCalm", 196.0, 0.6)
    bright = loop("PopupBright", 261.6, 1.2)
    themes = {"Daily": "DailyTheme", "DailyQuest": "KoiTheme", "KoiInventory": "KoiTheme", "Botanic": "BotanicTheme", "Kintsugi": "KintsugiTheme",
              "MiniGamePopup": "MiniGameTheme", "SerenityPopup": "SerenityTheme"}
    # The quest popup and the koi popups share one theme, written once.
    for theme in sorted(set(themes.values())):
        w.json(f"PopupThemes/{theme}", sound([bright if theme in ("MiniGameTheme", "KoiTheme") else calm], "Ambient"))

    w.json("Sounds/SoundManager", {
        "audioMixer": MIXER,
        "mixerGroups": [{"name": "Sfx", "volumeParameter": "AudioMixerSfxVolume"},
                        {"name": "Music", "volumeParameter": "AudioMixerMusicVolume"},
                        {"name": "Ambient", "volumeParameter": "AudioMixerAmbientVolume"}],
        "sounds": dict(sorted(sounds.items())),
        "popupSoundThemeConfig": {"popupSoundNames": dict(sorted(themes.items()))},
    })


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "content"))
    args = parser.parse_args()
    if shutil.which("oggenc") is None:
        sys.exit("oggenc is missing: install Debian's vorbis-tools (scripts/setup does)")
    for folder in ("Sounds", "PopupThemes"):
        shutil.rmtree(os.path.join(args.out, folder), ignore_errors=True)
    build(args.out, os.path.join(REPO, "content"))


if __name__ == "__main__":
    main()
