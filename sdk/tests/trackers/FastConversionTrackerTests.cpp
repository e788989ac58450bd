/*
 * Sends revenue and progress through their own trackers and checks what the conversion tracker
 * makes of them: a first-purchase event for three services, and a conversion value on iOS.
 * Configure has to run before Init, which takes up the thresholds and stores them in the
 * preferences. From then on a test only adds revenue or sets progress and reads the placeholders'
 * records. The value grows by 4 for a revenue level, 2 for the first purchase and 1 for the
 * progress step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/tests/support/TrackerReset.h"
#include "sdk/trackers/FastConversionTracker.h"
#include "sdk/trackers/RevenueTracker.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Core::CorvaneData;
using Privacy::NativeConsentManager;

class FastConversionTrackerTest : public Tests::CorvaneFixture {
protected:
    FastConversionTrackerTest() { Core::Log::SetLogRate(Core::LogLevel::Verbose); }

    // An iOS device with the SKAN switch on (or off) and these thresholds.
    void Configure(bool ios, bool skan, float iapThreshold, std::vector<float> revenueLevels = {},
                   std::int32_t progress = 0) {
        // The platform is part of the settings the app starts with, so only an iOS test needs the
        // restart. The configuration is put in afterwards, before the test calls Init.
        if (ios) {
            auto settings = TestSettings();
            settings.PlatformKind = Platform::Engine::RuntimePlatform::IPhonePlayer;
            Restart(settings);
        }
        auto config = std::make_unique<CorvaneData>();
        config->IsSKANActive = skan;
        config->SKAdNetworkIAPRevenueThreshold = iapThreshold;
        config->SKAdNetworkRevenueLevels = std::move(revenueLevels);
        config->SKAdNetworkProgressThreshold = progress;
        CorvaneData::SetInstanceForTests(std::move(config));
    }
    static std::size_t FirstIapEvents() {
        return Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("first_iap_completed").size();
    }
};

TEST_F(FastConversionTrackerTest, APurchaseReachingTheThresholdSendsFirstIapCompletedOnceToEachService) {
    Configure(false, false, 2);
    FastConversionTracker::Init();
    RevenueTracker::AddIAPRevenue(1);
    EXPECT_EQ(FirstIapEvents(), 0u);
    // Reaching the threshold is enough: 1 + 1 = 2 sends the event. The 5 added next is also above
    // it but sends nothing more.
    RevenueTracker::AddIAPRevenue(1);  // the total equals the threshold
    RevenueTracker::AddIAPRevenue(5);
    EXPECT_EQ(FirstIapEvents(), 1u);
    EXPECT_EQ(Tests::SocialEvents(), (std::vector<std::string>{"first_iap_completed"}));
    ASSERT_EQ(AppsFlyer::Events().size(), 1u);
    EXPECT_EQ(AppsFlyer::Events()[0].Name, "first_iap_completed");
    EXPECT_TRUE(NativeConsentManager::ConversionValues().empty());  // not iOS
}

// Zero switches the event off. Compared like other thresholds, it would be reached by the very
// first purchase.
TEST_F(FastConversionTrackerTest, AThresholdOfZeroNeverSendsTheEvent) {
    Configure(false, false, 0);
    FastConversionTracker::Init();
    RevenueTracker::AddIAPRevenue(3);
    EXPECT_EQ(FirstIapEvents(), 0u);
}

TEST_F(FastConversionTrackerTest, TheThresholdStoredAtTheFirstStartOutlivesAConfigurationChange) {
    Configure(false, false, 1);
    FastConversionTracker::Init();
    // Forgets the state in memory only; the threshold of 1 stays in the preferences. The purchase
    // of 1 below would fall far short of the new 100, so the event proves that the stored
    // threshold is the one in use.
    FastConversionTracker::ResetForTests();
    Configure(false, false, 100);
    FastConversionTracker::Init();
    RevenueTracker::AddIAPRevenue(1);
    EXPECT_EQ(FirstIapEvents(), 1u);
    EXPECT_FLOAT_EQ(App().Preferences().GetFloat(FastConversionTracker::IAP_REVENUE_KEY), 1);
}

TEST_F(FastConversionTrackerTest, OnIosRevenueLevelsPassedRaiseTheConversionValueByFourEach) {
    // Levels behave differently from the purchase threshold: a total equal to a level does not
    // count yet, it has to go above it. Ad revenue is given in thousandths, so 500 adds 0.5.
    Configure(true, true, 0, {1, 5, 10});
    FastConversionTracker::Init();
    RevenueTracker::AddAdRevenue(500, AdType::Banner);  // 0 → 0.5
    RevenueTracker::AddAdRevenue(5500, AdType::Banner);  // 0.5 → 6: levels 1 and 5
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 8);
    RevenueTracker::AddAdRevenue(4000, AdType::Banner);  // 6 → 10: 10 is not passed yet
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 8);
    RevenueTracker::AddAdRevenue(1000, AdType::Banner);  // 10 → 11
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 12);
    // The addition that passed both 1 and 5 shows up as two values, 4 and then 8: each level is
    // sent by itself.
    EXPECT_EQ(NativeConsentManager::ConversionValues(), (std::vector<std::int32_t>{4, 8, 12}));
    const auto lines = SdkLines(Platform::Engine::LogType::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CORVANE/DATA: New SKAN value is: 12"), 1);
    RevenueTracker::AddAdRevenue(50000, AdType::Banner);  // the listener is gone
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 12);
}

// With no level to wait for, the revenue part has nothing to do, but this must not keep Init from
// setting up the purchase part.
TEST_F(FastConversionTrackerTest, AnEmptyListOfRevenueLevelsStillStartsThePurchaseTracking) {
    Configure(true, true, 1, {});
    FastConversionTracker::Init();
    RevenueTracker::AddIAPRevenue(1);
    EXPECT_EQ(FirstIapEvents(), 1u);
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 2);  // the first purchase on iOS
}

TEST_F(FastConversionTrackerTest, ACorruptStoredListOfLevelsStartsAgainFromTheConfiguredOnes) {
    Configure(true, true, 1, {1, 5, 10});
    // The closing bracket is missing, so the list cannot be parsed. It has to be stored before
    // Init, which reads it and writes the configured list in its place without throwing.
    App().Preferences().SetString(FastConversionTracker::TOTAL_REVENUE_KEY, "[1,5");
    EXPECT_NO_THROW(FastConversionTracker::Init());
    EXPECT_EQ(App().Preferences().GetString(FastConversionTracker::TOTAL_REVENUE_KEY), "[1,5,10]");
    RevenueTracker::AddAdRevenue(1500, AdType::Banner);  // 0 → 1.5 passes level 1
    RevenueTracker::AddIAPRevenue(1);                    // reaches the purchase threshold
    EXPECT_EQ(FirstIapEvents(), 1u);
    // Level 1 gives 4 and the first purchase 2. Both parts still work after the repair of the
    // stored list.
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 6);
}

TEST_F(FastConversionTrackerTest, OnIosTheProgressStepNeedsTheExactLevel) {
    // Only progress of exactly 5 counts; going from 3 to 7 adds nothing, as there is no check for
    // a level passed on the way.
    Configure(true, true, 0, {}, 5);
    FastConversionTracker::Init();
    Core::UserData::SetProgress(3);
    Core::UserData::SetProgress(7);  // jumps over 5
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 0);

    // Starts over as a new player. The stored keys, the tracker's memory and the progress of 7 all
    // have to go before the second Init; the configuration stays in place and need not be set
    // again.
    App().Preferences().DeleteAll();
    FastConversionTracker::ResetForTests();
    Core::UserData::ResetForTests();
    FastConversionTracker::Init();
    Core::UserData::SetProgress(5);
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 1);
}

TEST_F(FastConversionTrackerTest, WithoutSkanTheConversionValueNeverMoves) {
    // The purchase of 2 would both reach the threshold and pass level 1. With the switch off only
    // the event is sent, and no value reaches the consent manager.
    Configure(true, false, 1, {1});
    FastConversionTracker::Init();
    RevenueTracker::AddIAPRevenue(2);
    EXPECT_EQ(FirstIapEvents(), 1u);
    EXPECT_EQ(FastConversionTracker::GetConversionValue(), 0);
    EXPECT_TRUE(NativeConsentManager::ConversionValues().empty());
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
