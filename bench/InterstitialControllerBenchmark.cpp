// The interstitial controller base's two costs: CanShow of a loaded ad through every gate (no ads,
// activation, level, session cap, the cooldown formula, the level interval, connection, fill and the
// eCPM floor), and one fill plus show through the eCPM flow (the load handler with the flow's floor,
// ceiling and history steps, the show with its attempt report, pause and penalty, the impression,
// the dismissal with its callback and the next request). The adapter's SDK is a stand-in that holds
// an ad as soon as it is told.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/BaseInterstitialController.h"

namespace {

namespace Ads = Lanmere::Corvane::Monetization;
namespace AdsInternal = Lanmere::Corvane::Monetization::Internal;

class BenchInterstitial final : public AdsInternal::BaseInterstitialController {
public:
    bool ready = false;
    int answered = 0;
    void RefreshAdUnitIds() override {}
    void Fill() {
        ready = true;
        OnInterstitialLoaded("bench-ad", "net", 0.002, 100, "creative", "ok");
    }

protected:
    bool InitializedInternal() override { return true; }
    void SetInitializationEventInternal(std::function<void()>) override {}
    void SetRequestEventsInternal() override {}
    void SetEventsInternal() override {}
    void UnsetRequestEventsInternal() override {}
    void UnsetEventsInternal() override {}
    void RequestInternal() override {}
    bool IsReadyInternal() override { return ready; }
    void ShowInternal() override { ready = false; }
    void SetCeilingInternal(double) override {}
    void SetFloorInternal(double) override {}
};

// An application on the manual clock at level 60, online, with the default interstitial pacing.
class InterstitialApp {
public:
    InterstitialApp() {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Platform::Engine::ApplicationSettings settings;
        settings.DataPath = std::filesystem::temp_directory_path() / "sovi-interstitial-bench";
        settings.Clock = Platform::Engine::ClockMode::Manual;
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        app_->Step(1.0 / 60.0);
        app_->Preferences().SetInt(Lanmere::Corvane::Core::UserData::PROGRESS_KEY, 60);
        Lanmere::Corvane::Core::ConnectionListener::CompareStatus(true);
        controller = std::make_unique<BenchInterstitial>();
        controller->Initialize();
    }
    ~InterstitialApp() {
        controller.reset();
        app_.reset();
        Ads::Ads::ResetForTests();
    }

    std::unique_ptr<BenchInterstitial> controller;

private:
    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_InterstitialCanShowThroughAllGates(benchmark::State& state) {
    InterstitialApp app;
    app.controller->Fill();
    if (app.controller->CanShow() != Ads::AdAttemptResult::Success) {
        state.SkipWithError("the loaded interstitial may not show");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(app.controller->CanShow());
}
BENCHMARK(BM_InterstitialCanShowThroughAllGates);

void BM_InterstitialFillAndShowThroughTheFlow(benchmark::State& state) {
    InterstitialApp app;
    BenchInterstitial& inter = *app.controller;
    const Lanmere::Corvane::GameData::ScreenInternal screen("Level");
    int shown = 0;
    for (auto _ : state) {
        inter.Fill();
        inter.Show(screen, "level_end", [&shown](Ads::AdAttemptResult r) { shown += r == Ads::AdAttemptResult::Success; }, {});
        inter.OnInterstitialShown("bench-ad", "shown");
        inter.OnInterstitialImpressionTracked(2.0f);
        inter.OnInterstitialDismissed("closed");
    }
    if (shown != static_cast<int>(state.iterations())) state.SkipWithError("not every show was dismissed with 1");
}
BENCHMARK(BM_InterstitialFillAndShowThroughTheFlow);

}  // namespace
