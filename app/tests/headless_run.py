#!/usr/bin/env python3
"""Runs the game headless for a few seconds in a fresh data folder, as `sovi --headless --seconds 3
--data-dir D` does, and checks that it started the engine, the SDK's start-up phases and the
framework's contexts, loaded the first scene, wrote its start-up log and quit cleanly."""
import subprocess
import sys
import tempfile
from pathlib import Path

EXPECTED = [
    "Instance created: LogPlaceholder",          # the SDK log, made at the splash phase
    "CORVANE/PRV: Load Timer started",           # the early phase reached the consent step
    "CORVANE/PRV: Load Timer stopped",           # the framework's poll saw the hold end
    "Scene loaded: Loader",                      # the first scene
]
FORBIDDEN = ["method is broken", "ProjectContext was created sooner than expected",
             "The run ended before the project context was created."]


def main():
    sovi = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="sovi-app-test-") as folder:
        data = Path(folder) / "data"
        log = Path(folder) / "run.log"
        run = subprocess.run([sovi, "--headless", "--seconds", "3", "--data-dir", str(data), "--log-file", str(log)],
                             capture_output=True, text=True, timeout=60)
        text = log.read_text() if log.exists() else ""
        failures = []
        if run.returncode != 0:
            failures.append(f"exit code {run.returncode}")
        for line in EXPECTED:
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
            print(run.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
