#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::GameData {

// Sums up one play session: its ad and purchase revenue, the seconds spent in interstitial and
// rewarded ads (at most 120 and 180 per ad), the seconds of completed levels and the frame-rate
// tracker's figures, each kept in the preference store at every change so that a killed process is
// still summed up. When the next session starts it sends "Session_Summary" with 13 parameters to
// analytics and, five seconds of real time later, the revenue to the attribution service, then
// starts from zero. The first session ever is never summed up on its own: it merges into the next.
// Process-wide, main thread only.
class SessionSummarizer {
public:
    static constexpr std::string_view FIRST_LEVEL_KEY = "CRV.Session.FirstLevel";
    static constexpr std::string_view AD_REVENUE_KEY = "CRV.Session.AdRevenue";
    static constexpr std::string_view IAP_REVENUE_KEY = "CRV.Session.IAPRevenue";
    static constexpr std::string_view INTERSTITIAL_DURATION_KEY = "CRV.Session.InterDuration";
    // Differs in letter case from the others; stored data uses exactly this key.
    static constexpr std::string_view REWARDED_DURATION_KEY = "Crv.Session.RewardedDuration";
    static constexpr std::string_view LEVEL_DURATION_KEY = "CRV.Session.LevelDuration";
    static constexpr std::string_view AVERAGE_FPS_KEY = "CRV.Session.AverageFPS";
    static constexpr std::string_view UNSTABLE_DURATION_KEY = "CRV.Session.UnstableDuration";
    static constexpr std::string_view SPIKE_COUNT_KEY = "CRV.Session.SpikeCount";

    static constexpr float MAX_REWARDED_DURATION = 180;
    static constexpr float MAX_INTERSTITIAL_DURATION = 120;
    static constexpr float ATTRIBUTION_DELAY = 5;
    static constexpr std::string_view LEVEL_ADVANCED_EVENT = "level_advanced";

    SessionSummarizer() = delete;

    // Start-up step (late phase); sends the summary at once when this start began a new session.
    static void Init();
    // Sends the summary of the session that ended and resets the accumulators (nothing in the
    // first session ever).
    static void LogSummary();
    // The sent "level_advanced" event's parameters: its first "dur" (seconds) adds to the level time.
    static void AddLevelDuration(const std::vector<EventParam>& parameters);

    static std::int32_t FirstLevel();
    static void SetFirstLevel(std::int32_t value);
    static float AdRevenue();
    static void SetAdRevenue(float value);
    static float IAPRevenue();
    static void SetIAPRevenue(float value);
    static float InterstitialDuration();
    static void SetInterstitialDuration(float value);
    static float RewardedVideoDuration();
    static void SetRewardedVideoDuration(float value);
    static float LevelDuration();
    static void SetLevelDuration(float value);
    static float AverageFPS();
    static void SetAverageFPS(float value);
    static float UnstableDuration();
    static void SetUnstableDuration(float value);
    static std::int32_t SpikeCount();
    static void SetSpikeCount(std::int32_t value);

    static std::string GetServiceLog();

    // Test fixtures: stops following (the stored keys stay).
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
