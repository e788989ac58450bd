"""The recorded word lists, our own never-on-board and never-accepted lists, the spelling pairs
and the letter arithmetic the generators and the validator share: which words a set of wheel
letters can spell, how common a word is, which words are plurals of each other.

English reads tools/wordlists/ (SCOWL sizes); every other language tools/wordlists/<Name>/, whose
board list ranks each word by its frequency (tools/record_languages.py). A rank is read as a size
band, so that both compare alike: ranks 1-2,000 are size 10, 2,001-5,000 size 20 (the everyday
words), the rest size 35."""
import itertools
import os
import re

WORDLIST_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "wordlists")
BOARD_LIST = "board-words.txt"          # "WORD SIZE": English and American words, sizes 10-35
EXTRA_LIST = "extra-words.txt"          # "WORD": the accepted extra words
PAIR_LIST = "spelling-pairs.txt"        # "AMERICAN BRITISH"
NEVER_ON_BOARD = "never-on-board.txt"
NEVER_ACCEPTED = "never-accepted.txt"

MIN_LENGTH = 3
MAX_LENGTH = 8  # the wheel holds 3 to 8 letters
EVERYDAY_SIZE = 20  # sizes 10 and 20 are the everyday words
SIZES = (10, 20, 35)

# Lower-case Roman numerals ("xiv", "lii") are in the lists but are no words to play.
_ROMAN = re.compile(r"M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})")
_ROMAN_WORDS = {"MIX"}
_VOWELS = set("AEIOUY")
_LETTERS = re.compile(r"[A-Z]+")


RANK_BANDS = ((2000, 10), (5000, 20))


def rank_size(rank):
    """The size band of a frequency rank."""
    for limit, size in RANK_BANDS:
        if rank <= limit:
            return size
    return 35


def _read_list(name, directory):
    path = os.path.join(directory, name)
    if not os.path.exists(path) and name in (PAIR_LIST,):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.split() for line in f if line.strip() and not line.startswith("#")]


def _inflections(stem):
    forms = {stem, stem + "S", stem + "ES", stem + "ED", stem + "ING", stem + "ER", stem + "ERS",
             stem + "Y"}
    if stem.endswith("E"):
        forms |= {stem + "D", stem + "R", stem + "RS", stem[:-1] + "ING"}
    last = stem[-1]
    if last not in _VOWELS:
        forms |= {stem + last + suffix for suffix in ("ED", "ING", "ER", "ERS", "Y")}
    return forms


def read_wordset(name, directory=WORDLIST_DIR):
    """The words one of our lists names, with the inflections of its "+" entries (English)."""
    out = set()
    for (entry, *_) in _read_list(name, directory):
        entry = entry if directory != WORDLIST_DIR else entry.upper()
        if entry.endswith("+"):
            out |= _inflections(entry[:-1])
        else:
            out.add(entry)
    return out


def playable(word, blocked, language=None):
    """Whether a recorded word may appear in a level at all."""
    if word in blocked:
        return False
    if not (set(language.vowels if language else _VOWELS) & set(word)):
        return False  # "hmm", "nth", "shh"
    if language is None and word not in _ROMAN_WORDS and _ROMAN.fullmatch(word):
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


def inflected(word, language=None):
    """Whether a word ends like an inflected English form: -ING, -ED or -S (not -SS). The other
    languages' board lists hold no inflected forms (see tools/record_languages.py)."""
    if language is not None:
        return False
    return word.endswith(("ING", "ED")) or (word.endswith("S") and not word.endswith("SS"))


def plural_forms(word, language=None):
    """The forms that would be this word's plural (or -s form): BOOK BOOKS, BOX BOXES,
    HERO HEROES, CITY CITIES; in another language the word with each of its plural endings."""
    if language is not None:
        return {word + ending for ending in language.plural_endings}
    if word.endswith(("S", "X", "Z", "CH", "SH")):
        return {word + "ES"}
    forms = {word + "S"}
    if word.endswith("O"):
        forms.add(word + "ES")
    if len(word) > 1 and word.endswith("Y") and word[-2] not in _VOWELS:
        forms.add(word[:-1] + "IES")
    return forms


class PluralGuard:
    """Words taken so far, answering whether a further word is one's plural or singular."""

    def __init__(self, words=(), language=None):
        self.language = language
        self.words = set()
        self.plurals = set()
        for w in words:
            self.add(w)

    def add(self, word):
        self.words.add(word)
        self.plurals |= plural_forms(word, self.language)

    def clashes(self, word):
        return word in self.plurals or not self.words.isdisjoint(plural_forms(word, self.language))


def plural_pairs(words, language=None):
    """(word, plural) for every word of the collection whose plural is in it too."""
    present = set(words)
    return sorted((w, p) for w in present for p in plural_forms(w, language) if p in present)


def differing(word, other):
    """The letter positions where two forms of a word differ."""
    return [i for i, (a, b) in enumerate(zip(word, other)) if a != b]


class Lexicon:
    """The playable board words with their SCOWL size (or frequency band), the accepted extra
    words, the spelling partners, all indexed by key. name is a language's level-set name."""

    def __init__(self, directory=None, name="English"):
        from .languages import BY_NAME
        self.name = name
        self.language = BY_NAME.get(name)
        directory = directory or (WORDLIST_DIR if self.language is None else os.path.join(WORDLIST_DIR, name))
        self.directory = directory
        self.blocked = read_wordset(NEVER_ACCEPTED, directory)
        self.off_board = read_wordset(NEVER_ON_BOARD, directory) | self.blocked
        recorded = {w: int(s) for (w, s) in _read_list(BOARD_LIST, directory)}
        self.rank = recorded if self.language else {}
        if self.language:
            recorded = {w: rank_size(r) for w, r in recorded.items()}
        self.size = {w: s for w, s in recorded.items()
                     if playable(w, self.blocked, self.language) and w not in self.off_board}
        self.board = sorted(self.size)
        self.board_set = set(self.board)
        self.kept_off = sorted(w for w in recorded if w not in self.board_set)
        self.extra_set = {w for (w, *_) in _read_list(EXTRA_LIST, directory)
                          if playable(w, self.blocked, self.language) and MIN_LENGTH <= len(w)}
        self.extra_set |= self.board_set
        # American board word -> its British spelling, where both may be played.
        self.partner = {}
        self.pairs = []
        for (american, british) in _read_list(PAIR_LIST, directory):
            if playable(american, self.blocked, self.language) and british in self.extra_set and british not in self.off_board:
                self.pairs.append((american, british))
                if american in self.board_set and british not in self.board_set:
                    self.partner[american] = british
        self.board_by_key = _index(self.board)
        self.extra_by_key = _index(sorted(self.extra_set))

    def board_words_from(self, letters):
        """Board-list words the letters spell, longest first, then alphabetical."""
        return _lookup(self.board_by_key, letters)

    def extra_words_from(self, letters):
        """Accepted words (either list) the letters spell, longest first, then alphabetical."""
        return _lookup(self.extra_by_key, letters)

    def letters_ok(self, text):
        """Whether a text is made of the wheel letters of the language (capitals)."""
        if self.language is None:
            return bool(_LETTERS.fullmatch(text))
        return bool(text) and all(ch in self.language.alphabet for ch in text)

    def guard(self, words=()):
        return PluralGuard(words, self.language)

    def plural_pairs(self, words):
        return plural_pairs(words, self.language)

    def inflected(self, word):
        return inflected(word, self.language)

    def everyday(self, word):
        return self.size.get(word, 99) <= EVERYDAY_SIZE

    def alternative(self, word, letters):
        """The British spelling of a board word when the wheel letters spell it, else ""."""
        other = self.partner.get(word, "")
        return other if other and spellable(other, letters) else ""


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
