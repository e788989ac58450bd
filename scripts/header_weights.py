#!/usr/bin/env python3
"""How heavy the project's headers are: the weight of a header is the number of distinct project
headers it pulls in, directly or through others (itself not counted). Includes are read from the
text, written from the repository root ("framework/context/Context.h"); system and third-party
headers (<...>) and names that are no file of the tree are not followed. Conditional includes count
as if taken.

Usage: header_weights.py <root> [header ...] [--folder FOLDER] [--top N] [--levers N [--limit W]]

Prints the weight of each header given, then the median, the 90th percentile (the weight that nine
headers in ten do not exceed) and the maximum weight over the headers below FOLDER (tests and build
folders left out) with its N heaviest (default 5); FOLDER defaults to game when no header is given,
and no summary is printed for headers given without --folder. `--folder .` measures the whole tree.

With --levers N it then lists the N includes that would bring the most headers of FOLDER heavier
than W (--limit, default 15) down to W or under, were each of them alone taken out: an include
written in a header ("A.h -> B.h"), and all of a header's includes at once ("B.h -> all it includes").
Those are where forward declarations, out-of-line bodies and split cores pay most.
"""
import argparse
import math
import os
import re
import statistics
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


class Tree:
    def __init__(self, root):
        self.root = root
        self.direct = {}
        self.closure = {}

    def includes(self, header):
        if header not in self.direct:
            try:
                with open(os.path.join(self.root, header), encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                text = ""
            self.direct[header] = [inc for inc in INCLUDE.findall(text)
                                   if os.path.isfile(os.path.join(self.root, inc))]
        return self.direct[header]

    def pulled_in(self, header):
        """Every project header reachable from `header`, without itself."""
        if header in self.closure:
            return self.closure[header]
        seen, stack = set(), list(self.includes(header))
        while stack:
            inc = stack.pop()
            if inc in seen:
                continue
            seen.add(inc)
            if inc in self.closure:
                seen |= self.closure[inc]
            else:
                stack.extend(self.includes(inc))
        seen.discard(header)
        self.closure[header] = seen
        return seen

    def weight(self, header):
        return len(self.pulled_in(header))

    def without(self, header, include=None):
        """A copy of the tree in which `header` no longer includes `include` (or includes nothing)."""
        for known in list(self.direct):
            self.includes(known)
        self.includes(header)
        copy = Tree(self.root)
        copy.direct = dict(self.direct)
        copy.direct[header] = [] if include is None else [i for i in self.direct[header] if i != include]
        return copy


def levers(tree, headers, limit, count):
    """The includes whose removal alone brings the most of `headers` from above `limit` to it or
    under: (headers brought under, header, include or None for all of its includes)."""
    heavy = [h for h in headers if tree.weight(h) > limit]
    reached = set()
    for h in heavy:
        reached |= tree.pulled_in(h)
    found = []
    for header in sorted(reached | set(heavy)):
        if tree.weight(header) == 0:
            continue
        candidates = [(header, inc) for inc in tree.includes(header)]
        if header in reached:
            candidates.append((header, None))
        for h, inc in candidates:
            lighter = tree.without(h, inc)
            gained = sum(1 for k in heavy if lighter.weight(k) <= limit)
            if gained:
                found.append((gained, h, inc))
    found.sort(key=lambda f: (-f[0], f[1], f[2] or ""))
    return found[:count]


def headers_below(root, folder):
    found = []
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
        dirnames[:] = sorted(d for d in dirnames if d not in ("tests", "build"))
        for name in sorted(filenames):
            if name.endswith(".h"):
                found.append(os.path.relpath(os.path.join(dirpath, name), root))
    return found


def percentile(descending, p):
    """The nearest-rank percentile of weights sorted from the heaviest: the smallest weight that at
    least p per cent of the headers do not exceed."""
    rank = max(1, math.ceil(p / 100 * len(descending)))
    return descending[len(descending) - rank]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root")
    parser.add_argument("headers", nargs="*")
    parser.add_argument("--folder")
    parser.add_argument("--top", type=int, default=5)
    parser.add_argument("--levers", type=int, default=0)
    parser.add_argument("--limit", type=int, default=15)
    args = parser.parse_args()
    tree = Tree(args.root)
    for header in args.headers:
        if not os.path.isfile(os.path.join(args.root, header)):
            print(f"{header}: no such file", file=sys.stderr)
            return 1
        print(f"{tree.weight(header):5d}  {header}")
    folder = args.folder or (None if args.headers else "game")
    if folder is None:
        return 0
    headers = headers_below(args.root, folder)
    if not headers:
        print(f"no headers below {folder}", file=sys.stderr)
        return 1
    weights = sorted(((tree.weight(h), h) for h in headers), reverse=True)
    values = [w for w, _ in weights]
    print(f"{folder}/ ({len(headers)} headers, tests left out): median {statistics.median(values):g}, "
          f"90th percentile {percentile(values, 90)}, maximum {values[0]}")
    for w, h in weights[:args.top]:
        print(f"{w:5d}  {h}")
    if args.levers:
        heavier = sum(1 for w in values if w > args.limit)
        print(f"{heavier} headers weigh more than {args.limit}; the includes that would bring most of them under:")
        for gained, header, include in levers(tree, headers, args.limit, args.levers):
            where = f"{header} -> {include or 'all it includes'}"
            print(f"{gained:5d}  {where}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
