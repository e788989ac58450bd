#pragma once

#include <cstdint>

#include "platform/runtime/Pcg32.h"

namespace Platform::Tests {

// The seed that makes a PCG32 with the sequence SHIFTED_INCREMENT yield `output` (0 or 2^32 − 1)
// next: the public seeding rule solved for a state with that XSH-RR output.
inline std::uint64_t SeedAboutToYield(std::uint32_t output) {
    // States whose XSH-RR output is all zeros or all ones.
    const std::uint64_t state = output == 0 ? 0ull : 0xFFFFC00008000000ull;
    // state = (inc + seed) × M + inc  ⇒  seed = (state − inc) × M⁻¹ − inc (mod 2^64).
    constexpr std::uint64_t m = Pcg32::MULTIPLIER;
    std::uint64_t inverse = m;  // Newton's iteration for the inverse of an odd number modulo 2^64
    for (int i = 0; i < 5; ++i) inverse *= 2 - m * inverse;
    const std::uint64_t inc = 2 * Pcg32::SHIFTED_INCREMENT + 1;
    return (state - inc) * inverse - inc;
}

// A generator (Pcg32 or a class built on it) whose next output is `output`.
template <class Generator = Pcg32>
Generator GeneratorAboutToYield(std::uint32_t output) {
    return Generator(SeedAboutToYield(output), Pcg32::SHIFTED_INCREMENT);
}

}  // namespace Platform::Tests
