#!/usr/bin/env python3
"""Checks that a piece of code is refused with the expected message. Run by ctest for each case of
cmake/CompileFailureCheck.cmake.

Usage: check_compile_failure.py <build folder> <target> <expected text>

Builds the target (one object of code that must not compile) and passes when the build fails and the
compiler's first error line holds the expected text. A build that succeeds, fails with another first
error or fails before compiling is reported with the compiler's output.
"""
import re
import subprocess
import sys

ERROR = re.compile(r"\b(error|fatal error):")


def first_error(output):
    for line in output.splitlines():
        if ERROR.search(line):
            return line.strip()
    return None


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    build, target, expected = sys.argv[1:]
    command = ["cmake", "--build", build, "--target", target]
    result = subprocess.run(command, capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode == 0:
        print(f"{target} compiled, but it must be refused with: {expected}")
        return 1
    error = first_error(output)
    if error is None or expected not in error:
        print(output)
        print(f"{target} was refused, but its first error is not the expected one.\n"
              f"  expected: {expected}\n  first error: {error or '(none; see the output above)'}")
        return 1
    print(f"{target} refused as expected: {error}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
