// The primary mediation adapter end to end through its SDK's stand-in, on the manual clock: one
// banner refresh cycle (the load request through the interpreter, the waterfall's fill, the loaded
// callback into the banner controller with its flow and impression report, and the paid callback
// into the ad manager's revenue reports) and one interstitial show (the gates, the show through the
// interpreter, the displayed and paid callbacks, the close by a tap, the dismissal with its callback
// and the next load's fill). The stand-in answers with no latency and keeps no record file, so what
// is measured is the adapter and the SDK's callback path, not waiting or writing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/MediationSdk.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/mediation/MaxAdManager.h"
#include "sdk/monetization/mediation/MaxBannerController.h"
#include "sdk/monetization/mediation/MaxInterstitialController.h"

namespace {

namespace Ads = Lanmere::Corvane::Monetization;
namespace Max = Lanmere::Corvane::Monetization::Internal::Max;
using Sdk = Platform::Services::MediationSdk;

// An application on the manual clock (Android, level 60, online) with the primary mediation's
// manager started, its SDK initialised and one always-filling source per ad unit.
class MediationApp {
public:
    MediationApp() {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Platform::Engine::ApplicationSettings settings;
        settings.DataPath = std::filesystem::temp_directory_path() / "sovi-mediation-bench";
        settings.Clock = Platform::Engine::ClockMode::Manual;
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        app_->Step(1.0 / 60.0);
        app_->Preferences().SetInt(Lanmere::Corvane::Core::UserData::PROGRESS_KEY, 60);
        Lanmere::Corvane::Core::ConnectionListener::CompareStatus(true);
        auto data = std::make_unique<Lanmere::Corvane::Core::CorvaneData>();
        data->ApplovinAndroidBannerAdUnitId = "banner-unit";
        data->ApplovinAndroidInterstitialAdUnitId = "inter-unit";
        Lanmere::Corvane::Core::CorvaneData::SetInstanceForTests(std::move(data));
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "CRV_inter_config", R"({"min_level":1,"cooldown":0,"level_interval":0,"max_inter_per_session":0})");
        Ads::FullscreenAdConfig::Refresh();
        for (const char* unit : {"banner-unit", "inter-unit"}) {
            Platform::Services::MediationInventory inventory;
            inventory.sources = {{"BenchNet", 2.0, 1.0, {}, {}}};
            inventory.latencyMillis = 0;
            Sdk::SetInventory(unit, inventory);
        }
        manager = std::make_unique<Max::MaxAdManager>();
        manager->InitializeSDK();
        app_->Step(1.0 / 60.0);
    }
    ~MediationApp() {
        manager.reset();
        app_.reset();
        Sdk::ResetForTests();
        Max::MaxInterstitialController::InitializedAmazonAdUnitIds().clear();
        Max::MaxBannerController::InitializedAmazonAdUnitIds().clear();
        Ads::Ads::ResetForTests();
    }

    std::unique_ptr<Max::MaxAdManager> manager;

private:
    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_MaxBannerRefreshCycle(benchmark::State& state) {
    MediationApp app;
    Max::MaxBannerController banner(app.manager->Interpreter(), app.manager->AmazonInterpreter());
    banner.Initialize();
    banner.Show();
    Sdk::RunDue();
    if (!banner.IsLoaded() || !Sdk::Banner("banner-unit") || !Sdk::Banner("banner-unit")->visible) {
        state.SkipWithError("the banner is not on screen");
        return;
    }
    for (auto _ : state) {
        app.manager->Interpreter().LoadBanner("banner-unit");
        Sdk::RunDue();
    }
    if (Sdk::Banner("banner-unit")->loads < static_cast<int>(state.iterations())) state.SkipWithError("a refresh was lost");
}
BENCHMARK(BM_MaxBannerRefreshCycle);

void BM_MaxInterstitialShow(benchmark::State& state) {
    MediationApp app;
    Max::MaxInterstitialController inter(app.manager->Interpreter(), app.manager->AmazonInterpreter());
    inter.Initialize();
    Sdk::RunDue();
    const Lanmere::Corvane::GameData::ScreenInternal screen("Level");
    int shown = 0;
    for (auto _ : state) {
        inter.Show(screen, "level_end", [&shown](Ads::AdAttemptResult r) { shown += r == Ads::AdAttemptResult::Success; }, {});
        Sdk::RunDue();
        Sdk::TapClose();
        Sdk::RunDue();  // the close, the dismissal and the next load
        Sdk::RunDue();  // the next load's fill
    }
    if (shown != static_cast<int>(state.iterations())) state.SkipWithError("not every show was dismissed with 1");
}
BENCHMARK(BM_MaxInterstitialShow);

}  // namespace
