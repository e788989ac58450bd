#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include "framework/core/ServiceType.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/quest/KoiIntroductionPopupView.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/daily/WelcomeBackService.h"
#include "game/economy/AdBreakViewController.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/economy/GiftBoxClaimPopupViewController.h"
#include "game/economy/NoAdPopupViewController.h"
#include "game/economy/NoAdV2PopupViewController.h"
#include "game/economy/OfferPopupViewController.h"
#include "game/economy/TimedOfferPopupViewController.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/seasonal/MatchaDashPopupViewController.h"
#include "game/menu/DailyCardClaimViewController.h"
#include "game/menu/MenuUIAnimationView.h"
#include "game/menu/UpcomingChapterTextView.h"
#include "game/menu/explore/ExplorePopupViewController.h"
#include "game/menu/explore/MusicPlayerPopupViewController.h"
#include "game/menu/explore/SerenityPopupViewController.h"
#include "game/minigame/MiniGameService.h"
#include "game/profile/ProfileService.h"
#include "game/shell/events/ForceOpenHandledEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/popover/PopoverService.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/types/GameMode.h"
#include "game/shell/types/SceneType.h"
#include "game/tutorial/BotanicButtonTutorialController.h"
#include "game/tutorial/DailyPlayButtonTutorialController.h"
#include "game/tutorial/DailyQuestButtonTutorialController.h"
#include "game/tutorial/KintsugiButtonTutorialController.h"
#include "game/tutorial/MiniGameButtonTutorialController.h"
#include "game/tutorial/ProfileButtonTutorialController.h"
#include "game/ui/buttons/NoAdsButtonView.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "game/ui/popups/StandInPopups.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WallClock.h"
#include "sdk/core/user/UserData.h"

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
#include "game/menu/DailyPopupView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "framework/ui/Button.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/ExploreSetBadgeShowItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/menu/scene/MenuButtonConnector.h"
#include "game/menu/scene/MenuOpeningChain.h"
#include "game/minigame/TempleStoneGrant.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ForceOpenBeforeFadeEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayFixture.h"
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
// before the menu opens (once the project context exists), or between visits and a rebuild. The
// stand-in popups play the built popups' part (they open when asked) unless `popupsOpen` is false.
// The daily quest's remote switch on (from level 0) or off; switching it on deals the day's rows.
void QuestsOn(DailyQuestService& quests, bool on) {
    quests.Parameters().isActive = on ? 1 : 0;
    quests.Parameters().minLevel = 0;
    quests.QuestsActive();
}
// A quest completed today and not yet claimed, which asks for the quest popup to force itself open.
void QuestForceOpen(DailyQuestService& quests, bool on) {
    quests.QuestData()->CompletedQuestCount = on ? 1 : 0;
    quests.QuestData()->HasClaimedToday = false;
}

class MenuHubTest : public Tests::GameFixture {
protected:
    // A player at `level` of the second chapter (levels 17 to 32), as the level's end leaves them.
    // With `tutorialsSeen` the player has seen the menu-button tutorials (else those of the features
    // that are on play at the fade-in).
    explicit MenuHubTest(int level = 20, bool popupsOpen = true, bool tutorialsSeen = false) {
        StandInPopups::Open() = popupsOpen;
        GameInfo::SetFirstRun();
        if (tutorialsSeen) Tests::SeeMenuButtonTutorials(App().Preferences());
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".SetNumber", "2");
        StartFromLoader();
        Platform::Engine::Screen::SetResolution(1080, 1920);
        for (int i = 0; i < 600 && Lanmere::Tandrel::RootContextCreator::FindProjectContext() == nullptr; ++i) Step();
        SetLocks(false, false);
        // The daily puzzle is off unless a test turns it on.
        Resolve<DailyGameService>().dailyParameters = std::make_shared<DailyParameters>();
        // So is the daily quest.
        Resolve<DailyQuestService>().Parameters().isActive = 0;
        // And the daily gift.
        Resolve<DailyGiftService>().dailyGiftParameters = std::make_shared<DailyGiftParameters>();
    }

    ~MenuHubTest() override { StandInPopups::Open() = false; }

    // The weekly events open on every weekday from level 1 (two stages of 3 and 5 levels), or
    // switched off; the service reads them again as a new session does.
    void OpenKintsugi(bool open = true) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "kintsugi_parameters", std::string(R"({"IsActive":)") + (open ? "1" : "0") +
                                       R"(,"MinLevel":1,"BeginDayIndex":0,"EndDayIndex":6,"Stages":[{"RequiredLevelProgress":3,"Rewards":[]},{"RequiredLevelProgress":5,"Rewards":[]}]})");
        Resolve<KintsugiService>().RefreshSession();
    }
    void OpenBotanic(bool open = true) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "botanic_parameters", std::string(R"({"IsActive":)") + (open ? "1" : "0") +
                                      R"(,"MinLevel":1,"ActiveDays":[0,6],"Stages":[{"RequiredLevelProgress":3,"Rewards":[]},{"RequiredLevelProgress":5,"Rewards":[]}]})");
        Resolve<BotanicService>().RefreshSession();
    }
    // The dash on every weekday from level 1, or on none; its one forced opening is still to come.
    void OpenDash(bool open = true) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "matcha_dash_parameters", std::string(R"({"MinLevel":1,"ActiveDays":)") + (open ? "[0,1,2,3,4,5,6]" : "[]") +
                                          R"(,"DefaultProgress":3,"IncreaseEveryXEvent":2,"Increment":1,"Rewards":[]})");
        Resolve<MatchaDashService>().RefreshSession();
    }
    // A finished stage not yet seen in the popup: the event wants its popup forced open.
    template <class TService>
    void FinishAStage(TService& service) { service.OverrideProgressView(0, 1); }

    static void SetLocks(bool quest, bool daily) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "button_lock_parameters", std::string(R"({"IsDailyQuestLockActive":)") + (quest ? "true" : "false") +
                                          R"(,"IsDailyLevelLockActive":)" + (daily ? "true" : "false") + "}");
    }

    // Steps until the menu's hub is there and the menu has faded in.
    MenuButtonConnector& WaitForHub() {
        if (StepUntilMenu() != nullptr) {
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

// A player who has seen the menu-button tutorials.
class MenuHubSeenTest : public MenuHubTest {
protected:
    MenuHubSeenTest() : MenuHubTest(20, true, true) {}
};

// The columns, rebuilt for three visits: the buttons placed 68 apart from the columns' top corners
// in priority order, the vase-repair button above the plant-growing one (the same priority, the
// order they entered in), the daily button keeping its slot, and the middle holder's height
// raised by the fuller column and kept when no column holds two.
TEST_F(MenuHubTest, ColumnsPlaceTheirButtonsInPriorityOrderAndHiddenButtonsKeepTheirSlots) {
    auto& quests = Resolve<DailyQuestService>();
    auto& daily = Resolve<DailyGameService>();
    auto& gift = Resolve<DailyGiftService>();
    QuestsOn(quests, true);
    daily.dailyParameters->isActive = 1;   // its button tutorial is still to come: hidden, placed
    OpenKintsugi();
    OpenBotanic();
    OpenDash();
    gift.dailyGiftParameters->isActive = true;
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
        EXPECT_EQ(Position(dailyButton), (Vector2{28, -68})) << "it keeps its slot";
        EXPECT_EQ(Position(kintsugiButton), (Vector2{28, -136})) << visit;
        EXPECT_EQ(Position(botanicButton), (Vector2{28, -204})) << visit;
        EXPECT_EQ(Position(giftButton), (Vector2{-28, 0}));
        EXPECT_EQ(Position(dashButton), (Vector2{-28, -68}));
        EXPECT_EQ(hub.LeftColumn().size(), 4u);
        EXPECT_EQ(HolderHeight(), MenuMiddleHolderView::SUPER_EXTENDED_LAYOUT_HEIGHT);
        Rebuild();
    }

    // Two in the right column, one on the left: the extended height.
    QuestsOn(quests, false);
    daily.dailyParameters->isActive = 0;
    OpenBotanic(false);
    Rebuild();
    EXPECT_EQ(hub.LeftColumn().size(), 1u);
    EXPECT_EQ(Position(kintsugiButton), (Vector2{28, 0})) << "the first slot once the others are gone";
    EXPECT_FALSE(Shown(questButton));
    EXPECT_EQ(HolderHeight(), MenuMiddleHolderView::EXTENDED_LAYOUT_HEIGHT);
    // One in each: the height stays as it was.
    OpenDash(false);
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
TEST_F(MenuHubSeenTest, ALockedDailyQuestButtonShowsTakesASlotAndTellsItsLevel) {
    SetLocks(true, false);
    Resolve<DailyQuestService>().Parameters().minLevel = 25;
    const auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    MenuButtonConnector& hub = WaitForHub();
    auto& quest = Button<DailyQuestButtonController>();
    EXPECT_TRUE(Shown(quest));
    ASSERT_GE(hub.LeftColumn().size(), 1u) << "the mini-game's button, its tutorial seen, may join it";
    EXPECT_EQ(Position(quest), (Vector2{28, 0}));
    StepFrames(200);   // past every introduction's input block
    const auto area = Area(quest);
    finger.Press({area.x + area.width / 2, area.y + area.height / 2});
    finger.Release();
    const auto unlock = std::find_if(popovers.rbegin(), popovers.rend(),
                                     [](const ShowPopoverPopupEvent& popover) { return popover.message == "Unlocks at level 25"; });
    ASSERT_NE(unlock, popovers.rend());
    EXPECT_EQ(unlock->xOffset, 150);
}

// Back from the daily screen the hub rebuilds everything and replays the daily button's progress
// after 2.5 s; it keeps following its events once however often it was rebuilt.
TEST_F(MenuHubTest, ARebuildFromTheDailyScreenReplaysTheProgressLaterAndFollowsOnce) {
    auto& daily = Resolve<DailyGameService>();
    Done<DailyPlayButtonTutorialItem>();
    MenuButtonConnector& hub = WaitForHub();
    EXPECT_EQ(hub.DailyLevelAnimationDelay(), 0);
    daily.Data().CompletedStageCount = 2;   // two stages completed, none shown yet
    daily.Data().ProgressShowedOnMenu = 0;
    daily.Save();
    Rebuild();
    Rebuild();
    EXPECT_EQ(hub.DailyLevelAnimationDelay(), MenuButtonConnector::REINITIALIZE_ANIMATION_DELAY);
    StepFrames(120);   // 2 s
    EXPECT_EQ(daily.GetShowedProgressStage(), 0) << "not before the delay";
    StepFrames(120);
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
    MenuHubPictureTest() : MenuHubTest(18, true, true) { SetLocks(true, true); }
};

TEST_F(MenuHubPictureTest, TheFirstColumnShowsItsButtonsAtTheirSlots) {
    WaitForHub();
    auto& quest = Button<DailyQuestButtonController>();
    auto& daily = Button<DailyLevelButtonController>();
    ASSERT_TRUE(Shown(quest));
    ASSERT_TRUE(Shown(daily));
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/menu-buttons.png");
    auto* chapter = Platform::Engine::FindObjectOfType<UpcomingChapterTextView>();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->chapterText->GetText(), "Next chapter at level 33") << "the level after the second chapter";
    const auto first = Area(quest);
    const auto second = Area(daily);
    // The menu's canvas fits its 390 × 844 reference inside the 1080 × 1920 frame.
    const float scale = std::min(1080.0f / 390.0f, 1920.0f / 844.0f);
    EXPECT_NEAR(first.x, 28 * scale, 2) << "28 units from the left";
    EXPECT_NEAR(first.y - second.y, 68 * scale, 2) << "one slot lower";
    // The set's picture lies behind the menu: each probe is held against the same pixel of a frame
    // drawn with the two buttons hidden.
    quest.GetView()->GetGameObject().SetActive(false);
    daily.GetView()->GetGameObject().SetActive(false);
    const auto bare = Platform::Engine::Tests::RenderOffscreen();
    const auto lit = [&](float x, float y) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        const auto pixel = Platform::Engine::Tests::ScreenPixel(*frame, px, py);
        const auto behind = Platform::Engine::Tests::ScreenPixel(*bare, px, py);
        return std::abs(pixel.r - behind.r) + std::abs(pixel.g - behind.g) + std::abs(pixel.b - behind.b) > 0.2f * 255;
    };
    EXPECT_TRUE(lit(first.x + first.width / 2, first.y + first.height / 2)) << "the quest button is drawn";
    EXPECT_TRUE(lit(second.x + second.width / 2, second.y + second.height / 2)) << "the daily button is drawn";
    EXPECT_FALSE(lit(first.x + first.width + 10 * scale, first.y + first.height / 2)) << "nothing beside the column";
}

// A locked button's lock reads on its disc: in the middle of each locked button the darkest and
// the lightest pixels differ by at least 3:1 in luminance, as a pictogram in one pale colour over a
// pale disc would not.
TEST_F(MenuHubPictureTest, TheLockedButtonsShowTheirLockDarkOnTheirDisc) {
    WaitForHub();
    auto& quest = Button<DailyQuestButtonController>();
    auto& daily = Button<DailyLevelButtonController>();
    ASSERT_TRUE(Shown(quest));
    ASSERT_TRUE(Shown(daily));
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    const auto luminance = [](Platform::Engine::Color32 p) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(p.r / 255.0) + 0.7152 * linear(p.g / 255.0) + 0.0722 * linear(p.b / 255.0);
    };
    for (const auto& area : {Area(quest), Area(daily)}) {
        double darkest = 1, lightest = 0;
        for (float y = area.y + area.height * 0.3f; y < area.y + area.height * 0.7f; y += 1) {
            for (float x = area.x + area.width * 0.3f; x < area.x + area.width * 0.7f; x += 1) {
                const double l = luminance(Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(x), static_cast<int>(y)));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        }
        EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 3.0) << "at " << area.x << "," << area.y;
    }
}

// The explore button's first-show popover, 135 units to the button's right, lies inside the 390
// units of a phone's width: the button sits low on the left, in line with the left column.
TEST_F(MenuHubPictureTest, TheExplorePopoverLiesInsideTheScreen) {
    WaitForHub();
    PopoverPopupView* popover = nullptr;
    for (int i = 0; i < 120 && popover == nullptr; ++i) {
        Step();
        popover = Platform::Engine::FindObjectOfType<PopoverPopupView>();
    }
    ASSERT_NE(popover, nullptr);
    ASSERT_EQ(popover->Model().Message, "Explore the lands you have passed");
    StepFrames(40);   // slid and faded in
    const auto bubble = popover->panelRect->WorldRect();
    const auto button = Button<ExploreButtonController>().GetView()->GetGameObject().GetRectTransform()->WorldRect();
    EXPECT_GE(bubble.x, 0.0f);
    EXPECT_LE(bubble.x + bubble.width, 1080.0f);
    EXPECT_LT(button.x + button.width / 2, 540.0f) << "the button on the left";
    // Drawn: the bubble's pixels at both ends differ from the same frame drawn without it.
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    popover->GetGameObject().SetActive(false);
    const auto bare = Platform::Engine::Tests::RenderOffscreen();
    popover->GetGameObject().SetActive(true);
    const auto drawn = [&](float x, float y) {
        const auto pixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(x), static_cast<int>(y));
        const auto behind = Platform::Engine::Tests::ScreenPixel(*bare, static_cast<int>(x), static_cast<int>(y));
        return std::abs(pixel.r - behind.r) + std::abs(pixel.g - behind.g) + std::abs(pixel.b - behind.b) > 12;
    };
    const float middle = bubble.y + bubble.height / 2;
    EXPECT_TRUE(drawn(bubble.x + 8, middle)) << "its left end";
    EXPECT_TRUE(drawn(bubble.x + bubble.width - 8, middle)) << "its right end";
}

// ---------------------------------------------------------------------------------------------
// The opening chain

Lanmere::Tandrel::Context& MenuUIContext() { return *SceneContextCreator::SceneContext().ChildContexts().at(0); }

float MenuAlpha() {
    auto* view = Platform::Engine::FindObjectOfType<MenuUIAnimationView>();
    return view != nullptr && view->canvasGroup != nullptr ? view->canvasGroup->Alpha() : -1;
}

void FadeMenuIn() {
    FadeUIEvent show;
    show.fade = 1;
    show.duration = 0.5f;
    show.from = 0;
    SceneContextCreator::SceneContext().SendEvent(show, nullptr);
}

// A welcome-back reward due at the same visit as a daily quest force-open: the quest popup opens at
// once over the hidden menu; the reward comes at the fade-in after the popup closes, the fade-in its
// own closing brings is ignored, and only then the button tutorials are told.
TEST_F(MenuHubTest, AQuestForceOpenComesFirstAndTheWelcomeBackRewardAtTheNextFadeIn) {
    auto& quests = Resolve<DailyQuestService>();
    auto& welcome = Resolve<WelcomeBackService>();
    QuestsOn(quests, true);
    QuestForceOpen(quests, true);
    // A tier for every check, so that a second check at the popup's own fade-in would show a second
    // reward.
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "welcome_back", R"({"Tiers":[{"RequiredDays":0,"Rewards":[{"Type":3,"Amount":5}]}]})");
    welcome.RefreshSession();
    Done<DailyQuestButtonTutorialItem>();
    const auto& handled = RecordEvents<ForceOpenHandledEvent>();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    MenuButtonConnector& hub = WaitForHub();

    auto& popup = *MenuUIContext().Resolve<DailyQuestPopupViewController>();
    ASSERT_EQ(popup.openings.size(), 1u) << "the menu's opening event reached the hub made after it";
    EXPECT_TRUE(popup.openings[0].IsForcedOpen);
    EXPECT_EQ(popup.openings[0].Scene, SceneType::MENU);
    EXPECT_EQ(MenuAlpha(), 0) << "over the hidden menu";
    EXPECT_FALSE(quests.ShouldShowProgress()) << "the progress marked seen";
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(handled.empty());

    QuestForceOpen(quests, false);
    StepFrames(60);   // the popup's opening
    popup.Close();
    for (int i = 0; i < 120 && Platform::Engine::FindObjectOfType<DailyQuestPopupView>() != nullptr; ++i) Step();
    StepFrames(2);
    ASSERT_EQ(claims.size(), 1u) << "the reward at the fade-in";
    EXPECT_EQ(claims[0].TitleTextKey, "WelcomeBackTitle");
    EXPECT_TRUE(hub.WaitingForWelcomeBack());
    EXPECT_TRUE(handled.empty()) << "the tutorials wait for the reward";
    auto& claimPopup = *MenuUIContext().Resolve<ClaimPopupViewController>();
    for (int i = 0; i < 120 && claimPopup.Current() == nullptr; ++i) Step();
    ASSERT_NE(claimPopup.Current(), nullptr) << "the claim popup shows the reward";
    claimPopup.Close();
    StepFrames(40);
    EXPECT_FALSE(hub.WaitingForWelcomeBack());
    EXPECT_FALSE(welcome.HasPendingReward);
    EXPECT_EQ(claims.size(), 1u) << "the reward popup's own fade-in is ignored";
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_FALSE(handled[0].InProgress);
    EXPECT_EQ(popup.openings.size(), 1u);
}

// Each feature wanted at a fade-in opens after its own delay, one per fade-in, with the input
// blocked from the decision until it opens.
struct ForceOpenCase {
    const char* name;
    float delay;
};

class MenuForceOpenTest : public MenuHubTest, public testing::WithParamInterface<ForceOpenCase> {};

TEST_P(MenuForceOpenTest, AWantedPopupOpensAfterItsDelayWithTheInputBlockedUntilThen) {
    const std::string feature = GetParam().name;
    auto& quests = Resolve<DailyQuestService>();
    auto& kintsugi = Resolve<KintsugiService>();
    auto& botanic = Resolve<BotanicService>();
    auto& dash = Resolve<MatchaDashService>();
    Done<DailyQuestButtonTutorialItem>();
    Done<KintsugiButtonTutorialItem>();
    Done<BotanicButtonTutorialItem>();
    Done<ProfileButtonTutorialItem>();   // the profile is open from level 10
    WaitForHub();
    StepFrames(200);   // past the introductions' input blocks
    auto& input = Resolve<InputBlockerService>();
    ASSERT_EQ(input.RequesterCount(), 0u);
    // Wanted now, after the menu's opening: the chain runs at the next fade-in. Every later feature
    // is wanted too, and waits for its own fade-in.
    QuestsOn(quests, true);
    OpenKintsugi();
    OpenBotanic();
    OpenDash();
    QuestForceOpen(quests, feature == "quest");
    if (feature == "quest" || feature == "kintsugi") FinishAStage(kintsugi);
    if (feature != "dash") FinishAStage(botanic);
    ASSERT_EQ(botanic.Status(), BotanicStatus::InProgress);
    ASSERT_TRUE(dash.ShouldForceOpen());
    auto& questPopup = *MenuUIContext().Resolve<DailyQuestPopupViewController>();
    auto& kintsugiPopup = *MenuUIContext().Resolve<KintsugiPopupViewController>();
    auto& botanicPopup = *MenuUIContext().Resolve<BotanicPopupViewController>();
    auto& dashPopup = *MenuUIContext().Resolve<MatchaDashPopupViewController>();
    const auto opened = [&] {
        return static_cast<int>(questPopup.openings.size()) + kintsugiPopup.openings + botanicPopup.openings + dashPopup.openings;
    };
    FadeMenuIn();
    Step();
    EXPECT_EQ(input.RequesterCount(), 1u) << "blocked from the decision";
    const int frames = static_cast<int>(GetParam().delay * 60);
    StepFrames(frames - 6);
    EXPECT_EQ(opened(), 0) << "not before its delay";
    StepFrames(12);
    EXPECT_EQ(opened(), 1) << "one popup per fade-in";
    // The quest popup's first visit introduces the first koi over it, which holds the input itself.
    const bool introduced = Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>() != nullptr;
    EXPECT_EQ(introduced, feature == "quest");
    EXPECT_EQ(input.RequesterCount(), introduced ? 1u : 0u) << "released when it opened";
    if (feature == "quest") {
        ASSERT_EQ(questPopup.openings.size(), 1u);
        EXPECT_TRUE(questPopup.openings[0].IsForcedOpen);
    }
    EXPECT_EQ(kintsugiPopup.openings, feature == "kintsugi" ? 1 : 0);
    EXPECT_EQ(botanicPopup.openings, feature == "botanic" ? 1 : 0);
    EXPECT_EQ(dashPopup.openings, feature == "dash" ? 1 : 0);
    StepFrames(120);
    EXPECT_EQ(opened(), 1) << "the next waits for the next fade-in";
}

INSTANTIATE_TEST_SUITE_P(Features, MenuForceOpenTest,
                         testing::Values(ForceOpenCase{"quest", MenuOpeningChain::DAILY_FORCE_OPEN_DELAY},
                                         ForceOpenCase{"kintsugi", MenuOpeningChain::KINTSUGI_FORCE_OPEN_DELAY},
                                         ForceOpenCase{"botanic", MenuOpeningChain::BOTANIC_FORCE_OPEN_DELAY},
                                         ForceOpenCase{"dash", MenuOpeningChain::MATCHA_FORCE_OPEN_DELAY}),
                         [](const auto& info) { return std::string(info.param.name); });

// A vase-repair popup scheduled while its event ends during the delay does not open, and the input
// comes back.
TEST_F(MenuHubTest, AVaseRepairPopupWhoseEventEndsDuringItsDelayStaysShutAndGivesTheInputBack) {
    auto& kintsugi = Resolve<KintsugiService>();
    Done<KintsugiButtonTutorialItem>();
    Done<ProfileButtonTutorialItem>();
    WaitForHub();
    StepFrames(200);
    OpenKintsugi();
    FinishAStage(kintsugi);
    FadeMenuIn();
    StepFrames(30);
    auto& input = Resolve<InputBlockerService>();
    EXPECT_EQ(input.RequesterCount(), 1u);
    OpenKintsugi(false);   // the event ends
    StepFrames(90);
    EXPECT_EQ(MenuUIContext().Resolve<KintsugiPopupViewController>()->openings, 0);
    EXPECT_EQ(input.RequesterCount(), 0u);
}

// A button tutorial due at the fade-in holds the chain until it is completed; then the due popup
// follows after its delay.
class MenuHubPendingTutorialTest : public MenuHubTest {
protected:
    MenuHubPendingTutorialTest() : MenuHubTest(20, true, false) {}
};


TEST_F(MenuHubPendingTutorialTest, ADueButtonTutorialHoldsTheChainUntilItCompletes) {
    auto& daily = Resolve<DailyGameService>();
    daily.dailyParameters->isActive = 1;   // the daily play button's tutorial is due
    MenuButtonConnector& hub = WaitForHub();
    EXPECT_TRUE(hub.WaitingForTutorialCompletion());
    auto* tutorial = ButtonContext().Resolve<DailyPlayButtonTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsActive());
    OpenDash();
    auto& dashPopup = *MenuUIContext().Resolve<MatchaDashPopupViewController>();
    StepFrames(120);
    EXPECT_EQ(dashPopup.openings, 0) << "the chain waits for the tutorial";
    tutorial->OnComplete();
    EXPECT_FALSE(hub.WaitingForTutorialCompletion());
    StepFrames(80);
    EXPECT_EQ(dashPopup.openings, 1);
}

// The temple stones, over a week on the game clock with the mini-game on Friday to Sunday: granted
// on the run's first visit keyed by Sunday's date, not again within the run, cleared outside it;
// with every day active, granted again each new day.
TEST_F(MenuHubTest, TempleStonesAreGrantedOncePerRunOfActiveDays) {
    Platform::DateTime now(2026, 1, 2, 10, 0, 0, Platform::DateTimeKind::Local);   // a Friday
    Platform::WallClock::Set([&now] { return now; });
    struct ClockReset {
        ~ClockReset() { Platform::WallClock::Reset(); }
    } reset;
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "mini_game_parameters_v2", R"({"IsActive":true,"MinLevel":1,"ActiveDays":[4,5,6],"RequiredStoneArray":[3,4]})");
    RemoteConfigController::ResetMiniGameParametersCache();
    auto& inventory = Resolve<PlayerInventory>();
    ASSERT_TRUE(Resolve<MiniGameService>().IsMinigameActive()) << "a Friday";
    WaitForHub();
    auto& preferences = App().Preferences();
    EXPECT_EQ(preferences.GetString(TempleStoneGrant::MINIGAME_PERIOD_KEY), "20260104");
    EXPECT_EQ(inventory.Get<TempleStoneItem>(), 3) << "the first stage's cost";
    inventory.Add<TempleStoneItem>(-2, "test");   // spent in the run
    now = Platform::DateTime(2026, 1, 3, 10, 0, 0, Platform::DateTimeKind::Local);   // Saturday
    Rebuild();
    EXPECT_EQ(inventory.Get<TempleStoneItem>(), 1) << "no second grant within the run";
    now = Platform::DateTime(2026, 1, 5, 10, 0, 0, Platform::DateTimeKind::Local);   // Monday
    Rebuild();
    EXPECT_EQ(inventory.Get<TempleStoneItem>(), 0) << "cleared outside the run";

    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "mini_game_parameters_v2", R"({"IsActive":true,"MinLevel":1,"ActiveDays":[0,1,2,3,4,5,6],"RequiredStoneArray":[3]})");
    RemoteConfigController::ResetMiniGameParametersCache();
    std::vector<std::string> keys;
    for (int day = 5; day <= 7; ++day) {
        now = Platform::DateTime(2026, 1, day, 10, 0, 0, Platform::DateTimeKind::Local);
        inventory.Reset<TempleStoneItem>("test");
        Rebuild();
        keys.push_back(preferences.GetString(TempleStoneGrant::MINIGAME_PERIOD_KEY));
        EXPECT_EQ(inventory.Get<TempleStoneItem>(), 3) << "granted again on day " << day;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"20260111", "20260112", "20260113"})) << "six days after each day";
}

// While the feature popups are stand-ins that open nothing, their buttons stay hidden and take no
// slot, a due force-open leaves the menu to fade in, and no button tutorial holds the chain; the
// buttons whose popups are built (no-ads, explore) still show.
class MenuHubWithStandInPopupsTest : public MenuHubTest {
protected:
    explicit MenuHubWithStandInPopupsTest(bool tutorialsSeen = false) : MenuHubTest(20, false, tutorialsSeen) {}
};

// The same for a player who has seen the menu-button tutorials.
class MenuHubWithStandInPopupsSeenTest : public MenuHubWithStandInPopupsTest {
protected:
    MenuHubWithStandInPopupsSeenTest() : MenuHubWithStandInPopupsTest(true) {}
};

TEST_F(MenuHubWithStandInPopupsTest, ButtonsOfPopupsStillToComeStayHiddenAndTheMenuStays) {
    // The daily quest's and the weekly events' popups are built: their buttons show and take their
    // slots whatever the stand-ins.
    auto& quests = Resolve<DailyQuestService>();
    QuestsOn(quests, true);
    OpenKintsugi();
    OpenBotanic();
    Resolve<DailyGiftService>().dailyGiftParameters->isActive = true;
    Done<DailyQuestButtonTutorialItem>();
    Done<BotanicButtonTutorialItem>();
    Done<KintsugiButtonTutorialItem>();
    Done<DailyGiftTutorialItem>();
    Done<ProfileButtonTutorialItem>();   // the profile is built and open from level 10
    const auto& handled = RecordEvents<ForceOpenHandledEvent>();
    MenuButtonConnector& hub = WaitForHub();
    StepFrames(60);

    EXPECT_TRUE(MenuUIContext().Resolve<DailyQuestPopupViewController>()->openings.empty());
    EXPECT_EQ(MenuAlpha(), 1) << "the menu faded in";
    EXPECT_TRUE(Shown(Button<DailyQuestButtonController>())) << "a built popup's button";
    EXPECT_TRUE(Shown(Button<BotanicButtonController>())) << "a built popup's button";
    EXPECT_TRUE(Shown(Button<KintsugiButtonController>())) << "a built popup's button";
    EXPECT_TRUE(Shown(Button<SettingsButtonController>())) << "the settings screen is built: its gear shows";
    EXPECT_TRUE(Shown(Button<DailyGiftButtonController>())) << "the gift popup is built: its button shows";
    EXPECT_EQ(hub.LeftColumn().size(), 3u) << "the quest's, the plant's and the vase's buttons";
    EXPECT_TRUE(hub.RightColumn().size() <= 2u) << "the gift and at most the no-ads button";
    ASSERT_FALSE(handled.empty());
    EXPECT_FALSE(hub.WaitingForTutorialCompletion()) << "no tutorial for a hidden button";
    EXPECT_TRUE(Shown(Button<ExploreButtonController>())) << "explore opens its gallery";

    // Once the popups open (as when they are built), the same visit's rebuild shows the buttons.
    StandInPopups::Open() = true;
    Rebuild();
    EXPECT_TRUE(Shown(Button<DailyQuestButtonController>()));
    EXPECT_TRUE(Shown(Button<DailyGiftButtonController>()));
    EXPECT_TRUE(Shown(Button<SettingsButtonController>()));
    EXPECT_EQ(hub.LeftColumn().size(), 3u);
}

// A tap on the daily puzzle button goes on to today's stage in the game scene when the puzzle was
// not started today; once it was, the daily popup opens over the menu, where the puzzle goes on,
// whether or not the other feature popups are still stand-ins.
TEST_F(MenuHubWithStandInPopupsSeenTest, TheDailyButtonLeadsToTheGameUnlessTheDailyPopupTakesOver) {
    struct Case {
        bool startedToday;
        bool popupOpens;
        bool toGame;
    };
    Done<DailyPlayButtonTutorialItem>();
    WaitForHub();
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::string("started today ") + (c.startedToday ? "yes" : "no") + ", stand-in popups " +
                     (c.popupOpens ? "open" : "closed"));
        StandInPopups::Open() = c.popupOpens;
        Resolve<DailyGameService>().SetDailyStartedToday(c.startedToday);
        const auto& fades = RecordEvents<FadeUIEvent>();
        auto& daily = Button<DailyLevelButtonController>();
        ASSERT_TRUE(Shown(daily));
        StepFrames(200);   // past every introduction's input block
        const auto area = Area(daily);
        finger.Press({area.x + area.width / 2, area.y + area.height / 2});
        finger.Release();
        ASSERT_FALSE(fades.empty()) << "the menu hides";
        for (int i = 0; i < 600 && App().Scenes().ActiveSceneName() != "Game"; ++i) Step();
        EXPECT_EQ(App().Scenes().ActiveSceneName() == "Game", c.toGame);
        if (App().Scenes().ActiveSceneName() == "Game") {
            EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::DailyMeta);
            LevelInfo::SetGameMode(GameMode::Game);
            SceneController::LoadMenu();
        } else {
            // The daily popup is open over the menu: its back button leads out of the daily mode.
            auto* popup = Platform::Engine::FindObjectOfType<DailyPopupView>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::DailyMeta);
            popup->backButton->button->Press();
            EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
            StepFrames(300);
            EXPECT_EQ(Platform::Engine::FindObjectOfType<DailyPopupView>(), nullptr) << "the popup has closed";
            Rebuild();
        }
        WaitForHub();
    }
}

// ---------------------------------------------------------------------------------------------
// The installers

// The menu UI installer says it installed, and the menu's popups are there to open over it.
TEST_F(MenuHubTest, TheMenuInstallersRegisterThePopupsAndSayTheyInstalled) {
    WaitForHub();
    const auto log = CaptureLog();
    const auto installed = std::find_if(log.begin(), log.end(), [](const auto& entry) {
        return entry.Message.rfind("MenuUIMonoInstaller installed ", 0) == 0;
    });
    ASSERT_NE(installed, log.end());
    const std::string id = installed->Message.substr(std::string("MenuUIMonoInstaller installed ").size());
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(id.find_first_not_of("-0123456789"), std::string::npos) << id;
    auto& ui = MenuUIContext();
    const auto there = [&ui](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return ui.Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false) != nullptr;
    };
    EXPECT_TRUE(there(static_cast<ClaimPopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<GiftBoxClaimPopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<OfferPopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<TimedOfferPopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<AdBreakViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<NoAdPopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<NoAdV2PopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<ExplorePopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<SerenityPopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<MusicPlayerPopupViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<PopoverService*>(nullptr)));
    EXPECT_TRUE(there(static_cast<ToastMessageController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<DailyCardClaimViewController*>(nullptr)));
    EXPECT_TRUE(there(static_cast<ProfileService*>(nullptr)));
}

// The button tutorials: registered while not done (their controllers then follow the force-open
// step), none of them for a player who has done every one.
TEST_F(MenuHubTest, APlayerWhoDidEveryButtonTutorialGetsNoTutorialController) {
    Done<DailyPlayButtonTutorialItem>();
    Done<KintsugiButtonTutorialItem>();
    Done<BotanicButtonTutorialItem>();
    Done<DailyQuestButtonTutorialItem>();
    Done<ProfileButtonTutorialItem>();
    Done<MiniGameButtonTutorialItem>();
    WaitForHub();
    auto& buttons = ButtonContext();
    const auto there = [&buttons](auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return buttons.Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false) != nullptr;
    };
    EXPECT_FALSE(there(static_cast<DailyPlayButtonTutorialController*>(nullptr)));
    EXPECT_FALSE(there(static_cast<KintsugiButtonTutorialController*>(nullptr)));
    EXPECT_FALSE(there(static_cast<BotanicButtonTutorialController*>(nullptr)));
    EXPECT_FALSE(there(static_cast<DailyQuestButtonTutorialController*>(nullptr)));
    EXPECT_FALSE(there(static_cast<ProfileButtonTutorialController*>(nullptr)));
    EXPECT_FALSE(there(static_cast<MiniGameButtonTutorialController*>(nullptr)));
}

TEST_F(MenuHubTest, TheButtonTutorialsStillToDoAreRegistered) {
    Done<KintsugiButtonTutorialItem>();
    WaitForHub();
    auto& buttons = ButtonContext();
    EXPECT_NE(buttons.Resolve<DailyPlayButtonTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false), nullptr);
    EXPECT_EQ(buttons.Resolve<KintsugiButtonTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false), nullptr);
    EXPECT_NE(buttons.Resolve<MiniGameButtonTutorialController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false), nullptr);
}

// With the no-ads flag set, the no-ads button is inactive from the menu's first frame.
TEST_F(MenuHubTest, WithoutAdsTheNoAdsButtonIsHiddenFromTheFirstFrame) {
    Lanmere::Corvane::Core::UserData::SetNoAds();
    for (int i = 0; i < 600; ++i) {
        Step();
        if (App().Scenes().ActiveSceneName() == "Menu" && !SceneContextCreator::SceneContext().ChildContexts().empty()) break;
    }
    auto* view = Platform::Engine::FindObjectOfType<NoAdsButtonView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

// ---------------------------------------------------------------------------------------------
// Seen

// A later launch on the manual clock: the loader opens the menu, a due daily quest popup opens by
// itself over it, its close brings the menu in, and the play button plays the player's level.
TEST_F(MenuHubSeenTest, FromTheLoaderThroughADueForceOpenPopupToPlay) {
    auto& quests = Resolve<DailyQuestService>();
    QuestsOn(quests, true);
    QuestForceOpen(quests, true);
    Done<DailyQuestButtonTutorialItem>();
    WaitForHub();
    auto& popup = *MenuUIContext().Resolve<DailyQuestPopupViewController>();
    ASSERT_EQ(popup.openings.size(), 1u);
    EXPECT_EQ(MenuAlpha(), 0);
    // This first visit introduces the first koi over the popup: its tap sends it away.
    StepFrames(60);
    auto* intro = Platform::Engine::FindObjectOfType<KoiIntroductionPopupView>();
    ASSERT_NE(intro, nullptr);
    Lanmere::Tandrel::Tools::SafeInvoke(intro->closeButtonPanel->ButtonClickEvent);
    QuestForceOpen(quests, false);
    popup.Close();
    StepFrames(200);
    EXPECT_EQ(MenuAlpha(), 1) << "the menu back in";
    auto* play = Platform::Engine::FindObjectOfType<PlayButtonView>();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->button->Interactable());
    const auto area = play->GetGameObject().GetRectTransform()->WorldRect();
    finger.Press({area.x + area.width / 2, area.y + area.height / 2});
    finger.Release();
    for (int i = 0; i < 600 && App().Scenes().ActiveSceneName() != "Game"; ++i) Step();
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "Game");
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
}

}  // namespace
}  // namespace Game
