#pragma once

#include <cstdint>

namespace Lanmere::Tandrel::Tools {

// A 48-bit linear congruential generator with the bounded-integer draw of the Java platform's
// generator, giving the same numbers for the same seed.
class RandomJava {
public:
    explicit RandomJava(std::int64_t seed);

    // One step; the top `bits` bits of the new 48-bit state.
    std::int32_t Next(std::int32_t bits);
    // A draw in [0, n); n ≤ 0 throws std::invalid_argument("n must be positive").
    std::int32_t NextInt(std::int32_t n);

private:
    static constexpr std::int64_t kMultiplier = 0x5DEECE66DLL;
    static constexpr std::int64_t kAddend = 0xBLL;
    static constexpr std::int64_t kMask = (1LL << 48) - 1;

    std::int64_t _seed;
};

}  // namespace Lanmere::Tandrel::Tools
