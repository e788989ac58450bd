// The trackers' cost. BM_FPSTrackerCountFPS is the frame-rate tracker's per-frame step at 60 frames
// a second (a sample every sixth frame, its window kept at 50); BM_RevenueTrackerAddAdRevenue one
// impression with a few milestone levels configured (each addition writes three stored totals).
// BM_IdleFrameWithTrackers against BM_IdleFrameWithoutTrackers is what the trackers add to an idle
// engine frame: only the frame-rate tracker runs per frame; the others wait for listeners.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/trackers/FPSTracker.h"
#include "sdk/trackers/RevenueTracker.h"

namespace {

using Lanmere::Corvane::Core::AppPauseTracker;
using Lanmere::Corvane::Core::BaseMonoManager;
using Lanmere::Corvane::Core::CorvaneData;
using Lanmere::Corvane::Core::PeriodicUpdater;
using Lanmere::Corvane::Core::SessionTracker;
using Lanmere::Corvane::GameData::AdType;
using Lanmere::Corvane::GameData::Analytics;
using Lanmere::Corvane::GameData::FPSTracker;
using Lanmere::Corvane::GameData::RevenueTracker;

// An application on the manual clock; with the trackers, the frame-rate tracker is started as the
// early start-up starts it.
class TrackerFrame {
public:
    explicit TrackerFrame(bool withTrackers) {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Reset();
        app_ = std::make_unique<Platform::Engine::Application>();
        AppPauseTracker::Init();
        if (withTrackers) FPSTracker::Init();
        app_->Step(1.0 / 60.0);
    }
    ~TrackerFrame() {
        app_.reset();
        Reset();
    }

    void Frame() { app_->Step(1.0 / 60.0); }

private:
    static void Reset() {
        FPSTracker::ResetForTests();
        RevenueTracker::ResetForTests();
        SessionTracker::ResetForTests();
        BaseMonoManager::ResetForTests();
        AppPauseTracker::ResetForTests();
        PeriodicUpdater::ResetForTests();
        Analytics::ResetInstance();
        CorvaneData::ResetInstance();
    }

    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_FPSTrackerCountFPS(benchmark::State& state) {
    TrackerFrame frame(false);
    for (auto _ : state) FPSTracker::CountFPS(1.0f / 60.0f);
}
BENCHMARK(BM_FPSTrackerCountFPS);

void BM_RevenueTrackerAddAdRevenue(benchmark::State& state) {
    TrackerFrame frame(false);
    auto config = std::make_unique<CorvaneData>();
    config->FirebaseRevenueEventLevels = {1, 5, 10};
    config->AppsflyerRevenueEventLevels = {1, 5};
    config->FirebaseRecurringRevenueEventLevels = {5};
    config->RevenueEqualizerFactors = {1.2f, 1.1f};
    CorvaneData::SetInstanceForTests(std::move(config));
    for (auto _ : state) RevenueTracker::AddAdRevenue(0.01f, AdType::Banner);  // crosses no level for ages
}
BENCHMARK(BM_RevenueTrackerAddAdRevenue);

void BM_IdleFrameWithTrackers(benchmark::State& state) {
    TrackerFrame frame(true);
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_IdleFrameWithTrackers);

void BM_IdleFrameWithoutTrackers(benchmark::State& state) {
    TrackerFrame frame(false);
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_IdleFrameWithoutTrackers);

}  // namespace
