#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/parameters/DailyGiftParameters.h"
#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

enum class DailyGiftClaimState : std::int32_t { Claimed = 0, NotClaimed = 1 };
enum class DailyGiftLockState : std::int32_t { Free = 0, Locked = 1, Unlocked = 2 };

// One gift slot of the day: claimed or not, and free, locked or unlocked (by the claim before it).
struct DailyGiftDayData {
    DailyGiftClaimState ClaimState = DailyGiftClaimState::NotClaimed;
    DailyGiftLockState LockState = DailyGiftLockState::Locked;

    bool operator==(const DailyGiftDayData&) const = default;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("ClaimState", ClaimState);
        v("LockState", LockState);
    }
};

// The daily gift's stored record under "DailyGiftData": the day it belongs to (day of the year only),
// the slot claimable next (4 once every slot is claimed), the four slots and their rewards as the
// remote record gave them that day, whether the popup was seen and the first ad slot's unlock played
// today, whether slot 0 is the hourly free gift today and from when it is claimable again.
struct DailyGiftData {
    static constexpr std::int32_t SLOT_COUNT = 4;

    std::int32_t LastSavedDayOfYear = 0;
    std::int32_t CurrentClaimableIndex = 0;
    std::vector<DailyGiftDayData> DayDataArray;
    std::optional<std::vector<DailyGiftReward>> RewardsArray;
    bool PopupSeenToday = false;
    bool HourlyGiftActive = false;
    bool FirstRewardedUnlockedAnimation = false;
    Platform::DateTime HourlyGiftRefreshTime;

    // The slot claimable next; only while CurrentClaimableIndex is below the slot count.
    DailyGiftDayData& CurrentDayData() { return DayDataArray[static_cast<std::size_t>(CurrentClaimableIndex)]; }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("LastSavedDayOfYear", LastSavedDayOfYear);
        v("CurrentClaimableIndex", CurrentClaimableIndex);
        v("DayDataArray", DayDataArray);
        v("RewardsArray", RewardsArray);
        v("PopupSeenToday", PopupSeenToday);
        v("HourlyGiftActive", HourlyGiftActive);
        v("FirstRewardedUnlockedAnimation", FirstRewardedUnlockedAnimation);
        v("HourlyGiftRefreshTime", HourlyGiftRefreshTime);
    }
};

}  // namespace Game
