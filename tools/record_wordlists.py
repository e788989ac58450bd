#!/usr/bin/env python3
"""Records the word lists the content generators read, from Debian's scowl package (SCOWL, the
spell-checker word lists graded by size: 10 is the most common English words, 95 the rarest).

    python3 tools/record_wordlists.py

reads /usr/share/dict/scowl/ and writes, upper-case, one entry a line, to tools/wordlists/:

- board-words.txt   "WORD SIZE": the English and American words of sizes 10, 20 and 35 (the
                    words a board may use), with the smallest size each appears in;
- extra-words.txt   "WORD": the English, American and British words and the first-rank
                    spelling variants up to size 60 (the accepted extra words);
- spelling-pairs.txt "AMERICAN BRITISH": American words and their British spelling of the same
                    letter count (CENTER CENTRE, GRAY GREY, REALIZE REALISE, METER METRE);
- SCOWL-COPYRIGHT   the copyright notice of the lists, as the package ships it;
- VERSIONS          the package version and the digest of every source file read.

Only the "words" lists are read, so abbreviations, contractions and proper names (SCOWL keeps
them in lists of their own) never enter; entries are lower-case alphabetic words of 3 letters
and more. Run it only to move to a newer package on purpose: the generators read the recorded
lists, so a rebuild gives the same content whatever is installed. Our own lists
(never-on-board.txt, never-accepted.txt) are applied on top by the generators and the validator.
"""
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "wordlists")
SCOWL = "/usr/share/dict/scowl"
COPYRIGHT = "/usr/share/doc/scowl/copyright"
PACKAGE = "scowl"

BOARD_CATEGORIES = ("english", "american")
BOARD_MAX_SIZE = 35
EXTRA_CATEGORIES = ("english", "american", "british", "variant_1", "british_variant_1")
EXTRA_MAX_SIZE = 60
PAIR_MAX_SIZE = 60

ENTRY = re.compile(r"[a-z]{3,}")

# One-letter spelling differences between American and British forms of one word (American
# letter, British letter): realize/realise, defense/defence, practice/practise, gray/grey,
# skeptic/sceptic, flier/flyer, tire/tyre. The -er/-re ending (center/centre) is the other kind of pair.
LETTER_SWAPS = {("z", "s"), ("s", "c"), ("c", "s"), ("a", "e"), ("k", "c"), ("i", "y")}
# Pairs that the letter rules find but that are other words, not two spellings of one:
# "prized" (valued) is no spelling of "prised" (levered open), nor is "price", a "gibe" no
# "gybe" (a sail's turn), "spectra" no "spectre", "moms" a regional word.
NOT_PAIRS = {"prize", "prizes", "prized", "prizing", "price", "prices", "priced", "pricing",
             "gibe", "gibed", "gibes", "gibing", "spectra", "moms"}


def package_version():
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", PACKAGE],
                            capture_output=True, text=True, check=False)
    if result.returncode != 0 or not result.stdout:
        sys.exit(f"record_wordlists: package {PACKAGE} is not installed (run scripts/setup)")
    return result.stdout.strip()


def read_category(category, max_size, sources):
    """{word: smallest size} of one spelling category's "words" lists up to max_size."""
    out = {}
    for path in sorted(glob.glob(os.path.join(SCOWL, f"{category}-words.*"))):
        size = int(path.rsplit(".", 1)[1])
        if size > max_size:
            continue
        raw = open(path, "rb").read()
        sources[os.path.basename(path)] = hashlib.sha256(raw).hexdigest()
        for line in raw.decode("utf-8").splitlines():
            word = line.strip()
            if ENTRY.fullmatch(word):
                out[word] = min(out.get(word, size), size)
    return out


def merged(categories, max_size, sources):
    out = {}
    for category in categories:
        for word, size in read_category(category, max_size, sources).items():
            out[word] = min(out.get(word, size), size)
    return out


def is_pair(american, british):
    if len(american) != len(british) or american == british:
        return False
    diff = [i for i in range(len(american)) if american[i] != british[i]]
    if len(diff) == 2 and diff[1] == diff[0] + 1 and american[diff[0]:diff[0] + 2] == "er" \
            and british[diff[0]:diff[0] + 2] == "re":
        return True
    swaps = {(american[i], british[i]) for i in diff}
    return len(swaps) == 1 and swaps <= LETTER_SWAPS


def spelling_pairs(sources):
    # The American side: American spellings, and common words both countries write alike in
    # one sense whose other sense the British spell apart (meter/metre, tire/tyre).
    american = read_category("american", PAIR_MAX_SIZE, sources)
    american.update(read_category("english", BOARD_MAX_SIZE, sources))
    british = read_category("british", PAIR_MAX_SIZE, sources)
    by_length = {}
    for word in sorted(british):
        by_length.setdefault(len(word), []).append(word)
    pairs = []
    for word in sorted(american):
        if word in NOT_PAIRS:
            continue
        partners = [b for b in by_length.get(len(word), ()) if is_pair(word, b)]
        if len(partners) == 1:
            pairs.append((word, partners[0]))
    return pairs


def write(name, lines):
    with open(os.path.join(OUT, name), "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    version = package_version()
    sources = {}
    board = merged(BOARD_CATEGORIES, BOARD_MAX_SIZE, sources)
    extra = merged(EXTRA_CATEGORIES, EXTRA_MAX_SIZE, sources)
    pairs = spelling_pairs(sources)
    write("board-words.txt", [f"{w.upper()} {board[w]}" for w in sorted(board)])
    write("extra-words.txt", [w.upper() for w in sorted(extra)])
    write("spelling-pairs.txt", [f"{a.upper()} {b.upper()}" for a, b in pairs])
    shutil.copyfile(COPYRIGHT, os.path.join(OUT, "SCOWL-COPYRIGHT"))
    lines = [f"# Word lists recorded by tools/record_wordlists.py from Debian's {PACKAGE} {version}.",
             f"# board-words.txt {len(board)} entries, extra-words.txt {len(extra)}, "
             f"spelling-pairs.txt {len(pairs)}",
             "# source sha256"]
    lines += [f"{name} {digest}" for name, digest in sorted(sources.items())]
    write("VERSIONS", lines)
    print(f"board-words.txt: {len(board)}, extra-words.txt: {len(extra)}, "
          f"spelling-pairs.txt: {len(pairs)} from {PACKAGE} {version}")


if __name__ == "__main__":
    main()
