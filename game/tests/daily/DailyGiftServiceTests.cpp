#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/daily/DailyGiftService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/minigame/MiniGameService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Claim = DailyGiftClaimState;
using Lock = DailyGiftLockState;

// Coin 3, Hint 0, MultipleHint 4, TempleStone 7; the first and the last slot have alternatives.
constexpr const char* FOUR_GIFTS =
    R"({"isActive":true,"minLevel":12,"rewards":[{"type":3,"amount":25,"alternativeType":7,"alternativeAmount":2},)"
    R"({"type":0,"amount":1},{"type":3,"amount":50},{"type":4,"amount":1,"alternativeType":7,"alternativeAmount":3}]})";

void GiftRemote(const std::string& key, const std::string& value) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
}

// The daily gift on the fixture's clock (Monday 2026-01-05 12:00, local time = UTC) with four gifts,
// at level 20, the hourly gift on every four hours or off.
class DailyGiftServiceTest : public GameFixture {
protected:
    DailyGiftServiceTest() { DateTime::SetLocalOffsetForTests(TimeSpan::Zero); }
    ~DailyGiftServiceTest() override { DateTime::SetLocalOffsetForTests(std::nullopt); }

    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<MiniGameService>().FromNew().NonLazy();
        context.Register<DailyGiftService>().FromNew().NonLazy();
    }

    DailyGiftService& Start(bool hourly, const char* gifts = FOUR_GIFTS) {
        GiftRemote("daily_gift_parameters_v3", gifts);
        GiftRemote("daily_gift_hourly_parameters", hourly ? R"({"HourlyActive":true,"RefreshTimeInMinutes":240})"
                                                      : R"({"HourlyActive":false,"RefreshTimeInMinutes":240})");
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", "20");
        return Resolve<DailyGiftService>();
    }
    std::string Stored() { return App().Preferences().GetString(DailyGiftService::DAILY_GIFT_DAT_KEY, ""); }
    static std::vector<DailyGiftDayData> Slots(std::vector<DailyGiftDayData> slots) { return slots; }
};

TEST_F(DailyGiftServiceTest, TheRecordIsWrittenInItsFieldOrderWithIntegerStates) {
    DailyGiftData data;
    data.LastSavedDayOfYear = 5;
    data.CurrentClaimableIndex = 1;
    data.DayDataArray = {{Claim::Claimed, Lock::Free}, {Claim::NotClaimed, Lock::Unlocked}};
    data.RewardsArray = std::vector<DailyGiftReward>{{3, 25, 7, 2}};
    data.HourlyGiftRefreshTime = DateTime::FromBinary(42);
    EXPECT_EQ(Lanmere::Corvane::Tools::CorvaneJson::Serialize(data),
              R"({"LastSavedDayOfYear":5,"CurrentClaimableIndex":1,"DayDataArray":[{"ClaimState":0,"LockState":0},)"
              R"({"ClaimState":1,"LockState":2}],"RewardsArray":[{"Type":3,"Amount":25,"AlternativeType":7,)"
              R"("AlternativeAmount":2}],"PopupSeenToday":False,"HourlyGiftActive":False,)"
              R"("FirstRewardedUnlockedAnimation":False,"HourlyGiftRefreshTime":"42"})");
}

// A first start: slot 0 claimable, the others locked, the badge on; nothing is written until a
// change. The three ad slots then go one after another; the last one hides the button unless the
// hourly gift keeps it.
TEST_F(DailyGiftServiceTest, AFirstStartOffersSlotZeroAndTheSlotsUnlockInTurnUpToTheLast) {
    for (const bool hourly : {false, true}) {
        SCOPED_TRACE(hourly);
        App().Preferences().DeleteKey(DailyGiftService::DAILY_GIFT_DAT_KEY);
        auto& gift = Start(hourly);
        gift.Data() = {};
        gift.FetchRC();
        gift.LoadDailyData();
        gift.DataControl();
        EXPECT_EQ(gift.CurrentClaimableGiftIndex(), 0);
        EXPECT_EQ(gift.DayDataArray(), Slots({{Claim::NotClaimed, Lock::Free}, {Claim::NotClaimed, Lock::Locked},
                                              {Claim::NotClaimed, Lock::Locked}, {Claim::NotClaimed, Lock::Locked}}));
        EXPECT_EQ(gift.Data().LastSavedDayOfYear, 5);
        EXPECT_EQ(gift.HourlyGiftActive(), hourly);
        EXPECT_TRUE(gift.ShouldShowBadge()) << "the popup was not seen";
        EXPECT_TRUE(gift.ShouldShowButtonOnMenu());
        EXPECT_FALSE(gift.HourlyGiftClaimed());
        ASSERT_EQ(gift.RewardsArray().size(), 4u);
        if (!hourly) {
            EXPECT_EQ(Stored(), "") << "a fresh record waits for its first change";
        }

        gift.OnPopupOpen();
        EXPECT_EQ(gift.ShouldShowBadge(), hourly) << "seen; the hourly gift still waits";
        gift.ClaimGift(0);
        EXPECT_FALSE(gift.ShouldShowBadge());
        EXPECT_EQ(gift.HourlyGiftClaimed(), hourly);
        for (int slot = 1; slot < 4; ++slot) {
            EXPECT_EQ(gift.CurrentClaimableGiftIndex(), slot);
            EXPECT_EQ(gift.DayDataArray()[slot].LockState, Lock::Unlocked);
            if (slot < 3) {
                EXPECT_EQ(gift.DayDataArray()[slot + 1].LockState, Lock::Locked);
            }
            gift.SetDayClaimed();
            gift.ClaimGift(slot);
            EXPECT_EQ(gift.DayDataArray()[slot].ClaimState, Claim::Claimed);
        }
        EXPECT_EQ(gift.CurrentClaimableGiftIndex(), 4);
        EXPECT_TRUE(gift.AllDailyGiftsClaimed());
        EXPECT_EQ(gift.ShouldShowButtonOnMenu(), hourly) << "all claimed: only the hourly gift keeps the button";
        const auto stored = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<DailyGiftData>(Stored());
        EXPECT_EQ(stored.CurrentClaimableIndex, 4);
        EXPECT_TRUE(stored.PopupSeenToday);
    }
}

// The menu button follows the switch and the minimum level at once.
TEST_F(DailyGiftServiceTest, TheButtonShowsWhenSwitchedOnFromTheMinimumLevel) {
    struct Case {
        bool active;
        int level;
        bool shown;
    };
    auto& gift = Start(false);
    auto& player = Resolve<PlayerInventory>();
    for (const Case& c : {Case{true, 12, true}, Case{true, 11, false}, Case{false, 30, false}}) {
        SCOPED_TRACE(c.level);
        gift.dailyGiftParameters->isActive = c.active;
        player.Add<LevelNumberItem>(c.level - player.Get<LevelNumberItem>(), "test");
        EXPECT_EQ(gift.ShouldShowButtonOnMenu(), c.shown);
    }
}

// With the hourly gift, the day's first claim of slot 0 unlocks slot 1; later claims only move the
// refresh time on. Once it has passed, slot 0 is claimable again and the badge shows though the
// popup was seen.
TEST_F(DailyGiftServiceTest, TheHourlyGiftComesBackAfterItsMinutesWithoutTouchingSlotOne) {
    auto& gift = Start(true);
    gift.OnPopupOpen();
    gift.ClaimGift(0);
    EXPECT_EQ(gift.GetHourlyGiftRefreshTime(), DateExtension::Now().Add(TimeSpan::FromMinutes(240)));
    EXPECT_EQ(gift.DayDataArray()[1].LockState, Lock::Unlocked);
    gift.SetDayClaimed();
    gift.ClaimGift(1);
    EXPECT_FALSE(gift.ShouldShowBadge());

    App().AdvanceClock(239 * 60);
    gift.DataControl();
    EXPECT_TRUE(gift.HourlyGiftClaimed()) << "still counting down";
    App().AdvanceClock(60);
    gift.DataControl();
    EXPECT_FALSE(gift.HourlyGiftClaimed());
    EXPECT_EQ(gift.DayDataArray()[0].ClaimState, Claim::NotClaimed);
    EXPECT_TRUE(gift.ShouldShowBadge()) << "the hourly gift is back";

    gift.ClaimGift(0);
    EXPECT_EQ(gift.CurrentClaimableGiftIndex(), 2) << "a later hourly claim unlocks nothing";
    EXPECT_EQ(gift.DayDataArray()[1], (DailyGiftDayData{Claim::Claimed, Lock::Unlocked}));
    EXPECT_EQ(gift.DayDataArray()[2].LockState, Lock::Unlocked);
    EXPECT_EQ(gift.DayDataArray()[3].LockState, Lock::Locked);
    EXPECT_EQ(gift.GetHourlyGiftRefreshTime(), DateExtension::Now().Add(TimeSpan::FromMinutes(240)));
}

// The day is the day of the year: after midnight every slot and the seen flag start again, and the
// new day's record is written; the same day one year on is still "today" (the year is not stored).
TEST_F(DailyGiftServiceTest, MidnightStartsAFreshTrackButTheSameDayAYearLaterDoesNot) {
    auto& gift = Start(false);
    gift.OnPopupOpen();
    gift.ClaimGift(0);
    gift.SetFirstRewardedUnlockedAnimation();

    DateExtension::TimeTravel(0, 12, 0, 0);
    gift.DataControl();
    EXPECT_EQ(gift.CurrentClaimableGiftIndex(), 1) << "2027-01-05 has the day of the year of 2026-01-05";
    EXPECT_FALSE(gift.ShouldShowBadge());

    App().AdvanceClock(12 * 3600);
    gift.DataControl();
    EXPECT_EQ(gift.CurrentClaimableGiftIndex(), 0);
    EXPECT_EQ(gift.DayDataArray()[0], (DailyGiftDayData{Claim::NotClaimed, Lock::Free}));
    EXPECT_EQ(gift.DayDataArray()[1].LockState, Lock::Locked);
    EXPECT_TRUE(gift.ShouldShowBadge());
    EXPECT_FALSE(gift.FirstRewardedUnlockedAnimation());
    EXPECT_EQ(Lanmere::Corvane::Tools::CorvaneJson::Deserialize<DailyGiftData>(Stored()).LastSavedDayOfYear, 6);
}

// The countdown steps every second until the refresh time, then calls back once and ends; started
// with the time already past, it calls back at once.
TEST_F(DailyGiftServiceTest, TheMenuCountdownCallsBackOnceWhenTheRefreshTimeHasCome) {
    auto& gift = Start(true);
    auto& hub = Resolve<MonoActionService>();
    int calls = 0;
    auto past = hub.AddCoroutine(gift.MenuTimerUpdate([&calls] { ++calls; }), true);
    Step();
    EXPECT_EQ(calls, 1) << "the refresh time is now";
    EXPECT_FALSE(past.IsRunning());

    gift.ClaimGift(0);
    calls = 0;
    auto waiting = hub.AddCoroutine(gift.MenuTimerUpdate([&calls] { ++calls; }), true);
    for (int second = 0; second < 30; ++second) Step(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(waiting.IsRunning());
    App().AdvanceClock(240 * 60);
    StepFrames(3, 1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(gift.HourlyGiftClaimed()) << "the countdown made slot 0 claimable";
}

// Rewards the slots cannot all be paid from are taken again from the remote record: a stored list
// that is missing, short or holds an amount of 0. A remote list shorter than four leaves the later
// slots without a reward.
TEST_F(DailyGiftServiceTest, AStoredRewardListThatCannotPayEverySlotIsReplacedByTheRemoteOne) {
    struct Case {
        const char* name;
        const char* rewards;   // the stored list, or null for none
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"short", R"([{"type":3,"amount":9}])"},
                          Case{"zero", R"([{"type":3,"amount":9},{"type":0,"amount":0},{"type":3,"amount":9},{"type":3,"amount":9}])"}}) {
        SCOPED_TRACE(c.name);
        std::string record = R"({"LastSavedDayOfYear":5,"CurrentClaimableIndex":1,"DayDataArray":[{"ClaimState":0,"LockState":0},)"
                             R"({"ClaimState":1,"LockState":2},{"ClaimState":1,"LockState":1},{"ClaimState":1,"LockState":1}])";
        if (c.rewards != nullptr) record += std::string(R"(,"RewardsArray":)") + c.rewards;
        record += "}";
        App().Preferences().SetString(DailyGiftService::DAILY_GIFT_DAT_KEY, record);
        auto& gift = Start(false);
        gift.LoadDailyData();
        EXPECT_EQ(gift.CurrentClaimableGiftIndex(), 1) << "the slots are kept";
        ASSERT_EQ(gift.RewardsArray().size(), 4u);
        EXPECT_EQ(gift.RewardsArray()[1].amount, 1);
        EXPECT_EQ(gift.RewardsArray()[2].amount, 50);
    }

    GiftRemote("daily_gift_parameters_v3", R"({"isActive":true,"minLevel":0,"rewards":[{"type":3,"amount":5},{"type":0,"amount":1}]})");
    auto& gift = Resolve<DailyGiftService>();
    gift.FetchRC();
    gift.ResetGiftData();
    ASSERT_NE(gift.RewardAt(1), nullptr);
    EXPECT_EQ(gift.RewardAt(2), nullptr);
    EXPECT_EQ(gift.RewardAt(3), nullptr);
    EXPECT_EQ(gift.RewardAt(-1), nullptr);
}

TEST_F(DailyGiftServiceTest, AnUnreadableRecordIsAFreshDay) {
    for (const char* text : {"{not json", R"({"DayDataArray":[{"ClaimState":0}]})"}) {
        SCOPED_TRACE(text);
        App().Preferences().SetString(DailyGiftService::DAILY_GIFT_DAT_KEY, text);
        auto& gift = Start(false);
        gift.LoadDailyData();
        EXPECT_EQ(gift.DayDataArray().size(), 4u);
        EXPECT_EQ(gift.CurrentClaimableGiftIndex(), 0);
        EXPECT_EQ(gift.DayDataArray()[0].LockState, Lock::Free);
    }
}

// While the mini-game runs, the slots with an alternative pay it; the others keep their gift.
TEST_F(DailyGiftServiceTest, TheMiniGamesDaysUseTheAlternativeGifts) {
    GiftRemote("mini_game_parameters_v2", R"({"IsButtonEnabled":true,"MinLevel":1,"ActiveDays":[0]})");
    RemoteConfigController::ResetMiniGameParametersCache();
    auto& gift = Start(false);
    ASSERT_TRUE(gift.UseAlternativeRewards()) << "Monday is a mini-game day";
    const bool alternative = gift.UseAlternativeRewards();
    EXPECT_EQ(gift.RewardAt(0)->GetEffectiveType(alternative), 7);
    EXPECT_EQ(gift.RewardAt(0)->GetEffectiveAmount(alternative), 2);
    EXPECT_EQ(gift.RewardAt(1)->GetEffectiveType(alternative), 0);
    DateExtension::TimeTravel(1, 0, 0, 0);
    EXPECT_FALSE(gift.UseAlternativeRewards());
    RemoteConfigController::ResetMiniGameParametersCache();
}

}  // namespace
}  // namespace Game::Tests
