#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

enum class AnalyticsPopupType : std::int32_t;
enum class AnalyticsScreenType : std::int32_t;
struct ConsumableItemChangedEvent;

// The test seam of the analytics event dispatcher: while a recorder is set (a test's,
// game/tests/support/RecordedAnalytics.h), the dispatcher tells it the reports it keeps no trace of
// otherwise, in call order: level starts, language changes, stuck levels, arena starts, popup
// openings, back-key uses, screen views and the explore gallery's and calm view's events (as
// "name key=value …" lines). The game sets none, so that a long session keeps nothing of what it
// reported. Process-wide; main thread only.
class AnalyticsRecorder {
public:
    virtual void LevelStarted(std::int32_t levelIndex, const std::string& levelSuffix) = 0;
    virtual void LanguageChanged(const std::string& previousLanguage, const std::string& newLanguage,
                                 const std::string& screen) = 0;
    virtual void LevelStuck(std::int32_t cellX, std::int32_t cellY, std::int32_t wordsCount) = 0;
    virtual void ArenaStarted(std::int32_t arenaMode) = 0;
    virtual void PopupOpened(AnalyticsPopupType popupType) = 0;
    virtual void BackButtonUsed(const std::string& scene) = 0;
    virtual void ScreenViewed(AnalyticsScreenType screen) = 0;
    virtual void ExploreEventSent(const std::string& line) = 0;
    // A weekly event's report (plant growing, vase repair) as "name key=value …", in sent order.
    virtual void SeasonalEventSent(const std::string& /*line*/) {}
    // A report of the daily quest popup and its koi ("koi_popup_opened reason=normal"), in sent order.
    virtual void KoiEventSent(const std::string& /*line*/) {}
    // The play streak's and the welcome-back reward's reports, as "name key=value …", in sent order.
    virtual void RetentionEventSent(const std::string& /*line*/) {}
    // A tutorial's start or end, or the tutorial level intro's start or skip, as "name key=value …".
    virtual void TutorialEventSent(const std::string& /*line*/) {}
    // A currency change reported straight to analytics, and a new daily card to fill.
    virtual void ConsumableChanged(const ConsumableItemChangedEvent& /*changed*/) {}
    virtual void DailyCardAppeared(std::int32_t /*cardId*/, std::int32_t /*targetProgress*/, std::int32_t /*totalCardClaimed*/) {}
    // The koi being earned moved: its id, progress and requirement, the pond and the koi collected.
    virtual void KoiProgressMade(std::int32_t /*fishId*/, std::int32_t /*currentProgress*/, std::int32_t /*targetProgress*/,
                                 const std::vector<std::int32_t>& /*selectedFishIds*/, std::int32_t /*totalKoiCount*/) {}

    // The recorder set, else null; Set(nullptr) takes it away.
    static AnalyticsRecorder* Current();
    static void Set(AnalyticsRecorder* recorder);

protected:
    ~AnalyticsRecorder() = default;
};

}  // namespace Game
