#!/usr/bin/env python3
"""The walk: the real program, headless, as a new player meets it. A first start in a fresh data
folder (fixed seed, manual clock, driven through the program's --automate channel) plays the
tutorial level by swiping its words; the data folder it leaves is the start of every later run. From
the screen a later start shows, the walk takes every action breadth first: a tap on every
interactable element on the screen (active, visible, taking taps, not behind a popup), the back key,
and, where a level is being played, playing it through from its record (every word swiped) to reach
its end, the set starts and what comes between levels. While the levels are played one after the
other, one extra word is found (so that the extra-words button shows), and each level or menu screen
not seen before has its buttons tried, with the popups they open two steps further (and, in a view
that changes when left alone, a wait and a touch). Each action is followed by the game going idle,
and by a few seconds more while the top popup has nothing live to tap yet (a claim's tap target
comes alive after its picture has settled); the state reached (the scene and the views open) is
recorded with a screenshot and the screen's checks. A state is reached again by going back to the first screen (the back key) and
taking its actions again, or by a new run from the saved data folder; every run is ended by a quit,
in turn through the window's close and SIGTERM, and must exit 0, and once the walk is done every
state of it that no run ended in is reached again and quit from, while the time (--seconds) lasts.

It fails, naming the state, the actions that reached it and its screenshot, on: a crash, an abort,
a sanitizer report or an exit code other than 0 at a quit; a dead end (no action within three leads
back to the menu or to a level being played); a dead button (a tap that changes nothing on the
screen); and what the screen's checks find (placeholder, markup, overflow, contrast, offscreen,
covered). Findings listed in the known-findings file (app/tests/crawl_known.txt) are reported and
tolerated. It writes report.json (the states, the actions, the findings) and contact-sheet.png (every
state's screenshot, in the order of the states) into the output folder it names at the end.

  scripts/crawl.py --sovi build/debug/app/sovi [--window 390x844] [--out DIR] [--states N] [--depth D]
                   [--levels L] [--seconds S] [--country CC] [--remote KEY=VALUE ...]
"""
import argparse
import fnmatch
import hashlib
import json
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from collections import deque
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
KNOWN = ROOT / "app" / "tests" / "crawl_known.txt"
REPORTS = ["AddressSanitizer", "LeakSanitizer", "runtime error:", "Segmentation fault", "double free",
           "terminate called", "Assertion"]
ANSWER_SECONDS = 180
POPUP_TAP_WAITS = 6   # seconds of game time a popup may take to make its tap target live
# Views that change by themselves when left alone (the calm view hides its controls after half a
# minute without a touch, the daily quest popup fades into its calm pond view after the packaged
# five minutes, the vase-repair event's first introduction opens its popup 20 s after it starts): the
# walk also waits there, and what it shows then is a state of its own.
IDLE_VIEWS = {"SerenityPopupView(Clone)": 32, "DailyQuestPopupView(Clone)": 302, "KintsugiIntroPopupView(Clone)": 24}
POPUP_DEPTH = 2   # popups opened from popups whose buttons are tried in turn, from a new screen


class Ended(Exception):
    """The program ended (or stopped answering) while a command was on its way."""


class Run:
    """One run of the program, driven through its automation channel."""

    def __init__(self, sovi, data, window, seed, log, country=None, remote=()):
        self.log = log
        self.err = open(log, "w+", errors="replace")
        env = dict(os.environ)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        self.process = subprocess.Popen(
            [sovi, "--headless", "--automate", "--seed", str(seed), "--window", window, "--data-dir", str(data)] +
            (["--country", country] if country else []) + [arg for pair in remote for arg in ("--remote", pair)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err, text=True, bufsize=1, env=env)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.quit = False

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def ask(self, command, timeout=ANSWER_SECONDS):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise Ended(f"the program was gone before '{command}'")
        deadline = time.time() + timeout
        while True:
            try:
                line = self.lines.get(timeout=max(0.1, deadline - time.time()))
            except queue.Empty:
                raise Ended(f"no answer to '{command}' within {timeout} s")
            if line is None:
                raise Ended(f"the program ended during '{command}'")
            line = line.strip()
            if line.startswith("{"):
                try:
                    answer = json.loads(line)
                except json.JSONDecodeError:
                    continue
                if answer.get("quit") is True:
                    self.quit = True
                return answer

    def stderr(self):
        self.err.flush()
        return Path(self.log).read_text(errors="replace")

    def finish(self, how):
        """Ends the run (`how`: "close" as the window's close does, "sigterm", or "none" when it has
        quit by itself) and answers its exit code and what its stderr reports."""
        try:
            if how == "close" and self.process.poll() is None and not self.quit:
                self.ask("quit", timeout=60)
            elif how == "sigterm" and self.process.poll() is None and not self.quit:
                self.process.send_signal(signal.SIGTERM)
                try:
                    self.ask("step 0.2", timeout=60)
                except Ended:
                    pass
            if self.process.poll() is None:
                self.process.stdin.close()
        except (Ended, BrokenPipeError, OSError):
            pass
        try:
            code = self.process.wait(timeout=120)
        except subprocess.TimeoutExpired:
            self.process.kill()
            code = self.process.wait()
        text = self.stderr()
        self.err.close()
        return code, [report for report in REPORTS if report in text], text


def describe(action):
    if action["kind"] == "touch":
        return "a touch in the middle of the screen"
    if action["kind"] == "tap":
        return f"tap {action['path']}" + (f" ('{action['label']}')" if action.get("label") else "")
    if action["kind"] == "wait":
        return f"wait {action['seconds']} s"
    return action["kind"]


class Walk:
    def __init__(self, args):
        self.args = args
        self.out = Path(args.out)
        self.shots = self.out / "screens"
        self.logs = self.out / "logs"
        for folder in (self.shots, self.logs):
            folder.mkdir(parents=True, exist_ok=True)
        self.work = Path(tempfile.mkdtemp(prefix="sovi-crawl-"))
        self.snapshot = self.work / "after-tutorial"
        self.states = {}       # signature -> state
        self.order = []        # states in the order they were found
        self.edges = []
        self.findings = []
        self.quits = []
        self.run = None
        self.runs = 0
        self.current = None    # the signature the running program shows
        self.root = None
        self.actions = 0
        self.closing = "close"
        self.phase = "tutorial"   # the states of the first start are kept apart from the walk's

    # Runs ------------------------------------------------------------------------------------------

    def start(self, data):
        self.runs += 1
        self.run = Run(self.args.sovi, data, self.args.window, self.args.seed, self.logs / f"run-{self.runs}.log",
                       self.args.country, self.args.remote)
        self.run.ask("idle 12")

    def end(self, state=None):
        """Ends the running program, in turn as the window's close and SIGTERM do; a quit must exit 0."""
        if self.run is None:
            return
        how = "none" if self.run.quit else self.closing
        if how != "none":
            self.closing = "sigterm" if self.closing == "close" else "close"
        code, reports, text = self.run.finish(how)
        where = state or self.states.get((self.phase, self.current))
        self.quits.append({"state": where["id"] if where else None, "how": how, "exit": code, "log": str(self.run.log)})
        if code != 0 or reports:
            self.fault("crash", where, None, f"quit ({how}) exits {code}" + (f", {', '.join(reports)}" if reports else "") +
                       f"; log {self.run.log}: " + text[-1500:].replace("\n", " | "))
        self.run = None
        self.current = None

    def restart(self):
        self.end()
        data = self.work / f"data-{self.runs + 1}"
        shutil.copytree(self.snapshot, data)
        self.start(data)
        self.current = self.observe_signature()

    # Looking and acting ----------------------------------------------------------------------------

    @staticmethod
    def signature(state, elements):
        """The scene and its open views, and which elements can be tapped (a screen whose buttons
        have gone is another state)."""
        names = sorted({e["path"].split("#")[0] for e in elements if not e["coveredBy"]})
        digest = hashlib.sha1("\n".join(names).encode()).hexdigest()[:6]
        return f"{state['signature']}#{digest}"

    def observe_signature(self):
        state, elements = self.await_tap_target(self.run.ask("state"), self.run.ask("elements")["elements"])
        return self.signature(state, elements)

    def observe(self):
        state = self.run.ask("state")
        elements = self.run.ask("elements")["elements"]
        state, elements = self.await_tap_target(state, elements)
        level = self.run.ask("level")
        state["signature"] = self.signature(state, elements)
        return state, elements, level

    @staticmethod
    def tap_target_missing(state, elements):
        """The top view is a popup with nothing on it that takes a tap: a popup that still makes its
        tap target live after its picture has settled (a claim's "tap to claim" panel)."""
        views = [v for v in state.get("views", []) if not v.startswith("FadeView")]
        if not views or "Popup" not in views[-1] or not state["input"]:
            return False
        top = "/" + views[-1] + "/"
        return not any(top in e["path"] and e["onScreen"] and not e["coveredBy"] for e in elements)

    def await_tap_target(self, state, elements):
        """Waits, a few seconds of game time at most, for the top popup's tap target to become live,
        so that a popup is not judged by what it shows before it takes taps; a popup that stays
        without one is not waited for again."""
        waited = getattr(self, "tapless", None)
        if waited is None:
            waited = self.tapless = set()
        key = state["signature"]
        if key in waited:
            return state, elements
        for _ in range(POPUP_TAP_WAITS):
            if not self.tap_target_missing(state, elements):
                return state, elements
            self.run.ask("step 1")
            state = self.run.ask("state")
            elements = self.run.ask("elements")["elements"]
        if self.tap_target_missing(state, elements):
            waited.add(state["signature"])
        return state, elements

    def actions_of(self, elements, level, state):
        actions = [{"kind": "back"}]
        if not state["input"]:
            # The input is blocked: what the screen does with a touch anywhere, or left alone for
            # its time when it changes by itself (an introduction that opens its popup), is all
            # there is.
            waits = [{"kind": "wait", "seconds": IDLE_VIEWS[v]} for v in state.get("views", []) if v in IDLE_VIEWS]
            return actions + [{"kind": "touch"}] + waits[-1:]
        wheel = None
        for e in elements:
            if e["path"].endswith("/Wheel"):
                wheel = e
                continue
            if e["onScreen"] and not e["coveredBy"]:
                actions.append({"kind": "tap", "path": e["path"], "label": e["label"]})
        if level.get("level") is not None and level["words"] and level["wheel"] and wheel and not wheel["coveredBy"]:
            actions.append({"kind": "play"})
        return actions

    def act(self, action):
        """Takes the action; answers what the program said, or None when the element is not there."""
        self.actions += 1
        if action["kind"] == "back":
            return self.run.ask("back")
        if action["kind"] == "play":
            return self.play()
        if action["kind"] == "touch":
            width, height = (int(n) for n in self.args.window.split("x"))
            return self.run.ask(f"tapat {width / 2} {height / 2}")
        if action["kind"] == "wait":
            before = self.observe_signature()
            self.run.ask(f"step {action['seconds']}")
            answer = self.run.ask("idle 4")
            return dict(answer, changed=self.observe_signature() != before)
        for e in self.run.ask("elements")["elements"]:
            if e["path"] == action["path"] and e["onScreen"] and not e["coveredBy"]:
                answer = self.run.ask(f"tap {e['id']}")
                return None if "error" in answer else answer
        return None

    def play(self):
        """Plays the level being played through: every word of its record swiped, then its end. The
        first level the levels are played through in also gets one of its extra words first, as a
        player finds one, so that the extra-words button shows from the next level on."""
        for _ in range(4):
            level = self.run.ask("level")
            if level.get("level") is None or not level["words"] or level["ended"]:
                break
            if self.phase == "levels" and not getattr(self, "extra_found", False):
                for extra in level.get("extras", []):
                    if "error" not in self.run.ask(f"spell {extra}"):
                        self.extra_found = True
                        break
                if self.run.quit:
                    return {"changed": True, "quit": True}
            for word in level["words"]:
                self.run.ask(f"spell {word}")
                if self.run.quit:
                    return {"changed": True, "quit": True}
        return dict(self.run.ask("idle 10"), changed=True)

    def record(self, state, elements, level, path, depth):
        """The state for the signature, new (with its screenshot and checks) when not seen before."""
        signature = state["signature"]
        if (self.phase, signature) in self.states:
            return self.states[(self.phase, signature)], False
        number = len(self.order)
        shot = self.shots / f"{number:03d}.png"
        # A screen reached after a long way in (a scene loaded, a greeting revealed letter by letter)
        # may still be fading in when the action's own wait ends: it is looked at once it has settled.
        self.run.ask("idle 4")
        probe = self.run.ask(f"probe {shot}")
        playing = bool(level.get("level") is not None and level["words"] and level["wheel"] and
                       any(e["path"].endswith("/Wheel") and not e["coveredBy"] for e in elements))
        entry = {"id": number, "signature": signature, "scene": state["scene"], "views": state["views"],
                 "depth": depth, "path": list(path), "screenshot": str(shot), "playing": playing,
                 "level": level.get("level"), "elements": [{k: e[k] for k in ("path", "label", "rect")} for e in elements
                                                           if not e["coveredBy"]],
                 "actions": self.actions_of(elements, level, state), "expanded": False, "phase": self.phase}
        self.states[(self.phase, signature)] = entry
        self.order.append(entry)
        for f in probe.get("findings", []):
            self.fault(f["fault"], entry, f["element"], f["detail"], f["rect"])
        return entry, True

    def fault(self, kind, state, element, detail, rect=None):
        if any(f["fault"] == kind and f["state"] == (state["id"] if state else None) and f["element"] == (element or "")
               for f in self.findings):
            return
        self.findings.append({"fault": kind, "state": state["id"] if state else None,
                              "signature": state["signature"] if state else None,
                              "path": [describe(a) for a in state["path"]] if state else [],
                              "screenshot": state["screenshot"] if state else None,
                              "element": element or "", "detail": detail, "rect": rect,
                              "window": self.args.window})

    def goto(self, target):
        """Brings the program to the target state: back to the first screen and the target's actions
        again, or a new run; False when the state cannot be reached again."""
        for attempt in range(2):
            if self.run is None or self.run.quit or attempt == 1:
                self.restart()
            if self.current == target["signature"]:
                return True
            for _ in range(3):
                if self.current == self.root["signature"]:
                    break
                answer = self.run.ask("back")
                if self.run.quit:
                    break
                self.current = self.observe_signature()
                if self.current == target["signature"]:
                    return True
            if self.run.quit or self.current != self.root["signature"]:
                continue
            for action in target["path"]:
                if self.act(action) is None or self.run.quit:
                    break
                self.current = self.observe_signature()
            if self.run is not None and not self.run.quit and self.current == target["signature"]:
                return True
        return False

    # The walk --------------------------------------------------------------------------------------

    def tutorial(self):
        first = self.work / "first"
        self.start(first)
        path = []
        for _ in range(30):
            state, elements, level = self.observe()
            entry, new = self.record(state, elements, level, path, 0)
            self.current = state["signature"]
            if state["scene"] not in ("Loader", "TutorialLevel"):
                break
            if level.get("level") is not None and level["words"] and level["wheel"]:
                action = {"kind": "play"}
            else:
                taps = [e for e in elements if not e["coveredBy"] and not e["path"].endswith("/Wheel")]
                if not taps:
                    self.run.ask("idle 3")
                    continue
                action = {"kind": "tap", "path": taps[0]["path"], "label": taps[0]["label"]}
            self.act(action)
            path.append(action)
        self.tutorial_path = path
        self.end()
        shutil.copytree(first, self.snapshot)

    def walk(self):
        self.phase = "walk"
        self.restart()
        state, elements, level = self.observe()
        self.root, _ = self.record(state, elements, level, [], 0)
        self.root["root"] = True
        pending = deque([self.root])
        # The walk leaves a third of the time to the levels played one after the other.
        deadline = self.started + self.args.seconds * 2 / 3
        while pending and time.time() < deadline:
            source = pending.popleft()
            if source["depth"] >= self.args.depth:
                continue
            for action in source["actions"]:
                if len(self.order) >= self.args.states or time.time() >= deadline:
                    break
                if not self.goto(source):
                    self.fault("unreachable", source, None, "the state could not be reached again by its actions")
                    break
                answer = self.act(action)
                if answer is None:
                    self.edges.append({"from": source["id"], "action": describe(action), "to": None})
                    continue
                if self.run.quit:
                    self.edges.append({"from": source["id"], "action": describe(action), "to": "quit"})
                    self.end(source)
                    continue
                state, elements, level = self.observe()
                self.current = state["signature"]
                target, new = self.record(state, elements, level, source["path"] + [action], source["depth"] + 1)
                self.edges.append({"from": source["id"], "action": describe(action), "to": target["id"],
                                   "changed": answer.get("changed", True)})
                if action["kind"] == "tap" and not answer.get("changed", True) and target is source:
                    self.fault("dead button", source, action["path"], f"a tap on '{action.get('label', '')}' changes nothing")
                if new:
                    pending.append(target)
            else:
                source["expanded"] = True
        self.unexplored = [s["id"] for s in pending]
        self.end()

    def levels(self):
        """Plays level after level from the first screen, as a player who wants the next level does:
        each level through from its record, then whatever comes (the end screen, set starts, claims,
        offers) tapped on towards the next level; every new state is recorded."""
        self.phase = "levels"
        self.tried = {}
        self.restart()
        path, played = [], 0
        onwards = ("TapToSkip", "PlayButton", "Portal", "Continue", "Claim", "Collect", "Skip", "Close", "Next", "Ok")
        for _ in range(self.args.levels * 20):
            if played >= self.args.levels or time.time() >= self.deadline:
                break
            state, elements, level = self.observe()
            self.current = state["signature"]
            entry, new = self.record(state, elements, level, path, len(path))
            taps = [e for e in elements if e["onScreen"] and not e["coveredBy"] and not e["path"].endswith("/Wheel")]
            # What this screen was tried with and changed nothing: the next choice is another.
            tried = self.tried.setdefault(state["signature"], set())
            if new and state["input"] and (entry["playing"] or state["scene"] == "Menu"):
                self.try_level_buttons(entry, taps, path)
                if entry["playing"] or self.current != entry["signature"]:
                    continue
            if entry["playing"]:
                action = {"kind": "play"}
                played += 1
            else:
                ranked = [e for word in onwards for e in taps if e["path"].rsplit("/", 1)[-1].startswith(word)]
                ranked += [e for e in taps if e not in ranked]
                ranked = [e for e in ranked if e["path"] not in tried]
                if ranked:
                    action = {"kind": "tap", "path": ranked[0]["path"], "label": ranked[0]["label"]}
                elif "idle" not in tried and (not taps or not state["input"]):
                    tried.add("idle")
                    self.run.ask("idle 4")
                    continue
                elif not state["input"] and "touch" not in tried:
                    action = {"kind": "touch"}
                elif "back" not in tried:
                    action = {"kind": "back"}
                else:
                    break   # nothing moves on from here
            answer = self.act(action)
            if answer is not None and not answer.get("changed", True):
                tried.add(action.get("path", action["kind"]))
                if action["kind"] == "tap":
                    self.fault("dead button", entry, action["path"], f"a tap on '{action.get('label', '')}' changes nothing")
            path.append(action)
            if self.run.quit:
                self.end(entry)
                break
        self.levels_played = played
        self.end()

    def quit_each(self):
        """A quit from every state of the walk that no run ended in yet, in turn as the window's close
        and SIGTERM do, while the time lasts."""
        quitted = {q["state"] for q in self.quits}
        for state in [s for s in self.order if s["phase"] == "walk" and s["id"] not in quitted]:
            if time.time() >= self.deadline:
                break
            if self.goto(state):
                self.end(state)
        self.end()
        self.unquit = [s["id"] for s in self.order if s["phase"] == "walk" and s["id"] not in {q["state"] for q in self.quits}]

    def try_level_buttons(self, entry, taps, path, depth=0, reopen=None):
        """A level or menu screen not seen before (a button unlocked, another mode): each of its
        buttons is tapped once, what it opens recorded (and a new popup's own buttons tried the same
        way, up to POPUP_DEPTH steps further), and the back key, or the popup's close button, taken
        until the screen is back; a back key that went past it to the screen it was opened from
        (`reopen`: that screen's signature and the action that opened it) opens it again. The menu's
        play button is left to the levels' loop."""
        for e in taps:
            if e["path"].rsplit("/", 1)[-1].startswith(("BackButton", "Back", "PlayButton")):
                continue   # leaves the level or the menu, as the walk from the menu tries
            action = {"kind": "tap", "path": e["path"], "label": e["label"]}
            answer = self.act(action)
            if answer is None or self.run.quit:
                return
            state, elements, level = self.observe()
            self.current = state["signature"]
            target, new = self.record(state, elements, level, path + [action], len(path) + 1)
            if not answer.get("changed", True) and target is entry:
                self.fault("dead button", entry, e["path"], f"a tap on '{e['label']}' changes nothing")
            path.append(action)
            if new and depth < POPUP_DEPTH and state["input"] and not target["playing"] and time.time() < self.deadline:
                inner = [c for c in elements if c["onScreen"] and not c["coveredBy"] and not c["path"].endswith("/Wheel")]
                self.try_level_buttons(target, inner, path, depth + 1, (entry["signature"], action))
                if self.run is None or self.run.quit:
                    return
                self.wait_idle(target, path)
                if self.run is None or self.run.quit:
                    return
            if not self.return_to(entry, path, reopen):
                return   # the loop goes on from wherever this led

    def return_to(self, entry, path, reopen):
        """Back to the entry's screen: the back key twice, then the close button of a popup the back
        key leaves open (a second tap when the first came while it was still opening); where the
        back key went past the screen to the one it was opened from, the screen is opened again."""
        reopened = False
        for step in range(5):
            if self.current == entry["signature"]:
                return True
            if reopen is not None and self.current == reopen[0]:
                if reopened or self.act(reopen[1]) is None:
                    return False
                reopened = True
                path.append(reopen[1])
            elif step < 2:
                self.run.ask("back")
                path.append({"kind": "back"})
            else:
                closes = [c for c in self.run.ask("elements")["elements"] if c["onScreen"] and not c["coveredBy"] and
                          c["path"].rsplit("/", 1)[-1].startswith("Close")]
                if not closes:
                    return False
                close = {"kind": "tap", "path": closes[0]["path"], "label": closes[0]["label"]}
                self.act(close)
                path.append(close)
            if self.run.quit:
                return False
            self.current = self.observe_signature()
        return self.current == entry["signature"]

    def wait_idle(self, entry, path):
        """In a view that changes when left alone, waits that long, records what it shows then and
        touches the screen once, as a player coming back to it does."""
        views = [v for v in entry["views"] if v in IDLE_VIEWS]
        if not views or self.current != entry["signature"]:
            return
        action = {"kind": "wait", "seconds": IDLE_VIEWS[views[-1]]}
        answer = self.act(action)
        path.append(action)
        state, elements, level = self.observe()
        self.current = state["signature"]
        target, _ = self.record(state, elements, level, list(path), len(path))
        if not answer.get("changed", True):
            return
        touch = {"kind": "touch"}
        self.act(touch)
        path.append(touch)
        state, elements, level = self.observe()
        self.current = state["signature"]
        self.record(state, elements, level, list(path), len(path))

    def dead_ends(self):
        """An expanded state from which no action within three leads to the menu or a level being played."""
        home = {s["id"] for s in self.order if s.get("root") or s["playing"]}
        out = {}
        for e in self.edges:
            if isinstance(e.get("to"), int):
                out.setdefault(e["from"], set()).add(e["to"])
        expanded = {s["id"] for s in self.order if s["expanded"]}
        self.undetermined = []
        for state in self.order:
            if not state["expanded"] or state["id"] in home:
                continue
            # The states within two actions must have been walked from for the answer to hold.
            seen, frontier, open_ends = {state["id"]}, {state["id"]}, False
            for step in range(3):
                open_ends = open_ends or any(s not in expanded for s in frontier)
                frontier = {t for s in frontier for t in out.get(s, ())} - seen
                seen |= frontier
            if seen & home:
                continue
            if open_ends:
                self.undetermined.append(state["id"])
            else:
                self.fault("dead end", state, None, "neither the back key nor any element leads to the menu or a level within three actions")

    def sheet(self):
        shots = [s["screenshot"] for s in self.order if Path(s["screenshot"]).exists()]
        if not shots:
            return None
        data = self.work / "sheet-data"
        shutil.copytree(self.snapshot, data)
        run = Run(self.args.sovi, data, self.args.window, self.args.seed, self.logs / "sheet.log")
        target = self.out / "contact-sheet.png"
        width = 160 if len(shots) < 40 else 120
        answer = run.ask(f"sheet {target} {width} " + " ".join(shots))
        run.finish("close")
        return str(target) if "error" not in answer else None

    def main(self):
        started = self.started = time.time()
        self.deadline = started + self.args.seconds
        try:
            self.tutorial()
            self.walk()
            self.levels()
            self.phase = "walk"
            self.quit_each()
        except Ended as ended:
            state = self.states.get((self.phase, self.current))
            where = self.order[-1] if state is None and self.order else state
            self.fault("crash", where, None, f"{ended}; log {self.run.log if self.run else ''}: " +
                       (self.run.stderr()[-2000:].replace("\n", " | ") if self.run else ""))
            if self.run is not None:
                self.run.finish("none")
                self.run = None
        self.unexplored = getattr(self, "unexplored", [])
        self.dead_ends()
        sheet = self.sheet()
        known = read_known(self.args.known)
        for finding in self.findings:
            finding["known"] = any(matches(rule, finding) for rule in known)
        unused = [rule["line"] for rule in known if rule["sizes"] in (None, [self.args.window]) and
                  not any(matches(rule, f) for f in self.findings)]
        seconds = time.time() - started
        report = {"window": self.args.window, "seed": self.args.seed, "country": self.args.country, "remote": self.args.remote,
                  "seconds": round(seconds, 1),
                  "states": self.order, "edges": self.edges, "findings": self.findings, "quits": self.quits,
                  "actions": self.actions, "runs": self.runs, "levelsPlayed": getattr(self, "levels_played", 0), "unexplored": self.unexplored,
                  "deadEndUndetermined": self.undetermined, "notQuitFrom": getattr(self, "unquit", []),
                  "contactSheet": sheet, "knownNotSeen": unused}
        (self.out / "report.json").write_text(json.dumps(report, indent=1))
        shutil.rmtree(self.work, ignore_errors=True)

        fresh = [f for f in self.findings if not f["known"]]
        print(f"crawl at {self.args.window}: {len(self.order)} states, {self.actions} actions, {len(self.edges)} edges, "
              f"{getattr(self, 'levels_played', 0)} levels played, {self.runs} runs, {len(self.quits)} quits "
              f"({len(getattr(self, 'unquit', []))} states of the walk not quit from), {seconds:.0f} s; {len(self.findings)} findings "
              f"({len(self.findings) - len(fresh)} known)")
        for state in self.order:
            print(f"  state {state['id']:3d} (depth {state['depth']}) {state['signature']}")
        for f in self.findings:
            print(f"  {'known' if f['known'] else 'FAULT'}: {f['fault']} in state {f['state']} ({f['signature']}) "
                  f"{f['element']}: {f['detail'][:400]}")
            if not f["known"]:
                print(f"      reached by: {' > '.join(f['path']) or 'the start'}")
                print(f"      screenshot: {f['screenshot']}")
        for line in unused:
            print(f"  known finding not seen in this walk (once its mend has landed, it goes from {self.args.known}): {line}")
        print(f"report: {self.out / 'report.json'}")
        print(f"contact sheet: {sheet}")
        return 1 if fresh else 0


def read_known(path):
    """The known findings: one a line, "fault | state signature | element [| sizes]", globs allowed;
    a line starting with "#" is a comment (signatures hold "#" themselves)."""
    rules = []
    if not path or not Path(path).exists():
        return rules
    for line in Path(path).read_text().splitlines():
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        parts = [p.strip() for p in text.split("|")]
        # Signatures hold "|" themselves: the fault first, the element and the sizes last.
        sizes = None
        if len(parts) >= 4 and all("x" in s and s.replace("x", "").replace(",", "").isdigit() for s in parts[-1].split(",")):
            sizes = parts[-1].split(",")
            parts = parts[:-1]
        if len(parts) < 3:
            raise SystemExit(f"{path}: a known finding needs fault | state | element: {line}")
        rules.append({"fault": parts[0], "state": "|".join(parts[1:-1]), "element": parts[-1], "sizes": sizes,
                      "line": text})
    return rules


def matches(rule, finding):
    if rule["sizes"] is not None and finding["window"] not in rule["sizes"]:
        return False
    return (fnmatch.fnmatchcase(finding["fault"], rule["fault"]) and
            fnmatch.fnmatchcase(finding["signature"] or "", rule["state"]) and
            fnmatch.fnmatchcase(finding["element"] or "", rule["element"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sovi", required=True, help="the program")
    parser.add_argument("--window", default="390x844", help="the screen's size, WxH")
    parser.add_argument("--out", default=None, help="the folder of the report (default: a new one under /tmp)")
    parser.add_argument("--states", type=int, default=80, help="at most this many states")
    parser.add_argument("--depth", type=int, default=4, help="actions from the first screen at most")
    parser.add_argument("--seconds", type=float, default=900, help="stop taking new actions after this long")
    parser.add_argument("--levels", type=int, default=20, help="levels played one after the other")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--country", default=None,
                        help="where the location look-up finds the player (DE: the consent form at the first start)")
    parser.add_argument("--remote", action="append", default=[], metavar="KEY=VALUE",
                        help="a remote parameter the game's fetch answers (repeatable), as one set on the server; "
                             "noads_timed_offer_enabled=true brings the second no-ads popup")
    parser.add_argument("--known", default=str(KNOWN), help="the known findings")
    args = parser.parse_args()
    if args.out is None:
        args.out = tempfile.mkdtemp(prefix=f"sovi-crawl-{args.window}-")
    return Walk(args).main()


if __name__ == "__main__":
    sys.exit(main())
