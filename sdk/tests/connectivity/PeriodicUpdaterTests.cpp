/*
 * Checks the table of periodic listeners: when a listener is due, which pauses let it gather time,
 * and what happens when the table changes during a pass. Probes are registered through their bound
 * action, frames are stepped by the fixture, and each probe records the time handed to it. A
 * shared journal shows the order of calls across probes. Additions and removals made inside a
 * listener take effect when the pass ends, and the frame hook stays attached while the table has
 * entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/connectivity/PeriodicUpdater.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

// A periodic listener that notes each call and may run an extra step inside it.
struct Probe {
    Probe() = default;
    // The journal is borrowed, not owned, so it must outlive the stepping of the probe.
    Probe(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}

    std::string name;
    std::vector<std::string>* journal = nullptr;
    std::vector<float> calls;
    // Runs after the call has been recorded, so on the first call code in here already sees
    // calls.size() == 1.
    std::function<void()> during;

    void OnUpdate(float delta) {
        calls.push_back(delta);
        if (journal != nullptr) journal->push_back(name);
        if (during) during();
    }
    // Binds to this object's address, so a registered probe must not move. Two actions made from
    // the same probe name the same table entry; removal, re-adding and Find in the tests below
    // rely on that.
    PeriodicUpdater::Action Action() { return PLATFORM_LISTENER(this, &Probe::OnUpdate); }
};

using PeriodicUpdaterTest = Tests::CorvaneFixture;

TEST_F(PeriodicUpdaterTest, AListenerIsCalledWithTheTimeGatheredOnceItReachesItsInterval) {
    Probe quarter, uneven;
    PeriodicUpdater::AddPeriodicUpdateListener(quarter.Action(), 5, false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener(uneven.Action(), 5, false, PauseReason::All);

    // 19 quarter seconds make 4.75 s, just short of the interval. Quarters are exact in binary, so
    // the twentieth step reaches 5 without rounding.
    StepFrames(19, 0.25);
    EXPECT_TRUE(quarter.calls.empty());
    Step(0.25);  // 5 s gathered in quarter seconds
    ASSERT_EQ(quarter.calls.size(), 1u);
    EXPECT_FLOAT_EQ(quarter.calls[0], 5.0f);
    // Another full 5 s is needed for the second call, which shows that the gathered time went back
    // to zero after the first.
    StepFrames(20, 0.25);
    ASSERT_EQ(quarter.calls.size(), 2u);
    EXPECT_FLOAT_EQ(quarter.calls[1], 5.0f);

    Probe frames;
    PeriodicUpdater::AddPeriodicUpdateListener(frames.Action(), 5, false, PauseReason::All);
    StepFrames(299);
    EXPECT_TRUE(frames.calls.empty() || frames.calls[0] >= 5.0f);
    // The bounds fit frames of a sixtieth of a second: 299 of them make about 4.98 s and 301 about
    // 5.02 s. As 1/60 has no exact binary form, the rounded sum may reach 5 a frame early or late,
    // so the checks allow a small window instead of one fixed frame.
    StepFrames(2);
    ASSERT_EQ(frames.calls.size(), 1u);
    EXPECT_GE(frames.calls[0], 5.0f);
    EXPECT_LT(frames.calls[0], 5.0f + 2.0f / 60.0f);
}

TEST_F(PeriodicUpdaterTest, AnIntervalOfZeroRunsEveryFrame) {
    Probe every;
    PeriodicUpdater::AddPeriodicUpdateListener(every.Action(), 0, false, PauseReason::All);
    // Any gathered time reaches an interval of zero, so 3 frames give 3 calls.
    StepFrames(3, 0.1);
    EXPECT_EQ(every.calls.size(), 3u);
}

// One row of the pause table: how the listener is registered, why the app pauses, and whether
// paused time should count for it.
struct PauseCase {
    const char* name;
    bool updateOnPause;
    // The reasons the listener is registered for; they matter when updateOnPause is true.
    PauseReason valid;
    PauseReason pausedBy;
    bool gathers;
};

// GoogleTest finds this through the argument's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PeriodicUpdaterPauseTest : public Tests::CorvaneFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PeriodicUpdaterPauseTest, WhilePausedOnlyListenersAllowedForTheReasonGatherTime) {
    const PauseCase& c = GetParam();
    Probe probe;
    PeriodicUpdater::AddPeriodicUpdateListener(probe.Action(), 1, c.updateOnPause, c.valid);
    AppPauseTracker::NotifyPause(c.pausedBy);
    // Two seconds pass while paused. With an interval of 1 s, a listener that gathers is called
    // twice in that time.
    StepFrames(4, 0.5);
    AppPauseTracker::NotifyResume(c.pausedBy);
    // Tells the two outcomes apart after the pause. A gathering listener holds 0.5 s and stays at
    // 2 calls; a barred one also holds just 0.5 s and stays at none. Had its paused 2 s been kept,
    // it would now have 2.5 s and be called.
    Step(0.5);  // one more half second after the pause
    if (c.gathers) {
        ASSERT_EQ(probe.calls.size(), 2u);
        EXPECT_FLOAT_EQ(probe.calls[0], 1.0f);
    } else {
        EXPECT_TRUE(probe.calls.empty());  // the paused seconds were not gathered
    }
}

// The flag and the reason must both allow it: without the flag even All does not help, and
// Purchase does not cover a pause by Interstitial. The name function gives readable test names,
// which GoogleTest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Reasons, PeriodicUpdaterPauseTest,
    ::testing::Values(PauseCase{"NotOnPause", false, PauseReason::All, PauseReason::Interstitial, false},
                      PauseCase{"OnPauseAll", true, PauseReason::All, PauseReason::Interstitial, true},
                      PauseCase{"OnPauseOtherReason", true, PauseReason::Purchase, PauseReason::Interstitial, false},
                      PauseCase{"OnPauseUserOnly", true, PauseReason::Unknown, PauseReason::Unknown, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodicUpdaterTest, RemovalsDuringAPassWaitForItsEnd) {
    std::vector<std::string> journal;
    Probe first{"first", &journal}, second{"second", &journal}, third{"third", &journal};
    first.during = [&] {
        // The first listener removes itself and one that is still to be called. Neither entry may
        // leave the table while it is being walked, so the count stays 3 and "second" still gets
        // its call in this pass.
        PeriodicUpdater::RemovePeriodicUpdateListener(first.Action());
        PeriodicUpdater::RemovePeriodicUpdateListener(second.Action());
        EXPECT_EQ(PeriodicUpdater::ListenerCount(), 3u);
    };
    for (Probe* p : {&first, &second, &third}) {
        PeriodicUpdater::AddPeriodicUpdateListener(p->Action(), 0, false, PauseReason::All);
    }

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(PeriodicUpdater::ListenerCount(), 1u);
    // The second pass reaches just the survivor, so one more "third" joins the journal.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third", "third"}));
}

TEST_F(PeriodicUpdaterTest, AdditionsDuringAPassWaitForItsEndAndDoNotDisturbTheWalk) {
    std::vector<std::string> journal;
    // Sized up front: the actions hold the addresses of these probes, and a vector that grew would
    // move them.
    std::vector<Probe> added(40);
    Probe adder{"adder", &journal}, last{"last", &journal};
    adder.during = [&] {
        // The adder runs again in the second pass with calls.size() == 2. Without this return it
        // would register the 40 probes again and expect a count of 2 when the table holds 42.
        if (adder.calls.size() > 1) return;
        for (std::size_t i = 0; i < added.size(); ++i) {
            added[i].name = "added";
            added[i].journal = &journal;
            PeriodicUpdater::AddPeriodicUpdateListener(added[i].Action(), 0, false, PauseReason::All);
        }
        EXPECT_EQ(PeriodicUpdater::ListenerCount(), 2u);
    };
    PeriodicUpdater::AddPeriodicUpdateListener(adder.Action(), 0, false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener(last.Action(), 0, false, PauseReason::All);

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "last"}));
    EXPECT_EQ(PeriodicUpdater::ListenerCount(), 42u);
    // Cleared so that the next size counts the second pass alone: 2 old listeners plus 40 new
    // ones.
    journal.clear();
    Step();
    EXPECT_EQ(journal.size(), 42u);
    // New entries go behind the old ones, so the pass ends with an added probe.
    EXPECT_EQ(journal.back(), "added");
}

TEST_F(PeriodicUpdaterTest, ReaddingReplacesTheEntryInPlaceAndTheHookFollowsTheTable) {
    Probe a, b;
    // An empty action is ignored, so the table stays empty and the frame hook is not attached.
    PeriodicUpdater::AddPeriodicUpdateListener(PeriodicUpdater::Action(), 1, false, PauseReason::All);
    EXPECT_FALSE(PeriodicUpdater::IsHookAttached());

    PeriodicUpdater::AddPeriodicUpdateListener(a.Action(), 2, false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener(b.Action(), 2, false, PauseReason::All);
    EXPECT_TRUE(PeriodicUpdater::IsHookAttached());
    Step(1.5);
    // Adding a known action again overwrites its interval and pause settings and drops the 1.5 s
    // gathered so far, without making a second entry.
    PeriodicUpdater::AddPeriodicUpdateListener(a.Action(), 3, true, PauseReason::Purchase);
    ASSERT_NE(PeriodicUpdater::Find(a.Action()), nullptr);
    EXPECT_EQ(PeriodicUpdater::Find(a.Action())->DeltaTime, 0.0f);
    EXPECT_EQ(PeriodicUpdater::Find(a.Action())->UpdateInterval, 3.0f);
    EXPECT_EQ(PeriodicUpdater::ListenerCount(), 2u);
    // Probe a now has 1.5 s of its new 3 s and stays silent; b, left alone, has 3 s against an
    // interval of 2 and is called once.
    Step(1.5);
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(b.calls.size(), 1u);

    PeriodicUpdater::RemovePeriodicUpdateListener(a.Action());
    EXPECT_TRUE(PeriodicUpdater::IsHookAttached());
    // The hook goes with the last entry; after the first removal it had to stay for b.
    PeriodicUpdater::RemovePeriodicUpdateListener(b.Action());
    EXPECT_FALSE(PeriodicUpdater::IsHookAttached());
}

TEST_F(PeriodicUpdaterTest, AFailingListenerDoesNotStopTheOthers) {
    Probe failing, next;
    // The exception must be caught around the single listener: the one behind it still runs, and
    // the failing one stays registered and is called again in the next frame.
    failing.during = [] { throw std::runtime_error("broken"); };
    PeriodicUpdater::AddPeriodicUpdateListener(failing.Action(), 0, false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener(next.Action(), 0, false, PauseReason::All);
    Step();
    Step();
    EXPECT_EQ(failing.calls.size(), 2u);
    EXPECT_EQ(next.calls.size(), 2u);
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
