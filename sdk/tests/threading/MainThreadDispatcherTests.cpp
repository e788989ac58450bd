/*
 * Checks how work queued on the main-thread dispatcher is drained: order, failures, queuing from
 * inside a drain and from another thread, futures and routines. The fixture hooks the dispatcher
 * up on construction, and queued actions append letters to one string, so its content after each
 * Step shows what ran in which frame. Failures are read from the SDK's error lines and from the
 * exceptions the analytics placeholder recorded.
 */
#include "sdk/core/threading/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools::Misc::Internal {
namespace {

using Platform::Engine::LogType;

class MainThreadDispatcherTest : public Tests::CorvaneFixture {
protected:
    MainThreadDispatcherTest() {
        Core::Log::SetLogRate(Core::LogLevel::Error);
        MainThreadDispatcher::Init();
    }

    void QueueABrokenC() {
        // The jthread joins in its destructor at the end of this function, so all three actions
        // are queued, in order, before the caller goes on.
        std::jthread worker([this] {
            MainThreadDispatcher::Enqueue([this] { ran_ += 'A'; });
            // Wrapped in a named listener because the expected error line carries that name. The
            // letter is added before the throw, so a 'B' in the string shows that the action was
            // entered.
            MainThreadDispatcher::Enqueue(Listener<void()>::FromCallable(
                [this] {
                    ran_ += 'B';
                    throw std::runtime_error("B failed");
                },
                "OnB"));
            MainThreadDispatcher::Enqueue([this] { ran_ += 'C'; });
        });
    }

    static std::size_t ReportCount() {
        return GameData::Internal::AnalyticsManagerPlaceholder::Current()->Exceptions().size();
    }

    std::string ran_;
};

// Outside a debug build a failure costs only the action that threw: C still runs in the same
// frame. Two error lines are expected but one report.
TEST_F(MainThreadDispatcherTest, QueuedActionsWaitForTheNextFrameAndRunInOrder) {
    QueueABrokenC();
    EXPECT_EQ(ran_, "");
    Step();
    EXPECT_EQ(ran_, "ABC");
    // The failure's line, then the crash report's own exception line.
    EXPECT_EQ(SdkLines(LogType::Error),
              (std::vector<std::string>{"CORVANE/EXEC: OnB method is broken.", "CORVANE/EXEC: Exception occurred:"}));
    EXPECT_EQ(ReportCount(), 1u);
    // The action that threw has left the queue too, so it is not tried again.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, InADebugBuildAFailureEndsTheDrainAndTheRestWaitAFrame) {
    // With this flag set the exception leaves the drain itself and is caught one level up, by the
    // hub, so C stays queued.
    Core::Internal::Initializer::IsDebug = true;
    QueueABrokenC();
    Step();
    EXPECT_EQ(ran_, "AB");
    // The hub's own safe invocation names the drain too; nothing is reported.
    EXPECT_EQ(SdkLines(LogType::Error), (std::vector<std::string>{"CORVANE/EXEC: OnB method is broken.",
                                                                  "CORVANE/EXEC: OnUpdate method is broken."}));
    EXPECT_EQ(ReportCount(), 0u);
    // Runs C alone. Had B stayed in the queue, the string would show a second 'B'.
    Step();
    EXPECT_EQ(ran_, "ABC");
}

// A puts D at the tail while the queue is being worked off, so D runs after B but without waiting
// for another frame. Enqueue must not block here, as the caller is the draining thread.
TEST_F(MainThreadDispatcherTest, AnActionQueuedDuringTheDrainRunsInTheSameDrain) {
    MainThreadDispatcher::Enqueue([this] {
        ran_ += 'A';
        MainThreadDispatcher::Enqueue([this] { ran_ += 'D'; });
    });
    MainThreadDispatcher::Enqueue([this] { ran_ += 'B'; });
    Step();
    EXPECT_EQ(ran_, "ABD");
}

TEST_F(MainThreadDispatcherTest, AnotherThreadQueuingDuringADrainWaitsForItsEnd) {
    // Declared outside the action so that it outlives it. A local jthread would join at the end of
    // the action, inside the drain, while its thread waits for that same drain to end: a deadlock.
    std::jthread worker;
    std::atomic<bool> returned{false};
    MainThreadDispatcher::Enqueue([&] {
        ran_ += 'A';
        worker = std::jthread([&] {
            MainThreadDispatcher::Enqueue([this] { ran_ += 'W'; });
            returned = true;
        });
        // Holds the drain open long enough for the worker to reach Enqueue and wait there.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_FALSE(returned);
        ran_ += 'B';
    });
    Step();
    // Once the worker has ended, W is known to be queued, so the second Step is bound to find it.
    // "AB" shows that the first drain did not pick it up.
    worker.join();
    EXPECT_EQ(ran_, "AB");
    Step();
    EXPECT_EQ(ran_, "ABW");
}

TEST_F(MainThreadDispatcherTest, ActionsQueuedBeforeInitWaitForTheFirstDrain) {
    ResetSdk();  // no hook on the hub any more
    MainThreadDispatcher::Enqueue([this] { ran_ += 'A'; });
    Step();
    EXPECT_EQ(ran_, "");
    // Init keeps what is already in the queue; it only makes the following frames drain it.
    MainThreadDispatcher::Init();
    Step();
    EXPECT_EQ(ran_, "A");
}

// The future takes the outcome, exception included, so a failing action leaves neither an error
// line nor a report.
TEST_F(MainThreadDispatcherTest, EnqueueAsyncCompletesWithTheActionsOutcome) {
    auto fine = MainThreadDispatcher::EnqueueAsync([this] { ran_ += 'F'; });
    auto failing = MainThreadDispatcher::EnqueueAsync([] { throw std::logic_error("no"); });
    // A wait of zero only polls. Calling get() before the Step would block this thread, the very
    // one that has to run the drain.
    EXPECT_EQ(fine.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    Step();
    EXPECT_NO_THROW(fine.get());
    EXPECT_THROW(failing.get(), std::logic_error);
    EXPECT_TRUE(SdkLines().empty());
    EXPECT_EQ(ReportCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, EnqueueAsyncOfATaskCompletesWhenTheTaskEnds) {
    std::promise<void> work;
    std::promise<void> broken;
    auto followed = MainThreadDispatcher::EnqueueAsync(work.get_future().share());
    auto failed = MainThreadDispatcher::EnqueueAsync(broken.get_future().share());
    StepFrames(3);
    EXPECT_EQ(followed.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // Three frames passed without completing either future; after the tasks end, one frame is
    // enough to hand on both the success and the exception.
    work.set_value();
    broken.set_exception(std::make_exception_ptr(std::runtime_error("task broke")));
    Step();
    EXPECT_NO_THROW(followed.get());
    EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST_F(MainThreadDispatcherTest, AQueuedRoutineStartsAtTheDrain) {
    // The string comes in as a parameter because a coroutine copies its parameters into its own
    // frame, whereas captures stay in the lambda object. Creating and queuing the routine runs
    // none of its body, hence the empty string before the first Step.
    auto routine = [](std::string* ran) -> Platform::Engine::Routine {
        *ran += 'R';
        co_await Platform::Engine::NextFrame{};
        *ran += 'S';
    };
    MainThreadDispatcher::Enqueue(routine(&ran_));
    EXPECT_EQ(ran_, "");
    Step();
    EXPECT_EQ(ran_, "R");
    Step();
    EXPECT_EQ(ran_, "RS");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools::Misc::Internal
