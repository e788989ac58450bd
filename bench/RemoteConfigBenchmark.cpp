// Remote configuration reads as the game makes them, and the start-up load of the packaged defaults:
// a record read (GetJsonClass into the game's DailyGiftParameters) of a key answered by the
// last-fetch cache, with the packaged daily-gift record as its text; a plain integer read of a key
// answered by the fetched values while the fetch status is true (the client stand-in holding every
// packaged default as a fetched value); and the splash step's load of content/CorvaneRemoteDefaults
// (file read and values-text parse), alone and with the conditions and the cache as EarlyInit loads
// them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeRegistry.h"
#include "game/shell/parameters/DailyGiftParameters.h"
#include "platform/services/RemoteConfigService.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace {

using Lanmere::Corvane::GameData::RemoteConfigManager;
using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Platform::Services::RemoteConfigService;

// An application on the manual clock with a data folder of its own and the packaged defaults loaded.
class RemoteConfigApp {
public:
    RemoteConfigApp() {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Reset();
        Platform::Engine::ApplicationSettings settings;
        settings.DataPath = std::filesystem::temp_directory_path() / "sovi-remote-config-bench";
        settings.Clock = Platform::Engine::ClockMode::Manual;
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        app_->Step(1.0 / 60.0);
        RemoteConfigManager::EarlyInit();
    }
    ~RemoteConfigApp() {
        app_.reset();
        Reset();
    }

    // Every packaged default fetched and activated: the fetch status becomes true.
    void FetchEveryDefault() {
        RemoteConfigService::Entries values(BaseRemoteConfigManager::Defaults().begin(), BaseRemoteConfigManager::Defaults().end());
        RemoteConfigService::DefaultInstance().SetServerValues(values);
        RemoteConfigService::DefaultInstance().SetFetchOutcome(Platform::Services::LastFetchStatus::Success);
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
        RemoteConfigManager::Init();
        for (int i = 0; i < 4 && RemoteConfigManager::FetchStatus() != true; ++i) {
            RemoteConfigService::DefaultInstance().WaitForIdle();
            app_->Step(1.0 / 60.0);
        }
    }

private:
    static void Reset() {
        RemoteConfigService::ResetForTests();
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Clear();
        Lanmere::Corvane::Core::BaseMonoManager::ResetForTests();
        RemoteConfigManager::ResetInstance();
    }

    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_ReadCachedRecord(benchmark::State& state) {
    RemoteConfigApp app;
    const auto packaged = BaseRemoteConfigManager::GetDefaultValue("daily_gift_parameters_v3");
    if (!packaged) {
        state.SkipWithError("no packaged daily_gift_parameters_v3");
        return;
    }
    BaseRemoteConfigManager::SetLastFetchedForTests("daily_gift_parameters_v3", *packaged);
    for (auto _ : state) {
        Game::DailyGiftParameters gift = RemoteConfigManager::GetJsonClass("daily_gift_parameters_v3", Game::DailyGiftParameters{});
        benchmark::DoNotOptimize(gift);
    }
    state.SetLabel(std::to_string(packaged->size()) + " bytes");
}
BENCHMARK(BM_ReadCachedRecord);

void BM_ReadFetchedPlainKey(benchmark::State& state) {
    RemoteConfigApp app;
    app.FetchEveryDefault();
    if (RemoteConfigManager::FetchStatus() != true) {
        state.SkipWithError("the fetch did not succeed");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(RemoteConfigManager::GetIntValue("initial_coin", 0));
}
BENCHMARK(BM_ReadFetchedPlainKey);

void BM_LoadPackagedDefaults(benchmark::State& state) {
    RemoteConfigApp app;
    for (auto _ : state) BaseRemoteConfigManager::LoadDefaults();
    state.SetLabel(std::to_string(BaseRemoteConfigManager::Defaults().size()) + " keys");
}
BENCHMARK(BM_LoadPackagedDefaults);

void BM_EarlyInit(benchmark::State& state) {
    RemoteConfigApp app;
    for (auto _ : state) RemoteConfigManager::EarlyInit();
}
BENCHMARK(BM_EarlyInit);

}  // namespace
