/*
 * Drives the welcome-back flow from a stored last login day and a remote tier record through to
 * the claim popup and the loot chest. Start puts both inputs in place and refreshes the session;
 * CheckForRewards then turns the stored day into a number of days away and, when a tier matches,
 * leaves a reward pending. ShowPendingReward announces that reward as an event, and the event's
 * OnClose callback ends it. The order matters, because a check also moves the stored day to today
 * and so uses up the absence it has just measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/daily/WelcomeBackService.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

// Tiers of 1, 3 and 7 days: 10 coins; 30 coins and a hint (type 0); 70 coins and the no-ads item
// (type 1, which has no item class).
constexpr const char* TIERS =
    R"({"Tiers":[{"RequiredDays":1,"Rewards":[{"Type":3,"Amount":10}]},)"
    R"({"RequiredDays":3,"Rewards":[{"Type":3,"Amount":30},{"Type":0,"Amount":1}]},)"
    R"({"RequiredDays":7,"Rewards":[{"Type":3,"Amount":70},{"Type":1,"Amount":1}]}]})";

// The value is set through a static call, so it needs no service instance. The tests below pass an
// empty string to stand for a record that is absent.
void WelcomeRemote(const std::string& key, const std::string& value) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
}

class WelcomeBackServiceTest : public GameFixture {
protected:
    // The local offset is static state. It is pinned to zero so that day boundaries do not depend
    // on the time zone of the machine, and the destructor clears it again for the tests that
    // follow.
    WelcomeBackServiceTest() { DateTime::SetLocalOffsetForTests(TimeSpan::Zero); }
    ~WelcomeBackServiceTest() override { DateTime::SetLocalOffsetForTests(std::nullopt); }

    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<SessionRefreshService>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LootChestInventory>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        context.Register<WelcomeBackService>().FromNew().NonLazy();
    }

    // The service with the last login `daysAgo` days before today (none stored for -1).
    WelcomeBackService& Start(int daysAgo, const char* tiers = TIERS) {
        // A null pointer leaves the current remote record alone, whereas an empty string is
        // written and replaces it.
        if (tiers != nullptr) WelcomeRemote("welcome_back", tiers);
        // A negative value only skips the write. It does not delete a day stored earlier, so -1
        // means "no login" only while the preferences hold none. 0 stores today.
        if (daysAgo >= 0) {
            App().Preferences().SetString(WelcomeBackService::LAST_LOGIN_KEY,
                                          DateExtension::SerializeDateTime(DateExtension::Today().AddDays(-daysAgo)));
        }
        auto& welcome = Resolve<WelcomeBackService>();
        // Refreshing after both writes matters when Start is called repeatedly in one test: the
        // service may already exist from an earlier pass and has to work with the new values.
        welcome.RefreshSession();
        return welcome;
    }
    RecordedAnalytics recorded_;
};

// The tier with the largest RequiredDays not above the days away, the first of equals; none below
// every tier, with no tiers or without the remote record at all.
TEST_F(WelcomeBackServiceTest, TheTierIsTheLargestRequirementMetAndTheFirstOfEquals) {
    struct Case {
        const char* tiers;
        int days;
        int expectedRequired;   // -1: no tier
        int expectedFirstAmount;
    };
    // Both tiers need 2 days, so only the amount tells them apart: 1 coin for the first, 2 for the
    // second.
    const char* equal = R"({"Tiers":[{"RequiredDays":2,"Rewards":[{"Type":3,"Amount":1}]},{"RequiredDays":2,"Rewards":[{"Type":3,"Amount":2}]}]})";
    // With 5 days away the tiers of 1 and 3 days are met and the one of 7 is not, so 3 wins with
    // 30 coins. 30 days still gives the 7-day tier, as the last tier has no upper end.
    for (const Case& c : {Case{TIERS, 5, 3, 30}, Case{TIERS, 7, 7, 70}, Case{TIERS, 30, 7, 70}, Case{TIERS, 1, 1, 10},
                          Case{TIERS, 0, -1, 0}, Case{equal, 4, 2, 1}, Case{R"({"Tiers":[]})", 9, -1, 0},
                          Case{"", 9, -1, 0}}) {
        SCOPED_TRACE(std::string(c.tiers) + " / " + std::to_string(c.days));
        // The stored login is today in every case; the days under test go straight to
        // GetMatchingTier instead.
        auto& welcome = Start(0, c.tiers);
        const WelcomeBackTier* tier = welcome.GetMatchingTier(c.days);
        if (c.expectedRequired < 0) {
            EXPECT_EQ(tier, nullptr);
        } else {
            ASSERT_NE(tier, nullptr);
            EXPECT_EQ(tier->RequiredDays, c.expectedRequired);
            EXPECT_EQ(tier->Rewards.at(0).Amount, c.expectedFirstAmount);
        }
    }
}

// Back after five days: the 3-day tier's goods go into the loot chest (the no-ads good of no item
// class is listed only) and the claim popup opens once over the faded menu; the second check of
// the day counts 0 days.
TEST_F(WelcomeBackServiceTest, FiveDaysAwayGrantsTheThreeDayTierOnceAndTheSecondVisitCountsZero) {
    // Recording starts before the service acts. Both names are references to the growing lists, so
    // the later size checks see events sent in the meantime.
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    auto& welcome = Start(5);
    welcome.CheckForRewards();
    EXPECT_EQ(welcome.DaysSinceLastLogin(), 5);
    ASSERT_TRUE(welcome.HasPendingReward);
    // The check has already replaced the login of five days ago, before the popup is shown or
    // closed.
    EXPECT_EQ(App().Preferences().GetString(WelcomeBackService::LAST_LOGIN_KEY, ""),
              DateExtension::SerializeDateTime(DateExtension::Today()));

    int closed = 0;
    welcome.ShowPendingReward([&closed] { ++closed; });
    // The second callback would add 100, so the final value of 1 proves that it was dropped and
    // that the first ran exactly once.
    welcome.ShowPendingReward([&closed] { closed += 100; });
    ASSERT_EQ(claims.size(), 1u) << "shown once";
    // This refers into the recorded list. It stays usable down to OnClose because no further claim
    // event is added.
    const ClaimPopupOpenEvent& claim = claims[0];
    EXPECT_EQ(claim.ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 30}, {ItemType::Hint, 1}}));
    EXPECT_EQ(claim.TitleTextKey, "WelcomeBackTitle");
    EXPECT_EQ(claim.DescriptionTextKey, "WelcomeBackDesc");
    EXPECT_EQ(claim.ConsumableSource, ConsumableSource::WelcomeBack);
    EXPECT_EQ(claim.ClaimReasonId, "welcome_back");
    EXPECT_EQ(claim.Screen, "menu");
    EXPECT_TRUE(claim.HasFade);
    EXPECT_TRUE(claim.FadeGame);
    EXPECT_FALSE(claim.OnTop);
    EXPECT_EQ(claim.Order, 105);
    EXPECT_EQ(claim.FadeColor, (Platform::Engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(claim.DescriptionColor, (Platform::Engine::Color{0.78f, 0.75f, 1.0f, 1.0f}));
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].fade, 0.0f);
    EXPECT_EQ(fades[0].from, 1.0f);
    EXPECT_EQ(fades[0].duration, 0.25f);
    // The chest holds the goods while the popup is still open, so the grant does not depend on the
    // player closing it.
    auto& chest = Resolve<LootChestInventory>();
    EXPECT_EQ(chest.Get<CoinItem>(), 30);
    EXPECT_EQ(chest.Get<HintItem>(), 1);
    EXPECT_EQ(recorded_.retentionEvents, (std::vector<std::string>{"welcome_back_shown days_away=5"}));

    EXPECT_TRUE(welcome.HasPendingReward) << "until the popup closes";
    claim.OnClose();
    EXPECT_FALSE(welcome.HasPendingReward);
    EXPECT_EQ(closed, 1);

    welcome.CheckForRewards();
    EXPECT_EQ(welcome.DaysSinceLastLogin(), 0);
    EXPECT_FALSE(welcome.HasPendingReward);
    // With nothing pending the call sends no event, which keeps the list at one claim.
    welcome.ShowPendingReward([] {});
    EXPECT_EQ(claims.size(), 1u);
}

// Without a stored day the first session ever counts from today: no reward.
TEST_F(WelcomeBackServiceTest, AFirstEverStartCountsZeroDays) {
    Lanmere::Corvane::Core::SessionTracker::Init();
    // This guards the precondition: the fallback to today is tested for a first session without a
    // stored day.
    ASSERT_TRUE(Lanmere::Corvane::Core::SessionTracker::IsFirstSessionEver());
    auto& welcome = Start(-1);
    EXPECT_EQ(welcome.LastLoginDate(), DateExtension::Today());
    welcome.CheckForRewards();
    EXPECT_EQ(welcome.DaysSinceLastLogin(), 0);
    EXPECT_FALSE(welcome.HasPendingReward);

    // A missing remote record: no tier, no reward, however long away.
    App().Preferences().SetString(WelcomeBackService::LAST_LOGIN_KEY, DateExtension::SerializeDateTime(DateExtension::Today().AddDays(-40)));
    WelcomeRemote("welcome_back", "");
    // Both the stored day and the record have changed since the last refresh. The 40 days are
    // still counted below, although no tier can match them.
    welcome.RefreshSession();
    welcome.CheckForRewards();
    EXPECT_EQ(welcome.DaysSinceLastLogin(), 40);
    EXPECT_FALSE(welcome.HasPendingReward);
}

}  // namespace
}  // namespace Game::Tests
