// The menu-button tutorials in the menu as the game starts it: the daily play button's orb, its
// completion (button back, view closed, lift removed, input held 1.6 s, the popover at once, the "!"
// badge, the hub let go), the popover items set at the start, the botanic tutorial's highlight and
// dark popover, the profile's popover on the other side, a feature that is off stopping the
// tutorial for the menu's life, InProgress changing nothing, and the daily quest's "migration"; and
// the orb and the popover in off-screen frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/DailyPlayButtonPopoverTutorialItem.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/DailyQuestTutorialItem.h"
#include "game/economy/items/ProfileButtonPopoverTutorialItem.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/menu/scene/MenuButtonConnector.h"
#include "game/presentation/OrbVFXController.h"
#include "game/quest/DailyQuestService.h"
#include "game/seasonal/BotanicService.h"
#include "game/shell/events/ButtonTutorialCompletedEvent.h"
#include "game/shell/events/ForceOpenHandledEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/parameters/DailyParameters.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tutorial/BotanicButtonTutorialController.h"
#include "game/tutorial/ButtonTutorialView.h"
#include "game/tutorial/DailyPlayButtonTutorialController.h"
#include "game/tutorial/DailyQuestButtonTutorialController.h"
#include "game/tutorial/ProfileButtonTutorialController.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/BotanicButtonController.h"
#include "game/ui/buttons/BotanicButtonView.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/ProfileButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

using Lanmere::Tandrel::SceneContextCreator;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::Tests::RenderOffscreen;
using Platform::Engine::Tests::ScreenPixel;

float Luminance(const Color& c) {
    const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A returning player on level 20 of chapter 2 (1080 x 1920 unless a test says otherwise) who has
// seen every menu-button tutorial but those of `pending`; the daily puzzle, the daily quest and the
// botanic event are off until a test turns them on, the profile is open (from level 10).
class MenuButtonTutorialTest : public Tests::GameFixture {
protected:
    void Start(const std::vector<std::string>& pending, int width = 1080, int height = 1920) {
        GameInfo::SetFirstRun();
        auto& preferences = App().Preferences();
        const std::string prefix = std::string(PlayerInventory::PREFIX) + ".";
        preferences.SetString(prefix + "LevelNumber", "20");
        preferences.SetString(prefix + "SetNumber", "2");
        for (const std::string& key : pending) preferences.SetString(prefix + key, "0000000000");
        Tests::SeeMenuButtonTutorials(preferences);
        StartFromLoader();
        Platform::Engine::Screen::SetResolution(width, height);
        for (int i = 0; i < 600 && Lanmere::Tandrel::RootContextCreator::FindProjectContext() == nullptr; ++i) Step();
        Resolve<DailyGameService>().dailyParameters = std::make_shared<DailyParameters>();
        Resolve<DailyQuestService>().Parameters().isActive = 0;
        Botanic(false);
    }
    void DailyOn() { Resolve<DailyGameService>().dailyParameters->isActive = 1; }
    void Botanic(bool open) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "botanic_parameters", std::string(R"({"IsActive":)") + (open ? "1" : "0") +
                                      R"(,"MinLevel":1,"ActiveDays":[0,1,2,3,4,5,6],"Stages":[{"RequiredLevelProgress":3,"Rewards":[]},{"RequiredLevelProgress":5,"Rewards":[]}]})");
        Resolve<BotanicService>().RefreshSession();
    }
    // Steps until the menu has faded in and sent ForceOpenHandledEvent.
    void WaitForMenu() {
        ASSERT_NE(StepUntilMenu(), nullptr);
        StepFrames(40);
    }
    static Lanmere::Tandrel::Context& ButtonContext() {
        return *SceneContextCreator::SceneContext().ChildContexts().at(0)->ChildContexts().at(0);
    }
    template <class T>
    static T* InButtons() {
        return ButtonContext().Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
    }
    static ButtonTutorialView* OpenView() {
        for (ButtonTutorialView* view : Platform::Engine::FindObjectsOfType<ButtonTutorialView>())
            if (view->GetGameObject().ActiveInHierarchy()) return view;
        return nullptr;
    }
    void StepUntil(const std::function<bool()>& done, double seconds) {
        const double start = App().Time();
        while (!done() && App().Time() - start < seconds) Step();
    }
    template <class TItem>
    int Item() {
        return static_cast<int>(Resolve<PlayerInventory>().Get<TItem>());
    }
    // The popovers sent for `target` (the menu's own button intros send theirs too).
    static std::vector<ShowPopoverPopupEvent> For(const std::vector<ShowPopoverPopupEvent>& all, const BaseDoubleIconButtonView* button) {
        std::vector<ShowPopoverPopupEvent> mine;
        for (const ShowPopoverPopupEvent& popover : all)
            if (button != nullptr && popover.targetRect == button->SelfRectTransform()) mine.push_back(popover);
        return mine;
    }
    void SendForceOpenHandled(bool inProgress) { SceneContextCreator::SceneContext().SendEvent(ForceOpenHandledEvent{{}, inProgress}, nullptr); }

    static int Difference(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
    void Save(const Platform::Engine::Texture2D& frame, const std::string& name) {
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame.SavePng(std::string(folder) + "/" + name + ".png");
    }
};

// The daily play tutorial at the fade-in: the popover item counted at once, the button shown, frozen
// and lifted, the "!" badge set on the left (readable, hidden until the end); the orb circles the
// button; at its end the button is back and takes taps, the view and the lift are gone, the menu
// holds input for 1.6 s, the popover opens at once 145 to the right in the popover's own colours,
// the badge shows, ButtonTutorialCompletedEvent lets the hub go on, and the item is 1.
TEST_F(MenuButtonTutorialTest, DailyPlayRunsItsOrbAndEndsWithThePopoverTheBadgeAndTheHubLetGo) {
    Start({"DailyPlayButtonTutorial", "DailyPlayButtonPopoverTutorial"});
    DailyOn();
    const auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    const auto& completions = RecordEvents<ButtonTutorialCompletedEvent>();
    WaitForMenu();
    auto* tutorial = InButtons<DailyPlayButtonTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsActive());
    EXPECT_EQ(Item<DailyPlayButtonPopoverTutorialItem>(), 1) << "counted when it starts";
    EXPECT_EQ(Item<DailyPlayButtonTutorialItem>(), 0);
    auto* button = static_cast<DailyLevelButtonView*>(tutorial->ButtonView());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutorial->AddedCanvases().size(), 1u) << "lifted above the fade";
    ASSERT_NE(button->BadgeView(), nullptr);
    ButtonBadgeView& badge = *button->BadgeView();
    EXPECT_FALSE(badge.GetGameObject().ActiveSelf());
    EXPECT_EQ(badge.Text()->GetText(), "!");
    EXPECT_LT(badge.GetGameObject().GetRectTransform()->LocalScale().x, 0) << "on the left";
    EXPECT_GE(Contrast(badge.Text()->GetColor(), badge.BgImage()->GetColor()), 3.0f);
    auto* hub = InButtons<MenuButtonConnector>();
    ASSERT_NE(hub, nullptr);

    StepUntil([] { return OpenView() != nullptr; }, 3);
    ASSERT_NE(OpenView(), nullptr) << "the view opens on the menu's stream";
    StepFrames(60);
    EXPECT_NE(button->GetGameObject().GetComponentInChildren<OrbVFXController>(true), nullptr) << "the orb on its button";

    auto& input = Resolve<InputBlockerService>();
    StepUntil([&] { return !tutorial->IsActive(); }, 6);
    ASSERT_FALSE(tutorial->IsActive());
    EXPECT_EQ(Item<DailyPlayButtonTutorialItem>(), 1);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_TRUE(button->ButtonInteractable());
    EXPECT_TRUE(tutorial->AddedCanvases().empty());
    EXPECT_TRUE(tutorial->AddedRaycasters().empty());
    EXPECT_EQ(button->GetGameObject().GetComponent<Platform::Engine::Canvas>(), nullptr);
    const auto daily = For(popovers, button);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].message, "A new daily puzzle waits for you here every day");
    EXPECT_FLOAT_EQ(daily[0].xOffset, 145);
    EXPECT_FLOAT_EQ(daily[0].yOffset, 0);
    EXPECT_FALSE(daily[0].isPermanent);
    EXPECT_FLOAT_EQ(daily[0].textColor.a, 0) << "the popover's own colours";
    EXPECT_FLOAT_EQ(daily[0].panelColor.a, 0);
    EXPECT_TRUE(badge.GetGameObject().ActiveSelf());
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(hub->WaitingForTutorialCompletion());
    EXPECT_GE(input.RequesterCount(), 1u) << "input held after the end";
    StepUntil([] { return OpenView() == nullptr; }, 1);
    EXPECT_EQ(OpenView(), nullptr) << "the view closed";
    const double end = App().Time();
    StepUntil([&] { return input.RequesterCount() == 0; }, 3);
    EXPECT_NEAR(App().Time() - end, 1.6, 0.1);
}

// The botanic tutorial: the orb asks for the highlight of the button at the end of that frame, with
// the button's controller as requester (the one the button cancels it with when tapped); the popover
// takes the dark colours and no ButtonTutorialCompletedEvent is sent. The profile tutorial (on the
// same fade-in, after it on the stream) counts its popover item at its start, keeps the button's
// background and, its button being on the left of the top bar, opens the popover 145 to the right.
TEST_F(MenuButtonTutorialTest, BotanicAsksForItsHighlightAndProfileOpensItsPopoverOnTheOtherSide) {
    Start({"BotanicButtonTutorial", "ProfileButtonTutorial", "ProfileButtonPopoverTutorial"});
    Botanic(true);
    const auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    const auto& highlights = RecordEvents<RequestHighlightEvent>();
    const auto& completions = RecordEvents<ButtonTutorialCompletedEvent>();
    WaitForMenu();
    auto* botanic = InButtons<BotanicButtonTutorialController>();
    auto* profile = InButtons<ProfileButtonTutorialController>();
    ASSERT_NE(botanic, nullptr);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(botanic->IsActive());
    ASSERT_TRUE(profile->IsActive());
    EXPECT_EQ(Item<ProfileButtonPopoverTutorialItem>(), 1) << "counted when it starts";

    StepUntil([&] { return !highlights.empty(); }, 4);
    ASSERT_EQ(highlights.size(), 1u);
    ASSERT_EQ(highlights[0].TransformsToHighlight.size(), 1u);
    EXPECT_EQ(highlights[0].TransformsToHighlight[0], &botanic->ButtonView()->GetGameObject());
    EXPECT_EQ(highlights[0].Requester, static_cast<const void*>(InButtons<BotanicButtonController>()));
    EXPECT_FALSE(highlights[0].HasCustomColor);

    StepUntil([&] { return !botanic->IsActive(); }, 6);
    ASSERT_FALSE(botanic->IsActive());
    const auto plant = For(popovers, botanic->ButtonView());
    ASSERT_EQ(plant.size(), 1u);
    const ColorProvider& colors = Resolve<ColorProvider>();
    EXPECT_EQ(plant[0].textColor, colors.GetColor(ColorType::LightMediumContrastPrimary));
    EXPECT_EQ(plant[0].panelColor, colors.GetColor(ColorType::DarkPrimary));
    EXPECT_FLOAT_EQ(plant[0].xOffset, 145);
    EXPECT_TRUE(completions.empty()) << "botanic ends with its highlight";

    auto* profileButton = static_cast<ProfileButtonView*>(profile->ButtonView());
    ASSERT_NE(profileButton, nullptr);
    StepUntil([&] { return !profile->IsActive(); }, 9);
    ASSERT_FALSE(profile->IsActive());
    const auto mine = For(popovers, profileButton);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_FLOAT_EQ(mine[0].xOffset, 145) << "mirrored: the button is on the left";
    EXPECT_EQ(mine[0].message, "Your profile: choose your name and avatar");
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(Item<ProfileButtonTutorialItem>(), 1);
    EXPECT_NE(profileButton->backgroundImage->GetColor(), colors.GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha30))
        << "its background is not recoloured";
}

// A feature that is off at the fade-in (the botanic event not begun) stops its tutorial for the
// menu's life: the event starting later in the same menu plays nothing. InProgress true changes
// nothing; a player who saw the quest popup's tutorial gets the daily-quest button tutorial counted
// ("migration") at the fade-in without seeing it, and again at each further event.
TEST_F(MenuButtonTutorialTest, AnOffFeatureStopsItsTutorialAndTheQuestTutorialIsMigrated) {
    Start({"BotanicButtonTutorial", "DailyQuestButtonTutorial"});
    Resolve<PlayerInventory>().Add<DailyQuestTutorialItem>(1, "test");
    auto& quests = Resolve<DailyQuestService>();
    quests.Parameters().isActive = 1;
    quests.Parameters().minLevel = 0;
    quests.QuestsActive();
    WaitForMenu();
    auto* botanic = InButtons<BotanicButtonTutorialController>();
    auto* quest = InButtons<DailyQuestButtonTutorialController>();
    ASSERT_NE(botanic, nullptr);
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(botanic->IsActive());
    EXPECT_FALSE(quest->IsActive());
    EXPECT_EQ(Item<DailyQuestButtonTutorialItem>(), 1) << "migrated at the fade-in";

    SendForceOpenHandled(true);
    EXPECT_EQ(Item<DailyQuestButtonTutorialItem>(), 1) << "InProgress changes nothing";
    Botanic(true);
    SendForceOpenHandled(false);
    EXPECT_FALSE(botanic->IsActive()) << "stopped for the menu's life";
    EXPECT_EQ(Item<BotanicButtonTutorialItem>(), 0) << "it shows next time";
    EXPECT_EQ(Item<DailyQuestButtonTutorialItem>(), 2) << "counted again";
    EXPECT_FALSE(quest->IsActive());
}

// Off screen at a phone's size and in a wide window: 1.0 s into the daily play tutorial the orb is
// next to its button; after the end the popover's panel is drawn beside the button, on its right and
// on screen.
class MenuButtonTutorialPictureTest : public MenuButtonTutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MenuButtonTutorialPictureTest, TheOrbShowsBesideItsButtonAndThePopoverAfterTheEnd) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    Start({"DailyPlayButtonTutorial", "DailyPlayButtonPopoverTutorial"}, width, height);
    DailyOn();
    WaitForMenu();
    auto* tutorial = InButtons<DailyPlayButtonTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsActive());
    StepUntil([] { return OpenView() != nullptr; }, 3);
    ASSERT_NE(OpenView(), nullptr);
    const double opened = App().Time();
    StepUntil([&] { return App().Time() - opened >= 1.0 - 1e-6; }, 2);
    auto* orb = tutorial->ButtonView()->GetGameObject().GetComponentInChildren<OrbVFXController>(true);
    ASSERT_NE(orb, nullptr);
    const auto orbArea = orb->GetGameObject().GetRectTransform()->WorldRect();
    const auto buttonArea = tutorial->ButtonView()->SelfRectTransform()->WorldRect();
    const float ox = orbArea.x + orbArea.width / 2;
    EXPECT_LT(std::fabs(ox - (buttonArea.x + buttonArea.width / 2)), buttonArea.width * 2) << "next to its button";
    const auto frame = RenderOffscreen();
    Save(*frame, "menu-button-orb-" + size);

    StepUntil([&] { return !tutorial->IsActive(); }, 6);
    StepFrames(40);   // the popover slides in
    auto* popover = Platform::Engine::FindObjectOfType<PopoverPopupView>();
    ASSERT_NE(popover, nullptr);
    const auto after = RenderOffscreen();
    Save(*after, "menu-button-popover-" + size);
    const auto panel = popover->panelRect->WorldRect();
    EXPECT_GT(panel.x + panel.width / 2, buttonArea.x + buttonArea.width / 2) << "to the button's right";
    EXPECT_GE(panel.x, buttonArea.x + buttonArea.width - 3) << "beside the button, not over it";
    EXPECT_LE(panel.x + panel.width, static_cast<float>(width) + 1) << "on screen";
    const Color32 inside = ScreenPixel(*after, static_cast<int>(panel.x + panel.width / 2), static_cast<int>(panel.y + 4));
    const Color panelColor = popover->bubbleImage != nullptr ? popover->bubbleImage->GetColor() : Color{};
    EXPECT_LE(std::abs(inside.r - static_cast<int>(panelColor.r * 255)) + std::abs(inside.g - static_cast<int>(panelColor.g * 255)) +
                  std::abs(inside.b - static_cast<int>(panelColor.b * 255)),
              60)
        << "the panel drawn";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuButtonTutorialPictureTest, testing::Values(std::pair{390, 844}, std::pair{1280, 800}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace Game
