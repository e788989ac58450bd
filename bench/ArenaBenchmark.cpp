#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/ArenaEntrancePhoenixView.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// The arena's timed-access check, which runs at every menu set-up and level end: with the arena
// open and access due it prepares a run and writes the runtime record (one preference write), with
// the arena closed it restarts the count of sets (one write too). And one frame of the phoenix's
// skeleton: its track advanced by a frame of 1/60 s; and the same frame of the scene's phoenix (the
// arena exit popup's) with its pose drawn off-screen at 390 x 844, pictures and all (the drawing of
// an otherwise empty scene, which BM_EmptySceneDrawn measures alone).
namespace {

using Lanmere::Tandrel::Context;

struct ArenaBench {
    explicit ArenaBench(bool open)
        : registered(RegisterLayerTypesQuietly()),
          bench(
              [](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::App);
                  c.Register<Game::PlayerInventory>().FromNew().NonLazy();
                  c.Register<Game::ArenaService>().FromNew().NonLazy();
              },
              [](Context&) {}) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "arena_parameters", std::string("{\"isOpen\":") + (open ? "true" : "false") +
                                    ",\"startDay\":\"Friday\",\"minPlayedSetCount\":3,\"minReqSetCount\":10}");
        Game::RemoteConfigController::ResetForTests();
        auto& inventory = bench.Resolve<Game::PlayerInventory>();
        inventory.Add<Game::SetNumberItem>(40 - inventory.Get<Game::SetNumberItem>(), "bench");
        arena = &bench.Resolve<Game::ArenaService>();
    }
    bool registered;
    GameBench bench;
    Game::ArenaService* arena = nullptr;
};

// Arg: 1 the arena open with access due, 0 the arena closed.
void BM_HasAccessTimedArena(benchmark::State& state) {
    ArenaBench b(state.range(0) != 0);
    bool access = false;
    for (auto _ : state) {
        access = b.arena->HasAccessTimedArena();
        benchmark::DoNotOptimize(access);
    }
    state.counters["access"] = access ? 1 : 0;
}
BENCHMARK(BM_HasAccessTimedArena)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_PhoenixSkeletonFrame(benchmark::State& state) {
    ArenaBench b(false);
    auto& phoenix = Platform::Engine::GameObject::Instantiate(Game::ArenaEntrancePhoenixView::Template().GetGameObject(), nullptr);
    Platform::Engine::SkeletonAnimation* skeleton = phoenix.GetComponent<Game::ArenaEntrancePhoenixView>()->PhoenixSkeletonAnimation;
    skeleton->SetAnimation(Game::ArenaEntrancePhoenixView::WINGS_OPEN, false);
    skeleton->QueueAnimation(Game::ArenaEntrancePhoenixView::IDLE, true, 3.8f);
    for (auto _ : state) {
        skeleton->Advance(1.0f / 60.0f);
        benchmark::DoNotOptimize(skeleton->TrackTime());
    }
}
BENCHMARK(BM_PhoenixSkeletonFrame);

void BM_PhoenixSkeletonFrameDrawn(benchmark::State& state) {
    ArenaBench b(false);
    Platform::Engine::Screen::SetResolution(390, 844);
    auto& phoenix = Platform::Engine::GameObject::Instantiate(Game::ArenaEntrancePhoenixView::WorldTemplate().GetGameObject(), nullptr);
    Platform::Engine::SkeletonAnimation* skeleton = phoenix.GetComponent<Game::ArenaEntrancePhoenixView>()->PhoenixSkeletonAnimation;
    skeleton->SetAnimation(Game::ArenaEntrancePhoenixView::IDLE, true);
    Platform::Display::OffscreenDisplay display(390, 844);
    display.Draw();
    for (auto _ : state) {
        skeleton->Advance(1.0f / 60.0f);
        display.Draw();
    }
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_PhoenixSkeletonFrameDrawn)->Unit(benchmark::kMicrosecond);

// The same off-screen frame with no phoenix in the scene: what the display's clearing and
// compositing cost alone, so that the phoenix's own share is the difference.
void BM_EmptySceneDrawn(benchmark::State& state) {
    ArenaBench b(false);
    Platform::Engine::Screen::SetResolution(390, 844);
    Platform::Display::OffscreenDisplay display(390, 844);
    display.Draw();
    for (auto _ : state) display.Draw();
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_EmptySceneDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
