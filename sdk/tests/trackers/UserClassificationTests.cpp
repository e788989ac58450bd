/*
 * Checks how a player is sorted into an early class and an eCPM class, and how the daily ad
 * revenue list is kept in the preferences. The signals are a purchase total, the first ad fills, a
 * campaign name and the session count; each test feeds one of them and reads the class back. The
 * usual order is Configure, then any stored preferences, then Start, because the start-up reads
 * the thresholds and the stored values. Fresh wipes static state, preferences and recorded events,
 * so that one test can run several installs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/purchases/Purchaser.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/trackers/RevenueTracker.h"
#include "sdk/trackers/UserClassification.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Core::CorvaneData;
using Monetization::AdCallbacks;

class UserClassificationTest : public Tests::CorvaneFixture {
protected:
    // The argument is the JSON text that maps a country to its eCPM thresholds. It replaces the
    // whole configuration instance, so the other settings fall back to their defaults.
    void Configure(std::string earlyClassLevels) {
        auto config = std::make_unique<CorvaneData>();
        config->EarlyClassRewardedLevels = std::move(earlyClassLevels);
        CorvaneData::SetInstanceForTests(std::move(config));
    }
    // The session tracker starts first because the classification reads the session count and the
    // days since first open from it.
    void Start() {
        StepFrames(2);
        Core::SessionTracker::Init();
        UserClassification::Init();
    }
    // A fresh install in a fresh process.
    void Fresh() {
        UserClassification::ResetForTests();
        RevenueTracker::ResetForTests();
        Core::SessionTracker::ResetForTests();
        Core::AppPauseTracker::ResetForTests();
        AdCallbacks::ResetForTests();
        IAP::Purchaser::ResetForTests();
        // Resetting static state alone would mimic a restart. Clearing the preferences as well is
        // what makes this a new install, so it belongs before anything a test stores.
        Prefs().DeleteAll();
        Records().ClearRecords();
    }
    static Internal::AnalyticsManagerPlaceholder& Records() { return *Internal::AnalyticsManagerPlaceholder::Current(); }
    Platform::Engine::PreferenceStore& Prefs() { return App().Preferences(); }
};

TEST_F(UserClassificationTest, APurchaseTotalGivesBuyerOrSubscriberAtStartWithoutDailyTracking) {
    for (bool subscribed : {false, true}) {
        Fresh();
        Configure("");
        IAP::Purchaser::SetSubscribedForTests(subscribed);
        // The purchase is booked before Start, since it is the start-up check that finds the total
        // and picks the class.
        RevenueTracker::AddIAPRevenue(0.99f);
        Start();
        const auto expected = subscribed ? EarlyUserClass::Subscriber : EarlyUserClass::Buyer;
        EXPECT_EQ(UserClassification::EarlyClass(), expected);
        EXPECT_EQ(Records().UserProperty("e_class"), std::to_string(static_cast<int>(expected)));
        EXPECT_FALSE(Prefs().HasKey(UserClassification::EARLY_CLASS_KEY));  // not stored
        RevenueTracker::AddAdRevenue(1000, AdType::Banner);
        // The reset drops what is held in memory, so the service log shows whether a daily list
        // came from anywhere else. The ad revenue just added must not have created one.
        UserClassification::ResetForTests();  // no daily list was started
        // The substring from the last line break on is the log's last line, which is why the
        // expected text begins with a break.
        EXPECT_EQ(UserClassification::GetServiceLog().substr(UserClassification::GetServiceLog().rfind('\n')),
                  "\ndaily revenues: []");
    }
}

TEST_F(UserClassificationTest, TheFirstRewardedFillIsComparedWithTheCountrysThresholds) {
    struct Case {
        std::string levels;
        float ecpm;
        EarlyUserClass early;
        UserEcpmClass ecpm_class;
    };
    // The fill picks the eCPM class first and is then compared with the threshold it has reached.
    // With [0.5, 2.0], a fill of 1.0 is Mid and above 0.5, so Potential; a fill of 2.0 is High but
    // not above 2.0, so Normal. A fill of 0.4 reaches neither and is Normal and Low. In the last
    // case 0.05 would beat the 0.01 of fr, but the player is in de, so the default of 0.072
    // applies and gives Normal.
    const std::vector<Case> cases = {
        {"", 0.072f, EarlyUserClass::Normal, UserEcpmClass::Low},            // equal to the default: not above
        {"", 0.073f, EarlyUserClass::Potential, UserEcpmClass::Low},
        {R"({"de": [0.5]})", 0.6f, EarlyUserClass::Potential, UserEcpmClass::Low},
        {R"({"de": [0.5, 2.0]})", 1.0f, EarlyUserClass::Potential, UserEcpmClass::Mid},  // compared with 0.5
        {R"({"de": [0.5, 2.0]})", 0.4f, EarlyUserClass::Normal, UserEcpmClass::Low},
        {R"({"de": [0.5, 2.0]})", 2.0f, EarlyUserClass::Normal, UserEcpmClass::High},     // equal to 2.0
        {R"({"fr": [0.01]})", 0.05f, EarlyUserClass::Normal, UserEcpmClass::Low},         // other country: default
    };
    for (const auto& c : cases) {
        Fresh();
        Configure(c.levels);
        // The answer is in upper case while the configuration's keys are in lower case, so the
        // lookup has to bridge the two.
        Tools::GeoLocation::SetAnswer({"DE", "", true}, true, true);
        Start();
        AdCallbacks::NotifyRewardedAdLoaded(c.ecpm);
        // A fill of 100 would change both the stored value and the event count if it were still
        // heard, so the checks below also prove that one fill is enough.
        AdCallbacks::NotifyRewardedAdLoaded(100);  // the listener is gone
        EXPECT_EQ(UserClassification::EarlyClass(), c.early) << c.levels << " " << c.ecpm;
        EXPECT_EQ(UserClassification::EcpmClass(), c.ecpm_class) << c.levels << " " << c.ecpm;
        EXPECT_FLOAT_EQ(UserClassification::GetFirstRewardedRevenue(), c.ecpm);
        const auto fills = Records().EventsNamed("first_ad_fill");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(*fills[0].Parameters, (std::vector<EventParam>{EventParam("value", c.ecpm), EventParam("type", "Rewarded")}));
    }
}

TEST_F(UserClassificationTest, AStoredFillIsNotListenedForAgainAndAnInterstitialFillChangesNoClass) {
    Configure("");
    Start();
    AdCallbacks::NotifyInterstitialAdLoaded(3);
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::None);
    EXPECT_FLOAT_EQ(UserClassification::GetFirstInterRevenue(), 3);

    // The reset without clearing the preferences acts as a restart: the stored 3 is found again,
    // and the fill of 4 sends no second event.
    UserClassification::ResetForTests();
    Records().ClearRecords();
    UserClassification::Init();
    AdCallbacks::NotifyInterstitialAdLoaded(4);
    EXPECT_TRUE(Records().EventsNamed("first_ad_fill").empty());
}

TEST_F(UserClassificationTest, ABuyersCampaignMakesThePlayerPotentialByItsLowerCaseWord) {
    Configure("");
    Start();
    // The match is case-sensitive: the capital P keeps this name from counting, while the
    // lower-case word inside the longer name below does count.
    UserClassification::CheckCampaign("Spring_Purchase");
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::None);
    UserClassification::CheckCampaign("spring_purchase_us");
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Potential);
    // Unlike the buyer and subscriber classes found at start, this class is stored, as the number
    // 2.
    EXPECT_EQ(Prefs().GetInt(UserClassification::EARLY_CLASS_KEY), 2);
}

// The limit differs by one between the two paths. At start the 20th session is enough, while a
// session that begins in a running process has to be the 21st.
TEST_F(UserClassificationTest, TwentySessionsAtStartSetNormalAndMoreThanTwentyLaterToo) {
    Configure("");
    Prefs().SetInt(Core::SessionTracker::SESSION_COUNT_KEY, 19);
    Start();  // this start is the 20th session
    EXPECT_EQ(Core::SessionTracker::GetSessionCount(), 20);
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Normal);

    Fresh();
    Configure("");
    Prefs().SetInt(Core::SessionTracker::SESSION_COUNT_KEY, 18);
    // New sessions inside the process come from pause and resume, so the pause tracker has to run
    // before Start here; the first half needs none.
    Core::AppPauseTracker::Init();
    Start();  // the 19th
    // 2000 seconds are above the 1800 that end a session, and the frames after the resume give the
    // new one time to be noticed.
    auto newSession = [this] {
        Core::AppPauseTracker::NotifyPause(Core::PauseReason::Unknown);
        AdvanceClock(2000);
        Core::AppPauseTracker::NotifyResume(Core::PauseReason::Unknown);
        StepFrames(2);
    };
    newSession();
    ASSERT_EQ(Core::SessionTracker::GetSessionCount(), 20);
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::None);
    newSession();
    ASSERT_EQ(Core::SessionTracker::GetSessionCount(), 21);
    EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Normal);
}

// Days and revenues are two parallel lists, so dropping a day must drop the revenue at the same
// index. On day 12, days 0 and 3 are 12 and 9 days old and go, while day 9 is 3 days old and stays
// with its revenue of 1.
TEST_F(UserClassificationTest, ANewDayDropsDaysOlderThanEightAndAdRevenueGoesToToday) {
    Configure("");
    Prefs().SetString(UserClassification::DAYS_KEY, "[0,3,9]");
    Prefs().SetString(UserClassification::REVENUE_KEY, "[0.5,0.25,1]");
    Start();  // today is day 0 of a fresh install: nothing new
    UserClassification::ResetForTests();
    // The stored days are set again so that the second start begins from a known list, whatever
    // the first one saved.
    Prefs().SetString(UserClassification::DAYS_KEY, "[0,3,9]");
    // Day 12: a first open twelve days ago.
    Core::SessionTracker::ResetForTests();
    // Twelve and a half elapsed days count as 12, with half a day to spare on either side.
    Core::SessionTracker::SaveFirstOpen(Platform::DateTime::UtcNow().AddDays(-12.5));
    Core::SessionTracker::Init();
    ASSERT_EQ(Core::SessionTracker::DaysSinceFirstOpen(), 12);
    UserClassification::Init();
    RevenueTracker::AddAdRevenue(500, AdType::Inter);
    Core::AppPauseTracker::Init();
    // The pause makes the classification write its lists. The 500 of ad revenue is held as 0.5 and
    // lands in the last entry, the one for today.
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::Unknown);
    EXPECT_EQ(Prefs().GetString(UserClassification::DAYS_KEY), "[9,12]");
    EXPECT_EQ(Prefs().GetString(UserClassification::REVENUE_KEY), "[1,0.5]");
}

TEST_F(UserClassificationTest, ACorruptStoredListIsResetAndTheDailyTrackingStillRuns) {
    Core::Log::SetLogRate(Core::LogLevel::Warning);
    Configure("");
    // The two values are broken in different ways: this one is cut off and is no JSON, while the
    // revenue value is valid JSON but an object instead of a list.
    Prefs().SetString(UserClassification::DAYS_KEY, "[0,3");
    Prefs().SetString(UserClassification::REVENUE_KEY, R"({"not":"a list"})");
    EXPECT_NO_THROW(Start());
    const auto warnings = SdkLines(Platform::Engine::LogType::Warning);
    // Exactly one warning is expected for the key, so a reset list must not be read and reported a
    // second time.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "CORVANE/DATA: CRV.UserClass.Days does not read as a list and is reset"), 1);
    RevenueTracker::AddAdRevenue(500, AdType::Inter);
    Core::AppPauseTracker::Init();
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::Unknown);  // the pause listener saves the lists
    // Both lists start over together, with day 0 as their one entry, so they keep the same length.
    EXPECT_EQ(Prefs().GetString(UserClassification::DAYS_KEY), "[0]");
    EXPECT_EQ(Prefs().GetString(UserClassification::REVENUE_KEY), "[0.5]");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
