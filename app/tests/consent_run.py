#!/usr/bin/env python3
"""Runs the game headless on a first start as a new player in Germany and in California (`sovi
--country DE` and `--country US-CA`) until its log says the consent form or the own popup is shown,
and looks at that frame: the consent form (a light sheet with a blue "Consent" button) or the own
popup (a light sheet with a green "Play" button) lies over the dimmed loader. A run without
--country asks nothing over the loader: it goes on to the tutorial level, with no such sheet. On the
automation channel (the walk's manual clock) the German form holds the loader too, fits the screen
and lets the tutorial level in once consented. A slow
machine only makes the runs longer: the game is waited for, up to a generous deadline."""
import os
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from run_until import run_until  # noqa: E402
from screen_run import read_png  # noqa: E402

# What the log says once the screen to look at is up.
SHOWN = {
    "de": "CORVANE/PRV: TCF will be shown",        # the form is built in the frame that says so
    "ca": "gdpr_status",                           # the own popup's first page is open (logged or queued)
    "none": "Scene loaded: TutorialLevel",         # nothing held the loader
}


def pixel(width, height, rows, fx, fy):
    """The RGB of a point given as fractions of the picture, from its top-left corner."""
    x, y = int(fx * (width - 1)), int(fy * (height - 1))
    row = rows[y]
    return tuple(row[x * 4:x * 4 + 3])


def shot(sovi, env, folder, name, args):
    path = Path(folder) / f"{name}.png"
    data = Path(folder) / name / "data"
    result = run_until(sovi, ["--headless", "--window", "360x640", "--screenshot", str(path), "--data-dir", str(data), *args],
                       Path(folder) / f"{name}.log", [SHOWN[name]], env=env, deadline=30)
    if result.returncode != 0:
        return None, f"{name}: exited {result.returncode}: {result.stderr}"
    if SHOWN[name] not in (Path(folder) / f"{name}.log").read_text(errors="replace"):
        return None, f"{name}: the log never said '{SHOWN[name]}'"
    width, height, rows = read_png(path)
    return (width, height, rows), None


def main():
    sovi = sys.argv[1]
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    failures = []
    light = lambda c: min(c) > 200  # noqa: E731
    with tempfile.TemporaryDirectory(prefix="sovi-consent-test-") as folder:
        picture, failure = shot(sovi, env, folder, "de", ["--country", "DE"])
        if failure:
            failures.append(failure)
        else:
            sheet = pixel(*picture, 0.5, 0.3)
            button = pixel(*picture, 0.2, 0.625)  # "Consent": 18 % to 32 % up the form's sheet
            if not light(sheet):
                failures.append(f"DE: no form sheet over the loader, {sheet}")
            if not (button[2] > button[0] + 80):
                failures.append(f"DE: no blue consent button, {button}")
        picture, failure = shot(sovi, env, folder, "ca", ["--country", "US-CA"])
        if failure:
            failures.append(failure)
        else:
            sheet = pixel(*picture, 0.5, 0.25)
            play = pixel(*picture, 0.2, 0.578)  # "Play": 30 % to 44 % up the popup's sheet
            if not light(sheet):
                failures.append(f"US-CA: no popup sheet over the loader, {sheet}")
            if not (play[1] > play[0] + 40):
                failures.append(f"US-CA: no green play button, {play}")
        picture, failure = shot(sovi, env, folder, "none", [])
        if failure:
            failures.append(failure)
        elif light(pixel(*picture, 0.5, 0.3)) and light(pixel(*picture, 0.5, 0.7)):
            failures.append("without a location the loader shows a consent sheet")
        failures += automated_first_start(sovi, env, folder)
    if failures:
        print("\n".join(failures))
        return 1
    return 0


def automated_first_start(sovi, env, folder):
    """The first start in Germany on the automation channel's manual clock, as the walk drives it:
    the form is up over the loader before the first level (its answers do not time out however fast
    the frames run), its texts fit and read (the screen's checks find nothing on it), and its
    consent button lets the tutorial level in."""
    import json
    import subprocess
    data = Path(folder) / "automated" / "data"
    shot = Path(folder) / "automated.png"
    commands = ["idle 12", "state", "elements", f"probe {shot}"]
    process = subprocess.Popen([sovi, "--headless", "--automate", "--seed", "1", "--window", "390x844", "--data-dir", str(data),
                                "--country", "DE"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, env=env)
    answers = []

    def ask(command):
        process.stdin.write(command + "\n")
        process.stdin.flush()
        while True:
            line = process.stdout.readline()
            if not line:
                raise RuntimeError(f"the program ended during '{command}'")
            if line.startswith("{"):
                answers.append(json.loads(line))
                return answers[-1]

    failures = []
    try:
        for command in commands:
            ask(command)
        state, elements, probe = answers[1], answers[2]["elements"], answers[3]
        if state["scene"] == "TutorialLevel":
            failures.append("automated DE: the tutorial level came before the consent form")
        consent = [e for e in elements if e["path"].endswith("/ConsentButton")]
        if not consent or not any(e["path"].endswith("/DoNotConsentButton") for e in elements):
            failures.append(f"automated DE: no consent form's buttons among {[e['path'] for e in elements]}")
        for finding in probe.get("findings", []):
            if "ConsentForm" in finding["element"]:
                failures.append(f"automated DE: {finding['fault']} on the form: {finding['element']}: {finding['detail']}")
        if consent:
            ask(f"tap {consent[0]['id']}")
            ask("idle 12")
            # Germany suggests German and English: the first start's language choice comes next.
            choice = [e for e in ask("elements")["elements"]
                      if "/LanguageSelectionView" in e["path"] and e["path"].endswith("/Panel/ContinueButton")]
            if not choice:
                failures.append("automated DE: no language choice after the consent")
            else:
                ask(f"tap {choice[0]['id']}")
                ask("idle 12")
            if ask("state")["scene"] != "TutorialLevel":
                failures.append(f"automated DE: after the consent the scene is {answers[-1]['scene']}, not the tutorial level")
        ask("quit")
    except (RuntimeError, OSError, json.JSONDecodeError) as error:
        failures.append(f"automated DE: {error}")
    finally:
        try:
            process.stdin.close()
        except OSError:
            pass
        if process.wait(timeout=120) != 0:
            failures.append(f"automated DE: exit code {process.returncode}")
    return failures


if __name__ == "__main__":
    sys.exit(main())
