/*
 * Checks general helpers: weighted choice, number grouping, shuffling and button wiring, plus the
 * lookup of hint orb values. The random helpers are tested through repeated runs, with a fixed
 * seed where the exact distribution or order matters. The button test invokes the events directly
 * and records the calls in order.
 */
#include "game/shell/utilities/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/shell/utilities/HintOrbConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "game/tests/support/GameFixture.h"

namespace Game {
namespace {

TEST(Extensions, WeightedIndexFollowsTheWeights) {
    // Zero weights must never be chosen, at either end of the list.
    const std::array<std::int32_t, 3> onlyMiddle{0, 5, 0};
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Extensions::GetWeightedRandomIndex(onlyMiddle), 1);

    const std::array<std::int32_t, 2> even{1, 1};
    std::array<int, 2> counts{};
    for (int i = 0; i < 4000; ++i) ++counts[static_cast<std::size_t>(Extensions::GetWeightedRandomIndex(even))];
    // Equal weights should give about 2000 each. The limit lies more than nine standard deviations
    // below that, so chance practically never fails the test.
    EXPECT_GT(counts[0], 1700);
    EXPECT_GT(counts[1], 1700);

    const std::array<std::int32_t, 2> zeros{0, 0};
    // Index 0 is also the answer when no weight is positive or there are no weights, so a caller
    // with an empty list must check before using it.
    EXPECT_EQ(Extensions::GetWeightedRandomIndex(zeros), 0);
    EXPECT_EQ(Extensions::GetWeightedRandomIndex({}), 0);
}

// Separators go between groups of three digits from 1000 upwards, up to the largest 32-bit value.
// Negative numbers are written without any: -12345 stays as it is.
TEST(Extensions, SeparateThousands) {
    const std::pair<std::int32_t, const char*> dots[] = {
        {1234567, "1.234.567"}, {1000, "1.000"}, {0, "0"}, {-5, "-5"}, {-12345, "-12345"}, {100000, "100.000"}};
    for (const auto& [value, text] : dots) EXPECT_EQ(Extensions::SeparateThousands(value, "."), text);
    EXPECT_EQ(Extensions::SeparateThousands(999, ","), "999");
    EXPECT_EQ(Extensions::SeparateThousands(2147483647, " "), "2 147 483 647");
}

TEST(Extensions, ShuffleKeepsTheElementsAndLeavesShortListsAlone) {
    std::vector<int> one{7};
    // The list is shuffled in place and returned by reference; comparing addresses shows that no
    // copy is made.
    EXPECT_EQ(&Extensions::Shuffle(one), &one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::array<int, 1> single{3};
    EXPECT_EQ(&Extensions::Shuffle(single), &single);
    EXPECT_EQ(single[0], 3);
    std::vector<int> none;
    EXPECT_TRUE(Extensions::Shuffle(none).empty());

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    bool moved = false;
    // A correct shuffle may by chance return the sorted order, once in 40320 tries, so a single
    // unchanged result is no failure. The loop ends at the first change and checks after each
    // attempt that no element was lost or doubled.
    for (int attempt = 0; attempt < 20 && !moved; ++attempt) {
        Extensions::Shuffle(many);
        moved = !std::is_sorted(many.begin(), many.end());
        std::vector<int> sorted = many;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_TRUE(moved);
}

// Every order of four elements comes out equally often from the engine's seeded random source; a
// swap with any element at each step (instead of one not yet placed) would favour some orders.
TEST(Extensions, ShuffleGivesEveryOrderEquallyOftenFromTheSeededEngineRandom) {
    // The fixed seed makes the counts the same on each run, so the statistical limit below cannot
    // fail now and then.
    Platform::Engine::Random::InitState(20240611);
    std::map<std::vector<int>, int> counts;
    constexpr int Shuffles = 48000;
    for (int i = 0; i < Shuffles; ++i) {
        std::vector<int> items{0, 1, 2, 3};
        ++counts[Extensions::Shuffle(items)];
    }
    // Four elements have 4! = 24 orders. An order that never came up would have no entry in the
    // map, and its deviation would be missing from the sum below.
    ASSERT_EQ(counts.size(), 24u);
    const double expected = Shuffles / 24.0;
    double chiSquare = 0;
    // Adds each order's squared deviation from the expected 2000, relative to 2000. A count of
    // 2100 adds 10000 / 2000 = 5.
    for (const auto& [order, count] : counts) chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 49.7);   // 23 degrees of freedom, 0.1 % tail

    // The same seed gives the same order again.
    Platform::Engine::Random::InitState(7);
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    Extensions::Shuffle(first);
    Platform::Engine::Random::InitState(7);
    std::vector<int> second{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Extensions::Shuffle(second), first);
}

using ExtensionsButtonTest = Tests::GameFixture;

TEST_F(ExtensionsButtonTest, SetButtonWiresTheThreeActionsAndMayReplaceTheOldOnes) {
    auto& button = Platform::Engine::GameObject::Create("Button").AddComponent<Lanmere::Tandrel::View::Button>();
    std::vector<std::string> calls;
    auto note = [&calls](const char* what) {
        return Lanmere::Tandrel::Listener<void()>::FromCallable([&calls, what] { calls.emplace_back(what); });
    };
    button.ButtonClickEvent += note("old");
    // With false the new actions are added behind the existing ones, so "old" still runs, and runs
    // first.
    Extensions::SetButton(button, note("click"), note("press"), note("release"), false);
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(button.ButtonClickEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"old", "click"}));

    calls.clear();
    // With true the earlier listeners are dropped from all three events before the new ones are
    // added. Otherwise "old", "click", "press" and "release" would show up among the calls.
    Extensions::SetButton(button, note("click2"), note("press2"), note("release2"), true);
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(button.ButtonClickEvent);
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(button.PointerDownEvent);
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(button.PointerUpEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"click2", "press2", "release2"}));
}

// Of picks one source's value out of the given table. A source has its own value in each table:
// CellFound gives 30 for the movement offset and 0.75 for the delay.
TEST(HintOrbConstants, RowsBySource) {
    const HintOrbConstants constants;
    EXPECT_FLOAT_EQ(HintOrbConstants::Of(constants.spawnPositionYOffsets, HintUsageSource::ExtraWordReward), 0.25f);
    EXPECT_FLOAT_EQ(HintOrbConstants::Of(constants.initialMovementYOffset, HintUsageSource::CellFound), 30.0f);
    EXPECT_FLOAT_EQ(HintOrbConstants::Of(constants.movementDuration, HintUsageSource::BoosterTutorial), 0.25f);
    EXPECT_FLOAT_EQ(HintOrbConstants::Of(constants.delay, HintUsageSource::CellFound), 0.75f);
    EXPECT_FLOAT_EQ(HintOrbConstants::Of(constants.spawnPositionXOffsets, HintUsageSource::HintButton), 0.0f);
}

}  // namespace
}  // namespace Game
