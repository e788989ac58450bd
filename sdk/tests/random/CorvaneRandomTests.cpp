/*
 * Checks the length, the alphabet and the repeatability of the random hashes, for a seed passed in
 * and for the engine's shared random sequence.
 */
#include "sdk/core/random/CorvaneRandom.h"

#include <gtest/gtest.h>

#include "platform/engine/Random.h"

namespace Lanmere::Corvane::Tools {
namespace {

bool IsLowerHex(const std::string& text) {
    // An empty string passes too, so the callers check the length separately.
    return text.find_first_not_of(CorvaneRandom::HASH_GLYPHS) == std::string::npos;
}

TEST(CorvaneRandom, SeededHashIsReproducible) {
    const std::string first = CorvaneRandom::GetHash(8, 7);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_TRUE(IsLowerHex(first)) << first;
    EXPECT_EQ(CorvaneRandom::GetHash(8, 7), first);
    EXPECT_NE(CorvaneRandom::GetHash(8, 8), first);
    EXPECT_EQ(CorvaneRandom::GetHash(0, 7), "");
}

TEST(CorvaneRandom, SharedSourceHashUsesTheEnginesSequence) {
    EXPECT_EQ(CorvaneRandom::GetHash(0), "");
    Platform::Engine::Random::InitState(11);
    const std::string first = CorvaneRandom::GetHash(64);
    EXPECT_EQ(first.size(), 64u);
    EXPECT_TRUE(IsLowerHex(first)) << first;
    // Seeding again rewinds the shared sequence, so the same 64 glyphs come out; the last call is
    // not preceded by a reseed and must differ.
    Platform::Engine::Random::InitState(11);
    EXPECT_EQ(CorvaneRandom::GetHash(64), first);
    EXPECT_NE(CorvaneRandom::GetHash(64), first) << "the shared sequence moves on";
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
