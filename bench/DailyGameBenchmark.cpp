#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"

// The daily puzzle's record on the packaged card route and the default stage rewards: a stage
// completed (its counters, its rewards paid into both inventories and announced, the card progress
// and the record's save to the preference store), and the start's day control, which reads and
// parses a stored record of a long-time player with 500 collected cards and rolls it over to today.
namespace {

using Lanmere::Tandrel::Context;

struct DailyBench {
    DailyBench()
        : registered(RegisterLayerTypesQuietly()),
          bench(
              [](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::App);
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::AnimationInventory>().FromNew();
                  c.Register<Game::AnalyticsEventDispatcher>().FromNew();
                  c.Register<Game::AchievementController>().FromNew();
                  c.Register<Game::DailyCardDataLoader>().FromNew();
                  c.Register<Game::DailyGameService>().FromNew().NonLazy();
              },
              [](Context&) {}) {
        service = &bench.Resolve<Game::DailyGameService>();
    }
    bool registered;
    GameBench bench;
    Game::DailyGameService* service = nullptr;
};

// One completed stage with its save; the day's counter goes back to 0 between stages, outside the
// timing, so that every stage is a stage of a day not finished.
void BM_CompleteStage(benchmark::State& state) {
    DailyBench b;
    for (auto _ : state) {
        b.service->CompleteStage();
        state.PauseTiming();
        b.service->Data().CompletedStageCount = 0;
        state.ResumeTiming();
    }
    state.counters["stages"] = b.service->TotalCompletedStageCount();
}
BENCHMARK(BM_CompleteStage)->Unit(benchmark::kMicrosecond);

// The record of a player with `range(0)` collected cards, stored from an earlier day, loaded and
// parsed by the day control (which rolls it over and saves it); the stored record is put back
// outside the timing before each run.
void BM_DataControlCollected(benchmark::State& state) {
    DailyBench b;
    Game::DailyGameData data = b.service->Data();
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 0; id < state.range(0); ++id) ids.push_back(101 + id);
    data.CollectedCardIds = ids;
    data.ObservedCollectedCardCount = static_cast<std::int32_t>(ids.size());
    data.LastSavedYear = 2020;
    data.LastSavedMonth = 1;
    data.LastSavedDayOfYear = 1;
    const std::string stored = Lanmere::Corvane::Tools::CorvaneJson::Serialize(data);
    auto& preferences = b.bench.App().Preferences();
    for (auto _ : state) {
        state.PauseTiming();
        preferences.SetString(Game::DailyGameService::DAILY_GAME_DATA_KEY, stored);
        state.ResumeTiming();
        b.service->DataControl();
    }
    state.counters["cards"] = static_cast<double>(b.service->CollectedCardIds().size());
    state.counters["bytes"] = static_cast<double>(stored.size());
}
BENCHMARK(BM_DataControlCollected)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
