/*
 * Checks that a MainThreadChecker accepts calls on the thread that owns it and, in builds without
 * NDEBUG, aborts on another thread with the caller's label in the message.
 */
#include "platform/engine/MainThreadChecker.h"

#include <gtest/gtest.h>

#include <thread>

namespace Platform::Engine {
namespace {

TEST(MainThreadChecker, PassesOnTheOwningThread) {
    MainThreadChecker checker;
    checker.Check("owner");
    std::thread([&] {
        MainThreadChecker own;  // made on this thread, so this thread owns it
        own.Check("own");
    }).join();
}

#ifndef NDEBUG
TEST(MainThreadCheckerDeathTest, AbortsOnAnotherThread) {
    // This style runs the death statement in a freshly executed test process, because the
    // statement itself starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MainThreadChecker checker;
    EXPECT_DEATH(std::thread([&] { checker.Check("EventBus"); }).join(),
                 "EventBus used on a thread other than the one that owns it");
}

TEST(MainThreadCheckerDeathTest, RebindMovesOwnership) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MainThreadChecker checker;
    // The join finishes the rebinding before the check, which leaves this thread as the foreign
    // one.
    std::thread([&] { checker.Rebind(); }).join();
    EXPECT_DEATH(checker.Check("Store"), "Store used on a thread other than the one that owns it");
}
#endif

}  // namespace
}  // namespace Platform::Engine
