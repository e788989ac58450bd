/*
 * Keeps the conversion record in memory, reading it from the preferences on first use, and passes
 * it to listeners. Events in the queue are replayed through the virtual LogEvent overloads, so
 * what becomes of them is up to the subclass. The placeholder subclass turns each request into a
 * log line. It also stores events in a bounded list, and purchases while call recording is on.
 */
#include "sdk/analytics/BaseAttributionManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/CallRecording.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

using Core::Log;
using Core::Internal::Tag;
constexpr std::size_t kKeptEvents = 1000;  // the oldest is dropped past this

using Platform::Engine::Prefs;

}  // namespace

const ConversionData& BaseAttributionManager::GetConversionData() {
    // The optional tells "not read yet" from "read and empty". It is filled before the preference
    // is looked at, so an absent or unreadable record is remembered too and not read again until
    // something resets conversionData_, as the placeholder's SetConversionData does.
    if (!conversionData_) {
        conversionData_.emplace();
        if (Prefs().HasKey(CRV_CONVERSION_DATA)) {
            try {
                // If this throws after some fields were set, the handler replaces the whole
                // record, so no caller sees a half-filled one.
                Tools::CorvaneJson::PartialFill(*conversionData_, Prefs().GetString(CRV_CONVERSION_DATA));
            } catch (const std::exception&) {
                *conversionData_ = ConversionData{};  // an unreadable record reads as an empty one
            }
        }
    }
    return *conversionData_;
}

void BaseAttributionManager::AddConversionListener(const ConversionListener& listener) {
    // The stored preference decides here, not conversionData_. When it exists the listener is
    // called at once and not added to the list.
    if (Prefs().HasKey(CRV_CONVERSION_DATA)) {
        Tools::Internal::SafeInvoke(listener, GetConversionData());
        return;
    }
    onConversionDataReceived_ += listener;
}

void BaseAttributionManager::RemoveConversionListener(const ConversionListener& listener) {
    if (!Prefs().HasKey(CRV_CONVERSION_DATA)) onConversionDataReceived_ -= listener;
}

void BaseAttributionManager::SubmitQueuedObjects() {
    while (!eventQueue_.empty()) {
        // The event is moved out and popped before LogEvent runs, so a call that touches the queue
        // cannot invalidate it. An event queued during the replay is picked up by the same loop,
        // so call this only once LogEvent no longer queues, or the loop does not end.
        QueuedEvent event = std::move(eventQueue_.front());
        eventQueue_.pop_front();
        // An event queued without a parameter list takes the one-argument overload; one queued
        // with an empty list still takes the other.
        if (event.second) LogEvent(event.first, *event.second);
        else LogEvent(event.first);
    }
}

void AttributionManagerPlaceholder::Keep(std::string_view eventName, const std::vector<EventParam>& parameters) {
    // Making room before adding keeps the size at 1000 or less: with 1000 held, the next event
    // pushes out the first. The erase moves the others down by one, so an index into Events() does
    // not stay with its event.
    if (events_.size() >= kKeptEvents) events_.erase(events_.begin());
    events_.push_back({std::string(eventName), parameters});
}

void AttributionManagerPlaceholder::LogPurchaseEvent(std::string_view transactionId, std::string_view name,
                                                     float revenue, std::string_view currency) {
    Log::Info(Tag::DATA, "Cannot log purchase to attribution SDK. Reason: Placeholder");
    if (Platform::CallRecording::IsOn()) {
        purchases_.push_back(Purchase{std::string(transactionId), std::string(name), revenue, std::string(currency)});
    }
}

void AttributionManagerPlaceholder::LogEvent(std::string_view eventName) {
    Log::Info(Tag::DATA, [eventName] { return "Cannot log " + std::string(eventName) + " event to attribution SDK. Reason: Placeholder"; });
    // Stored with an empty parameter list, so Events() does not show which overload was called.
    Keep(eventName, {});
}

void AttributionManagerPlaceholder::LogEvent(std::string_view eventName, const std::vector<EventParam>& eventParams) {
    Log::Info(Tag::DATA, [eventName] { return "Cannot log " + std::string(eventName) + " event to attribution SDK. Reason: Placeholder"; });
    Keep(eventName, eventParams);
}

void AttributionManagerPlaceholder::LogAdRevenue(std::string_view, Mediations, double, std::string_view,
                                                 const std::map<std::string, std::string>&) {
    Log::Info(Tag::DATA, "Cannot log AdRevenue event to attribution SDK. Reason: Placeholder");
}

}  // namespace Lanmere::Corvane::GameData::Internal
