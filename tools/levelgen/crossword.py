"""Lays out words as a connected crossword: every word after the first crosses a word already
placed, crossing words share their letter, and no word touches another or runs on into it
(every maximal run of letters in a row or a column is exactly one word). A word with an
alternative spelling is never crossed where its two forms differ: the board writes the settled
form's letters into the word's cells, so such a cell must belong to that word alone."""

HORIZONTAL = 0
VERTICAL = 1
_STEP = ((1, 0), (0, 1))
_BIT = (1, 2)


class Board:
    def __init__(self, locked=None):
        self.locked = locked or {}  # word -> letter positions that no other word may cross
        self.private = set()        # cells no second word may use
        self.cells = {}      # (x, y) -> letter
        self.mask = {}       # (x, y) -> 1 horizontal word, 2 vertical word, 3 both
        self.by_letter = {}  # letter -> cells holding it
        self.words = []      # (word, x, y, direction) in placement order
        self.min_x = self.min_y = 0
        self.max_x = self.max_y = -1

    def width(self):
        return self.max_x - self.min_x + 1

    def height(self):
        return self.max_y - self.min_y + 1

    def fits(self, word, x, y, d, max_w, max_h):
        """The number of crossings when the word can go there, else -1."""
        dx, dy = _STEP[d]
        n = len(word)
        cells = self.cells
        if (x - dx, y - dy) in cells or (x + n * dx, y + n * dy) in cells:
            return -1  # it would run on into a word before or after it
        end_x, end_y = x + (n - 1) * dx, y + (n - 1) * dy
        if self.words:
            w = max(self.max_x, end_x) - min(self.min_x, x) + 1
            h = max(self.max_y, end_y) - min(self.min_y, y) + 1
            if w > max_w or h > max_h:
                return -1
        crossings = 0
        bit = _BIT[d]
        px, py = dy, dx  # the perpendicular step
        own = self.locked.get(word, ())
        for i in range(n):
            cx, cy = x + i * dx, y + i * dy
            letter = cells.get((cx, cy))
            if letter is not None:
                if letter != word[i] or self.mask[(cx, cy)] & bit:
                    return -1
                if i in own or (cx, cy) in self.private:
                    return -1
                crossings += 1
            elif (cx - px, cy - py) in cells or (cx + px, cy + py) in cells:
                return -1  # it would touch a word beside it
        return crossings

    def place(self, word, x, y, d):
        dx, dy = _STEP[d]
        bit = _BIT[d]
        for i in self.locked.get(word, ()):
            self.private.add((x + i * dx, y + i * dy))
        for i, letter in enumerate(word):
            cell = (x + i * dx, y + i * dy)
            if cell not in self.cells:
                self.cells[cell] = letter
                self.mask[cell] = bit
                self.by_letter.setdefault(letter, []).append(cell)
            else:
                self.mask[cell] |= bit
        end_x, end_y = x + (len(word) - 1) * dx, y + (len(word) - 1) * dy
        if not self.words:
            self.min_x, self.min_y, self.max_x, self.max_y = x, y, end_x, end_y
        else:
            self.min_x, self.min_y = min(self.min_x, x), min(self.min_y, y)
            self.max_x, self.max_y = max(self.max_x, end_x), max(self.max_y, end_y)
        self.words.append((word, x, y, d))

    def options(self, word):
        """Every (x, y, direction) where the word crosses at least one placed word."""
        seen = set()
        out = []
        for i, letter in enumerate(word):
            for (cx, cy) in self.by_letter.get(letter, ()):
                m = self.mask[(cx, cy)]
                if m == 3:
                    continue
                d = VERTICAL if m == 1 else HORIZONTAL
                dx, dy = _STEP[d]
                start = (cx - i * dx, cy - i * dy, d)
                if start not in seen:
                    seen.add(start)
                    out.append(start)
        out.sort()
        return out

    def normalised(self):
        """The placed words shifted so that the grid starts at column 0, row 0."""
        return [(w, x - self.min_x, y - self.min_y, d) for (w, x, y, d) in self.words]


def _attempt(seed, seed_direction, candidates, target, max_w, max_h, rng, locked, rank):
    locked = locked or {}
    rank = rank or {}
    board = Board(locked)
    board.place(seed, 0, 0, seed_direction)
    # The more common words first (the lower rank), within a rank the longer words first, with
    # some noise; a word with an alternative spelling is tried early so that it finds a place
    # before the board is full.
    order = sorted(candidates, key=lambda w: (rank.get(w, 0),
                                              -(len(w) + 1.6 * rng.unit() + (2.5 if w in locked else 0)), w))
    for _ in range(2):  # a word that fits nowhere yet may fit once others are placed
        remaining = []
        for word in order:
            if len(board.words) >= target:
                break
            best = None
            for (x, y, d) in board.options(word):
                crossings = board.fits(word, x, y, d, max_w, max_h)
                if crossings < 0:
                    continue
                dx, dy = _STEP[d]
                end_x, end_y = x + (len(word) - 1) * dx, y + (len(word) - 1) * dy
                w = max(board.max_x, end_x) - min(board.min_x, x) + 1
                h = max(board.max_y, end_y) - min(board.min_y, y) + 1
                score = 2.0 * crossings - 0.35 * (w * h) - 0.8 * abs(w - h) + rng.unit()
                if best is None or score > best[0]:
                    best = (score, x, y, d)
            if best is None:
                remaining.append(word)
            else:
                board.place(word, best[1], best[2], best[3])
        order = remaining
        if len(board.words) >= target or not order:
            break
    return board


def layout(seed, candidates, target, max_w, max_h, rng, tries=6, seed_direction=None, locked=None,
           rank=None):
    """The best of a few randomised greedy layouts: most words (up to target), then the
    smallest grid, then the most crossings. The seed word is placed first. locked maps a word
    to the letter positions where no other word may cross it; rank a word to its commonness
    (lower first)."""
    best = None
    best_key = None
    for attempt in range(tries):
        d = seed_direction if seed_direction is not None else (VERTICAL if rng.chance(0.3) else HORIZONTAL)
        board = _attempt(seed, d, candidates, target, max_w, max_h, rng, locked, rank)
        crossings = sum(bin(m).count("1") - 1 for m in board.mask.values())
        score_key = (len(board.words), -max(board.width(), board.height()),
                     -board.width() * board.height(), crossings)
        if best_key is None or score_key > best_key:
            best, best_key = board, score_key
        if len(board.words) >= target and attempt >= 2:
            break
    return best
