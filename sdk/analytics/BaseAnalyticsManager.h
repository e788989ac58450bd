#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Listener.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/analytics/UserPropertyConfig.h"
#include "sdk/core/base/EventParam.h"
#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::GameData::Internal {

// The service object behind the Analytics facade: the bridge to the outside analytics and crash-
// reporting service when the build has one (FirebaseAnalyticsManager), else
// AnalyticsManagerPlaceholder. The facade creates one on first use and keeps it for the process.
//
// It holds what a bridge needs before its service is ready: one queue per kind of request (user id,
// user properties, events, custom keys, crash-log lines, exceptions), replayed by
// SubmitQueuedObjects in that order, each kind oldest first; and the user-property state: the remote
// configuration of the properties, the values kept so far (stored under "CRV.UserProperties") and the
// events each property is attached to. "last_corvane_event" custom keys are spread over the keys
// "last_corvane_event_1".."_3", the newest under _1.
//
// Main thread, except LogException, which any thread may call: the queues are guarded by a lock that
// is never held while the service handles a request.
class BaseAnalyticsManager {
public:
    using EventSentListener = Platform::Listener<void(const std::vector<EventParam>&)>;
    using PropertyChangeListener = Platform::Listener<void(std::string_view)>;
    using QueuedEvent = std::pair<std::string, std::optional<std::vector<EventParam>>>;
    using TextPair = std::pair<std::string, std::string>;

    static constexpr std::string_view USER_PROPERTIES_KEY = "CRV.UserProperties";
    static constexpr std::string_view IMPRESSION_COUNT_PREFIX = "CRV.ImpressionCount.";
    static constexpr std::string_view USER_PROPERTY_CONFIGS_KEY = "CRV_user_property_configs";
    static constexpr std::string_view LAST_CORVANE_EVENT_KEY = "last_corvane_event";

    virtual ~BaseAnalyticsManager() = default;

    // Reads the property configuration, replays the stored properties, follows the user id and the
    // player's progress, then starts the service (InitInternal).
    void Init();
    bool IsInitialized() const;
    // The replay, once the service is ready: user id, properties, events, custom keys, crash-log
    // lines, exceptions, each kind oldest first.
    void SubmitQueuedObjects();

    // The requests; each goes to the service's operation of the same name.
    void SetUserProperty(std::string_view name, std::string_view value) { SetUserPropertyInternal(name, value); }
    void SetUserProperty(std::string_view name, std::int64_t value);
    void SetUserProperty(std::string_view name, double value);
    void SetUserId(std::string_view id) { SetUserIdInternal(id); }
    // "last_corvane_event" goes to the three rolling keys; any other key straight to the service.
    void SetCustomKey(std::string_view key, std::string_view value);
    void LogException(const std::exception& exception) { LogExceptionInternal(exception); }
    void CrashlyticsLog(std::string_view message) { CrashlyticsLogInternal(message); }
    void LogEvent(std::string_view eventName) { LogEventInternal(eventName); }
    void LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters) {
        LogEventInternal(eventName, parameters);
    }
    void LogEvent(const QueuedEvent& event);

    virtual std::string GetServiceLog() const = 0;
    virtual std::string GetAppId() const = 0;
    virtual void LogIAPEvent(std::string_view transactionId, std::string_view name, float localRevenue,
                             std::string_view localCurrency, float usdRevenue, std::int32_t purchaseCount) = 0;
    virtual void LogAdImpressionEvent(std::string_view platform, std::string_view source, std::string_view adUnitName,
                                      std::string_view format, std::optional<double> value,
                                      std::string_view currency) = 0;

    // User properties.
    std::optional<std::string> GetUserProperty(std::string_view name) const;
    void ConfigureUserProperties();
    // The stored "CRV.UserProperties" map, in stored order; empty when absent or unreadable.
    static Tools::JsonMap GetSavedUserProperties();
    void SaveUserProperties();
    // The properties attached to the event, in configuration order; none when none is.
    const std::optional<std::vector<std::string>>& GetAttachedUserProperties(std::string_view eventName);
    void AddUserPropertyChangeListener(const PropertyChangeListener& listener) { OnUserPropertyChanged += listener; }
    void RemoveUserPropertyChangeListener(const PropertyChangeListener& listener) { OnUserPropertyChanged -= listener; }

    // Event-sent listeners, called by the bridge after the event was handed to the service.
    void AddEventSentListener(std::string_view eventName, const EventSentListener& listener);
    void RemoveEventSentListener(std::string_view eventName, const EventSentListener& listener);
    bool HasEventSentListeners(std::string_view eventName) const;

    // The SDK's progress milestones (level_reached_, level_recurred_, currentLevel).
    void LogUserMadeProgressEvent(std::int32_t progress);
    static std::int32_t GetImpressionCount(AdType adType);
    static std::int32_t IncreaseImpressionCount(std::string_view adType);

    // The number of requests waiting for the service (tests and the admin panel).
    std::size_t PendingCount() const;

protected:
    BaseAnalyticsManager() = default;

    virtual void InitInternal() = 0;
    virtual void SetUserPropertyInternal(std::string_view name, std::string_view value) = 0;
    virtual void SetUserIdInternal(std::string_view id) = 0;
    virtual void SetCustomKeyInternal(std::string_view key, std::string_view value) = 0;
    virtual void LogExceptionInternal(const std::exception& exception) = 0;
    virtual void CrashlyticsLogInternal(std::string_view message) = 0;
    virtual void LogEventInternal(std::string_view eventName) = 0;
    virtual void LogEventInternal(std::string_view eventName, const std::vector<EventParam>& parameters) = 0;

    void MarkInitialized();

    // Queueing, for a bridge whose service is not ready yet.
    void QueueUserId(std::string_view id);
    void QueueUserProperty(std::string_view name, std::string_view value);
    void QueueEvent(std::string_view eventName, std::optional<std::vector<EventParam>> parameters);
    void QueueCustomKey(std::string_view key, std::string_view value);
    void QueueCrashlyticsLog(std::string_view message);
    void QueueException(const std::exception& exception);

    // The configured handling of a property (none when it is not configured), the kept values, and
    // keeping or dropping one (the store is rewritten).
    const UserPropertyConfig* FindUserPropertyConfig(std::string_view name) const;
    void KeepUserProperty(std::string_view name, std::string_view value);
    // The same for this process only (the store is not written); an empty value drops it.
    void RememberUserProperty(std::string_view name, std::string_view value);
    bool DropUserProperty(std::string_view name);
    void NotifyUserPropertyChanged(std::string_view name) const;
    // The event's listeners, called safely (a failing one is logged and reported).
    void NotifyEventSent(std::string_view eventName, const std::vector<EventParam>& parameters) const;

private:
    void SetLastCorvaneEvents(std::string_view value);

    mutable std::mutex mutex_;
    std::string userId_;
    std::deque<TextPair> queuedUserProperties_;
    std::deque<QueuedEvent> queuedEvents_;
    std::deque<TextPair> queuedCustomKeys_;
    std::deque<std::string> queuedCrashlyticsLogs_;
    std::deque<std::exception_ptr> queuedExceptions_;
    bool initialized_ = false;

    std::deque<std::string> lastCorvaneEvents_;
    std::vector<TextPair> userProperties_;                       // kept values, in the order first kept
    std::vector<std::pair<std::string, UserPropertyConfig>> userPropertyConfigs_;  // remote order
    std::map<std::string, std::optional<std::vector<std::string>>, std::less<>> attachedCache_;
    std::map<std::string, Platform::ListenerList<void(const std::vector<EventParam>&)>, std::less<>> eventListeners_;
    Platform::ListenerList<void(std::string_view)> OnUserPropertyChanged;
};

}  // namespace Lanmere::Corvane::GameData::Internal
