#include "sdk/analytics/AppsFlyer.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {
namespace {

constexpr std::size_t kKeptEvents = 1000;  // the oldest is dropped past this

std::vector<AppsFlyer::Event>& Recorded() {
    static std::vector<AppsFlyer::Event> events;
    return events;
}

}  // namespace

void AppsFlyer::EarlyInit() { Core::Internal::EntryPoints::Record<AppsFlyer>("EarlyInit"); }

void AppsFlyer::Init() { Core::Internal::EntryPoints::Record<AppsFlyer>("Init"); }

void AppsFlyer::LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters) {
    auto& events = Recorded();
    if (events.size() >= kKeptEvents) events.erase(events.begin());
    events.push_back({std::string(eventName), parameters});
}

const std::vector<AppsFlyer::Event>& AppsFlyer::Events() { return Recorded(); }

void AppsFlyer::ResetForTests() { Recorded().clear(); }

}  // namespace Lanmere::Corvane::GameData
