#!/usr/bin/env python3
"""Runs the game headless past its tutorial (a data folder whose player is on level 12, past the
first level of banners and interstitials, so that the ad layer holds its banner areas) and checks
that every way a run ends reaches the caller: SIGTERM at the menu and the end of a --seconds run
exit 0, a run whose changes cannot be written exits 3, and a run with no readable level left exits
1, each without a sanitizer report at the end of the process."""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from run_until import run_until  # noqa: E402

CONTENT = Path(__file__).resolve().parents[2] / "content"
LEVEL = 12
REPORTS = ["AddressSanitizer", "LeakSanitizer", "runtime error:", "Segmentation fault", "double free"]


def past_the_tutorial(sovi, data):
    """A data folder made by a first start, then moved on: the tutorial done, the player on LEVEL."""
    subprocess.run([sovi, "--headless", "--frames", "1", "--data-dir", str(data)], capture_output=True, timeout=120)
    with sqlite3.connect(data / "prefs.sqlite") as prefs:
        for key, kind, value in [("first_run", 1, 1), ("CRV.Progress", 1, LEVEL),
                                 ("SoviPlayer.LevelNumber", 3, f"{LEVEL:010d}")]:
            prefs.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", (key, kind, value))


def content_without_levels(folder, first, count):
    """A content folder of links to the real one, without the level files first .. first+count-1."""
    root = folder / "content"
    root.mkdir()
    for entry in CONTENT.iterdir():
        if entry.name != "Levels":
            (root / entry.name).symlink_to(entry)
    levels = root / "Levels" / "English"
    levels.mkdir(parents=True)
    missing = {f"{n}.json" for n in range(first, first + count)}
    for entry in (CONTENT / "Levels" / "English").iterdir():
        if entry.name not in missing:
            (levels / entry.name).symlink_to(entry)
    return root


def check(name, result, code, texts=(), log=None):
    failures = []
    if result.returncode != code:
        failures.append(f"{name}: exit code {result.returncode}, expected {code}")
    for text in texts:
        if text not in result.stderr + (log or ""):
            failures.append(f"{name}: the run does not say {text!r}")
    for report in REPORTS:
        if report in result.stderr:
            failures.append(f"{name}: {report} on stderr")
    if failures:
        failures.append(f"--- stderr of {name} ---\n{result.stderr[-4000:]}")
    return failures


def main():
    sovi = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="sovi-quit-test-") as folder:
        folder = Path(folder)

        # SIGTERM once the menu is up: a clean quit.
        data = folder / "menu"
        past_the_tutorial(sovi, data)
        log = folder / "menu.log"
        result = run_until(sovi, ["--headless", "--data-dir", str(data)], log, ["Scene loaded: Menu"], deadline=60)
        text = log.read_text(errors="replace") if log.exists() else ""
        failures += check("SIGTERM at the menu", result, 0, ["Scene loaded: Menu"], text)

        # A run of a fixed length past the tutorial ends by itself, cleanly.
        log = folder / "seconds.log"
        result = subprocess.run([sovi, "--headless", "--data-dir", str(data), "--seconds", "12", "--log-file", str(log)],
                                capture_output=True, text=True, timeout=180)
        text = log.read_text(errors="replace") if log.exists() else ""
        failures += check("--seconds past the tutorial", result, 0, ["Scene loaded: Menu"], text)

        # Changes that cannot be written (the data domains' folder is a file): exit code 3.
        blocked = folder / "blocked"
        past_the_tutorial(sovi, blocked)
        shutil.rmtree(blocked / "CRV.Preferences")
        (blocked / "CRV.Preferences").write_text("")
        result = subprocess.run([sovi, "--headless", "--data-dir", str(blocked), "--seconds", "10"],
                                capture_output=True, text=True, timeout=180)
        failures += check("unsaved changes", result, 3, ["The run ends with changes that could not be saved (data domain"])

        # No readable level from the player's on: the game stops with exit code 1. The tutorial not
        # marked done, the first start plays the player's level in the tutorial's place.
        nolevel = folder / "no-level"
        past_the_tutorial(sovi, nolevel)
        with sqlite3.connect(nolevel / "prefs.sqlite") as prefs:
            prefs.execute("DELETE FROM prefs WHERE key = 'first_run'")
        env = dict(os.environ, SOVI_CONTENT_DIR=str(content_without_levels(folder, LEVEL, 40)))
        result = subprocess.run([sovi, "--headless", "--data-dir", str(nolevel), "--seconds", "30"],
                                capture_output=True, text=True, timeout=180, env=env)
        failures += check("no readable level", result, 1, ["No level to start: the game stops"])
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
