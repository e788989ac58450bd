#!/usr/bin/env python3
"""Checks that every source file includes only its own layer and the layers below it, and that
third-party headers appear only inside platform/. Run by ctest; prints each offending include."""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()

# Include prefixes each top folder may use (besides the standard library).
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
}
THIRD_PARTY = re.compile(r"^(SDL|curl/|sqlite3|unicode/|zlib|openssl/|httplib)")
TEST_LIBS = re.compile(r"^(gtest/|gmock/|benchmark/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def allowed_for(rel):
    return ALLOWED.get(rel.split("/", 1)[0])


def main():
    failures = []
    for top in ALLOWED:
        base = os.path.join(ROOT, top)
        for dirpath, _, files in os.walk(base):
            for name in files:
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                allowed = allowed_for(rel)
                in_tests = "/tests/" in rel or rel.startswith("bench/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for lineno, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        inc = m.group(1)
                        if THIRD_PARTY.match(inc):
                            if top != "platform":
                                failures.append(f"{rel}:{lineno}: third-party header {inc} outside platform/")
                            continue
                        if TEST_LIBS.match(inc):
                            if not in_tests:
                                failures.append(f"{rel}:{lineno}: test library header {inc} outside tests")
                            continue
                        if "/" not in inc:
                            continue  # standard library or a system header
                        layer = inc.split("/", 1)[0] + "/"
                        if layer.rstrip("/") in ALLOWED and not any(inc.startswith(p) for p in allowed):
                            failures.append(f"{rel}:{lineno}: {inc} is above this layer")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
