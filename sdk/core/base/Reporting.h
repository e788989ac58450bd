#pragma once

#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::Core::Internal {

// Where the SDK's folders send what analytics and crash reporting must see (events, user properties,
// crash-report custom keys, caught exceptions, attribution events) without including the analytics
// that does the reporting, which stands above them: analytics fills in the receiver, once, when the
// SDK's types are registered (Lanmere::Corvane::RegisterTypes). Each call is handed on as it is, to
// the GameData::Analytics (or GameData::AppsFlyer) call of the same name; until a receiver is filled
// in a report goes nowhere. Threads: as the receiving call.
class Reporting {
public:
    using Parameters = std::vector<GameData::EventParam>;

    // One entry per reporting call.
    struct Receiver {
        void (*Event)(std::string_view eventName);
        void (*EventWithParameters)(std::string_view eventName, const Parameters& parameters);
        void (*UserProperty)(std::string_view name, std::string_view value);
        void (*NumberUserProperty)(std::string_view name, std::int64_t value);
        void (*CustomKey)(std::string_view key, std::string_view value);
        void (*Exception)(const std::exception& exception);
        void (*CapturedException)(std::exception_ptr exception);
        void (*AttributionEvent)(std::string_view eventName, const Parameters& parameters);
    };

    Reporting() = delete;

    static void Fill(const Receiver& receiver);

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const Parameters& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserProperty(std::string_view name, std::int64_t value);
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    // An event for the attribution service (GameData::AppsFlyer::LogEvent).
    static void LogAttributionEvent(std::string_view eventName, const Parameters& parameters);
};

}  // namespace Lanmere::Corvane::Core::Internal
