"""Runs the game until its log shows what a test waits for, however slow the machine is: the run's
--seconds is only a generous deadline. Once every awaited text is in the log file (written and
flushed entry by entry), the game is asked to quit with SIGTERM, which it answers by quitting
cleanly at its next frame (saving its data and, with --screenshot, the picture of that moment), so
a test sees the state it waits for instead of whatever a fixed run length happened to reach."""
import signal
import subprocess
import tempfile
import time
from pathlib import Path

DEADLINE_SECONDS = 40.0


def read(path):
    try:
        return Path(path).read_text(errors="replace")
    except FileNotFoundError:
        return ""


def run_until(sovi, args, log, awaited, env=None, deadline=DEADLINE_SECONDS):
    """Runs `sovi ARGS --log-file LOG --seconds DEADLINE` until every text of `awaited` is in LOG (or
    the game ends by itself) and returns the finished process (stdout and stderr as text)."""
    command = [sovi, *args, "--log-file", str(log), "--seconds", str(deadline)]
    # Files, not pipes: a game that writes much while it is polled must never block on a full pipe.
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        process = subprocess.Popen(command, stdout=out, stderr=err, text=True, env=env)
        while process.poll() is None:
            text = read(log)
            if all(line in text for line in awaited):
                process.send_signal(signal.SIGTERM)
                break
            time.sleep(0.05)
        try:
            process.wait(timeout=deadline + 30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(command, process.returncode, out.read(), err.read())
