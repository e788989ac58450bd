/*
 * Listens to the player's progress and sends one large analytics event when the new value equals a
 * configured level. Init registers the listener once; a progress change then passes the level
 * check and goes on to LogSummary, which reads the device, ad, session and connection figures at
 * that moment. The registration flag is the only state kept here, so nothing in this code records
 * which levels have already been reported.
 */
#include "sdk/trackers/ProgressiveReportLogger.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/connectivity/ConnectionTracker.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/ads/PenaltyManager.h"

namespace Lanmere::Corvane::GameData {
namespace {

bool& ProgressiveReportLoggerFollowing() {
    static bool following = false;
    return following;
}

Core::UserData::ProgressListener ProgressiveReportLoggerProgressHook() {
    return Platform::MakeListener(&ProgressiveReportLogger::OnProgressAction, "OnProgressAction");
}


}  // namespace

void ProgressiveReportLogger::Init() {
    // A second registration could run the level check twice for one progress change, and so send
    // the report twice.
    if (ProgressiveReportLoggerFollowing()) return;
    ProgressiveReportLoggerFollowing() = true;
    Core::UserData::AddProgressListener(ProgressiveReportLoggerProgressHook());
}

void ProgressiveReportLogger::OnProgressAction(std::int32_t progress) {
    const auto* config = Core::CorvaneData::Instance();
    if (config == nullptr) return;
    // The match is exact, not a crossing: with levels 10 and 50, a progress of 10 sends a report,
    // while a step from 9 to 11 sends none.
    const auto& levels = config->ProgressiveReportLevels;
    if (std::find(levels.begin(), levels.end(), progress) != levels.end()) LogSummary();
}

void ProgressiveReportLogger::LogSummary() {
    using Tools::NativeData;
    const float appBytes = NativeData::AppSize();
    const float dataBytes = NativeData::DataSize();
    const float cacheBytes = NativeData::CacheSize();
    // Gives up only when all three sizes are zero; a single nonzero size is enough to go on.
    if (appBytes == 0 && dataBytes == 0 && cacheBytes == 0) return;
    const float allPrefsBytes = NativeData::AllPrefsFileSize();
    const float prefsBytes = NativeData::PrefsFileSize();
    const std::int32_t prefsCount = NativeData::PrefsCount();
    // The preference figures are tested on their own, so storage sizes alone do not lead to a
    // report.
    if (allPrefsBytes == 0 && prefsBytes == 0 && prefsCount == 0) return;

    std::vector<EventParam> parameters = {
        EventParam("player_prefs_bytes", prefsBytes),
        EventParam("all_player_prefs_bytes", allPrefsBytes),
        EventParam("player_prefs_count", prefsCount),
        EventParam("app_bytes", appBytes),
        EventParam("data_bytes", dataBytes),
        EventParam("cache_bytes", cacheBytes),
        EventParam("watched_inter_ratio", Tools::PenaltyManager::GetWatchedInterstitialRatio()),
        EventParam("active_day_count", Core::SessionTracker::GetActiveDayCount()),
        EventParam("total_time_spent", Core::SessionTracker::TotalTimeSpent()),
        EventParam("progress", Core::UserData::GetProgress()),
        EventParam("banner_ad_count", Analytics::GetImpressionCount(AdType::Banner)),
        EventParam("inter_ad_count", Analytics::GetImpressionCount(AdType::Inter)),
        EventParam("rewarded_ad_count", Analytics::GetImpressionCount(AdType::Rewarded)),
        EventParam("no_internet_ratio", Core::ConnectionTracker::GetOfflineRatio()),
    };
    const float substituteBytes = NativeData::SubstitutePrefsFileSize();
    const std::int32_t substituteCount = NativeData::SubstitutePrefsCount();
    // The two values travel as a pair: a size of 0 with a count of 3 still sends both, and two
    // zeros leave both out.
    if (substituteBytes != 0 || substituteCount != 0) {
        parameters.emplace_back("substitute_player_prefs_bytes", substituteBytes);
        parameters.emplace_back("substitute_player_prefs_count", substituteCount);
    }
    Analytics::LogEvent("progressive_report", parameters);
}

void ProgressiveReportLogger::ResetForTests() {
    if (ProgressiveReportLoggerFollowing()) Core::UserData::RemoveProgressListener(ProgressiveReportLoggerProgressHook());
    ProgressiveReportLoggerFollowing() = false;
}

}  // namespace Lanmere::Corvane::GameData
