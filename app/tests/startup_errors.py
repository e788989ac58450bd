#!/usr/bin/env python3
"""Runs the game with broken arguments, data folders and packaged content, and checks that each run
stops with the right exit code (2 for a bad argument, 1 for a build or folder it cannot run with) and
names the cause on stderr: the file and the reason. An unreadable level file is named and the next
level played in its place; with no readable level left the game stops with exit code 1. A corrupt preference database is set aside and
the run goes on, from the copy the last start kept when there is one. A run whose changes cannot be
written says so and ends with exit code 3. Data folders on a read-only or a full file system are
tried in a mount namespace of their own; without one (no unshare) those cases are skipped."""
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"


def content_with(folder, replaced):
    """A content folder of links to the real one, with some files replaced (None: removed)."""
    root = Path(folder) / "content"
    root.mkdir(parents=True)
    for entry in CONTENT.iterdir():
        if entry.name != "Localization":
            (root / entry.name).symlink_to(entry)
    (root / "Localization").mkdir()
    for entry in (CONTENT / "Localization").iterdir():
        (root / "Localization" / entry.name).symlink_to(entry)
    for name, text in replaced.items():
        materialise(root, Path(name).parent)
        if (root / name).is_symlink() or (root / name).exists():
            (root / name).unlink()
        if isinstance(text, bytes):
            (root / name).write_bytes(text)
        elif text is not None:
            (root / name).write_text(text)
    return root


def materialise(root, folder):
    """Turns the linked folder (and the linked folders above it) into a folder of links, so that
    files in it can be replaced."""
    path = root
    for part in folder.parts:
        path = path / part
        if path.is_symlink():
            target = path.resolve()
            path.unlink()
            path.mkdir()
            for entry in target.iterdir():
                (path / entry.name).symlink_to(entry)


def run_on_small_disk(sovi, arguments, mount_options, fill):
    """The game with its data folder on a file system of its own (tmpfs with the options), filled to
    the last byte first when `fill`; None where no mount namespace can be made."""
    unshare = shutil.which("unshare")
    if unshare is None:
        return None
    script = ('set -e; d=$(mktemp -d); mount -t tmpfs -o "$1" tmpfs "$d"; shift; '
              + ('dd if=/dev/zero of="$d/filler" bs=4k 2>/dev/null || true; ' if fill else '')
              + '"$@" --data-dir "$d"')
    if "ro" in mount_options.split(","):
        script = script.replace('mount -t tmpfs -o "$1" tmpfs "$d"',
                                'mount -t tmpfs tmpfs "$d"; mount -o remount,"$1" "$d"')
    probe = subprocess.run([unshare, "-rm", "true"], capture_output=True)
    if probe.returncode != 0:
        return None
    return subprocess.run([unshare, "-rm", "sh", "-c", script, "sh", mount_options, sovi, *arguments],
                          capture_output=True, text=True, timeout=60)


def run(sovi, arguments, content=None):
    env = dict(os.environ)
    if content is not None:
        env["SOVI_CONTENT_DIR"] = str(content)
    return subprocess.run([sovi, *arguments], capture_output=True, text=True, timeout=60, env=env)


def main():
    sovi = sys.argv[1]
    english = (CONTENT / "Localization" / "English.json").read_text()
    tutorial = (CONTENT / "Levels" / "English" / "0.json").read_text()
    # Bytes no JSON reader takes for an object (the first is no character a JSON text starts with).
    noise = b"\x07" + random.Random(30).randbytes(4096)
    failures = []
    with tempfile.TemporaryDirectory(prefix="sovi-startup-test-") as folder:
        folder = Path(folder)
        data = folder / "data"
        a_file = folder / "a-file"
        a_file.write_text("")
        cases = [
            # (name, arguments, replaced content files, exit code, texts stderr must hold)
            ("seconds inf", ["--seconds", "inf"], None, 2, ["--seconds needs a positive number"]),
            ("seconds nan", ["--seconds", "nan"], None, 2, ["--seconds needs a positive number"]),
            ("remote value without its key", ["--remote", "=true"], None, 2, ["--remote needs KEY=VALUE"]),
            ("remote key without a value", ["--remote", "noads_timed_offer_enabled"], None, 2, ["--remote needs KEY=VALUE"]),
            ("log file in a missing folder", ["--log-file", str(folder / "missing" / "run.log")], None, 2,
             ["cannot open the log file", "missing/run.log"]),
            ("data folder is a file", ["--data-dir", str(a_file)], None, 1, ["Cannot use the data folder", str(a_file)]),
            ("data folder under a file", ["--data-dir", str(a_file / "data")], None, 1, ["Cannot use the data folder"]),
            ("no packaged font", [], {"Fonts": None}, 1, ["packages no font ('Fonts/DejaVuSans')"]),
            ("no user-data settings", [], {"UserDataSettings.json": None}, 1,
             ["UserDataSettings.json is missing or unreadable", "no readable user-data settings"]),
            ("garbage in CorvaneData", [], {"CorvaneData.json": '{"PublisherName":'}, 1,
             ["CorvaneData configuration can not be read: JSON parse failure", "CorvaneData.json)"]),
            ("garbage in DeveloperData", [], {"DeveloperData.json": "{\"x\":[1,"}, 1,
             ["DeveloperData configuration can not be read: JSON parse failure", "DeveloperData.json)"]),
            ("truncated English table", [], {"Localization/English.json": english[: len(english) // 2]}, 1,
             ["Localization/English configuration can not be read: JSON parse failure", "English.json)",
              "No English text table"]),
            ("random bytes in CorvaneData", [], {"CorvaneData.json": noise}, 1,
             ["CorvaneData configuration can not be read: JSON parse failure", "CorvaneData.json)"]),
            ("random bytes in the English table", [], {"Localization/English.json": noise}, 1,
             ["Localization/English configuration can not be read: JSON parse failure", "No English text table"]),
            # An unreadable level file is named and the next level is played in its place; with no
            # readable level after it either, the game stops. The tutorial level reads its level once
            # its intro (about ten seconds) has ended.
            ("cut-short tutorial level", ["--frames", "1500", "--data-dir", str(folder / "level-data")], {"Levels/English/0.json": tutorial[: len(tutorial) // 2]}, 0,
             ["Levels/English/0.json' cannot be read: it is cut short",
              "Level 0 cannot be played: the next readable level, 1, is played in its place"]),
            ("no readable level", ["--frames", "1500", "--data-dir", str(folder / "no-level-data")],
             {"Levels/English/0.json": tutorial[: len(tutorial) // 2],
              **{f"Levels/English/{n}.json": None for n in range(1, 21)}}, 1,
             ["Levels/English/0.json' cannot be read: it is cut short", "No level to start: the game stops"]),
        ]
        for index, (name, arguments, replaced, code, texts) in enumerate(cases):
            content = content_with(folder / f"case{index}", replaced) if replaced else None
            base = ["--headless"] + ([] if "--frames" in arguments else ["--frames", "1"])
            if "--data-dir" not in arguments:
                base += ["--data-dir", str(data)]
            result = run(sovi, base + arguments, content)
            if result.returncode != code:
                failures.append(f"{name}: exit code {result.returncode}, expected {code}")
            for text in texts:
                if text not in result.stderr:
                    failures.append(f"{name}: stderr lacks {text!r}")
            if result.returncode != code or any(text not in result.stderr for text in texts):
                failures.append(f"--- stderr of {name} ---\n{result.stderr[-3000:]}")

        # A content folder that is not there is named.
        missing = folder / "no-content"
        result = run(sovi, ["--headless", "--frames", "1", "--data-dir", str(data)], missing)
        if result.returncode != 1 or f"The content folder '{missing}' does not exist" not in result.stderr:
            failures.append(f"missing content folder: exit code {result.returncode}\n{result.stderr[-3000:]}")

        # A data folder that cannot be written names the cause.
        for name, options, fill, cause in [("read-only data folder", "ro", False, "Read-only file system"),
                                           ("full data folder", "size=64k", True, "No space left on device")]:
            result = run_on_small_disk(sovi, ["--headless", "--frames", "1"], options, fill)
            if result is None:
                print(f"{name}: skipped, no mount namespace here")
            elif result.returncode != 1 or "Cannot use the data folder" not in result.stderr or cause not in result.stderr:
                failures.append(f"{name}: exit code {result.returncode}\n{result.stderr[-3000:]}")

        # Changes that cannot be written (here the data domains' folder is a file) are reported at the
        # end of the run, which then fails.
        blocked = folder / "blocked-data"
        blocked.mkdir()
        (blocked / "CRV.Preferences").write_text("")
        result = run(sovi, ["--headless", "--frames", "400", "--data-dir", str(blocked)])  # the first level is cached
        if result.returncode != 3 or "The run ends with changes that could not be saved (data domain" not in result.stderr:
            failures.append(f"unsaved changes: exit code {result.returncode}\n{result.stderr[-3000:]}")

        # A preference database that is not one is set aside, and the run goes on with a fresh one.
        prefs = folder / "prefs-data"
        prefs.mkdir()
        (prefs / "prefs.sqlite").write_text("not a database")
        result = run(sovi, ["--headless", "--frames", "1", "--data-dir", str(prefs)])
        if result.returncode != 0:
            failures.append(f"corrupt preferences: exit code {result.returncode}\n{result.stderr[-3000:]}")
        if "kept as 'prefs.sqlite.corrupt' and a fresh store starts" not in result.stderr:
            failures.append(f"corrupt preferences: no warning\n{result.stderr[-3000:]}")
        aside = prefs / "prefs.sqlite.corrupt"
        if not aside.exists() or aside.read_text() != "not a database":
            failures.append("corrupt preferences: the file was not kept")

        # Every start keeps a copy of the store; a store found damaged later goes on from it.
        with sqlite3.connect(prefs / "prefs.sqlite") as db:
            kept = db.execute("SELECT COUNT(*) FROM prefs").fetchone()[0]
        for leftover in prefs.glob("prefs.sqlite-*"):
            leftover.unlink()
        (prefs / "prefs.sqlite").write_text("damaged later")
        result = run(sovi, ["--headless", "--frames", "1", "--data-dir", str(prefs)])
        if result.returncode != 0 or "goes on from its last good copy 'prefs.sqlite.backup'" not in result.stderr:
            failures.append(f"restored preferences: exit code {result.returncode}\n{result.stderr[-3000:]}")
        with sqlite3.connect(prefs / "prefs.sqlite") as db:
            restored = db.execute("SELECT COUNT(*) FROM prefs").fetchone()[0]
        if kept == 0 or restored < kept:
            failures.append(f"restored preferences: {restored} keys, the run before kept {kept}")
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
