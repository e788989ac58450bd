#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Monetization {

// The remote records that pace full-screen ads, as far as the SDK core reads them: the interstitial
// record ("CRV_inter_config") and the background-interstitial record ("CRV_background_interstitial").
// Refresh reads both again into fresh records; a key without a readable value gives the defaults.
// Each field reads from its own name or, failing that, from the remote key's snake-case name. Main
// thread.
class FullscreenAdConfig {
public:
    FullscreenAdConfig() = delete;

    static constexpr std::string_view INTER_CONFIG_KEY = "CRV_inter_config";
    static constexpr std::string_view BACKGROUND_INTER_CONFIG_KEY = "CRV_background_interstitial";

    struct InterConfig {
        bool firstSessionSkip = false;  // no interstitials in the first session ever

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("firstSessionSkip", firstSessionSkip, Tools::JsonAlias("first_session_skip"));
        }
    };

    struct BGInterConfig {
        std::int32_t timeout = -1;  // seconds in the background beyond which none is shown; below 1: no limit

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("timeout", timeout, Tools::JsonAlias("timeout"));
        }
    };

    static void Refresh();

    // The current interstitial record's fields, as last refreshed.
    class InterstitialConfig {
    public:
        InterstitialConfig() = delete;
        static bool FirstSessionSkip();
    };

    // The current background-interstitial record's fields, as last refreshed.
    class BackgroundInterConfig {
    public:
        BackgroundInterConfig() = delete;
        static std::int32_t Timeout();
    };

    // Test fixtures: the default records again.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization
