/*
 * Holds the day's gift state in one in-memory record, data_, which is loaded from the preference
 * store once and written back whole as JSON when claims, flags or the day change. DataControl is
 * the entry point that brings the record up to date: it loads, reopens the timed slot, then
 * replaces a record from another day. Claims and flags change the record already in memory, so
 * DataControl has to run before them. Remote parameters sit beside the record and are copied into
 * it when a fresh one is created, so a later fetch does not rewrite a day already under way.
 */
#include "game/daily/DailyGiftService.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/minigame/MiniGameService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* GIFT_TAG = "DAILYGIFT";

// The static gives RewardsArray() something to return by reference when the record holds no list;
// a local vector would dangle.
const std::vector<DailyGiftReward>& NoRewards() {
    static const std::vector<DailyGiftReward> none;
    return none;
}

// A stored list that cannot pay every slot: missing, short, or with an amount of 0.
bool NeedsRemoteRewards(const std::optional<std::vector<DailyGiftReward>>& rewards) {
    if (!rewards.has_value() || rewards->size() < static_cast<std::size_t>(DailyGiftData::SLOT_COUNT)) return true;
    for (const DailyGiftReward& reward : *rewards) {
        if (reward.amount == 0) return true;
    }
    return false;
}

}  // namespace

// The code copes with these being null: without the inventory the level counts as 0, and without
// the mini-game service the alternative rewards stay off.
void DailyGiftService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_monoActionService, false);
    in(_playerInventory, false);
    in(_miniGameService, false);
}

void DailyGiftService::Initialize() {
    // Fetched before the day check, because a fresh record copies its rewards and hourly switch
    // from these parameters.
    FetchRC();
    DataControl();
    if (_monoActionService != nullptr) {
        _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &DailyGiftService::OnApplicationPause));
        following_ = true;
    }
}

void DailyGiftService::Dismiss() {
    // The flag is set only once the listener was added, so past this point the service pointer is
    // not null, and a second call does nothing.
    if (!following_) return;
    following_ = false;
    _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &DailyGiftService::OnApplicationPause));
}

void DailyGiftService::FetchRC() {
    const auto callback = TANDREL_LISTENER(this, &DailyGiftService::FetchRC);
    auto gift = RemoteConfigController::GetDailyGiftParameters(callback);
    // A null result becomes a default object, which lets the rest of the class dereference both
    // pointers unchecked.
    dailyGiftParameters = gift != nullptr ? std::move(gift) : std::make_shared<DailyGiftParameters>();
    auto hourly = RemoteConfigController::GetDailyGiftHourlyParameters(callback);
    hourlyParameters = hourly != nullptr ? std::move(hourly) : std::make_shared<DailyGiftHourlyParameters>();
}

void DailyGiftService::OnApplicationPause(bool paused) {
    if (!paused) DataControl();
}

void DailyGiftService::DataControl() {
    if (!loaded_) LoadDailyData();
    // Must come before the day comparison and leaves the stored day alone, so a record from
    // yesterday is still recognised and replaced below.
    CheckTimedGiftRefreshTime();
    if (IsLastSaveToday()) return;
    ResetGiftData();
    SaveDate();
}

void DailyGiftService::LoadDailyData() {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    const std::string text = preferences != nullptr ? preferences->GetString(DAILY_GIFT_DAT_KEY, "") : std::string();
    bool read = false;
    if (!text.empty()) {
        try {
            data_ = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<DailyGiftData>(text);
            read = true;
        } catch (const std::exception& error) {
            Lanmere::Corvane::Core::Log::Warning(GIFT_TAG, std::string("The daily gift record cannot be read: ") + error.what());
        }
    }
    // A record without its four slots cannot be claimed slot by slot: a fresh day's record instead.
    if (!read || data_.DayDataArray.size() != static_cast<std::size_t>(SLOT_COUNT) || data_.CurrentClaimableIndex < 0 ||
        data_.CurrentClaimableIndex > SLOT_COUNT) {
        data_ = CreateNewGiftData();
    }
    loaded_ = true;
    CheckRewardArrayUpdate();
}

void DailyGiftService::CheckRewardArrayUpdate() {
    if (NeedsRemoteRewards(data_.RewardsArray)) data_.RewardsArray = dailyGiftParameters->rewards;
}

void DailyGiftService::CheckTimedGiftRefreshTime() {
    if (!data_.HourlyGiftActive || data_.DayDataArray.empty() || data_.HourlyGiftRefreshTime > DateExtension::Now()) return;
    data_.DayDataArray[0].ClaimState = DailyGiftClaimState::NotClaimed;
    // Saves without stamping the day. SaveDate() here would mark an old record as today's, and
    // DataControl would then skip the reset.
    SaveGiftData();
}

bool DailyGiftService::IsLastSaveToday() const { return data_.LastSavedDayOfYear == DateExtension::Now().DayOfYear(); }

std::vector<DailyGiftDayData> DailyGiftService::CreateNewDayDataArray() {
    std::vector<DailyGiftDayData> slots(static_cast<std::size_t>(SLOT_COUNT));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].ClaimState = DailyGiftClaimState::NotClaimed;
        slots[i].LockState = i == 0 ? DailyGiftLockState::Free : DailyGiftLockState::Locked;
    }
    return slots;
}

DailyGiftData DailyGiftService::CreateNewGiftData() const {
    DailyGiftData data;
    data.LastSavedDayOfYear = DateExtension::Today().DayOfYear();
    data.CurrentClaimableIndex = 0;
    data.DayDataArray = CreateNewDayDataArray();
    data.RewardsArray = dailyGiftParameters->rewards;
    data.PopupSeenToday = false;
    data.FirstRewardedUnlockedAnimation = false;
    data.HourlyGiftActive = hourlyParameters->HourlyActive;
    // Due immediately, so slot 0 of a new day starts without a countdown.
    data.HourlyGiftRefreshTime = DateExtension::Now();
    return data;
}

void DailyGiftService::ResetGiftData() { data_ = CreateNewGiftData(); }

void DailyGiftService::SaveDate() {
    data_.LastSavedDayOfYear = DateExtension::Now().DayOfYear();
    SaveGiftData();
}

void DailyGiftService::SaveGiftData() {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    if (preferences == nullptr) return;
    preferences->SetString(DAILY_GIFT_DAT_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(data_));
}

void DailyGiftService::ClaimGift(std::int32_t index) {
    if (index < 0 || index >= SLOT_COUNT) return;
    if (index != 0 || !data_.HourlyGiftActive) {
        UnlockNextGift(index);
    } else {
        // Only the first claim of the day moves the progress on. If slots 0 and 1 are claimed the
        // index is 2; claiming slot 0 again must leave it at 2, where an unconditional unlock
        // would throw it back to 1.
        if (data_.CurrentClaimableIndex == 0) UnlockNextGift(0);
        data_.HourlyGiftRefreshTime = DateExtension::Now().Add(Platform::TimeSpan::FromMinutes(hourlyParameters->RefreshTimeInMinutes));
    }
    data_.DayDataArray[static_cast<std::size_t>(index)].ClaimState = DailyGiftClaimState::Claimed;
    SaveDate();
}

void DailyGiftService::UnlockNextGift(std::int32_t index) {
    // The last slot has no successor: claiming index 3 unlocks nothing and sets the index to 4,
    // which AllDailyGiftsClaimed() compares with the slot count.
    if (index < SLOT_COUNT - 1) data_.DayDataArray[static_cast<std::size_t>(index + 1)].LockState = DailyGiftLockState::Unlocked;
    data_.CurrentClaimableIndex = index + 1;
}

void DailyGiftService::SetDayClaimed() {
    if (AllDailyGiftsClaimed()) return;
    DailyGiftDayData& slot = data_.CurrentDayData();
    slot.LockState = DailyGiftLockState::Unlocked;
    slot.ClaimState = DailyGiftClaimState::Claimed;
    SaveDate();
}

void DailyGiftService::OnPopupOpen() {
    // The day check goes first so that the seen flag lands in today's record. The other way round,
    // SetPopupSeen() could stamp yesterday's record as today's and keep its claims.
    DataControl();
    SetPopupSeen();
}

void DailyGiftService::SetPopupSeen() {
    if (data_.PopupSeenToday) return;
    data_.PopupSeenToday = true;
    SaveDate();
}

void DailyGiftService::SetFirstRewardedUnlockedAnimation() {
    if (data_.FirstRewardedUnlockedAnimation) return;
    data_.FirstRewardedUnlockedAnimation = true;
    SaveDate();
}

bool DailyGiftService::ShouldShowButtonOnMenu() const {
    if (!dailyGiftParameters->isActive) return false;
    // With the hourly gift on, the button stays even after all four claims, since slot 0 becomes
    // claimable again.
    if (!data_.HourlyGiftActive && AllDailyGiftsClaimed()) return false;
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    return level >= dailyGiftParameters->minLevel;
}

bool DailyGiftService::ShouldShowBadge() const {
    if (!data_.PopupSeenToday) return true;
    return data_.HourlyGiftActive && !data_.DayDataArray.empty() && data_.DayDataArray[0].ClaimState == DailyGiftClaimState::NotClaimed;
}

bool DailyGiftService::HourlyGiftClaimed() const {
    return data_.HourlyGiftActive && !data_.DayDataArray.empty() && data_.DayDataArray[0].ClaimState == DailyGiftClaimState::Claimed;
}

Platform::Engine::Routine DailyGiftService::MenuTimerUpdate(std::function<void()> callback) {
    for (;;) {
        // Sampled before the check, so when the loop ends the check has run after the refresh time
        // was reached. With 2.5 seconds left, passes at 0, 1 and 2 seconds wait and the one at
        // about 3 seconds ends the loop.
        const bool waiting = data_.HourlyGiftRefreshTime > DateExtension::Now();
        CheckTimedGiftRefreshTime();
        if (!waiting) break;
        co_await Platform::Engine::WaitSeconds{TIMER_STEP_SECONDS};
    }
    if (callback) callback();
}

const std::vector<DailyGiftReward>& DailyGiftService::RewardsArray() const {
    return data_.RewardsArray.has_value() ? *data_.RewardsArray : NoRewards();
}

// The pointer refers into the record's own list, so use it at once and do not keep it across a
// reset or reload.
const DailyGiftReward* DailyGiftService::RewardAt(std::int32_t index) const {
    const auto& rewards = RewardsArray();
    if (index < 0 || static_cast<std::size_t>(index) >= rewards.size()) return nullptr;
    return &rewards[static_cast<std::size_t>(index)];
}

bool DailyGiftService::UseAlternativeRewards() const { return _miniGameService != nullptr && _miniGameService->IsMinigameActive(); }

}  // namespace Game
