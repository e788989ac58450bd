/*
 * Answers analytics requests by noting in the SDK log that they were not sent, and keeps copies
 * for tests. Most request methods share one order: write the log line, return if call recording is
 * off, then lock and append to a list. The readers take the same lock and hand out copies, so
 * callers never hold references into the lists. User properties are also passed to the base class,
 * whether or not recording is on.
 */
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"

#include "platform/runtime/CallRecording.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

// Searches from the end because the lists only grow, so the newest pair for a name wins: a=1, b=2,
// a=3 gives "3" for a. It takes no lock itself; the caller must hold mutex_.
std::optional<std::string> LastValue(const std::vector<AnalyticsManagerPlaceholder::TextPair>& pairs,
                                     std::string_view name) {
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        if (it->first == name) return it->second;
    }
    return std::nullopt;
}

using Core::Log;
using Core::Internal::Tag;

void LogNotSent(std::string_view eventName) {
    // The lambda captures a view, not a copy, so it relies on being run while the caller's text is
    // still alive.
    Log::Info(Tag::DATA, [eventName] { return "Event " + std::string(eventName) + " cannot be logged. Reason: AnalyticsPlaceholder"; });
}

}  // namespace

// There is no outside service to wait for, so initialization is complete at once.
void AnalyticsManagerPlaceholder::InitInternal() { MarkInitialized(); }

void AnalyticsManagerPlaceholder::SetUserPropertyInternal(std::string_view name, std::string_view value) {
    Log::Info(Tag::DATA, [name] { return "User property " + std::string(name) + " cannot be set. Reason: AnalyticsPlaceholder"; });
    // Kept for this process, so that remote-configuration variants chosen by user property still work.
    RememberUserProperty(name, value);
    // Must stay below RememberUserProperty: returning earlier would lose the value whenever
    // recording is off.
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    // Appended even if the name is already there, so the list shows every change and
    // UserProperty() picks the last.
    userProperties_.emplace_back(std::string(name), std::string(value));
}

void AnalyticsManagerPlaceholder::SetCustomKeyInternal(std::string_view key, std::string_view value) {
    Log::Info(Tag::DATA, [key] { return "Custom key " + std::string(key) + " cannot be set. Reason: AnalyticsPlaceholder"; });
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    customKeys_.emplace_back(std::string(key), std::string(value));
}

void AnalyticsManagerPlaceholder::SetUserIdInternal(std::string_view id) {
    // The id itself is left out of the log line; it is found only in the recorded list.
    Log::Info(Tag::DATA, "User ID cannot be set. Reason: AnalyticsPlaceholder");
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    userIds_.emplace_back(id);
}

void AnalyticsManagerPlaceholder::CrashlyticsLogInternal(std::string_view message) {
    Log::Info(Tag::DATA, "Message cannot be logged. Reason: AnalyticsPlaceholder");
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    crashLogs_.emplace_back(message);
}

void AnalyticsManagerPlaceholder::LogIAPEvent(std::string_view transactionId, std::string_view name, float localRevenue,
                                              std::string_view localCurrency, float usdRevenue,
                                              std::int32_t purchaseCount) {
    Log::Info(Tag::DATA, "IAP Event cannot be logged. Reason: AnalyticsPlaceholder");
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    // The values are matched to the fields by position, and name fills ProductId. Swapping the two
    // floats or two of the strings would still compile. The texts are copied because the views may
    // not outlive the call.
    purchaseEvents_.push_back(PurchaseEvent{std::string(transactionId), std::string(name), localRevenue,
                                            std::string(localCurrency), usdRevenue, purchaseCount});
}

std::vector<AnalyticsManagerPlaceholder::PurchaseEvent> AnalyticsManagerPlaceholder::PurchaseEvents() const {
    std::lock_guard lock(mutex_);
    return purchaseEvents_;
}

void AnalyticsManagerPlaceholder::LogAdImpressionEvent(std::string_view, std::string_view, std::string_view,
                                                       std::string_view, std::optional<double>, std::string_view) {
    // Ad impressions are only logged; they leave no record even while recording is on.
    Log::Info(Tag::DATA, "Ad Impression Event cannot be logged. Reason: AnalyticsPlaceholder");
}

void AnalyticsManagerPlaceholder::LogExceptionInternal(const std::exception& exception) {
    Log::Exception(Tag::EXECUTION, exception);
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    // Only the text is kept, since the exception object may be gone once its handler ends.
    exceptions_.emplace_back(exception.what());
}

void AnalyticsManagerPlaceholder::LogEventInternal(std::string_view eventName) {
    LogNotSent(eventName);
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    // An empty optional marks an event logged without parameters, as distinct from one logged with
    // an empty list, which the overload below stores as a present but empty vector.
    events_.push_back(Event{std::string(eventName), std::nullopt});
}

void AnalyticsManagerPlaceholder::LogEventInternal(std::string_view eventName, const std::vector<EventParam>& parameters) {
    LogNotSent(eventName);
    if (!Platform::CallRecording::IsOn()) return;
    std::lock_guard lock(mutex_);
    events_.push_back(Event{std::string(eventName), parameters});
}

std::vector<AnalyticsManagerPlaceholder::Event> AnalyticsManagerPlaceholder::Events() const {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // go on reporting.
    return events_;
}

std::vector<AnalyticsManagerPlaceholder::TextPair> AnalyticsManagerPlaceholder::UserProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

std::vector<AnalyticsManagerPlaceholder::TextPair> AnalyticsManagerPlaceholder::CustomKeys() const {
    std::lock_guard lock(mutex_);
    return customKeys_;
}

std::vector<std::string> AnalyticsManagerPlaceholder::Exceptions() const {
    std::lock_guard lock(mutex_);
    return exceptions_;
}

std::vector<std::string> AnalyticsManagerPlaceholder::CrashLogs() const {
    std::lock_guard lock(mutex_);
    return crashLogs_;
}

std::vector<std::string> AnalyticsManagerPlaceholder::UserIds() const {
    std::lock_guard lock(mutex_);
    return userIds_;
}

std::optional<std::string> AnalyticsManagerPlaceholder::UserProperty(std::string_view name) const {
    std::lock_guard lock(mutex_);
    // Reads the list directly instead of calling UserProperties(), which would lock the
    // non-recursive mutex_ a second time on this thread.
    return LastValue(userProperties_, name);
}

std::optional<std::string> AnalyticsManagerPlaceholder::CustomKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return LastValue(customKeys_, key);
}

std::vector<AnalyticsManagerPlaceholder::Event> AnalyticsManagerPlaceholder::EventsNamed(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<Event> found;
    for (const Event& event : events_) {
        // Names are compared exactly, case included; no match gives an empty list.
        if (event.Name == name) found.push_back(event);
    }
    return found;
}

void AnalyticsManagerPlaceholder::ClearRecords() {
    // One lock covers all the lists, so no reader sees some emptied and others not. The app id and
    // the values remembered by the base class are left alone.
    std::lock_guard lock(mutex_);
    events_.clear();
    userProperties_.clear();
    customKeys_.clear();
    exceptions_.clear();
    crashLogs_.clear();
    userIds_.clear();
    purchaseEvents_.clear();
}

std::string AnalyticsManagerPlaceholder::GetAppId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

void AnalyticsManagerPlaceholder::SetAppIdForTests(std::string appId) {
    std::lock_guard lock(mutex_);
    appId_ = std::move(appId);
}

AnalyticsManagerPlaceholder* AnalyticsManagerPlaceholder::Current() {
    // The pointer form of dynamic_cast yields nullptr for another manager type, where the
    // reference form would throw.
    return dynamic_cast<AnalyticsManagerPlaceholder*>(&Analytics::Instance());
}

}  // namespace Lanmere::Corvane::GameData::Internal
