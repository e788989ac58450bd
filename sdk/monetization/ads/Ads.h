#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/AdType.h"

namespace Lanmere::Corvane::Monetization {

struct MediationConfig;

// The SDK's door to advertising. It shows no ad itself: per request it hands out the banner,
// interstitial or rewarded controller of the mediation rule, among those active for the player now,
// whose loaded ad is worth most after the rule's multiplier. Behind it sit one ad manager per
// mediation, found in the type registry by class and module name and made once per process
// (the placeholder manager where a mediation's adapter is not in the build), and per ad type an
// ordered list of rule wrappers. EarlyInit installs placeholder rules, so that every accessor
// answers from the first frame; Init (after consent) reads the remote rules, builds the ad managers
// and follows the player state that gates ads. Main thread.
class Ads {
public:
    Ads() = delete;

    static constexpr std::string_view LAST_EVENT_KEY = "last_corvane_event";
    // The root namespace of the ad-manager classes.
    static constexpr std::string_view MANAGER_NAMESPACE = "Lanmere.Corvane.Monetization.Internal";
    static constexpr std::string_view DEFAULT_MEDIATION = "Placeholder";

    // The best active controller of the type, selected anew on every call; none, with the error
    // "No active <Type> configurations found!", when no rule is active.
    static Internal::IBannerController* Banner();
    static Internal::IInterstitialController* Interstitial();
    static Internal::IRewardedController* RewardedVideo();
    // The rewarded-interstitial controller: the one set, else the process's single one.
    static Internal::IRewardedInter* RewardedInter();
    static void SetRewardedInter(Internal::IRewardedInter* controller);

    static std::int32_t BannerMinimumLevel();
    static std::int32_t BannerMinimumDays();
    static bool IsBannerConstraintLogicOr();
    static std::int32_t InterstitialMinimumLevel();
    static std::int32_t InterstitialMinimumDays();
    static bool IsInterConstraintLogicOr();

    static void EarlyInit();
    static void Init();
    // Rebuilds the rules and wrappers from the remote configuration, then reloads the components.
    static void InitAdManagers();
    // Rebuilds from the given rules (the admin panel's forced mediation).
    static void InitAdManagers(const MediationConfig& config);
    // Lets every bound ad manager re-decide its components, per type, once per manager.
    static void ReloadAdComponents();
    static void PrepareForLowLevelInterstitial();
    // Opens the test panel of the first ad manager whose key contains the name (any case).
    static void ShowTestSuite(std::string_view mediation);
    // The ad manager of a mediation name: the registered adapter, else the first of "max" and
    // "admob" in the build, else the placeholder manager. Each exists once per process.
    static Internal::IAdManager& GetAdManager(std::string_view mediationName);

    // Set by the controllers when a full-screen ad starts; read to label revenue reports.
    static AdType LastShownFullscreenAdType();
    static void SetLastShownFullscreenAdType(AdType type);
    static bool LowLevelInterstitialPreparation();
    // True while that type runs more than one mediation with their multi-mediation ad units set.
    static bool BannerMultipleMediation();
    static bool InterstitialMultipleMediation();
    static bool RewardedMultipleMediation();

    // The wrapper counts (tests, the admin panel).
    static std::size_t BannerRuleCount();
    static std::size_t InterstitialRuleCount();
    static std::size_t RewardedRuleCount();

    // Ends the ad layer while the services it reaches still live, before the process's static objects
    // go: the rule wrappers, then the ad managers (whose banner controllers take their bottom areas
    // off the ad penalty's listeners), and the player state it follows. Accessors called later answer
    // from a fresh placeholder manager, as before EarlyInit.
    static void Shutdown();

    // Test fixtures: no wrappers, no managers but the placeholder, nothing followed.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization
