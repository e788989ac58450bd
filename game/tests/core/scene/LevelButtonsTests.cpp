/*
 * Loads the real level scene through the engine's scene manager and checks its buttons: which
 * context holds which, when they take taps, what the back button does, and where they stand on the
 * screen. A test prepares the player and the remote values, calls LoadLevel, steps frames and then
 * finds controllers by walking the context tree through UI(), Wide() and Narrow(). Remote values
 * and inventory are read as a level is built or played, so a test that changes the remote values
 * loads the level again. The picture tests draw the scene twice, with and without the buttons, and
 * compare pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/context/SceneContextCreator.h"
#include "framework/ui/Button.h"
#include "game/core/scene/GameScene.h"
#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/core/scene/GameplayButtonConnectorNarrow.h"
#include "game/core/scene/GameplayButtonConnectorWide.h"
#include "game/core/scene/InGameRewardedButtonController.h"
#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/UserActionLogger.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/tutorial/HintTutorialController.h"
#include "game/tutorial/MultipleHintTutorialController.h"
#include "game/ui/buttons/BackButtonController.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/ExtraWordsButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/InGameRewardedButtonView.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/popups/StandInPopups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::ServiceType;
using Platform::Engine::GameObject;

// The "Game" scene with its two button contexts, loaded through the engine on a project context
// with the board's and the level logic's services; an empty "Menu" scene for the back button.
class LevelButtonsTest : public BoardFixture {
protected:
    LevelButtonsTest() {
        // Remote values, sorting layers and both scenes are set up before Project() builds the
        // project context, so everything is in place when a test loads its first level.
        PlainRemote();
        CanvasOrderHelper::AddEngineSortingLayers();
        GameScene::Register(App().Scenes());
        App().Scenes().Register("Menu", [] {});
        Project();
    }

    void InstallProject(Context& context) override {
        // The board's services come first; the rest are those the level scene needs beyond a bare
        // board.
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        context.Register<BackgroundService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew();
        context.Register<AdController>().FromNew();
    }

    // A player past the booster and extra-word tutorials, holding some of each.
    void Seasoned() {
        auto& player = Resolve<PlayerInventory>();
        // One of each tutorial item marks that tutorial as done, so no tutorial holds a button
        // back. Called before LoadLevel, so the buttons find these amounts when they are built.
        player.Add<HintTutorialItem>(1, "test");
        player.Add<MultipleHintTutorialItem>(1, "test");
        player.Add<ExtraWordTutorialItem>(1, "test");
        player.Add<HintItem>(3, "test");
        player.Add<MultipleHintItem>(2, "test");
        player.Add<CoinItem>(250, "test");
    }
    Context& LoadLevel(int level = 100) {
        // The level number has to be set first, because the scene is built during LoadScene. The
        // new context can be read as soon as that call returns, without a step.
        SetLevelNumber(level);
        App().Scenes().LoadScene(GameScene::SceneName);
        scene_ = &Lanmere::Tandrel::SceneContextCreator::SceneContext();
        return *scene_;
    }
    // The contexts are found by position: the UI is the scene's first child, the wide and narrow
    // button contexts are the UI's third and fourth. Adding or reordering child contexts shifts
    // these indexes; the first test checks the count and both names to catch that. Valid only
    // after LoadLevel.
    Context& UI() { return *scene_->ChildContexts().at(0); }
    Context& Wide() { return *UI().ChildContexts().at(2); }
    Context& Narrow() { return *UI().ChildContexts().at(3); }
    template <class T>
    static T* Find(Context& context) {
        // The last argument makes the lookup optional: a missing binding gives nullptr, which the
        // tests for absent controllers rely on.
        return context.template Resolve<T>(nullptr, ServiceType::DEFAULT_ID, false);
    }
    static void Tap(BaseSoviButtonView& view) {
        // Steps no time, so a caller can look at the state right after the click.
        Platform::Engine::PointerEventData data;
        view.Button()->OnPointerDown(data);
        view.Button()->OnPointerUp(data);
        view.Button()->OnPointerClick(data);
    }

    // The context of the last level loaded, null before that. It belongs to the scene: after a
    // change to the menu, it and the controllers found through it must not be used until the next
    // LoadLevel.
    Context* scene_ = nullptr;
};

TEST_F(LevelButtonsTest, EachContextHoldsItsButtonsAndItsConnectorUnderTheBaseAlone) {
    LoadLevel();
    ASSERT_EQ(UI().ChildContexts().size(), 4u);
    EXPECT_EQ(Wide().GetGameObject().Name(), "GameplayButtonsWide(Clone)");
    EXPECT_EQ(Narrow().GetGameObject().Name(), "GameplayButtonsNarrow(Clone)");
    EXPECT_NE(Find<HintButtonController>(Wide()), nullptr);
    EXPECT_NE(Find<MultipleHintButtonController>(Wide()), nullptr);
    EXPECT_NE(Find<InGameRewardedButtonController>(Wide()), nullptr);
    // The connectors are looked up by their base type, the only one they are bound under, and the
    // casts then show which kind each context got.
    auto* wide = Find<BaseButtonConnector>(Wide());
    auto* narrow = Find<BaseButtonConnector>(Narrow());
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    EXPECT_NE(dynamic_cast<GameplayButtonConnectorWide*>(wide), nullptr);
    EXPECT_NE(dynamic_cast<GameplayButtonConnectorNarrow*>(narrow), nullptr);
    EXPECT_EQ(Find<GameplayButtonConnectorWide>(Wide()), nullptr) << "published under the base only";
    EXPECT_EQ(Find<GameplayButtonConnectorNarrow>(Narrow()), nullptr);
    EXPECT_EQ(Find<HintButtonController>(Narrow()), nullptr) << "the hint buttons are the wide context's";
    auto* extraWords = Find<ExtraWordsButtonController>(Narrow());
    ASSERT_NE(extraWords, nullptr);
    EXPECT_EQ(dynamic_cast<ExtraWordsButtonView*>(extraWords->GetView()), nullptr)
        << "the plain view while the progressive extra words are off";
    // The level is left before the remote value changes, so that the next LoadLevel builds its
    // buttons from the new configuration.
    App().Scenes().LoadScene("Menu");
    Step();

    Remote("extra_words_config_v2", R"({"IsEnabled":true,"ExtraWordCount":10})");
    LoadLevel();
    // Looked up again, since the earlier pointer belonged to the scene that was left.
    extraWords = Find<ExtraWordsButtonController>(Narrow());
    ASSERT_NE(extraWords, nullptr);
    EXPECT_NE(dynamic_cast<ExtraWordsButtonView*>(extraWords->GetView()), nullptr) << "the progressive view";
    EXPECT_NE(extraWords->ProgressBar(), nullptr);
}

TEST_F(LevelButtonsTest, TheButtonsTakeTapsOnlyAfterTheFadeInAndBackSavesFadesOutAndLoadsTheMenu) {
    Seasoned();
    LoadLevel();
    StepFrames(20);   // the game start, the wheel built: every button switched off
    auto* back = Find<BackButtonController>(Narrow());
    auto* hint = Find<HintButtonController>(Wide());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(back->GetView()->ButtonInteractable());
    EXPECT_FALSE(hint->IsInteractable());
    EXPECT_FALSE(Find<CoinHolderViewController>(Narrow())->View()->ButtonInteractable());
    // A frame is 1/60 s, so 80 frames in all make about 1.33 s, enough for the level's start, the
    // delay and the fade.
    StepFrames(60);   // 0.75 s after the level began, and the fade itself
    EXPECT_TRUE(back->GetView()->ButtonInteractable());
    EXPECT_TRUE(hint->IsInteractable());
    EXPECT_TRUE(Find<CoinHolderViewController>(Narrow())->View()->ButtonInteractable());

    Tap(*back->GetView());
    auto& logger = *Find<UserActionLogger>(UI());
    // Both counts are taken right after the tap: logging and analytics happen at once and do not
    // wait for the fade.
    EXPECT_EQ(logger.backButtonClicks, 1);
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().backButtonUseEvents, 1);
    auto* alpha = Find<GameUIAlphaHelper>(UI());
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(alpha->canvasGroupNarrow, nullptr);
    const auto& background = Resolve<Tests::RecordingBackgroundAnimationService>().calls;
    EXPECT_NE(std::find(background.begin(), background.end(), "pause"), background.end());
    EXPECT_NE(SceneController::lastLoadedScene(), SceneType::MENU) << "the level UI fades out first";
    StepFrames(15);   // halfway through the level UI's half-second fade
    // 15 frames are 0.25 s, half of the fade, where the alpha is near the middle. The wide limits
    // only demand that it is under way and do not fix its curve.
    EXPECT_LT(alpha->canvasGroupNarrow->Alpha(), 0.9f);
    EXPECT_GT(alpha->canvasGroupNarrow->Alpha(), 0.1f);
    EXPECT_NE(SceneController::lastLoadedScene(), SceneType::MENU);
    // 32 frames since the tap make about 0.53 s, just past the 0.5 s fade, and only now may the
    // menu load.
    StepFrames(17);
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::MENU);
}

// Back out of a daily level goes to the menu in the levels' mode while the daily popup it would
// lead to opens nothing, as the daily stage's end does; with the popup built the daily mode stays
// for it.
TEST_F(LevelButtonsTest, BackFromADailyLevelLeavesTheDailyModeWhileItsPopupOpensNothing) {
    // Both states of the static switch run in one test; it is put back to false at the end so that
    // later tests find it closed.
    for (const bool popupOpens : {false, true}) {
        StandInPopups::Open() = popupOpens;
        LoadLevel();
        // Past the fade-in, because the back button ignores taps before it.
        StepFrames(80);
        auto* back = Find<BackButtonController>(Narrow());
        ASSERT_NE(back, nullptr);
        // Set after loading, so the level itself is built as an ordinary one and only the back
        // button sees the daily mode.
        LevelInfo::SetGameMode(GameMode::DailyMeta);   // as a daily level is entered
        Tap(*back->GetView());
        // The mode is settled at the tap itself, before the level UI has faded. The menu follows
        // in both cases.
        EXPECT_EQ(LevelInfo::GetGameMode(), popupOpens ? GameMode::DailyMeta : GameMode::Game) << popupOpens;
        StepFrames(32);
        EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::MENU) << popupOpens;
        // The mode is static too, and the next round has to load its level in the normal mode.
        LevelInfo::SetGameMode(GameMode::Game);
    }
    StandInPopups::Open() = false;
}

// A player who never met the booster tutorials: each hint button comes with its tutorial (shown, its
// tutorial playing, not yet done), the hint button on level 2, the multiple-hint button on the
// remote unlock level, and each stays hidden elsewhere until its tutorial plays.
TEST_F(LevelButtonsTest, TheHintButtonsShowWithTheirTutorials) {
    // Moves the unlock level to 30, so the cases can stand right on it and one below it.
    Remote("multiple_hint_parameters", R"({"UnlockLevel":30,"Price":300,"TutorialHintCount":1})");
    struct Case {
        int level;
        bool hint;
        bool multiple;
    };
    // Levels 1 and 29 lie just before the two tutorial levels and show neither button. Level 30
    // shows only the multiple-hint button, as the hint tutorial was never finished.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{29, false, false}, Case{30, false, true}}) {
        SCOPED_TRACE(c.level);
        LoadLevel(c.level);
        // 100 frames, about 1.67 s, let the level begin and a tutorial start before the buttons
        // are read.
        StepFrames(100);
        auto* hint = Find<HintButtonController>(Wide());
        auto* multiple = Find<MultipleHintButtonController>(Wide());
        EXPECT_EQ(hint->GetView()->GetGameObject().ActiveInHierarchy(), c.hint);
        EXPECT_EQ(multiple->GetView()->GetGameObject().ActiveInHierarchy(), c.multiple);
        auto* tutorial = Find<HintTutorialController>(Wide());
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->IsActive(), c.hint) << "the hint button shows with its tutorial";
        auto* moon = Find<MultipleHintTutorialController>(Wide());
        ASSERT_NE(moon, nullptr);
        EXPECT_EQ(moon->IsActive(), c.multiple) << "the multiple-hint button shows with its tutorial";
        // The inventory is shared by all four cases, so a tutorial counted as done on level 2
        // would change what levels 29 and 30 show.
        EXPECT_FALSE(TutorialInfo::GetTutorialDone(HintTutorialItem{}));
        EXPECT_FALSE(TutorialInfo::GetTutorialDone(MultipleHintTutorialItem{}));
        App().Scenes().LoadScene("Menu");
        Step();
    }
}

// The in-game rewarded button is set up with the level: hidden when the remote parameters do not
// offer it; offered, it appears after its delay with its icon and answers a tap while no ad is ready
// with the loading toast.
TEST_F(LevelButtonsTest, TheRewardedButtonShowsWithItsIconWhenOfferedAndElseStaysHidden) {
    LoadLevel(12);
    StepFrames(100);
    auto* rewarded = Find<InGameRewardedButtonController>(Wide());
    ASSERT_NE(rewarded, nullptr);
    auto* view = dynamic_cast<InGameRewardedButtonView*>(rewarded->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy()) << "no parameters: not offered";
    App().Scenes().LoadScene("Menu");
    Step();

    Remote("ingame_rewarded_parameters_V4",
           R"({"isActive":1,"minLevel":10,"appearDelay":1,"rewardList":[{"type":0,"amount":1,"weight":1}],"popupOpenLimit":0})");
    LoadLevel(12);
    // 0.5 s after loading, half of the 1 s delay at most.
    StepFrames(30);
    // Found again for the new scene; the controller and view from the first load went with theirs.
    rewarded = Find<InGameRewardedButtonController>(Wide());
    view = dynamic_cast<InGameRewardedButtonView*>(rewarded->GetView());
    EXPECT_FALSE(view->ButtonInteractable()) << "waiting for its delay";
    // 150 frames or 2.5 s in all, which covers the level's start, the delay and the button's
    // intro.
    StepFrames(120);
    ASSERT_TRUE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(view->ButtonInteractable());
    ASSERT_NE(view->FrontImage(), nullptr);
    ASSERT_NE(view->FrontImage()->GetSprite(), nullptr);
    EXPECT_EQ(view->FrontImage()->GetSprite(), TemplateIcons::Icon("rewarded")) << "the rewarded icon";
    App().Scenes().LoadScene("Menu");
    Step();

    Remote("ingame_rewarded_parameters_V4", R"({"isActive":1,"minLevel":20,"appearDelay":1})");
    LoadLevel(12);
    // As long a wait as the one that showed the button above, so it is the minimum of 20 against
    // level 12 that keeps it hidden.
    StepFrames(150);
    EXPECT_FALSE(Find<InGameRewardedButtonController>(Wide())->GetView()->GetGameObject().ActiveInHierarchy())
        << "below its minimum level";
}

// The level's buttons around the wheel, drawn off-screen on a phone and on a wide window: each
// button's middle changes colour when the button is taken away.
class LevelButtonsPictureTest : public LevelButtonsTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelButtonsPictureTest, BackCoinsHintsAndExtraWordsShowAroundTheWheel) {
    // Set before the level loads, so the layout is made for this shape from the start.
    Platform::Engine::Screen::SetResolution(GetParam().first, GetParam().second);
    Seasoned();
    LoadLevel();
    StepFrames(150);
    auto* coins = Find<CoinHolderViewController>(Narrow());
    // The order counts: the position checks at the end use indexes 0 for back, 1 for coins, 2 for
    // the hint and 4 for the extra words. For the coins the image stands in for the whole view,
    // because its middle is sure to be painted if it is drawn.
    const std::vector<std::pair<const char*, Platform::Engine::GameObject*>> buttons = {
        {"back", &Find<BackButtonController>(Narrow())->GetView()->GetGameObject()},
        {"coins", &coins->View()->CoinImage()->GetGameObject()},
        {"hint", &Find<HintButtonController>(Wide())->GetView()->GetGameObject()},
        {"multiple hint", &Find<MultipleHintButtonController>(Wide())->GetView()->GetGameObject()},
        {"extra words", &Find<ExtraWordsButtonController>(Narrow())->GetView()->GetGameObject()},
    };
    auto shown = Platform::Engine::Tests::RenderOffscreen();
    // Optional: with the variable set, the picture is also written to that folder, for example as
    // level-buttons-390x844.png. The checks are the same either way.
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) {
        shown->SavePng(std::string(folder) + "/level-buttons-" + std::to_string(GetParam().first) + "x" +
                       std::to_string(GetParam().second) + ".png");
    }
    std::vector<Platform::Engine::Vector2> middles;
    for (const auto& [name, object] : buttons) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(object->ActiveInHierarchy());
        // The world rectangle is compared with the screen's width and later used to pick pixels,
        // so world units and pixels are taken as one and the same here.
        const auto area = object->GetComponent<Platform::Engine::RectTransform>()->WorldRect();
        EXPECT_GE(area.x, 0);
        EXPECT_LE(area.x + area.width, Platform::Engine::Screen::Width()) << "on the screen";
        middles.push_back({area.x + area.width / 2, area.y + area.height / 2});
        // Switched off only after its middle has been noted. By the end of the loop all five are
        // gone, ready for the second picture.
        object->SetActive(false);
    }
    // No frame is stepped between the two pictures, so nothing has animated and a difference at a
    // middle comes from the buttons taken away.
    auto hidden = Platform::Engine::Tests::RenderOffscreen();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i].first);
        const auto a = Platform::Engine::Tests::ScreenPixel(*shown, static_cast<int>(middles[i].x), static_cast<int>(middles[i].y));
        const auto b = Platform::Engine::Tests::ScreenPixel(*hidden, static_cast<int>(middles[i].x), static_cast<int>(middles[i].y));
        // The differences of the three channels are added up: 10, 10 and 15 give 35 and pass,
        // while a sum of 30 or less counts as unchanged.
        EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 30) << "the button is drawn";
    }
    // The hints stand right of the wheel, the extra words left of it, the back button and the
    // coins above everything.
    EXPECT_GT(middles[2].x, Platform::Engine::Screen::Width() / 2.0f);
    // Index 4, the extra words, has to lie in the left half, opposite the hint at index 2.
    EXPECT_LT(middles[4].x, Platform::Engine::Screen::Width() / 2.0f);
    // y grows upwards, so the top 15 percent is meant: above 717.4 on the 844 high phone and above
    // 680 on the 800 high window.
    EXPECT_GT(middles[0].y, Platform::Engine::Screen::Height() * 0.85f);
    EXPECT_GT(middles[1].y, Platform::Engine::Screen::Height() * 0.85f);
}

// A tall and a wide shape, as the layout has to hold in both.
INSTANTIATE_TEST_SUITE_P(Shapes, LevelButtonsPictureTest,
                         testing::Values(std::pair{390, 844}, std::pair{1280, 800}),
                         [](const auto& info) {
                             // Gives each case a readable name such as 390x844. The test framework
                             // accepts only letters, digits and underscores here, hence the x
                             // between the numbers.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace Game::Tests
