/*
 * Keeps two JSON records in the preference store, the arena's counters with its state and the
 * dates of a timed run, and works out from the set number and the remote parameters whether a
 * timed run may start. Initialize has to come first, because the state machine starts from the
 * stored state; the access check runs it itself when needed. Arena events then move the machine,
 * and an entry or exit changes and saves the counters only when the machine accepts the move. A
 * flag carries a prepared but not yet entered run to Dismiss, which counts it as entered.
 */
#include "game/seasonal/arena/ArenaService.h"

#include <exception>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/IArenaSetSource.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/parameters/ArenaParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::Log;
using Lanmere::Corvane::Tools::CorvaneJson;

constexpr const char* ARENA_TAG = "ARENA";
constexpr std::int32_t ARENA_LEVEL_SPAN = ArenaService::LAST_ARENA_LEVEL - ArenaService::FIRST_ARENA_LEVEL + 1;

// With no preference store the text is empty, which ReadRecord treats the same as an absent
// record.
std::string StoredText(const char* key) {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    return preferences != nullptr ? preferences->GetString(key, "") : std::string();
}

void Store(const char* key, const std::string& text) {
    if (auto* preferences = Platform::Engine::Application::CurrentPreferences()) preferences->SetString(key, text);
}

// A stored record, or none when it is absent, empty or does not read as the record.
template <class T>
std::optional<T> ReadRecord(const char* key) {
    const std::string text = StoredText(key);
    if (text.empty()) return std::nullopt;
    // Text that fails to parse costs the player that record but not the start of the service: the
    // exception ends here and the caller falls back to its defaults.
    try {
        return CorvaneJson::Deserialize<T>(text);
    } catch (const std::exception& error) {
        Log::Warning(ARENA_TAG, std::string("The stored ") + key + " cannot be read (" + error.what() + "); it starts afresh");
        return std::nullopt;
    }
}

std::string FormatDate(Platform::DateTime date) { return date.ToString(ArenaService::DATE_FORMAT); }

}  // namespace

void ArenaService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in.Lazy(_setService);
}

IArenaSetSource* ArenaService::Sets() const { return _setService.GetValue(false); }

// Without an inventory the set number is 0, so the access arithmetic still works.
std::int32_t ArenaService::CurrentSetNumber() const {
    return _playerInventory != nullptr ? _playerInventory->Get<SetNumberItem>() : 0;
}

void ArenaService::Initialize() {
    if (_initialized) return;
    // Set before the loading so that a later call, such as the one in HasAccessTimedArena, cannot
    // rebuild the state machine or follow the event twice.
    _initialized = true;
    LoadArenaData();
    _stateMachine = FiniteStateMachine<::Game::ArenaState, ArenaTrigger>(_arenaData.ArenaState);
    _stateMachine.AddTransition(::Game::ArenaState::NotStarted, ArenaTrigger::EnterArena, ::Game::ArenaState::Ongoing);
    _stateMachine.AddTransition(::Game::ArenaState::Ongoing, ArenaTrigger::ExitArena, ::Game::ArenaState::NotStarted);
    FollowEvent<ArenaStateChangedEvent>(this, TANDREL_LISTENER(this, &ArenaService::OnArenaStateChange));
    _following = true;
    TryLoadArenaRuntimeData();
}

void ArenaService::Dismiss() {
    if (_following) {
        _following = false;
        UnfollowEvent<ArenaStateChangedEvent>(this, TANDREL_LISTENER(this, &ArenaService::OnArenaStateChange));
    }
    // The flag is cleared before the work, so a second Dismiss does not count the same entry
    // again. Neither the state machine nor the entry event takes part here; the stored Ongoing
    // state becomes the machine's starting state at the next Initialize.
    if (!_canSaveArenaDataOnQuit) return;
    _canSaveArenaDataOnQuit = false;
    Log::Warning(ARENA_TAG, DISMISSED_AND_SAVED);
    IncreaseArenaEntrance();
    _arenaData.ArenaState = ::Game::ArenaState::Ongoing;
    SaveArenaData();
}

// The set source decides when there is one; otherwise a set number beyond MAX_SET_COUNT stands for
// every chapter being done.
bool ArenaService::IsLastLevelArena() const {
    if (IArenaSetSource* sets = Sets()) return sets->IsLastLevelCompleted();
    return CurrentSetNumber() > GameConstants::MAX_SET_COUNT;
}

void ArenaService::LoadArenaData() { _arenaData = ReadRecord<ArenaData>(ARENA_DATA_KEY).value_or(ArenaData{}); }

void ArenaService::TryLoadArenaRuntimeData() {
    if (auto stored = ReadRecord<ArenaRuntimeData>(ARENA_RUNTIME_DATA_KEY)) {
        _arenaRuntimeData = std::move(*stored);
        return;
    }
    // A new record counts from the current set, so sets completed before it existed do not add to
    // the player's progress toward access.
    _arenaRuntimeData = {};
    _arenaRuntimeData.firstEnteredSetIndex = CurrentSetNumber();
    SaveArenaRuntimeData();
}

void ArenaService::SaveArenaData() { Store(ARENA_DATA_KEY, CorvaneJson::Serialize(_arenaData)); }

void ArenaService::SaveArenaRuntimeData() { Store(ARENA_RUNTIME_DATA_KEY, CorvaneJson::Serialize(_arenaRuntimeData)); }

// This check also writes: it can restart the set count, raise its starting point, arm the save on
// quit and prepare a run. Callers should not treat it as a plain query.
bool ArenaService::HasAccessTimedArena() {
    if (!_initialized) Initialize();
    const auto parameters = RemoteConfigController::GetArenaData();
    const std::int32_t setNumber = CurrentSetNumber();
    // No record is a closed arena.
    if (parameters == nullptr || !parameters->isOpen) {
        _arenaRuntimeData.firstEnteredSetIndex = setNumber;
        SaveArenaRuntimeData();
        return false;
    }
    if (IsLastLevelArena()) return false;
    if (setNumber < parameters->minReqSetCount) return false;
    // Sets below the required minimum do not count as played. With minReqSetCount 5,
    // minPlayedSetCount 3 and a first set of 2, the start is raised to 5, so set 7 gives 7 - 5 = 2
    // and no access, while set 8 gives 3 and access.
    if (_arenaRuntimeData.firstEnteredSetIndex < parameters->minReqSetCount) {
        _arenaRuntimeData.firstEnteredSetIndex = parameters->minReqSetCount;
    }
    const bool access = setNumber - _arenaRuntimeData.firstEnteredSetIndex >= parameters->minPlayedSetCount;
    // An ongoing run is left alone, since preparing it again would push its finish date forward.
    if (access && _arenaData.ArenaState != ::Game::ArenaState::Ongoing) {
        _canSaveArenaDataOnQuit = true;
        PrepareRun();
    }
    return access;
}

void ArenaService::PrepareRun() {
    const Platform::DateTime now = DateExtension::Now();
    _arenaRuntimeData.arenaEnterDay = FormatDate(now);
    _arenaRuntimeData.arenaFinishDay = FormatDate(now + TimeUntilNextLocalThursdayMidnight());
    SaveArenaRuntimeData();
}

Platform::TimeSpan ArenaService::TimeUntilNextLocalThursdayMidnight() const {
    const Platform::DateTime now = DateExtension::Now();
    const int weekday = static_cast<int>(now.DayOfWeek());   // Sunday 0 … Saturday 6
    // Thursday is weekday 4, and 11 is 4 + 7, which keeps the difference positive. Sunday gives 11
    // % 7 = 4 days, Wednesday 8 % 7 = 1, Friday 6 and Thursday 0.
    int days = (11 - weekday) % 7;
    // On Thursday itself, this week's midnight has already passed unless the time is exactly
    // 00:00, so the target is a week ahead.
    if (days == 0 && now.TimeOfDay() != Platform::TimeSpan::Zero) days = 7;
    return now.Date().AddDays(days) - now;
}

std::optional<Platform::DateTime> ArenaService::ArenaFinishDay() const {
    const std::string& text = _arenaRuntimeData.arenaFinishDay;
    if (text.empty()) return std::nullopt;
    auto date = Platform::DateTime::ParseExact(text, DATE_FORMAT);
    if (!date) Log::Warning(ARENA_TAG, "The arena's finish time '" + text + "' does not read; no run is pending");
    return date;
}

bool ArenaService::IsCurrentArenaHasFinished() {
    if (IsLastLevelArena()) return false;
    const auto finish = ArenaFinishDay();
    // The comparison is strict: at the finish time itself the run still counts as unfinished.
    return finish.has_value() && DateExtension::Now() > *finish;
}

void ArenaService::IncreaseArenaEntrance() {
    if (IsLastLevelArena()) {
        ++_arenaData.LevelEndEntranceCount;
    } else {
        ++_arenaData.TimedEntranceCount;
    }
}

// Any trigger other than ExitArena is handled as an entry.
void ArenaService::OnArenaStateChange(const ArenaStateChangedEvent& event) {
    if (event.Trigger == ArenaTrigger::ExitArena) {
        ExitArena();
    } else {
        EnterArena();
    }
}

void ArenaService::EnterArena() {
    // A declined transition, such as a second entry while Ongoing, returns before anything is
    // counted, announced or saved.
    if (!_stateMachine.Fire(ArenaTrigger::EnterArena)) return;
    // Counted before the event goes out, so its listeners see the new entry count while ArenaState
    // still holds the earlier value.
    IncreaseArenaEntrance();
    ::SendEvent(this, ArenaEntryOccuredEvent{});
    _arenaData.ArenaState = ::Game::ArenaState::Ongoing;
    SaveArenaData();
    // The entry is now counted and stored; leaving the flag set would make Dismiss count it a
    // second time.
    _canSaveArenaDataOnQuit = false;
    PrepareRun();
}

void ArenaService::ExitArena() {
    if (!_stateMachine.Fire(ArenaTrigger::ExitArena)) return;
    _arenaData.ArenaState = ::Game::ArenaState::NotStarted;
    SaveArenaData();
}

// Clearing the finish text makes ArenaFinishDay return none, so the run no longer reports as
// finished. Both records are saved because each of them changed.
void ArenaService::ArenaExitTemp() {
    _arenaRuntimeData.firstEnteredSetIndex = CurrentSetNumber();
    _arenaRuntimeData.arenaFinishDay.clear();
    _arenaData.ArenaState = ::Game::ArenaState::NotStarted;
    SaveArenaRuntimeData();
    SaveArenaData();
}

void ArenaService::ArenaLevelEnd() {
    ++_arenaData.ArenaLevel;
    ++_arenaData.ArenaLevelId;
    // The id wraps while the level number keeps growing: 13000 becomes 13001 and returns to 11000.
    // An id below the range, such as a zero, also lands on 11000.
    if (_arenaData.ArenaLevelId < FIRST_ARENA_LEVEL || _arenaData.ArenaLevelId > LAST_ARENA_LEVEL) {
        _arenaData.ArenaLevelId = FIRST_ARENA_LEVEL;
    }
    SaveArenaData();
}

std::string ArenaService::GetEndgameArenaEntranceText() const {
    const bool enteredBefore = _arenaData.LevelEndEntranceCount > 0 || _arenaData.TimedEntranceCount > 0;
    return SoviLocalization::GetText(enteredBefore ? ENDGAME_ARENA_ENTRANCE_RETURN_TEXT_KEY : ENDGAME_ARENA_ENTRANCE_TEXT_KEY);
}

void ArenaService::SetArenaRuntimeDataEnteredSet(std::int32_t level) {
    const auto parameters = RemoteConfigController::GetArenaData();
    const std::int32_t minPlayed = parameters != nullptr ? parameters->minPlayedSetCount : 0;
    IArenaSetSource* sets = Sets();
    const std::int32_t setNumber = level == -1 || sets == nullptr ? CurrentSetNumber() : sets->GetSetNumber(level);
    // The + 1 leaves one set still to play. At set 20 with minPlayedSetCount 3 the start becomes
    // 18, so 20 - 18 = 2 falls short and set 21 reaches 3, unless the required minimum set raises
    // the start.
    _arenaRuntimeData.firstEnteredSetIndex = setNumber - minPlayed + 1;
    SaveArenaRuntimeData();
}

void ArenaService::SetPhaseAdmin(std::int32_t arenaLevel, bool enterArena) {
    _arenaData.ArenaLevel = arenaLevel;
    // The id that arenaLevel − 1 level ends from level 1 lead to; a level below 1 counts back.
    const std::int32_t steps = ((arenaLevel - 1) % ARENA_LEVEL_SPAN + ARENA_LEVEL_SPAN) % ARENA_LEVEL_SPAN;
    // Level 1 gives 0 steps and id 11000, level 2001 gives 13000, level 2002 wraps to 11000, and
    // level 0 counts back to 13000.
    _arenaData.ArenaLevelId = FIRST_ARENA_LEVEL + steps;
    if (enterArena) EnterArena();
    // Saved here as well because EnterArena saves nothing when its transition is declined.
    SaveArenaData();
}

}  // namespace Game
