#include <gtest/gtest.h>

#include "game/quest/DailyQuestProgressView.h"
#include "game/quest/DailyQuestService.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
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

    // The quest row as the quest popup shows it, drawn off screen: its counter reads the new count
    // and its bar is filled in the bar's colour.
    Platform::Engine::GameObject& canvas = Platform::Engine::GameObject::Create("QuestRowCanvas");
    canvas.AddComponent<Platform::Engine::RectTransform>();
    auto& overlay = canvas.AddComponent<Platform::Engine::Canvas>();
    overlay.SetSortingLayerName("TutorialOverlay");   // over the level's end screen
    overlay.SetSortingOrder(30000);
    auto& row = Platform::Engine::GameObject::Instantiate(DailyQuestProgressView::MakeTemplate(), &canvas);
    MenuDailyQuestProgressViewData data;
    data.ProgressData = *top;
    row.Initialize(data);
    row.StartInitialAnimations(0);
    StepFrames(90);
    EXPECT_NE(row.progressText->GetText().find("1/1"), std::string::npos) << row.progressText->GetText();
    Platform::Engine::Image* fill = row.progressBarView->progressBarImage;
    const auto area = fill->GetGameObject().GetRectTransform()->WorldRect();
    ASSERT_GT(area.width, 100) << "the bar filled";
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    const auto pixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(area.x + area.width * 0.1f),
                                                            static_cast<int>(area.y + area.height / 2));
    const auto colour = fill->GetColor();
    EXPECT_NEAR(pixel.r, colour.r * 255, 8);
    EXPECT_NEAR(pixel.g, colour.g * 255, 8);
    EXPECT_NEAR(pixel.b, colour.b * 255, 8);
}

}  // namespace
}  // namespace Game::Tests
