#pragma once

#include <cstdint>

namespace Platform::Engine {

// The engine's shared random source: one process-wide generator behind the engine's own random
// draws, seeded from the operating system at its first use, so its sequence is not reproducible
// unless a test seeds it (InitState). Main thread.
class Random final {
public:
    Random() = delete;

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A number in [minInclusive, maxInclusive] (the bounds in either order).
    static float Range(float minInclusive, float maxInclusive);
    // Restarts the shared sequence from a seed.
    static void InitState(std::int32_t seed);
};

}  // namespace Platform::Engine
