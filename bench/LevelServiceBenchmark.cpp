#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "game/core/loading/NormalLevelService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"

// Loading the level of the normal mode through its level source: with a warm cache (the cached
// record read back from the SDK's persistent data, the usual case when a level is resumed) and
// with a cold one (the cache emptied first: the packaged asset read and parsed, initialised and
// cached again). The level is a packaged late-game level.
namespace {

using Lanmere::Tandrel::Context;

struct LevelBench {
    explicit LevelBench(int levelNumber)
        : registered((RegisterLayerTypesOnce(), true)),
          bench(
              [](Context& c) {
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::LanguageService>().FromNew();
              },
              [](Context& c) { c.Register<Game::NormalLevelService>().FromNew(); }) {
        bench.Resolve<Game::PlayerInventory>().Add<Game::LevelNumberItem>(levelNumber, "bench");
        service = &bench.Resolve<Game::NormalLevelService>();
    }
    bool registered;
    GameBench bench;
    Game::NormalLevelService* service = nullptr;
};

void BM_GetLevelWarmCache(benchmark::State& state) {
    LevelBench b(static_cast<int>(state.range(0)));
    if (b.service->GetLevel("") == nullptr) state.SkipWithError("no level");
    for (auto _ : state) benchmark::DoNotOptimize(b.service->GetLevel(""));
}
BENCHMARK(BM_GetLevelWarmCache)->Arg(10)->Arg(9104)->Unit(benchmark::kMicrosecond);

void BM_GetLevelColdCache(benchmark::State& state) {
    LevelBench b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.service->DeleteLevelCache();
        benchmark::DoNotOptimize(b.service->GetLevel(""));
    }
}
BENCHMARK(BM_GetLevelColdCache)->Arg(10)->Arg(9104)->Unit(benchmark::kMicrosecond);

}  // namespace
