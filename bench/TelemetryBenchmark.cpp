#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBench.h"
#include "framework/context/Context.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/Word.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/ILevelPlaySource.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/telemetry/UserActionLogger.h"
#include "platform/runtime/CallRecording.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/device/GeoLocation.h"

// One normal level's end as the game runs it: the analytics dispatcher's "level_advanced" with the
// lifecycle extras, the lifecycle segmentation's record and its fifteen-level check against the
// packaged thresholds (level 30), and the level diary's "user_action_log_complete" from 200 entries,
// into the SDK's recording analytics placeholder. And the language service's start-up: the first
// start's choice and the settings' suggestions from the packaged "countries" resource.
namespace {

using Lanmere::Tandrel::Context;

struct BenchLevel final : Game::ILevelPlaySource {
    float GetPlayTime() const override { return 42.0f; }
    Game::Level* CurrentLevel() const override { return level; }
    Game::Level* level = nullptr;
};

struct LevelEndBench {
    LevelEndBench()
        : recording(StartRecording()),
          registered(RegisterLayerTypesQuietly()),
          remote(SetRemote()),
          bench(
              [](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::App);
                  c.Register<Game::PlayerInventory>().FromNew().NonLazy();
                  c.Register<Game::LanguageService>().FromNew();
                  c.Register<Game::LifecycleSegmentationService>().FromNew().NonLazy();
                  c.Register<Game::AnalyticsEventDispatcher>().FromNew().NonLazy();
              },
              [](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::Game);
                  c.Register<Game::UserActionLogger>().FromNew().NonLazy();
              }) {
        level.L = "LAPETS";
        level.Id = "30";
        for (const char* text : {"PASTEL", "PLATES", "STAPLE", "PLEAT", "SLATE", "LEAPT", "PASTE", "TALE", "PEAS"}) {
            Game::Word word;
            word.V = text;
            level.Words.push_back(word);
        }
        played.level = &level;
        logger = &bench.Resolve<Game::UserActionLogger>();
        logger->SetLevelSource(&played);
        lifecycle = &bench.Resolve<Game::LifecycleSegmentationService>();
        auto& player = bench.Resolve<Game::PlayerInventory>();
        player.Add<Game::LevelNumberItem>(30 - player.Get<Game::LevelNumberItem>(), "bench");
        for (int i = 16; i <= 29; ++i) lifecycle->MutableDataForTests().lastMetrics.push_back({i, 0.8f, 40.0f});
        Lanmere::Corvane::GameData::Analytics::Instance();
        sink = Lanmere::Corvane::GameData::Internal::AnalyticsManagerPlaceholder::Current();
    }
    ~LevelEndBench() { Platform::CallRecording::End(); }
    // The SDK's analytics placeholder is the recording sink: it keeps what it is sent only while
    // recording is on.
    static bool StartRecording() {
        Platform::CallRecording::Begin();
        return true;
    }
    static bool SetRemote() {
        using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
        BaseRemoteConfigManager::SetLastFetchedForTests("accuracy_segmentation_parameters_v2",
                                                        R"({"isActive":true,"supported_languages":["EN"]})");
        BaseRemoteConfigManager::SetLastFetchedForTests(
            "user_action_logger", R"({"IsActive":true,"MaxUserActionCount":200,"LogInvalidInput":true,"InputLengths":[3,4,5,6]})");
        Game::RemoteConfigController::ResetForTests();
        return true;
    }
    // The level's diary: 200 wheel inputs, outside the timing.
    void FillDiary() {
        for (int i = 0; i < 200; ++i) bench.Scene().SendEvent(Game::InvalidInputEvent{{}, i % 2 == 0 ? "PLAT" : "SPAT"}, nullptr);
        // The lifecycle window is put back to fourteen levels before the one that ends.
        auto& metrics = lifecycle->MutableDataForTests().lastMetrics;
        while (metrics.size() > 14) metrics.pop_back();
        if (sink != nullptr) sink->ClearRecords();
    }

    bool recording;
    bool registered;
    bool remote;
    GameBench bench;
    Game::Level level;
    BenchLevel played;
    Game::UserActionLogger* logger = nullptr;
    Game::LifecycleSegmentationService* lifecycle = nullptr;
    Lanmere::Corvane::GameData::Internal::AnalyticsManagerPlaceholder* sink = nullptr;
};

void BM_NormalLevelEnd(benchmark::State& state) {
    LevelEndBench b;
    Game::LastWordFoundEvent end;
    end.LevelIndex = 30;
    end.LevelDuration = 42.0f;
    end.Accuracy = 0.8f;
    end.GameMode = Game::GameMode::Game;
    for (auto _ : state) {
        state.PauseTiming();
        b.FillDiary();
        state.ResumeTiming();
        b.bench.Project().SendEvent(end, nullptr);
    }
    if (b.sink == nullptr || b.sink->EventsNamed(Game::UserActionLogger::COMPLETE_LEVEL_EVENT_KEY).size() != 1 ||
        b.sink->EventsNamed("level_advanced").size() != 1) {
        state.SkipWithError("the level end did not reach the sink");
    }
}
BENCHMARK(BM_NormalLevelEnd)->Unit(benchmark::kMicrosecond);

// A fresh service each time: the first start's choice (it stores nothing without the inventory) and
// the suggested languages, which load and scan the "countries" resource (Switzerland's entry).
void BM_LanguageServiceStartUp(benchmark::State& state) {
    const bool registered = RegisterLayerTypesQuietly();
    GameBench bench([](Context& c) { Game::EventRegistration::Register(c, Game::EventScope::App); }, [](Context&) {});
    // A player in a country whose entry lists three level languages.
    Lanmere::Corvane::Tools::GeoLocation::SetAnswer({"CH", "", true}, true, true);
    std::size_t suggested = 0;
    for (auto _ : state) {
        Game::LanguageService service;
        service.Initialize();
        suggested = service.GetLanguageList().size();
        benchmark::DoNotOptimize(suggested);
    }
    if (!registered || suggested < 2) state.SkipWithError("the suggestions did not come from the resource");
}
BENCHMARK(BM_LanguageServiceStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
