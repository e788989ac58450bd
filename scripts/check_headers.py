#!/usr/bin/env python3
"""Checks that every header compiles on its own. Run by ctest as Build.HeadersCompileAlone.

Usage: check_headers.py <build folder> <target> [jobs]

Builds the target that holds one unit per header (cmake/HeaderCheck.cmake), keeping on after
failures, and prints each header that does not compile alone with the compiler's first error, then
exits 1. Units already built, or answered by the compiler cache, cost next to nothing. Jobs default
to SOVI_JOBS, else the number of processors.

A unit starts from precompiled standard headers only while its header includes them all itself
(scripts/header_std.py, read at configure time). When an edit since then has taken one of those
includes away, the build folder is configured again first, so that the precompiled header cannot
hand the header what it no longer includes.
"""
import os
import re
import subprocess
import sys

UNIT = re.compile(r"header_units/(\S+\.h)\.cpp\b")
ERROR = re.compile(r"\b(error|fatal error):")
STEP = re.compile(r"^\[\d+/\d+\] ")


def failures(output):
    """(header, first error line) for each unit the build reports as failed, in the order reported.
    Ninja prints a failed step as "FAILED: <object>", its command, then the compiler's output."""
    found = []
    lines = output.splitlines()
    for i, line in enumerate(lines):
        if not line.startswith("FAILED: "):
            continue
        unit = UNIT.search(line)
        first_error = None
        for later in lines[i + 1:]:
            if later.startswith(("FAILED: ", "ninja: ")) or STEP.match(later):
                break
            if ERROR.search(later):
                first_error = later.strip()
                break
        found.append((unit.group(1) if unit else line[len("FAILED: "):],
                      first_error or "(no error line; see the build output)"))
    return found


def stale_levels(build):
    """Headers whose precompiled level the configuration gives them but their includes no longer
    earn (see header_std.py), read from the build folder's header_units/precompiled.cmake."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import header_std
    try:
        with open(os.path.join(build, "header_units", "precompiled.cmake"), encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return []
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    tree = header_std.Tree(root)
    given = re.findall(r"^set\(sovi_pch_of_(\S+) (\w+)\)$", text, re.MULTILINE)
    return [header for header, level in given
            if not os.path.isfile(os.path.join(root, header)) or header_std.level_of(tree, header) != level]


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    build, target = sys.argv[1], sys.argv[2]
    jobs = sys.argv[3] if len(sys.argv) > 3 else os.environ.get("SOVI_JOBS", str(os.cpu_count() or 4))
    stale = stale_levels(build)
    if stale:
        print(f"{len(stale)} header(s) no longer include their precompiled standard headers "
              f"(first: {stale[0]}): configuring again")
        subprocess.run(["cmake", build], check=True, stdout=subprocess.DEVNULL)
    command = ["cmake", "--build", build, "--target", target, "--parallel", jobs, "--", "-k", "0"]
    result = subprocess.run(command, capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode == 0:
        return 0
    failed = failures(output)
    if not failed:
        print(output)
        print("The header check's build failed before compiling its units (output above).")
        return 1
    print(f"{len(failed)} header(s) do not compile on their own:")
    for header, error in failed:
        print(f"  {header}\n      {error}")
    print("Every header includes what it uses (or declares it). To see the whole output:\n  " +
          " ".join(command))
    return 1


if __name__ == "__main__":
    sys.exit(main())
