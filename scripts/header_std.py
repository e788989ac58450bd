#!/usr/bin/env python3
"""Which precompiled standard headers a header's compile-alone unit may use (cmake/HeaderCheck.cmake).

A unit may start from a precompiled header of standard headers only when the header includes every
one of them itself, directly or through the project headers it includes: the precompiled header then
hands it nothing it would not include anyway, and a missing include still fails the unit. Includes
are read from the text: "..." names a project header from the repository root (followed when it is a
file of the tree), <...> a standard header when it is one of the LEVELS' names; an include between
#if and #endif is not counted (it may not be taken), nor is anything a third-party header includes.
So the reading only ever finds fewer standard headers than the compiler would, never more.

Usage: header_std.py <root> <output .cmake> <header ...>
Writes, for CMake, the standard headers of each level (sovi_pch_<level>) and the level of each header
that has one (sovi_pch_of_<header>); check_headers.py writes the same text again before it builds the
units and sees that the file is current.
"""
import os
import re
import sys

# The precompiled headers, richest first; a unit takes the first level whose headers it all includes.
# "std" holds the four that most of the heavier headers include (<functional> alone brings half the
# standard library's containers), "string" what most of the others do. The rest serve the headers
# that include one of the two costliest standard headers, <memory> or <functional> (each about as
# dear as a header unit of "std" all told), without the whole of "std"; and "std_fs" those that add
# <filesystem>, the next dearest.
LEVELS = [
    ("std_fs", ["filesystem", "functional", "memory", "string", "vector"]),
    ("std", ["functional", "memory", "string", "vector"]),
    ("functional_memory", ["functional", "memory"]),
    ("memory", ["memory"]),
    ("string", ["string"]),
    ("functional", ["functional"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
IF = re.compile(r"^\s*#\s*if")
ENDIF = re.compile(r"^\s*#\s*endif")


class Tree:
    def __init__(self, root):
        self.root = root
        self.direct = {}
        self.closure = {}

    def includes(self, header):
        """(project headers, standard header names) the header includes itself, outside #if."""
        if header not in self.direct:
            project, system, depth = [], set(), 0
            try:
                with open(os.path.join(self.root, header), encoding="utf-8", errors="replace") as f:
                    lines = f.read().splitlines()
            except OSError:
                lines = []
            for line in lines:
                if IF.match(line):
                    depth += 1
                elif ENDIF.match(line):
                    depth -= 1
                elif depth == 0:
                    found = INCLUDE.match(line)
                    if not found:
                        continue
                    kind, name = found.groups()
                    if kind == '"' and os.path.isfile(os.path.join(self.root, name)):
                        project.append(name)
                    elif kind == "<":
                        system.add(name)
            self.direct[header] = (project, system)
        return self.direct[header]

    def standard(self, header):
        """Every <...> name the header includes, itself or through project headers."""
        if header not in self.closure:
            self.closure[header] = set()  # an include cycle ends here
            project, system = self.includes(header)
            found = set(system)
            for inc in project:
                found |= self.standard(inc)
            self.closure[header] = found
        return self.closure[header]


def level_of(tree, header):
    included = tree.standard(header)
    for name, headers in LEVELS:
        if set(headers) <= included:
            return name
    return None


def assignment(root, headers):
    """{level: [headers]} for the given headers (those of no level left out)."""
    tree = Tree(root)
    units = {name: [] for name, _ in LEVELS}
    for header in headers:
        level = level_of(tree, header)
        if level:
            units[level].append(header)
    return units


def cmake_text(root, headers):
    """The file HeaderCheck.cmake includes: each level's standard headers, each header's level."""
    text = "# Written by scripts/header_std.py: the precompiled standard headers of the header units.\n"
    text += f"set(sovi_pch_levels {' '.join(name for name, _ in LEVELS)})\n"
    for name, std in LEVELS:
        text += f"set(sovi_pch_{name} {' '.join(f'<{h}>' for h in std)})\n"
    for name, units in assignment(root, headers).items():
        text += "".join(f"set(sovi_pch_of_{h} {name})\n" for h in units)
    return text


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    root, output, headers = sys.argv[1], sys.argv[2], sys.argv[3:]
    text = cmake_text(root, headers)
    previous = None
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            previous = f.read()
    if text != previous:
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        with open(output, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
