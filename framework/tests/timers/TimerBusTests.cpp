/*
 * Tests how the timer bus starts, fires, pauses, stops and completes timers, and how updating
 * timers choose their steps. The fixture replaces the wall clock with its own now field, so time
 * moves only when a test calls Advance, and due timers are looked for when it calls Refresh. A
 * typical test follows a timer type, starts a timer with a given time left, advances and
 * refreshes, then checks what the listeners saw. The parameterised suite reuses the same fixture
 * to check single steps.
 */
#include "framework/timers/TimerBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/exceptions/TimerAlreadyStartedException.h"
#include "framework/tests/support/FacadeCapture.h"
#include "framework/timers/UpdatingTimer.h"
#include "platform/runtime/WallClock.h"

namespace Lanmere::Tandrel {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

// The bus tells timers apart by type, so these empty types give the tests independent timers to
// run side by side.
struct OfferTimer : Timer {};
struct GiftTimer : Timer {};
struct CountdownTimer : UpdatingTimer {};

class TimerBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        DateTime::SetLocalOffsetForTests(TimeSpan::FromHours(2));
        // The clock reads now through this, so changing the field is enough to move time for the
        // bus and its timers.
        Platform::WallClock::Set([this] { return now; });
        bus.Register<OfferTimer>();
        bus.Register<GiftTimer>();
        bus.Register<CountdownTimer>();
    }
    void TearDown() override {
        // The installed clock captures the fixture, so it has to be removed before the fixture is
        // destroyed; the local offset is put back too, so neither setting reaches later tests.
        Platform::WallClock::Reset();
        DateTime::SetLocalOffsetForTests(std::nullopt);
    }

    void Advance(double seconds) { now = now.AddMilliseconds(seconds * 1000.0); }
    DateTime In(double seconds) const { return now.AddMilliseconds(seconds * 1000.0); }

    // Sets the end before starting, counted from the current fake time; 0 seconds left gives a
    // timer that is due at the next Refresh.
    template <class T>
    std::shared_ptr<T> StartTimer(double secondsLeft) {
        auto timer = std::make_shared<T>();
        timer->Setup(In(secondsLeft));
        bus.Start(timer);
        return timer;
    }

    // Declared before the bus, so it is built first and outlives it.
    Tests::FacadeCapture capture;
    DateTime now{2026, 3, 14, 9, 0, 0, DateTimeKind::Local};
    TimerBus bus;
    std::vector<std::string> log;
};

// At 2.9 s a 3 s timer still has 0.1 s left and stays silent; at 3.1 s it is past its end and
// fires. The second Refresh there shows that completion removes the timer, so it can't fire again.
TEST_F(TimerBusTest, ATimerFiresOnceAtItsEnd) {
    int fired = 0;
    bus.Follow<OfferTimer>(Listener<void(OfferTimer&)>::FromCallable([&](OfferTimer& t) {
        ++fired;
        EXPECT_TRUE(t.TimeLeftExact() <= TimeSpan::Zero);
    }));
    auto timer = StartTimer<OfferTimer>(3);
    Advance(2.9);
    bus.Refresh();
    EXPECT_EQ(fired, 0);
    Advance(0.2);
    bus.Refresh();
    bus.Refresh();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer->IsCompleted());
    EXPECT_EQ(bus.GetActiveTimer(Platform::TypeOf<OfferTimer>()), nullptr);
    EXPECT_NO_THROW(StartTimer<OfferTimer>(1)) << "the type can start again";
}

// A type can have one active timer at a time, and a timer can be set up once; the failed Start
// doesn't make the second timer ready for another Setup.
TEST_F(TimerBusTest, StartingAnActiveTypeOrSettingUpTwiceFails) {
    StartTimer<OfferTimer>(5);
    auto second = std::make_shared<OfferTimer>();
    second->Setup(In(1));
    EXPECT_THROW(bus.Start(second), TimerAlreadyStartedException);
    try {
        second->Setup(In(2));
        FAIL() << "expected a refusal";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This timer has already completed setting up.");
    }
    // The printed name of a local type may differ between compilers, so only the text around it is
    // matched.
    struct Unregistered : Timer {};
    EXPECT_THAT([&] { bus.Start(std::make_shared<Unregistered>()); },
                ::testing::ThrowsMessage<std::logic_error>(
                    ::testing::AllOf(::testing::StartsWith("Timer '"), ::testing::EndsWith("' is not registered on this bus."))));
}

// The pause moves the end by its own length: an end at 3 s, paused from 0 to 10 s, becomes 13 s.
// Advancing 3 s more reaches that end exactly, which is enough to fire.
TEST_F(TimerBusTest, PausingMovesTheEndLater) {
    int fired = 0;
    bus.Follow<OfferTimer>(Listener<void()>::FromCallable([&] { ++fired; }));
    auto timer = StartTimer<OfferTimer>(3);
    const DateTime end = timer->EndTime();
    bus.Pause<OfferTimer>();
    Advance(10);
    bus.Refresh();
    EXPECT_EQ(fired, 0) << "paused timers do not fire";
    bus.Unpause<OfferTimer>();
    EXPECT_EQ(timer->EndTime(), end + TimeSpan::FromSeconds(10));
    bus.Unpause<OfferTimer>();  // not paused: nothing moves
    EXPECT_EQ(timer->EndTime(), end + TimeSpan::FromSeconds(10));
    Advance(3);
    bus.Refresh();
    EXPECT_EQ(fired, 1);
}

// Listeners run by ascending order number, here -1, 0, 5, and not in the order they were added.
// The one in the middle throws, which is logged under its listener name and doesn't keep the last
// one from running.
TEST_F(TimerBusTest, ListenersRunInOrderWithTheTimerOrWithout) {
    bus.Follow<OfferTimer>(Listener<void()>::FromCallable([&] { log.push_back("late"); }), 5);
    bus.Follow<OfferTimer>(Listener<void(OfferTimer&)>::FromCallable([&](OfferTimer&) { log.push_back("early"); }), -1);
    bus.Follow<OfferTimer>(Listener<void()>::FromCallable([] { throw std::runtime_error("bad"); }, "OnOffer"), 0);
    StartTimer<OfferTimer>(0);
    bus.Refresh();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].message, "OnOffer method is broken.");
}

// Both timers are due in the same Refresh, but the offer's listener stops the gift timer while the
// bus is still working through them, so the bus has to cope with a timer that vanishes before its
// turn.
TEST_F(TimerBusTest, ATimerStoppedBeforeItsTurnIsSkipped) {
    int gifts = 0;
    bus.Follow<OfferTimer>(Listener<void()>::FromCallable([&] { bus.Stop<GiftTimer>(); }));
    bus.Follow<GiftTimer>(Listener<void()>::FromCallable([&] { ++gifts; }));
    StartTimer<OfferTimer>(0);
    StartTimer<GiftTimer>(0);
    EXPECT_NO_THROW(bus.Refresh());
    EXPECT_EQ(gifts, 0);
}

TEST_F(TimerBusTest, ASecondlyTimerRoundsTheTimeLeft) {
    std::vector<TimeSpan> rounded;
    bus.Follow<CountdownTimer>(Listener<void(CountdownTimer&)>::FromCallable(
        [&](CountdownTimer& t) { rounded.push_back(t.TimeLeftRounded); }));
    auto timer = std::make_shared<CountdownTimer>();
    // With no update type given the timer steps by whole seconds, and the time left is rounded
    // down: 10.7 s reads as 10 s.
    timer->Setup(In(10.7));
    bus.Start(timer);
    bus.Refresh();
    ASSERT_EQ(rounded.size(), 1u);
    EXPECT_EQ(rounded[0], TimeSpan::FromSeconds(10));
    // The next step is one second below the rounded value, not below the exact one, so the first
    // wait lasts 10.7 - 9 = 1.7 s and later steps fall on whole seconds before the end.
    EXPECT_EQ(timer->NextUpdateTime(), timer->EndTime() - TimeSpan::FromSeconds(9));
    Advance(1.0);  // 9.7 s left: not yet
    bus.Refresh();
    EXPECT_EQ(rounded.size(), 1u);
    Advance(0.7);  // 9 s left
    bus.Refresh();
    EXPECT_EQ(rounded.back(), TimeSpan::FromSeconds(9));

    Advance(20);  // past the end: one last firing at zero
    bus.Refresh();
    EXPECT_EQ(rounded.back(), TimeSpan::Zero);
    EXPECT_TRUE(timer->IsCompleted());
    EXPECT_EQ(bus.GetActiveTimer(Platform::TypeOf<CountdownTimer>()), nullptr);
}

// One row of the step table: a timer's type and time left going in, and the two values expected
// after its first Refresh.
struct StepCase {
    UpdateType type;
    double secondsLeft;
    TimeSpan rounded;   // TimeLeftRounded after the first firing
    TimeSpan nextLeft;  // time left at the next firing
};

class UpdatingTimerStepTest : public TimerBusTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UpdatingTimerStepTest, TheStepFollowsTheTimeLeft) {
    auto timer = std::make_shared<CountdownTimer>();
    timer->Setup(In(GetParam().secondsLeft), GetParam().type);
    bus.Start(timer);
    bus.Refresh();
    EXPECT_EQ(timer->TimeLeftRounded, GetParam().rounded);
    // Measuring the next update back from the end gives the time that will be left at that moment,
    // whatever the clock's start date.
    EXPECT_EQ(timer->EndTime() - timer->NextUpdateTime(), GetParam().nextLeft);
}

constexpr double kHour = 3600;
// TwoMostSignificant steps by the smaller of the two largest units: 30 h is 1 day 6 h and steps by
// hours, 90 min is 1 h 30 min and steps by minutes, and 30 min 7 s steps by seconds.
// DayCappedSecondly steps by hours at 25 h, but at exactly 24 h the next step is already a second
// away.
INSTANTIATE_TEST_SUITE_P(
    Types, UpdatingTimerStepTest,
    ::testing::Values(
        StepCase{UpdateType::TwoMostSignificant, 30 * kHour + 125, TimeSpan::FromHours(30), TimeSpan::FromHours(29)},
        StepCase{UpdateType::TwoMostSignificant, 90 * 60 + 7.5, TimeSpan::FromMinutes(90), TimeSpan::FromMinutes(89)},
        StepCase{UpdateType::TwoMostSignificant, 30 * 60 + 7.5, TimeSpan::FromSeconds(1807), TimeSpan::FromSeconds(1806)},
        StepCase{UpdateType::DayCappedSecondly, 25 * kHour + 30, TimeSpan::FromHours(25), TimeSpan::FromHours(24)},
        StepCase{UpdateType::DayCappedSecondly, 24 * kHour, TimeSpan::FromHours(24), TimeSpan::FromSeconds(24 * kHour - 1)},
        StepCase{UpdateType::Minutely, 150, TimeSpan::FromMinutes(2), TimeSpan::FromMinutes(1)}));

TEST_F(TimerBusTest, ACustomIntervalStepsByItsMilliseconds) {
    auto timer = std::make_shared<CountdownTimer>();
    // A tick is 100 ns, so 102,505,000 ticks are 10.2505 s. Rounded down to a multiple of 250 ms
    // that is 10,250 ms, and the next step lies at 10,000 ms.
    timer->Setup(now + TimeSpan(102'505'000), std::int64_t{250});  // 10.2505 s
    EXPECT_EQ(timer->GetUpdateType(), UpdateType::CustomInterval);
    bus.Start(timer);
    bus.Refresh();
    EXPECT_EQ(timer->TimeLeftRounded, TimeSpan::FromMilliseconds(10250));
    EXPECT_EQ(timer->EndTime() - timer->NextUpdateTime(), TimeSpan::FromMilliseconds(10000));
}

TEST_F(TimerBusTest, CatchingUpFiresEveryMissedStepFromNowOn) {
    std::vector<TimeSpan> rounded;
    bus.Follow<CountdownTimer>(Listener<void(CountdownTimer&)>::FromCallable(
        [&](CountdownTimer& t) { rounded.push_back(t.TimeLeftRounded); }));
    auto timer = std::make_shared<CountdownTimer>();
    // Passing false makes the timer fire for each step it missed instead of jumping to the current
    // one.
    timer->Setup(In(5.5), UpdateType::Secondly, false);
    bus.Start(timer);
    bus.Refresh();
    // The first firing starts at the step boundary at or before now, not at the calendar's minimum.
    EXPECT_EQ(rounded, std::vector<TimeSpan>{TimeSpan::FromSeconds(6)});
    Advance(3);  // 2.5 s left: the steps at 5, 4 and 3 s were missed
    bus.Refresh();
    EXPECT_EQ(rounded, (std::vector<TimeSpan>{TimeSpan::FromSeconds(6), TimeSpan::FromSeconds(5),
                                              TimeSpan::FromSeconds(4), TimeSpan::FromSeconds(3)}));
    Advance(10);
    bus.Refresh();
    EXPECT_EQ(rounded.back(), TimeSpan::Zero);
    // The last Refresh adds the steps at 2, 1 and 0 s to the four before it, which makes seven.
    EXPECT_EQ(rounded.size(), 7u);
    EXPECT_TRUE(timer->IsCompleted());
}

// Catching up moves forward by the interval, so an interval of zero would never get past now; the
// timer must still fire once and let Refresh return.
TEST_F(TimerBusTest, ANonPositiveCustomIntervalDoesNotHang) {
    int fired = 0;
    bus.Follow<CountdownTimer>(Listener<void()>::FromCallable([&] { ++fired; }));
    auto timer = std::make_shared<CountdownTimer>();
    timer->Setup(In(5), std::int64_t{0}, false);
    bus.Start(timer);
    bus.Refresh();
    EXPECT_EQ(fired, 1);
}

// Covers a bus whose registered types have no active timer, and one with no types registered.
TEST_F(TimerBusTest, AnIdleBusRefreshesCheaply) {
    EXPECT_NO_THROW(bus.Refresh());
    TimerBus empty;
    EXPECT_NO_THROW(empty.Refresh());
}

}  // namespace
}  // namespace Lanmere::Tandrel
