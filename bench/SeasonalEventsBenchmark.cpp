#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBench.h"
#include "framework/context/Context.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// The weekly events' costs at a level's end and at the start. BM_LevelEndOfThreeEvents: one
// LastWordFoundEvent handled by the plant-growing, the vase-repair and the dash services together,
// each counting the level (targets too far to be reached, so that every iteration takes the
// counting road: the record changed, its report sent for the two staged events, the three records
// saved). BM_LoadThreeRecordsAtStart: the three services started as at the app's start (their
// parameters read, their stored records read and parsed, the schedule judged), on stored records
// of events in progress.
namespace {

const bool typesRegistered = RegisterLayerTypesQuietly();

void Remote(const char* key, const std::string& value) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
}

void InstallEvents(Lanmere::Tandrel::Context& context) {
    const std::string stages =
        R"([{"RequiredLevelProgress":1000000000,"Rewards":[{"RewardType":3,"Amount":25}]},{"RequiredLevelProgress":1000000000,"Rewards":[{"RewardType":0,"Amount":1}]}])";
    Remote("botanic_parameters", R"({"IsActive":1,"ActiveDays":[0,6],"MinLevel":10,"Stages":)" + stages + "}");
    Remote("kintsugi_parameters", R"({"IsActive":1,"MinLevel":10,"BeginDayIndex":0,"EndDayIndex":6,"Stages":)" + stages + "}");
    Remote("matcha_dash_parameters",
           R"({"MinLevel":10,"ActiveDays":[0,1,2,3,4,5,6],"DefaultProgress":1000000000,"IncreaseEveryXEvent":2,"Increment":1,"Rewards":[{"RewardType":3,"RewardAmount":100}]})");
    context.Register<Game::SessionRefreshService>().FromNew().NonLazy();
    context.Register<Game::PlayerInventory>().FromNew().NonLazy();
    context.Register<Game::AnimationInventory>().FromNew().NonLazy();
    context.Register<Game::AnalyticsEventDispatcher>().FromNew().NonLazy();
    context.Register<Game::AchievementController>().FromNew().NonLazy();
    context.Register<Game::SegmentationService>().FromNew().NonLazy();
    context.Register<Game::BotanicConfig>().FromInstance(std::make_shared<Game::BotanicConfig>());
    context.Register<Game::KintsugiVaseConfig>().FromInstance(std::make_shared<Game::KintsugiVaseConfig>());
    context.Register<Game::KintsugiService>().FromNew().NonLazy();
    context.Register<Game::BotanicService>().FromNew().NonLazy();
    context.Register<Game::MatchaDashService>().FromNew().NonLazy();
    Game::EventRegistration::Register(context, Game::EventScope::App);
}

void SetLevel(GameBench& bench) {
    auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
    player.Add<Game::LevelNumberItem>(100 - player.Get<Game::LevelNumberItem>(), "bench");
}

void BM_LevelEndOfThreeEvents(benchmark::State& state) {
    GameBench bench(InstallEvents, [](Lanmere::Tandrel::Context&) {});
    SetLevel(bench);
    auto& project = bench.Project();
    project.Resolve<Game::KintsugiService>()->RefreshSession();
    project.Resolve<Game::BotanicService>()->RefreshSession();
    project.Resolve<Game::MatchaDashService>()->RefreshSession();
    const Game::LastWordFoundEvent event;
    for (auto _ : state) project.SendEvent(event, nullptr);
    state.counters["plant progress"] = project.Resolve<Game::BotanicService>()->GetCurrentLevelProgress();
}
BENCHMARK(BM_LevelEndOfThreeEvents)->Unit(benchmark::kMicrosecond);

void BM_LoadThreeRecordsAtStart(benchmark::State& state) {
    GameBench bench(InstallEvents, [](Lanmere::Tandrel::Context&) {});
    SetLevel(bench);
    auto& project = bench.Project();
    auto& kintsugi = *project.Resolve<Game::KintsugiService>();
    auto& botanic = *project.Resolve<Game::BotanicService>();
    auto& dash = *project.Resolve<Game::MatchaDashService>();
    kintsugi.RefreshSession();
    botanic.RefreshSession();
    dash.RefreshSession();
    project.SendEvent(Game::LastWordFoundEvent{}, nullptr);   // records of events in progress
    for (auto _ : state) {
        state.PauseTiming();
        kintsugi.Dismiss();
        botanic.Dismiss();
        dash.Dismiss();
        state.ResumeTiming();
        kintsugi.Initialize();
        botanic.Initialize();
        dash.Initialize();
    }
}
BENCHMARK(BM_LoadThreeRecordsAtStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
