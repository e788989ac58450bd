#pragma once

#include <cstdint>

#include "platform/runtime/Pcg32.h"

namespace Lanmere::Corvane::Tools {

// The SDK's pseudo-random generator: the platform's PCG32 (64-bit linear congruential state, XSH-RR
// output of 32 bits) and its number rules. A fixed seed gives the same sequence on every device, so
// content built from a seed (a board from a level's seed) is reproducible; the constructor without
// arguments seeds from the clock and two fresh random identifiers. Default() is one shared instance
// for callers that need no reproducibility. It computes the same numbers as the framework's
// generator but is its own class with its own shared instance. Draws allocate nothing. Not
// thread-safe: one thread at a time per instance (the main thread in this program).
class PCGRandom : public Platform::Pcg32 {
public:
    // PCGRandom() and PCGRandom(std::int32_t seed).
    using Pcg32::Pcg32;
    explicit PCGRandom(std::uint64_t seed, std::uint64_t sequence = SHIFTED_INCREMENT) : Pcg32(seed, sequence) {}

    // The shared instance, created at its first use and kept for the process.
    static PCGRandom& Default();
};

}  // namespace Lanmere::Corvane::Tools
