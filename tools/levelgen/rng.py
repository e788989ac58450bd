"""A small seeded generator (PCG32, XSH-RR) so that the tools never depend on Python's own
random module, whose algorithms may change between Python versions."""

MASK64 = (1 << 64) - 1
MULTIPLIER = 6364136223846793005


class Rng:
    def __init__(self, seed, stream=0):
        self._inc = ((stream << 1) | 1) & MASK64
        self._state = 0
        self.next_u32()
        self._state = (self._state + (seed & MASK64)) & MASK64
        self.next_u32()

    def next_u32(self):
        old = self._state
        self._state = (old * MULTIPLIER + self._inc) & MASK64
        xorshifted = (((old >> 18) ^ old) >> 27) & 0xFFFFFFFF
        rot = old >> 59
        return ((xorshifted >> rot) | (xorshifted << ((-rot) & 31))) & 0xFFFFFFFF

    def below(self, n):
        """An integer in [0, n)."""
        return (self.next_u32() * n) >> 32

    def unit(self):
        """A float in [0, 1)."""
        return self.next_u32() / 4294967296.0

    def chance(self, p):
        return self.unit() < p

    def choice(self, items):
        return items[self.below(len(items))]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]
        return items


def derive(seed, *parts):
    """A 64-bit seed made from a master seed and a few integers (level number, stage …)."""
    value = seed & MASK64
    for part in parts:
        value ^= (part & MASK64) + 0x9E3779B97F4A7C15 + ((value << 6) & MASK64) + (value >> 2)
        value &= MASK64
        # splitmix64 finaliser
        value = ((value ^ (value >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        value = ((value ^ (value >> 27)) * 0x94D049BB133111EB) & MASK64
        value ^= value >> 31
    return value
