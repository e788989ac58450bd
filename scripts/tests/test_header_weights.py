#!/usr/bin/env python3
"""The header weights' levers over a small tree: a chain through a base that every heavy header
includes, an include only one heavy header has, and a light header left alone. Run by ctest."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import header_weights  # noqa: E402

# game/A.h and game/B.h weigh 3 through game/Base.h (Base, Deep, Deeper); game/B.h also includes
# game/Extra.h, so it weighs 4. With a limit of 2 both are heavy.
FILES = {
    "game/Deeper.h": "",
    "game/Deep.h": '#include "game/Deeper.h"\n',
    "game/Base.h": '#include "game/Deep.h"\n#include <vector>\n',
    "game/Extra.h": "",
    "game/A.h": '#include "game/Base.h"\n',
    "game/B.h": '#include "game/Base.h"\n#include "game/Extra.h"\n#include "game/Missing.h"\n',
    "game/Light.h": '#include "game/Extra.h"\n',
}

EXPECTED = [
    # All of Base.h's includes, or its one include, out: A.h weighs 1 and B.h 2.
    (2, "game/Base.h", None),
    (2, "game/Base.h", "game/Deep.h"),
    # Each heavy header without Base.h: A.h weighs nothing and B.h 1.
    (1, "game/A.h", "game/Base.h"),
    (1, "game/B.h", "game/Base.h"),
    # Deep.h's include out: A.h weighs 2, B.h 3 is still heavy.
    (1, "game/Deep.h", None),
    (1, "game/Deep.h", "game/Deeper.h"),
    # B.h's Extra.h out leaves it at 3; no lever.
]


def main():
    with tempfile.TemporaryDirectory() as root:
        for name, text in FILES.items():
            os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)
        tree = header_weights.Tree(root)
        headers = header_weights.headers_below(root, "game")
        failed = 0
        weights = {h: tree.weight(h) for h in headers}
        if weights["game/A.h"] != 3 or weights["game/B.h"] != 4 or weights["game/Light.h"] != 1:
            print(f"FAIL weights: {weights}")
            failed += 1
        found = header_weights.levers(tree, headers, 2, 20)
        if found != EXPECTED:
            print(f"FAIL levers\n  found    {found}\n  expected {EXPECTED}")
            failed += 1
        # Taking an include out leaves the tree it was asked of as it was.
        if tree.weight("game/A.h") != 3:
            print("FAIL the tree changed under the levers")
            failed += 1
    print("header weights' levers read as expected" if failed == 0 else f"{failed} checks failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
