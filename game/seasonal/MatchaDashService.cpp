/*
 * Runs a daily event in which finished levels fill a progress count, and adapts the next target to
 * how earlier events ended. One stored record holds the progress, the dates and the counters;
 * loading, finishing a level and a clock change each check it against today and may replace it
 * with a new event. Changes to the record are saved in the method that makes them. Claiming adds
 * the goods to the inventory at once but queues the matching bus events, which wait for
 * SendPendingVisualUpdates.
 */
#include "game/seasonal/MatchaDashService.h"

#include <algorithm>
#include <exception>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/types/AnalyticsItemType.h"
#include "platform/engine/LogConsole.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/device/DeviceClassifier.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;

// A static object, because GetConfig returns a reference that must outlive the call. It also lets
// callers go without a null check.
const MatchaDashParameters& EmptyConfig() {
    static const MatchaDashParameters empty;
    return empty;
}

}  // namespace

void MatchaDashService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_sessionRefreshService, false);
    in(_playerInventory, false);
    in(_animationInventory, false);
}

// The config is read before Load, since loading already evaluates the schedule with its days,
// level and target. The _following flag keeps a repeated call from subscribing twice, which would
// count each level twice.
void MatchaDashService::Initialize() {
    Platform::Engine::LogConsole::Warning("TIER SCORE " + std::to_string(Lanmere::Corvane::Tools::DeviceClassifier::Score()));
    _config = RemoteConfigController::GetMatchaDashParameters();
    Load();
    if (!_following) {
        FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &MatchaDashService::OnLevelCompleted));
        DateExtension::AddTimeTravelledListener(TANDREL_LISTENER(this, &MatchaDashService::OnTimeTravelled));
        _following = true;
    }
    Instance = this;
    if (_sessionRefreshService != nullptr) _sessionRefreshService->Register(this);
}

void MatchaDashService::Dismiss() {
    if (_following) {
        UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &MatchaDashService::OnLevelCompleted));
        DateExtension::RemoveTimeTravelledListener(TANDREL_LISTENER(this, &MatchaDashService::OnTimeTravelled));
        _following = false;
    }
    // Cleared only when it still points here, so dismissing an older service does not drop a newer
    // one.
    if (Instance == this) Instance = nullptr;
    if (_sessionRefreshService != nullptr) _sessionRefreshService->Unregister(this);
}

// A full restart: the config and the stored record are read again and today's schedule is
// evaluated. Reward events still queued are not touched and remain to be sent.
void MatchaDashService::RefreshSession() {
    Dismiss();
    Initialize();
}

const MatchaDashParameters& MatchaDashService::GetConfig() const {
    if (_config != nullptr) return *_config;
    // Read again when the record was missing at the start; an empty one is not kept.
    const_cast<MatchaDashService*>(this)->_config = RemoteConfigController::GetMatchaDashParameters();
    return _config != nullptr ? *_config : EmptyConfig();
}

// With nothing stored, the record starts from defaults and an event begins if today is active.
// Stored text that is not a JSON map, or that fails to convert, also gives a default record; its
// empty event date makes EvaluateSchedule start a first event.
void MatchaDashService::Load() {
    const std::string text = PersistentData::Get<std::string>(MATCHA_DASH_RUNTIME_DATA_KEY, std::string(), PersistentData::DEFAULT_DOMAIN);
    if (text.empty()) {
        _record = MatchaDashRuntimeData{};
        TryStartNewEvent(false);
        return;
    }
    try {
        const auto tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
        _record = tree.AsMap() != nullptr ? Lanmere::Corvane::Tools::CorvaneJson::ConvertTo<MatchaDashRuntimeData>(tree) : MatchaDashRuntimeData{};
    } catch (const std::exception&) {
        _record = MatchaDashRuntimeData{};   // unreadable: the counters begin again
    }
    EvaluateSchedule();
}

void MatchaDashService::Save() {
    PersistentData::Set(MATCHA_DASH_RUNTIME_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(_record), PersistentData::DEFAULT_DOMAIN);
}

// Without an inventory the level is 0, which keeps the event inactive for a MinLevel of 1 or more.
std::int32_t MatchaDashService::PlayerLevel() const { return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0; }

// ActiveDays holds weekday numbers as DayOfWeek gives them. An empty list, as in the fallback
// config, means that no day is active.
bool MatchaDashService::IsDayActive(Platform::DateTime date) const {
    const auto& days = GetConfig().ActiveDays;
    return std::find(days.begin(), days.end(), static_cast<std::int32_t>(date.DayOfWeek())) != days.end();
}

bool MatchaDashService::IsActiveToday() const { return PlayerLevel() >= GetConfig().MinLevel && IsDayActive(DateExtension::Today()); }

// Compares calendar dates and ignores the time of day. Empty or unreadable text counts as not
// today, so an unreadable event date leads to a new event instead of an exception.
bool MatchaDashService::IsToday(const std::string& text) {
    if (text.empty()) return false;
    try {
        return DateExtension::DeserializeDateTime(text).Date() == DateExtension::Today().Date();
    } catch (const std::exception&) {
        return false;
    }
}

bool MatchaDashService::HasOpenedToday() const { return IsToday(_record.LastPopupOpenDate); }

bool MatchaDashService::HasCompletionPopupOpenedToday() const { return IsToday(_record.LastCompletionPopupOpenDate); }

// The badge can show twice in one day. Opening the popup at 2 of 5 clears it; reaching 5 of 5
// brings it back, because the completion visit has its own date, and the next opening clears it
// again.
bool MatchaDashService::ShouldShowBadge() const {
    if (!IsActiveToday() || ShouldForceOpen()) return false;
    return IsEventCompleted() ? !HasCompletionPopupOpenedToday() : !HasOpenedToday();
}

// An old event is judged only once an active day comes, so inactive days change nothing. However
// many days have passed, one stored event counts as one result: started on Monday and next
// evaluated on Friday, it adds a single completion or failure.
void MatchaDashService::EvaluateSchedule() {
    if (!IsActiveToday()) return;
    if (_record.LastEventDate.empty()) {
        TryStartNewEvent(false);
    } else if (!IsToday(_record.LastEventDate)) {
        TryStartNewEvent(IsEventCompleted());
    }
}

// Works on copies of the counters and replaces the record only at the end. The very first event
// has no predecessor to judge, so it leaves the counters as they are.
void MatchaDashService::TryStartNewEvent(bool previousEventWasCompleted) {
    if (!IsActiveToday()) return;
    const MatchaDashParameters& config = GetConfig();
    const bool first = _record.LastEventDate.empty();
    std::int32_t consecutiveCompleted = _record.ConsecutiveCompletedEvents;
    std::int32_t consecutiveFailed = _record.ConsecutiveFailedEvents;
    std::int32_t total = _record.TotalCompletedEvents;
    std::int32_t increment = _record.CurrentProgressIncrement;
    if (!first && previousEventWasCompleted) {
        ++consecutiveCompleted;
        ++total;
        if (config.IncreaseEveryXEvent > 0 && consecutiveCompleted >= config.IncreaseEveryXEvent) {
            // For example, with DefaultProgress 5, Increment 2 and IncreaseEveryXEvent 3, the
            // completion that brings the count to 3 raises the increment from 0 to 2. The new
            // target is 7 and both counts restart at 0.
            increment += config.Increment;
            consecutiveCompleted = consecutiveFailed = 0;
        }
    } else if (!first) {
        ++consecutiveFailed;
        if (consecutiveFailed >= config.IncreaseEveryXEvent) {
            // Clamped at 0, so a lowering step cannot bring the target under DefaultProgress: an
            // increment of 1 less 2 gives 0, not -1.
            increment = std::max(0, increment - config.Increment);
            consecutiveCompleted = consecutiveFailed = 0;
        }
    }
    const std::int32_t target = config.DefaultProgress + increment;
    Platform::Engine::LogConsole::Warning("[MatchaDash] New Event - Consecutive: " + std::to_string(consecutiveCompleted) +
                                          ", Total: " + std::to_string(total) + ", Increment: " + std::to_string(increment) +
                                          ", Target: " + std::to_string(target));
    // Starting from a default record clears the progress, the visit dates and the claim for the
    // new event. Whatever must survive from one event to the next has to be copied here, so a new
    // lasting field needs its own line.
    MatchaDashRuntimeData fresh;
    fresh.TargetProgress = target;
    fresh.LastEventDate = DateExtension::SerializeDateTime(DateExtension::Today());
    fresh.ConsecutiveCompletedEvents = consecutiveCompleted;
    fresh.ConsecutiveFailedEvents = consecutiveFailed;
    fresh.TotalCompletedEvents = total;
    fresh.CurrentProgressIncrement = increment;
    fresh.HasEverForceOpened = _record.HasEverForceOpened;
    _record = fresh;
    Save();
}

// Repairs a record that has no target yet, using the increment already earned, and saves it so
// that later reads agree. On an inactive day the stored value is returned unchanged, even when it
// is 0.
std::int32_t MatchaDashService::GetTargetProgress() {
    if (_record.TargetProgress < 1 && IsActiveToday()) {
        _record.TargetProgress = GetConfig().DefaultProgress + _record.CurrentProgressIncrement;
        if (_record.LastEventDate.empty()) _record.LastEventDate = DateExtension::SerializeDateTime(DateExtension::Today());
        Save();
    }
    return _record.TargetProgress;
}

// Describes only the first configured reward, which is the one the popup shows, while
// ClaimCompletionRewards goes through the whole list.
std::int32_t MatchaDashService::GetRewardAmount() const {
    const auto& rewards = GetConfig().Rewards;
    return rewards.empty() ? 0 : rewards.front().RewardAmount;
}

ItemType MatchaDashService::GetRewardType() const {
    const auto& rewards = GetConfig().Rewards;
    return rewards.empty() ? ItemType{} : static_cast<ItemType>(rewards.front().RewardType);
}

// A type missing from the map is reported as MainCurrency, and so is a value that has no listed
// name, so the result is never empty for lack of a match.
std::string MatchaDashService::GetRewardName(ItemType itemType) {
    const auto& map = GameConstants::AnalyticsItemTypeMap();
    const auto found = map.find(itemType);
    const AnalyticsItemType type = found != map.end() ? found->second : AnalyticsItemType::MainCurrency;
    for (const auto& [value, name] : EnumMembers(AnalyticsItemType{})) {
        if (value == type) return std::string(name);
    }
    return "MainCurrency";
}

void MatchaDashService::OnLevelCompleted(const LastWordFoundEvent& /*event*/) {
    // Runs before counting so that a level finished after midnight goes to the new day's event and
    // not to yesterday's record.
    EvaluateSchedule();
    // The level must be above MinLevel for a step to count. With MinLevel 10, a player at level 10
    // has an active event but gains no progress; at level 11 the step counts.
    if (!IsActiveToday() || PlayerLevel() <= GetConfig().MinLevel) return;
    // Progress stops at the target, so further levels neither change the record nor cause a save.
    if (_record.CurrentProgress < _record.TargetProgress) {
        _record.CurrentProgress += 1;
        Save();
    }
}

// Marks the progress as seen without recording a popup visit, so the visit dates and the badge
// stay as they were. Equal values return early and spare a write.
void MatchaDashService::OnHolderProgressSeen() {
    if (_record.CurrentProgress == _record.PreviousProgress) return;
    _record.PreviousProgress = _record.CurrentProgress;
    Save();
}

void MatchaDashService::OnPopupOpened() {
    const std::string today = DateExtension::SerializeDateTime(DateExtension::Today());
    _record.LastPopupOpenDate = today;
    // The target must be positive, otherwise a record still at 0 of 0 would count as a completion
    // visit.
    if (_record.TargetProgress > 0 && _record.CurrentProgress >= _record.TargetProgress) _record.LastCompletionPopupOpenDate = today;
    _record.HasEverForceOpened = true;
    // From here on the current progress is the seen one, so callers must read GetPreviousProgress
    // before this method runs.
    _record.PreviousProgress = _record.CurrentProgress;
    Save();
}

// Needs a reached target and an unclaimed event, and does nothing otherwise. The claim flag is
// stored with the record, so neither a second animation nor a restart after the save pays again.
void MatchaDashService::ClaimCompletionRewards() {
    if (_record.TargetProgress < 1 || _record.CurrentProgress < _record.TargetProgress || _record.IsCompletionRewardClaimed) return;
    const auto& classes = GameConstants::ItemTypeMap();
    for (const MatchaDashRewardConfig& reward : GetConfig().Rewards) {
        if (reward.RewardAmount <= 0) continue;
        const auto type = static_cast<ItemType>(reward.RewardType);
        const auto itemClass = classes.find(type);
        if (itemClass == classes.end() || itemClass->second == nullptr || _playerInventory == nullptr) continue;
        // Read before Add, because both queued events need the amount from before the payment.
        // Holding 100 and receiving 50 gives an initial value of 100 and a final value of 150.
        const std::int32_t initial = _playerInventory->Get(*itemClass->second);
        _playerInventory->Add(*itemClass->second, reward.RewardAmount, "matcha_dash_reward");
        if (_animationInventory != nullptr) _animationInventory->Add(*itemClass->second, reward.RewardAmount, "matcha_dash_reward");
        ConsumableItemChangedEvent changed;
        changed.Screen = "MatchaDash";
        changed.Item = GetRewardName(type);
        changed.Reason = ConsumableSource::MatchaDashReward;
        changed.InitialValue = initial;
        changed.Final = initial + reward.RewardAmount;
        changed.ReasonId = "Completion";
        changed.DisableLogging = false;
        // Queued instead of sent, so the counters on screen do not move while the popup is still
        // open.
        _pendingItemChanges.push_back(changed);
        UpdateConsumableItemVisuallyEvent visual;
        visual.Screen = changed.Screen;
        visual.Item = changed.Item;
        visual.Reason = changed.Reason;
        visual.InitialValue = initial;
        visual.Final = changed.Final;
        _pendingVisualUpdates.push_back(visual);
    }
    _record.IsCompletionRewardClaimed = true;
    Save();
}

// Both queues are moved into locals and cleared before their events go out, so a handler that
// queues more or calls this again neither disturbs the loop nor sends an event twice. All item
// changes go out before the first visual update.
void MatchaDashService::SendPendingVisualUpdates() {
    const auto changes = std::move(_pendingItemChanges);
    _pendingItemChanges.clear();
    for (const ConsumableItemChangedEvent& changed : changes) {
        const ConsumableItemChangedEvent& sent = changed;
        ::SendEvent(this, sent);
    }
    const auto visuals = std::move(_pendingVisualUpdates);
    _pendingVisualUpdates.clear();
    for (const UpdateConsumableItemVisuallyEvent& visual : visuals) {
        const UpdateConsumableItemVisuallyEvent& sent = visual;
        ::SendEvent(this, sent);
    }
}

// A jump in either direction counts: an event date other than today, even a later one, starts a
// new event if today is active.
void MatchaDashService::OnTimeTravelled() {
    Platform::Engine::LogConsole::Warning("[MatchaDash] Time travel detected, re-evaluating event status.");
    EvaluateSchedule();
}

}  // namespace Game
