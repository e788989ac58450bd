// Stand-in: sends the game's analytics events, with their mode and lifecycle parameters (comes with the telemetry)
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/settings/SettingsService.h"
#include "game/telemetry/AnalyticsRecorder.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/telemetry/types/AnalyticsScreenType.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "sdk/analytics/Analytics.h"

namespace Game {

// Stand-in of the game's analytics event dispatcher, as far as the level logic, the board, the
// loader's language choice, the end-of-level screen and the claim popups use it: each level-start
// report, language change and arena start ("arena_started" with its "arena_mode") is recorded
// instead of being sent; a stuck level (a hinted cell restored at the level's start) is sent as
// "level_stucked" and recorded, the tutorial level's start as "tutorial_level_start" and a gift
// box's claim tap as "koi_giftbox_tap", the rewarded tile's tap as "tile_rewarded_tapped" and the set-start skip as "tap_to_skip", each counted, a popup's opening as "popup_open" with
// "screen" (the active scene's name, for the current screen type) and "reason" (the popup kind's
// name), recorded, and the back key's uses ("android_back_button_use" with its "scene") and
// exits ("android_back_button_exit"), sent and recorded, the level screen's back button
// ("back_button_use", without its screen and level), sent and counted, and screen views,
// recorded, the tutorials' starts and ends and the tutorial level intro's start and skip, sent and
// recorded as "name key=value …" lines, and the explore gallery's, favourites', calm view's and mini-game's events, sent and recorded as
// "name key=value …" lines. The SDK event of the level start, its mode parameters and the lifecycle parameters come
// with the telemetry features. What is "recorded" is told to the test seam AnalyticsRecorder and kept
// nowhere here, so that nothing grows over a long session; the counts stay here. App-wide, eager.
class AnalyticsEventDispatcher {
public:
    void LogLevelStart(std::int32_t levelIndex, const std::string& levelSuffix) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->LevelStarted(levelIndex, levelSuffix);
    }

    void OnLevelStucked(std::int32_t cellX, std::int32_t cellY, std::int32_t wordsCount) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->LevelStuck(cellX, cellY, wordsCount);
        Lanmere::Corvane::GameData::Analytics::LogEvent(
            "level_stucked", {{"cell_x", cellX}, {"cell_y", cellY}, {"words_count", wordsCount}});
    }

    // The game's language-change event: recorded here, not sent.
    void LanguageChangedEvent(const std::string& previousLanguage, const std::string& newLanguage,
                              const std::string& screen) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->LanguageChanged(previousLanguage, newLanguage, screen);
    }

    void ArenaStartedEvent(std::int32_t arenaMode) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->ArenaStarted(arenaMode);
    }

    // The tutorial level's game has started: "tutorial_level_start", without parameters.
    void TutorialLevelStartEvent() {
        ++tutorialLevelStarts;
        Lanmere::Corvane::GameData::Analytics::LogEvent("tutorial_level_start");
    }

    // A tutorial started: "tutorial_shown" with its reason name as "screen".
    void TutorialShownEvent(const std::string& tutorialName) {
        LogTutorial("tutorial_shown", {{"screen", tutorialName}});
    }
    // A tutorial completed: "tutorial_close" with its reason name as "screen" and the close "reason".
    void TutorialCloseEvent(const std::string& tutorialName, const std::string& reason) {
        LogTutorial("tutorial_close", {{"screen", tutorialName}, {"reason", reason}});
    }
    // The tutorial level's intro was built: "intro_start", without parameters.
    void IntroStartEvent() { LogTutorial("intro_start", {}); }
    // The intro's text skipped by a tap: "tap_to_skip" with "reason" "intro".
    void IntroTextTapToSkipEvent() { LogTutorial("tap_to_skip", {{"reason", "intro"}}); }

    // "popup_open": the current screen and the popup kind.
    void PopupOpenEvent(AnalyticsPopupType popupType) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->PopupOpened(popupType);
        Lanmere::Corvane::GameData::Analytics::LogEvent(
            "popup_open", {{"screen", Platform::Engine::Application::Current().Scenes().ActiveSceneName()},
                           {"reason", std::string(AnalyticsPopupTypeName(popupType))}});
    }

    // A press of the phone's back key on a screen: "android_back_button_use" with its "scene".
    void SendAndroidBackButtonEvent(const std::string& scene) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->BackButtonUsed(scene);
        Lanmere::Corvane::GameData::Analytics::LogEvent("android_back_button_use", {{"scene", scene}});
    }
    // The game left through the back key's exit confirmation: "android_back_button_exit".
    void SendAndroidBackButtonExitGameEvent() {
        ++backButtonExits;
        Lanmere::Corvane::GameData::Analytics::LogEvent("android_back_button_exit");
    }

    // A screen was shown ("screen_view"): recorded here, not sent.
    void ScreenViewEvent(AnalyticsScreenType screen) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->ScreenViewed(screen);
    }

    // A gift box's claim popup tapped away: "koi_giftbox_tap", without parameters.
    // The level screen's back button: "back_button_use", counted.
    void BackButtonUseEvent() {
        ++backButtonUseEvents;
        Lanmere::Corvane::GameData::Analytics::LogEvent("back_button_use");
    }

    // The rewarded tile's button tapped: "tile_rewarded_tapped", without parameters.
    void TileRewardedTappedEvent() {
        ++tileRewardedTaps;
        Lanmere::Corvane::GameData::Analytics::LogEvent("tile_rewarded_tapped");
    }

    // The set-start animation skipped by a tap: "tap_to_skip" with the player's "level" (given by
    // the caller here) and "reason" "set_text", counted.
    void TapToSkipEvent(std::int32_t levelNumber) {
        ++tapToSkips;
        Lanmere::Corvane::GameData::Analytics::LogEvent(
            "tap_to_skip", {{"level", levelNumber}, {"reason", std::string("set_text")}});
    }

    // A currency change reported straight to analytics rather than on the bus: recorded here (the
    // currency-change event itself comes with the telemetry).
    void OnConsumableChanged(const ConsumableItemChangedEvent& changed) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->ConsumableChanged(changed);
    }

    // The koi being earned moved: "koi_progress" with its id, tasks done and needed, the pond's koi
    // ids (comma-separated), the koi collected and the remaining days, hours and minutes (-1 each
    // for a koi without a deadline), sent and recorded.
    void OnKoiProgressMade(std::int32_t fishId, std::int32_t currentProgress, std::int32_t targetProgress,
                           const std::vector<std::int32_t>& selectedFishIds, std::int32_t totalKoiCount, std::int32_t remainingDays,
                           std::int32_t remainingHours, std::int32_t remainingMinutes) {
        if (auto* recorder = AnalyticsRecorder::Current()) {
            recorder->KoiProgressMade(fishId, currentProgress, targetProgress, selectedFishIds, totalKoiCount);
        }
        std::string ids;
        for (const std::int32_t id : selectedFishIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        Lanmere::Corvane::GameData::Analytics::LogEvent(
            "koi_progress", {{"fishId", fishId}, {"tasks_completed", currentProgress}, {"tasks_target", targetProgress},
                             {"selected_koi_ids", ids}, {"total_koi_count", totalKoiCount}, {"remaining_days", remainingDays},
                             {"remaining_hours", remainingHours}, {"remaining_minutes", remainingMinutes}});
    }

    // A new daily card to fill: "new_card_appeared" with its id, the progress it needs and the
    // number of cards collected, sent and recorded.
    void OnDailyCardAppear(std::int32_t cardId, std::int32_t targetProgress, std::int32_t totalCardClaimed) {
        if (auto* recorder = AnalyticsRecorder::Current()) recorder->DailyCardAppeared(cardId, targetProgress, totalCardClaimed);
        Lanmere::Corvane::GameData::Analytics::LogEvent(
            "new_card_appeared",
            {{"card_id", cardId}, {"target_progress", targetProgress}, {"total_card_claimed", totalCardClaimed}});
    }

    // The daily quest popup: opened ("koi_popup_opened", reason "forced" or "normal"), closed with the
    // ripples made ("koi_popup_closed", tap_count) and faded into the calm view of its pond
    // ("koi_popup_serenity_opened"); sent and recorded as "name key=value …".
    void OnDailyQuestPopupOpened(bool isForcedOpen) { LogKoi("koi_popup_opened", {{"reason", isForcedOpen ? "forced" : "normal"}}); }
    void OnDailyQuestPopupClosed(std::int32_t tapCount) { LogKoi("koi_popup_closed", {{"tap_count", tapCount}}); }
    void OnKoiSerenityActivated() { LogKoi("koi_popup_serenity_opened", {}); }
    // The koi popups over it: the claim popup opened ("koi_claim_popup_opened", fish_id) and its koi
    // released ("koi_hold_to_claim", fish_id and reason "hold" or "auto"); a koi chosen in the
    // selection ("koi_selection_popup_fish_select", fish_id), sent to the pond
    // ("koi_selection_popup_fish_used", fish_id and reason "success") and the selection closed
    // ("koi_selection_popup_closed").
    void OnKoiClaimPopupOpened(std::int32_t fishId) { LogKoi("koi_claim_popup_opened", {{"fish_id", fishId}}); }
    void OnKoiHoldToClaim(std::int32_t fishId, bool isAuto) {
        LogKoi("koi_hold_to_claim", {{"fish_id", fishId}, {"reason", isAuto ? "auto" : "hold"}});
    }
    void OnKoiSelectionFishSelected(std::int32_t fishId) { LogKoi("koi_selection_popup_fish_select", {{"fish_id", fishId}}); }
    void OnKoiSelectionFishUsed(std::int32_t fishId) {
        LogKoi("koi_selection_popup_fish_used", {{"fish_id", fishId}, {"reason", "success"}});
    }
    void OnKoiSelectionPopupClosed() { LogKoi("koi_selection_popup_closed", {}); }

    void OnKoiGiftBoxTap() {
        ++koiGiftBoxTaps;
        Lanmere::Corvane::GameData::Analytics::LogEvent("koi_giftbox_tap");
    }

    // The explore gallery and its calm view: each event is sent and recorded as "name key=value …".
    void LogExploreEntry(std::int32_t setNumber) { LogExplore("explore_entered", {{"level", setNumber}}); }
    void LogFavoriteCardToggle(std::int32_t set, std::int32_t state) {
        LogExplore("favorites_used", {{"type", state}, {"set_id", set}});
    }
    void LogSerenityEntry(std::int32_t set, std::int32_t likeState) {
        const SettingsService settings;
        LogExplore("serenity_entered", {{"music_state", settings.GetMusicVolume() > 0 ? 1 : -1},
                                        {"ambient_state", settings.GetAmbientSoundVolume() > 0 ? 1 : -1},
                                        {"like_state", likeState},
                                        {"set_id", set}});
    }
    void LogSerenityExit(std::int32_t set, std::int32_t seconds) {
        LogExplore("serenity_exited", {{"duration", seconds}, {"set_id", set}});
    }
    void LogSerenityMusicToggle(std::int32_t isOn, std::int32_t setId, bool isFromPlayer) {
        const char* from = isOn >= 1 ? (isFromPlayer ? "MusicSelection" : "Serenity") : "";
        LogExplore("serenity_music", {{"is_on", isOn}, {"set_id", setId}, {"is_from_player", from}});
    }
    void LogSerenityAmbientToggle(std::int32_t isOn, std::int32_t setId) {
        LogExplore("serenity_ambient", {{"is_on", isOn}, {"set_id", setId}});
    }
    void LogSerenityDownloadAttempt(std::int32_t isAllowed, std::int32_t setId, const std::string& message) {
        LogExplore("serenity_image_download_attempt", {{"is_allowed", isAllowed}, {"set_id", setId}, {"message", message}});
    }
    void LogSerenityMusicPlayerOpened(std::int32_t setId, std::int32_t musicId) {
        LogExplore("serenity_music_player_opened", {{"set_id", setId}, {"selected_musics", musicId}});
    }

    // The weekly plant-growing event: a counted level ("botanic_progress"; the last two slots carry
    // what the caller passes, the minutes and seconds components of the time left), the plant
    // grown ("botanic_completed") and a stage's claim ("botanic_stage_complete"); sent and recorded.
    void OnBotanicProgressMade(std::int32_t id, std::int32_t totalCollectionCount, std::int32_t completedStage,
                               std::int32_t stageProgress, std::int32_t stageTargetProgress, std::int32_t remainingDayCount,
                               std::int32_t remainingHourCount, std::int32_t remainingMinuteCount) {
        LogSeasonal("botanic_progress", {{"botanic_id", id}, {"completed_botanic", totalCollectionCount},
                                         {"stage_completed", completedStage}, {"stage_progress", stageProgress},
                                         {"stage_target", stageTargetProgress}, {"remaining_days", remainingDayCount},
                                         {"remaining_hours", remainingHourCount}, {"remaining_minutes", remainingMinuteCount}});
    }
    void OnBotanicCompleted(std::int32_t id) { LogSeasonal("botanic_completed", {{"botanic_id", id}}); }
    void OnBotanicClaimPopupOpened(std::int32_t id, std::int32_t stageId) {
        LogSeasonal("botanic_stage_complete", {{"botanic_id", id}, {"stage_id", stageId}});
    }
    // The plant-growing popup: its intro's start and end, a watering hold and the skip, its opening
    // (reason "forced" or "normal") and closing, and the share sheet with its two outcomes.
    void OnBotanicIntroStarted() { LogSeasonal("botanic_intro_start", {}); }
    void OnBotanicIntroEnded() { LogSeasonal("botanic_intro_end", {}); }
    void OnBotanicHoldToWater() { LogSeasonal("botanic_hold_to_water", {}); }
    void OnBotanicSkipButton() { LogSeasonal("botanic_skip_button", {}); }
    void OnBotanicPopupOpened(bool isForced) { LogSeasonal("botanic_popup_opened", {{"reason", isForced ? "forced" : "normal"}}); }
    void OnBotanicPopupClosed() { LogSeasonal("botanic_popup_closed", {}); }
    void OnBotanicSharePopupOpened(std::int32_t id) { LogSeasonal("botanic_share_popup_opened", {{"botanic_id", id}}); }
    void OnBotanicShared(std::int32_t id) { LogSeasonal("botanic_shared", {{"botanic_id", id}}); }
    void OnBotanicPhotoSaved(std::int32_t id) { LogSeasonal("botanic_photo_saved", {{"botanic_id", id}}); }
    // The same three of the weekly vase-repair event.
    void OnKintsugiProgressMade(std::int32_t id, std::int32_t totalCollectionCount, std::int32_t completedStage,
                                std::int32_t stageProgress, std::int32_t stageTargetProgress, std::int32_t remainingDayCount,
                                std::int32_t remainingHourCount, std::int32_t remainingMinuteCount) {
        LogSeasonal("kintsugi_progress", {{"kintsugi_id", id}, {"completed_kintsugi", totalCollectionCount},
                                          {"stage_completed", completedStage}, {"stage_progress", stageProgress},
                                          {"stage_target", stageTargetProgress}, {"remaining_days", remainingDayCount},
                                          {"remaining_hours", remainingHourCount}, {"remaining_minutes", remainingMinuteCount}});
    }
    void OnKintsugiCompleted(std::int32_t id) { LogSeasonal("kintsugi_completed", {{"kintsugi_id", id}}); }
    void OnKintsugiClaimPopupOpened(std::int32_t id, std::int32_t stageId) {
        LogSeasonal("kintsugi_stage_complete", {{"kintsugi_id", id}, {"stage_id", stageId}});
    }
    // The vase-repair popup: its opening (reason "forced" or "normal") and closing, and the share
    // sheet with its two outcomes; the end of its introduction with the taps made during it.
    void OnKintsugiPopupOpened(bool isForced) { LogSeasonal("kintsugi_popup_opened", {{"reason", isForced ? "forced" : "normal"}}); }
    void OnKintsugiPopupClosed() { LogSeasonal("kintsugi_popup_closed", {}); }
    void OnKintsugiSharePopupOpened(std::int32_t id) { LogSeasonal("kintsugi_share_popup_opened", {{"kintsugi_id", id}}); }
    void OnKintsugiShared(std::int32_t id) { LogSeasonal("kintsugi_shared", {{"kintsugi_id", id}}); }
    void OnKintsugiPhotoSaved(std::int32_t id) { LogSeasonal("kintsugi_photo_saved", {{"kintsugi_id", id}}); }
    void OnIntroAnimEnded(std::int32_t tapCount) { LogSeasonal("intro_animation_ended", {{"tap_count", tapCount}}); }

    // The memory-match mini-game, from its popup: sent and recorded as "name key=value …" lines
    // (with the explore gallery's), parameters in this order.
    void OnMemoryMatchOpened(std::int32_t stonesBalance, std::int32_t stageId, std::int32_t loopCount, std::int32_t weekNumber,
                             std::int32_t remainingTime) {
        LogExplore("memory_match_opened", {{"stones_balance", stonesBalance}, {"stage_id", stageId}, {"loop_count", loopCount},
                                           {"week_number", weekNumber}, {"remaining_time", remainingTime}});
    }
    void OnMemoryMatchStageStarted(std::int32_t stageId, std::int32_t stonesSpent, std::int32_t totalMoves, const std::string& gridSize,
                                   std::int32_t pairCount) {
        LogExplore("memory_match_stage_started", {{"stage_id", stageId}, {"stones_spent", stonesSpent}, {"total_moves", totalMoves},
                                                  {"grid_size", gridSize}, {"pair_count", pairCount}});
    }
    void OnMemoryMatchPairMatched(std::int32_t stageId, std::int32_t moveNumber) {
        LogExplore("memory_match_pair_matched", {{"stage_id", stageId}, {"move_number", moveNumber}});
    }
    void OnMemoryMatchPairFailed(std::int32_t stageId, std::int32_t moveNumber, std::int32_t movesRemaining) {
        LogExplore("memory_match_pair_failed", {{"stage_id", stageId}, {"move_number", moveNumber}, {"moves_remaining", movesRemaining}});
    }
    void OnMemoryMatchStageCompleted(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration,
                                     std::int32_t remainingTime) {
        LogMemoryMatchOutcome("memory_match_stage_completed", stageId, totalMoves, failedAttempts, duration, remainingTime);
    }
    void OnMemoryMatchStageFailed(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration,
                                  std::int32_t remainingTime) {
        LogMemoryMatchOutcome("memory_match_stage_failed", stageId, totalMoves, failedAttempts, duration, remainingTime);
    }
    void OnMemoryMatchStageQuit(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration) {
        LogExplore("memory_match_stage_quit",
                   {{"stage_id", stageId}, {"total_moves", totalMoves}, {"failed_attempts", failedAttempts}, {"duration", duration}});
    }
    void OnMemoryMatchStageStay(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration) {
        LogExplore("memory_match_stage_stay",
                   {{"stage_id", stageId}, {"total_moves", totalMoves}, {"failed_attempts", failedAttempts}, {"duration", duration}});
    }
    void OnMemoryMatchStageBack(std::int32_t stageId, std::int32_t movesUsed, std::int32_t movesRemaining) {
        LogExplore("memory_match_stage_back", {{"stage_id", stageId}, {"moves_used", movesUsed}, {"moves_remaining", movesRemaining}});
    }
    void OnMemoryMatchNoStones(std::int32_t stageId, std::int32_t stonesNeeded, std::int32_t stonesBalance) {
        LogExplore("memory_match_no_stones", {{"stage_id", stageId}, {"stones_needed", stonesNeeded}, {"stones_balance", stonesBalance}});
    }
    void OnMemoryMatchExtraMoveGranted(std::int32_t stageId, const std::string& source, std::int32_t movesGranted) {
        LogExplore("memory_match_extra_move_granted", {{"stage_id", stageId}, {"source", source}, {"moves_granted", movesGranted}});
    }
    void OnMemoryMatchAllCompleted(std::int32_t totalMoves, std::int32_t totalStonesSpent, std::int32_t totalDuration,
                                   std::int32_t remainingTime) {
        LogExplore("memory_match_all_completed", {{"total_moves", totalMoves}, {"total_stones_spent", totalStonesSpent},
                                                  {"total_duration", totalDuration}, {"remaining_time", remainingTime}});
    }
    // The play streak and the welcome-back reward: "streak_info" with "streak_count" at each counted
    // level, "streak_save_popup_opened" when the popup offers a save, "streak_saved" with its
    // "reason" ("coin" or "rewarded"), "welcome_back_shown" with "days_away"; sent and recorded as
    // "name key=value …" lines.
    void StreakLevelEvent(std::int32_t streakCount) { LogRetention("streak_info", {{"streak_count", streakCount}}); }
    void OnStreakSavePopupOpened() { LogRetention("streak_save_popup_opened", {}); }
    void OnStreakSaved(const std::string& reason) { LogRetention("streak_saved", {{"reason", reason}}); }
    void OnWelcomeBackShown(std::int32_t daysAway) { LogRetention("welcome_back_shown", {{"days_away", daysAway}}); }

    int tutorialLevelStarts = 0;               // TutorialLevelStartEvent calls
    int koiGiftBoxTaps = 0;                    // OnKoiGiftBoxTap calls
    int tileRewardedTaps = 0;                  // TileRewardedTappedEvent calls
    int tapToSkips = 0;                        // TapToSkipEvent calls
    int backButtonUseEvents = 0;               // BackButtonUseEvent calls
    int backButtonExits = 0;                      // SendAndroidBackButtonExitGameEvent calls

private:
    struct ExploreParameter {
        std::string key;
        std::string value;
        bool isNumber = false;
        std::int32_t number = 0;
        ExploreParameter(std::string k, std::int32_t v)
            : key(std::move(k)), value(std::to_string(v)), isNumber(true), number(v) {}
        ExploreParameter(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
        ExploreParameter(std::string k, const char* v) : key(std::move(k)), value(v) {}
    };
    // Sends `name` with its parameters and hands its "name key=value …" line to the recorder's slot
    // for that family of reports, when a recorder listens.
    void LogLine(const std::string& name, const std::vector<ExploreParameter>& parameters,
                 void (AnalyticsRecorder::*recorded)(const std::string&)) {
        std::string line = name;
        Lanmere::Corvane::GameData::Analytics::Parameters sent;
        for (const ExploreParameter& parameter : parameters) {
            line += " " + parameter.key + "=" + parameter.value;
            if (parameter.isNumber) {
                sent.emplace_back(parameter.key, parameter.number);
            } else {
                sent.emplace_back(parameter.key, parameter.value);
            }
        }
        if (auto* recorder = AnalyticsRecorder::Current()) (recorder->*recorded)(line);
        Lanmere::Corvane::GameData::Analytics::LogEvent(name, sent);
    }
    void LogExplore(const std::string& name, const std::vector<ExploreParameter>& parameters) {
        LogLine(name, parameters, &AnalyticsRecorder::ExploreEventSent);
    }
    void LogKoi(const std::string& name, const std::vector<ExploreParameter>& parameters) {
        LogLine(name, parameters, &AnalyticsRecorder::KoiEventSent);
    }
    void LogRetention(const std::string& name, const std::vector<ExploreParameter>& parameters) {
        LogLine(name, parameters, &AnalyticsRecorder::RetentionEventSent);
    }
    void LogTutorial(const std::string& name, const std::vector<ExploreParameter>& parameters) {
        LogLine(name, parameters, &AnalyticsRecorder::TutorialEventSent);
    }
    void LogSeasonal(const std::string& name, const std::vector<ExploreParameter>& parameters) {
        LogLine(name, parameters, &AnalyticsRecorder::SeasonalEventSent);
    }
    void LogMemoryMatchOutcome(const std::string& name, std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts,
                               std::int32_t duration, std::int32_t remainingTime) {
        LogExplore(name, {{"stage_id", stageId}, {"total_moves", totalMoves}, {"failed_attempts", failedAttempts},
                          {"duration", duration}, {"remaining_time", remainingTime}});
    }
};

}  // namespace Game
