#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::GameData {

// The SDK's door to the attribution service. This build has no attribution SDK: events are not
// sent but kept in the order they came (Events), so that tests and the admin panel can read what
// the SDK reported. Main thread.
class AppsFlyer {
public:
    AppsFlyer() = delete;

    struct Event {
        std::string Name;
        std::vector<EventParam> Parameters;
    };

    // The late start-up step (early set-up) and the post-consent step (start) of the attribution
    // SDK: with none in this build, each only notes its call.
    static void EarlyInit();
    static void Init();

    static void LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters);

    // What was given so far (the last 1000), oldest first.
    static const std::vector<Event>& Events();
    // Test fixtures: forgets the events.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
