// One level event with five parameters through the analytics facade in the steady state (the
// analytics client started, its queue replayed): per-user sampling (a rate table with a pattern and a
// default, and a parameter test for the event), the attached user property, the conversion of the
// parameters for the service, and the stand-in client, which writes the event as one JSON line to
// its record file and flushes it. BM_LogLevelEventRecordClosed is the same call with the stand-in's
// record closed (it then builds no line), which leaves the SDK's own cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/OutsideServices.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/EventRate.h"
#include "sdk/analytics/FirebaseAnalyticsManager.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace {

using Lanmere::Corvane::GameData::Analytics;
using Lanmere::Corvane::GameData::EventParam;

class StartedAnalytics {
public:
    StartedAnalytics() : folder_(std::filesystem::temp_directory_path() / "sovi_analytics_bench") {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        std::filesystem::remove_all(folder_);
        Platform::Engine::ApplicationSettings settings;
        settings.DataPath = folder_.string();
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        Platform::Services::OutsideServices::InstallAll(folder_);
        using Remote = Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
        Remote::SetLastFetchedForTests("CRV_event_sample_rate", R"({"ad_*":50,"level_*":100,"default":100})");
        Remote::SetLastFetchedForTests("CRV_event_param_rate_test_config", R"({"level_advanced":{"mode":[{"value":"daily*","rate":0}]}})");
        Remote::SetLastFetchedForTests("CRV_user_property_configs", R"({"user_group":{"isProperty":true,"targetEvents":["level_*"]}})");
        Analytics::Init();
        Lanmere::Corvane::GameData::Internal::EventRate::Init();
        for (int i = 0; i < 3; ++i) {
            Platform::Services::AnalyticsClient::WaitForAnswers();
            Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::OnUpdate();
        }
        Analytics::SetUserProperty("user_group", "42");
    }
    ~StartedAnalytics() {
        Platform::Services::OutsideServices::UninstallAll();
        Analytics::ResetInstance();
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Platform::Engine::Application> app_;
};

const std::vector<EventParam>& LevelParameters() {
    static const std::vector<EventParam> parameters{EventParam("mode", "Game"), EventParam("id", 412),
                                                    EventParam("status", 1), EventParam("dur", 73.25f),
                                                    EventParam("hints", std::int64_t{2})};
    return parameters;
}

void BM_LogLevelEvent(benchmark::State& state) {
    StartedAnalytics started;
    if (!Lanmere::Corvane::Data::FirebaseAnalyticsManager::Initialized()) state.SkipWithError("analytics did not start");
    for (auto _ : state) Analytics::LogEvent("level_advanced", LevelParameters());
}
BENCHMARK(BM_LogLevelEvent);

void BM_LogLevelEventRecordClosed(benchmark::State& state) {
    StartedAnalytics started;
    Platform::Services::AnalyticsClient::Record().Open(std::nullopt);
    for (auto _ : state) Analytics::LogEvent("level_advanced", LevelParameters());
}
BENCHMARK(BM_LogLevelEventRecordClosed);

}  // namespace

BENCHMARK_MAIN();
