#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::GameData {

namespace Internal { class BaseAnalyticsManager; }

// The SDK's one door to the analytics and crash-reporting service: events with parameters, user
// properties, crash-report custom keys and caught exceptions. A static facade over one service
// object, created on first use and kept for the process: the bridge registered under
// "Lanmere.Corvane.Data.FirebaseAnalyticsManager" when the build has one, else
// AnalyticsManagerPlaceholder. Requests given before the service is ready wait for it and are
// delivered in order (the placeholder, with nothing to start, takes them at once). Main thread,
// except LogException, which any thread may call.
class Analytics {
public:
    Analytics() = delete;

    static constexpr std::string_view BridgeTypeName = "Lanmere.Corvane.Data.FirebaseAnalyticsManager";

    static Internal::BaseAnalyticsManager& Instance();

    static void Init();
    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    // The integer's decimal text.
    static void SetUserProperty(std::string_view name, std::int64_t value);
    // The last value kept for a user property in this process; none when it has none.
    static std::optional<std::string> GetUserProperty(std::string_view name);
    static void SetCustomKey(std::string_view key, std::string_view value);
    // One line of the crash report's log.
    static void CrashlyticsLog(std::string_view message);
    // The outside service's application id ("" without one).
    static std::string GetAppId();
    // Hands a caught exception to crash reporting; raises nothing of its own. The second form takes
    // an exception of any kind (a non-standard one is reported as "Unknown exception").
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);

    // Test fixtures: drops the service object, so that the next use creates a fresh one.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::GameData
