#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/daily/DailyGiftData.h"
#include "game/shell/parameters/DailyGiftHourlyParameters.h"
#include "game/shell/parameters/DailyGiftParameters.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/DateTime.h"

namespace Game {

class MiniGameService;
class MonoActionService;
class PlayerInventory;

// The daily gift: four slots a calendar day, slot 0 free, each further slot unlocked by the first
// claim of the one before it and then claimed after a rewarded ad (the gift popup runs the ad). With
// the remote hourly switch on, slot 0 is the hourly free gift: claimable again RefreshTimeInMinutes
// after each claim, while the menu's button counts down to it. The whole state is one JSON record
// (DailyGiftData) under "DailyGiftData"; a new day of the year starts a fresh record (the year is not
// stored, so the same day one year on is still "today"). The day is checked at start, on every
// return from the background, when the popup opens and when the menu sets up the gift button.
//
// The rewards are copied from "daily_gift_parameters_v3" into the day's record; a stored list that
// is missing, shorter than the four slots or holds an amount of 0 is replaced by the remote one. A
// slot the remote list has no reward for (a list shorter than four) is a slot without a gift: the
// popup shows it locked and claiming it grants nothing. App-wide, eager; main thread.
class DailyGiftService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* DAILY_GIFT_DAT_KEY = "DailyGiftData";
    static constexpr std::int32_t SLOT_COUNT = DailyGiftData::SLOT_COUNT;
    static constexpr double TIMER_STEP_SECONDS = 1.0;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Reads both remote records again (also after every completed fetch).
    void FetchRC();
    // The day check: loads the record once, makes slot 0 claimable when its hourly refresh time has
    // come, and starts a fresh day's record (saved) when the record is of another day of the year.
    void DataControl();
    void LoadDailyData();
    void CheckTimedGiftRefreshTime();
    bool IsLastSaveToday() const;
    DailyGiftData CreateNewGiftData() const;
    void CheckRewardArrayUpdate();
    static std::vector<DailyGiftDayData> CreateNewDayDataArray();
    // A fresh day's record in place of this one, not saved.
    void ResetGiftData();
    // The record becomes today's (its day of the year) and is saved.
    void SaveDate();
    void SaveGiftData();

    // Slot `index` is claimed: the next slot unlocks (for the hourly slot 0 only at the day's first
    // claim, every claim of it moving the refresh time on by RefreshTimeInMinutes), then saved.
    void ClaimGift(std::int32_t index);
    void UnlockNextGift(std::int32_t index);
    // The slot claimable next is unlocked and claimed, then saved (after its rewarded ad).
    void SetDayClaimed();
    void OnPopupOpen();
    void SetPopupSeen();
    void SetFirstRewardedUnlockedAnimation();

    bool ShouldShowButtonOnMenu() const;
    bool ShouldShowBadge() const;
    bool HourlyGiftClaimed() const;
    Platform::DateTime GetHourlyGiftRefreshTime() const { return data_.HourlyGiftRefreshTime; }
    // The menu's countdown: every second, until the hourly refresh time has come (then slot 0 is
    // claimable and saved), after which it calls `callback` once and ends. Scene-local.
    Platform::Engine::Routine MenuTimerUpdate(std::function<void()> callback);

    DailyGiftDayData& CurrentDayData() { return data_.CurrentDayData(); }
    std::int32_t CurrentClaimableGiftIndex() const { return data_.CurrentClaimableIndex; }
    const std::vector<DailyGiftDayData>& DayDataArray() const { return data_.DayDataArray; }
    // The day's rewards; empty when neither the record nor the remote record has any.
    const std::vector<DailyGiftReward>& RewardsArray() const;
    // Slot `index`'s reward, or null for a slot without one.
    const DailyGiftReward* RewardAt(std::int32_t index) const;
    bool HourlyGiftActive() const { return data_.HourlyGiftActive; }
    bool FirstRewardedUnlockedAnimation() const { return data_.FirstRewardedUnlockedAnimation; }
    bool AllDailyGiftsClaimed() const { return data_.CurrentClaimableIndex == static_cast<std::int32_t>(data_.DayDataArray.size()); }
    // While the mini-game runs, the slots with an alternative reward pay it.
    bool UseAlternativeRewards() const;

    // The record in memory (the admin panel and tests read and set it).
    DailyGiftData& Data() { return data_; }
    const DailyGiftData& Data() const { return data_; }
    bool IsLoaded() const { return loaded_; }

    // The remote records, never null (their defaults when the keys have none).
    std::shared_ptr<DailyGiftParameters> dailyGiftParameters = std::make_shared<DailyGiftParameters>();
    std::shared_ptr<DailyGiftHourlyParameters> hourlyParameters = std::make_shared<DailyGiftHourlyParameters>();

private:
    void OnApplicationPause(bool paused);

    MonoActionService* _monoActionService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    MiniGameService* _miniGameService = nullptr;

    DailyGiftData data_;
    bool loaded_ = false;
    bool following_ = false;
};

}  // namespace Game
