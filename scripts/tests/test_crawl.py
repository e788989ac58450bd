#!/usr/bin/env python3
"""The walk's judgement without the game: which findings the known-findings lines take (signatures
hold "|" and "#" themselves, sizes narrow a line), that the packaged list reads, and when a state is a
dead end, when it is not, and when the walk has not seen enough to say. Run by ctest."""
import os
import sys
import tempfile
import types
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import crawl  # noqa: E402

KNOWN = """
# a comment line; signatures below hold "#" and "|"
dead end | Game:DailyMeta#* |
contrast | Menu|PopoverPopupView(Clone)* | */Panel/Message
placeholder | Menu* | */NoAdsButton/*Icon | 1280x800,390x844
"""

# (finding, taken)
CASES = [
    (("dead end", "Game:DailyMeta#da39a3", "", "390x844"), True),
    (("dead end", "Game:Game#da39a3", "", "390x844"), False),
    (("dead button", "Game:DailyMeta#da39a3", "", "390x844"), False),
    (("contrast", "Menu|PopoverPopupView(Clone)#88b20d", "A/B/Panel/Message", "390x844"), True),
    (("contrast", "Menu#88b20d", "A/B/Panel/Message", "390x844"), False),
    (("contrast", "Menu|PopoverPopupView(Clone)#88b20d", "A/B/Panel/Title", "390x844"), False),
    (("placeholder", "Menu#96acc0", "X/NoAdsButton/BackIcon", "390x844"), True),
    (("placeholder", "Menu#96acc0", "X/NoAdsButton/BackIcon", "1080x1920"), False),
]


def finding(fault, signature, element, window):
    return {"fault": fault, "signature": signature, "element": element, "window": window}


def check_known(failures):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "known.txt"
        path.write_text(KNOWN)
        rules = crawl.read_known(path)
    if len(rules) != 3:
        failures.append(f"{len(rules)} known findings read, 3 expected")
    for args, taken in CASES:
        got = any(crawl.matches(rule, finding(*args)) for rule in rules)
        if got != taken:
            failures.append(f"{args}: taken {got}, expected {taken}")
    # Every line of the packaged list reads.
    crawl.read_known(crawl.KNOWN)


def walk_of(states, edges):
    """A walk that has seen these states (id, expanded, home) and edges (from, to)."""
    walk = crawl.Walk.__new__(crawl.Walk)
    walk.args = types.SimpleNamespace(window="390x844")
    walk.findings = []
    walk.order = [{"id": n, "expanded": expanded, "playing": home and n != 0, "root": n == 0 and home,
                   "signature": f"S{n}", "path": [], "screenshot": None} for n, expanded, home in states]
    walk.edges = [{"from": a, "to": b} for a, b in edges]
    walk.dead_ends()
    return {f["state"] for f in walk.findings if f["fault"] == "dead end"}, set(walk.undetermined)


def check_dead_ends(failures):
    # 0 is the menu; 1 leads back through 2 and 3 to it in three actions: no dead end.
    dead, open_ = walk_of([(0, True, True), (1, True, False), (2, True, False), (3, True, False)],
                          [(1, 2), (2, 3), (3, 0)])
    if dead or open_:
        failures.append(f"three actions home: dead {dead}, undetermined {open_}")
    # 1 and 2 only lead to each other, both walked from: dead ends.
    dead, open_ = walk_of([(0, True, True), (1, True, False), (2, True, False)], [(0, 1), (1, 2), (2, 1)])
    if dead != {1, 2}:
        failures.append(f"a closed pair: dead {dead}, expected {{1, 2}}")
    # 1 leads to 2, which was never walked from: the walk cannot tell.
    dead, open_ = walk_of([(0, True, True), (1, True, False), (2, False, False)], [(0, 1), (1, 2)])
    if dead or open_ != {1}:
        failures.append(f"an open end: dead {dead}, undetermined {open_}, expected {{1}}")
    # Four actions home is one too many.
    dead, open_ = walk_of([(0, True, True)] + [(n, True, False) for n in range(1, 5)],
                          [(1, 2), (2, 3), (3, 4), (4, 0)])
    if 1 not in dead:
        failures.append(f"four actions home: dead {dead}, expected 1 among them")


def element(path, on_screen=True, covered=None):
    return {"path": path, "onScreen": on_screen, "coveredBy": covered}


CLAIM = "M/Viewer/ClaimPopupView(Clone)/Panel/CloseButtonPanel"
# (views, input taken, elements, whether the walk waits for the top popup's tap target)
TAP_TARGET_CASES = [
    (["FadeView(Clone)", "ClaimPopupView(Clone)"], True, [], True),
    (["FadeView(Clone)", "ClaimPopupView(Clone)"], True, [element(CLAIM)], False),
    (["FadeView(Clone)", "ClaimPopupView(Clone)"], True, [element(CLAIM, covered="X")], True),
    (["FadeView(Clone)", "ClaimPopupView(Clone)"], True, [element("M/Menu/PlayButton")], True),   # only what lies under it
    (["FadeView(Clone)", "ClaimPopupView(Clone)"], False, [], False),   # the input is blocked: a touch is the action
    (["FadeView(Clone)"], True, [], False),
    (["EndGameView(Clone)"], True, [], False),   # no popup: nothing to wait for
    ([], True, [], False),
]


def check_tap_targets(failures):
    for views, taken, elements, waits in TAP_TARGET_CASES:
        got = crawl.Walk.tap_target_missing({"views": views, "input": taken}, elements)
        if got != waits:
            failures.append(f"tap target of {views} (input {taken}, {len(elements)} elements): waits {got}, expected {waits}")


def main():
    failures = []
    check_known(failures)
    check_dead_ends(failures)
    check_tap_targets(failures)
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
