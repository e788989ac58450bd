/*
 * Checks the stage table of the mini-game: its nine built-in rows, the clamping of indices, and
 * the way remote lists are laid over it. The table is static and overrides accumulate in it from
 * one ApplyRemoteConfig call to the next, so the fixture restores the built-in values after each
 * test.
 */
#include "game/minigame/MiniGameStageLayoutConfig.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/shell/parameters/MiniGameParameters.h"

namespace Game {
namespace {

struct Layout {
    int rows, columns, stones, moves;
    const char* header;
};

class MiniGameStageLayoutConfigTest : public ::testing::Test {
protected:
    // Without this reset, the prices and moves overridden in one test would still be in the table
    // when the next one runs.
    ~MiniGameStageLayoutConfigTest() override { MiniGameStageLayoutConfig::ResetForTests(); }

    // Copies the prices into a vector so that a whole row can be compared at once, with a readable
    // failure message.
    static std::vector<int> Costs() {
        const auto requirements = MiniGameStageLayoutConfig::GetStageRequirements();
        return {requirements.begin(), requirements.end()};
    }
    static std::vector<int> Moves() {
        std::vector<int> moves;
        for (const auto& stage : MiniGameStageLayoutConfig::Stages()) moves.push_back(stage.MoveCount);
        return moves;
    }
};

TEST_F(MiniGameStageLayoutConfigTest, TheNineBuiltInStages) {
    const Layout expected[] = {{2, 2, 6, 6, "Memory I"},      {2, 3, 8, 8, "Memory II"},     {2, 4, 10, 10, "Memory III"},
                               {2, 4, 12, 9, "Memory IV"},    {2, 4, 15, 8, "Memory V"},     {3, 4, 18, 14, "Memory VI"},
                               {3, 4, 22, 12, "Memory VII"},  {3, 4, 28, 11, "Memory VIII"}, {3, 4, 35, 10, "Memory IX"}};
    ASSERT_EQ(MiniGameStageLayoutConfig::StageCount(), 9);
    for (int i = 0; i < 9; ++i) {
        const MiniGameStageDefinition& stage = MiniGameStageLayoutConfig::GetStage(i);
        EXPECT_EQ(stage.StageIndex, i);
        EXPECT_EQ(stage.Rows, expected[i].rows) << i;
        EXPECT_EQ(stage.Columns, expected[i].columns) << i;
        EXPECT_EQ(stage.RequiredTempleStones, expected[i].stones) << i;
        EXPECT_EQ(stage.MoveCount, expected[i].moves) << i;
        EXPECT_EQ(stage.HeaderText, expected[i].header);
        EXPECT_FALSE(stage.DescriptionText.empty());
        // The price is available by two routes, the stage definition and GetStageCost, and both
        // must agree.
        EXPECT_EQ(MiniGameStageLayoutConfig::GetStageCost(i), expected[i].stones);
    }
    EXPECT_EQ(MiniGameStageLayoutConfig::GetStage(0).DescriptionText, "Begin with a gentle 2x2 board.");
    EXPECT_EQ(Costs(), (std::vector<int>{6, 8, 10, 12, 15, 18, 22, 28, 35}));
}

// Lookups do not fail on a bad index: -3 gives the first stage and 20 gives the last, index 8,
// with its price of 35.
TEST_F(MiniGameStageLayoutConfigTest, IndicesOutsideTheTableAreClamped) {
    EXPECT_EQ(MiniGameStageLayoutConfig::GetStage(-3).StageIndex, 0);
    EXPECT_EQ(MiniGameStageLayoutConfig::GetStage(20).StageIndex, 8);
    EXPECT_EQ(MiniGameStageLayoutConfig::GetStageCost(20), 35);
}

// Lists are applied position by position. Five prices replace those of stages 0 to 4, and stages 5
// to 8 keep 18, 22, 28 and 35.
TEST_F(MiniGameStageLayoutConfigTest, OverridesChangeTheListedStagesOnlyAndStay) {
    MiniGameParameters parameters;
    parameters.RequiredStoneArray = {1, 2, 3, 4, 5};
    MiniGameStageLayoutConfig::ApplyRemoteConfig(&parameters);
    EXPECT_EQ(Costs(), (std::vector<int>{1, 2, 3, 4, 5, 18, 22, 28, 35}));
    EXPECT_EQ(MiniGameStageLayoutConfig::GetStage(4).RequiredTempleStones, 5);
    EXPECT_EQ(Moves(), (std::vector<int>{6, 8, 10, 9, 8, 14, 12, 11, 10})) << "no move list, no change";

    // An empty list means no override, not a return to the built-in prices.
    parameters.RequiredStoneArray = {};
    parameters.MoveCountArray = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    MiniGameStageLayoutConfig::ApplyRemoteConfig(&parameters);
    EXPECT_EQ(Moves(), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28})) << "twelve entries: the last three ignored";
    EXPECT_EQ(Costs(), (std::vector<int>{1, 2, 3, 4, 5, 18, 22, 28, 35})) << "the earlier override is not undone";

    // One entry changes stage 0 alone, and the null parameters after it change nothing; the single
    // check below covers both calls.
    parameters.MoveCountArray = {7};
    MiniGameStageLayoutConfig::ApplyRemoteConfig(&parameters);
    MiniGameStageLayoutConfig::ApplyRemoteConfig(nullptr);
    EXPECT_EQ(Moves(), (std::vector<int>{7, 21, 22, 23, 24, 25, 26, 27, 28}));
}

}  // namespace
}  // namespace Game
