#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/ConsentFormService.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tests {

// The consent tests' base: a running application with a loader scene ("Loader") and a menu
// ("Menu"), the main-thread queue hooked to the frames, the SDK's lines at Info, and the analytics
// events recorded.
class PrivacyFixture : public CorvaneFixture {
protected:
    using Event = GameData::Internal::AnalyticsManagerPlaceholder::Event;

    PrivacyFixture() {
        Core::Log::SetLogRate(Core::LogLevel::Info);
        App().Scenes().Register("Loader", [] {});
        App().Scenes().Register("Menu", [] {});
        App().Start("Loader");
        Tools::Misc::Internal::MainThreadDispatcher::Init();
        Core::ConnectionListener::Init();  // the network reads as reachable
        Reports().ClearRecords();
    }

    static GameData::Internal::AnalyticsManagerPlaceholder& Reports() {
        GameData::Analytics::Instance();
        return *GameData::Internal::AnalyticsManagerPlaceholder::Current();
    }
    static std::vector<Event> EventsNamed(std::string_view name) {
        std::vector<Event> found;
        for (const auto& event : Reports().Events()) {
            if (event.Name == name) found.push_back(event);
        }
        return found;
    }
    static void Remote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
    }
    // The consent form's answers delivered from its threads and handled on the main thread.
    void Settle(int rounds = 3) {
        for (int i = 0; i < rounds; ++i) {
            Platform::Services::ConsentFormService::WaitIdle();
            Step();
        }
    }
    bool Logged(std::string_view line) const {
        const auto lines = SdkLines();
        return std::any_of(lines.begin(), lines.end(), [line](const std::string& l) { return l.find(line) != std::string::npos; });
    }
};

}  // namespace Lanmere::Corvane::Tests
