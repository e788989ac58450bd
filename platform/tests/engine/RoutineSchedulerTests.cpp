/*
 * Checks when coroutine routines resume within a frame, what they can wait for and what ends them.
 * The small routines at the top write lines to a shared journal around their waits, and a test
 * starts them on a host component, steps the application and compares the journal. Since the
 * host's hooks write to the same journal, the order of lines shows where in the frame a routine
 * went on. Taking the journal also empties it, so a comparison covers what was written since the
 * last take.
 */
#include "platform/engine/RoutineScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/HookRecorder.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using Tests::HookRecorder;
using Tests::Journal;
using JournalPtr = std::shared_ptr<Journal>;

// Notes its own destruction, to show that a stopped routine's frame is destroyed.
struct FrameGuard {
    JournalPtr journal;
    ~FrameGuard() { journal->Add("frame destroyed"); }
};

// The journal is passed by value, so the coroutine frame holds its own share of it while
// suspended. The guard is a local of the body: it is destroyed when the body runs to its end, or
// with the frame if the routine is stopped at a wait.
Routine Frames(JournalPtr journal) {
    FrameGuard guard{journal};
    journal->Add("step 1");
    co_await NextFrame{};
    journal->Add("step 2");
    co_await NextFrame{};
    journal->Add("step 3");
}

Routine EndOfFrames(JournalPtr journal) {
    journal->Add("before");
    co_await EndOfFrame{};
    journal->Add("end of frame");
}

Routine Seconds(JournalPtr journal, double seconds, bool realtime) {
    if (realtime) {
        co_await WaitSecondsRealtime{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    journal->Add("waited");
}

// The throw comes after a wait, so the exception arises when the routine is resumed in a later
// frame and not inside StartRoutine.
Routine Failing(JournalPtr journal) {
    journal->Add("failing");
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

// The wait stands after the handler because the language does not allow co_await inside a catch
// block.
Routine Catching(JournalPtr journal) {
    try {
        co_await Failing(journal);
    } catch (const std::runtime_error& error) {
        journal->Add(std::string("caught ") + error.what());
    }
    co_await NextFrame{};
    journal->Add("after");
}

Routine Inner(JournalPtr journal) {
    journal->Add("inner 1");
    co_await NextFrame{};
    journal->Add("inner 2");
}

Routine Outer(JournalPtr journal) {
    journal->Add("outer 1");
    co_await Inner(journal);
    journal->Add("outer 2");
}

// The lambdas capture a raw pointer, which stays valid because the flag parameter lives in the
// coroutine frame and keeps the bool alive across both waits.
Routine Until(JournalPtr journal, std::shared_ptr<bool> flag) {
    const bool* raised = flag.get();
    co_await WaitUntil{[raised] { return *raised; }};
    journal->Add("until");
    co_await WaitWhile{[raised] { return *raised; }};
    journal->Add("while");
}

Routine AwaitHandle(JournalPtr journal, RoutineHandle other) {
    co_await other;
    journal->Add("other ended");
}

// Finishes when a test sets done by hand, so the test decides in which frame the waiting routine
// may go on.
struct Operation : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
};

Routine AwaitOperation(JournalPtr journal, std::shared_ptr<Operation> operation) {
    co_await operation;
    journal->Add("operation done");
}

class RoutineSchedulerTest : public Tests::EngineFixture {
protected:
    // The step lets the host pass through its first frame while enabled, and the final take throws
    // away the lines from that. Disabling it keeps its Update lines out of the journal but does
    // not stop it from hosting routines.
    RoutineSchedulerTest() {
        App().Start();
        host_ = &GameObject::Create("host").AddComponent<HookRecorder>(journal_, "host");
        Step();
        host_->SetEnabled(false);  // tests that want its Update lines enable it
        journal_->Take();
    }

    JournalPtr journal_ = std::make_shared<Journal>();
    HookRecorder* host_ = nullptr;
};

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideStartThenOnePerFrameAfterUpdate) {
    host_->SetEnabled(true);
    // Drops whatever enabling the host wrote, so that the next comparison sees the routine's lines
    // alone.
    journal_->Take();
    const RoutineHandle handle = host_->StartRoutine(Frames(journal_));
    EXPECT_THAT(journal_->Take(), ElementsAre("step 1"));
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("host.Update", "step 2", "host.LateUpdate"));
    Step();
    // The guard's line comes before LateUpdate because the body ends, and its locals die, in the
    // same resumption that writes step 3.
    EXPECT_THAT(journal_->Take(), ElementsAre("host.Update", "step 3", "frame destroyed", "host.LateUpdate"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(App().Routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, EndOfFrameWaitsUntilAfterLateUpdate) {
    host_->SetEnabled(true);
    journal_->Take();
    host_->StartRoutine(EndOfFrames(journal_));
    Step();
    // "before" was written inside StartRoutine and is still in the journal, as nothing was taken
    // between the start and the step.
    EXPECT_THAT(journal_->Take(), ElementsAre("before", "host.Update", "host.LateUpdate", "end of frame"));
}

// A scaled wait advances by 0.1 times the scale in a frame. At 0.5 that is 0.05, so 0.3 takes 6
// frames; at 2.0 it is 0.2, so one frame is too short and the second, at 0.4, ends it. A realtime
// wait ignores the scale and takes 3 frames even at scale 0.
struct TimeCase {
    double timeScale;
    bool realtime;
    int framesUntilDone;  // frames of 0.1 s until a wait of 0.3 s ends
};

class RoutineTimeTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(RoutineTimeTest, TimeWaitsFollowTheirClock) {
    App().SetTimeScale(GetParam().timeScale);
    host_->StartRoutine(Seconds(journal_, 0.3, GetParam().realtime));
    int frames = 0;
    // The limit of 20 frames turns a wait that never ends into a failed comparison instead of a
    // hanging test.
    while (frames < 20 && journal_->Lines.empty()) {
        Step(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, GetParam().framesUntilDone);
}

INSTANTIATE_TEST_SUITE_P(Clocks, RoutineTimeTest,
                         ::testing::Values(TimeCase{1.0, false, 3}, TimeCase{0.5, false, 6}, TimeCase{0.5, true, 3},
                                           TimeCase{0.0, true, 3}, TimeCase{2.0, false, 2}));

// A wait of zero seconds still suspends: nothing is written inside StartRoutine, and the line
// comes with the next step.
TEST_F(RoutineSchedulerTest, TimeWaitLastsAtLeastOneFrame) {
    host_->StartRoutine(Seconds(journal_, 0.0, false));
    EXPECT_TRUE(journal_->Lines.empty());
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("waited"));
}

TEST_F(RoutineSchedulerTest, StoppedRoutineNeverGoesOnAndItsFrameIsDestroyed) {
    const RoutineHandle handle = host_->StartRoutine(Frames(journal_));
    // The routine is suspended at its first wait here. Stopping it destroys the frame within the
    // call, so the guard's line is there before another step.
    host_->StopRoutine(handle);
    EXPECT_THAT(journal_->Take(), ElementsAre("step 1", "frame destroyed"));
    EXPECT_FALSE(handle.IsRunning());
    Step();
    EXPECT_TRUE(journal_->Take().empty());
}

TEST_F(RoutineSchedulerTest, RoutineEndsWithItsHostOrItsHostsObjectButNotWhenDisabled) {
    // These two hosts are given no journal, so the lines compared below come from the routines
    // alone.
    auto& other = GameObject::Create("other").AddComponent<HookRecorder>();
    auto& third = GameObject::Create("third").AddComponent<HookRecorder>();
    const RoutineHandle onDisabled = host_->StartRoutine(Inner(journal_));
    const RoutineHandle onDestroyed = other.StartRoutine(Frames(journal_));
    const RoutineHandle onDeactivated = third.StartRoutine(Frames(journal_));
    journal_->Take();

    // Destroying or deactivating the object ends its routine within the call; the handles are
    // asked before any step is taken.
    GameObject::Destroy(other.GetGameObject());
    EXPECT_FALSE(onDestroyed.IsRunning());
    third.GetGameObject().SetActive(false);
    EXPECT_FALSE(onDeactivated.IsRunning());
    EXPECT_THAT(journal_->Take(), ElementsAre("frame destroyed", "frame destroyed"));
    Step();
    // The fixture has disabled the host component, but its object is still active, so its routine
    // goes on.
    EXPECT_THAT(journal_->Take(), ElementsAre("inner 2"));
    EXPECT_FALSE(onDisabled.IsRunning());
}

TEST_F(RoutineSchedulerTest, StartOnAnInactiveObjectIsRefused) {
    CaptureLog();
    auto& sleeper = GameObject::Create("sleeper").AddComponent<HookRecorder>();
    sleeper.GetGameObject().SetActive(false);
    const RoutineHandle handle = sleeper.StartRoutine(Frames(journal_));
    EXPECT_FALSE(handle.IsRunning());
    // The guard is created by the body, so a routine that is refused before its first step leaves
    // no "frame destroyed" line either.
    EXPECT_TRUE(journal_->Take().empty());  // its body never ran
    EXPECT_TRUE(Logged(LogType::Error, "Routine couldn't be started because the object 'sleeper' is inactive or destroyed."));
}

TEST_F(RoutineSchedulerTest, ExceptionEndsTheRoutineAndIsLogged) {
    CaptureLog();
    const RoutineHandle handle = host_->StartRoutine(Failing(journal_));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    // The logged text is the exception's type name, written with a dot, followed by its message.
    EXPECT_TRUE(Logged(LogType::Exception, "std.runtime_error: routine failed"));
}

TEST_F(RoutineSchedulerTest, AwaitedRoutineRunsInsideAndHandsBackItsException) {
    host_->StartRoutine(Outer(journal_));
    // Awaiting a routine runs its first step at once, inside the same StartRoutine call. When the
    // inner one ends, the outer one goes on in that same frame, without a further wait.
    EXPECT_THAT(journal_->Take(), ElementsAre("outer 1", "inner 1"));
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("inner 2", "outer 2"));

    host_->StartRoutine(Catching(journal_));
    Step();
    // The throw and the catch fall in one step, so passing the exception to the awaiting routine
    // costs no extra frame.
    EXPECT_THAT(journal_->Take(), ElementsAre("failing", "caught routine failed"));
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("after"));
}

TEST_F(RoutineSchedulerTest, ConditionsAreTestedAtOnceThenEachFrame) {
    auto flag = std::make_shared<bool>(false);
    host_->StartRoutine(Until(journal_, flag));
    Step();
    EXPECT_TRUE(journal_->Lines.empty());
    *flag = true;
    // WaitUntil ends in this step, and WaitWhile is then tested with the flag still raised, so the
    // routine suspends again.
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("until"));  // then WaitWhile holds
    Step();
    EXPECT_TRUE(journal_->Lines.empty());
    *flag = false;
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("while"));

    *flag = true;
    host_->StartRoutine(Until(journal_, flag));
    EXPECT_THAT(journal_->Take(), ElementsAre("until"));  // already true: no wait
}

TEST_F(RoutineSchedulerTest, AwaitsAnotherRoutinesHandleAndAnOperation) {
    const RoutineHandle frames = host_->StartRoutine(Frames(journal_));
    host_->StartRoutine(AwaitHandle(journal_, frames));
    auto operation = std::make_shared<Operation>();
    host_->StartRoutine(AwaitOperation(journal_, operation));
    journal_->Take();
    Step();
    Step();
    // Frames ends in the second step, and the routine awaiting its handle goes on in that step
    // too. The operation is not done yet, so its line is absent.
    EXPECT_THAT(journal_->Take(), ElementsAre("step 2", "step 3", "frame destroyed", "other ended"));
    operation->done = true;
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("operation done"));
}

}  // namespace
}  // namespace Platform::Engine
