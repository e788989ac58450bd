#pragma once

#include <cstdint>

#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// When the no-ads popup was last shown and how often, kept in the SDK's persistent data ("NoAdData",
// domain "Default").
struct NoAdData {
    Platform::DateTime OfferLastShownDate;
    std::int32_t OfferShownCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("OfferLastShownDate", OfferLastShownDate);
        v("OfferShownCount", OfferShownCount);
    }
};

}  // namespace Game
