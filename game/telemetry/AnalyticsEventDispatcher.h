#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/telemetry/AnalyticsRecorder.h"
#include "game/telemetry/types/AccuracySegmentation.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/telemetry/types/AnalyticsScreenType.h"
#include "game/telemetry/types/AnalyticsToggleType.h"
#include "sdk/analytics/Analytics.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ArenaService;
class LanguageService;
class LifecycleSegmentationService;
class MonoActionService;
class PlayerInventory;
class SettingsService;
struct AllLevelsCompletedEvent;
struct CompleteLevelEvent;
struct DailyQuestCompletedEvent;
struct LastWordFoundEvent;
struct MenuSceneInitializedEvent;
struct NewGameEvent;
struct RateUsRespondedEvent;
struct TutorialSceneInitializedEvent;

// The game's analytics vocabulary: every event that game code reports goes through one operation
// here, which names it, puts its parameters in their fixed order and hands it to the SDK's analytics
// facade (which samples, queues and forwards). It also follows the bus: level ends, currency changes
// (after every other listener), the scene and level screens it keeps as the current screen, quests,
// the rate-us answer, and the application's pause ("app_close" reason "background") and quit
// ("kill"). Enumerations are sent by their member names, the language of level start and end by its
// number, booleans as "True"/"False". LevelNumber is the player's LevelNumber item when the event is
// built; a screen view above level 100 is not sent.
//
// The services it reads are optional: without the player inventory levels read 0, without the
// language service the language is English, without the lifecycle service its grades are 1 and its
// averages 0, without the arena service an arena level reads 0. The test seam AnalyticsRecorder hears
// the reports listed there; the counted ones are counted here. Holds no persistent state. App-wide,
// eager; main thread only.
class AnalyticsEventDispatcher final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    using Parameters = Lanmere::Corvane::GameData::Analytics::Parameters;

    static constexpr int TIMED_ARENA_MODE = 20;
    // Below every other listener of the currency change, so that the amounts are final.
    static constexpr int CURRENCY_LISTENER_ORDER = 2147483647;

    static constexpr const char* SCREEN_VIEW = "screen_view";
    static constexpr const char* APP_CLOSE = "app_close";
    static constexpr const char* ACCURACY_SEGMENTATION = "accuracy_segmented";
    static constexpr const char* REWARDED_SEGMENTATION = "rewarded_segmented";
    static constexpr const char* LAST_LEVEL_PLAYED = "last_level_played";
    static constexpr const char* RATE_US_RESPONSE = "rate_us_response";
    static constexpr const char* DAILY_QUEST_COMPLETED = "daily_quest_completed";
    static constexpr const char* BACK_BUTTON_USE = "back_button_use";
    static constexpr const char* ANDROID_BACK_BUTTON_USE = "android_back_button_use";
    static constexpr const char* ANDROID_BACK_BUTTON_EXIT = "android_back_button_exit";
    static constexpr const char* POPUP_OPEN = "popup_open";
    static constexpr const char* TOGGLE_BUTTON_USE = "toggle_button_use";
    static constexpr const char* LANGUAGE_CHANGED = "language_chanded";
    static constexpr const char* TUTORIAL_SHOWN = "tutorial_shown";
    static constexpr const char* TUTORIAL_CLOSE = "tutorial_close";
    static constexpr const char* INTRO_START = "intro_start";
    static constexpr const char* TAP_TO_SKIP = "tap_to_skip";
    static constexpr const char* TUTORIAL_LEVEL_START = "tutorial_level_start";
    static constexpr const char* STREAK_INFO = "streak_info";
    static constexpr const char* ARENA_STARTED = "arena_started";
    static constexpr const char* TILE_REWARDED_TAPPED = "tile_rewarded_tapped";
    static constexpr const char* LEVEL_STUCKED = "level_stucked";
    static constexpr const char* WELCOME_BACK = "welcome_back_shown";
    static constexpr const char* STREAK_SAVE_POPUP_OPENED = "streak_save_popup_opened";
    static constexpr const char* STREAK_SAVED = "streak_saved";
    static constexpr const char* PROFILE_INTRO_OPENED = "profileIntroOpened";
    static constexpr const char* PROFILE_INTRO_AVATAR_SELECT = "profileIntroAvatarSelect";
    static constexpr const char* PROFILE_INTRO_NAME_SET = "profileIntroNameSet";
    static constexpr const char* PROFILE_INTRO_AVATAR_SET = "profileIntroAvatarSet";
    static constexpr const char* EDIT_PROFILE_OPENED = "editProfileOpened";
    static constexpr const char* EDIT_PROFILE_CLOSED = "editProfileClosed";
    static constexpr const char* EDIT_AVATAR_OPENED = "editAvatarOpened";
    static constexpr const char* EDIT_AVATAR_CLOSED = "editAvatarClosed";
    static constexpr const char* EDIT_AVATAR_SAVED = "editAvatarSaved";
    static constexpr const char* EDIT_PROFILE_SAVED = "editProfileSaved";
    static constexpr const char* KOI_SELECTED = "koi_selection_popup_fish_select";
    static constexpr const char* KOI_USED = "koi_selection_popup_fish_used";
    static constexpr const char* KOI_SERENITY_ACTIVATED = "koi_popup_serenity_opened";
    static constexpr const char* DAILY_QUEST_POPUP_OPENED = "koi_popup_opened";
    static constexpr const char* DAILY_QUEST_POPUP_CLOSED = "koi_popup_closed";
    static constexpr const char* KOI_PROGRESS_MADE = "koi_progress";
    static constexpr const char* KOI_HOLD_TO_CLAIM = "koi_hold_to_claim";
    static constexpr const char* KOI_CLAIM_POPUP_OPENED = "koi_claim_popup_opened";
    static constexpr const char* KOI_SELECTION_POPUP_CLOSED = "koi_selection_popup_closed";
    static constexpr const char* KOI_INVENTORY_POPUP_OPENED = "koi_slots_popup_opened";
    static constexpr const char* KOI_INVENTORY_POPUP_CLOSED = "koi_slots_popup_closed";
    static constexpr const char* KOI_GIFTBOX_TAP = "koi_giftbox_tap";
    static constexpr const char* NEW_CARD_APPEARED = "new_card_appeared";
    static constexpr const char* INTRO_ANIMATION_ENDED = "intro_animation_ended";

    void Inject(Lanmere::Tandrel::Injector& in);
    // Follows the bus events and adds the pause and quit listeners; Dismiss takes them away.
    void Initialize() override;
    void Dismiss() override;

    AnalyticsScreenType CurrentScreen() const { return _currentScreenType; }

    // The sending primitives: the event with its parameters in order, or without parameters.
    void FireEvent(const std::string& eventName, const Parameters& parameters);
    void FireEvent(const std::string& eventName);

    // "level_start" {mode, id} and its extras (suffix, language, the mode's own, the lifecycle's).
    void LogLevelStart(std::int32_t levelIndex, const std::string& levelSuffix);
    // "level_advanced" {id, status 1, dur} and its extras, for the level-end record.
    void LevelAdvancedEvent(const LastWordFoundEvent& eventModel);
    // "game_currency_change" for an inventory change, unless it keeps itself out of analytics.
    void OnConsumableChanged(const ConsumableItemChangedEvent& changed);
    // "screen_view" {level, screen_name}; None names the current screen.
    void ScreenViewEvent(AnalyticsScreenType screen);
    void AppCloseEvent(const std::string& reason);

    // The app, screen, level, tutorial, settings and profile events.
    void AccuracySegmentationEvent(AccuracySegmentation segmentation, std::int32_t level);
    void RewardedSegmentationEvent();
    void LastLevelPlayedEvent();
    void RateUsResponseEvent(const RateUsRespondedEvent& payload);
    void DailyQuestCompletedEvent(const ::Game::DailyQuestCompletedEvent& payload);
    void BackButtonUseEvent();
    void SendAndroidBackButtonEvent(const std::string& scene);
    void SendAndroidBackButtonExitGameEvent();
    void PopupOpenEvent(AnalyticsPopupType popupType);
    void ToggleButtonUseEvent(AnalyticsToggleType toggleType, bool status);
    void LanguageChangedEvent(const std::string& previousLanguage, const std::string& newLanguage, const std::string& screen);
    void TutorialShownEvent(const std::string& tutorialName);
    void TutorialCloseEvent(const std::string& tutorialName, const std::string& reason);
    void IntroStartEvent();
    void IntroTextTapToSkipEvent();
    void TutorialLevelStartEvent();
    // The set-start text skipped: "tap_to_skip" {level, reason "set_text"}; the caller gives the level.
    void TapToSkipEvent(std::int32_t levelNumber);
    void TapToSkipEvent();
    void StreakLevelEvent(std::int32_t streakCount);
    void ArenaStartedEvent(std::int32_t arenaMode);
    void TileRewardedTappedEvent();
    void OnLevelStucked(std::int32_t cellX, std::int32_t cellY, std::int32_t wordsCount);
    void OnWelcomeBackShown(std::int32_t daysAway);
    void OnStreakSavePopupOpened();
    void OnStreakSaved(const std::string& reason);
    // The display name is sent as the player typed it: consent for analytics is the SDK's business.
    void OnProfileIntroOpened(std::int32_t levelId);
    void OnProfileIntroAvatarClicked(std::int32_t avatarIndex);
    void OnProfileIntroNameSet(std::int32_t levelId, const std::string& name);
    void OnProfileIntroAvatarSet(std::int32_t levelId, std::int32_t avatar);
    void OnEditProfileOpened(const std::string& reason);
    void OnEditProfileClosed();
    void OnEditAvatarOpened(const std::string& reason);
    void OnEditAvatarClosed();
    void OnEditAvatarSaved(std::int32_t avatar);
    void OnEditProfileSaved(std::int32_t avatar, const std::string& name);

    // The meta features' events: daily cards, explore and the calm view, koi, the weekly events,
    // the memory-match mini-game.
    void OnDailyCardAppear(std::int32_t cardId, std::int32_t targetProgress, std::int32_t totalCardClaimed);
    // "explore_entered" {level}: the set number the caller gives.
    void LogExploreEntry(std::int32_t setNumber);
    void LogSerenityEntry(std::int32_t setNumber, std::int32_t likeState);
    void LogSerenityExit(std::int32_t setId, std::int32_t duration);
    void LogFavoriteCardToggle(std::int32_t setId, std::int32_t state);
    void LogSerenityDownloadAttempt(std::int32_t isAllowed, std::int32_t setId, const std::string& message);
    void LogSerenityAmbientToggle(std::int32_t isOn, std::int32_t setId);
    // "serenity_music" {is_on, set_id} and, when switched on, is_from_player.
    void LogSerenityMusicToggle(std::int32_t isOn, std::int32_t setId, bool isFromPlayer);
    void LogSerenityMusicPlayerOpened(std::int32_t setId, std::int32_t musicId);
    void LogSerenityEntryTapToClick(std::int32_t setId);
    void OnKoiSelected(std::int32_t fishId);
    void OnKoiUsed(std::int32_t fishId, bool success);
    void OnKoiSerenityActivated();
    void OnDailyQuestPopupOpened(bool isForcedOpen);
    void OnDailyQuestPopupClosed(std::int32_t tapCount);
    // "koi_progress": the pond's koi ids go as one comma-separated text (the facade takes no lists).
    void OnKoiProgressMade(std::int32_t fishId, std::int32_t currentProgress, std::int32_t targetProgress,
                           const std::vector<std::int32_t>& selectedFishIds, std::int32_t totalKoiCount, std::int32_t remainingDays,
                           std::int32_t remainingHours, std::int32_t remainingMinutes);
    void OnKoiHoldToClaimCompleted(std::int32_t fishId, bool isAuto);
    void OnKoiClaimPopupOpened(std::int32_t fishId);
    void OnKoiSelectionPopupClosed();
    void OnKoiSlotsPopupOpened();
    void OnSlotsPopupClosed();
    void OnKoiGiftBoxTap();
    void OnKintsugiPopupOpened(bool isForcedOpen);
    void OnKintsugiPopupClosed();
    void OnKintsugiClaimPopupOpened(std::int32_t id, std::int32_t stageId);
    void OnKintsugiCompleted(std::int32_t id);
    void OnKintsugiSharePopupOpened(std::int32_t id);
    void OnKintsugiShared(std::int32_t id);
    void OnKintsugiPhotoSaved(std::int32_t id);
    void OnKintsugiProgressMade(std::int32_t id, std::int32_t totalCollectionCount, std::int32_t completedStage,
                                std::int32_t stageProgress, std::int32_t stageTargetProgress, std::int32_t remainingDayCount,
                                std::int32_t remainingHourCount, std::int32_t remainingMinuteCount);
    void OnBotanicPopupOpened(bool isForcedOpen);
    void OnBotanicPopupClosed();
    void OnBotanicClaimPopupOpened(std::int32_t id, std::int32_t stageId);
    void OnBotanicCompleted(std::int32_t id);
    void OnBotanicSharePopupOpened(std::int32_t id);
    void OnBotanicShared(std::int32_t id);
    void OnBotanicPhotoSaved(std::int32_t id);
    void OnBotanicProgressMade(std::int32_t id, std::int32_t totalCollectionCount, std::int32_t completedStage,
                               std::int32_t stageProgress, std::int32_t stageTargetProgress, std::int32_t remainingDayCount,
                               std::int32_t remainingHourCount, std::int32_t remainingMinuteCount);
    void OnBotanicIntroStarted();
    void OnBotanicHoldToWater();
    void OnBotanicSkipButton();
    void OnBotanicIntroEnded();
    void OnIntroAnimEnded(std::int32_t tapCount);
    void OnMemoryMatchOpened(std::int32_t stonesBalance, std::int32_t stageId, std::int32_t loopCount, std::int32_t weekNumber,
                             std::int32_t remainingTime);
    void OnMemoryMatchStageStarted(std::int32_t stageId, std::int32_t stonesSpent, std::int32_t totalMoves, const std::string& gridSize,
                                   std::int32_t pairCount);
    void OnMemoryMatchStageCompleted(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration,
                                     std::int32_t remainingTime);
    void OnMemoryMatchStageFailed(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration,
                                  std::int32_t remainingTime);
    void OnMemoryMatchStageQuit(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration);
    void OnMemoryMatchStageStay(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts, std::int32_t duration);
    void OnMemoryMatchStageBack(std::int32_t stageId, std::int32_t movesUsed, std::int32_t movesRemaining);
    void OnMemoryMatchAllCompleted(std::int32_t totalMoves, std::int32_t totalStonesSpent, std::int32_t totalDuration,
                                   std::int32_t remainingTime);
    void OnMemoryMatchPairMatched(std::int32_t stageId, std::int32_t moveNumber);
    void OnMemoryMatchPairFailed(std::int32_t stageId, std::int32_t moveNumber, std::int32_t movesRemaining);
    void OnMemoryMatchNoStones(std::int32_t stageId, std::int32_t stonesNeeded, std::int32_t stonesBalance);
    void OnMemoryMatchExtraMoveGranted(std::int32_t stageId, const std::string& source, std::int32_t movesGranted);

    int tutorialLevelStarts = 0;   // TutorialLevelStartEvent calls
    int koiGiftBoxTaps = 0;        // OnKoiGiftBoxTap calls
    int tileRewardedTaps = 0;      // TileRewardedTappedEvent calls
    int tapToSkips = 0;            // TapToSkipEvent calls
    int backButtonUseEvents = 0;   // BackButtonUseEvent calls
    int backButtonExits = 0;       // SendAndroidBackButtonExitGameEvent calls

private:
    void GameInit(const NewGameEvent& payload);
    void TutorialInit(const TutorialSceneInitializedEvent& payload);
    void MenuInit(const MenuSceneInitializedEvent& payload);
    void EndgameInit(const CompleteLevelEvent& payload);
    void OnAllLevelsCompleted(const AllLevelsCompletedEvent& payload);
    void OnConsumableChangedEvent(const ConsumableItemChangedEvent& payload);
    void OnLastWordFound(const LastWordFoundEvent& payload);
    void OnRateUsResponded(const RateUsRespondedEvent& payload);
    void OnDailyQuestCompleted(const ::Game::DailyQuestCompletedEvent& payload);
    void AppPause(bool status);
    void AppKill();

    std::int32_t LevelNumber() const;
    std::int32_t CurrentLanguage() const;
    std::string ScreenName() const;
    // The lifecycle grades and averages, appended in their fixed order.
    void AddLifecycleParams(Parameters& parameters) const;
    // Sends a meta feature's event and tells the recorder's slot for its family the
    // "name key=value …" line of it.
    void FireLine(const std::string& eventName, const Parameters& parameters, void (AnalyticsRecorder::*recorded)(const std::string&));

    PlayerInventory* _playerInventory = nullptr;
    MonoActionService* _monoActionService = nullptr;
    LanguageService* _languageService = nullptr;
    ArenaService* _arenaService = nullptr;
    SettingsService* _settingsService = nullptr;
    LifecycleSegmentationService* _lifecycleSegmentationService = nullptr;
    AnalyticsScreenType _currentScreenType = AnalyticsScreenType::None;
    bool _following = false;
};

}  // namespace Game
