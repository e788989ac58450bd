/*
 * Builds an application holding the background services on a device scored as top tier, then times
 * two paths through it. BackgroundScene registers the view handlers and services, and keeps
 * pointers to the two services the runs call. The frame run hands one loaded picture to the view
 * handler, lets the scene settle, and times a step followed by an off-screen draw. The callback
 * run times LoadBackground by itself and checks afterwards that each request delivered a picture.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"

// The set backgrounds: a frame of the first set's picture with its animated layer (drifting motes,
// mist, water) drawn off-screen at 390 × 844, and a packaged picture from the request to its
// callback (two pictures in turn, so that each request reads and decodes its PNG).
namespace {

using Lanmere::Tandrel::Context;

// A device of the top tier, whose idle animations are on (the placeholder classifier of a desktop
// scores it below every tier).
bool TopTierDevice() {
    // The score must be set before the services are made, so the initializer of registered calls
    // this, ahead of bench. The returned true lets the call sit in that && expression, where it
    // runs only if RegisterLayerTypesQuietly gave true.
    Lanmere::Corvane::Tools::DeviceClassifierPlaceholder::Current()->SetScore(90);
    return true;
}

struct BackgroundScene {
    BackgroundScene()
        : registered(RegisterLayerTypesQuietly() && TopTierDevice()),
          bench(
              [this](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::App);
                  auto& holder = Platform::Engine::GameObject::Create("Backgrounds");
                  // The handlers on this object go to a service registered with the app's
                  // bindings, so the object has to outlast a scene change.
                  holder.SurviveSceneLoads();
                  holder.AddComponent<Platform::Engine::Camera>().SetMainCamera(true);
                  main = &Game::BackgroundTemplates::MakeViewHandler<Game::BackgroundViewHandler>(holder, "Main", true);
                  auto* facade =
                      &Game::BackgroundTemplates::MakeViewHandler<Game::FacadeBackgroundViewHandler>(holder, "Facade", false);
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::ArenaService>().FromNew();
                  c.Register<Game::FidelityService>().FromNew();
                  c.Register<Game::BackgroundConfig>().FromNew();
                  // Takes the two handler pointers as they stand at this point, so both
                  // MakeViewHandler calls have to come first.
                  c.Register<Game::BackgroundService>().FromNew().WithArguments(main, facade).NonLazy();
                  c.Register<Game::BackgroundAnimationConfig>().FromInstance(std::make_shared<Game::BackgroundAnimationConfig>(
                      Game::BackgroundAnimationConfig::Load(Platform::Engine::Application::Current().Content())));
                  c.Register<Game::BackgroundAnimationService>().FromNew().NonLazy();
              },
              [](Context&) {}) {
        auto& inventory = bench.Resolve<Game::PlayerInventory>();
        // Adds the difference, which brings the count to 1 whatever was stored: from 4 it adds 1 -
        // 4 = -3.
        inventory.Add<Game::SetNumberItem>(1 - inventory.Get<Game::SetNumberItem>(), "bench");
        service = &bench.Resolve<Game::BackgroundService>();
        animation = &bench.Resolve<Game::BackgroundAnimationService>();
    }
    void Step() { bench.App().Step(1.0 / 60.0); }

    bool registered;
    // Declared ahead of bench because the installer given to bench writes it. Declared later, its
    // nullptr initializer would run after bench was constructed and wipe a pointer set during that
    // construction.
    Game::BackgroundViewHandler* main = nullptr;
    GameBench bench;
    Game::BackgroundService* service = nullptr;
    Game::BackgroundAnimationService* animation = nullptr;
};

void BM_BackgroundWithAnimatedLayerFrame(benchmark::State& state) {
    BackgroundScene scene;
    scene.service->LoadBackground("Meadow01", [&](const Game::BackgroundService::Picture& picture) {
        scene.service->SetViewHandlerBackground(picture);
    });
    // 180 steps of 1/60 s make 3 s of scene time, spent before timing starts.
    for (int i = 0; i < 180; ++i) scene.Step();   // the set's layer in place and faded in
    // Without the layer the loop would time a plain picture under this benchmark's name, so the
    // run ends in an error instead.
    if (scene.animation->CurrentAnimation() == nullptr) {
        state.SkipWithError("no animated layer");
        return;
    }
    Platform::Display::OffscreenDisplay display(390, 844);
    for (auto _ : state) {
        scene.Step();
        display.Draw();
    }
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_BackgroundWithAnimatedLayerFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(1200, 30));

void BM_PackagedBackgroundToCallback(benchmark::State& state) {
    BackgroundScene scene;
    const std::string names[] = {"Meadow01", "Meadow02"};
    int next = 0;
    int delivered = 0;
    for (auto _ : state) {
        scene.service->LoadBackground(names[next], [&](const Game::BackgroundService::Picture& picture) {
            // An empty picture is not counted, so a failed load shows up in the comparison after
            // the loop.
            if (picture) ++delivered;
        });
        // Flips between 0 and 1, so no request repeats the name before it.
        next = 1 - next;
    }
    // The loop never steps the application, so a callback that waited for a later frame would be
    // missing from the count and fail the run.
    if (delivered != static_cast<int>(state.iterations())) state.SkipWithError("a picture was not delivered at once");
}
BENCHMARK(BM_PackagedBackgroundToCallback)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(400, 4));

}  // namespace

BENCHMARK_MAIN();
