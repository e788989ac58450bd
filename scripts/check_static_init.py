#!/usr/bin/env python3
"""Checks that the layer libraries run no code when the program loads: no object file of theirs has a
dynamic initialiser (a `_GLOBAL__sub_I_` function, which GCC and clang emit for every translation
unit with a global that needs constructing or destroying at run time). Such globals slow the start,
run in an unspecified order across files and cannot be used before main. Run by ctest:

    check_static_init.py NM OBJECT...

prints each offending object file (an archive's member is named with its archive)."""
import re
import subprocess
import sys

MARKER = "_GLOBAL__sub_I_"
# "file.o:0000 t symbol" or "library.a:member.o:0000 t symbol" (GNU nm), with a space after the colon
# from llvm-nm.
LINE = re.compile(r"^(.*?):\s*[0-9a-fA-F]*\s+\w\s+(\S+)$")


def offenders(nm, files):
    listing = subprocess.run([nm, "-A", "--defined-only", *files], capture_output=True, text=True, check=True).stdout
    found = set()
    for line in listing.splitlines():
        match = LINE.match(line)
        if match and match.group(2).startswith(MARKER):
            found.add(match.group(1))
    return sorted(found)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    nm, files = sys.argv[1], sys.argv[2:]
    failures = offenders(nm, files)
    for entry in failures:
        print(f"{entry}: has a dynamic initialiser")
    if failures:
        print(f"{len(failures)} translation unit(s) run code at load time; make their globals constant "
              "(constexpr, constinit) or create them on first use")
        return 1
    print(f"no dynamic initialisers in {len(files)} object files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
