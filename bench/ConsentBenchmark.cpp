// The consent layer's costs: reading the LastUpdated and CmpId fields of a TC string (Base64 decode
// of the core segment and the bit fields), the four consent-mode flags from the purpose consents,
// and the whole first-start consent flow of a player in a TCF country on the manual clock: the SDK's
// consent start-up (location, tracking authorization, the form service's load from its worker
// threads), the first request, the form shown over the overlay canvas and answered at once, up to
// the post-consent phase. The "frames" counter of the flow is the number of frames from the request
// to the post-consent phase, the form's answers carried back through the main-thread queue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Network.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/ConsentFormService.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"
#include "sdk/monetization/privacy/PrivacyHooks.h"
#include "sdk/monetization/privacy/PrivacyManager.h"
#include "sdk/monetization/privacy/TCFManager.h"
#include "sdk/monetization/privacy/TCStringParser.h"

namespace {

using Lanmere::Corvane::Privacy::TCStringParser;
using Platform::Services::ConsentFormService;
namespace Privacy = Lanmere::Corvane::Privacy;

void BM_ParseTCString(benchmark::State& state) {
    const std::string tc = ConsentFormService::MakeTCString(16'000'000'000LL, 300) + ".YAAAAAAAAAAA";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TCStringParser::GetTCStringLastUpdateTime(tc));
        benchmark::DoNotOptimize(TCStringParser::GetCMPId(tc));
    }
}
BENCHMARK(BM_ParseTCString);

void BM_PurposeConsents(benchmark::State& state) {
    const std::string purposes = "1101111111";
    for (auto _ : state) benchmark::DoNotOptimize(TCStringParser::GetConsentModeConsents(purposes));
}
BENCHMARK(BM_PurposeConsents);

int postPrivacyRuns = 0;
void CountPostPrivacy() { ++postPrivacyRuns; }

// One first start: a fresh application and consent state, the player in Germany with the form
// service switched on, the network reachable.
class FirstStart {
public:
    FirstStart() {
        Reset();
        Platform::Engine::ApplicationSettings settings;
        settings.Clock = Platform::Engine::ClockMode::Manual;
        settings.DataPath = std::filesystem::temp_directory_path() / "sovi-consent-bench";
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        app_->Preferences().DeleteAll();
        app_->Scenes().Register("Loader", [] {});
        app_->Start("Loader");
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
        Lanmere::Corvane::Core::ConnectionListener::Init();
        Lanmere::Corvane::Tools::GeoLocation::SetAnswer({"DE", "", true}, true, true);
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_consent_manager",
                                                                                             "google");
        ConsentFormService::Settings quick;
        quick.answerMilliseconds = 0;
        ConsentFormService::Configure(quick);
        Privacy::PrivacyHooks::PostPrivacyInitializeSystems = &CountPostPrivacy;
        postPrivacyRuns = 0;
    }
    ~FirstStart() {
        app_.reset();
        Reset();
    }

    // Init, the first request, the form answered as soon as it shows; the frames until the
    // post-consent phase.
    int Run() {
        Privacy::PrivacyManager::Init();
        Privacy::PrivacyManager::AskConsent(false);
        int frames = 0;
        while (postPrivacyRuns == 0 && frames < 10'000) {
            ConsentFormService::WaitIdle();
            app_->Step(1.0 / 60.0);
            ++frames;
            if (ConsentFormService::ShownForm() != nullptr) ConsentFormService::Answer(true);
        }
        return frames;
    }

private:
    static void Reset() {
        ConsentFormService::Reset();
        Privacy::PrivacyManager::ResetForTests();
        Privacy::NativeConsentManager::ResetForTests();
        Privacy::GdprManager::ResetForTests();
        Privacy::TCFManager::ResetForTests();
        Lanmere::Corvane::Tools::GeoLocation::Reset();
        Lanmere::Corvane::Core::Internal::UIElements::ResetForTests();
        Lanmere::Corvane::Core::Internal::Initializer::ResetForTests();
        Lanmere::Corvane::Core::ConnectionListener::ResetForTests();
        Lanmere::Corvane::Core::BaseMonoManager::ResetForTests();
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Clear();
    }

    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_FirstStartConsentFlow(benchmark::State& state) {
    Platform::Engine::LogConsole::SetStderrEnabled(false);
    auto& registry = Platform::TypeRegistry::Global();
    Platform::RegisterTypes(registry);
    Lanmere::Corvane::RegisterTypes(registry);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<FirstStart>();
        state.ResumeTiming();
        frames = start->Run();
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    if (postPrivacyRuns != 1) state.SkipWithError("the post-consent phase did not run once");
}
BENCHMARK(BM_FirstStartConsentFlow)->Unit(benchmark::kMicrosecond);

}  // namespace
