/*
 * Keeps the lifetime counters and turns them into achievement reports. A tracked event or a new
 * login day raises one counter and saves the record; the tiers are then compared with the counter,
 * and each ends as an unlock or a partial report through the derived class's
 * ReportAchievementProgress. LoadData has to come first, because counting, checking and saving all
 * return without effect while there is no record.
 */
#include "game/profile/achievements/BaseAchievementService.h"

#include <exception>

#include "game/profile/achievements/AchievementFamilies.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

Platform::Engine::PreferenceStore& AchievementPrefs() { return Platform::Engine::Application::Current().Preferences(); }

}  // namespace

bool BaseAchievementService::IsAchievementUnlocked(const std::string& achievementID) const {
    return _data && _data->UnlockedAchievements.contains(achievementID);
}

void BaseAchievementService::UnlockAchievementOnce(const std::string& achievementID) {
    if (!_data) {
        Platform::Engine::LogConsole::Warning(std::string(LogPrefix()) + " Cannot unlock achievement. Login tracking data is null.");
        return;
    }
    // CheckFamily comes here for every reached tier at each check, so this return spares tiers
    // passed long ago another report and another save.
    if (_data->UnlockedAchievements.contains(achievementID)) return;
    ReportAchievementProgress(achievementID, 100.0f);
    _data->UnlockedAchievements.insert(achievementID);
    SaveData();
}

// An id that is not in the table is worth 0, which is also the answer for every id until
// FillPointsTable has run.
std::int32_t BaseAchievementService::GetAchievementPoints(const std::string& achievementID) const {
    const auto found = _points.find(achievementID);
    return found != _points.end() ? found->second : 0;
}

void BaseAchievementService::TrackDailyQuestCompletion() { Track(AchievementFamilies::TASK_MASTER); }
void BaseAchievementService::TrackSetCompletion() { Track(AchievementFamilies::CHAPTER_ADVENTURER); }
void BaseAchievementService::TrackKintsugiVaseCollection() { Track(AchievementFamilies::KINTSUGI_MASTER); }
void BaseAchievementService::TrackKoiFishCollection() { Track(AchievementFamilies::KOI_FISH_COLLECTOR); }
void BaseAchievementService::TrackOwlCardCollection() { Track(AchievementFamilies::OWLS_LEGACY); }

void BaseAchievementService::Track(std::string_view familyName) {
    if (!_data) return;
    const AchievementFamily& family = AchievementFamilies::Of(familyName);
    // Counter is a pointer to a member of the record, so the family itself selects the field to
    // raise and one body serves all five events.
    ++((*_data).*family.Counter);
    // Saved before the check because CheckFamily saves only when a tier unlocks; a step between
    // two tiers would otherwise stay in memory.
    SaveData();
    CheckFamily(family);
}

void BaseAchievementService::FillPointsTable() { _points = AchievementFamilies::PointsTable(); }

void BaseAchievementService::LoadData() {
    const std::string text = AchievementPrefs().GetString(PreferenceKey(), "");
    if (text.empty()) {
        _data = LoginTrackingData{};
        SaveData();
        return;
    }
    try {
        _data = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<LoginTrackingData>(text);
    } catch (const std::exception& error) {
        // A damaged record starts afresh rather than leaving the achievements without one.
        Platform::Engine::LogConsole::Warning(std::string(LogPrefix()) + " Login tracking data unreadable: " + error.what());
        _data = LoginTrackingData{};
        SaveData();
    }
}

void BaseAchievementService::SaveData() {
    if (_data) AchievementPrefs().SetString(PreferenceKey(), Lanmere::Corvane::Tools::CorvaneJson::Serialize(*_data));
}

void BaseAchievementService::CheckDailyLogin() {
    if (!_data) return;
    const Platform::DateTime today = DateExtension::Today();
    // Only the calendar day is compared, so a second login on the same day counts nothing, and
    // coming back after a gap of four days still adds one.
    if (_data->LastLoginDate.Date().Ticks() == today.Date().Ticks()) return;
    _data->LastLoginDate = today;
    ++_data->TotalLoginDays;
    SaveData();
    // When the derived class answers no, the day is already counted and saved, and a later
    // CheckDaysLoggedIn can still act on it.
    if (ChecksDaysOnNewDay()) CheckDaysLoggedIn();
}

void BaseAchievementService::CheckDaysLoggedIn() { CheckFamily(AchievementFamilies::Of(AchievementFamilies::DAYS_LOGGED_IN)); }

void BaseAchievementService::CheckFamily(const AchievementFamily& family) {
    if (!_data) return;
    // The loop does not stop at the first unreached tier. With thresholds 5 and 10 and a counter
    // of 5, tier 0 unlocks and tier 1 is reported at 50.
    for (std::size_t tier = 0; tier < family.Thresholds.size(); ++tier) {
        const std::int32_t counter = (*_data).*family.Counter;
        const std::int32_t threshold = family.Thresholds[tier];
        if (counter >= threshold) {
            UnlockAchievementOnce(family.Key(tier));
        } else {
            ReportAchievementProgress(family.Key(tier), AchievementFamilies::Percent(counter, threshold));
        }
    }
}

}  // namespace Game
