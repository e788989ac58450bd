#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools {

// The ad-avoidance penalty level: None 0, Green 1, Yellow 2, Red 3, Black 4.
enum class Penalty : std::int32_t { None = 0, Green = 1, Yellow = 2, Red = 3, Black = 4 };

// Some players switch the network off to play without interstitials. Over the last sessions the
// penalty counts the interstitial occasions lost to a missing connection and those that were not,
// and turns the watched share into a level against the remote thresholds ("CRV_penalty"): the number
// of thresholds the share is below. It arises only while offline (the status never changes while
// online, and a returning connection sets None at once), only once the kept sessions are as many as
// the session limit, and only from the minimum level on; a purchaser is never penalised (a purchase
// ends it for the process, and a player with purchase revenue counts nothing from the next start).
// The per-session counts are kept under "CRV.MissedInterstitialData" and
// "CRV.WatchedInterstitialData", oldest first, stored at each pause once changed. Status listeners
// come as a scene-scoped list, emptied at every scene unload, and a persistent one. Main thread.
class PenaltyManager {
public:
    using StatusListener = Listener<void(Penalty)>;

    PenaltyManager() = delete;

    static constexpr std::string_view RC_KEY = "CRV_penalty";
    static constexpr std::string_view MISSED_INTERSTITIAL_DATA_KEY = "CRV.MissedInterstitialData";
    static constexpr std::string_view WATCHED_INTERSTITIAL_DATA_KEY = "CRV.WatchedInterstitialData";

    // Start-up (late phase), once per process.
    static void Init();

    static Penalty Status();
    // An interstitial occasion the player did not avoid (shown, or no fill).
    static void RegisterInterstitialWatched();
    // An interstitial occasion lost to a missing connection.
    static void RegisterInterstitialMissed();
    // After every purchase: no penalty any more in this process.
    static void RegisterInAppPurchase();
    // Watched ÷ (missed + watched) over the kept sessions; 1 when nothing was missed.
    static float GetWatchedInterstitialRatio();
    // The admin override; None returns to normal evaluation.
    static void ForcePenaltyStatus(Penalty status);

    static void AddListener(const StatusListener& listener);
    static void RemoveListener(const StatusListener& listener);
    static void AddPersistentListener(const StatusListener& listener);
    static void RemovePersistentListener(const StatusListener& listener);

    // What the counting keeps (tests, the admin panel).
    static std::int32_t SessionCount();
    static const std::vector<std::int32_t>& MissedInterstitialData();
    static const std::vector<std::int32_t>& WatchedInterstitialData();

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
