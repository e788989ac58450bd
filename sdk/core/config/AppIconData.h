#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// The icons of the maker's apps: an app's iOS bundle id → the resource path of its icon image.
// Part of ResourceData; the cross-promotion list takes each app's icon from it.
class AppIconData {
public:
    std::map<std::string, std::string> Icons;

    // The icon of the app, or nullptr.
    const std::string* Find(std::string_view iOSBundleId) const {
        const auto found = Icons.find(std::string(iOSBundleId));
        return found != Icons.end() ? &found->second : nullptr;
    }

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("Icons", Icons);
    }
};

}  // namespace Lanmere::Corvane::Core
