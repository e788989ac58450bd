#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/endgame/EndGameViewController.h"
#include "game/core/levels/Level.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/save/ISaveData.h"
#include "game/core/save/ISaveDataController.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/PlayFixture.h"
#include "game/ui/toasts/TextToastMessageView.h"
#include "game/ui/toasts/TextToastMessageViewController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

// A first launch: the loader hands over to the tutorial level, played in its own scene.
class PlayedLevelTest : public Tests::PlayFixture {
protected:
    PlayedLevelTest() { StartGame(); }
};

TEST_F(PlayedLevelTest, AFirstLaunchPlaysTheTutorialLevelBySwipesToItsEndAndOnToTheNextLevel) {
    Level* level = WaitForLevel();
    ASSERT_NE(level, nullptr) << "the game scene did not start a level; active scene "
                              << App().Scenes().ActiveSceneName();
    auto& inventory = Resolve<PlayerInventory>();
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), 0);   // the tutorial level
    const int foundBefore = inventory.Get<TotalFoundWordsNumberItem>();
    const auto& lastWords = RecordEvents<LastWordFoundEvent>();
    const auto& completed = RecordEvents<CompleteLevelEvent>();
    const std::string levelId = GameUI()->Resolve<BaseLevelService>()->LevelId();
    auto& save = *GameUI()->Resolve<ISaveDataController>();

    for (Word& word : level->Words) {
        const auto path = Tests::WordPath(*Wheel(), word.V);
        ASSERT_FALSE(path.empty()) << word.V << " cannot be spelled on the wheel";
        if (&word != &level->Words.back()) {
            EXPECT_TRUE(lastWords.empty());
            finger.Swipe(path);
            StepFrames(30);
            // Each found word is in the in-level save at once.
            const auto& saved = save.LoadGameData().GetFoundWords();
            EXPECT_NE(std::find(saved.begin(), saved.end(), word.V), saved.end()) << word.V;
        } else {
            finger.Swipe(path);
        }
        EXPECT_TRUE(word.Found) << word.V;
    }
    EXPECT_EQ(inventory.Get<TotalFoundWordsNumberItem>(), foundBefore + static_cast<int>(level->Words.size()));
    ASSERT_EQ(lastWords.size(), 1u);
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), 1);   // the next level is the player's now

    // The level's end: the save and the level cache go when the finish starts, the level is
    // complete after the level-end delay.
    for (int i = 0; i < 600 && completed.empty(); ++i) Step();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_FALSE(save.HasKey());
    EXPECT_FALSE(save.HasSavedGame(levelId));
    EXPECT_FALSE(GameUI()->Resolve<BaseLevelService>()->IsLevelCached(levelId));

    // The end-of-level screen moves on by itself while the set goes on: the next level is played
    // in a new game scene.
    Level* next = nullptr;
    bool titled = false;
    for (int i = 0; i < 2400 && next == nullptr; ++i) {
        Step();
        if (GameUI() == nullptr || Wheel() == nullptr) continue;
        if (GameUI()->Resolve<BaseLevelService>()->LevelId() == levelId) {
            const auto& screen = *GameUI()->Resolve<EndGameViewController>();
            titled = titled || !screen.TitleText().empty();
            continue;
        }
        if (Logic()->CurrentLevel() != nullptr && Wheel()->letterClickEnabled) next = Logic()->CurrentLevel();
    }
    ASSERT_NE(next, nullptr) << "no next level; active scene " << App().Scenes().ActiveSceneName();
    EXPECT_TRUE(titled) << "the end-of-level screen showed no title";
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), 1);
    EXPECT_FALSE(next->Words.empty());
    EXPECT_TRUE(std::none_of(next->Words.begin(), next->Words.end(), [](const Word& word) { return word.Found; }));
}

// A new player who taps single letters instead of swiping them is told to swipe: the third
// one-letter try brings the toast down from the top of the screen (drawn over the level), and a few
// seconds later it has gone up again by itself.
TEST_F(PlayedLevelTest, ThreeOneLetterTriesBringTheToastDownFromTheTopAndItLeavesByItself) {
    ASSERT_NE(WaitForLevel(), nullptr);
    auto* toasts = GameUI()->Resolve<TextToastMessageViewController>();
    ASSERT_NE(toasts, nullptr);
    const auto letter = Wheel()->GetLetters().at(0)->selfRectTransform->WorldPosition();
    const auto level = Platform::Engine::Tests::RenderOffscreen();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(toasts->view(), nullptr) << "no toast before the third try";
        finger.Press(letter);
        finger.Release();
        StepFrames(10);
    }
    auto* view = toasts->view();
    ASSERT_NE(view, nullptr) << "the third one-letter try shows a toast";
    StepFrames(90);   // slid down
    const auto area = view->animatedBgRect->WorldRect();
    const int x = static_cast<int>(area.x + area.width / 2);
    const int y = static_cast<int>(area.y + area.height / 2);
    EXPECT_GT(y, Platform::Engine::Screen::Height() * 0.85f) << "at the top of the screen";
    const auto shown = Platform::Engine::Tests::RenderOffscreen();
    const auto difference = [&](const auto& frame) {
        const auto a = Platform::Engine::Tests::ScreenPixel(*level, x, y);
        const auto b = Platform::Engine::Tests::ScreenPixel(*frame, x, y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_GT(difference(shown), 30) << "the toast is drawn over the level";
    StepFrames(6 * 60);
    EXPECT_EQ(toasts->view(), nullptr) << "the toast has gone by itself";
    EXPECT_LT(difference(Platform::Engine::Tests::RenderOffscreen()), 30) << "the level shows again where it was";
}

// The first run lasts until the tutorial level is complete. While it plays, its scene is both the
// last and the previous scene; a start that ended during the level finds the tutorial level again.
// Played through, the flag is set and the remote-configured initial coins are granted; the level
// after it has the tutorial level as its previous scene, and the next start opens the menu.
TEST_F(PlayedLevelTest, TheTutorialLevelEndsTheFirstRunAndTheNextStartOpensTheMenu) {
    ASSERT_NE(WaitForLevel(), nullptr);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "TutorialLevel");
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::TUTORIAL_LEVEL);
    EXPECT_EQ(SceneController::previousScene(), SceneType::TUTORIAL_LEVEL);
    finger.Swipe(Tests::WordPath(*Wheel(), Logic()->CurrentLevel()->Words.front().V));
    StepFrames(30);
    EXPECT_TRUE(GameInfo::IsFirstRun());

    StartGame();   // the app was closed during the level
    ASSERT_NE(WaitForLevel(), nullptr);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "TutorialLevel");
    const int initialCoins = RemoteConfigController::GetInitialCoin();
    ASSERT_GT(initialCoins, 0);   // the packaged default
    auto& inventory = Resolve<PlayerInventory>();
    const int coins = inventory.Get<CoinItem>();
    const Played played = PlayLevels(1);
    ASSERT_EQ(played.stall, "");
    EXPECT_FALSE(GameInfo::IsFirstRun());
    EXPECT_EQ(App().Preferences().GetInt(GameInfo::FIRST_RUN_KEY, 0), 1);
    EXPECT_EQ(inventory.Get<CoinItem>(), coins + initialCoins);
    EXPECT_EQ(inventory.Get<LevelNumberItem>(), 1);

    for (int i = 0; i < 2400 && App().Scenes().ActiveSceneName() != "Game"; ++i) Step();
    ASSERT_EQ(App().Scenes().ActiveSceneName(), "Game");
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::GAME);
    EXPECT_EQ(SceneController::previousScene(), SceneType::TUTORIAL_LEVEL);

    StartGame();
    for (int i = 0; i < 1200 && App().Scenes().ActiveSceneName() != "Menu"; ++i) Step();
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "Menu");
    EXPECT_TRUE(SceneController::IsMenuScene());
}

}  // namespace
}  // namespace Game
