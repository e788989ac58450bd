#!/usr/bin/env python3
"""Writes the map of the game's bus records (game/EVENTS.md), or checks that it is current.

Usage: event_map.py <tree root> [--check]

For each record the game's event registration lists (game/shell/events/EventRegistration.cpp, and
any other RegisterEvent<Record> below game/), the page names the scopes that register it, the
classes that send it (SendEvent) and those that follow it (FollowEvent), read from the sources below
game/ (tests left out); then the records nobody follows and those nobody sends. A class is the one
whose member function or class body holds the call; a call in a class template counts for each
class that derives from that template, with its template arguments put in. Classes whose header is
a stand-in (scripts/stand_ins.py) are marked. Run it again after adding, moving or removing a send
or a follow. With --check (ctest) nothing is written: it fails when the committed page differs from
what it would write, or when a send's record cannot be told from the code (name the record, or a
variable or field declared with it, at the call).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stand_ins  # noqa: E402

PAGE = os.path.join("game", "EVENTS.md")
REGISTRATION = os.path.join("game", "shell", "events", "EventRegistration.cpp")
SCOPES = {"App": "app-wide", "Menu": "the menu scene", "Game": "the game scene",
          "TutorialLevel": "the tutorial-level scene"}
ORDERS = {"First": "before all others", "Last": "after all others"}

CODE = re.compile(r'//[^\n]*|/\*[\s\S]*?\*/|R"(?P<d>[^()\\\s]{0,16})\([\s\S]*?\)(?P=d)"'
                  r"|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])+'|^[ \t]*#[^\n]*", re.MULTILINE)
CLASS_HEAD = re.compile(r"(?:template\s*<(?P<params>[^{;]*?)>\s*)?\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?"
                        r"(?P<name>\w+)\s*(?:final\s*)?(?::(?P<bases>[^{;]*))?$")
MEMBER_HEAD = re.compile(r"\b(?P<cls>\w+)(?:<[^<>]*>)?::~?\w+\s*\(")
SEND = re.compile(r"(?<![\w.>])(?:::)?SendEvent\s*\(")
FOLLOW = re.compile(r"(?<![\w.>])(?:::)?FollowEvent\s*<\s*(?:::)?(?P<type>[\w:]+)\s*>\s*\(")
REGISTER = re.compile(r"\bRegisterEvent\s*<\s*(?:::)?(?:\w+::)*(?P<type>\w+)\s*>")


def blank(text):
    """The text with comments, strings and preprocessor lines turned into spaces (lines kept)."""
    return CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def closing(text, start):
    """The index after the bracket that closes the one at text[start]."""
    pairs = {"(": ")", "{": "}", "[": "]", "<": ">"}
    opening = text[start]
    depth = 0
    for i in range(start, len(text)):
        c = text[i]
        if c == opening:
            depth += 1
        elif c == pairs[opening]:
            depth -= 1
            if depth == 0:
                return i + 1
        elif opening == "<" and c in "{};":
            break
    return len(text)


def split_args(text, angles=False):
    """The comma-separated parts of text at its outermost level; with angles, <> nest too (template
    arguments, where no comparison or arrow can stand)."""
    parts, depth, current = [], 0, ""
    opening, closing_ = ("([{<", ")]}>") if angles else ("([{", ")]}")
    for c in text:
        if c in opening:
            depth += 1
        elif c in closing_:
            depth -= 1
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
    if current.strip():
        parts.append(current.strip())
    return parts


def template_params(params, defaults=False):
    """The names of a template's parameters ("class TView, class TEvent = void"), or with
    defaults=True {name: its default, or None}."""
    found = {}
    for part in split_args(params or "", angles=True):
        name, _, default = part.partition("=")
        match = re.search(r"(\w+)\s*$", name.strip())
        if match:
            found[match.group(1)] = default.strip() or None
    return found if defaults else list(found)


class Scope:
    """An open brace of a source: the class it belongs to (a class body or a member function's
    body), its template parameters when a class template's, and the function head it opens."""

    def __init__(self, start, end, cls, params, head, parent):
        self.start, self.end, self.cls, self.params, self.head, self.parent = start, end, cls, params, head, parent


class Source:
    def __init__(self, rel, text):
        self.rel = rel
        self.code = blank(text)
        self.scopes = []
        self._read_scopes()

    def _read_scopes(self):
        code = self.code
        stack = []
        last = 0  # where the text before the next brace begins
        for i, c in enumerate(code):
            if c == "{":
                head = code[last:i]
                head = head.split("}")[-1].split(";")[-1]
                parent = stack[-1] if stack else None
                cls, params = (parent.cls, parent.params) if parent else (None, [])
                match = CLASS_HEAD.search(head.strip())
                if match and not re.search(r"\benum\b", head):
                    cls, params = match.group("name"), template_params(match.group("params"))
                else:
                    member = MEMBER_HEAD.search(head)
                    if member and (parent is None or parent.cls is None):
                        cls = member.group("cls")
                scope = Scope(i, None, cls, params, head, parent)
                stack.append(scope)
                self.scopes.append(scope)
                last = i + 1
            elif c == "}":
                if stack:
                    stack.pop().end = i
                last = i + 1
            elif c == ";":
                last = i + 1

    def scope_at(self, pos):
        best = None
        for scope in self.scopes:
            if scope.start < pos and (scope.end is None or pos < scope.end):
                if best is None or scope.start > best.start:
                    best = scope
        return best

    def line(self, pos):
        return self.code.count("\n", 0, pos) + 1


class Tree:
    def __init__(self, root):
        self.root = root
        self.sources = []
        for directory, subdirs, files in os.walk(os.path.join(root, "game")):
            subdirs[:] = sorted(d for d in subdirs if d != "tests")
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(directory, name)
                    rel = os.path.relpath(path, root).replace(os.sep, "/")
                    with open(path, encoding="utf-8", errors="replace") as f:
                        self.sources.append(Source(rel, f.read()))
        self.records = self._records()
        self.templates = {}   # class template name: its parameter names
        self.derived = {}     # class template name: [(derived class, {parameter: argument})]
        self.class_headers = {}
        self._read_classes()
        folders, _ = stand_ins.stand_ins(root)
        marked = {f"{folder}/{name}" for folder, entries in folders.items() for name, _, _ in entries}
        self.stand_ins = {cls for cls, header in self.class_headers.items() if header in marked}

    def _records(self):
        """{record: [scope names]}, in the registration's scopes' order."""
        records = {}
        path = os.path.join(self.root, REGISTRATION)
        with open(path, encoding="utf-8") as f:
            code = blank(f.read())
        for match in re.finditer(r"using\s+(\w+)Events\s*=\s*EventList\s*<([^>]*)>", code):
            scope = SCOPES.get(match.group(1), match.group(1))
            for name in split_args(match.group(2), angles=True):
                records.setdefault(name, []).append(scope)
        for source in self.sources:
            if source.rel == REGISTRATION.replace(os.sep, "/"):
                continue
            for match in REGISTER.finditer(source.code):
                scope = source.scope_at(match.start())
                owner = scope.cls if scope and scope.cls else os.path.splitext(os.path.basename(source.rel))[0]
                records.setdefault(match.group("type"), []).append(f"the context {owner} installs")
        return records

    def _read_classes(self):
        for source in self.sources:
            for scope in source.scopes:
                match = CLASS_HEAD.search(scope.head.strip())
                if not match or re.search(r"\benum\b", scope.head):
                    continue
                name = match.group("name")
                if match.group("params") is not None:
                    self.templates[name] = template_params(match.group("params"), defaults=True)
                if source.rel.endswith(".h") and (scope.parent is None or scope.parent.cls is None):
                    self.class_headers.setdefault(name, source.rel)
                for base in split_args(match.group("bases") or "", angles=True):
                    base = re.sub(r"^(?:public|protected|private|virtual)\s+", "", base.strip())
                    found = re.match(r"(?:::)?(?:\w+::)*(\w+)\s*<(.*)>\s*$", base, re.S)
                    if found:
                        args = [re.sub(r"^(?:::)?(?:\w+::)*", "", a) for a in split_args(found.group(2), angles=True)]
                        self.derived.setdefault(found.group(1), []).append((name, args))

    def owners(self, cls, params, type_name):
        """[(class, record)] the call in class `cls` stands for: cls itself, or, in a class
        template, each class deriving from it with `type_name` put in when it is a parameter."""
        if cls in self.templates and cls in self.derived:
            result = []
            params = self.templates[cls]
            for derived, args in self.derived[cls]:
                bound = {**params, **dict(zip(params, args))}
                record = bound.get(type_name) or type_name
                if record == "void":
                    continue  # an optional record the derived class leaves out
                for owner, inner in self.owners(derived, list(self.templates.get(derived, {})), record):
                    result.append((owner, inner))
            return result
        return [(cls, type_name)]

    # The record a send's argument stands for.
    def record_of(self, source, expr, pos):
        expr = expr.strip()
        if expr.startswith("std::move(") and expr.endswith(")"):
            expr = expr[len("std::move("):-1].strip()
        head = re.match(r"(?:::)?(?:\w+::)*(\w+)\s*(?:<[^(){}]*>)?\s*([{(]?)", expr)
        if not head:
            return None
        name, bracket = head.group(1), head.group(2)
        if name in self.records or (bracket == "{" and name[:1] == "T"):
            return name
        if bracket == "(":
            return self._returned(name)
        field = re.match(r"(\w+)\s*(?:\.|->)\s*(\w+)\s*$", expr)
        if field:
            return self._field(field.group(2))
        if re.match(r"\w+$", expr):
            return self._declared(source, expr, pos)
        return None

    def _declared(self, source, name, pos):
        """The record of the nearest declaration of `name` before pos (a local, a parameter), or of
        a member of that name in the class's header."""
        decl = re.compile(r"(?:::)?(?:\w+::)*(?P<type>\w+)\s*(?:<[^<>;]*>)?\s*(?:const\s*)?[&*]*\s*\b"
                          + re.escape(name) + r"\b\s*(?=[;={(),])")
        best = None
        for match in decl.finditer(source.code, 0, pos):
            if match.group("type") in ("return", "const", "auto", "else", "case", "typename"):
                if match.group("type") == "auto":
                    value = re.match(r"\s*=\s*(.*?);", source.code[match.end():], re.S)
                    if value:
                        best = ("auto", value.group(1), match.start())
                continue
            best = ("type", match.group("type"), match.start())
        if best is None:
            return None
        if best[0] == "auto":
            return self.record_of(source, best[1], best[2])
        return best[1]

    def _declarations(self):
        """{("returns"|"field", name): {record}}: the functions declared to return a record and the
        fields declared to hold one, over the whole game, read once."""
        if getattr(self, "_declared_names", None) is None:
            self._declared_names = {}
            names = "|".join(sorted(self.records, key=len, reverse=True))
            pattern = re.compile(r"\b(?P<record>" + names + r")\s+(?:\w+::)*(?P<name>\w+)\s*(?P<after>[(;={])")
            for source in self.sources:
                for match in pattern.finditer(source.code):
                    kind = "returns" if match.group("after") == "(" else "field"
                    self._declared_names.setdefault((kind, match.group("name")), set()).add(match.group("record"))
        return self._declared_names

    def _returned(self, function):
        """The record a function of that name returns, from its declarations."""
        found = self._declarations().get(("returns", function), set())
        return next(iter(found)) if len(found) == 1 else None

    def _field(self, field):
        """The record a field of that name holds, from the struct fields declared in the game."""
        found = self._declarations().get(("field", field), set())
        return next(iter(found)) if len(found) == 1 else None

    def map(self):
        """({record: {"senders": {class}, "followers": {class: note}}}, [unresolved sends])."""
        events = {name: {"senders": set(), "followers": {}} for name in self.records}
        unresolved = []
        for source in self.sources:
            file_class = os.path.splitext(os.path.basename(source.rel))[0]
            for match in SEND.finditer(source.code):
                close = closing(source.code, match.end() - 1)
                args = split_args(source.code[match.end():close - 1])
                if len(args) != 2 or re.search(r"\b(?:void|const)\b", args[0]):
                    continue  # another function of that name, or its declaration
                scope = source.scope_at(match.start())
                cls = scope.cls if scope and scope.cls else file_class
                record = self.record_of(source, args[1], match.start())
                records = [record]
                if record not in self.records and scope is not None and record not in scope.params:
                    records = sorted(self._through_wrapper(source, scope, args[1]) or [])
                if None in records or not records:
                    unresolved.append(f"{source.rel}:{source.line(match.start())}: SendEvent(..., {args[1]})")
                    continue
                for record in records:
                    for owner, bound in self.owners(cls, scope.params if scope else [], record):
                        if bound in events:
                            events[bound]["senders"].add(owner)
                        else:
                            unresolved.append(f"{source.rel}:{source.line(match.start())}: {bound} is no bus record")
            for match in FOLLOW.finditer(source.code):
                record = match.group("type").split("::")[-1]
                close = closing(source.code, match.end() - 1)
                args = split_args(source.code[match.end():close - 1])
                note = self._order(source, args[2]) if len(args) > 2 else ""
                scope = source.scope_at(match.start())
                cls = scope.cls if scope and scope.cls else file_class
                for owner, bound in self.owners(cls, scope.params if scope else [], record):
                    if bound in events:
                        events[bound]["followers"][owner] = note
        return events, unresolved

    def _order(self, source, expr):
        """The note on a follower's invocation order: a constant of the file is read to its value."""
        expr = expr.strip()
        constant = re.match(r"\w+$", expr) and re.search(r"\b" + re.escape(expr) + r"\s*=\s*([^;]+);", source.code)
        value = constant.group(1).strip() if constant and not expr.isdigit() else expr
        if re.search(r"EventOrder::First|numeric_limits<int>::min\(\)", value):
            return "before all others"
        if re.search(r"EventOrder::Last|numeric_limits<int>::max\(\)", value):
            return "after all others"
        return "" if value == "0" else f"order {value}"

    def _through_wrapper(self, source, scope, expr):
        """A send inside a function of the file whose parameter carries the record (a template
        helper such as Send(controller, isScene, event)): the records of that argument at each of
        the file's calls, or None when one of them cannot be told."""
        if not re.match(r"\w+$", expr.strip()):
            return None
        signature = re.compile(r"\b(?!(?:if|for|while|switch|catch)\b)(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?$")
        function = scope
        while function is not None and not signature.search(function.head):
            function = function.parent
        if function is None:
            return None
        head = signature.search(function.head)
        params = split_args(head.group(2))
        index = next((i for i, p in enumerate(params) if re.search(r"\b" + re.escape(expr.strip()) + r"\s*$", p)), None)
        if index is None:
            return None
        records = set()
        for call in re.finditer(r"(?<![\w:.>])" + re.escape(head.group(1)) + r"\s*\(", source.code):
            if function.start - len(function.head) <= call.start() <= function.start:
                continue
            close = closing(source.code, call.end() - 1)
            args = split_args(source.code[call.end():close - 1])
            if len(args) == len(params):
                record = self.record_of(source, args[index], call.start())
                if record is None:
                    return None
                records.add(record)
        return records or None


def describe(tree, classes):
    return ", ".join(f"{c} (stand-in)" if c in tree.stand_ins else c for c in sorted(classes, key=str.lower))


def render(tree, events):
    def followers(entry):
        return ", ".join(
            (f"{c} (stand-in)" if c in tree.stand_ins else c) + (f" ({note})" if note else "")
            for c, note in sorted(entry["followers"].items(), key=lambda item: item[0].lower()))

    followed_by_none = [r for r in sorted(events) if not events[r]["followers"]]
    sent_by_none = [r for r in sorted(events) if not events[r]["senders"]]
    lines = [
        "# Bus records",
        "",
        "Each record of the game's event bus (`game/shell/events`) with the scopes that register it and",
        "the classes that send it and follow it, as the code below `game/` does today (tests left out).",
        "Each scope that registers a record gives it a channel of its own: a class sends and follows on",
        "the nearest registration up its context chain, so an app-wide class and a scene's class never",
        "hear each other through a record both scopes register. A class marked (stand-in) is one of",
        "`game/STAND-INS.md`; a follower's note says when it runs among the others.",
        "",
        "Written by `python3 scripts/event_map.py .` from the sources; do not edit by hand.",
        "",
        f"{len(events)} records; {len(followed_by_none)} followed by nobody, {len(sent_by_none)} sent by nobody.",
        "",
        "## Records",
        "",
    ]
    for record in sorted(events, key=str.lower):
        entry = events[record]
        scopes = " and ".join(tree.records[record])
        sent = describe(tree, entry["senders"]) or "nobody"
        followed = followers(entry) or "nobody"
        lines.append(f"- `{record}` ({scopes}): sent by {sent}; followed by {followed}.")
    lines += ["", "## Followed by nobody", ""]
    lines += [f"- `{r}`" + (f": sent by {describe(tree, events[r]['senders'])}" if events[r]["senders"] else "")
              for r in followed_by_none] or ["(none)"]
    lines += ["", "## Sent by nobody", ""]
    lines += [f"- `{r}`" + (f": followed by {followers(events[r])}" if events[r]["followers"] else "")
              for r in sent_by_none] or ["(none)"]
    return "\n".join(lines) + "\n"


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = "--check" in sys.argv[1:]
    root = args[0] if args else os.getcwd()
    tree = Tree(root)
    events, unresolved = tree.map()
    for line in unresolved:
        print(f"{line}\n  the record this sends cannot be told from the code; name it, or a variable or field declared with it")
    text = render(tree, events)
    path = os.path.join(root, PAGE)
    if not check:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return 1 if unresolved else 0
    try:
        with open(path, encoding="utf-8") as f:
            current = f.read()
    except FileNotFoundError:
        current = None
    if current != text:
        print(f"{PAGE} is out of date with the sources' sends and follows; write it again with:\n"
              "  python3 scripts/event_map.py .")
        return 1
    return 1 if unresolved else 0


if __name__ == "__main__":
    sys.exit(main())
