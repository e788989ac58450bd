#!/usr/bin/env python3
"""Checks that no object file of the build uses code that only another unit's unoptimised build
happens to provide. A unit that calls a template or an inline function whose definition it did not
include leaves an undefined reference; an unoptimised build links it with the weak copy some other
unit emitted, but an optimised build inlines that other unit's calls, drops its copy and fails to
link ("undefined symbol"). So a symbol that some object file uses without defining, that no object
file defines strongly and that some object file defines weakly (a template instantiation, an
inline function) is such a use. Explicit instantiations
(`extern template` in a header, the instantiation in one source) are weak too, but the source that
instantiates them always emits them: the tree's explicit instantiations are left out. Run by ctest:

    check_weak_references.py NM SOURCE_ROOT BUILD_FOLDER

prints each such use with the object files that use it; the header check's units are left out.
The same check reads the objects of a batched build: a use inside a batch is answered by its own
batch in every build of the tree."""
import os
import re
import subprocess
import sys

# "file.o:0000 W symbol" or "file.o:         U symbol" (GNU nm -A), with a space after the colon
# from llvm-nm.
LINE = re.compile(r"^(.*?):\s*(?:[0-9a-fA-F]+)?\s+([A-Za-z])\s+(.+)$")
# An explicit instantiation, declared ("extern template class Box<int>;") or defined
# ("template int Box<int>::Get() const;", "template class Box<int>;").
INSTANTIATION = re.compile(r"^[ \t]*(?:extern[ \t]+)?template[ \t]+(?!<)([^;{}]+);", re.M)
WEAK = set("WVu")
# Vtables, type information and guard variables are weak in GCC's objects even where a class has
# a key function, and the unit that owns them always emits them: only functions are read.
NOT_CODE = ("vtable for ", "construction vtable for ", "VTT for ", "typeinfo for ", "typeinfo name for ",
            "guard variable for ")
STRONG = set("TDBRGSC")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")


def object_files(build):
    found = []
    for folder, dirs, files in os.walk(build):
        dirs[:] = [d for d in dirs if d not in ("CMakeTmp", "header_units", "_deps")]
        found += [os.path.join(folder, f) for f in files if f.endswith(".o")]
    return sorted(found)


def flat(text):
    """A name or a demangled symbol without spaces and without the namespaces and classes that
    qualify a template's name and its arguments: "Game::Box<Game::Ev>::Get()" is "Box<Ev>::Get()"."""
    text = re.sub(r"(?:[A-Za-z_]\w*::)+(?=[A-Za-z_]\w*<)", "", text.replace(" ", ""))
    return re.sub(r"(?<=[<,])(?:[A-Za-z_]\w*::)+", "", text)


def explicit_instantiations(root):
    """The tree's explicit instantiations, as flat names of the class or function instantiated
    ("Box<int>", "Box<int>::Get").  Their symbols are weak, and always emitted by the source that
    instantiates them."""
    names = set()
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                for found in INSTANTIATION.findall(f.read()):
                    found = " ".join(found.split())
                    kind = re.match(r"(?:class|struct)\s+(.+)$", found)
                    # A function: the name before its parameters, after its return type.
                    target = kind.group(1) if kind else found.split("(")[0].split(" ")[-1]
                    names.add(flat(target))
    return names


def instantiated(symbol, instantiations):
    """Whether the symbol belongs to an explicit instantiation of the tree."""
    symbol = flat(symbol)
    return any(name + "::" in symbol or name + "(" in symbol for name in instantiations)


def uses(nm, files):
    """{symbol: {"U": [objects], "weak": bool, "strong": bool}} over the files, names demangled."""
    table = {}
    listing = subprocess.run([nm, "-A", "-C", *files], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        where, kind, symbol = match.groups()
        entry = table.setdefault(symbol, {"U": [], "weak": False, "strong": False})
        if kind == "U":
            entry["U"].append(where)
        elif kind in WEAK:
            entry["weak"] = True
        elif kind in STRONG:
            entry["strong"] = True
    return table


def findings(nm, root, build):
    files = object_files(build)
    instantiations = explicit_instantiations(root)
    result = []
    table = {}
    # nm takes the files in chunks so that a command line stays short.
    for start in range(0, len(files), 200):
        for symbol, entry in uses(nm, files[start:start + 200]).items():
            merged = table.setdefault(symbol, {"U": [], "weak": False, "strong": False})
            merged["U"] += entry["U"]
            merged["weak"] |= entry["weak"]
            merged["strong"] |= entry["strong"]
    for symbol, entry in sorted(table.items()):
        if symbol.startswith(NOT_CODE) or "(" not in symbol:
            continue
        if entry["U"] and entry["weak"] and not entry["strong"] and not instantiated(symbol, instantiations):
            result.append((symbol, sorted(set(entry["U"]))))
    return result, len(files)


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    nm, root, build = sys.argv[1:]
    found, count = findings(nm, root, build)
    for symbol, users in found:
        shown = ", ".join(os.path.relpath(u, build) for u in users[:3])
        more = f" and {len(users) - 3} more" if len(users) > 3 else ""
        print(f"{symbol}\n  used by {shown}{more}, defined only by another unit's own copy")
    if found:
        print(f"{len(found)} symbol(s) link only thanks to another unit's unoptimised copy and fail to "
              "link in an optimised build: include the header that defines each where it is used")
        return 1
    print(f"every use of header code in {count} object files is defined by its own unit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
