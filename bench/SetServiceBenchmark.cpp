#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "bridge/BridgeTypes.h"
#include "framework/TandrelTypes.h"
#include "game/GameTypes.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"

// The set service's look-ups over the packaged English sets: the chapter of a level number, which
// reads the chapter sets from set 1 on until one starts above the level (every one of the 372 for a
// level past the last chapter) the first time, then answers from the first level numbers it kept
// (the cold start measures that first call), and a level's place in the current set (arithmetic on
// the held set).
namespace {

using Lanmere::Tandrel::Context;

struct SetBench {
    SetBench()
        : registered(RegisterLayerTypesQuietly()),
          bench(
              [](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::App);
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::LanguageService>().FromNew();
                  c.Register<Game::BackgroundService>().FromNew();
                  c.Register<Game::ArenaService>().FromNew();
                  c.Register<Game::FidelityService>().FromNew();
                  c.Register<Game::AchievementController>().FromNew();
                  c.Register<Game::SetService>().FromNew().NonLazy();
              },
              [](Context&) {}) {
        service = &bench.Resolve<Game::SetService>();
    }
    bool registered;
    GameBench bench;
    Game::SetService* service = nullptr;
};

// Arg: the level number asked about (1: set 1 only; 4000: about half the sets; 1000000: all 372).
void BM_GetSetNumber(benchmark::State& state) {
    SetBench b;
    const auto level = static_cast<std::int32_t>(state.range(0));
    std::int32_t set = 0;
    for (auto _ : state) {
        set = b.service->GetSetNumber(level);
        benchmark::DoNotOptimize(set);
    }
    state.counters["set"] = set;
    state.counters["loaded"] = static_cast<double>(b.service->LoadedSetCount());
}
BENCHMARK(BM_GetSetNumber)->Arg(1)->Arg(4000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The first call in a fresh process state: a new service (its own start not measured), then one
// look-up over every set.
void BM_GetSetNumberColdStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<SetBench>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(b->service->GetSetNumber(1000000));
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GetSetNumberColdStart)->Unit(benchmark::kMillisecond)->Iterations(FixedCount(20));

void BM_GetLevelStatus(benchmark::State& state) {
    SetBench b;
    const std::int32_t first = b.service->GetFirstLevelOfSet();
    std::int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.service->GetLevelStatus(first + (i++ & 15)));
    }
}
BENCHMARK(BM_GetLevelStatus);

}  // namespace
