#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Listener.h"
#include "platform/services/AnalyticsClient.h"
#include "sdk/analytics/BaseAnalyticsManager.h"

namespace Lanmere::Corvane::Data {

// Starts the cloud platform's client once per process and then, in order, the parts of the SDK that
// need it: remote configuration, the analytics replay, the installation id and push messaging. The
// client's dependency check answers on its own thread; the answer is handled on the main thread.
// Until the answer is "available" (InitializationStatus true) the analytics bridge queues everything;
// after a failed check (false) it keeps queueing for the rest of the process. Main thread.
class FirebaseSDK {
public:
    FirebaseSDK() = delete;

    using InitializationListener = Platform::Listener<void(bool)>;

    static std::optional<bool> InitializationStatus();
    static void Init();
    // Called at once (safely) with the status when there is one, else when the check ends.
    static void AddInitializationListener(const InitializationListener& listener);
    static void RemoveInitializationListener(const InitializationListener& listener);
    // Asks the client for the installation id and sets it as the user property "installation_id".
    static void SetInstallationId();

    static void ResetForTests();
};

// The analytics service of a build with the cloud platform's client: queues until the platform has
// started, then samples each event (EventRate), attaches the configured user properties, writes the
// event to the SDK log ("Event is logged: …" when Info is on), sends it, and calls the event-sent
// listeners safely. Debug builds write events but send none and call no listener. Parameters are
// converted for the service: nothing is left out, integers become 64-bit, floats double, texts stay.
// Main thread, except LogException (any thread).
class FirebaseAnalyticsManager final : public GameData::Internal::BaseAnalyticsManager {
public:
    FirebaseAnalyticsManager() = default;

    static bool Initialized();
    // The parameter as the service takes it; none for a parameter without a value.
    static std::optional<Platform::Services::AnalyticsClient::Parameter> ToFirebaseParameter(
        const GameData::EventParam& parameter);

    std::string GetServiceLog() const override;
    std::string GetAppId() const override;
    void LogIAPEvent(std::string_view transactionId, std::string_view name, float localRevenue,
                     std::string_view localCurrency, float usdRevenue, std::int32_t purchaseCount) override;
    void LogAdImpressionEvent(std::string_view platform, std::string_view source, std::string_view adUnitName,
                              std::string_view format, std::optional<double> value, std::string_view currency) override;

protected:
    void InitInternal() override;
    void SetUserPropertyInternal(std::string_view name, std::string_view value) override;
    void SetUserIdInternal(std::string_view id) override;
    void SetCustomKeyInternal(std::string_view key, std::string_view value) override;
    void LogExceptionInternal(const std::exception& exception) override;
    void CrashlyticsLogInternal(std::string_view message) override;
    void LogEventInternal(std::string_view eventName) override;
    void LogEventInternal(std::string_view eventName, const std::vector<GameData::EventParam>& parameters) override;

private:
    void Send(std::string_view eventName, const std::vector<GameData::EventParam>* parameters);
};

}  // namespace Lanmere::Corvane::Data
