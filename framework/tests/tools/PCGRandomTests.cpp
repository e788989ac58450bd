#include "framework/tools/PCGRandom.h"

#include <gtest/gtest.h>

// The number rules themselves are tested with the platform's Pcg32; these cases pin the framework's
// class to them.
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

TEST(PCGRandom, UnseededGeneratorsDiffer) {
    PCGRandom a;
    PCGRandom b;
    EXPECT_NE(a.NextUInt32(), b.NextUInt32());
    EXPECT_EQ(&PCGRandom::Default(), &PCGRandom::Default());
}

}  // namespace
}  // namespace Lanmere::Tandrel::Tools
