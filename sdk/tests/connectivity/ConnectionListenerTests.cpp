/*
 * Drives the connection listener with a simulated network state and stepped frames, recording each
 * notification as text. Init() takes the current state, tells the listeners and starts a periodic
 * check; later notifications come when a check finds the state changed. Whether a test calls
 * Follow() before or after Init() therefore decides if the first notification is recorded. The
 * tests also cover the remote interval, pauses and scene changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Network.h"
#include "platform/engine/SceneManager.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::Network;
using Platform::Engine::NetworkReachability;

// Keeps both kinds of call in one list, so that their order can be checked as well as their
// number.
struct Heard {
    std::vector<std::string> calls;
    void Ordinary(bool reachable) { calls.push_back(std::string("ordinary:") + (reachable ? "on" : "off")); }
    void Persistent(bool reachable) { calls.push_back(std::string("persistent:") + (reachable ? "on" : "off")); }
};

class ConnectionListenerTest : public Tests::CorvaneFixture {
protected:
    void Follow() {
        ConnectionListener::AddListener(PLATFORM_LISTENER(&heard, &Heard::Ordinary));
        ConnectionListener::AddPersistentListener(PLATFORM_LISTENER(&heard, &Heard::Persistent));
    }
    static void SetOnline(bool online) {
        Network::SetInternetReachability(online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                : NetworkReachability::NotReachable);
    }

    Heard heard;
};

TEST_F(ConnectionListenerTest, InitTakesTheStateTellsEveryListenerAndPollsOnTheDefaultInterval) {
    Follow();
    SetOnline(false);
    ConnectionListener::Init();

    EXPECT_FALSE(ConnectionListener::Reachable());
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"ordinary:off", "persistent:off"}));
    EXPECT_EQ(ConnectionListener::Params().interval, 5);
    // The update is found by a newly made listener with the same function and name, so no handle
    // from Init() is needed.
    const UpdateData* poll =
        PeriodicUpdater::Find(Platform::MakeListener(&ConnectionListener::PeriodicCheck, "PeriodicCheck"));
    ASSERT_NE(poll, nullptr);
    EXPECT_EQ(poll->UpdateInterval, 5.0f);
    EXPECT_TRUE(poll->UpdateOnPause);
    EXPECT_EQ(poll->ValidPauseReason, PauseReason::All);
}

TEST_F(ConnectionListenerTest, AChangeIsHeardOnceAtTheNextPollAndAFlickerBetweenPollsNotAtAll) {
    // Init() comes before Follow() so that its own notification is not recorded and the list
    // starts empty.
    ConnectionListener::Init();
    Follow();

    SetOnline(false);
    // Nine frames of 0.5 s reach 4.5 s, just short of the 5 s poll. Until then Reachable() still
    // answers from the last known state.
    StepFrames(9, 0.5);
    EXPECT_TRUE(heard.calls.empty());
    EXPECT_TRUE(ConnectionListener::Reachable());
    Step(0.5);  // the poll at 5 s
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"ordinary:off", "persistent:off"}));
    // Runs on to the poll at 10 s, which finds the same state and stays silent.
    StepFrames(10, 0.5);
    EXPECT_EQ(heard.calls.size(), 2u);

    heard.calls.clear();
    SetOnline(true);
    // On at 10 s and off again at 12.5 s: the poll at 15 s sees the state it already knew.
    StepFrames(5, 0.5);
    SetOnline(false);  // back before the next poll
    StepFrames(5, 0.5);
    EXPECT_TRUE(heard.calls.empty());
}

TEST_F(ConnectionListenerTest, TheRemoteIntervalSetsThePolling) {
    // Must be in place before Init(), which starts the polling. Three frames then reach 1.5 s and
    // the fourth reaches the 2 s poll.
    GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_network_connectivity", "{\"interval\":2}");
    ConnectionListener::Init();
    Follow();
    SetOnline(false);
    StepFrames(3, 0.5);
    EXPECT_TRUE(heard.calls.empty());
    Step(0.5);
    EXPECT_EQ(heard.calls.size(), 2u);
}

TEST_F(ConnectionListenerTest, PollsGoOnWhilePausedForAnyReason) {
    ConnectionListener::Init();
    Follow();
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    SetOnline(false);
    StepFrames(10, 0.5);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"ordinary:off", "persistent:off"}));
}

TEST_F(ConnectionListenerTest, ASceneUnloadDropsOrdinaryListenersOnly) {
    App().Scenes().Register("First", [] {});
    App().Scenes().Register("Second", [] {});
    App().Start("First");
    ConnectionListener::Init();
    Follow();

    App().Scenes().LoadScene("Second");
    // Compares at once instead of waiting for a poll. Init() ran while online, so false is a
    // change, and the persistent listener alone is left to hear it.
    ConnectionListener::CompareStatus(false);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"persistent:off"}));
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
