"""The recorded word lists, the blocklist and the letter arithmetic the generators and the
validator share: which words a set of wheel letters can spell."""
import itertools
import os
import re

WORDLIST_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "wordlists")
BOARD_LIST = "board-words.txt"
EXTRA_LIST = "extra-words.txt"
BLOCKLIST = "blocklist.txt"

MIN_LENGTH = 3
MAX_LENGTH = 8  # the wheel holds 3 to 8 letters

# Lower-case Roman numerals ("xiv", "lii") are in the lists but are no words to play.
_ROMAN = re.compile(r"M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})")
_ROMAN_WORDS = {"MIX"}
_VOWELS = set("AEIOUY")


def _read_list(name, directory):
    with open(os.path.join(directory, name), encoding="ascii") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def _inflections(stem):
    forms = {stem, stem + "S", stem + "ES", stem + "ED", stem + "ING", stem + "ER", stem + "ERS",
             stem + "Y"}
    if stem.endswith("E"):
        forms |= {stem + "D", stem + "R", stem + "RS", stem[:-1] + "ING"}
    last = stem[-1]
    if last not in _VOWELS:
        forms |= {stem + last + suffix for suffix in ("ED", "ING", "ER", "ERS", "Y")}
    return forms


def read_blocklist(directory=WORDLIST_DIR):
    blocked = set()
    for entry in _read_list(BLOCKLIST, directory):
        entry = entry.upper()
        if entry.endswith("+"):
            blocked |= _inflections(entry[:-1])
        else:
            blocked.add(entry)
    return blocked


def playable(word, blocked):
    """Whether a recorded word may appear in a level at all."""
    if word in blocked:
        return False
    if not (_VOWELS & set(word)):
        return False  # "hmm", "nth", "rpm"
    if word not in _ROMAN_WORDS and _ROMAN.fullmatch(word):
        return False
    return True


def key(word):
    """The letters of a word in alphabetical order: words with the same key are anagrams."""
    return "".join(sorted(word))


def subkeys(letters, min_length=MIN_LENGTH):
    """Every distinct key that a sub-multiset of the letters (at least min_length long) has."""
    base = key(letters)
    out = set()
    for size in range(min_length, len(base) + 1):
        out.update("".join(c) for c in itertools.combinations(base, size))
    return out


def spellable(word, letters):
    """Whether the word uses only the letters, each at most as often as it appears there."""
    pool = list(letters)
    for ch in word:
        if ch in pool:
            pool.remove(ch)
        else:
            return False
    return True


class Lexicon:
    """The playable board words and accepted extra words, indexed by key."""

    def __init__(self, directory=WORDLIST_DIR):
        self.blocked = read_blocklist(directory)
        self.board = [w for w in _read_list(BOARD_LIST, directory) if playable(w, self.blocked)]
        self.board_set = set(self.board)
        self.extra_set = {w for w in _read_list(EXTRA_LIST, directory) if playable(w, self.blocked)}
        self.extra_set |= self.board_set
        self.board_by_key = _index(self.board)
        self.extra_by_key = _index(sorted(self.extra_set))

    def board_words_from(self, letters):
        """Board-list words the letters spell, longest first, then alphabetical."""
        return _lookup(self.board_by_key, letters)

    def extra_words_from(self, letters):
        """Accepted words (either list) the letters spell, longest first, then alphabetical."""
        return _lookup(self.extra_by_key, letters)


def _index(words):
    index = {}
    for w in words:
        if MIN_LENGTH <= len(w) <= MAX_LENGTH:
            index.setdefault(key(w), []).append(w)
    return index


def _lookup(index, letters):
    found = []
    for k in subkeys(letters):
        found.extend(index.get(k, ()))
    found.sort(key=lambda w: (-len(w), w))
    return found
