/*
 * Runs a timed event made of stages: completed levels raise a counter, the counter moves the
 * stage, and the popup later pays for what was finished. Load compares the saved end date with
 * today to keep, expire or restart the event, and needs _settings to be read first.
 * OnLevelCompleted feeds AdvanceLevel and AdvanceStage, which move the Current values of _record.
 * OnPopupSeen pays and then lets the Previous values catch up. GetState derives what to show from
 * the gap between the two sets, so the order of their updates matters.
 */
#include "game/seasonal/StagedEventService.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "game/telemetry/types/AnalyticsItemType.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

// TryBeginEvent writes with this format and ParseEndDate reads with it, so both must change
// together; a date saved in another form fails to parse and the fallback is used. It keeps whole
// seconds, so the end of a day is stored as 23:59:59.
constexpr const char* END_DATE_FORMAT = "G";

// When first is above last the window wraps over the week's end: with 5 to 1, day 6 passes the
// first test, day 0 the second, and day 3 fails both.
bool InWindow(int day, int first, int last) { return first <= last ? first <= day && day <= last : day >= first || day <= last; }

}  // namespace

// The session service and both inventories may be null here: the methods below test them before
// use.
void StagedEventService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_sessionRefreshService, false);
    in(_playerInventory, false);
    in(_animationInventory, false);
    in(_analyticsEventDispatcher, false);
    in(_segmentationService, false);
    in(_achievementController, false);
}

// The settings come before Load, which may begin an event from their window and switch. _following
// keeps a second call from adding the listeners twice.
void StagedEventService::Initialize() {
    _settings = ReadSettings();
    Load();
    if (!_following) {
        FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &StagedEventService::OnLevelCompleted));
        DateExtension::AddTimeTravelledListener(TANDREL_LISTENER(this, &StagedEventService::OnTimeTravelled));
        _following = true;
    }
    if (_sessionRefreshService != nullptr) _sessionRefreshService->Register(this);
}

void StagedEventService::Dismiss() {
    if (_following) {
        UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &StagedEventService::OnLevelCompleted));
        DateExtension::RemoveTimeTravelledListener(TANDREL_LISTENER(this, &StagedEventService::OnTimeTravelled));
        _following = false;
    }
    if (_sessionRefreshService != nullptr) _sessionRefreshService->Unregister(this);
}

// The full round through Initialize reads the settings and the stored record again, so new
// parameters take effect here.
void StagedEventService::RefreshSession() {
    Dismiss();
    Initialize();
}

// An empty or unreadable text gives the fallback instead of an error.
DateTime StagedEventService::ParseEndDate(const std::string& text, DateTime fallback) {
    if (text.empty()) return fallback;
    const auto parsed = DateTime::ParseExact(text, END_DATE_FORMAT);
    return parsed.has_value() ? *parsed : fallback;
}

void StagedEventService::Load() {
    const std::string text =
        Lanmere::Corvane::Core::PersistentData::Get<std::string>(StorageKey(), std::string(), Lanmere::Corvane::Core::PersistentData::DEFAULT_DOMAIN);
    std::optional<StagedEventRecord> stored = text.empty() ? std::nullopt : Deserialize(text);
    // With no readable record the old one is reset first, because TryBeginEvent carries
    // CompletedCount over from _record.
    if (!stored.has_value()) {
        _record = StagedEventRecord{};
        TryBeginEvent();
        return;
    }
    _record = *stored;
    const DateTime end = GetStoredEndDate();
    const DateTime today = DateExtension::Today();
    // The end date lies in the last second of its day, so the event is still running on that day
    // and counts as past from the next. An unfinished event is then marked Expired while a
    // completed one keeps its status, and inside an open window a fresh event replaces either.
    if (end < today) {
        if (_record.Status == StagedEventStatus::InProgress) {
            _record.Status = StagedEventStatus::Expired;
            Save();
        }
        if (IsInEventPeriod()) TryBeginEvent();
        return;
    }
    // An event begun outside the window is stored as Expired with its end date in the coming
    // window. With a window of days 1 to 3, one begun on day 5 ends on the next day 3; a Load on
    // day 1 finds that date ahead and begins again, now InProgress.
    if (end > today && _record.Status == StagedEventStatus::Expired) TryBeginEvent();
}

// Starts from a default record, so stage, progress, shown values and the claimed flag return to
// zero; what should outlive an event has to be copied over explicitly, as CompletedCount is.
void StagedEventService::TryBeginEvent() {
    StagedEventRecord fresh;
    if (HasNotActiveStatus() && _settings.IsActive == 0) {
        fresh.Status = StagedEventStatus::NotActive;
    } else {
        fresh.Status = IsInEventPeriod() ? StagedEventStatus::InProgress : StagedEventStatus::Expired;
    }
    fresh.CompletedCount = _record.CompletedCount;
    fresh.IsIntroSeen = CarriesIntroSeen() && _record.IsIntroSeen;
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    // Taken from the preference store, not the old record; without a store the player counts as
    // new, and GetCurrentVaseIndex then gives -1.
    fresh.IsNewPlayer = preferences == nullptr || preferences->GetInt(PlayedBeforeKey(), 0) == 0;
    fresh.EndDate = GetEndDate().ToString(END_DATE_FORMAT);
    _record = fresh;
    // The hook runs once _record is replaced and before Save, so changes it makes to the record
    // are stored as well.
    OnNewEventBegun();
    Save();
}

void StagedEventService::Save() {
    Lanmere::Corvane::Core::PersistentData::Set(StorageKey(), Serialize(_record), Lanmere::Corvane::Core::PersistentData::DEFAULT_DOMAIN);
}

std::int32_t StagedEventService::PlayerLevel() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

bool StagedEventService::IsActiveAndConditionsMet() const { return _settings.IsActive >= 1 && PlayerLevel() >= _settings.MinLevel; }

bool StagedEventService::IsInEventPeriod() const {
    if (!_settings.HasValidWindow) return false;
    return InWindow(Weekday(DateExtension::Today()), _settings.FirstDay, _settings.LastDay);
}

DateTime StagedEventService::GetEndDate() const {
    const DateTime today = DateExtension::Today();
    if (!_settings.HasValidWindow) return today;
    // The remainder of a negative number is negative in C++, hence the added 7: last day 1 seen
    // from day 5 gives -4, then 3 days. On the last day itself the result is 0.
    const int days = ((_settings.LastDay - Weekday(today)) % 7 + 7) % 7;
    // One tick before the midnight that follows the last day.
    return today.AddDays(days).Date().AddDays(1).AddTicks(-1);
}

std::int32_t StagedEventService::GetHowManyDaysLeft() const {
    if (!_settings.HasValidWindow) return 0;
    return ((_settings.LastDay - Weekday(DateExtension::Now())) % 7 + 7) % 7;
}

// A component, not a total: with 1 hour, 5 minutes and 30 seconds left this gives 5 and the
// seconds getter 30.
std::int32_t StagedEventService::GetHowManyMinutesLeft() const { return (GetEndDate() - DateExtension::Now()).Minutes(); }

std::int32_t StagedEventService::GetHowManySecondsLeft() const { return (GetEndDate() - DateExtension::Now()).Seconds(); }

DateTime StagedEventService::GetStoredEndDate() const { return ParseEndDate(_record.EndDate, GetEndDate()); }

std::int32_t StagedEventService::GetEndDateIndex() const { return _settings.HasValidWindow ? _settings.LastDay : 0; }

// A segmented target wins and is asked with the index as given, before clamping. Otherwise, with
// three stages, index 3 of a finished event reads stage 2.
std::int32_t StagedEventService::GetStageTarget(std::int32_t stageIndex) const {
    if (const auto segmented = SegmentedTarget(stageIndex)) return *segmented;
    if (_settings.Stages.empty()) return 0;
    const std::int32_t index = std::clamp(stageIndex, 0, TotalStageCount() - 1);
    return _settings.Stages[static_cast<std::size_t>(index)].RequiredLevelProgress;
}

// The order of the tests is the priority: a claim hides progress, and progress hides the final
// status. With three stages just finished, Current is 3 and Previous 2, so the state is
// StageRewardClaiming although the status is already Completed.
StagedEventState StagedEventService::GetState() const {
    if (_record.Status == StagedEventStatus::NotActive) return StagedEventState::NoAnim;
    if (_record.CurrentStageIndex != _record.PreviousStageIndex) return StagedEventState::StageRewardClaiming;
    // Reached when the popup has already caught up with the last stage, for example both indexes 2
    // of three stages, and the progress meets the target without the stage moving on, as
    // OverrideProgressView can leave it.
    if (TotalStageCount() == _record.PreviousStageIndex + 1 && _record.CurrentLevelProgress >= GetStageTarget(_record.PreviousStageIndex) &&
        !_record.IsEventRewardClaimed) {
        return StagedEventState::EventRewardClaiming;
    }
    if (_record.CurrentLevelProgress != _record.PreviousLevelProgress) return StagedEventState::Progressing;
    if (_record.Status == StagedEventStatus::Completed) return StagedEventState::Completed;
    if (_record.Status == StagedEventStatus::Expired) return StagedEventState::Expired;
    return StagedEventState::NoAnim;
}

std::int32_t StagedEventService::GetPreviousTargetMaxLevelProgress() const {
    return _record.CurrentStageIndex == 0 ? 0 : GetStageTarget(_record.CurrentStageIndex - 1);
}

namespace {

// Reads just the first of a stage's goods; the index is clamped into the list, and a lack of
// stages or goods gives 0.
std::int32_t FirstAmount(const StagedEventSettings& settings, std::int32_t stageIndex) {
    if (settings.Stages.empty()) return 0;
    const auto index = static_cast<std::size_t>(std::clamp(stageIndex, 0, static_cast<std::int32_t>(settings.Stages.size()) - 1));
    const auto& rewards = settings.Stages[index].Rewards;
    return rewards.empty() ? 0 : rewards.front().second;
}

}  // namespace

// Uses the Previous index, so the amount belongs to the stage the popup showed last until
// OnPopupSeen catches up.
std::int32_t StagedEventService::GetCurrentReward() const { return FirstAmount(_settings, _record.PreviousStageIndex); }

std::int32_t StagedEventService::GetPreviousRewardCount() const {
    return FirstAmount(_settings, _record.CurrentStageIndex == 0 ? 0 : _record.CurrentStageIndex - 1);
}

StagedEventService::StageRewards StagedEventService::GetStageRewards(std::int32_t stageIndex) const {
    if (stageIndex < 0 || stageIndex >= TotalStageCount()) throw std::out_of_range("Invalid stage index.");
    return _settings.Stages[static_cast<std::size_t>(stageIndex)].Rewards;
}

std::string StagedEventService::GetRewardName(ItemType itemType) {
    const auto& map = GameConstants::AnalyticsItemTypeMap();
    const auto found = map.find(itemType);
    // A type missing from the map is named as the main currency.
    const AnalyticsItemType type = found != map.end() ? found->second : AnalyticsItemType::MainCurrency;
    for (const auto& [value, name] : EnumMembers(AnalyticsItemType{})) {
        if (value == type) return std::string(name);
    }
    return "MainCurrency";
}

// The index means something when the flag is true: stage 2 gives {true, 1}, stage 0 gives {false,
// -1}.
std::pair<bool, std::int32_t> StagedEventService::GetLastFinishedStage() const {
    return {_record.CurrentStageIndex > 0, _record.CurrentStageIndex - 1};
}

// Outside a running event the answer is -1, which callers must tell apart from a real count.
std::int32_t StagedEventService::GetHowManyLevelsLeftInCurrentStage() const {
    if (_record.Status != StagedEventStatus::InProgress) return -1;
    return GetTargetLevelProgress() - _record.CurrentLevelProgress;
}

std::int32_t StagedEventService::GetCurrentVaseIndex() const {
    // An override of -1 also counts and picks the tutorial entry; -2 or less leaves the choice to
    // the code below.
    if (OverrideVaseIndex > -2) return OverrideVaseIndex;
    if (_record.IsNewPlayer) return -1;
    const std::int32_t count = VaseCount();
    // Guards the remainder below against division by zero. With five entries, week 23 gives index
    // 3.
    if (count < 1) return 0;
    return DateExtension::GetWeekOfYear(DateExtension::Today()) % count;
}

bool StagedEventService::ShouldForceOpen() const {
    if (GatesOnConditions() && !IsActiveAndConditionsMet()) return false;
    const bool news = _record.PreviousStageIndex < _record.CurrentStageIndex || GetState() == StagedEventState::EventRewardClaiming;
    return news && _record.Status != StagedEventStatus::NotActive && _record.Status != StagedEventStatus::Expired;
}

bool StagedEventService::ShouldButtonPlayAnimation() const {
    return IsInEventPeriod() && !_record.IsIntroSeen && GetState() != StagedEventState::Progressing;
}

// StageRewardClaiming does not count, so after the last stage this stays false until the popup has
// been seen.
bool StagedEventService::HasFinishedAllStages() const {
    const StagedEventState state = GetState();
    return state == StagedEventState::EventRewardClaiming || state == StagedEventState::Completed || state == StagedEventState::Expired;
}

void StagedEventService::OnLevelCompleted(const LastWordFoundEvent& /*event*/) {
    // Stricter than IsActiveAndConditionsMet: with MinLevel 10 the conditions are met at level 10,
    // but levels count from 11.
    if (_settings.IsActive != 1 || PlayerLevel() <= _settings.MinLevel) return;
    AdvanceLevel();
}

void StagedEventService::AdvanceLevel() {
    if (_record.Status != StagedEventStatus::InProgress) return;
    // The copy is needed because AdvanceStage may reset the counter: with a target of 5, the fifth
    // level still reports 5 to OnProgressMade while the record already holds 0.
    const std::int32_t progress = ++_record.CurrentLevelProgress;
    if (progress >= GetTargetLevelProgress()) AdvanceStage();
    OnProgressMade(progress);
    Save();
}

void StagedEventService::AdvanceStage() {
    // Catches a session that runs past the end date without a new Load: the event expires here
    // instead of moving to the next stage.
    if (GetStoredEndDate() < DateExtension::Today() && _record.Status == StagedEventStatus::InProgress) {
        _record.Status = StagedEventStatus::Expired;
        Save();
    }
    if (_record.Status != StagedEventStatus::InProgress) return;
    _record.CurrentStageIndex += 1;
    // After the last stage the index equals the stage count and the progress is kept rather than
    // reset, so the finished event can still show its full value.
    if (_record.CurrentStageIndex < TotalStageCount()) {
        _record.CurrentLevelProgress = 0;
        Save();
        return;
    }
    _record.Status = StagedEventStatus::Completed;
    _record.CompletedCount += 1;
    OnEventCompleted();
    Save();
}

void StagedEventService::OnPopupSeen() {
    const StagedEventState state = GetState();
    const bool claiming = state == StagedEventState::StageRewardClaiming || state == StagedEventState::EventRewardClaiming;
    if (claiming && (!GatesOnConditions() || IsActiveAndConditionsMet())) {
        OnClaimPopupOpened(_record.CurrentStageIndex);
        // A finished stage lies just before the current one; a last stage whose target was reached
        // while the event stayed on it is the current one itself, granted once.
        const std::int32_t stage = state == StagedEventState::EventRewardClaiming
                                       ? std::clamp(_record.CurrentStageIndex, 0, std::max(0, TotalStageCount() - 1))
                                       : _record.CurrentStageIndex - 1;
        ProcessStageRewards(stage);
        OnStageRewardClaimed();
    }
    // Catching up ends StageRewardClaiming, so seeing the popup again does not pay the same stage
    // twice; EventRewardClaiming is ended by the flag set in OnStageRewardClaimed.
    _record.PreviousStageIndex = _record.CurrentStageIndex;
    _record.PreviousLevelProgress = _record.CurrentLevelProgress;
    Save();
}

void StagedEventService::ProcessStageRewards(std::int32_t stageIndex) {
    // An admin override can put the current stage below the shown one: no stage to pay then.
    if (stageIndex < 0 || stageIndex >= TotalStageCount() || _playerInventory == nullptr) return;
    // Counted from one: stage index 0 is reported as "Stage_1".
    const std::string reasonId = "Stage_" + std::to_string(stageIndex + 1);
    const auto& classes = GameConstants::ItemTypeMap();
    for (const auto& [type, amount] : GetStageRewards(stageIndex)) {
        if (amount < 1) continue;
        const auto itemClass = classes.find(type);
        if (itemClass == classes.end() || itemClass->second == nullptr) continue;
        // Read before Add, as both events need the old balance: 20 owned and 5 granted are
        // reported as 20 to 25. A second reward of the same item starts from the raised balance.
        const std::int32_t initial = _playerInventory->Get(*itemClass->second);
        _playerInventory->Add(*itemClass->second, amount, RewardReason());
        if (_animationInventory != nullptr) _animationInventory->Add(*itemClass->second, amount, RewardReason());
        UpdateConsumableItemVisuallyEvent visual;
        visual.Screen = Screen();
        visual.Item = GetRewardName(type);
        visual.Reason = Source();
        visual.InitialValue = initial;
        visual.Final = initial + amount;
        // The visual event waits for SendPendingVisualUpdates, while the change event below goes
        // out at once with the same figures.
        _pendingVisualUpdates.push_back(visual);
        ConsumableItemChangedEvent changed;
        changed.Screen = visual.Screen;
        changed.Item = visual.Item;
        changed.Reason = visual.Reason;
        changed.InitialValue = initial;
        changed.Final = initial + amount;
        changed.ReasonId = reasonId;
        changed.DisableLogging = false;
        ::SendEvent(this, changed);
    }
}

void StagedEventService::OnStageRewardClaimed() {
    // Once the flag is set, GetState passes over EventRewardClaiming, so the goods of the last
    // stage are not granted again.
    if (GetState() == StagedEventState::EventRewardClaiming) _record.IsEventRewardClaimed = true;
    Save();
}

void StagedEventService::SendPendingVisualUpdates() {
    // The list is emptied before sending, so an update queued by a listener during the loop does
    // not disturb it and waits for the next call.
    const auto pending = std::move(_pendingVisualUpdates);
    _pendingVisualUpdates.clear();
    for (const UpdateConsumableItemVisuallyEvent& update : pending) {
        const UpdateConsumableItemVisuallyEvent& sent = update;
        ::SendEvent(this, sent);
    }
}

// These values are separate from the popup's Previous ones; updating them neither claims nor hides
// a reward.
void StagedEventService::OnHolderProgressSeen() {
    _record.LastShownLevelProgress = _record.CurrentLevelProgress;
    _record.LastShownStageIndex = _record.CurrentStageIndex;
    Save();
}

void StagedEventService::OverrideProgressView(std::int32_t levelProgress, std::int32_t stageIndex) {
    _record.CurrentLevelProgress = levelProgress;
    // An index of -1 keeps the stage. Others are stored as given: GetStageTarget clamps them and
    // ProcessStageRewards pays nothing outside the list.
    if (stageIndex != -1) _record.CurrentStageIndex = stageIndex;
    Save();
}

// Sets the status alone: stage and progress stay, CompletedCount does not rise and
// OnEventCompleted is not called.
void StagedEventService::ForceComplete() {
    _record.Status = StagedEventStatus::Completed;
    Save();
}

void StagedEventService::OnTimeTravelled() {
    Platform::Engine::LogConsole::Warning(std::string("Time travel detected, re-evaluating ") + Tag() + " event status.");
    // Judges the stored record again with the settings read at the last Initialize; changes to
    // _record that were not saved are lost.
    Load();
}

}  // namespace Game
