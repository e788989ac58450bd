#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The recurring no-ads popup: shown even while the timed no-ads offer runs, on or off, days between
// offers, levels completed in the session before it opens, and the ads-seen bound under which it
// follows an interstitial. Read from "recurring_no_ads_popup_config".
struct NoAdConfig {
    bool OverrideTimedOffer = false;
    bool IsNoAdsEnabled = false;
    std::int32_t NoAdOfferDayInterval = 0;
    std::int32_t RequiredLevelCompleteCount = 0;
    std::int32_t PopupOpenCount = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("OverrideTimedOffer", OverrideTimedOffer);
        v("IsNoAdsEnabled", IsNoAdsEnabled);
        v("NoAdOfferDayInterval", NoAdOfferDayInterval);
        v("RequiredLevelCompleteCount", RequiredLevelCompleteCount);
        v("PopupOpenCount", PopupOpenCount);
    }
};

}  // namespace Game
