// The SDK's own events, as the analytics placeholder and the attribution and social placeholders
// receive them.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Internal::AnalyticsManagerPlaceholder;
using Parameters = std::vector<EventParam>;

class AnalyticsEventsTest : public Tests::CorvaneFixture {
protected:
    AnalyticsEventsTest() {
        auto data = std::make_unique<Core::CorvaneData>();
        data->FirebaseRewardedEventLevels = {1, 3};
        data->FacebookRewardedEventLevels = {3};
        data->AppsflyerRewardedEventLevels = {2};
        data->FirebaseInterstitialEventLevels = {1};
        data->FirebaseProgressEventLevels = {20};
        data->AppsflyerProgressEventLevels = {20};
        data->FacebookProgressEventLevels = {20};
        data->FirebaseRecurringProgressEventLevels = {5, 10, 7, 0, -2};
        Core::CorvaneData::SetInstanceForTests(std::move(data));
    }

    static AnalyticsManagerPlaceholder& Sent() { return *AnalyticsManagerPlaceholder::Current(); }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& event : Sent().Events()) names.push_back(event.Name);
        return names;
    }
    static Parameters Last() { return Sent().Events().back().Parameters.value_or(Parameters{}); }
};

TEST_F(AnalyticsEventsTest, BuildersFixNamesAndParameterOrder) {
    const Parameters extra{EventParam("a", 1), EventParam("b", "x")};
    struct Case {
        std::function<void()> log;
        std::string name;
        Parameters parameters;
    };
    const std::vector<Case> cases = {
        {[&] { Analytics::LogLevelStartEvent("Game", 4, extra); }, "level_start",
         {EventParam("mode", "Game"), EventParam("id", 4), EventParam("a", 1), EventParam("b", "x")}},
        {[&] { Analytics::LogLevelEndEvent(4, true, 2.5f, extra); }, "level_advanced",
         {EventParam("id", 4), EventParam("status", 1), EventParam("dur", 2.5f), EventParam("a", 1), EventParam("b", "x")}},
        {[] { Analytics::LogLevelEndEvent("Daily", 4, false, 1.0f); }, "level_advanced",
         {EventParam("mode", "Daily"), EventParam("id", 4), EventParam("status", -1), EventParam("dur", 1.0f)}},
        {[] { Analytics::LogGameCurrencyChangeEvent("shop", "coins", -5, 95, "hint"); }, "game_currency_change",
         {EventParam("screen", "shop"), EventParam("cur", "coins"), EventParam("value", -5), EventParam("final", 95),
          EventParam("reason", "hint")}},
        {[] { Analytics::LogIAPAttemptEvent("gems_1", IAPAttemptResult::UserCancelled); }, "IAP_Attempt",
         {EventParam("productId", "gems_1"), EventParam("status", -104), EventParam("store", "Unknown")}},
        {[] { Analytics::LogBannerImpressionEvent(2.5f, 40); }, "Banner_Impression",
         {EventParam("cpm", 2.5f), EventParam("revenue", 0.0025f), EventParam("latency", std::int64_t{40})}},
        {[] { Analytics::LogRewardedAdAttemptEvent(AdType::RewardedInter, "menu", "button", AdAttemptResult::NoFill); },
         "RewardedInter_Attempt", {EventParam("screen", "menu"), EventParam("reason", "button"), EventParam("status", -99)}},
        {[] { Analytics::LogAdLoadedEvent(AdType::Inter, "net", 0.5, 120.0); }, "Inter_Loaded",
         {EventParam("network", "net"), EventParam("revenue", 0.5), EventParam("latency", 120.0)}},
        {[] { Analytics::LogAdRequestEvent(AdType::Rewarded, 3.0); }, "Rewarded_Request", {EventParam("ceiling", 3.0)}},
        {[] { Analytics::LogFullscreenAdClickEvent(AdType::Inter, "n", "p", "c", 1.0); }, "Inter_Clicked",
         {EventParam("network", "n"), EventParam("placement", "p"), EventParam("creative", "c"), EventParam("revenue", 1.0)}},
        {[] { Analytics::LogUserIdAttemptEvent(-1, "save"); }, "user_id_attempt",
         {EventParam("result", -1), EventParam("type", "save")}},
    };
    for (const Case& c : cases) {
        c.log();
        EXPECT_EQ(Sent().Events().back().Name, c.name);
        EXPECT_EQ(Last(), c.parameters) << c.name;
    }
}

TEST_F(AnalyticsEventsTest, TheThirdRewardedImpressionReachesItsMilestones) {
    Analytics::LogFullscreenAdImpressionEvent(AdType::Rewarded, 10.0f, "menu", "reward");
    Analytics::LogFullscreenAdImpressionEvent(AdType::Rewarded, 10.0f, "menu", "reward");
    Sent().ClearRecords();
    Analytics::LogFullscreenAdImpressionEvent(AdType::Rewarded, 10.0f, "menu", "reward");

    EXPECT_EQ(Names(), (std::vector<std::string>{"Rewarded_Impression", "Rewarded_Reached_3"}));
    EXPECT_EQ(Sent().UserProperty("RewardedSeen"), "3");
    EXPECT_EQ(Analytics::GetImpressionCount(AdType::Rewarded), 3);
    EXPECT_EQ(App().Preferences().GetInt("CRV.ImpressionCount.Rewarded"), 3);
    const auto attribution = AppsFlyer::Events();
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].Name, "rewarded_reached_2");
    auto* social = dynamic_cast<Internal::FacebookManagerPlaceholder*>(&FacebookSDK::Instance());
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->Events(), (std::vector<std::string>{"rewarded_reached_3"}));
}

TEST_F(AnalyticsEventsTest, ProgressMilestonesRunInOrderAndSkipSteps0OrBelow) {
    Analytics::LogUserMadeProgressEvent(20);
    EXPECT_EQ(Names(), (std::vector<std::string>{"level_reached_20", "level_recurred_5", "level_recurred_10"}));
    EXPECT_EQ(Last(), (Parameters{EventParam("level", 20)}));
    EXPECT_EQ(Sent().UserProperty("currentLevel"), "20");
    ASSERT_EQ(AppsFlyer::Events().size(), 1u);
    EXPECT_EQ(AppsFlyer::Events()[0].Name, "level_reached_20");
}

TEST_F(AnalyticsEventsTest, LastLevelPlayedSendsTheStoredProgressAndTellsAttribution) {
    Analytics::LogLastLevelPlayedEvent();
    EXPECT_EQ(Sent().Events().back().Name, "last_level_played");
    EXPECT_EQ(Last(), (Parameters{EventParam("level", 0)}));
    ASSERT_EQ(AppsFlyer::Events().size(), 1u);
    EXPECT_EQ(AppsFlyer::Events()[0].Name, "Last_Level_Played");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData

namespace Lanmere::Corvane::GameData {
namespace {

struct ShopVisit final : CommonEventBase {
    std::string screen = "shop";
    std::int32_t visits = 3;
    bool first = true;
    std::string eventName() const override { return "shop_visit"; }

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("screen", screen);
        v("visits", visits);
        v("first", first);
    }
};

TEST_F(AnalyticsEventsTest, ACommonEventSendsItsFieldsInOrderThenTheExtraParameters) {
    Analytics::LogCommonEvent(ShopVisit{}, {EventParam("extra", 1.5)});
    EXPECT_EQ(Sent().Events().back().Name, "shop_visit");
    EXPECT_EQ(Last(), (Parameters{EventParam("screen", "shop"), EventParam("visits", std::int64_t{3}),
                                  EventParam("first", "True"), EventParam("extra", 1.5)}));
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
