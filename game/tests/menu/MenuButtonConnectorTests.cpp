#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/ui/Button.h"
#include "game/GameScenes.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyGiftService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/DailyGiftTutorialItem.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/ExploreSetBadgeShowItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/events/BotanicService.h"
#include "game/events/KintsugiService.h"
#include "game/events/MatchaDashService.h"
#include "game/menu/scene/MenuButtonConnector.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ForceOpenBeforeFadeEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/BotanicButtonController.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/DailyGiftButtonController.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/ExploreButtonController.h"
#include "game/ui/buttons/KintsugiButtonController.h"
#include "game/ui/buttons/MatchaDashButtonController.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/startup/Initializer.h"

namespace Game {
namespace {

using Lanmere::Tandrel::SceneContextCreator;
using Platform::Engine::Vector2;

// A later launch on the fixture's manual clock (1080 x 1920 screen): the tutorial level was played
// earlier and the player is on `level`; the loader opens the menu. The features' stand-ins are set
// before the menu opens (once the project context exists), or between visits and a rebuild.
class MenuHubTest : public Tests::GameFixture {
protected:
    explicit MenuHubTest(int level = 20) {
        GameInfo::SetFirstRun();
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        StartProgram(
            [](Platform::Engine::Application& app) {
                RegisterScenes(app.Scenes());
                Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(app);
                Lanmere::Tandrel::RootContextCreator::AddStartupHook(app);
            },
            "Loader");
        Platform::Engine::Screen::SetResolution(1080, 1920);
        for (int i = 0; i < 600 && Lanmere::Tandrel::RootContextCreator::FindProjectContext() == nullptr; ++i) Step();
        SetLocks(false, false);
    }

    static void SetLocks(bool quest, bool daily) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "button_lock_parameters", std::string(R"({"IsDailyQuestLockActive":)") + (quest ? "true" : "false") +
                                          R"(,"IsDailyLevelLockActive":)" + (daily ? "true" : "false") + "}");
    }

    // Steps until the menu's hub is there and the menu has faded in.
    MenuButtonConnector& WaitForHub() {
        for (int i = 0; i < 600; ++i) {
            Step();
            if (App().Scenes().ActiveSceneName() != "Menu") continue;
            auto* view = Platform::Engine::FindObjectOfType<PlayButtonView>();
            if (view == nullptr || view->text == nullptr || view->text->GetText().empty()) continue;
            StepFrames(40);
            return *ButtonContext().Resolve<MenuButtonConnector>();
        }
        ADD_FAILURE() << "no menu; active scene " << App().Scenes().ActiveSceneName();
        return *ButtonContext().Resolve<MenuButtonConnector>();
    }

    static Lanmere::Tandrel::Context& ButtonContext() {
        auto& ui = *SceneContextCreator::SceneContext().ChildContexts().at(0);
        return *ui.ChildContexts().at(0);
    }
    template <class T>
    static T& Button() {
        return *ButtonContext().Resolve<T>();
    }

    void Rebuild() {
        SceneContextCreator::SceneContext().SendEvent(ReinitializeMenuEvent{}, nullptr);
        Step();
    }
    template <class TItem>
    void Done() {
        Resolve<PlayerInventory>().Add<TItem>(1, "test");
    }

    static Vector2 Position(const BaseButtonController& button) {
        return button.GetView()->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->AnchoredPosition();
    }
    static bool Shown(const BaseButtonController& button) { return button.GetView()->GetGameObject().ActiveSelf(); }
    static Platform::Engine::Rect Area(const BaseButtonController& button) {
        return button.GetView()->GetGameObject().GetRectTransform()->WorldRect();
    }
    static float HolderHeight() { return Button<MenuMiddleHolderView>().rectTransform->SizeDelta().y; }

    Tests::Finger finger{[this] { Step(); }};
};

// The columns, rebuilt for three visits: the buttons placed 68 apart from the columns' top corners
// in priority order, the vase-repair button above the plant-growing one (the same priority, the
// order they entered in), a hidden daily button keeping its slot, and the middle holder's height
// raised by the fuller column and kept when no column holds two.
TEST_F(MenuHubTest, ColumnsPlaceTheirButtonsInPriorityOrderAndHiddenButtonsKeepTheirSlots) {
    auto& quests = Resolve<DailyQuestService>();
    auto& daily = Resolve<DailyGameService>();
    auto& kintsugi = Resolve<KintsugiService>();
    auto& botanic = Resolve<BotanicService>();
    auto& dash = Resolve<MatchaDashService>();
    auto& gift = Resolve<DailyGiftService>();
    quests.QuestsActive = true;
    daily.isActiveAndConditionsMet = true;   // its button tutorial is still to come: hidden, placed
    kintsugi.isActiveAndConditionsMet = kintsugi.isInEventPeriod = true;
    botanic.isActiveAndConditionsMet = botanic.isInEventPeriod = true;
    dash.IsActiveToday = true;
    gift.showButtonOnMenu = true;
    Done<DailyQuestButtonTutorialItem>();
    Done<KintsugiButtonTutorialItem>();
    Done<BotanicButtonTutorialItem>();
    Done<DailyGiftTutorialItem>();
    MenuButtonConnector& hub = WaitForHub();

    auto& questButton = Button<DailyQuestButtonController>();
    auto& dailyButton = Button<DailyLevelButtonController>();
    auto& kintsugiButton = Button<KintsugiButtonController>();
    auto& botanicButton = Button<BotanicButtonController>();
    auto& dashButton = Button<MatchaDashButtonController>();
    auto& giftButton = Button<DailyGiftButtonController>();
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_EQ(Position(questButton), (Vector2{28, 0})) << visit;
        EXPECT_FALSE(Shown(dailyButton));
        EXPECT_EQ(Position(dailyButton), (Vector2{28, -68})) << "hidden, it keeps its slot";
        EXPECT_EQ(Position(kintsugiButton), (Vector2{28, -136})) << visit;
        EXPECT_EQ(Position(botanicButton), (Vector2{28, -204})) << visit;
        EXPECT_EQ(Position(giftButton), (Vector2{-28, 0}));
        EXPECT_EQ(Position(dashButton), (Vector2{-28, -68}));
        EXPECT_EQ(hub.LeftColumn().size(), 4u);
        EXPECT_EQ(HolderHeight(), MenuMiddleHolderView::SUPER_EXTENDED_LAYOUT_HEIGHT);
        Rebuild();
    }

    // Two in the right column, one on the left: the extended height.
    quests.QuestsActive = false;
    daily.isActiveAndConditionsMet = false;
    botanic.isActiveAndConditionsMet = false;
    Rebuild();
    EXPECT_EQ(hub.LeftColumn().size(), 1u);
    EXPECT_EQ(Position(kintsugiButton), (Vector2{28, 0})) << "the first slot once the others are gone";
    EXPECT_FALSE(Shown(questButton));
    EXPECT_EQ(HolderHeight(), MenuMiddleHolderView::EXTENDED_LAYOUT_HEIGHT);
    // One in each: the height stays as it was.
    dash.IsActiveToday = false;
    Rebuild();
    EXPECT_EQ(hub.RightColumn().size(), 1u);
    EXPECT_EQ(HolderHeight(), MenuMiddleHolderView::EXTENDED_LAYOUT_HEIGHT);
}

// The explore button shows above level 12 with its badge until level 73 (unless its badge level is
// the set number); its first show marks its popover done and points at it after 0.4 s.
TEST_F(MenuHubTest, TheExploreButtonAndItsBadgeFollowTheLevel) {
    const auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    WaitForHub();
    auto& inventory = Resolve<PlayerInventory>();
    auto& explore = Button<ExploreButtonController>();
    struct Case {
        std::int32_t level;
        bool shown;
        bool badge;
    };
    for (const Case c : {Case{12, false, false}, Case{13, true, true}, Case{72, true, true}, Case{73, true, false}}) {
        inventory.Reset<LevelNumberItem>("test");
        inventory.Add<LevelNumberItem>(c.level, "test");
        Rebuild();
        EXPECT_EQ(Shown(explore), c.shown) << c.level;
        if (!c.shown) continue;
        auto* badge = dynamic_cast<IBadgeButton*>(explore.GetView())->BadgeView();
        EXPECT_EQ(badge->GetGameObject().ActiveSelf(), c.badge) << c.level;
    }
    // The badge level at the set number: no badge.
    inventory.Reset<LevelNumberItem>("test");
    inventory.Add<LevelNumberItem>(30, "test");
    inventory.Add<ExploreSetBadgeShowItem>(inventory.Get<SetNumberItem>() - inventory.Get<ExploreSetBadgeShowItem>(), "test");
    Rebuild();
    EXPECT_FALSE(dynamic_cast<IBadgeButton*>(explore.GetView())->BadgeView()->GetGameObject().ActiveSelf());
    StepFrames(30);
    ASSERT_EQ(popovers.size(), 1u) << "the explore popover once, at its first show";
    EXPECT_EQ(popovers[0].message, "Explore the lands you have passed");
    EXPECT_EQ(popovers[0].xOffset, 135);
    EXPECT_EQ(popovers[0].targetRect, explore.GetView()->GetGameObject().GetRectTransform());
}

// With the daily quest's lock on, its button shows and takes the first slot although the quests are
// not active; a tap on it while locked tells the level it opens at.
TEST_F(MenuHubTest, ALockedDailyQuestButtonShowsTakesASlotAndTellsItsLevel) {
    SetLocks(true, false);
    Resolve<DailyQuestService>().DailyQuestUnlockLevel = 25;
    const auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    MenuButtonConnector& hub = WaitForHub();
    auto& quest = Button<DailyQuestButtonController>();
    EXPECT_TRUE(Shown(quest));
    ASSERT_EQ(hub.LeftColumn().size(), 1u);
    EXPECT_EQ(Position(quest), (Vector2{28, 0}));
    StepFrames(200);   // past every introduction's input block
    const auto area = Area(quest);
    finger.Press({area.x + area.width / 2, area.y + area.height / 2});
    finger.Release();
    ASSERT_FALSE(popovers.empty());
    EXPECT_EQ(popovers.back().message, "Unlocks at level 25");
    EXPECT_EQ(popovers.back().xOffset, 150);
}

// Back from the daily screen the hub rebuilds everything and replays the daily button's progress
// after 2.5 s; it keeps following its events once however often it was rebuilt.
TEST_F(MenuHubTest, ARebuildFromTheDailyScreenReplaysTheProgressLaterAndFollowsOnce) {
    auto& daily = Resolve<DailyGameService>();
    Done<DailyPlayButtonTutorialItem>();
    MenuButtonConnector& hub = WaitForHub();
    EXPECT_EQ(hub.DailyLevelAnimationDelay(), 0);
    daily.CurrentStage = 3;   // two stages completed, none shown yet
    daily.showedStage = 0;
    const int shownBefore = daily.setShowedStageCalls;
    Rebuild();
    Rebuild();
    EXPECT_EQ(hub.DailyLevelAnimationDelay(), MenuButtonConnector::REINITIALIZE_ANIMATION_DELAY);
    StepFrames(120);   // 2 s
    EXPECT_EQ(daily.setShowedStageCalls, shownBefore) << "not before the delay";
    StepFrames(120);
    EXPECT_GT(daily.setShowedStageCalls, shownBefore);
    EXPECT_EQ(daily.GetShowedProgressStage(), 2);

    const auto& fades = RecordEvents<FadeUIEvent>();
    SceneContextCreator::SceneContext().SendEvent(ForceOpenBeforeFadeEvent{}, nullptr);
    int fadeIns = 0;
    for (const FadeUIEvent& fade : fades) fadeIns += fade.fade == 1 && fade.from == 0 && fade.duration == 0.5f ? 1 : 0;
    EXPECT_EQ(fadeIns, 1) << "one hub answers, once";
}

// The menu of a later launch as the player sees it: with the locks of the daily buttons on (as
// packaged), the daily quest and daily puzzle buttons in the left column's first two slots, the
// puzzle's badge, and the coin counter.
class MenuHubPictureTest : public MenuHubTest {
protected:
    MenuHubPictureTest() : MenuHubTest(18) { SetLocks(true, true); }
};

TEST_F(MenuHubPictureTest, TheFirstColumnShowsItsButtonsAtTheirSlots) {
    WaitForHub();
    auto& quest = Button<DailyQuestButtonController>();
    auto& daily = Button<DailyLevelButtonController>();
    ASSERT_TRUE(Shown(quest));
    ASSERT_TRUE(Shown(daily));
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/menu-buttons.png");
    const auto first = Area(quest);
    const auto second = Area(daily);
    const float scale = 1080.0f / 390.0f;
    EXPECT_NEAR(first.x, 28 * scale, 2) << "28 units from the left";
    EXPECT_NEAR(first.y - second.y, 68 * scale, 2) << "one slot lower";
    const Platform::Engine::Color background = Resolve<ColorProvider>().GetColor(ColorType::DarkPrimary);
    const auto lit = [&](float x, float y) {
        const auto pixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(x), static_cast<int>(y));
        return std::abs(pixel.r / 255.0f - background.r) + std::abs(pixel.g / 255.0f - background.g) +
                   std::abs(pixel.b / 255.0f - background.b) >
               0.2f;
    };
    EXPECT_TRUE(lit(first.x + first.width / 2, first.y + first.height / 2)) << "the quest button is drawn";
    EXPECT_TRUE(lit(second.x + second.width / 2, second.y + second.height / 2)) << "the daily button is drawn";
    EXPECT_FALSE(lit(first.x + first.width + 10 * scale, first.y + first.height / 2)) << "nothing beside the column";
}

}  // namespace
}  // namespace Game
