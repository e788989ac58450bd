/*
 * Exercises the step that plays an animation before the first level of a set. One half loads the
 * whole game scene, places the player by level, set and highest animation seen, and then watches
 * the view, the claim popup, the inventories and the level start. The other half runs the step's
 * controller in a small popup scene, where the tests dictate the set and daily answers. In both,
 * the state must be in place before the scene loads, because the step decides at scene start
 * whether to play, skip or zoom the camera. Event listeners count what the step sends, and
 * stepping frames moves time forward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/SceneContextCreator.h"
#include "framework/ui/Button.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/scene/GameScene.h"
#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/SetStartAnimationItem.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/PreloadLevelEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/popups/IDailyCamAnimationStatus.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/ISetStartSetSource.h"
#include "game/ui/popups/SetStartAnimationController.h"
#include "game/ui/popups/SetStartAnimationView.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Rect;

// The "Game" scene loaded through the engine with the claim popup and the set-start step its game
// screen registers, on a 390 x 844 screen; the player stands at the level and set the test sets.
class SetStartTest : public BoardFixture {
protected:
    SetStartTest() {
        PlainRemote();
        CanvasOrderHelper::AddEngineSortingLayers();
        GameScene::Register(App().Scenes());
        App().Scenes().Register("Elsewhere", [] {});
    }

    // The base fixture's bindings go in first, then the services the game scene needs on top of
    // them. The two configs are registered by address, so they stay members of the fixture.
    void InstallProject(Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        context.Register<BackgroundService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        // One registration under two types: Stand() reloads the set through SetService, and the
        // step reads it as ISetStartSetSource.
        context.Register<SetService>().FromNew().ToSelf().To<ISetStartSetSource>();
        context.Register<AdController>().FromNew();
        context.Register<CanvasOrderHelper>().FromNew().NonLazy();
        context.Register<BannerController>().FromNew().To<IBannerController>().ToSelf();
        context.Register<LifecycleSegmentationService>().FromNew();
        context.Register<GameIconConfig>().FromInstance(&icons);
        RewardViewTemplates::Fill(rewards);
        context.Register<RewardPrefabConfig>().FromInstance(&rewards);
    }

    // The player at `level` in `set`, the set-start animation seen up to `seen`.
    void Stand(int level, int set, int seen) {
        SetLevelNumber(level);
        auto& player = Resolve<PlayerInventory>();
        // Adds the difference to the current count, so a second Stand() in the same test also
        // lands on the given values. After Stand(16, 1, 1), Stand(17, 2, 1) adds 1 to the set and
        // 0 to the seen count.
        player.Add<SetNumberItem>(set - player.Get<SetNumberItem>(), "test");
        player.Add<SetStartAnimationItem>(seen - player.Get<SetStartAnimationItem>(), "test");
        Resolve<SetService>().LoadCurrentSet();   // as the completed set's last level does
    }
    // Loads the game scene and steps its first frames; then records the set start's end there.
    void Load() {
        Platform::Engine::Screen::SetResolution(390, 844);
        SceneController::LoadGame();
        // The set-start controller and the claim popup are resolved from this child context, not
        // from the scene context itself. Each Load() points ui_ at the newest scene.
        ui_ = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0);
        // Listening starts once LoadGame() has returned, so an event sent inside that call is not
        // counted. The listeners of a second Load() add to the same counter and list.
        ui_->FollowEvent<SetStartAnimationFinishedEvent>(
            Lanmere::Tandrel::Listener<void(const SetStartAnimationFinishedEvent&)>::FromCallable(
                [finished = finished_](const SetStartAnimationFinishedEvent&) { ++*finished; }, "finished"),
            nullptr, 0);
        ui_->FollowEvent<ClaimPopupOpenEvent>(
            Lanmere::Tandrel::Listener<void(const ClaimPopupOpenEvent&)>::FromCallable(
                [claims = claims_](const ClaimPopupOpenEvent& claim) { claims->push_back(claim); }, "claims"),
            nullptr, 0);
        // These five frames are already part of the view's time on screen; a test that counts
        // frames from the opening has to subtract them.
        StepFrames(5);
    }
    // Needs a Load() first, as ui_ is null until then.
    SetStartAnimationController& Controller() { return *ui_->Resolve<SetStartAnimationController>(); }
    // Null when no view is open, which is how the tests tell a closed or skipped popup from a
    // shown one.
    SetStartAnimationView* Shown() { return dynamic_cast<SetStartAnimationView*>(Controller().view()); }
    ClaimPopupView* Claim() { return dynamic_cast<ClaimPopupView*>(ui_->Resolve<ClaimPopupViewController>()->view()); }
    bool LevelStarted() {
        auto* logic = ui_->Resolve<BaseGameLogicController>();
        return logic != nullptr && logic->CurrentLevel() != nullptr;
    }
    // A failed ASSERT leaves only this helper; the calling test runs on. The button must already
    // be interactable, so the caller first steps past the claim popup's own wait.
    void TapClaim() {
        ClaimPopupView* claim = Claim();
        ASSERT_NE(claim, nullptr);
        ASSERT_TRUE(claim->closeButtonPanel->Interactable());
        claim->closeButtonPanel->Press();
    }

    GameIconConfig icons;
    RewardPrefabConfig rewards;
    Context* ui_ = nullptr;
    // Held by shared pointer because the listeners keep their own copies, so the counter and the
    // list live as long as any listener that writes to them.
    std::shared_ptr<int> finished_ = std::make_shared<int>(0);
    std::shared_ptr<std::vector<ClaimPopupOpenEvent>> claims_ = std::make_shared<std::vector<ClaimPopupOpenEvent>>();
};

TEST_F(SetStartTest, TheFirstLevelPlaysTheAnimationGrantsNothingAndThenStartsTheLevel) {
    Stand(1, 1, 0);
    Load();
    SetStartAnimationView* view = Shown();
    ASSERT_NE(view, nullptr) << "the set-start view opened";
    // The seen count rises while the view is still on screen, not when the animation ends.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetStartAnimationItem>(), 1);
    EXPECT_EQ(view->locationText->GetText(), Lanmere::Corvane::Tools::Localization::GetText("SetName_1"));
    EXPECT_EQ(view->descriptionText->GetText(), Lanmere::Corvane::Tools::Localization::GetText("SetSlogan_1"));
    EXPECT_TRUE(view->logoImage->GetGameObject().ActiveSelf()) << "the logo on the first set";
    EXPECT_FALSE(LevelStarted());
    // Comparing the whole list also shows that the view was reported once and that no other screen
    // was.
    EXPECT_EQ(analytics_.screenViews,
              std::vector<AnalyticsScreenType>{AnalyticsScreenType::SetStartView});

    StepFrames(60 * 4);   // the animation ends, the view closes
    EXPECT_EQ(*finished_, 1);
    EXPECT_TRUE(claims_->empty()) << "no chapter reward on the first set";
    // A set reward is put into the chest inventory when it is granted, so a zero here proves that
    // nothing was granted behind a missing popup.
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 0);
    EXPECT_EQ(Controller().view(), nullptr);
    EXPECT_EQ(Controller().HeldStream(), nullptr) << "the step ended";
    EXPECT_TRUE(LevelStarted());
}

// Taps count only after the wait (1 s on the first set, 0.2 s on any other); a later tap ends the
// animation at once, once, with one "tap_to_skip" report.
struct TapWaitCase {
    // The arguments of Stand().
    int level, set, seen;
    int ignoredAt, takenAt;   // frames after the view opened
};
class SetStartTapTest : public SetStartTest, public ::testing::WithParamInterface<TapWaitCase> {};

TEST_P(SetStartTapTest, ATapAfterTheWaitEndsTheAnimationOnceAndIsReported) {
    const TapWaitCase& c = GetParam();
    Stand(c.level, c.set, c.seen);
    Load();
    ASSERT_NE(Shown(), nullptr);
    // Load() has already stepped 5 frames, so the total from here matches the frame given in the
    // case.
    StepFrames(c.ignoredAt - 5);
    Shown()->skipButton->Press();
    EXPECT_FALSE(Shown()->AnimationEnded()) << "too early";
    StepFrames(c.takenAt - c.ignoredAt);
    Shown()->skipButton->Press();
    EXPECT_TRUE(Shown()->AnimationEnded());
    // The animation has ended by now; this extra press must not send a second report.
    Shown()->skipButton->Press();
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().tapToSkips, 1);
    StepFrames(60 * 4);
    // At most one rather than exactly one: a set with a reward holds its finish back until the
    // claim is closed, and this test never closes a claim.
    EXPECT_LE(*finished_, 1);
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().tapToSkips, 1);
}
// At 60 frames a second the 1 s wait ends at frame 60, between 55 and 75, and the 0.2 s wait ends
// at frame 12, between 10 and 24.
INSTANTIATE_TEST_SUITE_P(Sets, SetStartTapTest,
                         ::testing::Values(TapWaitCase{1, 1, 0, 55, 75}, TapWaitCase{17, 2, 1, 10, 24}));

TEST_F(SetStartTest, TheFirstLevelOfSetFiveTakesTheLastRewardThroughTheClaimPopupAndTheTapStartsTheLevel) {
    // The player enters set 5, so the reward is the one for set 4. The list has just three
    // entries, and past its end the last one applies: 40 coins.
    Remote("set_reward_parameters_v2",
           R"({"SetRewards":[{"rewardType":3,"rewardAmount":10},{"rewardType":0,"rewardAmount":2},{"rewardType":3,"rewardAmount":40}]})");
    // Sets are 16 levels long in these cases: set 2 opens at level 17, and set 5 at 1 + 4 x 16 =
    // 65.
    Stand(65, 5, 4);
    Load();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Shown()->logoImage->GetGameObject().ActiveSelf());
    StepFrames(60 * 4);   // the animation's end grants the reward
    ASSERT_EQ(claims_->size(), 1u);
    const ClaimPopupOpenEvent& claim = claims_->front();
    EXPECT_EQ(claim.ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 40}})) << "set 4's entry";
    EXPECT_EQ(claim.Screen, "ChapterChange");
    EXPECT_EQ(claim.ConsumableSource, ConsumableSource::ChapterReward);
    EXPECT_TRUE(claim.OnTop);
    EXPECT_TRUE(claim.HasFade);
    EXPECT_EQ(claim.Order, 105);
    // The title may be any of the controller's keys, so the test checks membership and not one
    // fixed text.
    const auto& keys = SetStartAnimationController::_claimPopupKeys;
    EXPECT_NE(std::find_if(keys.begin(), keys.end(), [&](const char* key) { return claim.TitleTextKey == key; }), keys.end());
    // Already raised although the claim is still open: the animation counts as seen whether or not
    // the reward has been taken.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetStartAnimationItem>(), 5);
    EXPECT_EQ(*finished_, 0) << "the level waits for the claim";
    EXPECT_EQ(Controller().view(), nullptr) << "the set-start view closed 0.2 s after the claim opened";
    ASSERT_NE(Claim(), nullptr);
    EXPECT_FALSE(LevelStarted());

    StepFrames(60 * 3);   // the claim takes the tap after its wait
    // Read just before the tap, so the check below measures what the claim itself moves into the
    // player's inventory, whatever the player held before.
    const int coins = Resolve<PlayerInventory>().Get<CoinItem>();
    TapClaim();
    StepFrames(60);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), coins + 40);
    EXPECT_EQ(*finished_, 1);
    EXPECT_TRUE(LevelStarted());
    // After the claim the player stays in the game scene; the detour through the menu belongs to
    // the case where another game scene came before.
    EXPECT_NE(SceneController::lastLoadedScene(), SceneType::MENU);
}

TEST_F(SetStartTest, TheFinishRunsOnceHoweverOftenTheClaimCallsBack) {
    Remote("set_reward_parameters_v2", R"({"SetRewards":[{"rewardType":3,"rewardAmount":25}]})");
    Stand(17, 2, 1);
    Load();
    StepFrames(60 * 4);
    ASSERT_EQ(claims_->size(), 1u);
    // Calls the stored event's callback directly, without the popup's button. The first call runs
    // the finish; the second must do nothing, or the level would be started twice.
    claims_->front().OnClose();
    claims_->front().OnClose();
    StepFrames(2);
    EXPECT_EQ(*finished_, 1);
}

TEST_F(SetStartTest, AfterAnotherGameSceneTheClaimLoadsTheMenuWithoutStartingTheLevel) {
    Remote("set_reward_parameters_v2", R"({"SetRewards":[{"rewardType":3,"rewardAmount":25}]})");
    // Level 16 is the last of set 1, as level 17 opens set 2, so this first scene shows no
    // animation.
    Stand(16, 1, 1);
    Load();   // a level of set 1, which is no set's first
    // Moves the player on while the first scene is still loaded, as happens when one level leads
    // straight to the next.
    Stand(17, 2, 1);
    Load();   // the next scene is a game scene again
    ASSERT_EQ(SceneController::previousScene(), SceneType::GAME);
    // 420 frames in one go: four seconds for the animation and three for the claim popup to accept
    // a tap, the same spans the set five test steps separately.
    StepFrames(60 * 7);
    TapClaim();
    StepFrames(60);
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::MENU);
    // The counter covers both scenes from the moment each Load() began to listen, so zero means
    // that the second scene sent no finish even after its claim was closed.
    EXPECT_EQ(*finished_, 0);
}

// With no entry to fall back on there is no claim to wait for, so the step finishes by itself as
// it does on the first set. The seen count still rises, which keeps the animation from playing
// again.
TEST_F(SetStartTest, AnEmptyRewardListGrantsNothingAndStartsTheLevel) {
    Remote("set_reward_parameters_v2", R"({"SetRewards":[]})");
    Stand(17, 2, 1);
    Load();
    StepFrames(60 * 4);
    EXPECT_TRUE(claims_->empty());
    EXPECT_EQ(*finished_, 1);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetStartAnimationItem>(), 2) << "shown once for the set";
    EXPECT_TRUE(LevelStarted());
}

// A level that is not its set's first, and a set whose animation was seen, start at once.
struct SkipCase {
    int level, set, seen;
};
class SetStartSkipTest : public SetStartTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SetStartSkipTest, NoPopupAndTheStepEndsAtOnce) {
    Stand(GetParam().level, GetParam().set, GetParam().seen);
    Load();
    EXPECT_EQ(Controller().view(), nullptr);
    // A skipped step must report itself as finished and hold no stream, otherwise whatever waits
    // for it would keep the level from starting.
    EXPECT_TRUE(Controller().Finished());
    EXPECT_TRUE(Controller().SkipPopup());
    EXPECT_EQ(Controller().HeldStream(), nullptr);
    EXPECT_TRUE(LevelStarted());
    // Skipping leaves the seen count alone. If it rose here, a later set's animation could be
    // taken for already seen.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetStartAnimationItem>(), GetParam().seen);
}
// The animation plays when the level opens its set and the seen count is below the set number.
// Level 18 fails the first condition; {17, 2, 2} and {1, 1, 1} fail the second, since seen equals
// the set.
INSTANTIATE_TEST_SUITE_P(Levels, SetStartSkipTest,
                         ::testing::Values(SkipCase{18, 2, 1}, SkipCase{17, 2, 2}, SkipCase{1, 1, 1}));

// One state of the segmentation service and the reward it should lead to.
struct MultiplierCase {
    bool active;
    int difficulty;
    int expected;   // the amount of a reward of 10 under Low 0.5, Mid 1.25, High 3
};
class SetRewardMultiplierTest : public SetStartTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(SetRewardMultiplierTest, TheEconomyDifficultyPicksTheMultiplier) {
    Remote("set_reward_parameters_v2", R"({"SetRewards":[{"rewardType":3,"rewardAmount":10}]})");
    Remote("accuracy_segmentation_economy_multipliers_parameters", R"({"Low":0.5,"Mid":1.25,"High":3})");
    // Set before Load(), so the values are in place when the animation's end works out the reward.
    auto& segmentation = Resolve<LifecycleSegmentationService>();
    segmentation.SetActiveForTests(GetParam().active);
    segmentation.MutableDataForTests().economy_difficulty = GetParam().difficulty;
    Stand(17, 2, 1);
    Load();
    StepFrames(60 * 4);
    ASSERT_EQ(claims_->size(), 1u);
    EXPECT_EQ(claims_->front().ItemList.front().second, GetParam().expected);
    // The same amount must sit in the chest inventory while the claim is open, so the popup shows
    // what was really granted.
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), GetParam().expected);
}
// Difficulty 0 takes High, 10 x 3 = 30; 1 takes Mid, 10 x 1.25 = 12.5, rounded to 12; 2 takes Low,
// 10 x 0.5 = 5. An unlisted value such as 7 also falls to Low. With the segmentation inactive the
// amount stays 10.
INSTANTIATE_TEST_SUITE_P(Difficulties, SetRewardMultiplierTest,
                         ::testing::Values(MultiplierCase{true, 0, 30}, MultiplierCase{true, 1, 12},
                                           MultiplierCase{true, 2, 5}, MultiplierCase{true, 7, 5},
                                           MultiplierCase{false, 0, 10}));

TEST(SetRewardAmount, RoundsHalvesToEvenAndGrantsAtLeastOne) {
    struct Case {
        float multiplier;
        int amount, expected;
    };
    // Halves go to the even neighbour: 12.5 gives 12, 4.5 gives 4 and 7.5 gives 8. The floor of
    // one shows in 0.05 x 5 = 0.25, which rounds to 0 and becomes 1, and in a multiplier of 0.
    for (const Case& c : {Case{1.25f, 10, 12}, Case{0.05f, 5, 1}, Case{1.5f, 3, 4}, Case{1.5f, 5, 8}, Case{1.0f, 25, 25},
                          Case{0.0f, 10, 1}}) {
        EXPECT_EQ(SetStartAnimationController::RewardAmount(c.multiplier, c.amount), c.expected)
            << c.multiplier << " x " << c.amount;
    }
}

// The set start drawn off-screen: its location name and slogan stand over the level's background.
TEST_F(SetStartTest, TheSetStartShowsTheLocationAndSloganOverTheLevel) {
    Stand(1, 1, 0);
    Load();
    StepFrames(60);   // faded in
    SetStartAnimationView* view = Shown();
    ASSERT_NE(view, nullptr);
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // The picture is saved only when the environment variable names a folder; the checks below
    // don't depend on it.
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/set-start-390x844.png");
    const Color location = view->locationText->GetColor();
    const Color slogan = view->descriptionText->GetColor();
    // Some pixel inside each line's rectangle has the text's colour.
    auto hasColour = [&](Platform::Engine::Text* text, Color colour) {
        // The rectangle's world coordinates serve directly as pixel positions in the frame.
        const Rect area = text->GetRectTransform()->WorldRect();
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const Color32 pixel = Platform::Engine::Tests::ScreenPixel(*frame, x, y);
                // Text colours run from 0 to 1 and pixels from 0 to 255, hence the scaling. All
                // three channels must lie within 10: a channel of 0.5 is 127.5 and accepts 118 to
                // 137.
                if (std::abs(pixel.r - colour.r * 255) < 10 && std::abs(pixel.g - colour.g * 255) < 10 &&
                    std::abs(pixel.b - colour.b * 255) < 10) {
                    // One matching pixel is enough, since glyphs cover only part of their
                    // rectangle.
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(hasColour(view->locationText, location)) << "the location name";
    EXPECT_TRUE(hasColour(view->descriptionText, slogan)) << "the slogan";
    // Beside the texts the level's picture shows through: the view has no backdrop of its own there.
    const Rect line = view->locationText->GetRectTransform()->WorldRect();
    // A point near the screen's left border and 40 pixels past the end of the name's rectangle in
    // y. The check proves only that this pixel lacks the name's colour.
    const Color32 beside = Platform::Engine::Tests::ScreenPixel(*frame, 4, static_cast<int>(line.y + line.height + 40));
    EXPECT_FALSE(std::abs(beside.r - location.r * 255) < 10 && std::abs(beside.g - location.g * 255) < 10 &&
                 std::abs(beside.b - location.b * 255) < 10);
}

// The set-start step alone in a scene of its own, on a set and a daily puzzle whose answers the
// tests set, with the app's camera movement over a 20 x 40 background.
class TestSetSource final : public ISetStartSetSource {
public:
    // Answers straight from the fields below, so a test can change them between two scenes.
    bool IsFirstLevelOfSet() const override { return first; }
    std::int32_t GetSetNumberItem() const override { return set; }
    std::string SetNameTextKey() const override { return "SetName_1"; }
    std::string SetDescriptionTextKey() const override { return "SetSlogan_1"; }
    bool IsCurrentSetUsingAlternativeSlogan() const override { return false; }
    // False by default: a scene plays no set start unless a test asks for one.
    bool first = false;
    std::int32_t set = 1;
};

class TestDailyStatus final : public IDailyCamAnimationStatus {
public:
    bool ShouldPlayCamAnimation() const override { return shouldPlay; }
    // Writes to the same flag that ShouldPlayCamAnimation() reads, so a test can see the step
    // clear it after use.
    void SetShouldPlayCamAnimation(bool value) override { shouldPlay = value; }
    void SetDailyStartedToday(bool value) override { startedToday = value; }
    bool shouldPlay = false;
    bool startedToday = false;
};

// Hosts the controller without the game scene. The camera and the background are real, so the zoom
// runs through CameraMovementService and its callback.
class SetStartStepTest : public PopupFixture {
protected:
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        // Registered as itself and as the interface: the test changes the very object the
        // controller asks. The daily status below works the same way.
        context.Register<TestSetSource>().FromNew().ToSelf().To<ISetStartSetSource>();
        context.Register<TestDailyStatus>().FromNew().ToSelf().To<IDailyCamAnimationStatus>();
        auto& object = Platform::Engine::GameObject::Create("Main Camera");
        // The camera is made while the project is installed, before any scene, and is registered
        // by address. It must outlive scene loads or that address would dangle; the same holds for
        // the background holder.
        object.SurviveSceneLoads();
        auto& camera = object.AddComponent<Platform::Engine::Camera>();
        camera.SetOrthographicSize(5);
        object.AddComponent<Platform::Engine::RectTransform>();
        auto& holder = Platform::Engine::GameObject::Create("BackgroundHolder");
        holder.SurviveSceneLoads();
        background_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        // A 20 × 40 picture: one pixel per world unit.
        background_->SetBackground(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(20, 40), {0, 0, 20, 40},
                                                                    {0.5f, 0.5f}, 1.0f));
        context.Register<Platform::Engine::Camera>().FromInstance(&camera);
        context.Register<BackgroundViewHandler>().FromInstance(background_);
        context.Register<CameraMovementService>().FromNew().NonLazy();
        for (const char* name : {"preload", "finished"}) counts_[name] = 0;
    }

    // Builds a fresh scene around the controller and steps one frame. The game mode, the set
    // source and the daily status must be set before the call, since the controller is created
    // with the scene.
    void Scene() {
        Resolve<AnimationConfig>().cameraOwlFocusInPreset = {nullptr, nullptr, 1.0f, 1.0f};
        PopupScene([this](Context& context) {
            context.RegisterEvent<GameSceneInitializedEvent>();
            context.RegisterEvent<FadeUIEvent>();
            context.RegisterEvent<PreloadLevelEvent>();
            context.RegisterEvent<SetStartAnimationFinishedEvent>();
            context.RegisterFactory<SetStartAnimationView, SetStartAnimationViewFactory>(
                       [] { return &SetStartAnimationView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<ISetStartAnimationView>>()
                .ToSelf();
            context.Register<SetStartAnimationController>().FromNew().NonLazy();
            // The followers are attached while the scene is being installed, so events the
            // controller sends as the scene starts are counted too.
            context.FollowEvent<PreloadLevelEvent>(
                Lanmere::Tandrel::Listener<void(const PreloadLevelEvent&)>::FromCallable(
                    [this](const PreloadLevelEvent&) { ++counts_["preload"]; }, "preload"),
                nullptr, 0);
            context.FollowEvent<SetStartAnimationFinishedEvent>(
                Lanmere::Tandrel::Listener<void(const SetStartAnimationFinishedEvent&)>::FromCallable(
                    [this](const SetStartAnimationFinishedEvent&) { ++counts_["finished"]; }, "finished"),
                nullptr, 0);
        });
        Step();
    }

    BackgroundViewHandler* background_ = nullptr;
    // Keeps its counts across scenes; a test that calls Scene() twice resets them in between.
    std::map<std::string, int> counts_;
};

TEST_F(SetStartStepTest, TheDailyLevelStartsWhenTheCameraHasZoomedIn) {
    // The mode is static and not part of a context, so each test of this fixture sets it before
    // building its scene.
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    Resolve<TestDailyStatus>().shouldPlay = true;
    Scene();
    EXPECT_EQ(counts_["preload"], 1) << "the level loads while the camera moves";
    EXPECT_FALSE(Resolve<TestDailyStatus>().shouldPlay) << "played once";
    EXPECT_TRUE(Resolve<TestDailyStatus>().startedToday);
    EXPECT_EQ(counts_["finished"], 0);
    // 30 frames are half a second, which is past the callback's 0.35 s.
    StepFrames(30);   // the camera's callback comes 0.35 s into the move
    EXPECT_EQ(counts_["finished"], 1);
    EXPECT_EQ(Resolve<SetStartAnimationController>().HeldStream(), nullptr);
}

TEST_F(SetStartStepTest, WithoutTheZoomOrInTheArenaTheLevelStartsAtOnce) {
    for (const GameMode mode : {GameMode::DailyMeta, GameMode::Arena}) {
        LevelInfo::SetGameMode(mode);
        // The daily round leaves shouldPlay at its default of false, so there is no zoom to wait
        // for.
        Resolve<TestSetSource>().first = mode == GameMode::Arena;   // the arena skips even a set's first level
        Scene();
        EXPECT_EQ(counts_["finished"], 1) << static_cast<int>(mode);
        EXPECT_EQ(counts_["preload"], 0);
        EXPECT_EQ(Resolve<SetStartAnimationController>().view(), nullptr);
        // Without the reset the arena round would see a count of 2.
        counts_["finished"] = 0;
    }
    // Neither mode marks a set's animation as seen, so it can still play in the normal game.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<SetStartAnimationItem>(), 0);
}

}  // namespace
}  // namespace Game::Tests
