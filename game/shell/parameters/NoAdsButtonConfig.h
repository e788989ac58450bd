#pragma once

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The no-ads toggle, the end-of-level and menu no-ads buttons, and whether they may show before the
// player has seen an ad. Read from "noads_button_config".
struct NoAdsButtonConfig {
    bool IsNoAdsToggleEnabled = false;
    bool IsNoAdsButtonEnabled = false;
    bool IsNoAdsMenuButtonEnabled = false;
    bool OverrideAdsSeenRequirement = false;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsNoAdsToggleEnabled", IsNoAdsToggleEnabled);
        v("IsNoAdsButtonEnabled", IsNoAdsButtonEnabled);
        v("IsNoAdsMenuButtonEnabled", IsNoAdsMenuButtonEnabled);
        v("OverrideAdsSeenRequirement", OverrideAdsSeenRequirement);
    }
};

}  // namespace Game
