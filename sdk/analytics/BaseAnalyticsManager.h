#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <mutex>
#include <string_view>
#include <vector>

#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::GameData::Internal {

// The service object behind the Analytics facade: the bridge to the outside analytics and crash-
// reporting service when the build has one, else AnalyticsManagerPlaceholder. The facade creates one
// on first use and keeps it for the process.
//
// A service that has something to start takes requests before it is ready: events, user properties,
// custom keys and caught exceptions given before then wait in one queue, in the order given, and are
// handed to the service once it reports itself ready (MarkInitialized), before any later request.
// A caught exception is written to the SDK log ("EXEC") when it is given, ready or not. A service
// with nothing to start (the placeholder) takes every request at once. LogException may be called
// from any thread; the other operations run on the main thread. The queue is guarded by a lock, which
// is never held while the service handles a request.
class BaseAnalyticsManager {
public:
    virtual ~BaseAnalyticsManager() = default;

    // Starts the service (InitInternal), which calls MarkInitialized once it is ready, at once or later.
    void Init();
    bool IsInitialized() const;

    void SetUserProperty(std::string_view name, std::string_view value);
    // The value last kept for the property (KeepUserProperty); none when it has none.
    std::optional<std::string> GetUserProperty(std::string_view name) const;
    void SetCustomKey(std::string_view key, std::string_view value);
    void CrashlyticsLog(std::string_view message);
    virtual std::string GetAppId() const = 0;
    void LogException(const std::exception& exception);
    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters);

    // The number of requests waiting for the service (tests and the admin panel).
    std::size_t PendingCount() const;

protected:
    // `queuesUntilReady`: whether requests wait for MarkInitialized (a real service) or go straight
    // to the service (one with nothing to start).
    explicit BaseAnalyticsManager(bool queuesUntilReady = true);

    virtual void InitInternal() = 0;
    // The service is ready: the waiting requests are handed over in order, then later ones directly.
    // Any thread.
    void MarkInitialized();

    // What the service does with each request once it takes it. A waiting exception is kept as the
    // caught object when it is given from inside its handler, else as a std::runtime_error with its
    // message.
    virtual void SetUserPropertyInternal(std::string_view name, std::string_view value) = 0;
    virtual void SetCustomKeyInternal(std::string_view key, std::string_view value) = 0;
    virtual void CrashlyticsLogInternal(std::string_view message) = 0;
    virtual void LogExceptionInternal(const std::exception& exception) = 0;
    virtual void LogEventInternal(std::string_view eventName) = 0;
    virtual void LogEventInternal(std::string_view eventName, const std::vector<EventParam>& parameters) = 0;

    // The service keeps the property's value for GetUserProperty. Any thread.
    void KeepUserProperty(std::string_view name, std::string_view value);

private:
    // Queues the request while the service is not ready; false when it should be handed over now.
    bool Defer(std::function<void()> request);

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
    std::map<std::string, std::string, std::less<>> userProperties_;
    const bool queuesUntilReady_;
    bool initialized_ = false;
};

}  // namespace Lanmere::Corvane::GameData::Internal
