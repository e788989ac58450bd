/*
 * Checks that the generator gives the same numbers as Java's Random for seed 42, including its
 * special path for power-of-two bounds and its refusal of bounds below 1.
 */
#include "framework/tools/RandomJava.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Lanmere::Tandrel::Tools {
namespace {

TEST(RandomJava, ReproducesTheJavaGenerator) {
    EXPECT_EQ(RandomJava(42).Next(32), -1170105035);

    RandomJava random(42);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(random.NextInt(10));
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{0, 3, 8, 4, 0, 5, 5, 8, 9, 3}));
}

TEST(RandomJava, PowerOfTwoBoundsUseTheTopBits) {
    RandomJava random(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.NextInt(1), 0);
    RandomJava sixteen(42);
    // Has the same seed, so its first draw comes from the same state. For seed 42 that draw is
    // 3124862261 as unsigned, and its top four bits give 11.
    RandomJava reference(42);
    // (16 × top 31 bits) >> 31 is the top 4 bits of the new state.
    EXPECT_EQ(sixteen.NextInt(16), static_cast<std::int32_t>(static_cast<std::uint32_t>(reference.Next(32)) >> 28));
}

TEST(RandomJava, NonPositiveBoundsAreRefused) {
    RandomJava random(42);
    try {
        random.NextInt(0);
        FAIL() << "expected a refusal";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "n must be positive");
    }
    EXPECT_THROW(random.NextInt(-5), std::invalid_argument);
    // This is the first value of seed 42, so the bound is checked before the state advances.
    EXPECT_EQ(random.Next(32), -1170105035) << "a refused draw leaves the state unchanged";
}

}  // namespace
}  // namespace Lanmere::Tandrel::Tools
