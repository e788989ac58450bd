#pragma once

#include <cstdint>

namespace Lanmere::Tandrel::Tools {

// The framework's pseudo-random generator: PCG32 (64-bit linear congruential state, XSH-RR output).
// A fixed seed gives the same sequence on every device (seeded shuffles rely on it); the
// constructor without arguments seeds from the clock and two fresh random identifiers. Default()
// is one shared instance for callers that need no reproducibility. Not thread-safe: one thread at
// a time per instance (the game uses them on the main thread).
class PCGRandom {
public:
    static constexpr std::uint64_t SHIFTED_INCREMENT = 721347520444481703ull;
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005ull;
    // 1 / (2^32 − 1), not 2^-32: the bounded draws can reach their upper bound.
    static constexpr double NORMALIZER_CONSTANT = 1.0 / 4294967295.0;
    static constexpr std::int32_t PERCENTAGE_RESOLUTION = 10000;

    PCGRandom();
    // The seed is widened with its sign: −1 becomes 2^64 − 1.
    explicit PCGRandom(std::int32_t seed);
    PCGRandom(std::uint64_t seed, std::uint64_t sequence);

    // The shared instance, created at its first use.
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

}  // namespace Lanmere::Tandrel::Tools
