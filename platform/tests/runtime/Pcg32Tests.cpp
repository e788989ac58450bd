/*
 * Fixes the number sequence of Pcg32, so that a given seed keeps giving the same draws. Some tests
 * compare raw outputs or seeded ranges with recorded values; others use GeneratorAboutToYield to
 * get a generator whose next raw output is a chosen extreme. Each draw advances the generator, so
 * the order and number of calls are part of what is checked.
 */
#include "platform/runtime/Pcg32.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/tests/support/Pcg32States.h"

namespace Platform {
namespace {

using Tests::GeneratorAboutToYield;

TEST(Pcg32, ReproducesThePublishedReferenceOutputs) {
    // Initialize must replace the whole state, so the constructor's zeros leave no trace in the
    // outputs.
    Pcg32 random(0u, 0u);
    random.Initialize(42, 54);
    EXPECT_EQ(random.NextUInt32(), 0xA15C02B7u);
    EXPECT_EQ(random.NextUInt32(), 0x7B47F409u);
    EXPECT_EQ(random.NextUInt32(), 0xBA1D3330u);

    Pcg32 seeded(42);
    EXPECT_EQ(seeded.NextUInt32(), 0xC2F57BD6u);
    EXPECT_EQ(seeded.NextUInt32(), 0x6B07C4A9u);
}

TEST(Pcg32, ConstantsAreTheSystemsOwn) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Pcg32::NORMALIZER_CONSTANT), 0x3DF0000000100000ull);
    // The constant is stored without its lowest bit; doubling and adding one gives the odd
    // increment that the generator needs.
    EXPECT_EQ(2 * Pcg32::SHIFTED_INCREMENT + 1, 1442695040888963407ull);
    // The seed −1 widens with its sign to 2^64 − 1.
    Pcg32 minusOne(-1);
    Pcg32 widened(~0ull, Pcg32::SHIFTED_INCREMENT);
    EXPECT_EQ(minusOne.NextUInt32(), widened.NextUInt32());
}

struct NextIntCase {
    std::int32_t min;
    std::int32_t max;
    std::vector<std::int32_t> expected;  // from a fresh Pcg32(42)
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of NextIntCase.
void PrintTo(const NextIntCase& c, std::ostream* out) { *out << "NextInt(" << c.min << ", " << c.max << ")"; }

class Pcg32NextIntTest : public ::testing::TestWithParam<NextIntCase> {};

TEST_P(Pcg32NextIntTest, SeededDrawsAreFixed) {
    Pcg32 random(42);
    std::vector<std::int32_t> drawn;
    // One generator serves the whole row, so each value also depends on the draws before it.
    for (std::size_t i = 0; i < GetParam().expected.size(); ++i) drawn.push_back(random.NextInt(GetParam().min, GetParam().max));
    EXPECT_EQ(drawn, GetParam().expected);
}

// The first raw output 0xC2F57BD6 is about 0.7616 of 2^32, which gives 76 for 0 to 100. With 10
// and 5 the distance counts as 5: 0.7616 * 5 is 3.8, cut to 3 and added to 10.
INSTANTIATE_TEST_SUITE_P(Ranges, Pcg32NextIntTest,
                         ::testing::Values(NextIntCase{0, 100, {76, 41, 44, 26}},
                                           NextIntCase{10, 5, {13, 12, 12, 11}},  // above min, never in 5..10
                                           NextIntCase{7, 7, {7, 7, 7}}));

TEST(Pcg32, AnEmptyRangeStillAdvances) {
    Pcg32 a(42);
    Pcg32 b(42);
    EXPECT_EQ(a.NextInt(7, 7), 7);
    // Discards one output to match the draw that the empty range used up.
    b.NextUInt32();
    EXPECT_EQ(a.NextUInt32(), b.NextUInt32());
}

TEST(Pcg32, BoundedDrawsReachBothEnds) {
    EXPECT_EQ(GeneratorAboutToYield(0u).NextUInt(), 0u);
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextUInt(), 4294967295u);
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextInt(0, 100), 100) << "max itself once in 2^32 draws";
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextPercentage(), 1.0f);
    EXPECT_EQ(GeneratorAboutToYield(0u).NextPercentage(), 0.0f);
    // The full int range wraps to a distance of 1.
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextInt(INT32_MIN, INT32_MAX), INT32_MIN + 1);
}

TEST(Pcg32, UnseededGeneratorsDiffer) {
    Pcg32 a;
    Pcg32 b;
    EXPECT_NE(a.NextUInt32(), b.NextUInt32());
}

}  // namespace
}  // namespace Platform
