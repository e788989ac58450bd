/*
 * Drives the arena exit popup through its controller in a scene of its own and checks what the
 * player would see, hear and feel, then exercises the skeleton animation player the phoenix relies
 * on. The popup tests share one path: Scene() stores an arena at level 12 and builds the scene, an
 * event opens the popup, and StepSeconds() moves the clocks to the moments being checked. Scene()
 * has to come first, because it creates the controller that the other helpers resolve and the
 * event list the exit test reads. Timing expectations count from the popup's opening or from the
 * click on its button. Two tests render the scene off-screen and judge it by pixel colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "framework/ui/Button.h"
#include "framework/views/ViewState.h"
#include "game/seasonal/ArenaExitPopupModel.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/ArenaExitPopupView.h"
#include "game/seasonal/ArenaExitPopupViewController.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/ShowArenaExitViewEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/PictureProbe.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;

// The arena exit popup in a scene of its own, the arena at its 12th level.
class ArenaExitPopupTest : public PopupFixture {
protected:
    ArenaExitPopupTest() { CanvasOrderHelper::AddEngineSortingLayers(); }
    // The game mode is static and outlives the fixture, so it is put back here for whichever test
    // runs next.
    ~ArenaExitPopupTest() override { LevelInfo::SetGameMode(GameMode::Game); }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<ArenaService>().FromNew();
        context.RegisterEvent<ArenaStateChangedEvent>();   // what the arena follows and sends
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        // One recorder is bound both as itself and as the service the game code asks for, so a
        // test can read back the calls that were made through the ordinary interface.
        context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
        context.RegisterEvent<ShowArenaExitViewEvent>();
        context.RegisterEvent<SetChangeCompletedEvent>();
    }

    // Stores the level before the scene is built, so the controller finds it there, and starts
    // recording set changes before anything can send one. The popup itself stays closed until an
    // event asks for it.
    void Scene() {
        Tests::StoreArenaData(Resolve<ArenaService>(), {.ArenaLevel = 12, .ArenaLevelId = 11011, .ArenaState = ArenaState::Ongoing});
        setChanges_ = &RecordEvents<SetChangeCompletedEvent>();
        PopupScene([](Context& context) {
            context.RegisterFactory<ArenaExitPopupView, ArenaExitPopupViewFactory>(&ArenaExitPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ArenaExitPopupView>>();
            // Nothing in the scene asks for the controller, so it is created eagerly; otherwise
            // the events that open the popup would find no listener.
            context.Register<ArenaExitPopupViewController>().FromNew().NonLazy();
        });
    }
    template <class E>
    void Send(const E& record) {
        // Sends from the scene's own context, then runs a step of zero seconds, so the event's
        // effects can settle while the animation times still count from zero.
        Current().SendEvent(record, nullptr);
        Step(0.0);
    }
    ArenaExitPopupViewController& Controller() { return Resolve<ArenaExitPopupViewController>(); }
    // Null while no popup is open. The tests assert on it before reading through it, and it has to
    // be fetched again after a close, since a reopened popup is another view.
    ArenaExitPopupView* Shown() { return Controller().view(); }
    // Presses the real button rather than calling the controller, so the view's wiring is covered
    // too. A popup must be open.
    void Click() { Shown()->playButton->button->Press(); }
    // Runs frames of 0.01 s, so timings are exact to about one frame. Adding 0.5 rounds to the
    // nearest frame: 0.29 * 100 comes out just under 29 in floating point and a bare cast would
    // give 28 frames.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }

    // Points at the fixture's recorded list, which keeps growing as events arrive; null until
    // Scene() has run.
    const std::vector<SetChangeCompletedEvent>* setChanges_ = nullptr;
};

TEST_F(ArenaExitPopupTest, OpensWhenTheMenuAsksOrALevelIsCompletedAfterTheArenaEnded) {
    Scene();
    // The same event is sent twice in this test, before and after the run is finished, so the
    // arena's state is the one thing that can explain the different outcome.
    Send(CompleteLevelEvent{});
    EXPECT_EQ(Shown(), nullptr) << "the arena still runs";
    Tests::StoreFinishedArenaRun(Resolve<ArenaService>());
    Send(CompleteLevelEvent{});
    ASSERT_NE(Shown(), nullptr);
    // The first popup must be gone before the menu's event is sent, or the view found afterwards
    // could still be the one opened by the completed level.
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(Shown(), nullptr);
    Send(ShowArenaExitViewEvent{});
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->header->GetText(), Lanmere::Corvane::Tools::Localization::GetText("NirvanaEndMenuTitle"));
    EXPECT_NE(Shown()->PhoenixView(), nullptr) << "a phoenix at the scene's root";
}

// The phoenix stands at the scene's root, apart from the popup, yet goes when the popup goes: a
// second exit popup brings its own phoenix and leaves none of the first behind.
TEST_F(ArenaExitPopupTest, ThePhoenixLeavesWithItsPopup) {
    Scene();
    Tests::StoreFinishedArenaRun(Resolve<ArenaService>());
    Send(ShowArenaExitViewEvent{});
    ASSERT_NE(Shown(), nullptr);
    ASSERT_NE(Shown()->PhoenixView(), nullptr);
    // A reference that compares equal to null once its object is destroyed. A plain pointer would
    // dangle after the close and could not be checked.
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> first(&Shown()->PhoenixView()->GetGameObject());
    StepSeconds(1.5);   // the phoenix on its way up
    // Closes 0.5 s into a rise that lasts 1.2 s, so the phoenix has to go even while its movement
    // is still running.
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(first, nullptr) << "the phoenix left with its popup";
    Send(ShowArenaExitViewEvent{});
    ASSERT_NE(Shown(), nullptr);
    ASSERT_NE(Shown()->PhoenixView(), nullptr) << "the next popup brings its own";
    StepSeconds(3.0);
    // By 3 s the rise, from 1 s to 2.2 s, is over and the settling keeps it between 0.2 and -0.5.
    // A phoenix left at its start near -12 would fail here.
    EXPECT_GT(Shown()->PhoenixView()->GetGameObject().Position().y, -1.0f) << "and it rises as the first did";
}

TEST_F(ArenaExitPopupTest, TheButtonNamesTheArenaLevelAndAnswersPressAndRelease) {
    Scene();
    // No popup is opened in this test: the model and the press and release handlers are taken
    // straight from the controller, which works without a view.
    const BaseTextButtonModel model = Controller().GetPlayButtonModel();
    std::string expected = Lanmere::Corvane::Tools::Localization::GetText("ContinueYourJourneyText");
    // Asserted rather than expected, because replace() throws when given the position of a
    // character that was not found.
    ASSERT_NE(expected.find('@'), std::string::npos) << "the text has a place for the level";
    // The 12 is the arena level stored by Scene(), put in the place of the '@'.
    expected.replace(expected.find('@'), 1, "12");
    EXPECT_EQ(model.Text, expected);

    Controller().OnPlayButtonPressed();
    Controller().OnButtonReleased();
    const auto& sounds = played_.sounds;
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "PlayButtonPressed");
    EXPECT_EQ(sounds[1], "PlayButtonReleased");
    // Comparing the whole list shows that press and release together give a single vibration.
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Medium});
}

TEST_F(ArenaExitPopupTest, ATitleWiderThanItsLineShrinksByTheRatioOfTheWidths) {
    Scene();
    Send(ShowArenaExitViewEvent{});
    ArenaExitPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    // The width of the title's rectangle, the limit the text is measured against. It stays the
    // same throughout, while the text and its font size change.
    const float line = shown->headerTextRt->GetRect().width;
    ArenaExitPopupModel model = Controller().GetExitModel();
    model.TextData.TitleText = "Short";
    // The reference size for the rest of the test, read before any title set here can shrink it.
    const int size = shown->header->FontSize();
    shown->Initialize(model);
    EXPECT_EQ(shown->header->FontSize(), size) << "a title that fits keeps its size";

    model.TextData.TitleText = std::string(80, 'W');
    shown->Initialize(model);
    // The Initialize() above has already shrunk the long title. The size is put back so that the
    // width is measured at full size, and so that the next Initialize() starts from the same size
    // the expected value uses.
    shown->header->SetFontSize(size);
    const float wide = shown->header->PreferredWidth();
    ASSERT_GT(wide, line);
    shown->Initialize(model);
    // The cast drops the fraction as the view does: size 50 with a line of 300 and a text of 700
    // gives 21.4, so 21. Rounding to nearest would differ by one for some widths.
    EXPECT_EQ(shown->header->FontSize(), static_cast<int>(static_cast<float>(size) * (line / wide)));
}

TEST_F(ArenaExitPopupTest, TheOpeningRunsOnRealTimeWhileTheGameIsPaused) {
    Scene();
    // Stopped before the popup opens, so no part of the opening can have used the game's clock.
    App().SetTimeScale(0);
    Send(ShowArenaExitViewEvent{});
    ArenaExitPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    StepSeconds(2.7);
    // 0.05 s short of the fade-in, close enough to catch a popup that appears early.
    EXPECT_EQ(shown->canvasGroup->Alpha(), 0.0f) << "hidden until 2.75 s";
    // The phoenix rises on real time; its wings keep the game's clock and wait with it.
    EXPECT_GT(shown->PhoenixView()->GetGameObject().Position().y, -1.0f) << "risen from below the screen";
    EXPECT_EQ(shown->PhoenixView()->PhoenixSkeletonAnimation->CurrentAnimation(), ArenaEntrancePhoenixView::INITIAL);
    // With the game's clock at zero the skeleton never reaches the start times of its queued
    // animations, so both are still waiting although 2.7 s of real time have gone by.
    EXPECT_EQ(shown->PhoenixView()->PhoenixSkeletonAnimation->QueuedCount(), 2u) << "the reversed flight and the idle, queued";
    StepSeconds(0.4);
    // 3.1 s in real time, 0.35 s after the fade-in begins, by which time it has to be complete.
    EXPECT_FLOAT_EQ(shown->canvasGroup->Alpha(), 1.0f);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(shown->header->GetColor().a, 1.0f) << "the title came in";
    App().SetTimeScale(1);
}

// The scene's phoenix comes up from below the screen at 1 s, 0.9 of its size, reaches y 0.2 1.2 s
// later and settles to y -0.5 at its full size 2.25 s after that; its wings follow the game's clock:
// "wing_fly" reversed 0.3 s into the rise, "wing_idle" 1.4 s later, mixed as the exit asks; the trail
// shows from 0.7 s into the rise to the end of the settling. (The folded wings started with the
// popup, so the flight queued 0.3 s after their start begins at once, 0.7 s into itself, and the
// idle follows 1.4 s after the flight's due start, 1.7 s after the popup opened.)
TEST_F(ArenaExitPopupTest, ThePhoenixRisesFromBelowTheScreenAndSettles) {
    Scene();
    Send(ShowArenaExitViewEvent{});
    ASSERT_NE(Shown(), nullptr);
    ArenaEntrancePhoenixView* phoenix = Shown()->PhoenixView();
    ASSERT_NE(phoenix, nullptr);
    Platform::Engine::SkeletonAnimation* wings = phoenix->PhoenixSkeletonAnimation;
    Platform::Engine::GameObject& object = phoenix->GetGameObject();
    // Having no parent keeps the phoenix out of the popup's own hierarchy, so the popup's hidden
    // canvas group does not hide it during the rise.
    EXPECT_EQ(object.Parent(), nullptr) << "at the scene's root";
    EXPECT_FALSE(wings->UseUnscaledTime);
    // Mix times are set per ordered pair of animations, from the first to the second, so the pairs
    // used by the opening and by the exit are checked one by one.
    EXPECT_FLOAT_EQ(wings->GetMix(ArenaEntrancePhoenixView::FLY_OUT, ArenaEntrancePhoenixView::IDLE), 1.0f);
    EXPECT_FLOAT_EQ(wings->GetMix(ArenaEntrancePhoenixView::IDLE, ArenaEntrancePhoenixView::WINGS_OPEN), 1.0f);
    EXPECT_FLOAT_EQ(wings->GetMix(ArenaEntrancePhoenixView::WINGS_OPEN, ArenaEntrancePhoenixView::INITIAL), 0.4f);
    // Taken before time moves, while the object still has its full size; the scales below are
    // ratios to it, so the test does not depend on the size chosen in the template.
    const float s0 = object.LocalScale().x;
    struct Moment {
        double at;            // seconds since the popup opened
        float y, scale;       // the phoenix's world y and its scale over s0
        bool trail;
        const char* wings;    // the track's animation
    };
    // Three of the times sit just past a boundary: 1.02 after the start at 1 s, 2.21 after the
    // arrival at 1 + 1.2 = 2.2 s, and 4.50 after the settling ends at 2.2 + 2.25 = 4.45 s. The
    // trail is due from 1.7 s to 4.45 s, so it is off at 1.35, on at 2.21 and off again at 4.50.
    const Moment moments[] = {
        {1.02, -12.0f, 0.9f, false, ArenaEntrancePhoenixView::FLY_OUT},
        {1.35, -8.0f, 0.9f, false, ArenaEntrancePhoenixView::FLY_OUT},
        {2.21, 0.2f, 0.9f, true, ArenaEntrancePhoenixView::IDLE},
        {2.80, 0.2f, 0.9f, true, ArenaEntrancePhoenixView::IDLE},
        {4.50, -0.5f, 1.0f, false, ArenaEntrancePhoenixView::IDLE},
    };
    double now = 0;
    for (const Moment& m : moments) {
        // Steps by the difference to the last moment, so the rows must stay in rising order of
        // time.
        StepSeconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        // In mid-rise the height changes too fast for a fixed value, so it is just bracketed and
        // the row's y is not compared. The double comparison is exact because both sides come from
        // the same literal.
        if (m.at == 1.35) {
            EXPECT_GT(object.Position().y, -12.0f) << "rising";
            EXPECT_LT(object.Position().y, -2.0f);
        } else {
            EXPECT_NEAR(object.Position().y, m.y, 0.4f);
        }
        EXPECT_NEAR(object.LocalScale().x / s0, m.scale, 0.03f);
        EXPECT_EQ(phoenix->FlyingTrailObj->ActiveSelf(), m.trail);
        EXPECT_EQ(wings->CurrentAnimation(), m.wings);
    }
    // The looping idle has wrapped round by now without replacing the animation recorded before
    // it.
    EXPECT_TRUE(wings->PreviousAnimation() == ArenaEntrancePhoenixView::FLY_OUT);
}

// Drawn off-screen at 390 x 844 once the phoenix has settled: the scene's phoenix is drawn by its
// skeleton renderer just below the middle, over the fade panel.
TEST_F(ArenaExitPopupTest, TheScenesPhoenixIsDrawnWhereItSettles) {
    Platform::Engine::Screen::SetResolution(390, 844);
    Scene();
    Send(ShowArenaExitViewEvent{});
    ASSERT_NE(Shown(), nullptr);
    // Past the end of the settling at 4.45 s, so the phoenix's place no longer changes while it is
    // being measured.
    StepSeconds(5);
    ArenaEntrancePhoenixView* phoenix = Shown()->PhoenixView();
    ASSERT_NE(phoenix, nullptr);
    const auto frame = Picture::Render("arena-exit-5s");
    // The body's middle: the phoenix's place plus the body slot's offset, at 84.4 pixels a unit.
    Platform::Engine::SkeletonAnimation* wings = phoenix->PhoenixSkeletonAnimation;
    // The slot is looked up by name and then matched by index in the computed pose. Should the
    // pose hold no such slot, middle stays at zero and the phoenix's own origin is sampled.
    const int body = wings->Data()->FindSlot("body");
    Platform::Engine::Vector2 middle{0, 0};
    for (const auto& placed : wings->ComputePose()) {
        if (placed.slot == body) middle = placed.placement.offset;
    }
    const auto* renderer = phoenix->GetGameObject().GetComponent<Platform::Engine::SkeletonRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Pose offsets are in the skeleton's pixels: dividing by pixelsPerUnit gives units, and the
    // object's scale then applies to them as it does to the drawing.
    const float scale = phoenix->GetGameObject().LocalScale().x / renderer->pixelsPerUnit;
    const Platform::Engine::Vector3 at = phoenix->GetGameObject().Position();
    // 195 and 422 are the centre of the 390 x 844 screen, and 844 pixels over 10 units give 84.4 a
    // unit. With y counted upwards, a phoenix at y -0.5 has its origin at 422 - 42.2 = 379.8, to
    // which the body's offset is added.
    const Platform::Engine::Vector2 pixel{195 + (at.x + middle.x * scale) * 84.4f, 422 + (at.y + middle.y * scale) * 84.4f};
    const Platform::Engine::Color32 drawn = Picture::Pixel(*frame, pixel);
    EXPECT_GT(drawn.r, 90) << "the body's red at " << pixel.x << ", " << pixel.y;
    // Red must also stand clear of blue, since a white or grey pixel would pass the first check on
    // brightness alone.
    EXPECT_GT(drawn.r, drawn.b + 40);
}

// The settled phoenix keeps off the texts, on a phone and on a wide window: no pixel of its reds and
// golds inside the title, the description or the arena's name (the texts drawn), while the phoenix
// is drawn between the description and the play pill.
TEST_F(ArenaExitPopupTest, TheSettledPhoenixKeepsOffTheTexts) {
    Scene();
    Send(ShowArenaExitViewEvent{});
    ASSERT_NE(Shown(), nullptr);
    StepSeconds(5);
    // Counts pixels by their lead of red over blue and leaves green out, because gold has plenty
    // of it. A gold of 200, 150, 40 counts, with a lead of 160, while white text has a lead of 0
    // and does not.
    const auto phoenixInk = [](const Platform::Engine::Texture2D& frame, const Platform::Engine::Rect& area) {
        int ink = 0;
        for (float y = area.y; y < area.y + area.height; y += 1) {
            for (float x = area.x; x < area.x + area.width; x += 1) {
                const Platform::Engine::Color32 p = Picture::Pixel(frame, {x, y});
                if (p.r > 90 && p.r > p.b + 60) ++ink;
            }
        }
        return ink;
    };
    for (const auto& [width, height] : {std::pair{390, 844}, std::pair{1280, 800}}) {
        Platform::Engine::Screen::SetResolution(width, height);
        // Five frames for the layout to follow the new resolution before the picture is taken; the
        // popup stays open across both sizes.
        StepSeconds(0.05);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const auto frame = Picture::Render("arena-exit-5s-" + size);
        // The casts give the list a single element type, which the braced loop needs when the
        // texts are of different classes.
        for (const Platform::Engine::Component* text : {static_cast<const Platform::Engine::Component*>(Shown()->header),
                                                         static_cast<const Platform::Engine::Component*>(Shown()->description),
                                                         static_cast<const Platform::Engine::Component*>(Shown()->nirvanaText)}) {
            EXPECT_EQ(phoenixInk(*frame, Picture::AreaOf(text)), 0) << text->GetGameObject().Name() << " at " << size;
        }
        // Without this a blank picture would satisfy the check above, as it holds no phoenix
        // pixels either.
        EXPECT_GT(Picture::Ink(*frame, Picture::AreaOf(Shown()->header)), 40) << "the title drawn at " << size;
        EXPECT_GT(Picture::Ink(*frame, Picture::AreaOf(Shown()->description)), 40) << "the description drawn at " << size;
        const Platform::Engine::Rect description = Picture::AreaOf(Shown()->description);
        const Platform::Engine::Rect play = Picture::AreaOf(Shown()->playButton);
        // The band over the full width from the pill's top edge to the description's bottom edge,
        // y counted upwards: a pill at 100 with height 60 and a description at 500 give a band
        // starting at 160 and 340 high.
        const Platform::Engine::Rect between{0, play.y + play.height, static_cast<float>(width), description.y - (play.y + play.height)};
        EXPECT_GT(phoenixInk(*frame, between), 200) << "the phoenix between the description and the pill at " << size;
    }
}

TEST_F(ArenaExitPopupTest, TheSetSwitchesWhileWhiteAndTheMenuLoadsAfterOnlyOnceHoweverOftenItIsTapped) {
    Scene();
    // The run starts out finished, so that finding it unfinished after the click shows that the
    // exit cleared it.
    Tests::StoreFinishedArenaRun(Resolve<ArenaService>());
    Send(ShowArenaExitViewEvent{});
    StepSeconds(4);
    Click();
    Click();   // a second tap while the exit runs
    // The arena is left as soon as the button is pressed. The set change and the menu follow
    // later, once the animation has run.
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    EXPECT_FALSE(Resolve<ArenaService>().IsCurrentArenaHasFinished()) << "the run is left";
    EXPECT_EQ(Resolve<ArenaService>().ArenaState(), ArenaState::NotStarted);
    const auto& sounds = played_.sounds;
    // One sound for two presses shows that the second was ignored, not merely harmless.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayLevelStartButton"), 1);
    EXPECT_EQ(Shown()->PhoenixView()->PhoenixSkeletonAnimation->CurrentAnimation(), ArenaEntrancePhoenixView::WINGS_OPEN);
    EXPECT_TRUE(Shown()->PhoenixView()->PhoenixSkeletonAnimation->IsReversed());

    // The white panel starts 2.4 s after the click and is opaque 3 s later.
    StepSeconds(2.4 + 2.95);
    // 5.35 s after the click, 0.05 s before the panel is opaque at 5.4 s; a switch now would be
    // visible behind it.
    EXPECT_TRUE(setChanges_->empty());
    StepSeconds(0.1);
    EXPECT_EQ(setChanges_->size(), 1u);
    EXPECT_GT(Shown()->arenaExitFadePanel->GetColor().a, 0.9f) << "white, just starting to clear";
    // The last recorded call, so the background is unloaded under the white panel as part of the
    // same switch.
    EXPECT_EQ(Resolve<Tests::RecordingBackgroundAnimationService>().calls.back(), "unload");
    // A tap during the second half of the exit, after the set has changed; the count of set
    // changes at the end shows that it started nothing again.
    Click();
    StepSeconds(2.15);
    // 7.6 s after the click, which is 2.2 s after the switch at 5.4 s. The menu is due at 7.65 s,
    // so it must not have loaded yet, and the next 0.15 s carry the clock past it.
    EXPECT_NE(SceneController::lastLoadedScene(), SceneType::MENU);
    StepSeconds(0.15);
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::MENU) << "2.25 s after the set switched";
    EXPECT_EQ(setChanges_->size(), 1u);
    EXPECT_EQ(Resolve<ArenaService>().RuntimeData().arenaFinishDay, "");
}

TEST(SkeletonAnimation, PlaysNamedAnimationsForwardsOrReversedAndMixesBetweenThem) {
    Platform::Engine::SkeletonAnimation skeleton;
    // The number is the animation's length in seconds; the wrapping and the reversed start below
    // follow from it.
    skeleton.AddAnimation("idle", 2);
    skeleton.AddAnimation("wings", 1);
    skeleton.SetMix("idle", "wings", 0.5f);
    // An unknown name is refused with false rather than an error.
    EXPECT_FALSE(skeleton.SetAnimation("missing", false));
    ASSERT_TRUE(skeleton.SetAnimation("idle", true));
    skeleton.Advance(2.5f);
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0.5f) << "a loop wraps";
    std::string completed;
    // Appends the name at each completion, so a second report would leave "wingswings" and fail
    // the comparison at the end.
    skeleton.SetCompleteListener([&completed](const std::string& name) { completed += name; });
    ASSERT_TRUE(skeleton.SetAnimation("wings", false, true));
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 1.0f) << "reversed from its end";
    EXPECT_FLOAT_EQ(skeleton.MixAlpha(), 0.0f);
    skeleton.Advance(0.25f);
    // 0.25 s into a mix of 0.5 s is half way, while the reversed track has run back from 1 to
    // 0.75.
    EXPECT_FLOAT_EQ(skeleton.MixAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0.75f);
    skeleton.Advance(1.0f);
    // The remaining 0.75 s is less than the step of 1 s, so the track stops at 0 instead of going
    // negative, and that counts as complete for a reversed animation.
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0.0f);
    EXPECT_TRUE(skeleton.IsComplete());
    skeleton.Advance(1.0f);
    EXPECT_EQ(completed, "wings") << "once";
    EXPECT_EQ(skeleton.PreviousAnimation(), "idle");
}

// Queued animations start a delay after the one before them started, or when it completes.
TEST(SkeletonAnimation, QueuedAnimationsStartInTurnAndASetAnimationDropsTheQueue) {
    Platform::Engine::SkeletonAnimation skeleton;
    skeleton.AddAnimation("opening", 2);
    skeleton.AddAnimation("idle", 1);
    skeleton.AddAnimation("fly", 0.5f);
    ASSERT_TRUE(skeleton.SetAnimation("opening", false));
    EXPECT_FALSE(skeleton.QueueAnimation("missing", true, 1));
    // The delay counts from the start of "opening", not from its end, so "idle" is due at 3.8 s
    // although "opening" lasts 2 s. A delay of 0, as for "fly" below, means starting when the one
    // before completes.
    ASSERT_TRUE(skeleton.QueueAnimation("idle", true, 3.8f));
    ASSERT_TRUE(skeleton.QueueAnimation("fly", false, 0));
    skeleton.Advance(3.7f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "opening") << "its end held until the queued start";
    skeleton.Advance(0.2f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
    // 3.7 + 0.2 is 3.9 s, so "idle" has run 0.1 s: the time past its due start is carried into it
    // and not lost at the change.
    EXPECT_NEAR(skeleton.TrackTime(), 0.1f, 1e-4);
    skeleton.Advance(5);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle") << "a loop never completes: the next waits";
    // Setting an animation empties the queue, so the "fly" still waiting behind the loop is
    // dropped and has to be queued again.
    ASSERT_TRUE(skeleton.SetAnimation("opening", false, true));
    EXPECT_EQ(skeleton.QueuedCount(), 0u);
    ASSERT_TRUE(skeleton.QueueAnimation("fly", false, 0));
    // The reversed "opening" takes its full 2 s, which leaves "fly" 0.25 s into its own 0.5 s.
    skeleton.Advance(2.25f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "fly") << "after the reversed one-shot completed";
}

}  // namespace
}  // namespace Game::Tests
