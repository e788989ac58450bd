/*
 * Installs itself as the current analytics recorder and sorts the reports it receives into one
 * public list for each kind. Order is therefore kept within a kind, but the lists do not tell
 * whether, say, a popup opened before or after a level start. Each override stores its entry first
 * and then passes the same arguments to the recorder before it, so nested recorders fill their own
 * lists independently. Nothing here empties a list: counts run from construction, unless a test
 * clears the lists itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/telemetry/AnalyticsRecorder.h"

namespace Game::Tests {

// What the analytics event dispatcher reports while this lives, in call order (the counted reports
// stay on the dispatcher). Make it before what it should hear (a fixture member hears the whole
// test). Recorders nest: a newer one hears everything and hands it on to the one it replaced,
// which is set again when the newer one goes.
class RecordedAnalytics final : public AnalyticsRecorder {
public:
    // Owns its suffix as a string, since LevelStarted receives only a reference: the entry stays
    // valid after the caller's string is gone.
    struct LevelStart {
        std::int32_t levelIndex;
        std::string levelSuffix;
    };
    struct LanguageChange {
        std::string previousLanguage;
        std::string newLanguage;
        std::string screen;
    };
    struct LevelStucked {
        std::int32_t cellX;
        std::int32_t cellY;
        std::int32_t wordsCount;
    };

    struct DailyCardAppear {
        std::int32_t cardId;
        std::int32_t targetProgress;
        std::int32_t totalCardClaimed;
    };
    // previous_ is read before the body calls Set(this). In the other order it would point to this
    // object, and the first report would forward to itself without end.
    RecordedAnalytics() : previous_(AnalyticsRecorder::Current()) { AnalyticsRecorder::Set(this); }
    // Puts previous_ back without checking that this object is still the current one, so recorders
    // have to go in reverse order of construction.
    ~RecordedAnalytics() { AnalyticsRecorder::Set(previous_); }
    // A copy would run the destructor's Set(previous_) a second time and could unseat a recorder
    // still in use.
    RecordedAnalytics(const RecordedAnalytics&) = delete;
    RecordedAnalytics& operator=(const RecordedAnalytics&) = delete;

    void ConsumableChanged(const ConsumableItemChangedEvent& changed) override {
        consumableChanges.push_back(changed);
        if (previous_ != nullptr) previous_->ConsumableChanged(changed);
    }
    void DailyCardAppeared(std::int32_t cardId, std::int32_t targetProgress, std::int32_t totalCardClaimed) override {
        dailyCardAppears.push_back({cardId, targetProgress, totalCardClaimed});
        // The null check ends the chain at the outermost recorder, which found none to replace.
        if (previous_ != nullptr) previous_->DailyCardAppeared(cardId, targetProgress, totalCardClaimed);
    }
    void LevelStarted(std::int32_t levelIndex, const std::string& levelSuffix) override {
        levelStarts.push_back({levelIndex, levelSuffix});
        if (previous_ != nullptr) previous_->LevelStarted(levelIndex, levelSuffix);
    }
    void LanguageChanged(const std::string& previousLanguage, const std::string& newLanguage,
                         const std::string& screen) override {
        languageChanges.push_back({previousLanguage, newLanguage, screen});
        if (previous_ != nullptr) previous_->LanguageChanged(previousLanguage, newLanguage, screen);
    }
    void LevelStuck(std::int32_t cellX, std::int32_t cellY, std::int32_t wordsCount) override {
        // The braces fill the fields by position, and all three are of the same type, so a swap
        // would still compile: LevelStuck(2, 5, 7) must give cellX 2, cellY 5, wordsCount 7.
        levelStuckeds.push_back({cellX, cellY, wordsCount});
        if (previous_ != nullptr) previous_->LevelStuck(cellX, cellY, wordsCount);
    }
    void ArenaStarted(std::int32_t arenaMode) override {
        arenaStarts.push_back(arenaMode);
        if (previous_ != nullptr) previous_->ArenaStarted(arenaMode);
    }
    void PopupOpened(AnalyticsPopupType popupType) override {
        popupOpens.push_back(popupType);
        if (previous_ != nullptr) previous_->PopupOpened(popupType);
    }
    void BackButtonUsed(const std::string& scene) override {
        backButtonUses.push_back(scene);
        if (previous_ != nullptr) previous_->BackButtonUsed(scene);
    }
    void ScreenViewed(AnalyticsScreenType screen) override {
        screenViews.push_back(screen);
        if (previous_ != nullptr) previous_->ScreenViewed(screen);
    }
    void ExploreEventSent(const std::string& line) override {
        exploreEvents.push_back(line);
        if (previous_ != nullptr) previous_->ExploreEventSent(line);
    }
    void SeasonalEventSent(const std::string& line) override {
        seasonalEvents.push_back(line);
        if (previous_ != nullptr) previous_->SeasonalEventSent(line);
    }
    void KoiEventSent(const std::string& line) override {
        koiEvents.push_back(line);
        if (previous_ != nullptr) previous_->KoiEventSent(line);
    }
    void TutorialEventSent(const std::string& line) override {
        tutorialEvents.push_back(line);
        if (previous_ != nullptr) previous_->TutorialEventSent(line);
    }
    void RetentionEventSent(const std::string& line) override {
        retentionEvents.push_back(line);
        if (previous_ != nullptr) previous_->RetentionEventSent(line);
    }

    // A reference into one of these lists may dangle after the next report of its kind, because
    // push_back can reallocate.
    std::vector<ConsumableItemChangedEvent> consumableChanges;
    std::vector<std::string> koiEvents;
    std::vector<DailyCardAppear> dailyCardAppears;
    std::vector<LevelStart> levelStarts;
    std::vector<LanguageChange> languageChanges;
    std::vector<LevelStucked> levelStuckeds;
    std::vector<std::int32_t> arenaStarts;            // modes
    std::vector<AnalyticsPopupType> popupOpens;
    std::vector<std::string> backButtonUses;          // scenes
    std::vector<AnalyticsScreenType> screenViews;
    std::vector<std::string> exploreEvents;           // "name key=value …"
    std::vector<std::string> seasonalEvents;          // "name key=value …"
    std::vector<std::string> retentionEvents;         // "name key=value …"
    std::vector<std::string> tutorialEvents;          // "name key=value …"

private:
    // Not owned, and null when no recorder was current; otherwise it has to outlive this object.
    AnalyticsRecorder* previous_;
};

}  // namespace Game::Tests
