#pragma once

#include <cstdint>

namespace Platform {

// PCG32: a 64-bit linear congruential state with the XSH-RR output of 32 bits, and the number rules
// the system draws from it. A fixed seed gives the same sequence on every device; the constructor
// without arguments seeds from the clock and two fresh random identifiers. Draws allocate nothing.
// The framework's and the SDK's PCGRandom are thin classes of their own on this one, each with its
// own shared instance. Not thread-safe: one thread at a time per instance.
class Pcg32 {
public:
    static constexpr std::uint64_t SHIFTED_INCREMENT = 721347520444481703ull;  // 0x0A02BDBF7BB3C0A7
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005ull;         // 0x5851F42D4C957F2D
    // 1 / (2^32 − 1), not 2^-32: the bounded draws can reach their upper bound.
    static constexpr double NORMALIZER_CONSTANT = 1.0 / 4294967295.0;
    static constexpr std::int32_t PERCENTAGE_RESOLUTION = 10000;

    // Seeded from GuidBasedSeed().
    Pcg32();
    // The seed is widened with its sign: −1 becomes 2^64 − 1.
    explicit Pcg32(std::int32_t seed);
    Pcg32(std::uint64_t seed, std::uint64_t sequence) { Initialize(seed, sequence); }

    // A seed from the millisecond tick counter and two fresh random 128-bit identifiers.
    static std::uint64_t GuidBasedSeed();

    // The published PCG32 seeding: state zero, one step, add the seed, one step.
    void Initialize(std::uint64_t seed, std::uint64_t initSequence) {
        _increment = (initSequence << 1) | 1u;
        _state = (_increment + seed) * MULTIPLIER + _increment;
    }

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

}  // namespace Platform
