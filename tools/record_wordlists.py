#!/usr/bin/env python3
"""Records the word lists the content generators read, from Debian's word-list packages.

    python3 tools/record_wordlists.py

reads /usr/share/dict/american-english-small (package wamerican-small: the words a board may use)
and /usr/share/dict/american-english (package wamerican: the wider list of accepted extra words),
keeps the lower-case alphabetic entries of 3 letters and more, writes them upper-case, one a line,
to tools/wordlists/board-words.txt and tools/wordlists/extra-words.txt, and notes the package
versions and the digests of the source files in tools/wordlists/VERSIONS.

Run it only to move to a newer package on purpose: the generators read the recorded lists, so a
rebuild gives the same content whatever is installed. Offensive words are not removed here; the
generators and the validator apply tools/wordlists/blocklist.txt on top.
"""
import hashlib
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "wordlists")

SOURCES = [
    ("board-words.txt", "wamerican-small", "/usr/share/dict/american-english-small"),
    ("extra-words.txt", "wamerican", "/usr/share/dict/american-english"),
]

ENTRY = re.compile(r"[a-z]{3,}")


def package_version(name):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name],
                            capture_output=True, text=True, check=False)
    if result.returncode != 0 or not result.stdout:
        sys.exit(f"record_wordlists: package {name} is not installed (run scripts/setup)")
    return result.stdout.strip()


def main():
    lines = ["# Word lists recorded by tools/record_wordlists.py from Debian's packages.",
             "# file package version source sha256-of-source entries"]
    for file_name, package, source in SOURCES:
        version = package_version(package)
        raw = open(source, "rb").read()
        words = sorted({line.strip().upper() for line in raw.decode("utf-8").splitlines()
                        if ENTRY.fullmatch(line.strip())})
        with open(os.path.join(OUT, file_name), "w", encoding="ascii", newline="\n") as out:
            out.write("\n".join(words) + "\n")
        digest = hashlib.sha256(raw).hexdigest()
        lines.append(f"{file_name} {package} {version} {source} {digest} {len(words)}")
        print(f"{file_name}: {len(words)} words from {package} {version}")
    with open(os.path.join(OUT, "VERSIONS"), "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
