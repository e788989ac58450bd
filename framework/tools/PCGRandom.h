#pragma once

#include "platform/runtime/Pcg32.h"

namespace Lanmere::Tandrel::Tools {

// The framework's pseudo-random generator: the platform's PCG32 (64-bit linear congruential state,
// XSH-RR output) and its number rules, with the framework's own shared instance. A fixed seed gives
// the same sequence on every device (seeded shuffles rely on it); the constructor without arguments
// seeds from the clock and two fresh random identifiers. Default() is one shared instance for
// callers that need no reproducibility. Not thread-safe: one thread at a time per instance (the game
// uses them on the main thread).
class PCGRandom : public Platform::Pcg32 {
public:
    // PCGRandom(), PCGRandom(std::int32_t seed), PCGRandom(std::uint64_t seed, std::uint64_t sequence).
    using Pcg32::Pcg32;

    // The shared instance, created at its first use.
    static PCGRandom& Default();
};

}  // namespace Lanmere::Tandrel::Tools
