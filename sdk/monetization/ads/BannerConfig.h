#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Monetization {

// How the blocked area at the bottom of the screen takes its height in pixels: None, no blocked
// area; PixelBased, `height` truncated; SafeAreaBased, the device's bottom safe inset; RatioBased,
// `height` × the screen height; BannerRelativeRatio, the safe area's relative height × the screen
// height × `height`, plus the bottom safe inset. Read by name in any letter case.
enum class BlockedAreaType : std::int32_t { None = 0, PixelBased = 1, SafeAreaBased = 2, RatioBased = 3, BannerRelativeRatio = 4 };

constexpr auto EnumMembers(BlockedAreaType) {
    return std::array{std::pair{BlockedAreaType::None, std::string_view("None")},
                      std::pair{BlockedAreaType::PixelBased, std::string_view("PixelBased")},
                      std::pair{BlockedAreaType::SafeAreaBased, std::string_view("SafeAreaBased")},
                      std::pair{BlockedAreaType::RatioBased, std::string_view("RatioBased")},
                      std::pair{BlockedAreaType::BannerRelativeRatio, std::string_view("BannerRelativeRatio")}};
}

struct BlockedAreaConfig {
    float height = 0;
    BlockedAreaType heightType = BlockedAreaType::None;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("height", height);
        v("heightType", heightType);
    }
};

// The banner area's look: an HTML colour text for its background, and whether the safe area may
// carry the soft and the hard ad-avoidance penalty skins.
struct BannerBackgroundConfig {
    std::string color = "#00000000";
    bool softPenalty = false;
    bool hardPenalty = false;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("color", color, Tools::JsonAlias("color"));
        v("softPenalty", softPenalty, Tools::JsonAlias("soft_penalty"));
        v("hardPenalty", hardPenalty, Tools::JsonAlias("hard_penalty"));
    }
};

// The remote banner record ("CRV_banner_config"). Each field reads from its own name first, else
// from its snake-case alias; a key missing from a present record takes the default.
struct BannerConfigInternal {
    std::int32_t bannerTimer = 10;   // refresh interval, seconds; applied when above 0
    bool adaptiveBanner = true;      // adaptive size across the safe width
    BlockedAreaConfig bannerBlocker;
    std::int32_t bannerMinLevel = 10;
    std::int32_t bannerMinDays = 0;
    std::string constraintConfig = "AND";  // "OR" (any case): level or days suffices
    bool bannerShift = false;
    std::int32_t bannerShiftRange = 0;     // device pixels either side of centre
    bool bannerRefreshOnClick = false;
    bool destroyOnRotate = true;
    BannerBackgroundConfig bannerBackground;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("bannerTimer", bannerTimer, Tools::JsonAlias("timer"));
        v("adaptiveBanner", adaptiveBanner, Tools::JsonAlias("adaptive_banner"));
        v("bannerBlocker", bannerBlocker, Tools::JsonAlias("blocker"));
        v("bannerMinLevel", bannerMinLevel, Tools::JsonAlias("min_level"));
        v("bannerMinDays", bannerMinDays, Tools::JsonAlias("min_days"));
        v("constraintConfig", constraintConfig, Tools::JsonAlias("constraint_config"));
        v("bannerShift", bannerShift, Tools::JsonAlias("shift"));
        v("bannerShiftRange", bannerShiftRange, Tools::JsonAlias("shift_range"));
        v("bannerRefreshOnClick", bannerRefreshOnClick, Tools::JsonAlias("refresh_on_click"));
        v("destroyOnRotate", destroyOnRotate, Tools::JsonAlias("destroy_on_rotate"));
        v("bannerBackground", bannerBackground, Tools::JsonAlias("background"));
    }
};

// The remote banner settings. Refresh reads "CRV_banner_config" with the configuration in force as
// the default, so a missing or unreadable value keeps it. Main thread.
class BannerConfig {
public:
    BannerConfig() = delete;

    static constexpr std::string_view RC_KEY = "CRV_banner_config";

    static void Refresh();

    static std::int32_t BannerTimer();
    static bool AdaptiveBanner();
    static const BlockedAreaConfig& BannerBlocker();
    static std::int32_t BannerMinLevel();
    static std::int32_t BannerMinDays();
    static const std::string& ConstraintConfig();
    static bool BannerShift();
    static std::int32_t BannerShiftRange();
    static bool BannerRefreshOnClick();
    static bool DestroyOnRotate();
    static const BannerBackgroundConfig& BannerBackground();

    // Test fixtures: the defaults again.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization
