#include "sdk/core/random/PCGRandom.h"

#include <gtest/gtest.h>

#include <cstdint>

// The number rules themselves are tested with the platform's Pcg32; these cases pin the SDK's class
// to them.
namespace Lanmere::Corvane::Tools {
namespace {

TEST(PCGRandom, ReproducesThePublishedReferenceOutputs) {
    PCGRandom random(0u, 0u);
    random.Initialize(42, 54);
    EXPECT_EQ(random.NextUInt32(), 0xA15C02B7u);
    EXPECT_EQ(random.NextUInt32(), 0x7B47F409u);
    EXPECT_EQ(random.NextUInt32(), 0xBA1D3330u);
    EXPECT_EQ(PCGRandom(42).NextUInt32(), 0xC2F57BD6u);
}

TEST(PCGRandom, TheSequenceDefaultsToTheShiftedIncrement) {
    PCGRandom minusOne(-1);  // widened with its sign to 2^64 − 1
    PCGRandom widened(std::uint64_t{~0ull});
    EXPECT_EQ(minusOne.NextUInt32(), widened.NextUInt32());
}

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

TEST(PCGRandom, DefaultIsOneSharedInstanceAndUnseededGeneratorsDiffer) {
    EXPECT_EQ(&PCGRandom::Default(), &PCGRandom::Default());
    PCGRandom a;
    PCGRandom b;
    EXPECT_NE(a.NextUInt32(), b.NextUInt32());
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
