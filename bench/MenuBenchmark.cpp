#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "bench/BenchFolders.h"
#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "framework/context/RootContextCreator.h"
#include "framework/ui/Button.h"
#include "game/GameScenes.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/TextAnimation.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/settings/GameInfo.h"
#include "game/animations/ButtonAnimation.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/tutorial/OrbButtonTutorialAnimation.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Sequence.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/core/startup/Initializer.h"

// The menu: (1) its set-up with every installer, from the request to load the "Menu" scene to the
// end of the first frame on which its play button takes a touch (after the menu's fade-in), in the whole program on a manual clock (a later launch on
// level 7; the scene is loaded again each run; wall time, median of the repetitions); (2) one frame
// of the greeting's character reveal: a 40-character milestone line revealed with the calm text
// preset on a 390 x 844 canvas, the frame's routines and the whole screen drawn off-screen (the reveal
// starts again when it has ended); (3) one frame of the whole menu of that later launch, once it has
// faded in with its buttons, stepped and drawn off-screen; (4) the same frame with the buttons'
// feedback running: a ripple on the play button, a hint count rolling on a badge and a menu-button
// tutorial's orb circling a feature button (each started again when it has ended).
namespace {


struct MenuProgram {
    MenuProgram() : folder(FreshBenchFolder("sovi-menu-bench")) {
        {
            // A player past the tutorial level, on level 7.
            Platform::Engine::Application first(ManualClockSettings(folder));
            first.Start();
            Game::GameInfo::SetFirstRun();
            first.Preferences().SetString(std::string(Game::PlayerInventory::PREFIX) + ".LevelNumber", "7");
        }
        Lanmere::Corvane::Core::PersistentData::WaitForSaves();
        app = std::make_unique<Platform::Engine::Application>(ManualClockSettings(folder));
        Game::RegisterScenes(app->Scenes());
        Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(*app);
        Lanmere::Tandrel::RootContextCreator::AddStartupHook(*app);
        app->Start("Loader");
        Platform::Engine::Screen::SetResolution(390, 844);
        if (!StepUntilInteractive(1200)) throw std::runtime_error("the menu did not open");
    }
    ~MenuProgram() {
        app.reset();
        // The ad managers unsubscribe from the mediation stand-in while both still exist.
        Lanmere::Corvane::Monetization::Ads::ResetForTests();
        Lanmere::Corvane::Core::PersistentData::WaitForSaves();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    static bool Interactive() {
        auto* view = Platform::Engine::FindObjectOfType<Game::PlayButtonView>();
        return view != nullptr && view->button != nullptr && view->button->IsActiveAndEnabled() && view->button->Interactable() &&
               view->text != nullptr && !view->text->GetText().empty();
    }

    bool StepUntilInteractive(int limit) {
        for (int i = 0; i < limit; ++i) {
            app->Step(1.0 / 60.0);
            if (app->Scenes().ActiveSceneName() == "Menu" && Interactive()) return true;
        }
        return false;
    }

    std::string folder;
    std::unique_ptr<Platform::Engine::Application> app;
};

void BM_MenuSceneSetUpToFirstInteractiveFrame(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    MenuProgram program;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program.app->Scenes().LoadScene("Menu");
        program.app->Step(1.0 / 60.0);   // the load happens at the end of the request's frame
        if (!program.StepUntilInteractive(600)) state.SkipWithError("the menu did not become interactive");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_MenuSceneSetUpToFirstInteractiveFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(FixedCount(20, 2))
    ->Repetitions(FixedCount(5, 1))
    ->ReportAggregatesOnly(true);

void BM_FullMenuFrame(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    MenuProgram program;
    // Past the fade-in, the greeting's reveal and the buttons' introductions.
    for (int i = 0; i < 600; ++i) program.app->Step(1.0 / 60.0);
    Platform::Display::OffscreenDisplay display(390, 844);
    for (auto _ : state) {
        program.app->Step(1.0 / 60.0);
        display.Draw();
    }
}
BENCHMARK(BM_FullMenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(600, 30));

void BM_MenuFrameWithButtonFeedback(benchmark::State& state) {
    using namespace Platform::Engine;
    RegisterLayerTypesQuietly();
    MenuProgram program;
    for (int i = 0; i < 600; ++i) program.app->Step(1.0 / 60.0);
    auto* play = FindObjectOfType<Game::PlayButtonView>();
    auto* feature = FindObjectOfType<Game::BaseDoubleIconButtonView>();
    if (play == nullptr || feature == nullptr) {
        state.SkipWithError("no play or feature button in the menu");
        return;
    }
    // A count badge on the play button: its background and its count.
    GameObject& badge = GameObject::Create("BenchBadge");
    badge.SetParent(&play->GetGameObject(), false);
    auto& badgeRect = badge.AddComponent<RectTransform>();
    badgeRect.SetSizeDelta({28, 28});
    auto& badgeImage = badge.AddComponent<Image>();
    badgeImage.SetColor({0.9f, 0.2f, 0.2f, 1});
    GameObject& count = GameObject::Create("BenchCount");
    count.SetParent(&badge, false);
    auto& countRect = count.AddComponent<RectTransform>();
    countRect.SetSizeDelta({28, 28});
    auto& countText = count.AddComponent<Text>();
    countText.SetFontSize(18);
    const Game::VFXConfig effects = Game::VFXConfig::Load(program.app->Content());
    const Game::AnimationConfig presets = Game::AnimationConfig::Load(program.app->Content());
    auto* self = play->GetGameObject().Parent() != nullptr ? play->GetGameObject().Parent()->GetRectTransform() : nullptr;
    int previous = 3;
    Platform::Tween::Sequence ripple, roll, orb;
    Game::OrbButtonTutorialAnimation orbAnimation;
    const auto restart = [&] {
        if (!ripple.IsActive()) {
            play->RippleAnimation({0, 0}, {1, 1, 1, 0.3f});
            ripple = play->ActiveRippleSequence();
        }
        if (!roll.IsActive()) {
            Game::ButtonAnimationModel model;
            model.badgeRt = &badgeRect;
            model.badgeImage = &badgeImage;
            model.badgeText = &countText;
            model.badgeTextRt = &countRect;
            model.previousBadgeText = std::to_string(previous);
            countText.SetText(std::to_string(++previous));
            roll = Game::ButtonAnimation::AnimateButtonBadgeCount(model, static_cast<int>(Game::ConsumableSource::ExtraWord), {});
        }
        if (!orb.IsActive()) {
            auto model = std::make_shared<Game::OrbTutorialAnimationModel>();
            model->buttonRt = feature->SelfRectTransform();
            model->tutorialSelfRt = self;
            model->tutorialOrb = effects.GlowOrbVFX();
            model->overrideButtonAlpha = true;
            model->tutorialOrbInAnimationPreset = presets.DailyPuzzleTutorialOrbAnimationPresetIn();
            model->tutorialOrbOutAnimationPreset = presets.DailyPuzzleTutorialOrbAnimationPresetOut();
            orb = orbAnimation.AnimateOrbButtonTutorial(model);
        }
    };
    Platform::Display::OffscreenDisplay display(390, 844);
    for (auto _ : state) {
        restart();
        program.app->Step(1.0 / 60.0);
        display.Draw();
    }
}
BENCHMARK(BM_MenuFrameWithButtonFeedback)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(600, 30));

void BM_GreetingRevealFrame(benchmark::State& state) {
    RegisterLayerTypesOnce();
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    Platform::Engine::Screen::SetResolution(390, 844);
    auto& hub = Platform::Engine::GameObject::Create("Hub").AddComponent<Game::MonoActionService>();
    auto& canvas = Platform::Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Platform::Engine::Canvas>();
    auto& label = Platform::Engine::GameObject::Create("Description");
    label.SetParent(&canvas);
    auto& rect = label.AddComponent<Platform::Engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
    rect.SetSizeDelta({360, 80});
    auto& text = label.AddComponent<Platform::Engine::Text>();
    text.SetFontSize(28);
    text.SetColor({1, 1, 1, 1});
    text.SetText("50 levels in a row today, well walked!");
    const Game::AnimationConfig config;
    Game::TextAnimation animation;
    const auto reveal = [&] {
        auto model = std::make_shared<Game::TextAnimationModel>();
        model->textComponent = &text;
        model->monoActionService = &hub;
        model->textAnimationPreset = config.CalmTextFadeInAnimationPreset();
        model->fadeOutDuration = 0;
        animation.AnimateText(model);
    };
    reveal();
    Platform::Display::OffscreenDisplay display(390, 844);
    for (auto _ : state) {
        if (!animation.IsRunning()) reveal();
        bench.App().Step(1.0 / 60.0);
        display.Draw();
    }
}
BENCHMARK(BM_GreetingRevealFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(1200, 30));

}  // namespace

BENCHMARK_MAIN();
