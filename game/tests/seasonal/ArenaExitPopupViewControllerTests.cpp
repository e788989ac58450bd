#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/ui/Button.h"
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
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/SkeletonAnimation.h"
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
    ~ArenaExitPopupTest() override { LevelInfo::SetGameMode(GameMode::Game); }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<ArenaService>().FromNew();
        context.RegisterEvent<ArenaStateChangedEvent>();   // what the arena follows and sends
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
        context.RegisterEvent<ShowArenaExitViewEvent>();
        context.RegisterEvent<SetChangeCompletedEvent>();
    }

    void Scene() {
        Tests::StoreArenaData(Resolve<ArenaService>(), {.ArenaLevel = 12, .ArenaLevelId = 11011, .ArenaState = ArenaState::Ongoing});
        setChanges_ = &RecordEvents<SetChangeCompletedEvent>();
        PopupScene([](Context& context) {
            context.RegisterFactory<ArenaExitPopupView, ArenaExitPopupViewFactory>(&ArenaExitPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ArenaExitPopupView>>();
            context.Register<ArenaExitPopupViewController>().FromNew().NonLazy();
        });
    }
    template <class E>
    void Send(const E& record) {
        Current().SendEvent(record, nullptr);
        Step(0.0);
    }
    ArenaExitPopupViewController& Controller() { return Resolve<ArenaExitPopupViewController>(); }
    ArenaExitPopupView* Shown() { return Controller().view(); }
    void Click() { Shown()->playButton->button->Press(); }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }

    const std::vector<SetChangeCompletedEvent>* setChanges_ = nullptr;
};

TEST_F(ArenaExitPopupTest, OpensWhenTheMenuAsksOrALevelIsCompletedAfterTheArenaEnded) {
    Scene();
    Send(CompleteLevelEvent{});
    EXPECT_EQ(Shown(), nullptr) << "the arena still runs";
    Tests::StoreFinishedArenaRun(Resolve<ArenaService>());
    Send(CompleteLevelEvent{});
    ASSERT_NE(Shown(), nullptr);
    Controller().CloseImmediately();
    Step(0.0);
    EXPECT_EQ(Shown(), nullptr);
    Send(ShowArenaExitViewEvent{});
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->header->GetText(), Lanmere::Corvane::Tools::Localization::GetText("NirvanaEndMenuTitle"));
    EXPECT_NE(Shown()->PhoenixView(), nullptr) << "a phoenix at the scene's root";
}

TEST_F(ArenaExitPopupTest, TheButtonNamesTheArenaLevelAndAnswersPressAndRelease) {
    Scene();
    const BaseTextButtonModel model = Controller().GetPlayButtonModel();
    std::string expected = Lanmere::Corvane::Tools::Localization::GetText("ContinueYourJourneyText");
    ASSERT_NE(expected.find('@'), std::string::npos) << "the text has a place for the level";
    expected.replace(expected.find('@'), 1, "12");
    EXPECT_EQ(model.Text, expected);

    Controller().OnPlayButtonPressed();
    Controller().OnButtonReleased();
    const auto& sounds = played_.sounds;
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "PlayButtonPressed");
    EXPECT_EQ(sounds[1], "PlayButtonReleased");
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Medium});
}

TEST_F(ArenaExitPopupTest, ATitleWiderThanItsLineShrinksByTheRatioOfTheWidths) {
    Scene();
    Send(ShowArenaExitViewEvent{});
    ArenaExitPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    const float line = shown->headerTextRt->GetRect().width;
    ArenaExitPopupModel model = Controller().GetExitModel();
    model.TextData.TitleText = "Short";
    const int size = shown->header->FontSize();
    shown->Initialize(model);
    EXPECT_EQ(shown->header->FontSize(), size) << "a title that fits keeps its size";

    model.TextData.TitleText = std::string(80, 'W');
    shown->Initialize(model);
    shown->header->SetFontSize(size);
    const float wide = shown->header->PreferredWidth();
    ASSERT_GT(wide, line);
    shown->Initialize(model);
    EXPECT_EQ(shown->header->FontSize(), static_cast<int>(static_cast<float>(size) * (line / wide)));
}

TEST_F(ArenaExitPopupTest, TheOpeningRunsOnRealTimeWhileTheGameIsPaused) {
    Scene();
    App().SetTimeScale(0);
    Send(ShowArenaExitViewEvent{});
    ArenaExitPopupView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    StepSeconds(2.7);
    EXPECT_EQ(shown->canvasGroup->Alpha(), 0.0f) << "hidden until 2.75 s";
    EXPECT_EQ(shown->PhoenixView()->PhoenixSkeletonAnimation->CurrentAnimation(), ArenaEntrancePhoenixView::FLY_OUT);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(shown->canvasGroup->Alpha(), 1.0f);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(shown->header->GetColor().a, 1.0f) << "the title came in";
    App().SetTimeScale(1);
}

TEST_F(ArenaExitPopupTest, TheSetSwitchesWhileWhiteAndTheMenuLoadsAfterOnlyOnceHoweverOftenItIsTapped) {
    Scene();
    Tests::StoreFinishedArenaRun(Resolve<ArenaService>());
    Send(ShowArenaExitViewEvent{});
    StepSeconds(4);
    Click();
    Click();   // a second tap while the exit runs
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    EXPECT_FALSE(Resolve<ArenaService>().IsCurrentArenaHasFinished()) << "the run is left";
    EXPECT_EQ(Resolve<ArenaService>().ArenaState(), ArenaState::NotStarted);
    const auto& sounds = played_.sounds;
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayLevelStartButton"), 1);
    EXPECT_EQ(Shown()->PhoenixView()->PhoenixSkeletonAnimation->CurrentAnimation(), ArenaEntrancePhoenixView::WINGS_OPEN);
    EXPECT_TRUE(Shown()->PhoenixView()->PhoenixSkeletonAnimation->IsReversed());

    // The white panel starts 2.4 s after the click and is opaque 3 s later.
    StepSeconds(2.4 + 2.95);
    EXPECT_TRUE(setChanges_->empty());
    StepSeconds(0.1);
    EXPECT_EQ(setChanges_->size(), 1u);
    EXPECT_GT(Shown()->arenaExitFadePanel->GetColor().a, 0.9f) << "white, just starting to clear";
    EXPECT_EQ(Resolve<Tests::RecordingBackgroundAnimationService>().calls.back(), "unload");
    Click();
    StepSeconds(2.15);
    EXPECT_NE(SceneController::lastLoadedScene(), SceneType::MENU);
    StepSeconds(0.15);
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::MENU) << "2.25 s after the set switched";
    EXPECT_EQ(setChanges_->size(), 1u);
    EXPECT_EQ(Resolve<ArenaService>().RuntimeData().arenaFinishDay, "");
}

TEST(SkeletonAnimation, PlaysNamedAnimationsForwardsOrReversedAndMixesBetweenThem) {
    Platform::Engine::SkeletonAnimation skeleton;
    skeleton.AddAnimation("idle", 2);
    skeleton.AddAnimation("wings", 1);
    skeleton.SetMix("idle", "wings", 0.5f);
    EXPECT_FALSE(skeleton.SetAnimation("missing", false));
    ASSERT_TRUE(skeleton.SetAnimation("idle", true));
    skeleton.Advance(2.5f);
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0.5f) << "a loop wraps";
    std::string completed;
    skeleton.SetCompleteListener([&completed](const std::string& name) { completed += name; });
    ASSERT_TRUE(skeleton.SetAnimation("wings", false, true));
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 1.0f) << "reversed from its end";
    EXPECT_FLOAT_EQ(skeleton.MixAlpha(), 0.0f);
    skeleton.Advance(0.25f);
    EXPECT_FLOAT_EQ(skeleton.MixAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0.75f);
    skeleton.Advance(1.0f);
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
    ASSERT_TRUE(skeleton.QueueAnimation("idle", true, 3.8f));
    ASSERT_TRUE(skeleton.QueueAnimation("fly", false, 0));
    skeleton.Advance(3.7f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "opening") << "its end held until the queued start";
    skeleton.Advance(0.2f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
    EXPECT_NEAR(skeleton.TrackTime(), 0.1f, 1e-4);
    skeleton.Advance(5);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle") << "a loop never completes: the next waits";
    ASSERT_TRUE(skeleton.SetAnimation("opening", false, true));
    EXPECT_EQ(skeleton.QueuedCount(), 0u);
    ASSERT_TRUE(skeleton.QueueAnimation("fly", false, 0));
    skeleton.Advance(2.25f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "fly") << "after the reversed one-shot completed";
}

}  // namespace
}  // namespace Game::Tests
