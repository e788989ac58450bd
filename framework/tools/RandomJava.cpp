/*
 * Advances a 48-bit state one step per draw and cuts results from its high bits; NextInt builds on
 * Next.
 */
#include "framework/tools/RandomJava.h"

#include <stdexcept>

namespace Lanmere::Tandrel::Tools {

// Seed bits above the low 48 are dropped, so seeds differing only there give the same sequence.
RandomJava::RandomJava(std::int64_t seed) : _seed((seed & kMask) ^ kMultiplier) {}

std::int32_t RandomJava::Next(std::int32_t bits) {
    // The product is taken modulo 2^64 and then masked to 48 bits, as the signed 64-bit arithmetic does.
    _seed = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(_seed) * static_cast<std::uint64_t>(kMultiplier) + kAddend) &
        static_cast<std::uint64_t>(kMask));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(_seed) >> (48 - bits)));
}

std::int32_t RandomJava::NextInt(std::int32_t n) {
    if (n <= 0) throw std::invalid_argument("n must be positive");
    if ((n & (n - 1)) == 0) {
        // Called only to advance _seed; the shift below reads the same 31 bits. For n = 8 the
        // result is their top three.
        Next(31);
        const std::int64_t r = _seed >> 17;
        return static_cast<std::int32_t>((static_cast<std::int64_t>(n) * r) >> 31);
    }
    std::int32_t bits = 0;
    std::int32_t val = 0;
    do {
        bits = Next(31);
        val = bits % n;
    } while (static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) - static_cast<std::uint32_t>(val) +
                                       static_cast<std::uint32_t>(n - 1)) < 0);
    return val;
}

}  // namespace Lanmere::Tandrel::Tools
