/*
 * Calls listener lists that hold throwing entries through SafeInvoke and CleanInvoke, then
 * compares what ran, what was logged and what came back. A debug flag picks the outcome of a
 * failure: with it off the exception is reported and the remaining listeners run, with it on the
 * exception reaches the caller. The fixture overrides that flag through a static source and clears
 * it after the test. Probe keeps the calls, FacadeCapture the log lines and reports.
 */
#include "framework/tools/SafeListenerExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tests/support/FacadeCapture.h"
#include "platform/engine/Application.h"

namespace Lanmere::Tandrel::Tools {
namespace {

using Tests::FacadeCapture;

// Broken writes its name before it throws, so an entry proves that it was reached. Count and Self
// throw without writing anything; they show up only in the captured log lines.
struct Probe {
    std::vector<std::string> calls;
    void First() { calls.push_back("First"); }
    void Broken() {
        calls.push_back("Broken");
        throw std::runtime_error("broken on purpose");
    }
    void Third() { calls.push_back("Third"); }
    void Pair(int difference, int amount) { calls.push_back(std::to_string(difference) + "/" + std::to_string(amount)); }
    int Count() { throw std::runtime_error("no count"); }
    Probe* Self() { throw std::runtime_error("no self"); }
};

class SafeListenerExtensionsTest : public ::testing::Test {
protected:
    void SetDebug(bool debug) {
        SafeListenerExtensions::SetDebugBuildSource([debug] { return debug; });
    }
    // The source is static and outlives the fixture. Clearing it hands the decision back to the
    // engine's flag, which TheEnginesDevelopmentBuildFlagDecides relies on, as it never calls
    // SetDebug.
    void TearDown() override { SafeListenerExtensions::SetDebugBuildSource({}); }

    // The failing entry sits in the middle: First shows what ran before the failure, Third whether
    // the call went on after it.
    ListenerList<void()> ThreeWithBrokenSecond() {
        return ListenerList<void()>()
            .Add(TANDREL_LISTENER(&probe, &Probe::First))
            .Add(TANDREL_LISTENER(&probe, &Probe::Broken))
            .Add(TANDREL_LISTENER(&probe, &Probe::Third));
    }

    FacadeCapture capture;
    Probe probe;
};

// The text starts with the name of the method behind the failing listener. The line is expected
// with the debug flag on as well as off.
const FacadeCapture::Line kBrokenLine{"Error", "CTX", "Broken method is broken."};

TEST_F(SafeListenerExtensionsTest, NullListsDoNothing) {
    SetDebug(false);
    SafeInvoke(ListenerList<void(int)>(), 1);
    EXPECT_TRUE(CleanInvoke(ListenerList<void()>()).IsNull());
    EXPECT_EQ(SafeInvoke(ListenerList<int()>()), 0);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SafeListenerExtensionsTest, OutsideDebugBuildsAFailureIsLoggedReportedAndTheRestRun) {
    SetDebug(false);
    const auto list = ThreeWithBrokenSecond();
    SafeInvoke(list);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"First", "Broken", "Third"}));
    EXPECT_EQ(capture.Lines(), std::vector<FacadeCapture::Line>{kBrokenLine});
    EXPECT_EQ(capture.Reports(), std::vector<std::string>{"broken on purpose"});

    // CleanInvoke runs the listeners as well, so Broken fails a second time and the reports go
    // from 1 to 2. The expected list is made of new listeners: equality goes by what they call,
    // not by instance.
    const auto cleaned = CleanInvoke(list);
    EXPECT_EQ(cleaned, ListenerList<void()>()
                           .Add(TANDREL_LISTENER(&probe, &Probe::First))
                           .Add(TANDREL_LISTENER(&probe, &Probe::Third)));
    EXPECT_EQ(list.Count(), 3u) << "the caller's list is not changed";
    EXPECT_EQ(capture.Reports().size(), 2u) << "the same listener fails again on the next call";
}

TEST_F(SafeListenerExtensionsTest, InDebugBuildsTheFailurePropagatesAfterTheLogLine) {
    SetDebug(true);
    const auto list = ThreeWithBrokenSecond();
    // The log line is written before the exception leaves, Third is never reached, and nothing is
    // reported because the caller gets the exception itself.
    EXPECT_THROW(SafeInvoke(list), std::runtime_error);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"First", "Broken"}));
    EXPECT_EQ(capture.Lines(), std::vector<FacadeCapture::Line>{kBrokenLine});
    EXPECT_TRUE(capture.Reports().empty());

    probe.calls.clear();
    EXPECT_THROW((void)CleanInvoke(list), std::runtime_error);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"First", "Broken"}));
}

TEST_F(SafeListenerExtensionsTest, TheEnginesDevelopmentBuildFlagDecides) {
    EXPECT_FALSE(SafeListenerExtensions::IsDebugBuild()) << "no application, no development build";
    Platform::Engine::ApplicationSettings settings;
    settings.IsDevelopmentBuild = true;
    // With no source set, the flag comes from the live application, so the answer turns to true
    // once app exists.
    Platform::Engine::Application app(settings);
    EXPECT_TRUE(SafeListenerExtensions::IsDebugBuild());
    EXPECT_THROW(SafeInvoke(ThreeWithBrokenSecond()), std::runtime_error);

    app.Settings().IsDevelopmentBuild = false;  // read at the moment of the failure
    probe.calls.clear();
    SafeInvoke(ThreeWithBrokenSecond());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"First", "Broken", "Third"}));
    // Two calls failed but only the second is reported; the first reached the caller as an
    // exception.
    EXPECT_EQ(capture.Reports().size(), 1u);
}

TEST_F(SafeListenerExtensionsTest, CleanInvokeRemovesEveryFailingEntry) {
    SetDebug(false);
    const auto broken = TANDREL_LISTENER(&probe, &Probe::Broken);
    // The same listener stands at both ends, so removing just its first occurrence would leave a
    // wrong list.
    const auto list = ListenerList<void()>().Add(broken).Add(TANDREL_LISTENER(&probe, &Probe::First)).Add(broken);
    const auto cleaned = CleanInvoke(list);
    EXPECT_EQ(cleaned, ListenerList<void()>(TANDREL_LISTENER(&probe, &Probe::First)));
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(CleanInvoke(ListenerList<void()>(broken)).IsNull());
}

TEST_F(SafeListenerExtensionsTest, ARunningCallKeepsItsListeners) {
    SetDebug(false);
    ListenerList<void()> list;
    int selfCalls = 0;
    int lateCalls = 0;
    const auto late = Listener<void()>::FromCallable([&] { ++lateCalls; }, "Late");
    // Declared before it is assigned, since the lambda has to name the finished listener to take
    // it out of the list. It captures by reference and reads self only when it runs.
    Listener<void()> self;
    self = Listener<void()>::FromCallable(
        [&] {
            ++selfCalls;
            list -= self;
            list += late;
        },
        "Self");
    list += self;
    // The call works on the listeners present when it began, so list may change from inside: self
    // finishes and late waits. Afterwards list holds late alone.
    SafeInvoke(list);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 0) << "a listener added during the call first runs in the next one";
    SafeInvoke(list);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(SafeListenerExtensionsTest, EveryListenerGetsTheSameArguments) {
    SetDebug(false);
    Probe other;
    const auto list = ListenerList<void(int, int)>()
                          .Add(TANDREL_LISTENER(&probe, &Probe::Pair))
                          .Add(TANDREL_LISTENER(&other, &Probe::Pair));
    SafeInvoke(list, -3, 12);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"-3/12"});
    EXPECT_EQ(other.calls, std::vector<std::string>{"-3/12"});
}

TEST_F(SafeListenerExtensionsTest, AFailingFunctionListYieldsTheDefault) {
    SetDebug(false);
    EXPECT_EQ(SafeInvoke(ListenerList<int()>(TANDREL_LISTENER(&probe, &Probe::Count))), 0);
    EXPECT_EQ(SafeInvoke(ListenerList<Probe*()>(TANDREL_LISTENER(&probe, &Probe::Self))), nullptr);
    EXPECT_EQ(capture.Lines(), (std::vector<FacadeCapture::Line>{{"Error", "CTX", "Count method is broken."},
                                                                 {"Error", "CTX", "Self method is broken."}}));

    auto twice = ListenerList<int(int)>()
                     .Add(Listener<int(int)>::FromCallable([](int x) { return x; }, "Same"))
                     .Add(Listener<int(int)>::FromCallable([](int x) { return x * 3; }, "Triple"));
    EXPECT_EQ(SafeInvoke(twice, 5), 15) << "a function list runs as a whole and yields the last value";
}

}  // namespace
}  // namespace Lanmere::Tandrel::Tools
