#!/usr/bin/env python3
"""Runs the game headless in a fresh data folder (`sovi --headless --data-dir D`) until its log shows
that it started the engine, the SDK's start-up phases and the framework's contexts and passed the
"Loader" scene to the tutorial level's scene (a first launch), then asks it to quit, and checks that
it quit cleanly and stored its data; then, with the tutorial level marked as completed in the same
data folder, that a later launch passes the loader to the menu. A slow machine only makes the run
longer: the game is waited for, up to a generous deadline."""
import sqlite3
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from run_until import run_until  # noqa: E402

EXPECTED = [
    "Instance created: LogPlaceholder",          # the SDK log, made at the splash phase
    "CORVANE/PRV: Load Timer started",           # the early phase reached the consent step
    "CORVANE/PRV: Load Timer stopped",           # the framework's poll saw the hold end
    "Scene loaded: Loader",                      # the first scene
]
FIRST_LAUNCH = ["Scene loaded: TutorialLevel"]
LATER_LAUNCH = ["Menu scene opened", "Scene loaded: Menu"]
FORBIDDEN = ["method is broken", "ProjectContext was created sooner than expected",
             "The run ended before the project context was created.", "Exception", "exception"]


def run(sovi, data, log, expected):
    result = run_until(sovi, ["--headless", "--data-dir", str(data)], log, expected)
    text = log.read_text() if log.exists() else ""
    failures = []
    if result.returncode != 0:
        failures.append(f"exit code {result.returncode}")
    for line in expected:
        if line not in text:
            failures.append(f"missing log line: {line}")
    for line in FORBIDDEN:
        if line in text:
            failures.append(f"unexpected log line: {line}")
    if not data.is_dir() or not any(data.iterdir()):
        failures.append("nothing was stored in the data folder")
    if failures:
        print("\n".join(failures))
        print("--- log ---")
        print(text)
        print("--- stderr ---")
        print(result.stderr)
    return not failures


def main():
    sovi = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="sovi-app-test-") as folder:
        data = Path(folder) / "data"
        if not run(sovi, data, Path(folder) / "first.log", EXPECTED + FIRST_LAUNCH):
            return 1
        # The tutorial level completed: the first run is over (an integer preference, kind 1).
        with sqlite3.connect(data / "prefs.sqlite") as prefs:
            prefs.execute("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('first_run', 1, 1)")
        if not run(sovi, data, Path(folder) / "later.log", EXPECTED + LATER_LAUNCH):
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
