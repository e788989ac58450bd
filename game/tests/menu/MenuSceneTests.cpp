#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/GameScenes.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/startup/Initializer.h"

namespace Game {
namespace {

using Lanmere::Tandrel::SceneContextCreator;
using Platform::Engine::Color;
using Platform::Engine::Color32;

constexpr int LEVEL = 7;

// A later launch of the program on the fixture's manual clock: the tutorial level was completed
// earlier and the player is on level 7; the loader opens the menu (1080 x 1920 screen).
class MenuSceneTest : public Tests::GameFixture {
protected:
    MenuSceneTest() {
        GameInfo::SetFirstRun();
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(LEVEL));
        StartProgram(
            [](Platform::Engine::Application& app) {
                RegisterScenes(app.Scenes());
                Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(app);
                Lanmere::Tandrel::RootContextCreator::AddStartupHook(app);
            },
            "Loader");
        Platform::Engine::Screen::SetResolution(1080, 1920);
    }

    // Steps until the menu's play button is set up (at most `limit` frames); null when it is not.
    PlayButtonView* WaitForMenu(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (App().Scenes().ActiveSceneName() != "Menu") continue;
            PlayButtonView* view = SceneContextCreator::SceneContext().Resolve<PlayButtonView>();
            if (view != nullptr && view->text != nullptr && !view->text->GetText().empty()) return view;
        }
        return nullptr;
    }

    // The current set's colour of that slot.
    Color SetColor(const char* name) { return Resolve<SetService>().CurrentSet()->colorConfig.setColorDictionary.at(name); }

    static bool Near(Color32 pixel, Color color) {
        auto channel = [](std::uint8_t value, float expected) { return std::abs(value - expected * 255.0f) <= 1.5f; };
        return channel(pixel.r, color.r) && channel(pixel.g, color.g) && channel(pixel.b, color.b);
    }

    Tests::Finger finger{[this] { Step(); }};
};

TEST_F(MenuSceneTest, ALaterLaunchShowsThePlayButtonOnTheSetsColourAndATapPlaysThePlayersLevel) {
    PlayButtonView* view = WaitForMenu();
    ASSERT_NE(view, nullptr) << "no play button in the menu; active scene " << App().Scenes().ActiveSceneName();
    const auto log = CaptureLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) {
        return entry.Message.rfind("Menu scene opened", 0) == 0;
    }));
    EXPECT_EQ(view->text->GetText(), "Level 7");

    // Drawn off screen: the button in the middle of the screen in the set's colours, the set's
    // background colour around it.
    StepFrames(2);
    const auto area = view->GetGameObject().GetRectTransform()->WorldRect();
    const float middleX = area.x + area.width / 2;
    const float middleY = area.y + area.height / 2;
    EXPECT_NEAR(middleX, 540, 1);
    EXPECT_NEAR(middleY, 960, 1);
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    const Color buttonColor = SetColor("MainMenuLevelButtonBg");
    EXPECT_EQ(view->background->GetColor(), buttonColor);
    EXPECT_EQ(view->text->GetColor(), SetColor("MainMenuLevelButtonBgText"));
    const auto button = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(area.x + area.width * 0.03f),
                                                              static_cast<int>(middleY));
    EXPECT_TRUE(Near(button, buttonColor)) << "the play button's pixel " << int{button.r} << "," << int{button.g} << ","
                                           << int{button.b};
    const auto background = Platform::Engine::Tests::ScreenPixel(*frame, 20, 1900);
    EXPECT_TRUE(Near(background, SetColor("DarkPrimary")))
        << "the background's pixel " << int{background.r} << "," << int{background.g} << "," << int{background.b};

    // A tap on it plays the player's level in the game scene, in the normal game mode.
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    finger.Press({middleX, middleY});
    finger.Release();
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    BaseLevelService* levels = nullptr;
    for (int i = 0; i < 600 && levels == nullptr; ++i) {
        Step();
        if (App().Scenes().ActiveSceneName() != "Game") continue;
        const auto& children = SceneContextCreator::SceneContext().ChildContexts();
        if (children.empty()) continue;
        auto& logic = *children.at(0)->Resolve<BaseGameLogicController>();
        if (logic.CurrentLevel() != nullptr) levels = children.at(0)->Resolve<BaseLevelService>();
    }
    ASSERT_NE(levels, nullptr) << "no level in the game scene; active scene " << App().Scenes().ActiveSceneName();
    EXPECT_EQ(levels->LevelIndex(), LEVEL);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), LEVEL);
}

}  // namespace
}  // namespace Game
