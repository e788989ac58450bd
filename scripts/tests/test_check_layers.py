#!/usr/bin/env python3
"""Runs the layering check over each small tree in layers/: "clean" must pass with nothing printed,
every other tree holds one kind of offence and must fail with exactly the lines its expected.txt
starts (one per line). Run by ctest."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "check_layers.py")
CASES = os.path.join(HERE, "layers")


def run(case):
    root = os.path.join(CASES, case)
    with open(os.path.join(root, "expected.txt"), encoding="utf-8") as f:
        expected = [line for line in f.read().splitlines() if line]
    result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    printed = [line for line in result.stdout.splitlines() if line]
    problems = []
    if result.returncode != (1 if expected else 0):
        problems.append(f"exit code {result.returncode}")
    if len(printed) != len(expected) or not all(p.startswith(e) for p, e in zip(printed, expected)):
        problems.append("printed:\n    " + "\n    ".join(printed or ["(nothing)"]) +
                        "\n  expected lines starting with:\n    " + "\n    ".join(expected or ["(nothing)"]))
    if result.stderr:
        problems.append("stderr:\n" + result.stderr)
    return problems


def main():
    failed = 0
    for case in sorted(os.listdir(CASES)):
        problems = run(case)
        print(("FAIL " if problems else "ok   ") + case)
        for problem in problems:
            print("  " + problem)
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
