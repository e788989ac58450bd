#include <gtest/gtest.h>

#include "game/quest/DailyQuestService.h"
#include "game/tests/support/PlayFixture.h"

namespace Game::Tests {
namespace {

// The program as a player starts it, with the daily quest open from the first level: the tutorial
// level (a scene of its own, which the quest does not follow), then a level of the game scene,
// whose board words and end the quest counts.
class DailyQuestPlayTest : public PlayFixture {};

TEST_F(DailyQuestPlayTest, ALevelPlayedFromStartUpRaisesTheQuestRowsCounters) {
    StartGame();
    ASSERT_EQ(PlayLevels(1).levels, 1) << "the tutorial level";
    // Open from the first level on, with a first top quest of one level.
    auto& quests = Resolve<DailyQuestService>();
    quests.Parameters().minLevel = 0;
    quests.Parameters().topQuestRow[0].Count = 1;
    ASSERT_TRUE(quests.QuestsActive());
    const auto played = PlayLevels(1);
    ASSERT_EQ(played.levels, 1) << "stalled at " << played.stall;
    const auto& progress = *quests.QuestData()->Progress;
    EXPECT_EQ(progress.LevelCount, 1) << "the game scene's level";
    EXPECT_GE(progress.WordCount, 3);
    EXPECT_EQ(quests.GetUpdatedQuestCount(), 1) << "the first top quest is done";
    const auto top = quests.GetCurrentQuestProgressData(0);
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->MaxProgress, 1);
    EXPECT_EQ(top->Progress, 1);
    const auto bottom = quests.GetCurrentQuestProgressData(2);
    ASSERT_TRUE(bottom.has_value());
    EXPECT_EQ(bottom->Progress, progress.WordCount);
}

}  // namespace
}  // namespace Game::Tests
