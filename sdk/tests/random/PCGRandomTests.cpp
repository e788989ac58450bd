#include "sdk/core/random/PCGRandom.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace Lanmere::Corvane::Tools {
namespace {

// A generator whose next output is 0 or 2^32 − 1, made through the public seeding rule solved for
// a state with that XSH-RR output.
PCGRandom GeneratorAboutToYield(std::uint32_t output) {
    const std::uint64_t state = output == 0 ? 0ull : 0xFFFFC00008000000ull;
    constexpr std::uint64_t m = PCGRandom::MULTIPLIER;
    std::uint64_t inverse = m;  // Newton's iteration for the inverse modulo 2^64
    for (int i = 0; i < 5; ++i) inverse *= 2 - m * inverse;
    const std::uint64_t inc = 2 * PCGRandom::SHIFTED_INCREMENT + 1;
    return PCGRandom((state - inc) * inverse - inc, PCGRandom::SHIFTED_INCREMENT);
}

TEST(PCGRandom, ReproducesThePublishedReferenceOutputs) {
    PCGRandom random(0u, 0u);
    random.Initialize(42, 54);
    EXPECT_EQ(random.NextUInt32(), 0xA15C02B7u);
    EXPECT_EQ(random.NextUInt32(), 0x7B47F409u);
    EXPECT_EQ(random.NextUInt32(), 0xBA1D3330u);
    EXPECT_EQ(PCGRandom(42).NextUInt32(), 0xC2F57BD6u);
}

TEST(PCGRandom, ConstantsAreTheSystemsOwn) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PCGRandom::NORMALIZER_CONSTANT), 0x3DF0000000100000ull);
    EXPECT_EQ(2 * PCGRandom::SHIFTED_INCREMENT + 1, 1442695040888963407ull);
    PCGRandom minusOne(-1);  // widened with its sign to 2^64 − 1
    PCGRandom widened(std::uint64_t{~0ull});
    EXPECT_EQ(minusOne.NextUInt32(), widened.NextUInt32());
}

struct NextIntCase {
    std::int32_t min;
    std::int32_t max;
    std::vector<std::int32_t> expected;  // from a fresh PCGRandom(42)
};

void PrintTo(const NextIntCase& c, std::ostream* out) { *out << "NextInt(" << c.min << ", " << c.max << ")"; }

class PCGRandomNextIntTest : public ::testing::TestWithParam<NextIntCase> {};

TEST_P(PCGRandomNextIntTest, SeededDrawsAreFixed) {
    PCGRandom random(42);
    std::vector<std::int32_t> drawn;
    for (std::size_t i = 0; i < GetParam().expected.size(); ++i) drawn.push_back(random.NextInt(GetParam().min, GetParam().max));
    EXPECT_EQ(drawn, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PCGRandomNextIntTest,
                         ::testing::Values(NextIntCase{0, 100, {76, 41, 44, 26}},
                                           NextIntCase{10, 5, {13, 12, 12, 11}},
                                           NextIntCase{7, 7, {7, 7, 7}}));

// A digest of 1000 mixed draws per seed, recorded from the framework's generator: the SDK's class
// must give the same numbers for the same seeds.
TEST(PCGRandom, SameNumbersAsTheFrameworksGenerator) {
    struct Fingerprint {
        std::int32_t seed;
        std::uint64_t digest;
    };
    const Fingerprint recorded[] = {
        {0, 0x8DB5A99301BCB099ull},          {1, 0x23348C6672BBEBEBull},
        {-1, 0x3BEB5494CD17489Full},         {42, 0x3D246B5A9472E8BDull},
        {INT32_MAX, 0x988514D454911B69ull},  {INT32_MIN, 0x24C65E4967BF7615ull},
    };
    for (const auto& [seed, digest] : recorded) {
        PCGRandom random(seed);
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the drawn values
        for (int i = 0; i < 1000; ++i) {
            std::uint32_t value = 0;
            switch (i % 4) {
                case 0: value = random.NextUInt32(); break;
                case 1: value = static_cast<std::uint32_t>(random.NextInt(-50, 50)); break;
                case 2: value = random.NextUInt(1000); break;
                default: value = static_cast<std::uint32_t>(random.NextPercentage() * 10000.0f + 0.5f); break;
            }
            hash = (hash ^ value) * 1099511628211ull;
        }
        EXPECT_EQ(hash, digest) << "seed " << seed;
    }
}

TEST(PCGRandom, BoundedDrawsReachBothEnds) {
    EXPECT_EQ(GeneratorAboutToYield(0u).NextUInt(), 0u);
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextUInt(), 4294967295u);
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextInt(0, 100), 100) << "max itself once in 2^32 draws";
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextPercentage(), 1.0f);
    EXPECT_EQ(GeneratorAboutToYield(0u).NextPercentage(), 0.0f);
    EXPECT_EQ(GeneratorAboutToYield(0xFFFFFFFFu).NextInt(INT32_MIN, INT32_MAX), INT32_MIN + 1);
}

TEST(PCGRandom, DefaultIsOneSharedInstanceAndUnseededGeneratorsDiffer) {
    EXPECT_EQ(&PCGRandom::Default(), &PCGRandom::Default());
    PCGRandom a;
    PCGRandom b;
    EXPECT_NE(a.NextUInt32(), b.NextUInt32());
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
