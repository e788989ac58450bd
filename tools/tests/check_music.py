#!/usr/bin/env python3
"""Checks the packaged music: every clip of content/Sounds/Music plays at least a minute before it
loops, and no stretch of it comes back exactly within the clip (a short loop pasted end to end).

    python3 tools/tests/check_music.py [--music content/Sounds/Music] [--seconds 60]

Each clip is decoded with oggdec (Debian's vorbis-tools) and reduced to its loudness envelope, the
mean absolute sample of every 10 ms; an exact repeat after a lag of L shows as the envelope and its
copy shifted by L agreeing to within the coding noise. Lags from 1 s to half the clip are tried, in
10 ms steps; the closest agreement must leave a difference of at least MIN_DIFFERENCE of the level.
"""
import argparse
import glob
import os
import struct
import subprocess
import sys
import tempfile
import wave

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINDOW_SECONDS = 0.01
MIN_DIFFERENCE = 0.07


def envelope(path):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "clip.wav")
        subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
        with wave.open(out, "rb") as clip:
            rate, channels, frames = clip.getframerate(), clip.getnchannels(), clip.getnframes()
            data = clip.readframes(frames)
    samples = struct.unpack(f"<{frames * channels}h", data)[::channels]
    step = max(1, int(rate * WINDOW_SECONDS))
    env = [sum(abs(v) for v in samples[i:i + step]) / step for i in range(0, len(samples) - step + 1, step)]
    return frames / rate, env


def closest_repeat(env):
    """(difference, lag in windows) of the lag at which the envelope agrees best with itself."""
    first = int(1.0 / WINDOW_SECONDS)
    best = (float("inf"), 0)
    for lag in range(first, len(env) // 2 + 1):
        diff = total = 0.0
        for a, b in zip(env, env[lag:]):
            diff += abs(a - b)
            total += a + b
        if total > 0 and diff / total < best[0]:
            best = (diff / total, lag)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--music", default=os.path.join(REPO, "content", "Sounds", "Music"))
    parser.add_argument("--seconds", type=float, default=60.0)
    args = parser.parse_args()
    clips = sorted(glob.glob(os.path.join(args.music, "*.ogg")))
    if not clips:
        print(f"no music clips in {args.music}")
        return 1
    faults = []
    for path in clips:
        name = os.path.basename(path)
        length, env = envelope(path)
        if length < args.seconds:
            faults.append(f"{name}: {length:.1f} s, shorter than {args.seconds:.0f} s")
            continue
        difference, lag = closest_repeat(env)
        if difference < MIN_DIFFERENCE:
            faults.append(f"{name}: repeats after {lag * WINDOW_SECONDS:.2f} s (difference {difference:.3f})")
        else:
            print(f"{name}: {length:.1f} s, closest repeat after {lag * WINDOW_SECONDS:.2f} s differs by {difference:.3f}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
