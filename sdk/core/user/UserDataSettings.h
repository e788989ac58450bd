#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// The values that mark the permanent no-ads and pro grants in the preference store ("CRV.NoAds",
// "CRV.Pro"). They are settings, not code: a configuration asset read from the packaged resource
// RESOURCE_PATH (Instance, nullptr while it is missing). They must never change once released, or
// earlier grants would stop reading as granted, and no log line shows them. A marker of 0 or less
// is no marker: nothing reads as granted under it, and nothing can be granted.
class UserDataSettings final : public detail::ConfigurationAsset<UserDataSettings> {
public:
    static constexpr std::string_view RESOURCE_PATH = "UserDataSettings";

    std::int32_t NoAdsMarker = 0;
    std::int32_t ProMarker = 0;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("NoAdsMarker", NoAdsMarker);
        v("ProMarker", ProMarker);
    }
};

}  // namespace Lanmere::Corvane::Core
