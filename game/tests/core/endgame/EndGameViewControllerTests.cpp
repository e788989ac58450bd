#include "game/core/endgame/EndGameViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "framework/ui/Button.h"
#include "game/core/endgame/EndGameViewFactory.h"
#include "game/core/endgame/EndgameVFXService.h"
#include "game/core/sets/SetService.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/OrbVFXController.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EndgameOrbAnimationEvent.h"
#include "game/shell/events/EndgamePlayButtonPressedEvent.h"
#include "game/shell/events/EndgameProgressAnimationEndEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/PortalCompletedAnimationSkippedEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/AlphaConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/colors/IColorConfigSource.h"
#include "game/shell/localization/SoviLocalization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Tweens.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Lanmere::Corvane::Tools::PCGRandom;
using Lanmere::Tandrel::View::Button;

// The end-of-level screen in a "Game" scene with its own viewer, the app-wide services it uses as
// stand-ins, the set service over the packaged sets (set 2 starts at level 17; past set 372 every
// set is completed), and "Game" and "Menu" scenes whose loads are counted. Remote values: skip the
// menu for levels up to 5, the portal's tap-to-skip from set 1, a close delay of 0.5 s with the
// title shown.
class EndGameViewControllerTest : public Tests::GameFixture {
protected:
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start
    Tests::RecordedAnalytics analytics_;    // every analytics report kept for the tests, from the start

    EndGameViewControllerTest() {
        Platform::Engine::Screen::SetResolution(1080, 1920);
        Remote("skip_main_menu_for_first_levels", "5");
        Remote("portal_skip_start_set", "1");
        Remote("endgame_popup_parameters_dummy", R"({"TitleVisible":true,"CloseDelay":0.5})");
        VFXController::ResetForTests();
        auto& holder = Platform::Engine::GameObject::Create("BackgroundHolder");
        holder.SurviveSceneLoads();
        handler_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        AddToProject([this](Context& context) {
            EventRegistration::Register(context, EventScope::App);
            context.Register<PlayerInventory>().FromNew();
            // Lazy: it loads the player's set when the screen first asks, after the test set it.
            context.Register<SetService>().FromNew().ToSelf().To<IColorConfigSource>();
            context.Register<LanguageService>().FromNew();
            context.Register<FidelityService>().FromNew();
            context.Register<AchievementController>().FromNew();
            context.Register<ArenaService>().FromNew();
            context.Register<BackgroundViewHandler>().FromInstance(handler_);
            context.Register<BackgroundService>().FromNew().WithArguments(handler_, nullptr);
            context.Register<AnalyticsEventDispatcher>().FromNew();
            context.Register<AlphaConfig>().FromInstance(
                std::make_shared<AlphaConfig>(AlphaConfig::Load(Platform::Engine::Application::Current().Content())));
            context.Register<ColorProvider>().FromNew();
            context.Register<SoundManager>().FromNew();
            context.Register<Tests::RecordingHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
            context.Register<VFXConfig>().FromInstance(&effects);
        });
        App().Scenes().Register("Game", [] {});
        App().Scenes().Register("Menu", [] {});
        loaded_ = App().Scenes().OnSceneLoaded([this](const std::string& name) { loads.push_back(name); });
        template_ = &EndGameView::MakeTemplate();
    }
    ~EndGameViewControllerTest() override {
        VFXController::ResetForTests();
        PCGRandom::Default() = random_;   // the draws of other tests stay their own
    }

    static void Remote(std::string key, std::string value) {
        BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
        RemoteConfigController::ResetForTests();
    }

    // The "Game" scene with the screen's controller (and the end-of-level effects service when
    // `withEffects`) and an event system; levelNumber is the level after the finished one.
    EndGameViewController& Open(std::int32_t levelNumber, std::int32_t setNumber = 2, bool withEffects = false) {
        Project();
        Resolve<PlayerInventory>().Add<LevelNumberItem>(levelNumber, "test");
        Resolve<PlayerInventory>().Add<SetNumberItem>(setNumber - 1, "test");
        App().Scenes().LoadScene("Game");
        loads.clear();
        Platform::Engine::GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        const EndGameView* view = template_;
        MakeScene([view, withEffects](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            auto properties = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
            properties->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
            Lanmere::Tandrel::View::ViewerSetup(properties).Install(context);
            context.RegisterFactory<EndGameView, EndGameViewFactory>(view)
                .To<Lanmere::Tandrel::View::IViewSource<EndGameView>>()
                .ToSelf();
            context.Register<EndGameViewController>().FromNew().NonLazy();
            if (withEffects) context.Register<EndgameVFXService>().FromNew().NonLazy();
        });
        controller_ = &Resolve<EndGameViewController>();
        return *controller_;
    }

    // The level at index i of a set of n levels has been completed.
    void Complete(std::int32_t index, std::int32_t count) {
        SendEvent(controller_, CompleteLevelEvent{{}, count, count, index,
                                                  static_cast<float>(index) / static_cast<float>(count),
                                                  1.0f / static_cast<float>(count)});
    }

    EndGameView& View() { return *controller_->view(); }

    // A tap during a frame, as the event system delivers it.
    void TapInFrame(Button* button) {
        Platform::Engine::ObjectRef<Button> ref(button);
        Platform::Tween::DelayedCall(0.0f, [ref] {
            if (ref) ref.Get()->Press();
        });
        Step(0.01);
    }

    // The portal's progress for one level of a 20-level set: the fill (0.5 s), the marker's hold
    // (half of the fill, 0.4 of it on a finished set) and the marker's fade (0.6 s; on a finished set
    // the rim flash's 0.3 s).
    static constexpr double PROGRESS = 0.5 + 0.25 + 0.6;
    static constexpr double FINISHED_PROGRESS = 0.5 + 0.2 + 0.3;
    // The portal's completion until the play button takes touches: its 3 s, the appear's 0.25 s wait
    // and the 0.5 s to its callback.
    static constexpr double COMPLETION = 3.0 + 0.25 + 0.5;

    void StepFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Step(0.05);
    }

    // A tap through the event system at the middle of the object's rectangle.
    void TapOn(const Platform::Engine::Component& part) {
        const auto area = part.GetGameObject().GetRectTransform()->WorldRect();
        finger.Press({area.x + area.width / 2, area.y + area.height / 2});
        finger.Release();
    }

    std::vector<std::string> loads;
    Tests::Finger finger{[this] { Step(0.01); }};
    VFXConfig effects;   // none by default; a test may load the packaged ones before Open

    BackgroundViewHandler* handler_ = nullptr;

private:
    Platform::Engine::Subscription loaded_;
    PCGRandom random_ = PCGRandom::Default();
    EndGameView* template_ = nullptr;
    EndGameViewController* controller_ = nullptr;
};

Platform::Engine::Color Opaque(Platform::Engine::Color color) {
    color.a = 1.0f;
    return color;
}

struct StateCase {
    std::int32_t index;
    std::int32_t count;
    SetProgressState state;
};

class SetProgressStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(SetProgressStateTest, FollowsTheLevelsPlaceInItsSet) {
    EXPECT_EQ(EndGameViewController::GetSetProgressState(GetParam().index, GetParam().count), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, SetProgressStateTest,
    testing::Values(StateCase{1, 20, SetProgressState::Started}, StateCase{10, 20, SetProgressState::Halfway},
                    StateCase{17, 20, SetProgressState::InProgress}, StateCase{18, 20, SetProgressState::LastLevel},
                    StateCase{19, 20, SetProgressState::LastLevel}, StateCase{20, 20, SetProgressState::Completed},
                    // 1 = 3 / 2, but Started is tested first.
                    StateCase{1, 3, SetProgressState::Started}, StateCase{2, 3, SetProgressState::LastLevel},
                    StateCase{3, 3, SetProgressState::Completed}));

TEST(EndGameViewControllerTitles, DrawEveryVariantButTheSecondHalfwayTitle) {
    const PCGRandom saved = PCGRandom::Default();
    PCGRandom::Default() = PCGRandom(7);
    const std::vector<std::pair<SetProgressState, std::set<std::string>>> expected = {
        {SetProgressState::Started, {"EndGameTitleStartText1", "EndGameTitleStartText2", "EndGameTitleStartText3",
                                     "EndGameTitleStartText4"}},
        {SetProgressState::Halfway, {"EndGameTitleHalfText1", "EndGameTitleHalfText3", "EndGameTitleHalfText4"}},
        {SetProgressState::Completed,
         {"SetEndTitle1", "SetEndTitle2", "SetEndTitle3", "SetEndTitle4", "SetEndTitle5"}},
    };
    for (const auto& [state, keys] : expected) {
        std::set<std::string> drawn;
        for (int i = 0; i < 400; ++i) drawn.insert(EndGameViewController::DrawTitleKey(state));
        EXPECT_EQ(drawn, keys);
    }
    PCGRandom::Default() = saved;
}

struct TitleCase {
    std::int32_t levelNumber;
    bool arena;
    const char* title;   // null: the drawn title
};

class EndgameTitleTest : public EndGameViewControllerTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(EndgameTitleTest, TakesTheArenaThenTheIntroThenTheDrawnTextAndDrawsInEveryCase) {
    const TitleCase& c = GetParam();
    PCGRandom::Default() = PCGRandom(11);
    PCGRandom reference(11);
    const std::int32_t variant = reference.NextInt(1, 9);  // InProgress: 8 variants
    auto& controller = Open(c.levelNumber);
    Tests::SetArenaParameters(c.arena);
    Complete(7, 20);
    EXPECT_EQ(controller.TitleText(), c.title != nullptr
                                          ? std::string(c.title)
                                          : SoviLocalization::GetText("EndGameTitleText" + std::to_string(variant)));
    // The shared generator moved by the one draw whatever was shown.
    EXPECT_EQ(PCGRandom::Default().NextUInt32(), reference.NextUInt32());
    // The title's colour; its alpha stays 0 until the screen's animation fades it in.
    EXPECT_EQ(View().titleText->GetColor().a, 0.0f);
    EXPECT_EQ(Opaque(View().titleText->GetColor()),
              c.arena ? (Platform::Engine::Color{0xE0 / 255.0f, 0xD8 / 255.0f, 0x85 / 255.0f, 1.0f})
                      : Resolve<ColorProvider>().GetColor(ColorType::DarkMediumContrastOnPrimary, Alpha::Alpha100));
}

INSTANTIATE_TEST_SUITE_P(Precedence, EndgameTitleTest,
                         testing::Values(TitleCase{1, true, "The Summit awaits you"},
                                         TitleCase{1, false, "Your first puzzle is solved!"}, TitleCase{8, false, nullptr}));

struct ButtonCase {
    std::int32_t levelNumber;
    std::int32_t index;
    std::int32_t setNumber;   // 373: every set is completed
    const char* text;
    bool nirvana;
};

class EndgamePlayButtonTest : public EndGameViewControllerTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(EndgamePlayButtonTest, TextAndColoursFollowTheWayOn) {
    const ButtonCase& c = GetParam();
    Open(c.levelNumber, c.setNumber);
    Complete(c.index, 20);
    const PlayButtonView& button = *View().playButtonView;
    EXPECT_EQ(button.text->GetText(), c.text);
    const auto background = c.nirvana
                                ? (Platform::Engine::Color{0xE0 / 255.0f, 0xD8 / 255.0f, 0x85 / 255.0f, 1.0f})
                                : Resolve<ColorProvider>().GetColor(ColorType::DarkMediumContrastPrimary, Alpha::Alpha100);
    // The colours; the button stays transparent until it appears.
    EXPECT_EQ(Opaque(button.background->GetColor()), background);
    EXPECT_EQ(Opaque(button.text->GetColor()),
              Resolve<ColorProvider>().GetColor(ColorType::DarkMediumContrastOnPrimary, Alpha::Alpha100));
    EXPECT_EQ(button.nirvanaPattern->GetGameObject().ActiveSelf(), c.nirvana);
    EXPECT_FALSE(button.button->Interactable());
    if (c.setNumber == 373) {
        EXPECT_EQ(analytics_.arenaStarts, std::vector<std::int32_t>{2});
        EXPECT_TRUE(Resolve<ArenaService>().CanSaveArenaDataOnQuit());
    }
}

INSTANTIATE_TEST_SUITE_P(WaysOn, EndgamePlayButtonTest,
                         testing::Values(ButtonCase{1, 1, 1, "Start your journey", false},
                                         ButtonCase{21, 20, 373, "Enter the Summit", true},
                                         ButtonCase{21, 20, 2, "Next chapter", false},
                                         ButtonCase{8, 7, 2, "Level 8", false}));

// The set goes on (1.1 s, then the menu) or is finished (0.7 s, then the portal's completion skipped).
class EndgameTapToSkipTest : public EndGameViewControllerTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(EndgameTapToSkipTest, WaitsAndTakesOneTap) {
    const std::int32_t index = GetParam();
    const double delay = index == 20 ? 0.7 : 1.1;
    Open(index + 1);
    Complete(index, 20);
    auto& skipped = RecordEvents<PortalCompletedAnimationSkippedEvent>();
    Button* tap = View().tapToSkipButton;
    EXPECT_TRUE(View().tapToSkipText->GetGameObject().ActiveSelf());
    StepFor(delay - 0.1);
    TapInFrame(tap);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(skipped.empty());
    EXPECT_FALSE(Resolve<EndGameViewController>().HasPlayTransitionStarted());
    StepFor(0.15);
    EXPECT_TRUE(tap->Interactable());
    TapInFrame(tap);
    if (index == 20) {
        TapInFrame(tap);
        EXPECT_EQ(skipped.size(), 1u);
    } else {
        EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, EndgameTapToSkipTest, testing::Values(7, 20));

struct SkipCase {
    const char* startSet;
    std::int32_t setNumber;   // 373: every set is completed
    std::int32_t index;
    bool shown;
};

class EndgameTapToSkipShownTest : public EndGameViewControllerTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(EndgameTapToSkipShownTest, OnlyWhereTheSetAndTheWayOnAllowIt) {
    const SkipCase& c = GetParam();
    Remote("portal_skip_start_set", c.startSet);
    Open(c.index + 1, c.setNumber);
    Complete(c.index, 20);
    EXPECT_EQ(View().tapToSkipText->GetGameObject().ActiveSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, EndgameTapToSkipShownTest,
    testing::Values(SkipCase{"3", 2, 20, false},   // a finished set below the start set
                    SkipCase{"3", 2, 7, true},     // a set that goes on, below the start set
                    SkipCase{"1", 373, 20, false}, // the arena after the last set
                    SkipCase{"1", 2, 20, true}));

// "Tap to skip" shows as its button starts taking taps; from then on a tap anywhere on the screen
// but the play button and the portal skips.
TEST_F(EndGameViewControllerTest, TapToSkipShowsAsItTakesTapsAndThenATapAnywhereSkips) {
    Open(8);
    Complete(7, 20);
    const Platform::Engine::Text& text = *View().tapToSkipText;
    EXPECT_EQ(text.GetColor().a, 0.0f);
    StepFor(0.95);
    EXPECT_EQ(text.GetColor().a, 0.0f);
    finger.Press({60, 60});
    finger.Release();
    EXPECT_TRUE(loads.empty());
    StepFor(0.7);
    EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f);
    finger.Press({60, 60});
    finger.Release();
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
}

// From the first frame its button takes taps (its text already fading in), a tap anywhere skips: on the portal too (which takes taps
// only once it has completed), on the play button and beside it while it is still hidden, over the
// title, in a corner; on a phone, a full-HD phone and a wide window.
enum class SkipSpot { Portal, PlayButton, BesidePlayButton, Title, Corner };

struct SkipTapCase {
    std::int32_t index;   // 20: a finished set, whose skip passes over the portal's completion
    SkipSpot spot;
    int width, height;    // the screen
};

std::string SkipTapName(const SkipTapCase& c) {
    static const char* const names[] = {"Portal", "PlayButton", "BesidePlayButton", "Title", "Corner"};
    return std::string(names[static_cast<int>(c.spot)]) + (c.index == 20 ? "OfAFinishedSet" : "") + "At" +
           std::to_string(c.width) + "x" + std::to_string(c.height);
}

class EndgameTapAnywhereTest : public EndGameViewControllerTest, public testing::WithParamInterface<SkipTapCase> {
protected:
    Platform::Engine::Vector2 At(SkipSpot spot) {
        const auto middle = [](const Platform::Engine::RectTransform& rect) {
            const auto area = rect.WorldRect();
            return Platform::Engine::Vector2{area.x + area.width / 2, area.y + area.height / 2};
        };
        const auto& play = *View().playButtonView->button->GetGameObject().GetRectTransform();
        switch (spot) {
            case SkipSpot::Portal: return middle(*View().portalRect);
            case SkipSpot::PlayButton: return middle(play);
            case SkipSpot::BesidePlayButton: {
                const auto area = play.WorldRect();
                const float edge = area.x + area.width;
                return {edge + (static_cast<float>(Platform::Engine::Screen::Width()) - edge) / 2, area.y + area.height / 2};
            }
            case SkipSpot::Title: return middle(*View().titleText->GetRectTransform());
            case SkipSpot::Corner: break;
        }
        return {Platform::Engine::Screen::Width() * 0.97f, Platform::Engine::Screen::Height() * 0.98f};
    }
};

TEST_P(EndgameTapAnywhereTest, SkipsFromTheFirstFrameItTakesTaps) {
    const SkipTapCase& c = GetParam();
    Platform::Engine::Screen::SetResolution(c.width, c.height);
    Open(c.index + 1);
    Complete(c.index, 20);
    const auto& skipped = RecordEvents<PortalCompletedAnimationSkippedEvent>();
    const Platform::Engine::Text& text = *View().tapToSkipText;
    const Button& tap = *View().tapToSkipButton;
    for (int frame = 0; !(tap.IsActiveAndEnabled() && tap.Interactable()); ++frame) {
        ASSERT_LT(frame, 300) << "the button never takes taps";
        Step(0.01);
    }
    EXPECT_GT(text.GetColor().a, 0.0f);   // its text shows (it starts 0.1 s, 0.05 s on a finished set, earlier)
    finger.Press(At(c.spot));
    finger.Release();
    if (c.index == 20) {
        EXPECT_EQ(skipped.size(), 1u);
        EXPECT_TRUE(loads.empty());
    } else {
        EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, EndgameTapAnywhereTest,
    testing::Values(SkipTapCase{7, SkipSpot::Portal, 390, 844}, SkipTapCase{7, SkipSpot::Portal, 1080, 1920},
                    SkipTapCase{7, SkipSpot::Portal, 700, 600}, SkipTapCase{7, SkipSpot::Title, 390, 844},
                    SkipTapCase{7, SkipSpot::BesidePlayButton, 700, 600}, SkipTapCase{7, SkipSpot::PlayButton, 1080, 1920},
                    SkipTapCase{7, SkipSpot::Corner, 1080, 1920}, SkipTapCase{20, SkipSpot::Portal, 700, 600},
                    SkipTapCase{20, SkipSpot::PlayButton, 390, 844}, SkipTapCase{20, SkipSpot::Corner, 1080, 1920}),
    [](const testing::TestParamInfo<SkipTapCase>& info) { return SkipTapName(info.param); });

// A finished set with the end-of-level effects: after the progress the portal completes and takes
// the tap, or "Tap to skip" skips its completion (there is none when every set is completed and the
// arena is next); either way the background changes through the portal, the set change is
// announced once and the "Game" scene loads.
struct PortalWayCase {
    std::int32_t setNumber;   // 373: every set is completed
    bool skip;
};

class EndgameThroughPortalTest : public EndGameViewControllerTest, public testing::WithParamInterface<PortalWayCase> {};

TEST_P(EndgameThroughPortalTest, LeadsIntoTheNextSetsFirstLevel) {
    const PortalWayCase& c = GetParam();
    Open(c.setNumber == 373 ? 21 : 17, c.setNumber, true);
    const auto& setChanges = RecordEvents<SetChangeCompletedEvent>();
    Complete(20, 20);
    auto& background = Resolve<BackgroundService>();
    // The portal's idle effect shows where the end screen's reference lay (hidden from then on).
    ASSERT_NE(handler_->PortalIdleVFXObject(), nullptr);
    EXPECT_TRUE(handler_->PortalIdleVFXObject()->ActiveSelf());
    EXPECT_FALSE(View().GetReferenceToIdleSpriteRenderer()->GetGameObject().ActiveSelf());
    (void)background;
    if (c.skip) {
        StepFor(0.75);
        TapOn(*View().tapToSkipText);
    } else {
        StepFor(1.8 + FINISHED_PROGRESS + 0.3);
        EXPECT_EQ(handler_->PortalMask(), View().GetReferenceToMaskSpriteRenderer());
        StepFor(COMPLETION);
        ASSERT_TRUE(View().portalButton->Interactable());
        TapOn(*View().portalButton);
    }
    // The opening closes the change at 60 % of its length (after the skipped completion's 1 s).
    StepFor(0.5);
    EXPECT_TRUE(loads.empty());
    StepFor(2.2);
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(setChanges.size(), 1u);
    // The old picture's copy laid over the change is gone with it.
    EXPECT_TRUE(handler_->bgPool.empty());
    EXPECT_EQ(LevelInfo::GetGameMode(), c.setNumber == 373 ? GameMode::Arena : GameMode::Game);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndgameThroughPortalTest,
                         testing::Values(PortalWayCase{2, true}, PortalWayCase{2, false}, PortalWayCase{373, false}));

// A skipped completion raises the portal's mask to full alpha; the mask is never seen itself, so
// the portal shows its glow there and not a white square.
TEST_F(EndGameViewControllerTest, ASkippedCompletionShowsNoWhiteSquareOverThePortal) {
    Open(17, 2, true);
    Complete(20, 20);
    StepFor(0.75);
    TapOn(*View().tapToSkipText);
    StepFor(0.5);
    ASSERT_FLOAT_EQ(View().GetReferenceToMaskSpriteRenderer()->GetColor().a, 1.0f);
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    const Platform::Engine::Rect portal = View().portalBackground->GetRectTransform()->WorldRect();
    int white = 0, seen = 0;
    for (int x = static_cast<int>(portal.x); x < static_cast<int>(portal.x + portal.width); x += 3) {
        for (int y = static_cast<int>(portal.y); y < static_cast<int>(portal.y + portal.height); y += 3) {
            const auto c = Platform::Engine::Tests::ScreenPixel(*frame, x, y);
            white += c.r > 235 && c.g > 235 && c.b > 235;
            ++seen;
        }
    }
    EXPECT_LT(white, seen / 5);
}

TEST_F(EndGameViewControllerTest, TheFirstLevelsGoStraightToTheNextLevel) {
    // skip_main_menu_for_first_levels is 5: finishing level 4 plays level 5 at once.
    Open(5);
    Complete(4, 20);
    StepFor(1.8 + PROGRESS + 0.5 + 0.2);
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    EXPECT_FALSE(handler_->PortalIdleVFXObject()->ActiveSelf());
}

TEST_F(EndGameViewControllerTest, LaterLevelsFadeToTheMenu) {
    Open(6);
    Complete(5, 20);
    auto& view = View();
    StepFor(1.8 + PROGRESS + 0.5);
    // The screen fades to the menu, and with it the idle effect (not at once): it is hidden at the
    // end of its fade.
    for (int i = 0; i < 60 && view.canvasGroup->Alpha() == 1.0f; ++i) Step(0.02);
    EXPECT_TRUE(loads.empty());
    EXPECT_LT(view.canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(handler_->PortalIdleVFXObject()->ActiveSelf());
    StepFor(0.5);
    EXPECT_FALSE(handler_->PortalIdleVFXObject()->ActiveSelf());
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    EXPECT_EQ(played_.sounds.back(), "PlayLevelStartButton");
}

class EndgamePortalTest : public EndGameViewControllerTest, public testing::WithParamInterface<bool> {};

TEST_P(EndgamePortalTest, ANewSetOrTheArenaGoesThroughThePortal) {
    const bool arena = GetParam();
    Tests::SetArenaParameters(arena);
    Open(arena ? 8 : 17);  // 17: the first level of set 2
    auto& pressed = RecordEvents<EndgamePlayButtonPressedEvent>();
    VFXController::SetGlobalAlpha(0.3f);
    Complete(7, 20);
    StepFor(1.8 + PROGRESS + 0.5 + 1.0);
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_TRUE(loads.empty());  // the effects service loads the scene
    EXPECT_EQ(VFXController::globalAlpha, 1.0f);
    EXPECT_EQ(LevelInfo::GetGameMode(), arena ? GameMode::Arena : GameMode::Game);
    EXPECT_FLOAT_EQ(View().canvasGroup->Alpha(), 0.0f);
    if (arena) {
        EXPECT_EQ(analytics_.arenaStarts, std::vector<std::int32_t>{20});
    }
}

INSTANTIATE_TEST_SUITE_P(NewSetOrArena, EndgamePortalTest, testing::Bool());

TEST_F(EndGameViewControllerTest, AFinishedSetWaitsForThePortalAndItsPlayActionRunsOnce) {
    auto& controller = Open(17);  // the next level opens set 2
    auto& ended = RecordEvents<EndgameProgressAnimationEndEvent>();
    auto& pressed = RecordEvents<EndgamePlayButtonPressedEvent>();
    Complete(20, 20);
    EXPECT_TRUE(controller.IsSetFinished());
    StepFor(1.8 + FINISHED_PROGRESS + 0.3);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(pressed.empty());
    // The effects service plays the portal's completion, after which the buttons take touches.
    controller.OpenPortalProgressCompletedAnimation();
    StepFor(COMPLETION - 0.6);
    EXPECT_FALSE(View().portalButton->Interactable());
    StepFor(0.7);
    Button* portal = View().portalButton;
    Button* play = View().playButtonView->button;
    EXPECT_TRUE(portal->Interactable());
    TapInFrame(play);
    TapInFrame(portal);
    controller.view()->playButtonView->button->ButtonClickEvent.Listeners()[0]();
    EXPECT_EQ(pressed.size(), 1u);
    int starts = 0;
    for (auto sound : played_.sounds) starts += sound == "PlayLevelStartButton";
    EXPECT_EQ(starts, 1);
}

TEST_F(EndGameViewControllerTest, ASceneEndedDuringThePortalsCompletionEndsItsSequences) {
    auto& controller = Open(17);  // the next level opens set 2
    Complete(20, 20);
    StepFor(1.8 + FINISHED_PROGRESS + 0.3);
    controller.OpenPortalProgressCompletedAnimation();
    StepFor(1.0);
    EndGameView& view = View();
    // The scene's services (its fade panels among them) go before the 3 s of the completion.
    Current().Destroy();
    StepFor(COMPLETION);
    EXPECT_FALSE(view.portalButton->Interactable());
}

// The effects service completes the portal once per scene: the first of the progress's end and
// the skip prepares the change of background (one copy of the picture in the handler's pool), only
// the progress's end plays the portal's completion, after which the portal takes touches, and
// every later one of either does nothing.
class EndgamePortalCompletionTest : public EndGameViewControllerTest, public testing::WithParamInterface<bool> {};

TEST_P(EndgamePortalCompletionTest, HappensOnceAndPlaysOnlyAfterTheProgress) {
    const bool skippedFirst = GetParam();
    auto& controller = Open(17, 2, true);  // the next level opens set 2
    auto& ended = RecordEvents<EndgameProgressAnimationEndEvent>();
    if (skippedFirst) SendEvent(&controller, PortalCompletedAnimationSkippedEvent{});
    Complete(20, 20);
    StepFor(1.8 + FINISHED_PROGRESS + 0.3);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(handler_->bgPool.size(), 1u);
    StepFor(COMPLETION + 0.1);
    EXPECT_EQ(View().portalButton->Interactable(), !skippedFirst);
    SendEvent(&controller, PortalCompletedAnimationSkippedEvent{});
    SendEvent(&controller, EndgameProgressAnimationEndEvent{});
    StepFor(0.2);
    EXPECT_EQ(handler_->bgPool.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ProgressOrSkipFirst, EndgamePortalCompletionTest, testing::Bool());

// The score orbs leave the board for the portal once the board's part of their animation ends. When
// the end screen goes before that (the player leaves at once, the screen's own waits having passed
// on the real clock while the game was away), its orbs go with it: nothing flies and nothing
// touches them afterwards.
TEST_F(EndGameViewControllerTest, OrbsGoneWithTheirScreenBeforeTheirFlightFlyNowhere) {
    effects = VFXConfig::Load(App().Content());
    auto& controller = Open(8, 2, true);
    Complete(7, 20);
    StepFor(0.1);
    EndgameOrbAnimationEvent orbs;
    orbs.orbList = {{0, 0}, {40, 0}, {80, 40}};
    orbs.orbSpawnRt = controller.OrbAnimationEndPoint();
    orbs.cellSize = 40;
    orbs.wordCount = 3;
    SendEvent(&controller, orbs);
    ASSERT_FALSE(Platform::Engine::FindObjectsOfType<OrbVFXController>(true).empty());
    StepFor(0.2);
    Platform::Engine::GameObject::Destroy(View().GetGameObject());
    StepFor(3.0);
    EXPECT_TRUE(Platform::Engine::FindObjectsOfType<OrbVFXController>(true).empty());
}

class EndgameMissingRecordTest : public EndGameViewControllerTest, public testing::WithParamInterface<const char*> {};

TEST_P(EndgameMissingRecordTest, ShowsTheTitleAndMovesOnWithoutCloseDelay) {
    Remote("endgame_popup_parameters_dummy", GetParam());
    Open(8);
    Complete(7, 20);
    EXPECT_TRUE(View().titleText->GetGameObject().ActiveSelf());
    EXPECT_EQ(View().CloseDelay(), 0.0f);
    // The progress and the menu fade, no close delay.
    StepFor(1.8 + PROGRESS + 0.5 + 0.15);
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
}

INSTANTIATE_TEST_SUITE_P(Records, EndgameMissingRecordTest, testing::Values("", "not json"));

TEST_F(EndGameViewControllerTest, ATapToSkipDuringThePlayActionsFadeLoadsTheMenuOnce) {
    Remote("endgame_popup_parameters_dummy", R"({"TitleVisible":false,"CloseDelay":0})");
    Open(8);
    Complete(7, 20);
    EXPECT_FALSE(View().titleText->GetGameObject().ActiveSelf());
    Button* tap = View().tapToSkipButton;
    // The progress ends after 1.8 s + PROGRESS and starts the fade that ends in the menu; tap during it.
    StepFor(1.8 + PROGRESS + 0.2);
    ASSERT_TRUE(Resolve<EndGameViewController>().HasPlayTransitionStarted());
    TapInFrame(tap);
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    StepFor(2.0);
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
}

TEST_F(EndGameViewControllerTest, TheScreenFollowsGameFadesAndItsTweensEndWhenItIsDisabled) {
    // Before the view exists a fade changes nothing.
    Open(8);
    SendEvent(&Resolve<EndGameViewController>(), FadeUIEvent{{}, 0.2f, 0.5f, 1.0f, nullptr, false});
    EXPECT_FALSE(handler_->PortalIdleVFXObject()->ActiveSelf());
    Complete(7, 20);
    auto& view = View();
    SendEvent(&Resolve<EndGameViewController>(), FadeUIEvent{{}, 0.2f, 0.5f, 1.0f, nullptr, false});
    StepFor(0.25);
    const float halfway = view.canvasGroup->Alpha();
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.2f);
    view.GetGameObject().SetActive(false);
    StepFor(3.5);
    EXPECT_EQ(view.canvasGroup->Alpha(), halfway);
    EXPECT_TRUE(loads.empty());   // the progress and its play action went with the tweens
}

}  // namespace
}  // namespace Game
