/*
 * Checks, in debug builds only, that a bus call from a second thread ends the process with a
 * message naming that bus. Each call runs on a fresh std::thread inside EXPECT_DEATH, so the abort
 * hits a child process and the test itself goes on.
 */
#include "framework/events/Bus.h"

#include <gtest/gtest.h>

#include <thread>

#include "framework/events/EventBus.h"
#include "framework/streams/StreamBus.h"
#include "framework/timers/TimerBus.h"

namespace Lanmere::Tandrel {
namespace {

#ifndef NDEBUG
struct PingEvent : Event {};
struct PingStream : Stream {};
struct PingTimer : Timer {};

TEST(BusDeathTest, ABusUsedOffItsThreadAborts) {
    // The threadsafe style runs the test binary again for the child instead of only forking, which
    // suits statements that start threads themselves.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EventBus events;
    StreamBus streams;
    TimerBus timers;
    EXPECT_DEATH(std::thread([&] { events.Register<PingEvent>(); }).join(),
                 "EventBus used on a thread other than the one that owns it");
    EXPECT_DEATH(std::thread([&] { streams.Register<PingStream>(); }).join(),
                 "StreamBus used on a thread other than the one that owns it");
    EXPECT_DEATH(std::thread([&] { timers.Refresh(); }).join(),
                 "TimerBus used on a thread other than the one that owns it");
    (void)EventBus::IsSendingPaused();  // the send state belongs to the thread that uses it first
    EXPECT_DEATH(std::thread([] { EventBus::PauseSending(); }).join(),
                 "EventBus send queue used on a thread other than the one that owns it");
}
#endif

}  // namespace
}  // namespace Lanmere::Tandrel
