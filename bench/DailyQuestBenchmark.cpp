#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/minigame/MiniGameService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/DailyQuestStatusModel.h"
#include "game/quest/FishConfig.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "platform/engine/PreferenceStore.h"

// The daily quest's two costly moments: the popup's model on a full day (nine quests completed at
// once: progress updated, every quest's tokens through the koi, rewards granted to both inventories
// and every event raised), and the start-up load of both records with their migration, pond choice
// and integrity check (the records of a player with a collected pond and a damaged row).
namespace {

using Lanmere::Tandrel::Context;

void Install(Context& c) {
    Game::EventRegistration::Register(c, Game::EventScope::App);
    c.Register<Game::PlayerInventory>().FromNew();
    c.Register<Game::AnimationInventory>().FromNew();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AchievementController>().FromNew();
    c.Register<Game::LifecycleSegmentationService>().FromNew();
    c.Register<Game::SessionRefreshService>().FromNew();
    c.Register<Game::MiniGameService>().FromNew();
    c.Register<Game::ArenaService>().FromNew();
    auto fish = std::make_shared<Game::FishConfig>();
    for (int i = 0; i < 27; ++i) fish->fishes.emplace_back(0, i);
    c.Register<Game::FishConfig>().FromInstance(fish);
    c.Register<Game::DailyQuestService>().FromNew();
}

struct QuestBench {
    QuestBench() : registered(RegisterLayerTypesQuietly()), bench(&Install, [](Context&) {}) {
        auto& inventory = bench.Resolve<Game::PlayerInventory>();
        inventory.Add<Game::LevelNumberItem>(50, "bench");
        quests = &bench.Resolve<Game::DailyQuestService>();
        quests->Parameters().minLevel = 0;
        quests->QuestsActive();
        quests->HandleState();
        quests->HandleState();
    }
    bool registered;
    GameBench bench;
    Game::DailyQuestService* quests = nullptr;
};

// A full day: every quest of the packaged rows completed, then the model built (which grants them).
void BM_StatusModelOnAFullDay(benchmark::State& state) {
    QuestBench b;
    for (auto _ : state) {
        state.PauseTiming();
        b.quests->ResetDailyQuestData();
        auto& progress = *b.quests->QuestData()->Progress;
        progress.LevelCount = 100;
        progress.WordCount = 1000;
        progress.FoundSpecificLengthWords = std::vector<std::int32_t>{100, 100, 100};
        state.ResumeTiming();
        auto model = b.quests->GetStatusModel(0);
        model.OnClose();
        benchmark::DoNotOptimize(model.completedQuestCount);
    }
}
BENCHMARK(BM_StatusModelOnAFullDay)->Iterations(FixedCount(200));

// The start-up load: both records read, migrated (the pond chosen afresh among eight collected koi)
// and checked, a damaged middle row repaired and saved.
void BM_StartUpLoadWithRepairs(benchmark::State& state) {
    QuestBench b;
    auto& fish = *b.quests->GetFishCollectionData();
    for (int i = 0; i < 8; ++i) {
        fish.CurrentFishRuntimeData->currentProgress = fish.CurrentFishRuntimeData->requiredProgress;
        b.quests->OnFishCollected();
        b.quests->OnKoiClaimOpened();
        b.quests->OnKoiClaimCompleted();
    }
    b.quests->QuestData()->FindSpecificLengthWordQuests->push_back(nullptr);
    b.quests->SaveDailyQuestData();
    auto& preferences = b.bench.App().Preferences();
    const std::string quest = preferences.GetString(Game::DailyQuestConstants::DAILY_QUEST_DATA_KEY_LOCAL, "");
    for (auto _ : state) {
        state.PauseTiming();
        preferences.SetString(Game::DailyQuestConstants::DAILY_QUEST_DATA_KEY_LOCAL, quest);
        state.ResumeTiming();
        b.quests->LoadDailyQuestData();
        b.quests->MigrateOldData();
        benchmark::DoNotOptimize(b.quests->ValidateDataIntegrity(true));
    }
}
BENCHMARK(BM_StartUpLoadWithRepairs)->Iterations(FixedCount(200));

}  // namespace
