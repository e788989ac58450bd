#pragma once

#include <cstdint>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// With a control on, interstitials (banners) stay off while the days since the app's first open are
// fewer than the start day. Read from "interstitial_banner_day_config".
struct InterstitialBannerDayConfig {
    bool interDayControl = false;
    std::int32_t interStartDay = 0;
    bool bannerDayControl = false;
    std::int32_t bannerStartDay = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("interDayControl", interDayControl, Lanmere::Corvane::Tools::JsonAlias("InterDayControl"));
        v("interStartDay", interStartDay, Lanmere::Corvane::Tools::JsonAlias("InterStartDay"));
        v("bannerDayControl", bannerDayControl, Lanmere::Corvane::Tools::JsonAlias("BannerDayControl"));
        v("bannerStartDay", bannerStartDay, Lanmere::Corvane::Tools::JsonAlias("BannerStartDay"));
    }
};

}  // namespace Game
