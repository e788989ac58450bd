#!/usr/bin/env python3
"""Checks that the tree keeps its layers. Run by ctest; prints each offence and exits 1 if any.

- Every source file includes only its own layer and the layers below it (ALLOWED), written from the
  repository root: no relative ("../x.h", "x.h" beside the file) and no computed (#include MACRO)
  includes.
- Third-party headers appear only inside platform/ (nlohmann/json.hpp also in bench/, where it is
  measured against), test-library headers only in tests and benchmarks.
- Inside the SDK and inside the game, every folder sits on a floor (SDK_FLOORS, GAME_FLOORS) and
  includes only folders on its own floor or below; folders of one floor never include each other in
  a circle. A new folder gets its floor here before it gets its first file.
- A CMake file links only targets of its own layer and the layers below it.
"""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()

# Include prefixes each top folder may use (besides the standard library). The layers, from the
# bottom: platform; framework and sdk beside each other; the bridge over both; the game; app.
ALLOWED = {
    "platform": ["platform/"],
    "framework": ["platform/", "framework/"],
    "sdk": ["platform/", "sdk/"],
    # The bridge binds the framework's facades to the SDK and may see both.
    "bridge": ["platform/", "framework/", "sdk/", "bridge/"],
    "game": ["platform/", "framework/", "sdk/", "bridge/", "game/"],
    "app": ["platform/", "framework/", "sdk/", "bridge/", "game/", "app/"],
    "bench": ["platform/", "framework/", "sdk/", "bridge/", "game/", "bench/"],
    "tools": ["platform/", "framework/", "sdk/", "bridge/", "game/", "tools/"],
    "fuzz": ["platform/", "framework/", "sdk/", "bridge/", "game/", "fuzz/"],
}

# The SDK's floors, from the bottom. A folder is "core/<name>" for sdk/core/<name>/ and "<name>" for
# the other folders of sdk/; "" holds the files directly in sdk/. sdk/tests may include every floor.
SDK_FLOORS = [
    # Primitives: no other SDK folder. The debug flag, the start-up call record and the reporting
    # hook (base), the JSON reader and writer, digests and encryption, random numbers, service lookup.
    ["core/base", "core/json", "core/security", "core/random", "core/location"],
    # The logger; it asks for admin mode and its routine host through its own hooks.
    ["core/logging"],
    # Guarded listener lists and guarded steps (a failure is logged and reported).
    ["core/listeners"],
    # The engine callback hub, the routine host, the main-thread queue, pause tracking.
    ["core/engine", "core/routines", "core/threading", "core/lifecycle"],
    # Persistent data, configuration assets, the cloud value operators.
    ["core/data", "core/config", "core/cloud"],
    # The services.
    ["core/session", "core/user", "core/connectivity", "core/deeplink", "core/localization",
     "core/orientation", "core/ui", "device", "analytics", "monetization", "admin"],
    # The trackers that watch the services (revenue, frame rate, sessions, user classes).
    ["trackers"],
    # The start-up that wires them.
    ["core/startup"],
    # The registration of the SDK's types and hooks; the developer tools (a library of their own).
    ["", "devtools"],
]

# The game's floors, from the bottom. A folder is "<top>/<inner>" for game/<top>/<inner>/ (deeper
# folders belong to it), "<top>" for the files directly in game/<top>/ and, where no inner folder of
# <top> is named here, for all of game/<top>/; "" holds the files directly in game/. game/tests may
# include every floor. game/README.md says what each folder holds and where the subsystems still to
# come go; a new folder gets its floor here before it gets its first file.
GAME_FLOORS = [
    # Vocabulary: event records and enums, remote parameter records, the game mode and scene type,
    # item records, the level, its words and the board's cells, constants, colours, dates and small
    # helpers that use no service.
    ["shell/events", "shell/parameters", "shell/types", "shell/items", "shell/time", "shell/utilities",
     "economy/items", "core/levels", "core/constants", "ui/colors", "telemetry/types"],
    # App-wide services: the frame hub, scene switching, remote configuration, session services,
    # settings and app flags, text files, localization, input blocking and sorting orders, fidelity,
    # the inventories, analytics and segmentation, the language, the arena's state, the haptics
    # plug-in and its Android bridge.
    ["shell", "shell/scenes", "shell/remote", "shell/session", "shell/settings", "shell/storage",
     "shell/localization", "shell/fidelity", "shell/input", "shell/sorting", "economy/inventory",
     "telemetry", "profile/language", "seasonal/arena", "haptics", "haptics/pulsk"],
    # The UI kit and presentation: popup bases and queue, buttons, fades, layout, toasts, feedback
    # messages, progress bars, reward views, popovers, scrolls, the camera; animations, effects,
    # backgrounds, sound and haptics; the seasonal events' card fader that other features' cards use.
    ["ui", "ui/buttons", "ui/fade", "ui/feedback", "ui/layout", "ui/popups", "ui/progress", "ui/rewards", "ui/toasts",
     "ui/sheets", "ui/tooltips", "ui/highlighter", "ui/rtl", "presentation", "animations", "shell/camera", "shell/popover",
     "shell/scroll", "seasonal/ui"],
    # The features: the gameplay core (with the level screen's effect services), offers, ads and the shop, daily, quests, seasonal events and
    # arena, the mini-game, tutorials, profile (and the achievements the features count, which the profile's
    # screens stand above), the menu, the explore gallery, the loader, the version log, the explore ambience, the admin panel.
    ["core/loading", "core/sets", "core/save", "core/touch", "core/words", "core/hints", "core/board",
     "core/wheel", "core/logic", "core/endgame", "core/background", "core/effects", "economy/ads", "economy", "daily", "quest", "seasonal",
     "minigame", "tutorial", "profile", "profile/achievements", "profile/screens", "menu", "menu/explore", "shell/loader", "shell/version", "shell/ambiance", "admin"],
    # Composition roots: the project context and the loader scene, the scenes with their installers
    # and templates, the registration of the game's types and scenes.
    ["", "shell/root", "core/scene", "menu/scene", "tutorial/scene"],
]

SOURCE_EXTENSIONS = (".h", ".hpp", ".hh", ".hxx", ".inl", ".ipp", ".tpp", ".cpp", ".cc", ".cxx")
THIRD_PARTY = re.compile(r"^(SDL|curl/|sqlite3|unicode/|zlib|openssl/|httplib)")
NLOHMANN = re.compile(r"^nlohmann/")
TEST_LIBS = re.compile(r"^(gtest/|gmock/|benchmark/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
COMPUTED_INCLUDE = re.compile(r"^\s*#\s*include\s+[A-Za-z_]")

# CMake: commands that define a target (first argument) and the link lists they or others carry.
CMAKE_DEFINES = re.compile(r"\b(sovi_layer|sovi_tests|sovi_bench|add_library|add_executable)\s*\(\s*([A-Za-z0-9_.-]+)")
CMAKE_CALL = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(([^()]*)\)", re.S)
CMAKE_KEYWORD = re.compile(r"^[A-Z][A-Z0-9_]*$")


def layer_of(rel):
    top = rel.split("/", 1)[0]
    return top if top in ALLOWED else None


def sdk_folder(rel):
    """The SDK folder of a path below sdk/ ("core/logging", "analytics", "" for sdk/ itself), or None
    for sdk/tests and for paths outside the SDK."""
    parts = rel.split("/")
    if parts[0] != "sdk" or len(parts) < 2:
        return None
    if parts[1] == "tests":
        return None
    if len(parts) == 2:
        return ""
    if parts[1] == "core":
        return "core/" + parts[2] if len(parts) > 3 else "core"
    return parts[1]


def game_folder(rel):
    """The game folder of a path below game/: "<top>/<inner>" for game/<top>/<inner>/..., "<top>" for
    the files directly in game/<top>/, "" for the files directly in game/; None for game/tests and for
    paths outside the game."""
    parts = rel.split("/")
    if parts[0] != "game" or len(parts) < 2:
        return None
    if parts[1] == "tests":
        return None
    if len(parts) == 2:
        return ""
    if len(parts) == 3:
        return parts[1]
    return parts[1] + "/" + parts[2]


class Floors:
    """One layer's floors: each folder of the layer on one floor, includes only downwards or across,
    and never a circle across one floor."""

    def __init__(self, name, top, table_name, table, folder_of, whole_tops=False):
        self.name, self.top, self.table_name, self.folder_of = name, top, table_name, folder_of
        self.floor = {folder: i for i, floor in enumerate(table) for folder in floor}
        # In the game a top folder named in the table, none of whose inner folders is named, puts
        # all its inner folders on its floor.
        self.whole = {folder for folder in self.floor if "/" not in folder and folder} if whole_tops else set()
        self.whole -= {folder.split("/", 1)[0] for folder in self.floor if "/" in folder}
        self.edges = {}

    def floor_of(self, folder):
        if folder in self.floor:
            return self.floor[folder]
        top = folder.split("/", 1)[0]
        return self.floor[top] if top in self.whole else None

    def describe(self, folder):
        return f"{self.top}/{folder}" if folder else f"{self.top}/ itself"

    def check_source(self, rel, failures):
        """The folder of a source file of this layer, or None when it has no floor (reported) or is
        not checked."""
        folder = self.folder_of(rel)
        if folder is not None and self.floor_of(folder) is None:
            failures.append(f"{rel}: {self.describe(folder)} is on no floor of the {self.name}; "
                            f"give it one in {self.table_name}")
            return None
        return folder

    def check_include(self, where, source, inc, failures):
        target = self.folder_of(inc)
        if target is None or target == source:
            return
        to, frm = self.floor_of(target), self.floor_of(source)
        if to is None:
            failures.append(f"{where}: {inc} is in {self.describe(target)}, which is on no floor of the {self.name}")
        elif to > frm:
            failures.append(f"{where}: {inc} is on a higher floor of the {self.name} than {self.describe(source)} "
                            f"({to} above {frm})")
        elif to == frm:
            self.edges.setdefault(source, {}).setdefault(target, where)

    def check_cycles(self, failures):
        """Folders of one floor may include each other, but never in a circle. One walk over the
        includes: a circle shows as an include back to a folder still on the walk's path."""
        edges, done = self.edges, set()

        def visit(folder, path):
            for target in sorted(edges.get(folder, {})):
                if target in path:
                    circle = path[path.index(target):] + [target]
                    steps = ", ".join(edges[a][b] for a, b in zip(circle, circle[1:]))
                    failures.append(f"{self.name} folders on one floor include each other in a circle: "
                                    + " -> ".join(self.describe(c) for c in circle) + f" ({steps})")
                elif target not in done:
                    visit(target, path + [target])
            done.add(folder)

        for folder in sorted(edges):
            if folder not in done:
                visit(folder, [folder])


def layer_floors():
    return {"sdk": Floors("SDK", "sdk", "SDK_FLOORS", SDK_FLOORS, sdk_folder),
            "game": Floors("game", "game", "GAME_FLOORS", GAME_FLOORS, game_folder, whole_tops=True)}


def check_sources(failures, floors):
    for top in ALLOWED:
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if not name.endswith(SOURCE_EXTENSIONS):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                check_file(path, rel, top, failures, floors.get(top))


def check_file(path, rel, top, failures, floors):
    allowed = ALLOWED[top]
    in_tests = "/tests/" in rel or top == "bench"
    source_folder = floors.check_source(rel, failures) if floors else None
    with open(path, encoding="utf-8", errors="replace") as f:
        for lineno, line in enumerate(f, 1):
            where = f"{rel}:{lineno}"
            if COMPUTED_INCLUDE.match(line):
                failures.append(f"{where}: computed include ({line.strip()}); name the header itself")
                continue
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted, inc = m.group(1) == '"', m.group(2)
            if inc.startswith(("../", "./")) or "/../" in inc:
                failures.append(f"{where}: relative include {inc}; write it from the repository root")
                continue
            if THIRD_PARTY.match(inc):
                if top != "platform":
                    failures.append(f"{where}: third-party header {inc} outside platform/")
                continue
            if NLOHMANN.match(inc):
                if top not in ("platform", "bench"):
                    failures.append(f"{where}: third-party header {inc} outside platform/ and bench/")
                continue
            if TEST_LIBS.match(inc):
                if not in_tests:
                    failures.append(f"{where}: test library header {inc} outside tests")
                continue
            if quoted and inc.split("/", 1)[0] not in ALLOWED:
                # A quoted header is looked up beside the including file first.
                failures.append(f"{where}: relative include {inc}; write it from the repository root")
                continue
            if "/" not in inc:
                continue  # standard library or a system header
            if inc.split("/", 1)[0] in ALLOWED and not any(inc.startswith(p) for p in allowed):
                failures.append(f"{where}: {inc} is above this layer")
                continue
            if source_folder is not None:
                floors.check_include(where, source_folder, inc, failures)


def cmake_files():
    for top in ALLOWED:
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if name == "CMakeLists.txt" or name.endswith(".cmake"):
                    path = os.path.join(dirpath, name)
                    rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                    with open(path, encoding="utf-8", errors="replace") as f:
                        text = re.sub(r"#[^\n]*", "", f.read())
                    yield rel, top, text


def check_cmake(failures):
    files = list(cmake_files())
    target_layer = {}
    for _, top, text in files:
        for m in CMAKE_DEFINES.finditer(text):
            target_layer.setdefault(m.group(2), top)
    for rel, top, text in files:
        allowed = {p.rstrip("/") for p in ALLOWED[top]}
        for m in CMAKE_CALL.finditer(text):
            command, args = m.group(1), m.group(2).split()
            if command == "target_link_libraries":
                links = args[1:]
            else:
                links, taking = [], False
                for arg in args:
                    if CMAKE_KEYWORD.match(arg):
                        taking = arg == "DEPS"
                    elif taking:
                        links.append(arg)
            lineno = text.count("\n", 0, m.start()) + 1
            for link in links:
                layer = target_layer.get(link)
                if layer is not None and layer not in allowed:
                    failures.append(f"{rel}:{lineno}: links {link} of {layer}/, which is above this layer")


def main():
    failures = []
    floors = layer_floors()
    check_sources(failures, floors)
    for layer in floors.values():
        layer.check_cycles(failures)
    check_cmake(failures)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
