#!/usr/bin/env python3
"""Checks that no qualified class name is defined twice in the tree. Run by ctest; prints each name
defined in more than one file, with every file and line, and exits 1 if any.

Usage: check_class_names.py <tree root>

Two classes of one qualified name break the one-definition rule as soon as one program links both,
and mislead a reader long before. The check reads every C++ source below the layer folders and
follows namespaces (nested, "A::B", inline) and enclosing classes to qualify each class, struct or
union definition. Not definitions: forward declarations ("class X;"), template specialisations
("struct Hash<Key> {"), friend declarations, elaborated names in declarations. Classes in an anonymous
namespace or inside a function body belong to their file and are left out.
"""
import os
import re
import sys

FOLDERS = ["platform", "framework", "sdk", "bridge", "game", "app", "bench", "fuzz", "tools"]
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc")

TOKEN = re.compile(r"""
    (?P<skip>^[ \t]*\#(?:\\\n|[^\n])*             # a preprocessor line with its continuations
           | //[^\n]*
           | /\*[\s\S]*?\*/)
  | (?P<raw>R"(?P<delim>[^()\\\s]{0,16})\()       # a raw string's opening; its end is found below
  | (?P<string>"(?:\\.|[^"\\\n])*")
  | (?P<number>\.?\d(?:[\w.]|'(?=\w)|[eEpP][+-])*)   # digit separators are no character literals
  | (?P<char>'(?:\\.|[^'\\\n])+')
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<punct>::|[{}();:<>,=\[\]])
  | (?P<other>\S)
""", re.VERBOSE | re.MULTILINE)


def tokens(text):
    """(kind, value, line) of each token, without comments and preprocessor lines; a string or a
    character literal is one token."""
    line = 1
    pos = 0
    n = len(text)
    while pos < n:
        match = TOKEN.search(text, pos)
        if not match:
            return
        line += text.count("\n", pos, match.start())
        kind = match.lastgroup
        end = match.end()
        if kind == "raw":
            close = ")" + match.group("delim") + '"'
            found = text.find(close, end)
            end = n if found < 0 else found + len(close)
            kind = "string"
        if kind != "skip":
            yield (kind, match.group(0), line)
        line += text.count("\n", match.start(), end)
        pos = end


class Scope:
    """An open brace: a namespace or a class qualifies what it holds (names: its name parts); a
    local scope (an anonymous namespace, a function body, a specialisation) keeps what it holds out
    of the count."""

    def __init__(self, kind, names):
        self.kind = kind
        self.names = names


def definitions(text):
    """(qualified name, line) of each class definition the text holds at namespace or class scope."""
    toks = list(tokens(text))
    stack = []
    found = []
    pending = None  # the scope the next "{" opens, when a namespace or class head was just read
    i = 0
    n = len(toks)

    def qualified_name(j):
        """The name starting at token j ("A", "A::B", "::A"): (parts, index after it)."""
        parts = []
        if j < n and toks[j][1] == "::":
            j += 1
        while j < n and toks[j][0] == "ident":
            parts.append(toks[j][1])
            if j + 1 < n and toks[j + 1][1] == "::":
                j += 2
            else:
                j += 1
                break
        return parts, j

    def counted():
        return all(s.kind != "local" for s in stack)

    def prefix():
        names = []
        for s in stack:
            names.extend(s.names)
        return names

    while i < n:
        kind, value, line = toks[i]
        if value == "{":
            if pending is None:
                # Any other body (a function, an enumeration, an initialiser) holds nothing counted,
                # except an extern "C" block, which is transparent.
                linkage = i >= 2 and toks[i - 1][0] == "string" and toks[i - 2][1] == "extern"
                pending = Scope("namespace", []) if linkage else Scope("local", [])
            stack.append(pending)
            pending = None
            i += 1
            continue
        if value == "}":
            if stack:
                stack.pop()
            i += 1
            continue
        if value == ";":
            pending = None
            i += 1
            continue
        if value == "namespace":
            parts, j = qualified_name(i + 1)
            if j < n and toks[j][1] == "{":
                pending = Scope("namespace", parts) if parts else Scope("local", [])
                i = j
                continue
            i = j
            continue
        if value in ("class", "struct", "union"):
            previous = toks[i - 1][1] if i else ""
            if previous in ("enum", "friend"):
                i += 1
                continue
            j = i + 1
            while j < n and toks[j][1] in ("[", "alignas"):
                # attributes: skip to the matching "]]" or ")"
                depth = 0
                while j < n:
                    if toks[j][1] in ("[", "("):
                        depth += 1
                    elif toks[j][1] in ("]", ")"):
                        depth -= 1
                        if depth == 0:
                            j += 1
                            break
                    j += 1
            parts, j = qualified_name(j)
            if not parts:
                i = j
                continue
            if j < n and toks[j][1] == "final":
                j += 1
            head_end = j
            if j < n and toks[j][1] == ":":
                # A base list: read on to the body or the end of the statement.
                angle = 0
                while j < n and not (toks[j][1] in ("{", ";") and angle == 0):
                    if toks[j][1] == "<":
                        angle += 1
                    elif toks[j][1] == ">":
                        angle -= 1
                    j += 1
            if j < n and toks[j][1] == "{" and (head_end == j or toks[head_end][1] == ":"):
                if counted():
                    found.append(("::".join(prefix() + parts), line))
                pending = Scope("class", parts)
                i = j
                continue
            if j < n and toks[j][1] == "<":
                # A specialisation: its body (if any) is not counted, nor what it holds.
                pending = Scope("local", [])
            i = j
            continue
        i += 1
    return found


def scan(root):
    """{qualified name: [(file, line), …]} over the tree."""
    names = {}
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for directory, subdirs, files in os.walk(base):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(EXTENSIONS):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                rel = os.path.relpath(path, root)
                for qualified, line in definitions(text):
                    names.setdefault(qualified, []).append((rel, line))
    return names


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    duplicates = 0
    for qualified, places in sorted(scan(root).items()):
        files = sorted({f for f, _ in places})
        if len(files) < 2:
            continue
        duplicates += 1
        print(f"{qualified} is defined in {len(files)} files:")
        for f, line in places:
            print(f"  {f}:{line}")
    if duplicates:
        print(f"{duplicates} class name(s) defined more than once: keep one definition of each (rename "
              "the other, or move a file's own helper into an anonymous namespace).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
