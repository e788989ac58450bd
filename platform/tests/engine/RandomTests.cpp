/*
 * Checks that integer ranges leave out their upper bound, give back the lower bound when the range
 * is empty or reversed, and repeat a value once the same seed is set again.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Platform::Engine {
namespace {

TEST(Random, RangeStaysInsideAndSeedsRepeat) {
    Random::InitState(5);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 400; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<std::int32_t>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);

    Random::InitState(5);
    const std::int32_t a = Random::Range(0, 1000000);
    Random::InitState(5);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
}  // namespace Platform::Engine
