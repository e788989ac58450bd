#include "framework/tools/PCGRandom.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "framework/tests/support/PCGRandomStates.h"

namespace Lanmere::Tandrel::Tools {
namespace {

TEST(PCGRandom, ReproducesThePublishedReferenceOutputs) {
    PCGRandom random(0u, 0u);
    random.Initialize(42, 54);
    EXPECT_EQ(random.NextUInt32(), 0xA15C02B7u);
    EXPECT_EQ(random.NextUInt32(), 0x7B47F409u);
    EXPECT_EQ(random.NextUInt32(), 0xBA1D3330u);

    PCGRandom seeded(42);
    EXPECT_EQ(seeded.NextUInt32(), 0xC2F57BD6u);
    EXPECT_EQ(seeded.NextUInt32(), 0x6B07C4A9u);
}

TEST(PCGRandom, ConstantsAreTheSystemsOwn) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PCGRandom::NORMALIZER_CONSTANT), 0x3DF0000000100000ull);
    EXPECT_EQ(2 * PCGRandom::SHIFTED_INCREMENT + 1, 1442695040888963407ull);
    // The seed −1 widens with its sign to 2^64 − 1.
    PCGRandom minusOne(-1);
    PCGRandom widened(~0ull, PCGRandom::SHIFTED_INCREMENT);
    EXPECT_EQ(minusOne.NextUInt32(), widened.NextUInt32());
}

struct NextIntCase {
    std::int32_t min;
    std::int32_t max;
    std::vector<std::int32_t> expected;  // from a fresh PCGRandom(42)
};

class PCGRandomNextIntTest : public ::testing::TestWithParam<NextIntCase> {};

TEST_P(PCGRandomNextIntTest, SeededDrawsAreFixed) {
    PCGRandom random(42);
    std::vector<std::int32_t> drawn;
    for (std::size_t i = 0; i < GetParam().expected.size(); ++i) drawn.push_back(random.NextInt(GetParam().min, GetParam().max));
    EXPECT_EQ(drawn, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PCGRandomNextIntTest,
                         ::testing::Values(NextIntCase{0, 100, {76, 41, 44, 26}},
                                           NextIntCase{10, 5, {13, 12, 12, 11}},  // above min, never in 5..10
                                           NextIntCase{7, 7, {7, 7, 7}}));

TEST(PCGRandom, AnEmptyRangeStillAdvances) {
    PCGRandom a(42);
    PCGRandom b(42);
    EXPECT_EQ(a.NextInt(7, 7), 7);
    b.NextUInt32();
    EXPECT_EQ(a.NextUInt32(), b.NextUInt32());
}

TEST(PCGRandom, BoundedDrawsReachBothEnds) {
    PCGRandom low = Tests::GeneratorAboutToYield(0u);
    PCGRandom high = Tests::GeneratorAboutToYield(0xFFFFFFFFu);
    EXPECT_EQ(low.NextUInt(), 0u);
    EXPECT_EQ(high.NextUInt(), 4294967295u);
    EXPECT_EQ(Tests::GeneratorAboutToYield(0xFFFFFFFFu).NextInt(0, 100), 100) << "max itself once in 2^32 draws";
    EXPECT_EQ(Tests::GeneratorAboutToYield(0xFFFFFFFFu).NextPercentage(), 1.0f);
    EXPECT_EQ(Tests::GeneratorAboutToYield(0u).NextPercentage(), 0.0f);
    // The full int range wraps to a distance of 1.
    EXPECT_EQ(Tests::GeneratorAboutToYield(0xFFFFFFFFu).NextInt(INT32_MIN, INT32_MAX), INT32_MIN + 1);
}

TEST(PCGRandom, UnseededGeneratorsDiffer) {
    PCGRandom a;
    PCGRandom b;
    EXPECT_NE(a.NextUInt32(), b.NextUInt32());
    EXPECT_EQ(&PCGRandom::Default(), &PCGRandom::Default());
}

}  // namespace
}  // namespace Lanmere::Tandrel::Tools
