#pragma once

#include <cstdint>

namespace Lanmere::Corvane::Tools {

// The SDK's pseudo-random generator: PCG32 (64-bit linear congruential state, XSH-RR output of 32
// bits). A fixed seed gives the same sequence on every device, so content built from a seed (a
// board from a level's seed) is reproducible; the constructor without arguments seeds from the
// clock and two fresh random identifiers. Default() is one shared instance for callers that need no
// reproducibility. It computes the same numbers as the framework's generator but is its own class
// with its own shared instance. Draws allocate nothing. Not thread-safe: one thread at a time per
// instance (the main thread in this program).
class PCGRandom {
public:
    static constexpr std::uint64_t SHIFTED_INCREMENT = 721347520444481703ull;  // 0x0A02BDBF7BB3C0A7
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005ull;         // 0x5851F42D4C957F2D
    // 1 / (2^32 − 1), not 2^-32: the bounded draws can reach their upper bound.
    static constexpr double NORMALIZER_CONSTANT = 1.0 / 4294967295.0;
    static constexpr std::int32_t PERCENTAGE_RESOLUTION = 10000;

    PCGRandom();
    // The seed is widened with its sign: −1 becomes 2^64 − 1.
    explicit PCGRandom(std::int32_t seed);
    explicit PCGRandom(std::uint64_t seed, std::uint64_t sequence = SHIFTED_INCREMENT);

    // The shared instance, created at its first use and kept for the process.
    static PCGRandom& Default();
    // A seed from the millisecond tick counter and two fresh random 128-bit identifiers.
    static std::uint64_t GuidBasedSeed();

    // The published PCG32 seeding: state zero, one step, add the seed, one step.
    void Initialize(std::uint64_t seed, std::uint64_t initSequence);

    std::uint32_t NextUInt32();
    // min + trunc(r / (2^32 − 1) × |max − min|) in 32-bit wrapping arithmetic: within [min, max] for
    // min ≤ max, max itself once in 2^32 draws; within [min, 2·min − max] for min > max.
    std::int32_t NextInt(std::int32_t min, std::int32_t max);
    // Within [0, max]; max itself once in 2^32 draws.
    std::uint32_t NextUInt(std::uint32_t max = 4294967295u);
    // A multiple of 0.0001 from 0 to 1.
    float NextPercentage();

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 2 * SHIFTED_INCREMENT + 1;
};

}  // namespace Lanmere::Corvane::Tools
