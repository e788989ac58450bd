#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/services/RemoteConfigService.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tests {

// The remote-configuration tests' base: packaged resources written into a content folder of the test,
// the remote-configuration client stand-in, a fetch driven to its end, and the SDK's lines at Info.
class RemoteConfigFixture : public CorvaneFixture {
protected:
    using Entries = Platform::Services::RemoteConfigService::Entries;

    RemoteConfigFixture() { Core::Log::SetLogRate(Core::LogLevel::Info); }

    // The values text of the entries, in their order.
    static std::string Text(const Entries& entries) { return GameData::Internal::BaseRemoteConfigManager::SerializeValues(entries); }

    // The packaged defaults (and conditions, when given) of this test, then the splash step.
    void Package(std::string_view defaults, std::optional<std::string_view> conditions = std::nullopt) {
        Write("CorvaneRemoteDefaults.txt", defaults);
        if (conditions) Write("CorvaneRemoteConfigConditions.json", *conditions);
        App().Content().SetContentFolder(content_.Path());
    }
    void Package(const Entries& defaults) { Package(Text(defaults)); }

    static GameData::Internal::BaseRemoteConfigManager& Manager() { return GameData::RemoteConfigManager::Instance(); }
    static Platform::Services::RemoteConfigService& Service() {
        return Platform::Services::RemoteConfigService::DefaultInstance();
    }
    static GameData::Internal::AnalyticsManagerPlaceholder& Reports() {
        return *GameData::Internal::AnalyticsManagerPlaceholder::Current();
    }

    // The client's completions delivered and the main-thread queue drained, a few rounds (settings,
    // then the fetch it starts).
    void Settle(int rounds = 3) {
        for (int i = 0; i < rounds; ++i) {
            Service().WaitForIdle();
            Step();
        }
    }
    // Init with the given server values and outcome, run to the fetch's end.
    void FetchWith(const Entries& values,
                   Platform::Services::LastFetchStatus status = Platform::Services::LastFetchStatus::Success,
                   Platform::Services::FetchFailureReason reason = Platform::Services::FetchFailureReason::Error) {
        Service().SetServerValues(values);
        Service().SetFetchOutcome(status, reason);
        Step();  // the application runs
        Tools::Misc::Internal::MainThreadDispatcher::Init();
        GameData::RemoteConfigManager::Init();
        Settle();
    }

private:
    void Write(std::string_view name, std::string_view text) {
        std::ofstream(content_.Path() / std::string(name), std::ios::binary) << text;
    }

    TemporaryFolder content_{"sovi-rc-content"};
};

}  // namespace Lanmere::Corvane::Tests
