#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Listener.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::Tools { class CorvaneJson; }

namespace Lanmere::Corvane::GameData {

namespace Internal { class BaseAnalyticsManager; }

// A common event offered to callers: a record whose fields become the event's parameters, in their
// written order (LogCommonEvent). The record describes its fields for the SDK's JSON writer.
class CommonEventBase {
public:
    virtual ~CommonEventBase() = default;
    virtual std::string eventName() const = 0;
};

// The SDK's one door to the analytics and crash-reporting service: events with parameters, user
// properties, the user id, crash-report custom keys, crash-log lines and caught exceptions, and the
// builders of the SDK's own events. A static facade over one service object, created on first use and
// kept for the process: the bridge registered under "Lanmere.Corvane.Data.FirebaseAnalyticsManager"
// when the build has it and the outside service's client is present, else
// AnalyticsManagerPlaceholder. The facade adds nothing of its own: queueing until the service is
// ready, sampling, user-property attachment and the event-sent listeners are the service's work.
// Main thread, except LogException, which any thread may call.
class Analytics {
public:
    Analytics() = delete;

    using Parameters = std::vector<EventParam>;
    using EventSentListener = Platform::Listener<void(const Parameters&)>;
    using PropertyChangeListener = Platform::Listener<void(std::string_view)>;

    static constexpr std::string_view BridgeTypeName = "Lanmere.Corvane.Data.FirebaseAnalyticsManager";
    static constexpr std::string_view LEVEL_DURATION_PARAM_KEY = "dur";

    static Internal::BaseAnalyticsManager& Instance();

    static void Init();
    // The replay of what was queued before the service was ready (the bridge's start-up).
    static void SubmitQueuedObjects();

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const Parameters& parameters);
    // With parameters when the pair holds some, else without.
    static void LogEvent(const std::pair<std::string, std::optional<Parameters>>& event);
    static void AddEventSentListener(std::string_view eventName, const EventSentListener& listener);
    static void RemoveEventSentListener(std::string_view eventName, const EventSentListener& listener);

    static void SetUserProperty(std::string_view name, std::string_view value);
    // The integer's decimal text.
    static void SetUserProperty(std::string_view name, std::int64_t value);
    static void SetUserProperty(std::string_view name, std::int32_t value) {
        SetUserProperty(name, static_cast<std::int64_t>(value));
    }
    // The number's invariant text.
    static void SetUserProperty(std::string_view name, double value);
    // The value kept for a user property in this process; none when it has none.
    static std::optional<std::string> GetUserProperty(std::string_view name);
    static void AddUserPropertyChangeListener(const PropertyChangeListener& listener);
    static void RemoveUserPropertyChangeListener(const PropertyChangeListener& listener);

    static void SetCustomKey(std::string_view key, std::string_view value);
    // One line of the crash report's log.
    static void CrashlyticsLog(std::string_view message);
    // Hands a caught exception to crash reporting; raises nothing of its own. The second form takes
    // an exception of any kind (a non-standard one is reported as "Unknown exception").
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);

    // The event's fields as parameters (written with the SDK's JSON writer and read back: numbers as
    // numbers, texts as texts, true/false, lists and maps as their JSON text), then `extraParameters`.
    // The writer is a parameter so that this header needs only its declaration: a caller includes
    // sdk/core/json/CorvaneJson.h.
    template <class E, class Json = Tools::CorvaneJson>
    static void LogCommonEvent(const E& event, const Parameters& extraParameters) {
        static_assert(std::is_base_of_v<CommonEventBase, E>, "a common event derives from CommonEventBase");
        LogCommonEventJson(event.eventName(), Json::Serialize(event), extraParameters);
    }
    static void LogCommonEventJson(std::string_view eventName, std::string_view json, const Parameters& extraParameters);

    static std::string GetServiceLog();
    // The outside service's application id ("" without one).
    static std::string GetAppId();

    // The SDK's own events: each fixes the event's name and its parameters' names, order and types;
    // `extraParams` (when given and not empty) follow the fixed ones.
    static void LogLevelStartEvent(std::string_view mode, std::int32_t levelId, const Parameters& extraParams = {});
    static void LogLevelEndEvent(std::int32_t levelId, bool success, float duration, const Parameters& extraParams = {});
    static void LogLevelEndEvent(std::string_view mode, std::int32_t levelId, bool success, float duration,
                                 const Parameters& extraParams = {});
    static void LogLastLevelPlayedEvent(const Parameters& extraParams = {});
    static void LogGameCurrencyChangeEvent(std::string_view screen, std::string_view currency, std::int32_t value,
                                           std::string_view reason, const Parameters& extraParams = {});
    static void LogGameCurrencyChangeEvent(std::string_view screen, std::string_view currency, std::int32_t diffValue,
                                           std::int32_t finalValue, std::string_view reason,
                                           const Parameters& extraParams = {});
    static void LogIAPAttemptEvent(std::string_view productId, IAPAttemptResult result);
    static void LogIAPEvent(std::string_view transactionId, std::string_view name, float localRevenue,
                            std::string_view localCurrency, float usdRevenue, std::int32_t purchaseCount);
    static void LogAdImpressionEvent(std::string_view platform, std::string_view source, std::string_view adUnitName,
                                     std::string_view format, std::optional<double> value, std::string_view currency);
    static void LogFullscreenAdImpressionEvent(AdType adType, float cpm, std::string_view screen, std::string_view reason);
    static void LogBannerImpressionEvent(float cpm, std::int64_t latencyMillis);
    static void LogFullscreenAdAttemptEvent(AdType adType, std::string_view screenName, std::string_view reason,
                                            AdAttemptResult result);
    static void LogInterAdAttemptEvent(AdType adType, std::string_view screenName, std::string_view reason,
                                       AdAttemptResult result);
    static void LogRewardedAdAttemptEvent(AdType adType, std::string_view screenName, std::string_view reason,
                                          AdAttemptResult result);
    static void LogAdLoadedEvent(AdType adType, std::string_view network, double revenue, double latencyMillis);
    static void LogAdRequestEvent(AdType adType, double ceilingRef);
    static void LogBannerClickEvent(std::string_view network, std::string_view placementName, std::string_view creativeId,
                                    double revenue);
    static void LogFullscreenAdClickEvent(AdType adType, std::string_view network, std::string_view placementName,
                                          std::string_view creativeId, double revenue);
    static void LogUserIdSetEvent(std::string_view id, std::string_view source);
    static void LogUserIdAttemptEvent(std::int32_t result, std::string_view attemptType);
    static void LogUserDataAttemptEvent(std::int32_t result, std::string_view attemptType);
    // The progress milestones (the same as on every stored progress change).
    static void LogUserMadeProgressEvent(std::int32_t progress);
    // Impressions of the ad type over the install's life ("CRV.ImpressionCount." + the type's name).
    static std::int32_t GetImpressionCount(AdType adType);

    // Test fixtures: drops the service object, so that the next use creates a fresh one.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::GameData
