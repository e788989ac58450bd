/*
 * Drives the extra-words button from a progress event to a paid-out reward and checks each stage
 * on the way. Remote config and inventory are set first, then a level scene is built and its
 * controller resolved, and after that progress arrives as events. A full bar puts the reward into
 * the inventory at once; the gained event follows when the bar has filled, or directly when there
 * is no bar. Its OnComplete, which the tests call themselves, brings the change reports. The
 * inventory belongs to the project container, so a second level scene still sees what was added
 * before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/Button.h"
#include "game/core/words/ExtraWordsController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/economy/items/FoundExtraWordsNumberItem.h"
#include "game/economy/items/HintItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/CoinGainedEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ExtraWordProgressUpdatedEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintGainedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/ExtraWordsButtonView.h"
#include "game/ui/buttons/IExtraWordsProgress.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/progress/ProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// The extra-words button in a level scene, over the app-wide reward cycle, inventory, tutorials and
// level information; the view is an icon button with (progressive) or without a bar.
class ExtraWordsButtonControllerTest : public GameFixture {
protected:
    // The reward cycle is registered under its interface and under its own type, next to the
    // inventory, because it is app-wide: level scenes come and go above it while counts and
    // rewards stay.
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<LevelInfo>().FromNew().NonLazy();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        context.Register<ExtraWordsController>().FromNew().To<IExtraWordsProgress>().ToSelf().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }
    // The game mode is static and outlives the fixture, so it goes back to Game here; otherwise
    // the next test would start in the last mode a case had set.
    void TearDown() override {
        LevelInfo::SetGameMode(GameMode::Game);
        GameFixture::TearDown();
    }

    // Replaces the last fetched value in static state, so call it before the level scene is
    // entered; the controller may act on the config as soon as it is resolved.
    static void Config(const std::string& json) { BaseRemoteConfigManager::SetLastFetchedForTests("extra_words_config_v2", json); }
    // Builds the enabled config by hand: Enabled(10, 3, 25) gives ExtraWordCount 10, UseHint false
    // and rewards with typeIndex 3 and RewardCount 25. In these tests typeIndex 3 pays coins and 0
    // pays hints. The two closing braces end the rewards object and the whole config.
    static std::string Enabled(int count, int type, int amount, bool useHint = false) {
        return R"({"IsEnabled":true,"ExtraWordCount":)" + std::to_string(count) + R"(,"UseHint":)" +
               (useHint ? "true" : "false") + R"(,"rewards":{"typeIndex":)" + std::to_string(type) +
               R"(,"RewardCount":)" + std::to_string(amount) + "}}";
    }

    // The view: a 60 x 60 icon button, the progressive one with a bar (coloured, so that it
    // animates) when `withBar`.
    IconButtonView& MakeView(bool withBar) {
        GameObject& object = GameObject::Create("ExtraWordsButton");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({60, 60});
        // Both branches bind to the base type, so the rest of the set-up is shared and only the
        // bar needs the derived view.
        IconButtonView& view = withBar ? object.AddComponent<ExtraWordsButtonView>() : object.AddComponent<IconButtonView>();
        view.selfRectTransform = &rect;
        view.backGroundRectTransform = &rect;
        view.backgroundImage = &object.AddComponent<Image>();
        view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
        if (withBar) {
            GameObject& barObject = GameObject::Create("Bar");
            barObject.AddComponent<RectTransform>().SetParent(&object);
            auto& bar = barObject.AddComponent<ProgressBarView>();
            bar.progressBarImage = &barObject.AddComponent<Image>();
            bar.SetColors({{0, 0, 0, 1}, {1, 1, 1, 1}});
            // The downcast is valid only because the same withBar flag chose ExtraWordsButtonView
            // above.
            static_cast<ExtraWordsButtonView&>(view).progressBarView = &bar;
        }
        return view;
    }

    // The level scene; the controller starts when first resolved (Button), so that the scene's
    // events can be recorded from its start.
    void MakeLevelScene(bool withBar = true) {
        // A local copy lets the installer lambda capture the pointer by value instead of the
        // fixture.
        IconButtonView* view = &MakeView(withBar);
        view_ = view;
        MakeScene([view](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<ExtraWordsButtonController>().FromNew().WithArguments(view);
        });
    }
    ExtraWordsButtonController& Button() { return Resolve<ExtraWordsButtonController>(); }
    ExtraWordsButtonController& Enter(bool withBar = true) {
        MakeLevelScene(withBar);
        return Button();
    }
    void Progress(float progress) { Current().SendEvent(ExtraWordProgressUpdatedEvent{{}, progress}, nullptr); }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }

    // The view of the latest MakeLevelScene, null before the first one; entering another level
    // replaces it.
    IconButtonView* view_ = nullptr;
};

TEST_F(ExtraWordsButtonControllerTest, NinetyNineHundredthsIsFullAndPaysTheCoinsOutWhenTheBarHasFilled) {
    Config(Enabled(10, 3, 25));
    Player().Add<ExtraWordTutorialItem>(1, "test");
    // RecordEvents returns a reference to a list that keeps filling, so the same variable is
    // checked before and after each step.
    const auto& coins = RecordEvents<CoinGainedEvent>();
    const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
    const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    auto& button = Enter();
    Progress(0.98f);
    // 60 frames of 0.05 s are 3 s, long enough for a bar animation to end, so the empty lists
    // below are due to 0.98 being under the threshold and not to a payout still on its way.
    StepFrames(60, 0.05);
    EXPECT_EQ(Player().Get<CoinItem>(), 0);
    EXPECT_TRUE(coins.empty());
    Progress(0.99f);
    EXPECT_EQ(Player().Get<CoinItem>(), 25) << "granted at once";
    EXPECT_TRUE(coins.empty()) << "paid out once the bar has filled";
    StepFrames(60, 0.05);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].coinCount, 25);
    EXPECT_EQ(coins[0].extraWordButtonRectTransform, button.ViewRectTransform());
    EXPECT_TRUE(changed.empty()) << "reported when the coins have arrived";
    // Stands for the arrival of the coins; nothing else in the test completes the payout.
    coins[0].OnComplete();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Screen, "Game");
    EXPECT_EQ(changed[0].Item, "MainCurrency");
    EXPECT_EQ(changed[0].Reason, ConsumableSource::ExtraWord);
    // The inventory already held 25 before OnComplete ran, yet the report spans the whole grant,
    // from 0 to 25.
    EXPECT_EQ(changed[0].InitialValue, 0);
    EXPECT_EQ(changed[0].Final, 25);
    EXPECT_EQ(changed[0].ReasonId, "");
    ASSERT_EQ(visual.size(), 1u);
    EXPECT_EQ(visual[0].Final, 25);
    StepFrames(60, 0.05);
    EXPECT_FLOAT_EQ(button.ProgressBar()->progressBarImage->FillAmount(), 0) << "the bar ran back to empty";
}

TEST_F(ExtraWordsButtonControllerTest, ALevelEnteredAtTheThresholdPaysAtOnceAndUseHintAlsoRevealsABoardLetter) {
    Config(Enabled(5, 0, 2, true));
    Player().Add<FoundExtraWordsNumberItem>(6, "test");
    MakeLevelScene(false);   // no bar: paid out at once
    // Recorded between building the scene and the first Button() call: the controller pays out
    // while it is being resolved, so a later recorder would miss the press.
    const auto& pressed = RecordEvents<HintButtonPressedEvent>();
    auto& button = Button();
    // The revealed letter comes on top of the reward: both hints of the RewardCount are still in
    // the inventory.
    EXPECT_EQ(Player().Get<HintItem>(), 2);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].Source, HintUsageSource::ExtraWordReward);
    EXPECT_EQ(pressed[0].HintButtonRectTransform, button.ViewRectTransform());
    // Paying uses up one threshold and keeps the rest: 6 found - 5 needed = 1 towards the next
    // reward.
    EXPECT_EQ(Player().Get<FoundExtraWordsNumberItem>(), 1);
}

TEST_F(ExtraWordsButtonControllerTest, TheChangeReportsReasonIdFollowsTheArena) {
    const struct {
        GameMode mode;
        bool timed;
        const char* screen;
        const char* reasonId;
    } cases[] = {{GameMode::Arena, false, "Arena", "1"},
                 {GameMode::Arena, true, "Arena", "2"},
                 {GameMode::DailyMeta, false, "DailyMeta", ""}};
    // Set once for all cases, since the static config is not touched by the loop; a single hint is
    // the reward each time.
    Config(Enabled(10, 0, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reasonId);
        Restart();   // one level scene at a time
        // Mode and arena parameters must be in place before Enter, and the recorders are taken
        // anew for each case after the restart.
        LevelInfo::SetGameMode(c.mode);
        Tests::SetArenaParameters(c.timed);
        const auto& hints = RecordEvents<HintGainedEvent>();
        const auto& changed = RecordEvents<ConsumableItemChangedEvent>();
        const auto& visual = RecordEvents<UpdateConsumableItemVisuallyEvent>();
        Enter(false);
        Progress(1.0f);
        ASSERT_EQ(hints.size(), 1u);
        hints[0].OnComplete();
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0].ReasonId, c.reasonId);
        EXPECT_EQ(changed[0].Screen, c.screen);
        EXPECT_EQ(changed[0].Item, "Hint");
        ASSERT_EQ(visual.size(), 1u);
        // Unlike the change report, whose screen follows the mode, the visual update names "Game"
        // in all three cases.
        EXPECT_EQ(visual[0].Screen, "Game");
        // Comparing the difference keeps the check independent of the hint balance a case begins
        // with.
        EXPECT_EQ(visual[0].Final - visual[0].InitialValue, 1);
    }
}

TEST_F(ExtraWordsButtonControllerTest, TheButtonWaitsForTheTutorialUntilAnExtraWordWasFound) {
    Config(R"({"IsEnabled":false})");
    Enter();
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
    Resolve<ExtraWordsButtonController>().SetButtonStatus(true);   // the tutorial opens it
    EXPECT_TRUE(view_->GetGameObject().ActiveSelf());
    // One found extra word is enough to show the button in the next level, without the tutorial
    // and even with the feature disabled.
    Player().Add<FoundExtraWordsNumberItem>(1, "test");
    // This builds a new view and moves view_ to it, so the next check does not look at the button
    // that SetButtonStatus had opened.
    Enter();
    EXPECT_TRUE(view_->GetGameObject().ActiveSelf());
    Progress(1.0f);   // disabled: the bar follows nothing and nothing is granted
    EXPECT_EQ(Player().Get<HintItem>(), 0);
}

}  // namespace
}  // namespace Game::Tests
