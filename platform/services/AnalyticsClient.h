#pragma once

// Stand-in for the client of a cloud platform's analytics and crash-reporting service (the service
// the SDK's analytics bridge talks to). Nothing leaves the machine: every call is written to
// "analytics.jsonl" in the data folder (ServiceRecord), one JSON object per line.
//
// Like the real client it answers two requests later, on a thread of its own: the dependency check
// (CheckAndFixDependenciesAsync) and the installation id (GetInstallationIdAsync); callers bring the
// answer back to their own thread. It is present in a build once Install has been given the data
// folder (the app does this at start); without it the SDK uses its analytics placeholder.
//
// What tests can set: the dependency answer (SetDependencyAnswer, default Available), the
// installation id (SetInstallationId; none makes the request fail), Install/Uninstall, and
// WaitForAnswers to let the client's threads finish. Record() gives the lines written.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class AnalyticsClient {
public:
    AnalyticsClient() = delete;

    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdaterequired,
        UnavailableUpdating,
        UnavailableOther,
    };

    // One event parameter as the service takes it.
    struct Parameter {
        std::string Name;
        std::variant<std::int64_t, double, std::string> Value;
    };

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();
    static bool IsPresent();

    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Answers the id, or none when the request fails.
    static void GetInstallationIdAsync(std::function<void(std::optional<std::string>)> done);
    // The device's own identifier: made once per data folder and kept in "device_id" there.
    static std::string DeviceUniqueIdentifier();

    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    // none: the property is cleared.
    static void SetUserProperty(std::string_view name, const std::optional<std::string>& value);
    static void SetUserId(std::string_view id);
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void Log(std::string_view message);
    static void RecordException(std::string_view type, std::string_view message);

    static std::string_view StatusName(DependencyStatus status);

    // Tests.
    static void SetDependencyAnswer(DependencyStatus status);
    static void SetInstallationId(std::optional<std::string> id);
    static void WaitForAnswers();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
