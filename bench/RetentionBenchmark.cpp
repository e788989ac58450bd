#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBench.h"
#include "game/daily/DailyGiftService.h"
#include "game/daily/StreakService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"

// What the menu runs for the daily gift and the play streak each time it sets up its buttons: the
// gift's day check (on a day already loaded, with the hourly gift past its refresh time, which
// makes slot 0 claimable and saves; and across midnight, which starts a fresh day's record and
// saves), and the streak's break check (a streak kept yesterday, nothing to do; and a streak broken
// two days ago, found lost and saved again at every set-up).
namespace {

using Lanmere::Tandrel::Context;

struct RetentionBench {
    RetentionBench()
        : registered(RegisterLayerTypesQuietly()),
          bench(
              [](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::App);
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::AnalyticsEventDispatcher>().FromNew();
                  c.Register<Game::DailyGiftService>().FromNew().NonLazy();
                  c.Register<Game::StreakService>().FromNew().NonLazy();
              },
              [](Context&) {}) {
        gift = &bench.Resolve<Game::DailyGiftService>();
        streak = &bench.Resolve<Game::StreakService>();
        auto& player = bench.Resolve<Game::PlayerInventory>();
        player.Add<Game::LevelNumberItem>(40 - player.Get<Game::LevelNumberItem>(), "bench");
        gift->dailyGiftParameters->isActive = true;
        gift->dailyGiftParameters->rewards = {{3, 25, 7, 2}, {0, 1, 0, 0}, {3, 50, 0, 0}, {4, 1, 7, 3}};
        gift->hourlyParameters->HourlyActive = true;
        gift->hourlyParameters->RefreshTimeInMinutes = 240;
        gift->ResetGiftData();
        streak->config->IsActive = 1;
        streak->config->MinLevel = 10;
        streak->UpdateActiveState();
    }
    bool registered;
    GameBench bench;
    Game::DailyGiftService* gift = nullptr;
    Game::StreakService* streak = nullptr;
};

void BM_GiftDataControlSameDay(benchmark::State& state) {
    RetentionBench b;
    b.gift->ClaimGift(0);
    b.gift->Data().HourlyGiftRefreshTime = Game::DateExtension::Now().AddDays(-1);
    for (auto _ : state) {
        b.gift->DataControl();
        benchmark::DoNotOptimize(b.gift->ShouldShowButtonOnMenu());
        benchmark::DoNotOptimize(b.gift->ShouldShowBadge());
    }
}
BENCHMARK(BM_GiftDataControlSameDay)->Unit(benchmark::kMicrosecond);

// The record is put back to yesterday's outside the timing before each run.
void BM_GiftDataControlNewDay(benchmark::State& state) {
    RetentionBench b;
    b.gift->ClaimGift(0);
    const int yesterday = Game::DateExtension::Now().AddDays(-1).DayOfYear();
    for (auto _ : state) {
        state.PauseTiming();
        b.gift->Data().LastSavedDayOfYear = yesterday;
        state.ResumeTiming();
        b.gift->DataControl();
    }
}
BENCHMARK(BM_GiftDataControlNewDay)->Unit(benchmark::kMicrosecond);

void BM_CheckCurrentStreakKept(benchmark::State& state) {
    RetentionBench b;
    b.streak->SetStreakCountAtDate(12, Game::DateExtension::Today().AddDays(-1));
    for (auto _ : state) {
        b.streak->CheckCurrentStreak();
        benchmark::DoNotOptimize(b.streak->IsStreakLostByOneDay());
    }
}
BENCHMARK(BM_CheckCurrentStreakKept)->Unit(benchmark::kMicrosecond);

void BM_CheckCurrentStreakBroken(benchmark::State& state) {
    RetentionBench b;
    b.streak->SetStreakCountAtDate(12, Game::DateExtension::Today().AddDays(-2));
    for (auto _ : state) {
        b.streak->CheckCurrentStreak();
        benchmark::DoNotOptimize(b.streak->LostStreakDisplay());
    }
}
BENCHMARK(BM_CheckCurrentStreakBroken)->Unit(benchmark::kMicrosecond);

}  // namespace
