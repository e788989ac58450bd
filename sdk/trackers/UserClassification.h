#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/trackers/RevenueTracker.h"

namespace Lanmere::Corvane::GameData {

// The player's early value class.
enum class EarlyUserClass : std::int32_t { None = 0, Normal = 1, Potential = 2, Buyer = 3, Subscriber = 4 };
// The player's eCPM class from the first rewarded fill.
enum class UserEcpmClass : std::int32_t { Low = 0, Mid = 1, High = 2 };

// Gives each player an early value class from the first signals of their worth: a purchase (Buyer,
// or Subscriber with an active subscription), an attribution campaign aimed at buyers or a first
// rewarded fill above the country's threshold (Potential), or more than 20 sessions without either
// (Normal); and an eCPM class from that first rewarded fill. Both go to analytics as the user
// properties "e_class" and "ecpm_class"; the first rewarded and interstitial fills are reported as
// "first_ad_fill". Alongside, it keeps the ad revenue of the last days with a session (days since
// first open, ascending; entries older than today - 8 are dropped when a new day is added), saved
// at every pause. Process-wide, main thread only.
class UserClassification {
public:
    static constexpr std::string_view DAYS_KEY = "CRV.UserClass.Days";
    static constexpr std::string_view REVENUE_KEY = "CRV.UserClass.Revenue";
    static constexpr std::string_view EARLY_CLASS_KEY = "CRV.UserClass.EarlyClass";
    static constexpr std::string_view FIRST_REWARDED_FILL_KEY = "CRV.UserClass.FirstRwdRevenue";
    static constexpr std::string_view FIRST_INTER_FILL_KEY = "CRV.UserClass.FirstIntRevenue";
    // The rewarded-fill threshold of a country without configured levels.
    static constexpr float DEFAULT_THRESHOLD = 0.072f;
    static constexpr std::int32_t SESSION_LIMIT = 20;
    static constexpr std::int32_t KEPT_DAYS = 8;

    UserClassification() = delete;

    // Start-up step (late phase).
    static void Init();

    static EarlyUserClass EarlyClass();
    static UserEcpmClass EcpmClass();
    // The stored first fills; the lowest finite float when none is stored.
    static float GetFirstRewardedRevenue();
    static float GetFirstInterRevenue();
    static std::string GetServiceLog();

    // The attribution campaign's name arrived: one that contains "purchase" makes the player Potential.
    static void CheckCampaign(std::string_view campaignName);
    // The threshold a first rewarded fill is compared with, moving the eCPM class by the levels
    // (none or empty: the default; one: that level; two or more: the first two split Low, Mid, High).
    static float GetThreshold(float ecpm, const std::vector<float>* thresholds);

    // Test fixtures: unregisters the listeners and forgets the state (the stored keys stay).
    static void ResetForTests();
};

std::string_view ToString(EarlyUserClass value);

}  // namespace Lanmere::Corvane::GameData
