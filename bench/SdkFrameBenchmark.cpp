// The SDK's per-frame work in an idle frame (nothing queued, nothing paused): the main-thread
// queue's drain, the periodic updater's pass with the connectivity poll in its table (a poll every
// 5 s, so most frames only gather time), the engine callback hub calling both, and a whole engine
// frame with the SDK's frame hooks against the same frame without them. The SDK's own cost of an
// idle frame is BM_IdleFrameWithSdk minus BM_IdleFrameWithoutSdk. The poll asks the system for its
// network interfaces once every 300 frames at 60 frames a second; BM_ReachabilityQuery is that
// question alone, and the ...FixedReachability runs answer it from a test setting instead, which
// leaves the cost of the frames between polls.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Network.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace {

using Lanmere::Corvane::Core::AppPauseTracker;
using Lanmere::Corvane::Core::BaseMonoManager;
using Lanmere::Corvane::Core::ConnectionListener;
using Lanmere::Corvane::Core::PeriodicUpdater;
using Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher;

// An application on the manual clock with the SDK's frame hooks as the early start-up sets them.
class SdkFrame {
public:
    explicit SdkFrame(bool withSdk) {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Reset();
        app_ = std::make_unique<Platform::Engine::Application>();
        if (withSdk) {
            // The early start-up steps that hook the frame or the pause.
            MainThreadDispatcher::Init();
            ConnectionListener::Init();
            AppPauseTracker::Init();
        }
        app_->Step(1.0 / 60.0);
    }
    ~SdkFrame() {
        app_.reset();
        Reset();
    }

    void Frame() { app_->Step(1.0 / 60.0); }

private:
    static void Reset() {
        BaseMonoManager::ResetForTests();
        AppPauseTracker::ResetForTests();
        ConnectionListener::ResetForTests();
        PeriodicUpdater::ResetForTests();
        MainThreadDispatcher::Clear();
    }

    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_IdleDrain(benchmark::State& state) {
    MainThreadDispatcher::Clear();
    for (auto _ : state) MainThreadDispatcher::OnUpdate();
}
BENCHMARK(BM_IdleDrain);

void BM_IdlePeriodicPassWithConnectionPoll(benchmark::State& state) {
    SdkFrame frame(true);
    for (auto _ : state) PeriodicUpdater::PeriodicUpdate();
}
BENCHMARK(BM_IdlePeriodicPassWithConnectionPoll);

void BM_IdleHub(benchmark::State& state) {
    SdkFrame frame(true);
    for (auto _ : state) BaseMonoManager::InvokeOnUpdate();
}
BENCHMARK(BM_IdleHub);

void BM_IdleFrameWithSdk(benchmark::State& state) {
    SdkFrame frame(true);
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_IdleFrameWithSdk);

void BM_IdleFrameWithSdkFixedReachability(benchmark::State& state) {
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    {
        SdkFrame frame(true);
        for (auto _ : state) frame.Frame();
    }
    Platform::Engine::Network::SetInternetReachability(std::nullopt);
}
BENCHMARK(BM_IdleFrameWithSdkFixedReachability);

void BM_ReachabilityQuery(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Engine::Network::InternetReachability());
}
BENCHMARK(BM_ReachabilityQuery);

void BM_IdleFrameWithoutSdk(benchmark::State& state) {
    SdkFrame frame(false);
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_IdleFrameWithoutSdk);

}  // namespace
