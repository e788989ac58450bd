"""What the arena's picture tools (`make_arena_pictures.py`, `make_skeletons.py`) have in common:
the easing helpers their animations and shapes are drawn with, light grey pictures that a colour
tints, and the command line that writes their files under content/ or checks that content/ holds
exactly them. The pictures themselves are sampled by `pictures` (signed distances, RGBA PNG)."""
import argparse
import math
import os

from levelgen import pictures


def between(a, b, f):
    """The tuple a moved the share f of the way to b."""
    return tuple(x + (y - x) * f for x, y in zip(a, b))


def ease(f):
    """Slow at both ends (a half cosine): 0 at 0, 1 at 1."""
    return 0.5 - 0.5 * math.cos(math.pi * f)


def grey(shape, width, height):
    """A PNG of `shape(u, v, pixel) -> (value, alpha)`: a grey of that value where the shape lies,
    for a tint to colour. `pixel` is the height of one pixel in the unit square."""
    pixel = 1.0 / height

    def picture(u, v):
        value, alpha = shape(u, v, pixel)
        return (value, value, value, alpha)
    return pictures.build(picture, width, height)


def stray_files(made, out, folders):
    """Paths under `folders` of `out` (searched to any depth) that are not among `made`."""
    stray = []
    for folder in folders:
        for top, _, names in sorted(os.walk(os.path.join(out, folder))):
            for name in sorted(names):
                relative = os.path.relpath(os.path.join(top, name), out)
                if relative not in made:
                    stray.append(relative)
    return stray


def check(made, out, folders):
    """What is wrong with `out` against `made` (relative path -> bytes): missing and differing files,
    and files in `folders` that the tool does not make. Empty when content/ is as made."""
    problems = []
    for relative, data in made.items():
        path = os.path.join(out, relative)
        if not os.path.exists(path):
            problems.append(f"missing from content/: {relative}")
            continue
        with open(path, "rb") as f:
            if f.read() != data:
                problems.append(f"differs: {relative}")
    problems.extend(f"not made by this tool: {relative}" for relative in stray_files(made, out, folders))
    return problems


def command(description, files, folders, repo, argv=None):
    """The tools' command line: write `files()` under content/ (or --out), or with --check report
    what differs and answer 1. `folders` are the folders of content/ the tool alone writes."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", default=os.path.join(repo, "content"))
    parser.add_argument("--content", dest="out")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args(argv)
    made = files()
    if args.check:
        problems = check(made, args.out, folders)
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    for relative, data in made.items():
        path = os.path.join(args.out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    return 0
