/*
 * Keeps the streak record in step with the calendar and writes it to the preference store as JSON.
 * Start-up and each return to the foreground refresh the active flag and then look for a gap,
 * while a completed level refreshes the flag and then extends, restarts or leaves the streak. A
 * gap moves the count into the LastLost fields, from which the popup works out what can be saved;
 * setting a count clears them again. LastStreakDate is what the day comparisons build on, so it is
 * updated only after they are done.
 */
#include "game/daily/StreakService.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* STREAK_TAG = "STREAK";

// Whole days from one midnight to another.
int DaysBetween(Platform::DateTime from, Platform::DateTime to) { return (to.Date() - from.Date()).Days(); }

bool SameDay(Platform::DateTime a, Platform::DateTime b) { return a.Date() == b.Date(); }

}  // namespace

void StreakService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_monoActionService, false);
    in(_analyticsEventDispatcher, false);
}

// The order matters: a new record needs the config's DayOffset, the active flag needs the config
// and the record's start date, and the gap check does nothing unless that flag is set. Levels are
// followed last, when the state is ready.
void StreakService::Initialize() {
    auto remote = RemoteConfigController::streakConfig();
    config = remote != nullptr ? std::move(remote) : std::make_shared<StreakConfig>();
    if (_monoActionService != nullptr) {
        _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &StreakService::OnApplicationPause));
    }
    DateExtension::AddTimeTravelledListener(TANDREL_LISTENER(this, &StreakService::UpdateActiveState));
    following_ = true;
    LoadData();
    UpdateActiveState();
    CheckCurrentStreak();
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &StreakService::OnLastWordFound));
}

void StreakService::Dismiss() {
    // Makes a second call, or one without a prior Initialize, do nothing.
    if (!following_) return;
    following_ = false;
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &StreakService::OnApplicationPause));
    }
    DateExtension::RemoveTimeTravelledListener(TANDREL_LISTENER(this, &StreakService::UpdateActiveState));
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &StreakService::OnLastWordFound));
}

StreakData StreakService::NewRecord() const {
    StreakData data;
    // A DayOffset of 1 makes the streak start tomorrow, as UpdateActiveState needs the start date
    // to be reached.
    data.StartDate = DateExtension::Today().AddDays(config->DayOffset);
    data.FirstEverStreak = true;
    return data;
}

void StreakService::LoadData() {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    const std::string text = preferences != nullptr ? preferences->GetString(STREAK_DATA_KEY, "") : std::string();
    if (!text.empty()) {
        // Every record made here has a start date: text that gives none (unreadable, not an object)
        // is taken as no record, so the streak starts afresh rather than from a null record.
        try {
            data_ = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<StreakData>(text);
            if (data_.StartDate.Ticks() != 0) return;
        } catch (const std::exception& error) {
            Lanmere::Corvane::Core::Log::Warning(STREAK_TAG, std::string("The streak record cannot be read: ") + error.what());
        }
        Lanmere::Corvane::Core::Log::Warning(STREAK_TAG, "The stored streak record gives no record; a new one is made");
    }
    // Reached with no stored text, with text that failed to parse and with a record lacking a
    // start date. The whole record is replaced, so nothing half-read remains.
    data_ = NewRecord();
    SaveData();
}

void StreakService::SaveData() {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    // Without a store the record lives in memory only.
    if (preferences == nullptr) return;
    preferences->SetString(STREAK_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(data_));
}

void StreakService::UpdateActiveState() {
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    // The level must be strictly above the minimum: with MinLevel 5, level 5 is still inactive and
    // level 6 is active.
    isActive_ = config->IsActive == 1 && data_.StartDate.Date() <= DateExtension::Today() && level > config->MinLevel;
}

void StreakService::CheckCurrentStreak() {
    if (!isActive_) return;
    const Platform::DateTime today = DateExtension::Today();
    // A streak last counted yesterday is not lost yet, since today can still extend it.
    if (SameDay(today, data_.LastStreakDate) || SameDay(today, data_.LastStreakDate.AddDays(1))) return;
    MarkStreakAsLost();
    SaveData();
}

void StreakService::MarkStreakAsLost() {
    const Platform::DateTime today = DateExtension::Today();
    // Last counted on the 10th and checked on the 12th gives 2 - 1 = 1 missed day. The lower limit
    // of 0 covers a last date that is today or later, as after the clock was set back.
    data_.LastLostMissedDays = std::max(DaysBetween(data_.LastStreakDate, today) - 1, 0);
    // The gap check can run again on the same day, when the count is already 0; the test keeps
    // that from overwriting the lost length. The copy must come before the count is set to 0
    // below.
    if (data_.CurrentStreak > 0) data_.LastLostStreak = data_.CurrentStreak;
    data_.LastLostDate = today;
    data_.CurrentStreak = 0;
}

void StreakService::SetStreakCount(std::int32_t count) { SetStreakCountAtDate(count, DateExtension::Today()); }

// A restored count can raise the highest streak too. The Lost getters return nothing useful
// afterwards, so callers read them first.
void StreakService::SetStreakCountAtDate(std::int32_t count, Platform::DateTime date) {
    data_.LastStreakDate = date;
    data_.CurrentStreak = count;
    data_.HighestStreak = std::max(data_.HighestStreak, count);
    ClearLostStreakData();
    SaveData();
}

void StreakService::ClearLostStreakData() {
    data_.LastLostStreak = 0;
    data_.LastLostMissedDays = 0;
    // A default date is never today, so IsStreakLostByOneDay turns false.
    data_.LastLostDate = Platform::DateTime();
}

bool StreakService::StreakAchievedToday() const {
    // The date alone is not enough: starting over in the menu stores 0 dated today, with no level
    // counted yet.
    return SameDay(data_.LastStreakDate, DateExtension::Today()) && data_.CurrentStreak > 0;
}

bool StreakService::ShouldShowStreakButton() const {
    return data_.StartDate.Date() < DateExtension::Today() || data_.CurrentStreak > 0;
}

bool StreakService::IsStreakLostByOneDay() const {
    // The offer ends with the day, as the loss must be dated today. On the next day without a
    // level the gap check records two missed days, which no longer qualify.
    return SameDay(data_.LastLostDate, DateExtension::Today()) && data_.LastLostMissedDays == 1;
}

std::int32_t StreakService::LostStreakDisplay() const { return std::max(data_.LastLostStreak + data_.LastLostMissedDays, 0); }

void StreakService::OnApplicationPause(bool paused) {
    // The day may have changed in the background, so the check runs on return; going to the
    // background only saves.
    if (!paused) {
        UpdateActiveState();
        CheckCurrentStreak();
    }
    SaveData();
}

void StreakService::OnLastWordFound(const LastWordFoundEvent& /*event*/) {
    // The level number or the day may have changed since the last refresh.
    UpdateActiveState();
    if (!isActive_ || StreakAchievedToday()) return;
    const Platform::DateTime today = DateExtension::Today();
    const int dayDiff = DaysBetween(data_.LastStreakDate, today);
    // Catches a day change while the app stayed open, when no gap check ran. A loss already
    // recorded today is left alone, so its figures survive for the save offer.
    if (dayDiff > 1 && !SameDay(data_.LastLostDate, today) && data_.CurrentStreak > 0) MarkStreakAsLost();
    if (_playerInventory != nullptr) _playerInventory->Add<ShowStreakPopupItem>(1, STREAK_ACQUIRED_REASON);
    // The case after starting over in the menu, where 0 was stored with today's date.
    if (dayDiff == 0 && data_.CurrentStreak == 0) {
        data_.CurrentStreak = 1;
        data_.HighestStreak = std::max(data_.HighestStreak, 1);
    } else if (SameDay(today, data_.LastStreakDate.AddDays(1))) {
        // Also continues a streak saved from the menu, which was dated yesterday.
        data_.CurrentStreak += 1;
        data_.HighestStreak = std::max(data_.HighestStreak, data_.CurrentStreak);
    } else if (!SameDay(today, data_.LastStreakDate)) {
        // After a gap the count restarts, but the loss recorded today stays, so the popup can
        // still offer the save after this level.
        data_.CurrentStreak = 1;
    }
    // Set after the branches above, which compare today with the previous date.
    data_.LastStreakDate = today;
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->StreakLevelEvent(data_.CurrentStreak);
    SaveData();
}

}  // namespace Game
