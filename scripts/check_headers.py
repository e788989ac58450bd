#!/usr/bin/env python3
"""Checks that every header compiles on its own. Run by ctest as Build.HeadersCompileAlone.

Usage: check_headers.py <build folder> <target> [jobs]

Builds the target that holds one unit per header (cmake/HeaderCheck.cmake), keeping on after
failures, and prints each header that does not compile alone with the compiler's first error, then
exits 1. Units already built, or answered by the compiler cache, cost next to nothing. Jobs default
to SOVI_JOBS, else the number of processors.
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


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    build, target = sys.argv[1], sys.argv[2]
    jobs = sys.argv[3] if len(sys.argv) > 3 else os.environ.get("SOVI_JOBS", str(os.cpu_count() or 4))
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
