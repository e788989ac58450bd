#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::GameData::Internal {

// What the SDK does with one remotely configured user property: send it to the analytics service as
// a user property, report each change as an event, and attach its value to the events named (or
// matched as name patterns) by targetEvents. Missing members read as false and none.
struct UserPropertyConfig {
    bool isProperty = false;
    bool logChanges = false;
    std::optional<std::vector<std::string>> targetEvents;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("isProperty", isProperty);
        v("logChanges", logChanges);
        v("targetEvents", targetEvents);
    }
};

}  // namespace Lanmere::Corvane::GameData::Internal
