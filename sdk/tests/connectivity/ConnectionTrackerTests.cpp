/*
 * Feeds the connection tracker a scripted sequence of reachability changes, app pauses and clock
 * steps, and checks how elapsed time is split between an online and an offline total. A change of
 * reachability is heard at a later poll, which closes the running segment and adds it to a total
 * kept in the preferences. The plain getters add the segment still running to that total, while
 * the "Total" getters give the closed part. The fixture's simulated clock drives everything, so
 * times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/Network.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/connectivity/ConnectionTracker.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::LogType;
using Platform::Engine::Network;
using Platform::Engine::NetworkReachability;

class ConnectionTrackerTest : public Tests::CorvaneFixture {
protected:
    // Called by the tests themselves, so that a test can put totals into the preferences before
    // the tracker starts.
    void Start() {
        ConnectionListener::Init();
        ConnectionTracker::Init();
    }
    static void SetOnline(bool online) {
        Network::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable);
    }
    // A missing key gives -1, a value no total can have, so comparing with 5 also proves that the
    // key was written.
    static float Stored(std::string_view key) { return Platform::Engine::Application::Current().Preferences().GetFloat(key, -1); }
};

TEST_F(ConnectionTrackerTest, AfterTheFirstLaunchBothTotalsAreZero) {
    Start();
    EXPECT_EQ(ConnectionTracker::GetTotalOnlineTime(), 0.0f);
    EXPECT_EQ(ConnectionTracker::GetTotalOfflineTime(), 0.0f);
    // With both totals at zero the ratio is undefined. NaN is unequal even to itself, hence isnan
    // instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(ConnectionTracker::GetOfflineRatio()));
}

TEST_F(ConnectionTrackerTest, EachSegmentIsCreditedToTheStateItRanInWhenTheConnectionChanges) {
    Start();
    SetOnline(false);
    StepFrames(10, 0.5);  // heard at the poll at 5 s

    EXPECT_EQ(1, CountEntries(LogType::Info, "ConnectionTracker: Online time increased by 5 seconds."));
    EXPECT_EQ(Stored(ConnectionTracker::TOTAL_ONLINE_TIME_KEY), 5.0f);
    EXPECT_EQ(GameData::Internal::AnalyticsManagerPlaceholder::Current()->CustomKey("network_connection"),
              "not connected");

    SetOnline(true);
    StepFrames(10, 0.5);
    EXPECT_EQ(1, CountEntries(LogType::Info, "ConnectionTracker: Offline time increased by 5 seconds."));
    EXPECT_EQ(Stored(ConnectionTracker::TOTAL_OFFLINE_TIME_KEY), 5.0f);
    EXPECT_EQ(GameData::Internal::AnalyticsManagerPlaceholder::Current()->CustomKey("network_connection"), "connected");

    // Two more seconds bring no change of connection, so nothing is stored; the online getter has
    // to add the open segment itself.
    StepFrames(4, 0.5);
    EXPECT_EQ(ConnectionTracker::GetOnlineTime(), 7.0f);  // 5 stored plus the running 2
    EXPECT_EQ(ConnectionTracker::GetOfflineTime(), 5.0f);
    EXPECT_FLOAT_EQ(ConnectionTracker::GetOfflineRatio(), 5.0f / 12.0f);
}

TEST_F(ConnectionTrackerTest, TimeAwayFromTheAppIsNotCountedAndAChangeMeanwhileIsNotCredited) {
    Start();
    StepFrames(6, 0.5);
    AppPauseTracker::NotifyPause(PauseReason::Unknown);  // the user leaves after 3 s
    // A pause closes the segment at once, without waiting for the next poll: 6 steps of 0.5 s give
    // 3 s.
    EXPECT_EQ(1, CountEntries(LogType::Info, "ConnectionTracker: Online time increased by 3 seconds."));
    EXPECT_EQ(ConnectionTracker::GetTotalOnlineTime(), 3.0f);

    SetOnline(false);
    AdvanceClock(600);
    StepFrames(10, 0.5);  // the poll while away hears the drop; nothing is credited
    EXPECT_EQ(ConnectionTracker::GetTotalOfflineTime(), 0.0f);
    EXPECT_EQ(ConnectionTracker::GetTotalOnlineTime(), 3.0f);

    AppPauseTracker::NotifyResume(PauseReason::Unknown);
    StepFrames(4, 0.5);
    EXPECT_EQ(ConnectionTracker::GetOfflineTime(), 2.0f);  // the segment restarted at the return
}

TEST_F(ConnectionTrackerTest, TotalsCarryOverToTheNextLaunch) {
    Platform::Engine::Application::Current().Preferences().SetFloat(ConnectionTracker::TOTAL_ONLINE_TIME_KEY, 100.5f);
    Platform::Engine::Application::Current().Preferences().SetFloat(ConnectionTracker::TOTAL_OFFLINE_TIME_KEY, 20.0f);
    Start();
    StepFrames(2, 0.5);
    // 100.5 stored plus 2 steps of 0.5 s gives 101.5; the offline total stays as loaded.
    EXPECT_EQ(ConnectionTracker::GetOnlineTime(), 101.5f);
    EXPECT_EQ(ConnectionTracker::GetOfflineTime(), 20.0f);
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
