/*
 * Collects figures about the running session and sends them as one "Session_Summary" when the next
 * session begins. Listeners for revenue, pauses, frame stability and level events feed counters
 * that live in the preference store, so they outlast the end of the process. LogSummary copies the
 * counters, resets them and then sends the copies, first to analytics and after a delay, with the
 * ad revenue alone, to the attribution service. Init must have registered the listeners before
 * anything is counted.
 */
#include "sdk/trackers/SessionSummarizer.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/trackers/FPSTracker.h"
#include "sdk/trackers/RevenueTracker.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Core::AppPauseTracker;
using Core::PauseReason;
using Core::SessionTracker;

using Platform::Engine::Prefs;

bool& SessionSummarizerFollowing() {
    static bool following = false;
    return following;
}

// RevenueTracker also announces ad kinds outside its totals; those reach the default case and stay
// out of the session figures.
void AddSessionRevenue(RevenueType type, float revenue) {
    switch (type) {
        case RevenueType::Banner:
        case RevenueType::Inter:
        case RevenueType::Rewarded: SessionSummarizer::SetAdRevenue(SessionSummarizer::AdRevenue() + revenue); break;
        case RevenueType::IAP: SessionSummarizer::SetIAPRevenue(SessionSummarizer::IAPRevenue() + revenue); break;
        default: break;
    }
}

// Counts when a pause reason is removed, as only then is the length of the pause known. Each ad
// adds at most the cap for its kind, so one very long pause cannot dominate the sum. Other pause
// reasons add nothing.
void CalculateAdDuration(PauseReason reason, bool added) {
    if (added) return;
    const float seconds = AppPauseTracker::TimeSinceLastInternalPause();
    if (reason == PauseReason::RewardedVideo) {
        SessionSummarizer::SetRewardedVideoDuration(SessionSummarizer::RewardedVideoDuration() +
                                                    std::min(seconds, SessionSummarizer::MAX_REWARDED_DURATION));
    } else if (reason == PauseReason::Interstitial) {
        SessionSummarizer::SetInterstitialDuration(SessionSummarizer::InterstitialDuration() +
                                                   std::min(seconds, SessionSummarizer::MAX_INTERSTITIAL_DURATION));
    }
}

// Overwrites the stored figures instead of adding to them, because FPSTracker is asked for its
// current totals each time. The flag is ignored, so a change in either direction saves a snapshot.
void SavePerformanceMetrics(bool) {
    SessionSummarizer::SetAverageFPS(static_cast<float>(FPSTracker::AverageFPS()));
    SessionSummarizer::SetSpikeCount(FPSTracker::SpikeCount());
    SessionSummarizer::SetUnstableDuration(static_cast<float>(FPSTracker::TotalUnstableDuration()));
}

// This and the hooks below rebuild their listener from the same function and name for adding and
// for removing; both uses have to go through the same hook.
RevenueTracker::RevenueAddedListener RevenueHook() { return Platform::MakeListener(&AddSessionRevenue, "AddSessionRevenue"); }
Listener<void(PauseReason, bool)> PauseReasonHook() {
    return Platform::MakeListener(&CalculateAdDuration, "CalculateAdDuration");
}
FPSTracker::StabilityListener StabilityHook() {
    return Platform::MakeListener(&SavePerformanceMetrics, "SavePerformanceMetrics");
}
Analytics::EventSentListener LevelHook() {
    return Platform::MakeListener(&SessionSummarizer::AddLevelDuration, "AddLevelDuration");
}
SessionTracker::Action SessionSummarizerSessionHook() { return Platform::MakeListener(&SessionSummarizer::LogSummary, "LogSummary"); }

// The value rounded to five decimals, ties to the even neighbour.
double RoundToFiveDecimals(double value) { return std::nearbyint(value * 100000.0) / 100000.0; }

// Numbers are cast and text is parsed, so "12.5" gives 12.5. Text that does not parse, or a value
// of another type, gives 0 and leaves a sum unchanged.
float ParamAsFloat(const EventParam::ParamValue& value) {
    return std::visit(
        [](const auto& v) -> float {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<float>(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return Platform::NumberText::TryParseSingle(v).value_or(0.0f);
            } else {
                return 0.0f;
            }
        },
        value);
}

}  // namespace

void SessionSummarizer::Init() {
    // A stored 0 stands for not set yet. Any other value belongs to a session still being counted
    // and must survive a restart, since LogSummary reports it as the first level.
    if (FirstLevel() == 0) SetFirstLevel(Core::UserData::GetProgress());
    if (!SessionSummarizerFollowing()) {
        SessionSummarizerFollowing() = true;
        RevenueTracker::AddRevenueAddedListener(RevenueHook());
        AppPauseTracker::AddPersistentPauseReasonChangedListener(PauseReasonHook());
        FPSTracker::AddStabilityChangedListener(StabilityHook());
        Analytics::AddEventSentListener(LEVEL_ADVANCED_EVENT, LevelHook());
        SessionTracker::AddSessionStartListener(SessionSummarizerSessionHook());
    }
    // The listener hears only session starts that come after its registration, so a session that
    // is already new at this point is handled by a direct call.
    if (SessionTracker::IsNewSession()) LogSummary();
}

void SessionSummarizer::LogSummary() {
    // There is no earlier session to report. The return comes before the reset, so anything
    // already counted is kept for the first summary that is sent.
    if (SessionTracker::IsFirstSessionEver()) return;
    const std::int32_t progress = Core::UserData::GetProgress();
    const std::int32_t activeDays = SessionTracker::GetActiveDayCount();
    // The values are copied into locals because the setters below clear the stored ones before the
    // event is built.
    const std::int32_t firstLevel = FirstLevel();
    const float adRevenue = AdRevenue();
    const float iapRevenue = IAPRevenue();
    const float interDuration = InterstitialDuration();
    const float rewardedDuration = RewardedVideoDuration();
    const float levelDuration = LevelDuration();
    const float averageFps = AverageFPS();
    const std::int32_t spikes = SpikeCount();
    const float unstable = UnstableDuration();
    const float previousLength = SessionTracker::PreviousSessionLength();

    // Resetting before sending means that whatever a listener adds during LogEvent counts for the
    // new session instead of being wiped.
    SetInterstitialDuration(0);
    SetRewardedVideoDuration(0);
    SetLevelDuration(0);
    SetAdRevenue(0);
    SetIAPRevenue(0);
    SetAverageFPS(0);
    SetSpikeCount(0);
    SetUnstableDuration(0);
    // The level that closes one session opens the next: a summary with f_lvl 12 and l_lvl 17 is
    // followed by one that starts at 17.
    SetFirstLevel(progress);

    Analytics::LogEvent("Session_Summary", {EventParam("value", adRevenue), EventParam("value_iap", iapRevenue),
                                            EventParam("currency", "USD"), EventParam("dur", previousLength),
                                            EventParam("f_lvl", firstLevel), EventParam("l_lvl", progress),
                                            EventParam("uday", activeDays), EventParam("inter_dur", interDuration),
                                            EventParam("rewarded_dur", rewardedDuration),
                                            EventParam("level_dur", levelDuration), EventParam("fps", averageFps),
                                            EventParam("spike", spikes), EventParam("unstable_dur", unstable)});
    // Widening a float to double brings out stray digits, as in 0.10000000149 for 0.1; rounding to
    // five decimals gives 0.1 again. An amount of 0.123456 becomes 0.12346.
    const double attributed = RoundToFiveDecimals(adRevenue);
    // The amount is captured by copy, since the stored ad revenue is already back at 0 when the
    // delayed call runs.
    Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
        [attributed] {
            AppsFlyer::LogEvent("Session_Summary", {EventParam("af_revenue", attributed), EventParam("af_currency", "USD")});
        },
        ATTRIBUTION_DELAY);
}

// Runs for each LEVEL_ADVANCED_EVENT sent and adds the first parameter with the duration key. An
// event without that key changes nothing.
void SessionSummarizer::AddLevelDuration(const std::vector<EventParam>& parameters) {
    const auto it = std::find_if(parameters.begin(), parameters.end(),
                                 [](const EventParam& p) { return p.Key() == Analytics::LEVEL_DURATION_PARAM_KEY; });
    if (it != parameters.end()) SetLevelDuration(LevelDuration() + ParamAsFloat(it->Value()));
}

// The accessors from here on go straight to the preference store without a copy in memory, and an
// absent key reads as 0. Adding to a counter is therefore a read followed by a write.
std::int32_t SessionSummarizer::FirstLevel() { return Prefs().GetInt(FIRST_LEVEL_KEY, 0); }
void SessionSummarizer::SetFirstLevel(std::int32_t value) { Prefs().SetInt(FIRST_LEVEL_KEY, value); }
float SessionSummarizer::AdRevenue() { return Prefs().GetFloat(AD_REVENUE_KEY, 0); }
void SessionSummarizer::SetAdRevenue(float value) { Prefs().SetFloat(AD_REVENUE_KEY, value); }
float SessionSummarizer::IAPRevenue() { return Prefs().GetFloat(IAP_REVENUE_KEY, 0); }
void SessionSummarizer::SetIAPRevenue(float value) { Prefs().SetFloat(IAP_REVENUE_KEY, value); }
float SessionSummarizer::InterstitialDuration() { return Prefs().GetFloat(INTERSTITIAL_DURATION_KEY, 0); }
void SessionSummarizer::SetInterstitialDuration(float value) { Prefs().SetFloat(INTERSTITIAL_DURATION_KEY, value); }
float SessionSummarizer::RewardedVideoDuration() { return Prefs().GetFloat(REWARDED_DURATION_KEY, 0); }
void SessionSummarizer::SetRewardedVideoDuration(float value) { Prefs().SetFloat(REWARDED_DURATION_KEY, value); }
float SessionSummarizer::LevelDuration() { return Prefs().GetFloat(LEVEL_DURATION_KEY, 0); }
void SessionSummarizer::SetLevelDuration(float value) { Prefs().SetFloat(LEVEL_DURATION_KEY, value); }
float SessionSummarizer::AverageFPS() { return Prefs().GetFloat(AVERAGE_FPS_KEY, 0); }
void SessionSummarizer::SetAverageFPS(float value) { Prefs().SetFloat(AVERAGE_FPS_KEY, value); }
float SessionSummarizer::UnstableDuration() { return Prefs().GetFloat(UNSTABLE_DURATION_KEY, 0); }
void SessionSummarizer::SetUnstableDuration(float value) { Prefs().SetFloat(UNSTABLE_DURATION_KEY, value); }
std::int32_t SessionSummarizer::SpikeCount() { return Prefs().GetInt(SPIKE_COUNT_KEY, 0); }
void SessionSummarizer::SetSpikeCount(std::int32_t value) { Prefs().SetInt(SPIKE_COUNT_KEY, value); }

// The session length shown is SessionLength plus both ad durations: 600 with 30 and 45 gives 675.
// The other session figures are those collected since the last reset.
std::string SessionSummarizer::GetServiceLog() {
    using Platform::NumberText::ToString;
    return "current level: " + std::to_string(Core::UserData::GetProgress()) +
           "\nactive day count: " + std::to_string(SessionTracker::GetActiveDayCount()) +
           "\nsession length: " + ToString(SessionTracker::SessionLength() + InterstitialDuration() + RewardedVideoDuration()) +
           "\nsession first level: " + std::to_string(FirstLevel()) + "\nsession ad revenue: " + ToString(AdRevenue()) +
           "\nsession iap revenue: " + ToString(IAPRevenue()) +
           "\nsession interstitial duration: " + ToString(InterstitialDuration()) +
           "\nsession rewarded duration: " + ToString(RewardedVideoDuration()) +
           "\nsession level duration: " + ToString(LevelDuration()) + "\naverage fps: " + ToString(AverageFPS()) +
           "\nspike count: " + std::to_string(SpikeCount()) + "\ntotal unstable duration: " + ToString(UnstableDuration());
}

// Removes the five listeners only if Init added them. The stored counters are left as they are.
void SessionSummarizer::ResetForTests() {
    if (SessionSummarizerFollowing()) {
        RevenueTracker::RemoveRevenueAddedListener(RevenueHook());
        AppPauseTracker::RemovePersistentPauseReasonChangedListener(PauseReasonHook());
        FPSTracker::RemoveStabilityChangedListener(StabilityHook());
        Analytics::RemoveEventSentListener(LEVEL_ADVANCED_EVENT, LevelHook());
        SessionTracker::RemoveSessionStartListener(SessionSummarizerSessionHook());
    }
    SessionSummarizerFollowing() = false;
}

}  // namespace Lanmere::Corvane::GameData
