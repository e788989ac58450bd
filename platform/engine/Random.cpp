/*
 * Integer and float draws share one function-local generator, created on the first draw or
 * seeding, so every call moves the same sequence on for later callers.
 */
#include "platform/engine/Random.h"

#include <random>
#include <utility>

namespace Platform::Engine {
namespace {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}  // namespace

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(3, 6) yields 3, 4 or 5.
    std::uniform_int_distribution<std::int64_t> draw(minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<std::int32_t>(draw(Source()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    if (maxInclusive == minInclusive) return minInclusive;
    std::uniform_real_distribution<float> draw(minInclusive, maxInclusive);
    return draw(Source());
}

// A negative seed wraps to unsigned, so -1 seeds with 4294967295.
void Random::InitState(std::int32_t seed) { Source().seed(static_cast<std::mt19937::result_type>(seed)); }

}  // namespace Platform::Engine
