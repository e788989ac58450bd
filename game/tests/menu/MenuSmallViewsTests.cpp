// The menu's small views: the middle holder's heights, the upcoming-chapter label, and the top bar's
// streak button with the coin counter's font-size rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/Button.h"
#include "game/daily/StreakService.h"
#include "game/shell/time/DateExtension.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/ArenaLevelButtonController.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/engine/ui/PointerEventData.h"
#include "game/menu/MenuStreakButtonView.h"
#include "game/menu/PublicRelationsService.h"
#include "game/menu/UpcomingChapterTextView.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ArenaSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// Holds the project services that the views and the arena controller read, plus one canvas shared
// by the objects a test creates. Tests that need scene objects add them later through MakeScene,
// so the project services can be resolved and changed before that scene exists.
class MenuSmallViewsTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<StreakService>().FromNew().NonLazy();
        context.Register<UpperFontSizeConfig>().FromNew().NonLazy();
        context.Register<ArenaService>().FromNew().NonLazy();
        Tests::RegisterColors(context);
    }

    // The first call creates the canvas and later calls reuse it, so the objects of one test are
    // siblings under it. The 300 by 40 size matters: 300 is the width the middle holder must keep,
    // and 40 matches none of the heights it can take, so a layout that was not applied shows up.
    GameObject& Ui(const char* name) {
        if (canvas_ == nullptr) {
            canvas_ = &GameObject::Create("Canvas");
            canvas_->AddComponent<Platform::Engine::Canvas>();
        }
        GameObject& object = GameObject::Create(name);
        object.SetParent(canvas_);
        object.AddComponent<RectTransform>().SetSizeDelta({300, 40});
        return object;
    }

    // Null until the first Ui call of a test. The fixture object is new for each test, so no
    // canvas carries over.
    GameObject* canvas_ = nullptr;
};

TEST_F(MenuSmallViewsTest, TheMiddleHolderTakesTheLayoutsHeightKeepingItsWidth) {
    auto& holder = Ui("Middle").AddComponent<MenuMiddleHolderView>();
    holder.rectTransform = holder.GetGameObject().GetComponent<RectTransform>();
    // Default comes last on purpose: it has to bring the height down from 200 to 56, which shows
    // that a layout replaces the previous height and does not only grow it.
    const struct {
        MenuButtonLayoutType type;
        float height;
    } cases[] = {{MenuButtonLayoutType::Extended, 128}, {MenuButtonLayoutType::SuperExtended, 200}, {MenuButtonLayoutType::Default, 56}};
    for (const auto& c : cases) {
        holder.SetLayoutType(c.type);
        EXPECT_EQ(holder.LayoutType(), c.type);
        EXPECT_EQ(holder.rectTransform->SizeDelta(), (Platform::Engine::Vector2{300, c.height}));
    }
}

TEST_F(MenuSmallViewsTest, TheUpcomingChapterLabelHidesWhenOffAndShowsEvenAnEmptyText) {
    GameObject& object = Ui("Chapter");
    auto& view = object.AddComponent<UpcomingChapterTextView>();
    view.chapterText = &object.AddComponent<Platform::Engine::Text>();
    auto& holder = Ui("Middle").AddComponent<MenuMiddleHolderView>();
    holder.upcomingChapterTextView = &view;

    // A default-constructed model has IsEnabled false, which is enough to hide the label's object.
    UpcomingChapterTextModel off;
    holder.InitializeUpcomingChapterTextView(off);
    EXPECT_FALSE(object.ActiveSelf());
    UpcomingChapterTextModel arena;
    arena.IsEnabled = true;
    arena.ChapterTextColor = {0.2f, 0.4f, 0.6f, 1};
    holder.InitializeUpcomingChapterTextView(arena);
    EXPECT_TRUE(object.ActiveSelf()) << "an empty enabled label still shows";
    EXPECT_EQ(view.chapterText->GetText(), "");
    EXPECT_EQ(view.chapterText->GetColor().a, 0.0f) << "its reveal starts";
    // The reveal animates alpha from 0, so the full colour, alpha 1 included, can only be compared
    // once enough frames have run.
    StepFrames(40);
    EXPECT_EQ(view.chapterText->GetColor(), arena.ChapterTextColor);
}

TEST_F(MenuSmallViewsTest, TheStreakButtonShowsTheLostStreakPlusTheMissedDayAtTheCountersSize) {
    auto& view = Ui("Streak").AddComponent<MenuStreakButtonView>();
    view.streakImage = &view.GetGameObject().AddComponent<Platform::Engine::Image>();
    GameObject& label = Ui("StreakText");
    view.streakText = &label.AddComponent<Platform::Engine::Text>();
    view.streakButton = &view.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    auto& streak = Resolve<StreakService>();
    auto& inventory = Resolve<PlayerInventory>();
    // The view already lives on a game object, so the container receives it as an instance and
    // does not create one. The lambda copies the pointer and so does not depend on the local
    // reference.
    auto* viewPointer = &view;
    MakeScene([viewPointer](Context& context) { context.Register<MenuStreakButtonView>().FromInstance(viewPointer).NonLazy(); }, "Menu");

    view.InitializeButton({}, {}, {});
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "no streak to show";

    // The call above switched the object off, so it is turned on again before the next scenario.
    view.GetGameObject().SetActive(true);
    // A streak of 5 whose last day was the day before yesterday: the button's check finds it lost
    // today after one missed day.
    streak.config->IsActive = 1;
    // A minimum below zero keeps the player's level, which this test never sets, from deciding the
    // outcome. The config is edited directly, so UpdateActiveState has to run afterwards for the
    // service to take it in.
    streak.config->MinLevel = -1;
    streak.UpdateActiveState();
    streak.Data().StartDate = DateExtension::Today().AddDays(-10);
    streak.Data().CurrentStreak = 5;
    streak.Data().LastStreakDate = DateExtension::Today().AddDays(-2);
    // Add takes a difference, not a total, so subtracting the current amount lands exactly on
    // 123456789 whatever the player started with.
    inventory.Add<CoinItem>(123456789 - inventory.Get<CoinItem>(), "test");
    view.InitializeButton({}, {}, {});
    EXPECT_TRUE(streak.IsStreakLostByOneDay());
    // The stored streak is 5 and one day was missed, so the button shows 5 + 1 = 6.
    EXPECT_EQ(view.streakText->GetText(), "6");
    EXPECT_EQ(view.streakText->FontSize(), 14) << "nine digits of coins";
    // The difference is negative here: 12345678 - 123456789 = -111111111, which leaves an
    // eight-digit balance.
    inventory.Add<CoinItem>(12345678 - inventory.Get<CoinItem>(), "test");
    // Setting the count also ends the lost state, so the label reads plain 3 and not 3 + 1.
    streak.SetStreakCount(3);
    view.InitializeButton({}, {}, {});
    EXPECT_EQ(view.streakText->GetText(), "3");
    EXPECT_EQ(view.streakText->FontSize(), 16) << "eight digits";
}

// During an arena the level button beside the arena's play button reads the player's level, and a
// press only shows the coming-soon toast; outside the arena it is hidden.
TEST_F(MenuSmallViewsTest, TheArenaLevelButtonOnlyShowsTheComingSoonToast) {
    auto& player = Resolve<PlayerInventory>();
    player.Add<LevelNumberItem>(42 - player.Get<LevelNumberItem>(), "test");
    GameObject& object = Ui("ArenaLevelButton");
    auto* view = &PlayButtonView::Build(object, &GameObject::Create);
    MakeScene([view](Context& context) {
        EventRegistration::Register(context, EventScope::Menu);
        Tests::InstallTextToasts(context);
        // The cast gives the argument the static type RoundedButtonView*, the base through which
        // the controller is handed the button.
        context.Register<ArenaLevelButtonController>().FromNew().WithArguments(static_cast<RoundedButtonView*>(view)).NonLazy();
    }, "Menu");
    EXPECT_FALSE(object.ActiveSelf()) << "no arena: hidden";

    // The controller was built with the scene while no arena was running and hid the button.
    // Storing the data does not update it by itself in this test, so Initialize is called again to
    // read the ongoing state.
    Tests::StoreArenaData(Resolve<ArenaService>(), {.ArenaState = ArenaState::Ongoing});
    auto& controller = Resolve<ArenaLevelButtonController>();
    controller.Initialize();
    ASSERT_TRUE(object.ActiveSelf());
    std::string level = SoviLocalization::GetText("PlayButtonText");
    // The localized text must contain an '@'. Without one, find returns npos and replace throws
    // std::out_of_range, so the test would stop here and not at the comparison.
    level.replace(level.find('@'), 1, "42");
    EXPECT_EQ(view->text->GetText(), level);
    Platform::Engine::PointerEventData data;
    // A full press is played as down, up and click, the order in which a real pointer delivers
    // them.
    view->button->OnPointerDown(data);
    view->button->OnPointerUp(data);
    view->button->OnPointerClick(data);
    StepFrames(5);
    const auto& shown = Resolve<Tests::RecordingTextToasts>().shown;
    // Exactly one toast is required, which also rules out a second one from the same press, and
    // the assert protects the index below.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], SoviLocalization::GetText("NewChaptersComingSoonToast"));
}

}  // namespace
}  // namespace Game
