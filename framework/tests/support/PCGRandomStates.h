#pragma once

#include <cstdint>

#include "framework/tools/PCGRandom.h"

namespace Lanmere::Tandrel::Tests {

// A generator whose next output is `output` (0 or 2^32 − 1): made through the public seeding rule
// by solving it for the state that yields that output.
inline Tools::PCGRandom GeneratorAboutToYield(std::uint32_t output) {
    // States whose XSH-RR output is all zeros or all ones.
    const std::uint64_t state = output == 0 ? 0ull : 0xFFFFC00008000000ull;
    // state = (inc + seed) × M + inc  ⇒  seed = (state − inc) × M⁻¹ − inc (mod 2^64).
    constexpr std::uint64_t m = Tools::PCGRandom::MULTIPLIER;
    std::uint64_t inverse = m;  // Newton's iteration for the inverse of an odd number modulo 2^64
    for (int i = 0; i < 5; ++i) inverse *= 2 - m * inverse;
    const std::uint64_t inc = 2 * Tools::PCGRandom::SHIFTED_INCREMENT + 1;
    return Tools::PCGRandom((state - inc) * inverse - inc, Tools::PCGRandom::SHIFTED_INCREMENT);
}

}  // namespace Lanmere::Tandrel::Tests
