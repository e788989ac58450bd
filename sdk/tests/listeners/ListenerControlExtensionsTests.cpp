/*
 * Checks what happens to a list of listeners when one of them throws, when the list changes while
 * it is being called, and when a scene is unloaded. Most of the failure tests share one list of
 * three listeners, whose receiver writes down each call, so the order and the point of failure can
 * be read from one string. SafeInvoke and CleanInvoke are run on that list, and ListenerPair on a
 * pair of its own.
 */
#include "sdk/core/listeners/ListenerControlExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools::Internal {
namespace {

using Platform::Engine::LogType;

struct Receiver {
    std::string calls;
    void First(int value) { calls += "A" + std::to_string(value); }
    // Writes its letter before throwing, so the transcript shows that it was called. It leaves out
    // the value, which makes a full run with 7 read A7BC7.
    void Broken(int) {
        calls += "B";
        throw std::runtime_error("listener failed");
    }
    void Last(int value) { calls += "C" + std::to_string(value); }
};

class ListenerControlTest : public Tests::CorvaneFixture {
protected:
    ListenerControlTest() { Core::Log::SetLogRate(Core::LogLevel::Error); }

    // The Analytics instance is asked for first and its result dropped, because Current() is
    // dereferenced right after without a check.
    static std::vector<std::string> Reports() {
        GameData::Analytics::Instance();
        return GameData::Internal::AnalyticsManagerPlaceholder::Current()->Exceptions();
    }

    // Declared before the list, so it is built first and outlives the listeners that point to it.
    Receiver receiver;
    // The failing listener stands in the middle, so the transcript tells whether the one after it
    // still ran.
    ListenerList<void(int)> list = ListenerList<void(int)>(CORVANE_LISTENER(&receiver, &Receiver::First))
                                       .Add(CORVANE_LISTENER(&receiver, &Receiver::Broken))
                                       .Add(CORVANE_LISTENER(&receiver, &Receiver::Last));
};

TEST_F(ListenerControlTest, AFailingListenerIsLoggedAndReportedAndTheRestRun) {
    SafeInvoke(list, 7);
    EXPECT_EQ(receiver.calls, "A7BC7");
    EXPECT_EQ(SdkLines(LogType::Error).front(), "CORVANE/EXEC: Broken method is broken.");
    EXPECT_EQ(Reports(), std::vector<std::string>{"listener failed"});
}

TEST_F(ListenerControlTest, ADebugBuildRethrowsAndStopsTheNotification) {
    // With this flag set the failure is still logged, but it is then thrown on to the caller: Last
    // is not called and nothing is reported to analytics.
    Core::Internal::Initializer::IsDebug = true;
    EXPECT_THROW(SafeInvoke(list, 1), std::runtime_error);
    EXPECT_EQ(receiver.calls, "A1B");
    EXPECT_EQ(SdkLines(LogType::Error), std::vector<std::string>{"CORVANE/EXEC: Broken method is broken."});
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ListenerControlTest, CleanInvokeDropsTheFailingListeners) {
    const auto cleaned = CleanInvoke(list, 2);
    EXPECT_EQ(receiver.calls, "A2BC2");
    EXPECT_EQ(cleaned.Count(), 2u);
    EXPECT_FALSE(cleaned.Contains(CORVANE_LISTENER(&receiver, &Receiver::Broken)));
    EXPECT_EQ(list.Count(), 3u);  // the given list is untouched
    // When the only listener fails, nothing remains and the result is the null list.
    const auto none = CleanInvoke(ListenerList<void(int)>(CORVANE_LISTENER(&receiver, &Receiver::Broken)), 0);
    EXPECT_TRUE(none.IsNull());
}

TEST_F(ListenerControlTest, ChangesDuringANotificationDoNotAffectIt) {
    ListenerList<void()> held;
    std::string calls;
    const auto second = Listener<void()>::FromCallable([&] { calls += '2'; });
    // The first call runs the listeners the list had when it began, giving "12". By then second
    // has been replaced by the one that adds 3, so the next call adds "13". The further listener
    // added during that call is not run in it.
    const auto first = Listener<void()>::FromCallable([&] {
        calls += '1';
        held -= second;
        held += Listener<void()>::FromCallable([&] { calls += '3'; });
    });
    held = held.Add(first).Add(second);
    SafeInvoke(held);
    EXPECT_EQ(calls, "12");
    SafeInvoke(held);
    EXPECT_EQ(calls, "1213");
}

TEST_F(ListenerControlTest, OrdinaryListenersRunFirstAndLiveUntilTheNextSceneUnload) {
    App().Scenes().Register("First", [] {});
    App().Scenes().Register("Second", [] {});
    App().Scenes().LoadScene("First");

    ListenerPair<void(bool)> pair;
    std::string calls;
    // Added before the ordinary listener, yet called after it, as "OP" shows.
    pair.AddPersistent(Listener<void(bool)>::FromCallable([&](bool on) { calls += on ? "P" : "p"; }));
    pair.Add(Listener<void(bool)>::FromCallable([&](bool on) { calls += on ? "O" : "o"; }));
    auto unload = OnEverySceneUnload([&pair] { pair.ClearOrdinary(); });

    pair.Invoke(true);
    EXPECT_EQ(calls, "OP");
    App().Scenes().LoadScene("Second");
    pair.Invoke(false);
    EXPECT_EQ(calls, "OPp");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools::Internal
