// The SDK's per-frame work in an idle frame (nothing queued, nothing paused): the main-thread
// queue's drain, the engine callback hub calling its frame listeners, and a whole engine frame with
// the SDK's frame hooks against the same frame without them. The SDK's own cost of an idle frame
// is BM_IdleFrameWithSdk minus BM_IdleFrameWithoutSdk.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace {

using Lanmere::Corvane::Core::AppPauseTracker;
using Lanmere::Corvane::Core::BaseMonoManager;
using Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher;

// An application on the manual clock with the SDK's frame hooks as the early start-up sets them.
class SdkFrame {
public:
    explicit SdkFrame(bool withSdk) {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        BaseMonoManager::ResetForTests();
        AppPauseTracker::ResetForTests();
        MainThreadDispatcher::Clear();
        app_ = std::make_unique<Platform::Engine::Application>();
        if (withSdk) {
            MainThreadDispatcher::Init();
            AppPauseTracker::Init();
        }
        app_->Step(1.0 / 60.0);
    }
    ~SdkFrame() {
        app_.reset();
        BaseMonoManager::ResetForTests();
        AppPauseTracker::ResetForTests();
    }

    void Frame() { app_->Step(1.0 / 60.0); }

private:
    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_IdleDrain(benchmark::State& state) {
    MainThreadDispatcher::Clear();
    for (auto _ : state) MainThreadDispatcher::OnUpdate();
}
BENCHMARK(BM_IdleDrain);

void BM_IdleHubWithDrain(benchmark::State& state) {
    SdkFrame frame(true);
    for (auto _ : state) BaseMonoManager::InvokeOnUpdate();
}
BENCHMARK(BM_IdleHubWithDrain);

void BM_IdleFrameWithSdk(benchmark::State& state) {
    SdkFrame frame(true);
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_IdleFrameWithSdk);

void BM_IdleFrameWithoutSdk(benchmark::State& state) {
    SdkFrame frame(false);
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_IdleFrameWithoutSdk);

}  // namespace
