#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/analytics/BaseAnalyticsManager.h"

namespace Lanmere::Corvane::GameData::Internal {

// The analytics service of a build without the outside analytics service: it has nothing to start,
// so it takes every request at once, before Init too; nothing is sent and nothing is queued. Every
// request is written to the SDK log as "… cannot be … Reason: AnalyticsPlaceholder" (a caught
// exception by the log's exception writer under "EXEC"). While a test records
// (Platform::CallRecording, which the SDK's and the bridge's test programs turn on) each request is
// also kept in the order it came, so that the tests can read what the SDK reported; the game never
// turns it on, so that a long session keeps none of it. The last value of each user property is
// kept for the process either way (GetUserProperty), so variants chosen by user property work. The
// records are guarded by a lock because exceptions may be reported from any thread.
class AnalyticsManagerPlaceholder final : public BaseAnalyticsManager {
public:
    AnalyticsManagerPlaceholder() = default;

    struct Event {
        std::string Name;
        std::optional<std::vector<EventParam>> Parameters;  // none: logged without parameters
    };
    using TextPair = std::pair<std::string, std::string>;
    // One completed purchase as LogIAPEvent gave it.
    struct PurchaseEvent {
        std::string TransactionId;
        std::string ProductId;
        float LocalRevenue = 0;
        std::string LocalCurrency;
        float UsdRevenue = 0;
        std::int32_t PurchaseCount = 0;
    };

    // What was given so far while recording, oldest first.
    std::vector<Event> Events() const;
    std::vector<TextPair> UserProperties() const;
    std::vector<TextPair> CustomKeys() const;
    std::vector<std::string> Exceptions() const;  // their what() texts
    std::vector<std::string> CrashLogs() const;
    std::vector<std::string> UserIds() const;
    std::vector<PurchaseEvent> PurchaseEvents() const;
    // The last value given for a user property or custom key; none when never given.
    std::optional<std::string> UserProperty(std::string_view name) const;
    std::optional<std::string> CustomKey(std::string_view key) const;
    // The events of that name, oldest first.
    std::vector<Event> EventsNamed(std::string_view name) const;
    void ClearRecords();

    // The placeholder serving the Analytics facade, or nullptr when the facade is served by a bridge.
    static AnalyticsManagerPlaceholder* Current();

    std::string GetServiceLog() const override { return "AnalyticsPlaceholder"; }
    // "" as a build without the service has it; tests may give an id.
    std::string GetAppId() const override;
    void SetAppIdForTests(std::string appId);
    void LogIAPEvent(std::string_view transactionId, std::string_view name, float localRevenue,
                     std::string_view localCurrency, float usdRevenue, std::int32_t purchaseCount) override;
    void LogAdImpressionEvent(std::string_view platform, std::string_view source, std::string_view adUnitName,
                              std::string_view format, std::optional<double> value, std::string_view currency) override;

protected:
    void InitInternal() override;
    void SetUserIdInternal(std::string_view id) override;
    void CrashlyticsLogInternal(std::string_view message) override;
    void SetUserPropertyInternal(std::string_view name, std::string_view value) override;
    void SetCustomKeyInternal(std::string_view key, std::string_view value) override;
    void LogExceptionInternal(const std::exception& exception) override;
    void LogEventInternal(std::string_view eventName) override;
    void LogEventInternal(std::string_view eventName, const std::vector<EventParam>& parameters) override;

private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::vector<TextPair> userProperties_;
    std::vector<TextPair> customKeys_;
    std::vector<std::string> exceptions_;
    std::vector<std::string> crashLogs_;
    std::vector<std::string> userIds_;
    std::vector<PurchaseEvent> purchaseEvents_;
    std::string appId_;
};

}  // namespace Lanmere::Corvane::GameData::Internal
