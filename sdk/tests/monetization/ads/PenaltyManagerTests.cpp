/*
 * Checks how the share of interstitials watched, out of those watched or missed over the kept
 * sessions, becomes a penalty level, and what holds that level back. PenaltyManager keeps its
 * state statically, so a test prepares preferences, remote record and connection first, calls
 * Init, and calls ResetForTests before it starts again with other data. Registered ads, purchases
 * and connection changes then move the status, which listeners hear about. Being online, too few
 * sessions, low progress or a purchase each keep the status at None.
 */
#include "sdk/monetization/ads/PenaltyManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/PenaltyHooks.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using ::testing::ElementsAre;

class PenaltyManagerTest : public Tests::CorvaneFixture {
protected:
    // Progress 60 lies above the default minimum of 50, so a test gets past the level check unless
    // it lowers the value. Starting online means a test has to ask for the offline state.
    PenaltyManagerTest() : savedRevenue_(PenaltyHooks::PurchaseRevenue) {
        Step();
        App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, 60);
        Online(true);
    }
    ~PenaltyManagerTest() override {
        // The hook is a global function pointer that outlives the test, so the value saved at
        // construction is put back for whatever runs next.
        PenaltyHooks::PurchaseRevenue = savedRevenue_;
        PenaltyManager::ResetForTests();
    }

    // Kept sessions as the previous process stored them.
    void Stored(std::string missed, std::string watched) {
        App().Preferences().SetString(PenaltyManager::MISSED_INTERSTITIAL_DATA_KEY, missed);
        App().Preferences().SetString(PenaltyManager::WATCHED_INTERSTITIAL_DATA_KEY, watched);
    }
    static void Remote(std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_penalty", std::move(value));
    }
    static void Online(bool reachable) { Core::ConnectionListener::CompareStatus(reachable); }
    std::vector<Penalty> heard;
    void Follow() {
        PenaltyManager::AddPersistentListener(
            PenaltyManager::StatusListener::FromCallable([this](Penalty status) { heard.push_back(status); }));
    }

private:
    float (*savedRevenue_)();
};

TEST_F(PenaltyManagerTest, TheWatchedShareOfTenKeptSessionsSetsTheLevelOnlyWhileOffline) {
    Stored("1,0,0,1,0,0,1,0,0,0", "1,1,0,0,1,1,0,1,1,1");  // 3 missed, 7 watched
    PenaltyManager::Init();
    Follow();
    EXPECT_FLOAT_EQ(PenaltyManager::GetWatchedInterstitialRatio(), 0.7f);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None) << "online";
    PenaltyManager::RegisterInterstitialWatched();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);

    // Nothing but the connection changes here: 8 watched of 11 is about 0.73, which gave None
    // online and gives Green offline.
    Online(false);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Green);
    // The fifth miss brings the ratio to 8 / 16 = 0.5, still Green; the sixth brings it to 8 / 17,
    // about 0.47, and Yellow. The listener hears that change once, not once per miss.
    for (int i = 0; i < 6; ++i) PenaltyManager::RegisterInterstitialMissed();  // 9 missed, 8 watched
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Yellow);
    Online(true);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    EXPECT_THAT(heard, ElementsAre(Penalty::Green, Penalty::Yellow, Penalty::None));

    // Ratio bands of the default thresholds, all offline.
    Online(false);
    struct Case {
        const char* missed;
        const char* watched;
        Penalty status;
    };
    // The ratios run 0.75, 0.5, 0.25, 0.1 and 1 / 21, about 0.05. A ratio of exactly 0.5 is still
    // Green and one of 0.25 still Yellow. With no ads counted there is no ratio to judge, and the
    // status is None.
    for (const Case& c : {Case{"0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0", Penalty::None},
                          Case{"1,0,0,0,0,0,0,0,0,0", "3,0,0,0,0,0,0,0,0,0", Penalty::None},
                          Case{"1,0,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0,0", Penalty::Green},
                          Case{"3,0,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0,0", Penalty::Yellow},
                          Case{"9,0,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0,0", Penalty::Red},
                          Case{"20,0,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0,0", Penalty::Black}}) {
        PenaltyManager::ResetForTests();
        Stored(c.missed, c.watched);
        PenaltyManager::Init();
        EXPECT_EQ(PenaltyManager::Status(), c.status) << c.missed << " / " << c.watched;
    }
}

TEST_F(PenaltyManagerTest, FewerSessionsThanTheLimitOrALowLevelGiveNoPenalty) {
    // Nothing watched would be the worst ratio, so it is the ninth slot, one short of ten, that
    // keeps the status at None.
    Stored("5,5,5,5,5,5,5,5,5", "0,0,0,0,0,0,0,0,0");
    Online(false);
    PenaltyManager::Init();
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None) << "nine sessions of ten";

    PenaltyManager::ResetForTests();
    Stored("5,5,5,5,5,5,5,5,5,5", "0,0,0,0,0,0,0,0,0,0");
    App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, 49);
    PenaltyManager::ForcePenaltyStatus(Penalty::Red);
    PenaltyManager::ForcePenaltyStatus(Penalty::None);
    PenaltyManager::Init();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None) << "below level 50 the status stays";
    // 50 missed and none watched would mean Black from level 50 on. The forced Yellow also
    // outlasts the miss registered next.
    PenaltyManager::ForcePenaltyStatus(Penalty::Yellow);
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Yellow) << "a forced status holds whatever the level";
}

TEST_F(PenaltyManagerTest, APurchaserIsNeverPenalisedAndAPurchaseEndsThePenalty) {
    PenaltyHooks::PurchaseRevenue = [] { return 4.99f; };
    Stored("9,9,9,9,9,9,9,9,9,9", "0,0,0,0,0,0,0,0,0,0");
    Online(false);
    PenaltyManager::Init();
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    EXPECT_EQ(PenaltyManager::SessionCount(), 0);
    EXPECT_TRUE(PenaltyManager::MissedInterstitialData().empty()) << "nothing loaded or counted";

    PenaltyManager::ResetForTests();
    // The stored sessions are still there after the purchaser's run, so the same data now leads to
    // Black once no revenue is reported.
    PenaltyHooks::PurchaseRevenue = nullptr;
    PenaltyManager::Init();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Black);
    PenaltyManager::RegisterInAppPurchase();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
}

TEST_F(PenaltyManagerTest, ANewSessionDropsTheOldestSlotOfBothListsAndAPauseStoresThem) {
    Stored("3,0,0,0,0,0,0,0,0,1", "0,0,0,0,0,0,0,0,0,2");
    // The session tracker runs before PenaltyManager::Init, which shifts the lists when the
    // session is new: the 3 in front drops out and a 0 is appended. The miss registered later goes
    // into that last slot, which gives the stored ending "1,1".
    Core::SessionTracker::Init();  // a first session: new
    ASSERT_TRUE(Core::SessionTracker::IsNewSession());
    PenaltyManager::Init();
    EXPECT_THAT(PenaltyManager::MissedInterstitialData(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 1, 0));
    PenaltyManager::RegisterInterstitialMissed();
    App().SetPaused(true);
    EXPECT_EQ(App().Preferences().GetString(PenaltyManager::MISSED_INTERSTITIAL_DATA_KEY, ""), "0,0,0,0,0,0,0,0,1,1");
    EXPECT_EQ(App().Preferences().GetString(PenaltyManager::WATCHED_INTERSTITIAL_DATA_KEY, ""), "0,0,0,0,0,0,0,0,2,0");
}

TEST_F(PenaltyManagerTest, ARemoteRecordTakesTheDefaultOfEachKeyItLacks) {
    Remote(R"({"session_limit": 2})");
    Stored("4,4", "1,1");  // ratio 0.2: Red with the default thresholds
    // Progress equal to the default minimum is enough; 49 is not, as an earlier test shows.
    App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, 50);
    Online(false);
    PenaltyManager::Init();
    EXPECT_EQ(PenaltyManager::SessionCount(), 2);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Red);

    PenaltyManager::ResetForTests();
    // Thresholds are percentages, and the first four count. Of 90, 10, 20 and 30, two lie above
    // the ratio of 0.2, and two steps make Yellow; 20 itself does not count, being equal. Had 40
    // and 50 been used as well, the level would be higher.
    Remote(R"({"session_limit": 2, "minimum_progress": 1, "thresholds": [90, 10, 20, 30, 40, 50]})");
    PenaltyManager::Init();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Yellow) << "0.2 is below 0.9 and 0.3 of the first four";

    PenaltyManager::ResetForTests();
    // The fallback for a key missing from a record differs here from having no record: without a
    // record ten sessions are needed, while a record that lacks session_limit gives 0.
    Remote(R"({"minimum_progress": 1})");
    PenaltyManager::Init();
    EXPECT_EQ(PenaltyManager::SessionCount(), 0) << "no session_limit turns counting off";
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_TRUE(PenaltyManager::MissedInterstitialData().empty());
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
