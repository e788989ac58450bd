/*
 * Checks how SafeInvocation calls listeners when some of them throw. The fixture builds a list of
 * First, Broken and Last on one receiver, whose string logs the calls in order, while
 * RecordingStep logs each failure handed to it. Comparing both logs shows which listeners ran,
 * which failed and where a notification stopped.
 */
#include "platform/runtime/SafeInvocation.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
namespace {

// A failure step that records "<method>: <what>" and, when asked, rethrows as a debug build does.
struct RecordingStep {
    // The step is passed as a type, not an object, so its record has to be static and outlives a
    // single test.
    static inline std::vector<std::string> failures;
    static inline bool rethrow = false;

    static void OnCatch(const std::exception& exception, std::string_view methodName) {
        failures.push_back(std::string(methodName) + ": " + exception.what());
        // OnCatch runs inside the catch handler, where the current exception is still set.
        // Rethrowing that one keeps its dynamic type, which a copy made from the std::exception
        // reference would lose.
        if (rethrow) std::rethrow_exception(std::current_exception());
    }
};

using Guard = SafeInvocation<RecordingStep>;

struct GuardedReceiver {
    std::string calls;
    void First(int value) { calls += "A" + std::to_string(value); }
    // Logs before it throws, so a B proves that the call was made. It adds no number because the
    // argument is unused.
    void Broken(int) {
        calls += "B";
        throw std::runtime_error("failed");
    }
    void Last(int value) { calls += "C" + std::to_string(value); }
    int Value() { throw std::runtime_error("no value"); }
};

class SafeInvocationTest : public ::testing::Test {
protected:
    // Clears what an earlier test left in the static members.
    SafeInvocationTest() {
        RecordingStep::failures.clear();
        RecordingStep::rethrow = false;
    }

    // Must be declared before the listeners, which are built from its address during member
    // initialisation.
    GuardedReceiver receiver;
    const Listener<void(int)> broken = PLATFORM_LISTENER(&receiver, &GuardedReceiver::Broken);
    const ListenerList<void(int)> list = ListenerList<void(int)>(PLATFORM_LISTENER(&receiver, &GuardedReceiver::First))
                                             .Add(broken)
                                             .Add(PLATFORM_LISTENER(&receiver, &GuardedReceiver::Last));
};

TEST_F(SafeInvocationTest, AFailureGoesToTheStepAndTheRestRun) {
    // The three calls add A7BC7, A8BC8 and B: a list, its bare listeners and a single listener get
    // the same protection.
    Guard::SafeInvoke(list, 7);
    Guard::SafeInvoke(list.Listeners(), 8);
    Guard::SafeInvoke(broken, 9);
    EXPECT_EQ(receiver.calls, "A7BC7A8BC8B");
    EXPECT_EQ(RecordingStep::failures, std::vector<std::string>(3, "Broken: failed"));

    Guard::SafeInvoke(ListenerList<void(int)>(), 1);
    Guard::SafeInvoke(Listener<void(int)>(), 1);
    EXPECT_EQ(RecordingStep::failures.size(), 3u) << "the null list and the empty listener call nothing";
}

// The failure is recorded before it is rethrown, so there are two records. Last is not reached in
// either call, hence A1B and then A2B with no C.
TEST_F(SafeInvocationTest, ARethrowingStepEndsTheNotification) {
    RecordingStep::rethrow = true;
    EXPECT_THROW(Guard::SafeInvoke(list, 1), std::runtime_error);
    EXPECT_THROW((void)Guard::CleanInvoke(list, 2), std::runtime_error);
    EXPECT_EQ(receiver.calls, "A1BA2B");
    EXPECT_EQ(RecordingStep::failures.size(), 2u);

    // An int is not a std::exception, so it passes the guard without reaching the step.
    const auto other = Listener<void()>::FromCallable([] { throw 7; });
    RecordingStep::rethrow = false;
    EXPECT_THROW(Guard::SafeInvoke(ListenerList<void()>(other)), int) << "only std::exception is caught";
    EXPECT_EQ(RecordingStep::failures.size(), 2u);
}

TEST_F(SafeInvocationTest, CleanInvokeReturnsTheListWithoutTheFailingEntries) {
    // Broken now stands second and fourth, so the test shows that each failing entry goes, not
    // just the first, and that Last in between still runs.
    const auto twice = list.Add(broken);
    const auto cleaned = Guard::CleanInvoke(twice, 3);
    EXPECT_EQ(receiver.calls, "A3BC3B");
    EXPECT_EQ(cleaned, ListenerList<void(int)>(PLATFORM_LISTENER(&receiver, &GuardedReceiver::First))
                           .Add(PLATFORM_LISTENER(&receiver, &GuardedReceiver::Last)));
    EXPECT_EQ(twice.Count(), 4u) << "the given list is not changed";
    // When nothing survives, the result is the null list.
    EXPECT_TRUE(Guard::CleanInvoke(ListenerList<void(int)>(broken), 0).IsNull());
}

TEST_F(SafeInvocationTest, ARunningCallKeepsItsListenersAlive) {
    // The first listener destroys the list it is called from, the only other owner of its entries;
    // the call goes on over its own copy.
    auto held = std::make_unique<ListenerList<void(int)>>(list);
    const auto dropAll = Listener<void(int)>::FromCallable([&](int) { held.reset(); });
    *held = ListenerList<void(int)>(dropAll).Add(*held);
    // The argument refers to the list that the first listener destroys, so reading it again after
    // that call would be a use of freed memory.
    Guard::SafeInvoke(*held, 4);
    EXPECT_EQ(receiver.calls, "A4BC4");
    EXPECT_EQ(held, nullptr);
}

TEST_F(SafeInvocationTest, AFunctionListYieldsItsLastValueOrTheDefault) {
    const auto twice = ListenerList<int(int)>()
                           .Add(Listener<int(int)>::FromCallable([](int x) { return x; }, "Same"))
                           .Add(Listener<int(int)>::FromCallable([](int x) { return x * 3; }, "Triple"));
    // Both functions get 5 and return 5 and 15; the results are not chained.
    EXPECT_EQ(Guard::SafeInvoke(twice, 5), 15);
    EXPECT_EQ(Guard::SafeInvoke(ListenerList<int()>()), 0);
    // The only function fails, so the default of int is returned and the failure is still
    // recorded.
    EXPECT_EQ(Guard::SafeInvoke(ListenerList<int()>(PLATFORM_LISTENER(&receiver, &GuardedReceiver::Value))), 0);
    EXPECT_EQ(RecordingStep::failures, std::vector<std::string>{"Value: no value"});
}

}  // namespace
}  // namespace Platform
