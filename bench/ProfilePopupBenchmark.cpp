/*
 * Times the frames of a popup's opening one by one and keeps every sample until the end of the
 * run. The project installer registers events, services and the avatar rig; the scene installer
 * adds the popup's view source, its controller and the profile services to the popup stage.
 * PhoneFrameBench joins the two with an off-screen display. Each iteration sends the opening
 * event, measures 90 frames, then closes the popup with the timer paused, so the next opening
 * starts from a closed one.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/DispatcherEvents.h"
#include "bench/PhoneFrameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/menu/ProfileColorConfig.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/screens/ProfilePopupView.h"
#include "game/profile/screens/ProfilePopupViewController.h"
#include "game/profile/ProfileService.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenProfilePopupEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

// The profile popup's opening on a 390 × 844 screen, from the menu, with the avatar rendered live
// into its texture: every frame of the opening's first 1.5 s (the step and the off-screen draw, the
// avatar camera's pass included), reported as the median and the worst frame (median_us, worst_us).
namespace {

using Lanmere::Tandrel::Context;

// The events are registered ahead of the services, among them the colour provider's event before
// the colours that announce it. Keep that order when adding a service that sends or listens.
void InstallProfileProject(Context& c) {
    c.RegisterEvent<Game::ColorProviderRegistered>();
    c.RegisterEvent<Game::AvatarUpdatedEvent>();
    c.RegisterEvent<Game::OpenProfilePopupEvent>();
    c.RegisterEvent<Game::FadeUIEvent>();
    RegisterDispatcherEvents(c);
    c.Register<Game::SoundManager>().FromNew();
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    c.Register<Game::PlayerInventory>().FromNew().NonLazy();
    // The rig is assembled on a template object, and the context receives the service of an
    // instantiated copy, not the template's.
    auto& rig = Game::AvatarRenderTextureService::BuildRig(Platform::Engine::GameObject::CreateTemplate("AvatarRig"));
    c.Register<Game::AvatarRenderTextureService>().FromInstance(&Platform::Engine::GameObject::Instantiate(rig));
}

void InstallProfileScene(Context& c) {
    InstallPopupStage(c);
    // Loading goes through the current application's content, so an application must already exist
    // when this installer runs. The configuration is shared as const and passed to the provider as
    // a constructor argument.
    auto config = std::make_shared<const Game::ProfileColorConfig>(
        Game::ProfileColorConfig::Load(Platform::Engine::Application::Current().Content()));
    c.Register<Game::ProfileService>().FromNew().NonLazy();
    c.Register<Game::ProfileColorConfigProvider>().FromNew().WithArguments(config).NonLazy();
    c.RegisterFactory<Game::ProfilePopupView, Game::ProfilePopupFactory>([] { return &Game::ProfilePopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<Game::IProfilePopupView>>();
    c.Register<Game::ProfilePopupViewController>().FromNew().NonLazy();
}

void BM_ProfilePopupOpeningFromTheMenu(benchmark::State& state) {
    // Its constructor also registers the layer types and sorting layers and sets the screen size,
    // which is why none of that is repeated here.
    PhoneFrameBench phone(InstallProfileProject, InstallProfileScene);
    GameBench& bench = phone.bench;
    // Created before the first frame is stepped or drawn, so all the measured frames run with a
    // main camera in place.
    Platform::Engine::GameObject::Create("Main Camera").AddComponent<Platform::Engine::Camera>().SetMainCamera(true);
    auto& controller = bench.Resolve<Game::ProfilePopupViewController>();
    std::vector<double> frames;
    for (auto _ : state) {
        // Sent before the first frame's clock starts: work done directly in this call counts
        // towards the iteration's time but not towards any frame sample.
        bench.Scene().SendEvent(Game::OpenProfilePopupEvent{{}, true}, nullptr);
        // 90 frames of 1/60 s make up the 1.5 s.
        for (int i = 0; i < 90; ++i) {
            const auto start = std::chrono::steady_clock::now();
            bench.App().Step(1.0 / 60);
            phone.display.Draw();
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        // Checking and closing stay out of the iteration's time, and the frames stepped below add
        // no samples.
        state.PauseTiming();
        if (controller.view() == nullptr) {
            state.SkipWithError("the popup did not open");
            return;
        }
        // Three short frames, 0.05 s of game time, let the closed popup be cleared away before the
        // next event.
        controller.CloseImmediately();
        for (int i = 0; i < 3; ++i) bench.App().Step(1.0 / 60);
        state.ResumeTiming();
    }
    // With no samples, the median index and back() would read from an empty vector.
    if (frames.empty()) return;
    // One sort serves both figures: ten iterations give 900 samples, the median is the one at
    // index 450 and the worst is the last.
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["worst_us"] = frames.back();
    // The frames after closing are stepped but not drawn, so this is the count from the last
    // measured frame of an opening.
    state.counters["draw calls"] = phone.display.GetRenderer().DrawCalls();
}
// The reported time is per whole opening, in milliseconds, while the counters above are per frame,
// in microseconds.
BENCHMARK(BM_ProfilePopupOpeningFromTheMenu)->Unit(benchmark::kMillisecond)->Iterations(FixedCount(10, 1));

}  // namespace
