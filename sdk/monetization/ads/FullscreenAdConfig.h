#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Monetization {

// The remote records that pace full-screen ads: the interstitial record ("CRV_inter_config") and
// the background-interstitial record ("CRV_background_interstitial", the interstitial offered when
// the app comes back from the background). Refresh reads both again into fresh records, so a key
// removed remotely returns to its default; a missing or unreadable value gives the defaults. Each
// field reads from its own name first, else from its snake-case alias. Refresh also runs on every
// user-property change, followed from the first use. Main thread.
class FullscreenAdConfig {
public:
    FullscreenAdConfig() = delete;

    static constexpr std::string_view INTER_CONFIG_KEY = "CRV_inter_config";
    static constexpr std::string_view BACKGROUND_INTER_CONFIG_KEY = "CRV_background_interstitial";

    struct InterConfig {
        std::int32_t minLevel = 0;         // interstitials from this player level
        std::int32_t minRequiredDays = 0;  // whole days since first open before interstitials
        std::string constraintLogic = "AND";  // "OR" (any case): level or days suffices
        std::int32_t defaultInterval = 0;   // base cooldown, seconds
        std::int32_t intervalChange = 0;    // cooldown change per level step, seconds
        // Level step: 0 no change, -1 the step count is minus the level, else level ÷ this.
        std::int32_t intervalChangeLevelPeriod = 0;
        std::int32_t levelInterval = 0;     // levels between two interstitials
        std::int32_t minimumInterval = 0;   // floor of the cooldown, seconds
        bool firstSessionSkip = false;      // no interstitials in the first session ever
        std::int32_t maxInterPerSession = 0;  // per session; 0 or less: no cap
        bool resetCooldownAfterRewarded = false;
        bool disableB2B = false;

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("minLevel", minLevel, Tools::JsonAlias("min_level"));
            v("minRequiredDays", minRequiredDays, Tools::JsonAlias("min_required_days"));
            v("constraintLogic", constraintLogic, Tools::JsonAlias("constraint_logic"));
            v("defaultInterval", defaultInterval, Tools::JsonAlias("default"));
            v("intervalChange", intervalChange, Tools::JsonAlias("change"));
            v("intervalChangeLevelPeriod", intervalChangeLevelPeriod, Tools::JsonAlias("every_x_levels"));
            v("levelInterval", levelInterval, Tools::JsonAlias("level_interval"));
            v("minimumInterval", minimumInterval, Tools::JsonAlias("minimum"));
            v("firstSessionSkip", firstSessionSkip, Tools::JsonAlias("first_session_skip"));
            v("maxInterPerSession", maxInterPerSession, Tools::JsonAlias("max_inter_per_session"));
            v("resetCooldownAfterRewarded", resetCooldownAfterRewarded, Tools::JsonAlias("reset_cooldown_after_rewarded"));
            v("disableB2B", disableB2B, Tools::JsonAlias("disable_b2b"));
        }
    };

    struct BGInterConfig {
        std::int32_t requiredTime = 0;        // base seconds in the background
        std::int32_t requiredTimeChange = 0;  // change per level step, seconds
        std::int32_t requiredTimeChangeLevelPeriod = 0;  // level step, as every_x_levels above
        std::int32_t minimumRequiredTime = 0;  // floor when the change is negative
        std::int32_t maximumRequiredTime = 0;  // cap when the change is 0 or positive
        std::int32_t minimumLevel = 0;
        std::int32_t timeout = -1;  // seconds in the background beyond which none is shown; below 1: no limit
        std::set<std::string> restrictedScenes;  // scenes in which none is shown
        bool preBgInterScreenEnabled = false;

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("requiredTime", requiredTime, Tools::JsonAlias("required_time"));
            v("requiredTimeChange", requiredTimeChange, Tools::JsonAlias("required_time_change"));
            v("requiredTimeChangeLevelPeriod", requiredTimeChangeLevelPeriod, Tools::JsonAlias("every_x_levels"));
            v("minimumRequiredTime", minimumRequiredTime, Tools::JsonAlias("minimum_required_time"));
            v("maximumRequiredTime", maximumRequiredTime, Tools::JsonAlias("maximum_required_time"));
            v("minimumLevel", minimumLevel, Tools::JsonAlias("minimum_level"));
            v("timeout", timeout, Tools::JsonAlias("timeout"));
            v("restrictedScenes", restrictedScenes, Tools::JsonAlias("restrictions"));
            v("preBgInterScreenEnabled", preBgInterScreenEnabled, Tools::JsonAlias("pre_bg_inter_screen_enabled"));
        }
    };

    static void Refresh();
    // Refresh, whatever the property: remote values may vary with user properties.
    static void RefreshForUserProperty(std::string_view propertyName);

    // The number of level steps of a pacing record at this level: 0 for a period of 0, minus the
    // level for -1, else level ÷ period (integer division).
    static std::int32_t LevelSteps(std::int32_t level, std::int32_t period);

    // The current interstitial record's fields, as last refreshed.
    class InterstitialConfig {
    public:
        InterstitialConfig() = delete;
        static std::int32_t MinLevel();
        static std::int32_t MinRequiredDays();
        static std::int32_t DefaultInterval();
        static const std::string& ConstraintLogic();
        static std::int32_t IntervalChange();
        static std::int32_t IntervalChangeLevelPeriod();
        static std::int32_t LevelInterval();
        static std::int32_t MinimumInterval();
        static bool FirstSessionSkip();
        static std::int32_t MaxInterPerSession();
        static bool ResetCooldownAfterRewarded();
        static bool DisableB2B();
        // The cooldown in seconds at this level: max(minimum, default + change × steps).
        static std::int32_t Cooldown(std::int32_t level);
    };

    // The current background-interstitial record's fields, as last refreshed.
    class BackgroundInterConfig {
    public:
        BackgroundInterConfig() = delete;
        static std::int32_t RequiredTime();
        static std::int32_t RequiredTimeChange();
        static std::int32_t RequiredTimeChangeLevelPeriod();
        static std::int32_t MinimumRequiredTime();
        static std::int32_t MaximumRequiredTime();
        static std::int32_t MinimumLevel();
        static std::int32_t Timeout();
        static const std::set<std::string>& RestrictedScenes();
        static bool PreBgInterScreenEnabled();
        // The background seconds needed at this level: required + change × steps, no lower than the
        // minimum when the change is negative, else no higher than the maximum.
        static std::int32_t RequiredBackgroundTime(std::int32_t level);
        // No background interstitial while this scene is active.
        static bool IsRestricted(std::string_view sceneName);
        // IsRestricted for the engine's active scene.
        static bool IsActiveSceneRestricted();
    };

    // Test fixtures: the default records again; the user-property follow is made again on next use.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization
