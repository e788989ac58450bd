/*
 * Opens the arena entrance popup with the event that ends the set-start animation, and checks its
 * texts, its countdown, its slow motion, the way out through the play button and the drawn
 * picture. The popup slows the game's time, so the fixture has two ways to wait: StepSeconds
 * counts real time, and StepScaled counts the time the animation itself runs on. The arena service
 * and the inventory live in the project context, which lets a test store a run before the scene
 * and its controller exist. Opening enters the arena and so changes the stored state, which
 * matters to a test that opens the popup twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/ui/Button.h"
#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/ArenaEntranceAnimation.h"
#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/ArenaEntrancePopupModel.h"
#include "game/seasonal/ArenaEntrancePopupView.h"
#include "game/seasonal/ArenaEntrancePopupViewController.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::Localization;
using Platform::TimeSpan;

// The arena entrance popup in a game scene of its own, opened as the set-start animation ends.
class ArenaEntrancePopupTest : public PopupFixture {
protected:
    ArenaEntrancePopupTest() { CanvasOrderHelper::AddEngineSortingLayers(); }
    // The game mode is static and the time scale belongs to the app; the play test leaves the mode
    // at Arena and the slow motion test sets the scale to 0.5, so both are put back here.
    ~ArenaEntrancePopupTest() override {
        LevelInfo::SetGameMode(GameMode::Game);
        App().SetTimeScale(1);
    }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        // The service is a component, so it is added to the context's own object and registered as
        // an instance, where the others are created by the container.
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ArenaService>().FromNew().NonLazy();
        context.RegisterEvent<ArenaStateChangedEvent>();
        context.RegisterEvent<ArenaEntryOccuredEvent>();
    }

    void Scene() {
        PopupScene([](Context& context) {
            context.RegisterEvent<SetStartAnimationFinishedEvent>();
            context.RegisterFactory<ArenaEntrancePopupView, ArenaEntrancePopupViewFactory>(&ArenaEntrancePopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ArenaEntrancePopupView>>();
            context.Register<ArenaEntrancePopupViewController>().FromNew().NonLazy();
        });
    }
    void Open() {
        // The scene registers this event itself, so Open works only after Scene. The frame of no
        // length lets the popup appear with the clock unmoved.
        Current().SendEvent(SetStartAnimationFinishedEvent{}, nullptr);
        Step(0.0);
    }
    ArenaEntrancePopupViewController& Controller() { return Resolve<ArenaEntrancePopupViewController>(); }
    ArenaEntrancePopupView* Shown() { return Controller().view(); }
    ArenaService& Arena() { return Resolve<ArenaService>(); }
    // Frames of 0.01 s of real time.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }
    // Frames until `seconds` of the game's scaled time have passed.
    void StepScaled(double seconds) {
        // Each frame is 0.01 s of real time, so at a scale of 0.5 one scaled second takes about
        // 200 frames. The loop ends only while the time scale is above zero, and it may overshoot
        // by up to one frame. The 1e-6 keeps rounding from adding a frame.
        const double until = App().Time() + seconds - 1e-6;
        while (App().Time() < until) Step(0.01);
    }
};

TEST_F(ArenaEntrancePopupTest, OpeningEntersTheArenaAndTheFirstEntryGetsTheIntroTexts) {
    Scene();
    // Recording has to start before Open, which sends the entry. The reference sees events that
    // arrive later.
    const auto& entries = RecordEvents<ArenaEntryOccuredEvent>();
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(Arena().ArenaState(), ArenaState::Ongoing);
    EXPECT_EQ(Shown()->header->GetText(), Localization::GetText("NirvanaIntroTitle"));
    EXPECT_EQ(Shown()->description->GetText(), Localization::GetText("NirvanaIntroDesc"));

    // Stores a run with one entry of each kind behind it and asks the controller for the model
    // directly, without opening the popup again.
    Tests::StoreArenaData(Arena(), {.ArenaLevel = 7, .LevelEndEntranceCount = 1, .TimedEntranceCount = 1});
    const ArenaEntrancePopupModel later = Controller().GetEntranceModel();
    EXPECT_EQ(later.TextData.TitleText, Localization::GetText("NirvanaIntroReturnTitle"));
    EXPECT_EQ(later.TextData.DescriptionText, Localization::GetText("NirvanaIntroReturnDesc"));
    std::string play = Localization::GetText("NirvanaPlayBtnText");
    // Without an '@' in the text the comparison below would hold even if the level were never
    // filled in.
    ASSERT_NE(play.find('@'), std::string::npos);
    // Replaces each '@' with the stored level, 7. The search ends because the replacement holds no
    // '@' itself.
    for (std::size_t at = play.find('@'); at != std::string::npos; at = play.find('@')) play.replace(at, 1, "7");
    EXPECT_EQ(later.PlayButtonModel.Text, play);
}

TEST_F(ArenaEntrancePopupTest, ASceneThatBeginsInAnOngoingRunShowsNoEntrance) {
    // Stored before Scene, so the controller, which is created with the scene, already finds the
    // run going on.
    Tests::StoreArenaData(Resolve<ArenaService>(), {.ArenaState = ArenaState::Ongoing});
    Scene();
    Open();
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(ArenaEntrancePopupTest, TheRemainingTimeCountsDaysAndHoursOrHoursAndMinutes) {
    const std::string counter = Localization::GetText("NewLevelCounterText");
    const std::string d = Localization::GetText("CounterDayText");
    const std::string h = Localization::GetText("CounterHourText");
    const std::string m = Localization::GetText("CounterMinText");
    struct Case {
        TimeSpan left;
        std::string text;
    };
    // From one day up the text has days and hours and drops the minutes: 2 days, 5 hours, 30
    // minutes gives 2 and 5. Exactly 24 hours still takes this form, as 1 and 0. Below a day it
    // has hours and minutes, down to 0 and 0. The spaces are part of the result: one at the end in
    // the day form, two after the counter text in the other.
    for (const Case& c : {Case{TimeSpan(2, 5, 30, 0), counter + " 2" + d + " 5" + h + " "},
                          Case{TimeSpan(0, 3, 7, 0), counter + "  3" + h + " 7" + m},
                          Case{TimeSpan(1, 0, 0, 0), counter + " 1" + d + " 0" + h + " "},
                          Case{TimeSpan::Zero, counter + "  0" + h + " 0" + m}}) {
        EXPECT_EQ(ArenaEntrancePopupViewController::RemainingTimeText(c.left), c.text);
    }
}

TEST_F(ArenaEntrancePopupTest, UnderADayLeftTheBadgeIsRefreshedEveryMinuteWhileOpen) {
    // Wednesday 22:00 on the fixture's clock (Monday 12:00): two hours to Thursday 00:00.
    DateExtension::TimeTravel(2, 0, 10, 0);
    Scene();
    Open();
    ASSERT_NE(Shown(), nullptr);
    StepSeconds(1.6);
    EXPECT_TRUE(Controller().IsMinuteRoutineRunning());
    const std::string before = Shown()->remainingTimeText->GetText();
    // Moves the wall clock by five minutes without running a frame, so the text stays stale until
    // the minute routine next wakes. The wait of 60.05 s covers a full minute with a few frames to
    // spare.
    App().AdvanceClock(5 * 60);
    EXPECT_EQ(Shown()->remainingTimeText->GetText(), before);
    StepSeconds(60.05);
    EXPECT_NE(Shown()->remainingTimeText->GetText(), before);
    EXPECT_EQ(Shown()->remainingTimeText->GetText(), Controller().GetRemainingTimeText());
    Controller().CloseImmediately();
    // One frame after the close the routine must be gone, or it would go on refreshing a badge
    // whose popup has left.
    Step(0.0);
    EXPECT_FALSE(Controller().IsMinuteRoutineRunning());
}

TEST_F(ArenaEntrancePopupTest, InTheLastLevelArenaTheBadgeIsHiddenAndTheTextsSitHigher) {
    Scene();
    Open();
    ASSERT_NE(Shown(), nullptr);
    // The usual heights are read while the first popup is open, because the close below takes its
    // view away. They serve as the base for the 30 units by which both texts move up.
    const float header = Shown()->headerTextRt->AnchoredPosition().y;
    const float description = Shown()->descriptionRt->AnchoredPosition().y;
    EXPECT_TRUE(Shown()->remainingTextBadgeImage->GetGameObject().ActiveSelf());
    Controller().CloseImmediately();
    Step(0.0);

    auto& inventory = Resolve<PlayerInventory>();
    inventory.Add<SetNumberItem>(373 - inventory.Get<SetNumberItem>(), "test");
    // The first opening put the arena into a run; this overwrites it with default data before the
    // second opening.
    Tests::StoreArenaData(Arena(), {});
    Controller().OpenView(true, 0);
    Step(0.0);
    // Shown is asked again, as the second opening has a view of its own to give.
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Shown()->remainingTextBadgeImage->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Shown()->headerTextRt->AnchoredPosition().y, header + 30);
    EXPECT_FLOAT_EQ(Shown()->descriptionRt->AnchoredPosition().y, description + 30);
}

// The UI fades in 4.75 s of scaled time after the opening; the slow motion from 4.0 s makes that
// later in real time, and the time scale the game had is given back (0.5 stays 0.5).
TEST_F(ArenaEntrancePopupTest, TheSlowMotionStretchesTheEntranceAndRestoresTheTimeScale) {
    Scene();
    // Set before Open, so that the scale the animation records and later gives back is 0.5 and not
    // the default 1.
    App().SetTimeScale(0.5);
    Open();
    ArenaEntrancePopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    const double start = App().UnscaledTime();
    // The waits add up in scaled time: 4.1 s is inside the slow motion, 4.7 s just before the UI
    // fades in, 4.8 s just after, and 5.3 s past the wings' end at 1.3 + 3.8 = 5.1 s.
    StepScaled(4.1);
    EXPECT_LT(App().TimeScale(), 0.5) << "slowing down";
    ASSERT_TRUE(shown->GetArenaEntranceAnimation()->RecordedTimeScale().has_value());
    EXPECT_FLOAT_EQ(*shown->GetArenaEntranceAnimation()->RecordedTimeScale(), 0.5f);
    StepScaled(0.6);
    EXPECT_FLOAT_EQ(shown->canvasGroup->Alpha(), 0.0f) << "before 4.75 s of scaled time";
    StepScaled(0.1);
    EXPECT_GT(shown->canvasGroup->Alpha(), 0.0f);
    EXPECT_NEAR(App().TimeScale(), 0.5, 1e-4);
    // At a steady 0.5, 4.8 s of scaled time would take 9.6 s of real time; anything above that was
    // added by the slow motion.
    EXPECT_GT(App().UnscaledTime() - start, 4.8 / 0.5) << "the slow phase took longer in real time";
    EXPECT_EQ(shown->PhoenixView()->PhoenixSkeletonAnimation->CurrentAnimation(), ArenaEntrancePhoenixView::WINGS_OPEN);
    StepScaled(0.5);
    EXPECT_EQ(shown->PhoenixView()->PhoenixSkeletonAnimation->CurrentAnimation(), ArenaEntrancePhoenixView::IDLE)
        << "3.8 s after the wings began to open at 1.3 s";
}

TEST_F(ArenaEntrancePopupTest, APopupTornDownInTheSlowMotionGivesTheGameItsTimeBack) {
    Scene();
    Open();
    ASSERT_NE(Shown(), nullptr);
    // 4.15 s is within the slow motion, and the check that follows makes sure the scale is really
    // lowered before the popup is closed.
    StepScaled(4.15);
    ASSERT_LT(App().TimeScale(), 0.9);
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_DOUBLE_EQ(App().TimeScale(), 1.0);
    // Two more seconds show that nothing left over from the closed popup sets the scale again.
    StepSeconds(2);
    EXPECT_DOUBLE_EQ(App().TimeScale(), 1.0);
}

TEST_F(ArenaEntrancePopupTest, PlayEntersTheLevelOnceAndClosesWhenThePhoenixHasFlown) {
    Scene();
    Open();
    StepScaled(4.75);
    // Real seconds after the fade-in has begun, so the entrance has played out before the button
    // is used.
    StepSeconds(4);
    ArenaEntrancePopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    // The handler is called directly, so a disabled button cannot hold back the second call; the
    // single start sound shows that the controller itself ignores it. The game mode changes at
    // once, before any frame.
    Controller().OnPlayButtonClicked();
    Controller().OnPlayButtonClicked();   // a second tap while the phoenix leaves
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Arena);
    EXPECT_EQ(std::count(played_.sounds.begin(), played_.sounds.end(), "PlayLevelStartButton"), 1);
    EXPECT_FALSE(shown->playButton->button->Interactable());
    StepSeconds(0.01);
    EXPECT_EQ(shown->PhoenixView()->PhoenixSkeletonAnimation->CurrentAnimation(), ArenaEntrancePhoenixView::FLY_OUT);
    // With the 0.01 s above this is 2.51 s after play, short of the close at 2.6 s; the next wait
    // brings it to 2.71 s. By then the view has left the Opened state but may still be closing, so
    // its absence is checked only after two more seconds.
    StepSeconds(2.5);
    EXPECT_NE(Shown(), nullptr) << "the phoenix still flies";
    StepSeconds(0.2);
    EXPECT_NE(Controller().viewOperator()->State(), Lanmere::Tandrel::View::ViewState::Opened) << "closed 2.6 s after play";
    StepSeconds(2);
    EXPECT_EQ(Shown(), nullptr);
}

// Pixels of the area that differ from its bottom-left corner's by more than 40 in a channel.
int Ink(const Platform::Engine::Texture2D& frame, const Platform::Engine::Rect& area) {
    // The corner pixel stands for the ground, so the area must have plain background there. Both
    // it and the loops keep one pixel inside the edge, out of reach of a neighbour's border.
    const Platform::Engine::Color32 ground = Picture::Pixel(frame, {area.x + 1, area.y + 1});
    int ink = 0;
    for (float y = area.y + 1; y < area.y + area.height - 1; y += 1) {
        for (float x = area.x + 1; x < area.x + area.width - 1; x += 1) {
            const Platform::Engine::Color32 p = Picture::Pixel(frame, {x, y});
            // One channel is enough, and the limit is strict: over a ground of 30, a value of 70
            // does not count and 71 does.
            if (std::abs(p.r - ground.r) > 40 || std::abs(p.g - ground.g) > 40 || std::abs(p.b - ground.b) > 40) ++ink;
        }
    }
    return ink;
}

// Drawn off-screen at 390 x 844 on the manual clock: six seconds into the entrance the title and the
// time left are on the screen and the phoenix is drawn (its slots over its rectangle); the play
// button has scaled in once the UI's opening has run its 1.5 s of texts.
TEST_F(ArenaEntrancePopupTest, TheEntranceDrawsTitleTimeLeftPhoenixAndThenThePlayButton) {
    Platform::Engine::Screen::SetResolution(390, 844);
    Scene();
    Open();
    ArenaEntrancePopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    // Real seconds here, unlike the scaled waits of the slow motion test; the slow phase therefore
    // makes the animation lag behind this count.
    StepSeconds(6.0);
    const auto frame = Picture::Render("arena-entrance-6s");
    EXPECT_GT(Picture::Ink(*frame, Picture::AreaOf(shown->header), 20), 40) << "the title, coming in";
    EXPECT_GT(Ink(*frame, Picture::AreaOf(shown->remainingTimeText)), 20) << "the time left";
    StepSeconds(2.0);
    const auto later = Picture::Render("arena-entrance-8s");
    EXPECT_GT(Ink(*later, Picture::AreaOf(shown->playButton)), 40) << "the play button";
    ASSERT_NE(shown->PhoenixView(), nullptr);
    const Platform::Engine::Rect phoenix = Picture::AreaOf(shown->PhoenixView());
    ASSERT_GT(phoenix.width, 0);
    const auto& slots = shown->PhoenixView()->GetGameObject().GetComponent<Platform::Engine::SkeletonGraphic>()->SlotImages();
    ASSERT_FALSE(slots.empty());
    // The slot images are taken in the order of the skeleton's slots, so the index found in the
    // data also picks the image.
    const int body = shown->PhoenixView()->PhoenixSkeletonAnimation->Data()->FindSlot("body");
    const auto bodyAt = Picture::Middle(Picture::AreaOf(slots[static_cast<std::size_t>(body)]));
    // The body must differ from the corner of the phoenix's rectangle, which shows the background.
    // Both places are measured at 8 s but read from the picture taken at 6 s, so the phoenix has
    // to keep roughly the same place between them.
    EXPECT_FALSE(Picture::Near(Picture::Pixel(*frame, bodyAt), Picture::Of(Picture::Pixel(*frame, {phoenix.x + 1, phoenix.y + 1})), 20))
        << "the phoenix's body is drawn over its rectangle";
    // At its full size, its wings open, the phoenix keeps off the title and the arena's badge.
    const auto apart = [](const Platform::Engine::Rect& a, const Platform::Engine::Rect& b) {
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // edges count as apart: 0 to 10 and 10 to 20 do not overlap.
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    // The same on a wide window: the title, the time left and the play button drawn on the screen,
    // the phoenix apart from the title and the badge.
    for (const auto& [width, height] : {std::pair{390, 844}, std::pair{1280, 800}}) {
        Platform::Engine::Screen::SetResolution(width, height);
        // The layout needs frames to follow the new resolution before the picture is taken and
        // areas are measured.
        StepSeconds(0.05);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const auto wide = Picture::Render("arena-entrance-8s-" + size);
        EXPECT_GT(Picture::Ink(*wide, Picture::AreaOf(shown->header), 20), 40) << "the title at " << size;
        EXPECT_GT(Ink(*wide, Picture::AreaOf(shown->remainingTimeText)), 20) << "the time left at " << size;
        EXPECT_GT(Ink(*wide, Picture::AreaOf(shown->playButton)), 40) << "the play button at " << size;
        // The header and the play button have different types, and a braced list needs a common
        // one, hence the casts to Component.
        for (const Platform::Engine::Component* part : {static_cast<const Platform::Engine::Component*>(shown->header),
                                                         static_cast<const Platform::Engine::Component*>(shown->playButton)}) {
            const Platform::Engine::Rect area = Picture::AreaOf(part);
            EXPECT_TRUE(area.y >= 0 && area.y + area.height <= static_cast<float>(height)) << part->GetGameObject().Name() << " on the screen at " << size;
        }
        for (const auto* slot : slots) {
            // Empty entries and inactive slots draw nothing, so their rectangles say nothing about
            // an overlap.
            if (slot == nullptr || !slot->GetGameObject().ActiveInHierarchy()) continue;
            const Platform::Engine::Rect part = Picture::AreaOf(slot);
            // Each slot is compared by itself, since the phoenix's whole rectangle also takes in
            // the empty space between its parts.
            EXPECT_TRUE(apart(part, Picture::AreaOf(shown->headerTextRt))) << slot->GetGameObject().Name() << " over the title at " << size;
            EXPECT_TRUE(apart(part, Picture::AreaOf(shown->remainingTextBadgeImage))) << slot->GetGameObject().Name() << " over the badge at " << size;
        }
    }
}

}  // namespace
}  // namespace Game::Tests
