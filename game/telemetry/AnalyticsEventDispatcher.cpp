/*
 * Turns game happenings into analytics events. Bus events and the app's pause and quit callbacks
 * come in through listeners that Initialize sets up and Dismiss takes down, while other callers
 * use the public report methods directly. Most reports end in FireEvent, but level start, level
 * end and currency changes go to their own Analytics calls with extra parameters. The scene
 * listeners keep _currentScreenType up to date, and later reports read it as their screen, so a
 * scene event has to arrive before the reports that belong to it. Where an AnalyticsRecorder is
 * current, many methods tell it first, often as a text line built by FireLine.
 */
#include "game/telemetry/AnalyticsEventDispatcher.h"

#include <limits>
#include <type_traits>
#include <variant>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AllLevelsCompletedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/DailyQuestCompletedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/RateUsRespondedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/telemetry/types/AnalyticsItemType.h"
#include "platform/runtime/NumberText.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Analytics;
using Lanmere::Corvane::GameData::EventParam;

// A member name of an enumeration that lists its names, else its number.
template <class E>
std::string DispatcherEnumName(E value) {
    // A linear search that stops at the first member equal to the value, so two names sharing one
    // number report the one listed first. A value outside the list falls through to its number,
    // which keeps the report going with text such as "7" instead of failing.
    for (const auto& [member, name] : EnumMembers(value)) {
        if (member == value) return std::string(name);
    }
    // Widened to 64 bits so that an enumeration with a small underlying type, such as a byte,
    // prints as a number and not as a character.
    return std::to_string(static_cast<std::int64_t>(value));
}

// Analytics receives the capitalised words as text, not a boolean or 0 and 1. Toggle reports use
// "on" and "off" instead, so the two spellings can't be swapped without changing the reported
// values.
std::string DispatcherBoolText(bool value) { return value ? "True" : "False"; }

// The day of a daily level as its stage report reads it: "dd/MM/yyyy".
std::string DispatcherTodayText() { return DateExtension::Today().ToString("dd/MM/yyyy"); }

// The reported id of a daily level: its week's day count plus its stage's tens, one-based.
std::int32_t DispatcherDailyId(std::int32_t levelIndex) { return (levelIndex % 100) / 10 + (levelIndex / 100) * 7 + 1; }

// "key=value" of one parameter, for the recorder's lines.
std::string DispatcherParameterText(const EventParam& parameter) {
    // The visitor is instantiated for every alternative the parameter value can hold. The if
    // constexpr chain discards the branches that don't apply, so the number conversion is not
    // compiled for an empty value or for a string, and a new non-numeric alternative would need a
    // branch of its own.
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                // A parameter without a value still appears in the recorder's line, as its key and
                // an equals sign with nothing after it.
                return "";
            } else if constexpr (std::is_same_v<V, std::string>) {
                // Text is copied as it is, without quotes or escapes, so a value that contains
                // spaces can't be split back out of the recorder's line reliably.
                return value;
            } else {
                return Platform::NumberText::ToString(value);
            }
        },
        parameter.Value());
}

// Shared by the koi, kintsugi and botanic popup reports, so that all of them use the same two
// words under "reason".
const char* DispatcherForced(bool isForcedOpen) { return isForcedOpen ? "forced" : "normal"; }

// "game_currency_change" for an inventory change: multiple hints count as hints, a reason id goes
// with it when there is one, and a change marked so stays out of analytics.
void DispatcherSendCurrencyChange(const ConsumableItemChangedEvent& changed) {
    // A copy, because the name may be replaced below while the event itself is const and must keep
    // the original item.
    std::string currency = changed.Item;
    // Both sides go through DispatcherEnumName, so the comparison follows the enumeration's listed
    // names. The incoming item therefore has to be spelled exactly like the member name for the
    // merge to happen.
    if (currency == DispatcherEnumName(AnalyticsItemType::MultipleHint)) currency = DispatcherEnumName(AnalyticsItemType::Hint);
    Analytics::Parameters extras;
    if (!changed.ReasonId.empty()) extras.emplace_back("reason_id", changed.ReasonId);
    // Only analytics is skipped here. OnConsumableChanged tells the recorder before it calls this
    // helper, so a change with logging disabled is still recorded on that path.
    if (changed.DisableLogging) return;
    // The amount is signed: going from 10 to 7 sends -3 with a final balance of 7, and going from
    // 7 to 12 sends 5 with 12. Nothing filters out a change of zero.
    Analytics::LogGameCurrencyChangeEvent(changed.Screen, currency, changed.Final - changed.InitialValue, changed.Final,
                                          DispatcherEnumName(changed.Reason), extras);
}

}  // namespace

// The methods below test each of these pointers before dereferencing it and fall back to a
// default, such as level 0 or English. New code that uses one of them should keep that habit, so
// that a report still goes out with the service absent.
void AnalyticsEventDispatcher::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_monoActionService, false);
    in(_languageService, false);
    in(_arenaService, false);
    in(_settingsService, false);
    in(_lifecycleSegmentationService, false);
}

// Every listener added here needs its counterpart in Dismiss, with the same event type and the
// same method. When adding an event, change both lists together, or the bus keeps a listener to an
// object that has been dismissed.
void AnalyticsEventDispatcher::Initialize() {
    // The only listener registered with an explicit order; the others take the default. The order
    // is given on following alone, and Dismiss names just the object and the method.
    FollowEvent<ConsumableItemChangedEvent>(
        this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnConsumableChangedEvent), CURRENCY_LISTENER_ORDER);
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::GameInit));
    FollowEvent<TutorialSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::TutorialInit));
    FollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::MenuInit));
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::EndgameInit));
    FollowEvent<AllLevelsCompletedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnAllLevelsCompleted));
    FollowEvent<RateUsRespondedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnRateUsResponded));
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnLastWordFound));
    // The leading :: is required. Inside this class the plain name DailyQuestCompletedEvent finds
    // the member function that reports the quests, which hides the event type of the same name.
    FollowEvent<::Game::DailyQuestCompletedEvent>(
        this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnDailyQuestCompleted));
    if (_monoActionService != nullptr) {
        _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &AnalyticsEventDispatcher::AppPause));
        _monoActionService->AddApplicationQuitListener(TANDREL_LISTENER(this, &AnalyticsEventDispatcher::AppKill));
    }
    // Set last, and read only by Dismiss to decide whether there is anything to undo.
    _following = true;
}

void AnalyticsEventDispatcher::Dismiss() {
    // Makes a second Dismiss, or one without a preceding Initialize, do nothing. The flag is
    // cleared before the unfollow calls, so a repeated call made during them also returns here.
    if (!_following) return;
    _following = false;
    UnfollowEvent<ConsumableItemChangedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnConsumableChangedEvent));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::GameInit));
    UnfollowEvent<TutorialSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::TutorialInit));
    UnfollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::MenuInit));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::EndgameInit));
    UnfollowEvent<AllLevelsCompletedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnAllLevelsCompleted));
    UnfollowEvent<RateUsRespondedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnRateUsResponded));
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnLastWordFound));
    UnfollowEvent<::Game::DailyQuestCompletedEvent>(this, TANDREL_LISTENER(this, &AnalyticsEventDispatcher::OnDailyQuestCompleted));
    // This relies on _monoActionService still being the object that Initialize registered with;
    // the pause and quit callbacks are removed from whatever it points to now.
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &AnalyticsEventDispatcher::AppPause));
        _monoActionService->RemoveApplicationQuitListener(TANDREL_LISTENER(this, &AnalyticsEventDispatcher::AppKill));
    }
}

// The common exit for events without a dedicated Analytics call. It does not inform the recorder,
// so a method that wants its event recorded must do that itself or go through FireLine.
void AnalyticsEventDispatcher::FireEvent(const std::string& eventName, const Parameters& parameters) {
    Analytics::LogEvent(eventName, parameters);
}

void AnalyticsEventDispatcher::FireEvent(const std::string& eventName) { Analytics::LogEvent(eventName); }

// Without an inventory the level reads as 0. The value is fetched on each call and never cached,
// so a report shows the level held at the moment of sending.
std::int32_t AnalyticsEventDispatcher::LevelNumber() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

// The language travels as the enumeration's number, not as its name, so renumbering SoviLanguage
// would change what the level reports mean. A missing service counts as English.
std::int32_t AnalyticsEventDispatcher::CurrentLanguage() const {
    return static_cast<std::int32_t>(_languageService != nullptr ? _languageService->Language() : SoviLanguage::English);
}

std::string AnalyticsEventDispatcher::ScreenName() const { return DispatcherEnumName(_currentScreenType); }

// Appends to the given list and keeps what is already there. It runs last in both level reports,
// which puts these five parameters after the mode-specific ones.
void AnalyticsEventDispatcher::AddLifecycleParams(Parameters& parameters) const {
    const LifecycleSegmentationService* lifecycle = _lifecycleSegmentationService;
    const bool active = lifecycle != nullptr && lifecycle->IsActive();
    // An inactive service and a missing one both send 0 here, but they can differ below: the
    // difficulties and averages of an existing service are read whether it is active or not. Only
    // a missing service yields difficulty 1 and averages of 0.
    parameters.emplace_back("lifecycle_active", std::int32_t{active ? 1 : 0});
    parameters.emplace_back("level_diff", std::int32_t{lifecycle != nullptr ? lifecycle->GetLevelDifficulty() : 1});
    parameters.emplace_back("economy_diff", std::int32_t{lifecycle != nullptr ? lifecycle->GetEconomyDifficulty() : 1});
    const double accuracy = lifecycle != nullptr ? lifecycle->GetRollingAverageAccuracy() : 0.0;
    const double duration = lifecycle != nullptr ? lifecycle->GetRollingAverageDuration() : 0.0;
    // Both averages are passed through the language service's static formatter instead of being
    // sent as raw doubles. The pointer goes along unchecked by this method, so it may be null in
    // this call.
    parameters.emplace_back("rolling_avg_acc", LanguageService::FormatNumber(_languageService, accuracy, 2));
    parameters.emplace_back("rolling_avg_dur", LanguageService::FormatNumber(_languageService, duration, 0));
}

// ---- Followed events and application callbacks ----

void AnalyticsEventDispatcher::GameInit(const NewGameEvent& /*payload*/) {
    // The mode is read when the game starts and is kept only in the form of the screen type. Any
    // mode other than arena or daily, including one added later, counts as normal gameplay until
    // it gets a case here.
    switch (LevelInfo::GetGameMode()) {
        case GameMode::Arena: _currentScreenType = AnalyticsScreenType::ArenaGameplay; break;
        case GameMode::DailyMeta: _currentScreenType = AnalyticsScreenType::DailyGameplay; break;
        default: _currentScreenType = AnalyticsScreenType::NormalGameplay; break;
    }
    // None means "the current screen" to ScreenViewEvent, so the assignment above has to come
    // first; otherwise the view would be reported for the screen being left.
    ScreenViewEvent(AnalyticsScreenType::None);
}

// Unlike the other scene listeners, this one only updates the current screen and sends no screen
// view. Later reports that use ScreenName, such as an app close, then name the intro.
void AnalyticsEventDispatcher::TutorialInit(const TutorialSceneInitializedEvent& /*payload*/) {
    _currentScreenType = AnalyticsScreenType::Intro;
}

void AnalyticsEventDispatcher::MenuInit(const MenuSceneInitializedEvent& /*payload*/) {
    _currentScreenType = AnalyticsScreenType::Menu;
    ScreenViewEvent(AnalyticsScreenType::None);
}

// The screen type set here also makes ScreenViewEvent report one level less than the inventory
// holds.
void AnalyticsEventDispatcher::EndgameInit(const CompleteLevelEvent& /*payload*/) {
    _currentScreenType = AnalyticsScreenType::Endgame;
    ScreenViewEvent(AnalyticsScreenType::None);
}

void AnalyticsEventDispatcher::OnAllLevelsCompleted(const AllLevelsCompletedEvent& /*payload*/) { LastLevelPlayedEvent(); }

// Changes from the bus go directly to the shared helper, while OnConsumableChanged takes direct
// calls and adds the recorder. A caller should use one route per change, since a change sent
// through both is reported twice.
void AnalyticsEventDispatcher::OnConsumableChangedEvent(const ConsumableItemChangedEvent& payload) { DispatcherSendCurrencyChange(payload); }

void AnalyticsEventDispatcher::OnLastWordFound(const LastWordFoundEvent& payload) { LevelAdvancedEvent(payload); }

void AnalyticsEventDispatcher::OnRateUsResponded(const RateUsRespondedEvent& payload) { RateUsResponseEvent(payload); }

// The call below is to the member function of that name, not a construction of the event type. The
// qualified parameter type is what keeps the two apart.
void AnalyticsEventDispatcher::OnDailyQuestCompleted(const ::Game::DailyQuestCompletedEvent& payload) {
    DailyQuestCompletedEvent(payload);
}

// Runs on both pausing and resuming, but only pausing reports. An app that goes to the background
// and then quits sends two close events, "background" and then "kill", because nothing here
// suppresses the second.
void AnalyticsEventDispatcher::AppPause(bool status) {
    if (status) AppCloseEvent("background");
}

void AnalyticsEventDispatcher::AppKill() { AppCloseEvent("kill"); }

// ---- Level, screen and currency reports ----

void AnalyticsEventDispatcher::ScreenViewEvent(AnalyticsScreenType screen) {
    // The recorder gets the argument unresolved, so the views sent by the scene listeners reach it
    // as None. It is also told before the level limit below, and so hears of views that analytics
    // never gets.
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->ScreenViewed(screen);
    const AnalyticsScreenType shown = screen == AnalyticsScreenType::None ? _currentScreenType : screen;
    std::int32_t level = LevelNumber();
    // Only the local copy is lowered, and this happens before the limit is tested. With 101 in the
    // inventory, the endgame view is sent as level 100, while a menu or gameplay view at 101 is
    // dropped.
    if (shown == AnalyticsScreenType::Endgame) --level;
    // Screen views stop above level 100, which is itself still reported. The limit applies to this
    // event alone; app closes, popups and the rest are sent at any level.
    if (level > 100) return;
    FireEvent(SCREEN_VIEW, {{"level", level}, {"screen_name", DispatcherEnumName(shown)}});
}

// Uses the stored screen and the plain level number. At the endgame it therefore reports one level
// more than the screen view did, because the lowering in ScreenViewEvent is not repeated here.
void AnalyticsEventDispatcher::AppCloseEvent(const std::string& reason) {
    FireEvent(APP_CLOSE, {{"screen", ScreenName()}, {"reason", reason}, {"level", LevelNumber()}});
}

void AnalyticsEventDispatcher::OnConsumableChanged(const ConsumableItemChangedEvent& changed) {
    // The recorder hears the changes reported straight to analytics, not those of the bus.
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->ConsumableChanged(changed);
    DispatcherSendCurrencyChange(changed);
}

void AnalyticsEventDispatcher::LogLevelStart(std::int32_t levelIndex, const std::string& levelSuffix) {
    // The recorder receives the zero-based index as passed in, whatever the mode, and not the id
    // worked out below.
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->LevelStarted(levelIndex, levelSuffix);
    const GameMode gameMode = LevelInfo::GetGameMode();
    // Starts as the enumeration's number and is sent as text. Arena play with timed access
    // replaces it with TIMED_ARENA_MODE, so the two kinds of arena can be told apart although the
    // game mode is the same.
    std::int32_t mode = static_cast<std::int32_t>(gameMode);
    Parameters extras{{"suffix", levelSuffix}, {"language", CurrentLanguage()}};
    // One-based for normal levels: index 41 is sent as 42. The arena and daily branches below
    // replace it entirely.
    std::int32_t id = levelIndex + 1;
    if (gameMode == GameMode::Arena) {
        extras.emplace_back("arena_level_number", _arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0);
        if (_arenaService != nullptr && _arenaService->HasAccessTimedArena()) mode = TIMED_ARENA_MODE;
        // In an arena the id comes from the service and levelIndex plays no part. With no service
        // the id is 1 and the arena level number above is 0.
        id = (_arenaService != nullptr ? _arenaService->ArenaLevelID() : 0) + 1;
    } else if (gameMode == GameMode::DailyMeta) {
        extras.emplace_back("date", DispatcherTodayText());
        // The index packs three figures: hundreds for the week, tens for the day and units for the
        // stage. Index 325 gives stage 5 and id 2 + 3 * 7 + 1 = 24, so all stages of one day share
        // an id and only "stage" separates them.
        extras.emplace_back("stage", levelIndex % 10);
        id = DispatcherDailyId(levelIndex);
    }
    AddLifecycleParams(extras);
    Analytics::LogLevelStartEvent(std::to_string(mode), id, extras);
}

void AnalyticsEventDispatcher::LevelAdvancedEvent(const LastWordFoundEvent& eventModel) {
    const GameMode gameMode = LevelInfo::GetGameMode();
    Parameters extras{{"accuracy", eventModel.Accuracy},
                      {"mode", static_cast<std::int32_t>(gameMode)},
                      {"suffix", eventModel.Suffix},
                      {"found_extra_count", eventModel.ExtraWordCount},
                      {"used_hint_count", eventModel.UsedHintCount},
                      {"language", CurrentLanguage()},
                      {"is_same_session", DispatcherBoolText(eventModel.IsSameSession)}};
    // Same one-based rule as at the level start for normal play, so index 41 closes the level
    // opened as 42. Daily levels use the same helper as the start, which makes their ids match as
    // well.
    std::int32_t id = eventModel.LevelIndex + 1;
    if (gameMode == GameMode::DailyMeta) {
        // The date is taken when the report is made, not from the event. A daily level started
        // before midnight and finished after it carries a different date in its start and end
        // reports.
        extras.emplace_back("date", DispatcherTodayText());
        extras.emplace_back("stage", eventModel.LevelIndex % 10);
        id = DispatcherDailyId(eventModel.LevelIndex);
    } else if (gameMode == GameMode::Arena) {
        const bool timed = _arenaService != nullptr && _arenaService->HasAccessTimedArena();
        extras.emplace_back("mode", std::int32_t{timed ? TIMED_ARENA_MODE : static_cast<std::int32_t>(GameMode::Arena)});
        extras.emplace_back("arenaLevel", (_arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0) - 1);
        id = _arenaService != nullptr ? _arenaService->ArenaLevelID() : 0;
    }
    AddLifecycleParams(extras);
    // Going through a 64-bit integer cuts off any fraction before the value becomes a float again:
    // 83.9 is sent as 83. It truncates and does not round.
    const auto duration = static_cast<float>(static_cast<std::int64_t>(eventModel.LevelDuration));
    Analytics::LogLevelEndEvent(id, true, duration, extras);
}

// ---- Table of app, screen, level, tutorial, settings and profile events ----

void AnalyticsEventDispatcher::AccuracySegmentationEvent(AccuracySegmentation segmentation, std::int32_t level) {
    FireEvent(ACCURACY_SEGMENTATION, {{"level", level}, {"segmentation", DispatcherEnumName(segmentation)}});
}

void AnalyticsEventDispatcher::RewardedSegmentationEvent() { FireEvent(REWARDED_SEGMENTATION); }

void AnalyticsEventDispatcher::LastLevelPlayedEvent() { FireEvent(LAST_LEVEL_PLAYED); }

void AnalyticsEventDispatcher::RateUsResponseEvent(const RateUsRespondedEvent& payload) {
    // "reason" is a general-purpose key across these events. Here it holds the player's response,
    // in popup reports it holds the popup type, and in language changes it holds the new language.
    FireEvent(RATE_US_RESPONSE, {{"screen", ScreenName()}, {"reason", payload.value}, {"state", payload.state}});
}

void AnalyticsEventDispatcher::DailyQuestCompletedEvent(const ::Game::DailyQuestCompletedEvent& payload) {
    // One event per quest, so three quests finished together give three events. An empty list
    // sends nothing, and a quest listed twice is sent twice.
    for (const std::string& quest : payload.CompletedQuests) FireEvent(DAILY_QUEST_COMPLETED, {{"type", quest}});
}

void AnalyticsEventDispatcher::BackButtonUseEvent() {
    // A running count kept apart from the recorder, so it grows even when no recorder is current.
    // The other counters incremented in this file work the same way.
    ++backButtonUseEvents;
    FireEvent(BACK_BUTTON_USE, {{"screen", ScreenName()}, {"level", LevelNumber()}});
}

void AnalyticsEventDispatcher::SendAndroidBackButtonEvent(const std::string& scene) {
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->BackButtonUsed(scene);
    FireEvent(ANDROID_BACK_BUTTON_USE, {{"scene", scene}});
}

void AnalyticsEventDispatcher::SendAndroidBackButtonExitGameEvent() {
    ++backButtonExits;
    FireEvent(ANDROID_BACK_BUTTON_EXIT);
}

void AnalyticsEventDispatcher::PopupOpenEvent(AnalyticsPopupType popupType) {
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->PopupOpened(popupType);
    // Popup types take their text from AnalyticsPopupTypeName, not from DispatcherEnumName as
    // toggles and screens do, so a new popup type needs its name added there.
    FireEvent(POPUP_OPEN, {{"screen", ScreenName()}, {"reason", std::string(AnalyticsPopupTypeName(popupType))}});
}

void AnalyticsEventDispatcher::ToggleButtonUseEvent(AnalyticsToggleType toggleType, bool status) {
    FireEvent(TOGGLE_BUTTON_USE, {{"type", DispatcherEnumName(toggleType)},
                                  {"screen", ScreenName()},
                                  {"state", status ? "on" : "off"},
                                  {"level", LevelNumber()}});
}

void AnalyticsEventDispatcher::LanguageChangedEvent(const std::string& previousLanguage, const std::string& newLanguage,
                                                    const std::string& screen) {
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->LanguageChanged(previousLanguage, newLanguage, screen);
    FireEvent(LANGUAGE_CHANGED, {{"Language", previousLanguage}, {"reason", newLanguage}, {"screen", screen}});
}

void AnalyticsEventDispatcher::TutorialShownEvent(const std::string& tutorialName) {
    FireLine(TUTORIAL_SHOWN, {{"screen", tutorialName}}, &AnalyticsRecorder::TutorialEventSent);
}

void AnalyticsEventDispatcher::TutorialCloseEvent(const std::string& tutorialName, const std::string& reason) {
    FireLine(TUTORIAL_CLOSE, {{"screen", tutorialName}, {"reason", reason}}, &AnalyticsRecorder::TutorialEventSent);
}

void AnalyticsEventDispatcher::IntroStartEvent() { FireLine(INTRO_START, {}, &AnalyticsRecorder::TutorialEventSent); }

void AnalyticsEventDispatcher::IntroTextTapToSkipEvent() {
    // Shares its event name with TapToSkipEvent. "reason" tells the two apart, "intro" here and
    // "set_text" there, and this one carries no level and leaves the tapToSkips counter alone.
    FireLine(TAP_TO_SKIP, {{"reason", "intro"}}, &AnalyticsRecorder::TutorialEventSent);
}

void AnalyticsEventDispatcher::TutorialLevelStartEvent() {
    ++tutorialLevelStarts;
    FireEvent(TUTORIAL_LEVEL_START);
}

void AnalyticsEventDispatcher::TapToSkipEvent(std::int32_t levelNumber) {
    ++tapToSkips;
    FireEvent(TAP_TO_SKIP, {{"level", levelNumber}, {"reason", "set_text"}});
}

// Forwards to the overload above, which does the counting, so a skip is counted once whichever of
// the two is called.
void AnalyticsEventDispatcher::TapToSkipEvent() { TapToSkipEvent(LevelNumber()); }

void AnalyticsEventDispatcher::StreakLevelEvent(std::int32_t streakCount) {
    FireLine(STREAK_INFO, {{"streak_count", streakCount}}, &AnalyticsRecorder::RetentionEventSent);
}

void AnalyticsEventDispatcher::ArenaStartedEvent(std::int32_t arenaMode) {
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->ArenaStarted(arenaMode);
    FireEvent(ARENA_STARTED, {{"arena_mode", arenaMode}});
}

void AnalyticsEventDispatcher::TileRewardedTappedEvent() {
    ++tileRewardedTaps;
    FireEvent(TILE_REWARDED_TAPPED);
}

void AnalyticsEventDispatcher::OnLevelStucked(std::int32_t cellX, std::int32_t cellY, std::int32_t wordsCount) {
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->LevelStuck(cellX, cellY, wordsCount);
    FireEvent(LEVEL_STUCKED, {{"cell_x", cellX}, {"cell_y", cellY}, {"words_count", wordsCount}});
}

void AnalyticsEventDispatcher::OnWelcomeBackShown(std::int32_t daysAway) {
    FireLine(WELCOME_BACK, {{"days_away", daysAway}}, &AnalyticsRecorder::RetentionEventSent);
}

void AnalyticsEventDispatcher::OnStreakSavePopupOpened() {
    FireLine(STREAK_SAVE_POPUP_OPENED, {}, &AnalyticsRecorder::RetentionEventSent);
}

void AnalyticsEventDispatcher::OnStreakSaved(const std::string& reason) {
    FireLine(STREAK_SAVED, {{"reason", reason}}, &AnalyticsRecorder::RetentionEventSent);
}

void AnalyticsEventDispatcher::OnProfileIntroOpened(std::int32_t levelId) { FireEvent(PROFILE_INTRO_OPENED, {{"level_id", levelId}}); }

void AnalyticsEventDispatcher::OnProfileIntroAvatarClicked(std::int32_t avatarIndex) {
    FireEvent(PROFILE_INTRO_AVATAR_SELECT, {{"avatar", avatarIndex}});
}

void AnalyticsEventDispatcher::OnProfileIntroNameSet(std::int32_t levelId, const std::string& name) {
    FireEvent(PROFILE_INTRO_NAME_SET, {{"level_id", levelId}, {"name", name}});
}

void AnalyticsEventDispatcher::OnProfileIntroAvatarSet(std::int32_t levelId, std::int32_t avatar) {
    FireEvent(PROFILE_INTRO_AVATAR_SET, {{"level_id", levelId}, {"avatar", avatar}});
}

void AnalyticsEventDispatcher::OnEditProfileOpened(const std::string& reason) { FireEvent(EDIT_PROFILE_OPENED, {{"reason", reason}}); }

void AnalyticsEventDispatcher::OnEditProfileClosed() { FireEvent(EDIT_PROFILE_CLOSED); }

void AnalyticsEventDispatcher::OnEditAvatarOpened(const std::string& reason) { FireEvent(EDIT_AVATAR_OPENED, {{"reason", reason}}); }

void AnalyticsEventDispatcher::OnEditAvatarClosed() { FireEvent(EDIT_AVATAR_CLOSED); }

void AnalyticsEventDispatcher::OnEditAvatarSaved(std::int32_t avatar) { FireEvent(EDIT_AVATAR_SAVED, {{"avatar", avatar}}); }

void AnalyticsEventDispatcher::OnEditProfileSaved(std::int32_t avatar, const std::string& name) {
    FireEvent(EDIT_PROFILE_SAVED, {{"avatar", avatar}, {"name", name}});
}

// ---- Table of meta-feature events ----

void AnalyticsEventDispatcher::FireLine(const std::string& eventName, const Parameters& parameters,
                                        void (AnalyticsRecorder::*recorded)(const std::string&)) {
    // The recorded argument is a pointer to a recorder method and chooses which group of lines
    // this event joins. The text is built only when there is a recorder, so normal play does not
    // pay for it.
    if (auto* recorder = AnalyticsRecorder::Current()) {
        std::string line = eventName;
        // Parameters appear in the order given, so LogSerenityExit(4, 30) records "serenity_exited
        // duration=30 set_id=4". Reordering a caller's list changes the recorded line, even though
        // the keys and values stay the same.
        for (const EventParam& parameter : parameters) line += " " + parameter.Key() + "=" + DispatcherParameterText(parameter);
        (recorder->*recorded)(line);
    }
    // An event without parameters takes the overload that passes only a name, the same call a
    // direct FireEvent(name) makes, so routing an event through FireLine does not change how it is
    // sent.
    if (parameters.empty()) {
        FireEvent(eventName);
    } else {
        FireEvent(eventName, parameters);
    }
}

void AnalyticsEventDispatcher::OnDailyCardAppear(std::int32_t cardId, std::int32_t targetProgress, std::int32_t totalCardClaimed) {
    if (auto* recorder = AnalyticsRecorder::Current()) recorder->DailyCardAppeared(cardId, targetProgress, totalCardClaimed);
    FireEvent(NEW_CARD_APPEARED, {{"card_id", cardId}, {"target_progress", targetProgress}, {"total_card_claimed", totalCardClaimed}});
}

void AnalyticsEventDispatcher::LogExploreEntry(std::int32_t setNumber) {
    FireLine("explore_entered", {{"level", setNumber}}, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogSerenityEntry(std::int32_t setNumber, std::int32_t likeState) {
    // Stands in when no settings service was injected, so the states below then reflect the
    // volumes of a default-constructed one. It is declared at function scope because the reference
    // on the next line may bind to it and is used until the event has been sent.
    const SettingsService fallback;
    const SettingsService& settings = _settingsService != nullptr ? *_settingsService : fallback;
    // "On" is any volume above the smallest positive float.
    const auto state = [](float volume) { return std::int32_t{volume > std::numeric_limits<float>::denorm_min() ? 1 : -1}; };
    FireLine("serenity_entered",
             {{"music_state", state(settings.GetMusicVolume())},
              {"ambient_state", state(settings.GetAmbientSoundVolume())},
              {"like_state", likeState},
              {"set_id", setNumber}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogSerenityExit(std::int32_t setId, std::int32_t duration) {
    FireLine("serenity_exited", {{"duration", duration}, {"set_id", setId}}, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogFavoriteCardToggle(std::int32_t setId, std::int32_t state) {
    FireLine("favorites_used", {{"type", state}, {"set_id", setId}}, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogSerenityDownloadAttempt(std::int32_t isAllowed, std::int32_t setId, const std::string& message) {
    FireLine("serenity_image_download_attempt", {{"is_allowed", isAllowed}, {"set_id", setId}, {"message", message}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogSerenityAmbientToggle(std::int32_t isOn, std::int32_t setId) {
    FireLine("serenity_ambient", {{"is_on", isOn}, {"set_id", setId}}, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogSerenityMusicToggle(std::int32_t isOn, std::int32_t setId, bool isFromPlayer) {
    Parameters parameters{{"is_on", isOn}, {"set_id", setId}};
    // The source is added only when music is switched on. A switch-off event has no
    // "is_from_player" key at all, and its value, when present, is a text naming the place and not
    // a yes or no.
    if (isOn >= 1) parameters.emplace_back("is_from_player", isFromPlayer ? "MusicSelection" : "Serenity");
    FireLine("serenity_music", parameters, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogSerenityMusicPlayerOpened(std::int32_t setId, std::int32_t musicId) {
    FireLine("serenity_music_player_opened", {{"set_id", setId}, {"selected_musics", musicId}}, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::LogSerenityEntryTapToClick(std::int32_t setId) {
    FireLine("serenity_opened_tap_to_click_used", {{"set_id", setId}}, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnKoiSelected(std::int32_t fishId) {
    FireLine(KOI_SELECTED, {{"fish_id", fishId}}, &AnalyticsRecorder::KoiEventSent);
}

void AnalyticsEventDispatcher::OnKoiUsed(std::int32_t fishId, bool success) {
    FireLine(KOI_USED, {{"fish_id", fishId}, {"reason", success ? "success" : "failed"}}, &AnalyticsRecorder::KoiEventSent);
}

void AnalyticsEventDispatcher::OnKoiSerenityActivated() { FireLine(KOI_SERENITY_ACTIVATED, {}, &AnalyticsRecorder::KoiEventSent); }

// Daily quest popups are recorded in the koi group, together with the fish events. Code that reads
// the recorder's lines by group has to look for them there.
void AnalyticsEventDispatcher::OnDailyQuestPopupOpened(bool isForcedOpen) {
    FireLine(DAILY_QUEST_POPUP_OPENED, {{"reason", DispatcherForced(isForcedOpen)}}, &AnalyticsRecorder::KoiEventSent);
}

void AnalyticsEventDispatcher::OnDailyQuestPopupClosed(std::int32_t tapCount) {
    FireLine(DAILY_QUEST_POPUP_CLOSED, {{"tap_count", tapCount}}, &AnalyticsRecorder::KoiEventSent);
}

void AnalyticsEventDispatcher::OnKoiProgressMade(std::int32_t fishId, std::int32_t currentProgress, std::int32_t targetProgress,
                                                 const std::vector<std::int32_t>& selectedFishIds, std::int32_t totalKoiCount,
                                                 std::int32_t remainingDays, std::int32_t remainingHours, std::int32_t remainingMinutes) {
    if (auto* recorder = AnalyticsRecorder::Current()) {
        // The recorder gets typed values through its own method instead of a text line, with the
        // ids still as a list. The remaining time goes to analytics only.
        recorder->KoiProgressMade(fishId, currentProgress, targetProgress, selectedFishIds, totalKoiCount);
    }
    std::string ids;
    // Joined with commas between the ids and none at the ends: 3, 7 and 12 become "3,7,12", and an
    // empty selection becomes an empty text. The emptiness test looks at the text built so far,
    // which works because a number is never written as an empty text.
    for (const std::int32_t id : selectedFishIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    FireEvent(KOI_PROGRESS_MADE, {{"fishId", fishId},
                                  {"tasks_completed", currentProgress},
                                  {"tasks_target", targetProgress},
                                  {"selected_koi_ids", ids},
                                  {"total_koi_count", totalKoiCount},
                                  {"remaining_days", remainingDays},
                                  {"remaining_hours", remainingHours},
                                  {"remaining_minutes", remainingMinutes}});
}

void AnalyticsEventDispatcher::OnKoiHoldToClaimCompleted(std::int32_t fishId, bool isAuto) {
    FireLine(KOI_HOLD_TO_CLAIM, {{"fish_id", fishId}, {"reason", isAuto ? "auto" : "hold"}}, &AnalyticsRecorder::KoiEventSent);
}

void AnalyticsEventDispatcher::OnKoiClaimPopupOpened(std::int32_t fishId) {
    FireLine(KOI_CLAIM_POPUP_OPENED, {{"fish_id", fishId}}, &AnalyticsRecorder::KoiEventSent);
}

void AnalyticsEventDispatcher::OnKoiSelectionPopupClosed() { FireLine(KOI_SELECTION_POPUP_CLOSED, {}, &AnalyticsRecorder::KoiEventSent); }

void AnalyticsEventDispatcher::OnKoiSlotsPopupOpened() { FireLine(KOI_INVENTORY_POPUP_OPENED, {}, &AnalyticsRecorder::KoiEventSent); }

void AnalyticsEventDispatcher::OnSlotsPopupClosed() { FireLine(KOI_INVENTORY_POPUP_CLOSED, {}, &AnalyticsRecorder::KoiEventSent); }

void AnalyticsEventDispatcher::OnKoiGiftBoxTap() {
    // Counted here and sent directly, so unlike the other koi reports around it this tap leaves no
    // line in the recorder's koi group.
    ++koiGiftBoxTaps;
    FireEvent(KOI_GIFTBOX_TAP);
}

void AnalyticsEventDispatcher::OnKintsugiPopupOpened(bool isForcedOpen) {
    FireLine("kintsugi_popup_opened", {{"reason", DispatcherForced(isForcedOpen)}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnKintsugiPopupClosed() { FireLine("kintsugi_popup_closed", {}, &AnalyticsRecorder::SeasonalEventSent); }

// The event name says that a stage was completed, although it is sent by the report for the claim
// popup. Calling this for a popup that is merely shown again would count the stage a second time.
void AnalyticsEventDispatcher::OnKintsugiClaimPopupOpened(std::int32_t id, std::int32_t stageId) {
    FireLine("kintsugi_stage_complete", {{"kintsugi_id", id}, {"stage_id", stageId}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnKintsugiCompleted(std::int32_t id) {
    FireLine("kintsugi_completed", {{"kintsugi_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnKintsugiSharePopupOpened(std::int32_t id) {
    FireLine("kintsugi_share_popup_opened", {{"kintsugi_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnKintsugiShared(std::int32_t id) {
    FireLine("kintsugi_shared", {{"kintsugi_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnKintsugiPhotoSaved(std::int32_t id) {
    FireLine("kintsugi_photo_saved", {{"kintsugi_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnKintsugiProgressMade(std::int32_t id, std::int32_t totalCollectionCount, std::int32_t completedStage,
                                                      std::int32_t stageProgress, std::int32_t stageTargetProgress,
                                                      std::int32_t remainingDayCount, std::int32_t remainingHourCount,
                                                      std::int32_t remainingMinuteCount) {
    // The remaining time is three separate figures that the caller has already split; nothing here
    // normalises them or checks their range. The botanic progress report has the same shape, with
    // "completed_botanic" and "botanic_id" as the keys that differ, so a change to one usually
    // belongs in both.
    FireLine("kintsugi_progress",
             {{"kintsugi_id", id}, {"completed_kintsugi", totalCollectionCount}, {"stage_completed", completedStage},
              {"stage_progress", stageProgress}, {"stage_target", stageTargetProgress}, {"remaining_days", remainingDayCount},
              {"remaining_hours", remainingHourCount}, {"remaining_minutes", remainingMinuteCount}},
             &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicPopupOpened(bool isForcedOpen) {
    FireLine("botanic_popup_opened", {{"reason", DispatcherForced(isForcedOpen)}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicPopupClosed() { FireLine("botanic_popup_closed", {}, &AnalyticsRecorder::SeasonalEventSent); }

// As with kintsugi, opening the claim popup is what reports the stage as complete.
void AnalyticsEventDispatcher::OnBotanicClaimPopupOpened(std::int32_t id, std::int32_t stageId) {
    FireLine("botanic_stage_complete", {{"botanic_id", id}, {"stage_id", stageId}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicCompleted(std::int32_t id) {
    FireLine("botanic_completed", {{"botanic_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicSharePopupOpened(std::int32_t id) {
    FireLine("botanic_share_popup_opened", {{"botanic_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicShared(std::int32_t id) {
    FireLine("botanic_shared", {{"botanic_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicPhotoSaved(std::int32_t id) {
    FireLine("botanic_photo_saved", {{"botanic_id", id}}, &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicProgressMade(std::int32_t id, std::int32_t totalCollectionCount, std::int32_t completedStage,
                                                     std::int32_t stageProgress, std::int32_t stageTargetProgress,
                                                     std::int32_t remainingDayCount, std::int32_t remainingHourCount,
                                                     std::int32_t remainingMinuteCount) {
    FireLine("botanic_progress",
             {{"botanic_id", id}, {"completed_botanic", totalCollectionCount}, {"stage_completed", completedStage},
              {"stage_progress", stageProgress}, {"stage_target", stageTargetProgress}, {"remaining_days", remainingDayCount},
              {"remaining_hours", remainingHourCount}, {"remaining_minutes", remainingMinuteCount}},
             &AnalyticsRecorder::SeasonalEventSent);
}

void AnalyticsEventDispatcher::OnBotanicIntroStarted() { FireLine("botanic_intro_start", {}, &AnalyticsRecorder::SeasonalEventSent); }

void AnalyticsEventDispatcher::OnBotanicHoldToWater() { FireLine("botanic_hold_to_water", {}, &AnalyticsRecorder::SeasonalEventSent); }

void AnalyticsEventDispatcher::OnBotanicSkipButton() { FireLine("botanic_skip_button", {}, &AnalyticsRecorder::SeasonalEventSent); }

void AnalyticsEventDispatcher::OnBotanicIntroEnded() { FireLine("botanic_intro_end", {}, &AnalyticsRecorder::SeasonalEventSent); }

// Recorded in the seasonal group along with the botanic intro events, though its own name is a
// shared constant and not a botanic one.
void AnalyticsEventDispatcher::OnIntroAnimEnded(std::int32_t tapCount) {
    FireLine(INTRO_ANIMATION_ENDED, {{"tap_count", tapCount}}, &AnalyticsRecorder::SeasonalEventSent);
}

// The memory match reports are recorded in the explore group. They compute nothing and keep no
// state between calls, so balances, move counts and durations must be final when the caller passes
// them.
void AnalyticsEventDispatcher::OnMemoryMatchOpened(std::int32_t stonesBalance, std::int32_t stageId, std::int32_t loopCount,
                                                   std::int32_t weekNumber, std::int32_t remainingTime) {
    FireLine("memory_match_opened",
             {{"stones_balance", stonesBalance}, {"stage_id", stageId}, {"loop_count", loopCount}, {"week_number", weekNumber},
              {"remaining_time", remainingTime}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchStageStarted(std::int32_t stageId, std::int32_t stonesSpent, std::int32_t totalMoves,
                                                         const std::string& gridSize, std::int32_t pairCount) {
    FireLine("memory_match_stage_started",
             {{"stage_id", stageId}, {"stones_spent", stonesSpent}, {"total_moves", totalMoves}, {"grid_size", gridSize},
              {"pair_count", pairCount}},
             &AnalyticsRecorder::ExploreEventSent);
}

// Has the same keys as the failed report, so only the event name separates a won stage from a lost
// one. The quit and stay reports below drop "remaining_time" but otherwise match.
void AnalyticsEventDispatcher::OnMemoryMatchStageCompleted(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts,
                                                           std::int32_t duration, std::int32_t remainingTime) {
    FireLine("memory_match_stage_completed",
             {{"stage_id", stageId}, {"total_moves", totalMoves}, {"failed_attempts", failedAttempts}, {"duration", duration},
              {"remaining_time", remainingTime}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchStageFailed(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts,
                                                        std::int32_t duration, std::int32_t remainingTime) {
    FireLine("memory_match_stage_failed",
             {{"stage_id", stageId}, {"total_moves", totalMoves}, {"failed_attempts", failedAttempts}, {"duration", duration},
              {"remaining_time", remainingTime}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchStageQuit(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts,
                                                      std::int32_t duration) {
    FireLine("memory_match_stage_quit",
             {{"stage_id", stageId}, {"total_moves", totalMoves}, {"failed_attempts", failedAttempts}, {"duration", duration}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchStageStay(std::int32_t stageId, std::int32_t totalMoves, std::int32_t failedAttempts,
                                                      std::int32_t duration) {
    FireLine("memory_match_stage_stay",
             {{"stage_id", stageId}, {"total_moves", totalMoves}, {"failed_attempts", failedAttempts}, {"duration", duration}},
             &AnalyticsRecorder::ExploreEventSent);
}

// Carries the moves used and left instead of the total and the failed attempts, so it can't be
// compared key by key with the quit and stay reports.
void AnalyticsEventDispatcher::OnMemoryMatchStageBack(std::int32_t stageId, std::int32_t movesUsed, std::int32_t movesRemaining) {
    FireLine("memory_match_stage_back", {{"stage_id", stageId}, {"moves_used", movesUsed}, {"moves_remaining", movesRemaining}},
             &AnalyticsRecorder::ExploreEventSent);
}

// These are totals over the whole run, under "total_" keys and without a stage id. The caller has
// to add them up, since the per-stage reports above are not accumulated here.
void AnalyticsEventDispatcher::OnMemoryMatchAllCompleted(std::int32_t totalMoves, std::int32_t totalStonesSpent,
                                                         std::int32_t totalDuration, std::int32_t remainingTime) {
    FireLine("memory_match_all_completed",
             {{"total_moves", totalMoves}, {"total_stones_spent", totalStonesSpent}, {"total_duration", totalDuration},
              {"remaining_time", remainingTime}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchPairMatched(std::int32_t stageId, std::int32_t moveNumber) {
    FireLine("memory_match_pair_matched", {{"stage_id", stageId}, {"move_number", moveNumber}}, &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchPairFailed(std::int32_t stageId, std::int32_t moveNumber, std::int32_t movesRemaining) {
    FireLine("memory_match_pair_failed", {{"stage_id", stageId}, {"move_number", moveNumber}, {"moves_remaining", movesRemaining}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchNoStones(std::int32_t stageId, std::int32_t stonesNeeded, std::int32_t stonesBalance) {
    FireLine("memory_match_no_stones", {{"stage_id", stageId}, {"stones_needed", stonesNeeded}, {"stones_balance", stonesBalance}},
             &AnalyticsRecorder::ExploreEventSent);
}

void AnalyticsEventDispatcher::OnMemoryMatchExtraMoveGranted(std::int32_t stageId, const std::string& source, std::int32_t movesGranted) {
    FireLine("memory_match_extra_move_granted", {{"stage_id", stageId}, {"source", source}, {"moves_granted", movesGranted}},
             &AnalyticsRecorder::ExploreEventSent);
}

}  // namespace Game
