/*
 * Checks how a bus plays a stream: steps followed with a number run one at a time, lowest first,
 * and the next one starts when End() is called on the stream. Step() makes listeners that log
 * their name and remember the stream, and EndRunning() ends it from the test, so a test can walk
 * through a run by hand and compare the log after each move. A stream type has to be registered on
 * the bus before Play, which SetUp does for the two types used here.
 */
#include "framework/streams/StreamBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/exceptions/StreamStateException.h"
#include "framework/tests/support/FacadeCapture.h"

namespace Lanmere::Tandrel {
namespace {

struct OpeningStream : Stream {};
// Multiple use makes the bus keep the steps after a run, where an OpeningStream loses them when it
// finishes.
struct MenuStream : Stream {
    bool IsMultipleUse() const override { return true; }
};

using Log = std::vector<std::string>;

class StreamBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        bus.Register<OpeningStream>();
        bus.Register<MenuStream>();
    }

    // A step that records its name and waits for End() (kept in `running`), or ends at once.
    template <class T>
    Listener<void(T&)> Step(std::string name, bool endAtOnce = false) {
        return Listener<void(T&)>::FromCallable([this, name, endAtOnce](T& stream) {
            log.push_back(name);
            // Set before End(), because End() can start the next step inside this call; written
            // afterwards, it would overwrite what that step stored.
            running = &stream;
            if (endAtOnce) stream.End();
        }, "Step");
    }

    // Needs a waiting step, since `running` is dereferenced. It is cleared before End() because
    // the next step may start inside that call and set it again; clearing it afterwards would lose
    // that stream.
    void EndRunning() {
        Stream* stream = running;
        running = nullptr;
        stream->End();
    }

    Tests::FacadeCapture capture;
    StreamBus bus;
    Log log;
    Stream* running = nullptr;
};

TEST_F(StreamBusTest, StepsRunOneAtATimeInOrder) {
    // Followed as 10, 0, 5 but run as 0, 5, 10: the number decides, not the time of following.
    bus.Follow<OpeningStream>(Step<OpeningStream>("10"), 10);
    bus.Follow<OpeningStream>(Step<OpeningStream>("0"), 0);
    bus.Follow<OpeningStream>(Step<OpeningStream>("5"), 5);
    auto stream = std::make_shared<OpeningStream>();
    bus.Play(stream);
    EXPECT_EQ(log, (Log{"0"}));
    EXPECT_EQ(stream->State, StreamState::Playing);
    EXPECT_EQ(bus.GetPayload(Platform::TypeOf<OpeningStream>()), stream.get());
    EndRunning();
    EXPECT_EQ(log, (Log{"0", "5"}));
    // This call ends step 5 and starts step 10; the one after it ends step 10, and with no step
    // left the stream finishes.
    EndRunning();
    EndRunning();
    EXPECT_EQ(log, (Log{"0", "5", "10"}));
    EXPECT_EQ(stream->State, StreamState::Finished);
    EXPECT_EQ(bus.GetPayload(Platform::TypeOf<OpeningStream>()), nullptr);
    EXPECT_EQ(bus.GetCallbackMap(Platform::TypeOf<OpeningStream>())->Count(), 0) << "an ordinary stream drops its steps";
}

TEST_F(StreamBusTest, StepsThatEndAtOnceNestInOneCall) {
    bus.Follow<OpeningStream>(Step<OpeningStream>("a", true), 0);
    bus.Follow<OpeningStream>(Step<OpeningStream>("b", true), 1);
    auto stream = std::make_shared<OpeningStream>();
    bus.Play(stream);
    // Play() returns after both steps, since a's End() starts b within the same call and b's End()
    // finishes the stream.
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(stream->State, StreamState::Finished);
}

TEST_F(StreamBusTest, AStepFollowedDuringARunJoinsIt) {
    bus.Follow<OpeningStream>(Step<OpeningStream>("5"), 5);
    bus.Follow<OpeningStream>(Step<OpeningStream>("10"), 10);
    // The test keeps no pointer of its own, so the bus has to hold the stream during the run.
    bus.Play(std::make_shared<OpeningStream>());
    // Step 5 is already running. The late step has the lowest number among those still to run, so
    // it comes next, before 10, although 0 is below 5.
    bus.Follow<OpeningStream>(Step<OpeningStream>("0 late"), 0);
    EndRunning();
    EndRunning();
    EndRunning();
    EXPECT_EQ(log, (Log{"5", "0 late", "10"}));
}

TEST_F(StreamBusTest, PausingHoldsTheNextStepUntilUnpause) {
    bus.Follow<OpeningStream>(Step<OpeningStream>("a"), 0);
    bus.Follow<OpeningStream>(Step<OpeningStream>("b"), 1);
    bus.Follow<OpeningStream>(Step<OpeningStream>("c"), 2);
    auto stream = std::make_shared<OpeningStream>();
    bus.Play(stream);
    // A running step is not interrupted: the pause stays pending until the step ends, and only
    // then is b held back.
    bus.Pause<OpeningStream>();
    EXPECT_EQ(stream->State, StreamState::PendingPause);
    EndRunning();
    EXPECT_EQ(stream->State, StreamState::Paused);
    EXPECT_EQ(log, (Log{"a"}));
    bus.Unpause<OpeningStream>();
    EXPECT_EQ(log, (Log{"a", "b"}));

    bus.Pause<OpeningStream>();
    bus.Unpause<OpeningStream>();  // before the step ends: nothing is lost
    EndRunning();
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

TEST_F(StreamBusTest, AMultipleUseStreamKeepsItsStepsForTheNextPlay) {
    bus.Follow<MenuStream>(Step<MenuStream>("x", true), 0);
    bus.Follow<MenuStream>(Step<MenuStream>("y", true), 1);
    auto stream = std::make_shared<MenuStream>();
    bus.Play(stream);
    // Both steps end at once, so the first run is over by now and the same stream object can be
    // played again from x.
    bus.Play(stream);
    EXPECT_EQ(log, (Log{"x", "y", "x", "y"}));
    EXPECT_EQ(bus.GetCallbackMap(Platform::TypeOf<MenuStream>())->Count(), 2);
}

TEST_F(StreamBusTest, PlayDuringARunIsIgnored) {
    bus.Follow<OpeningStream>(Step<OpeningStream>("a"), 0);
    auto first = std::make_shared<OpeningStream>();
    auto second = std::make_shared<OpeningStream>();
    bus.Play(first);
    bus.Play(second);
    // The second stream is left unplayed and the first run is not restarted, so a is logged once.
    EXPECT_EQ(second->State, StreamState::PendingPlay);
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(running, first.get());
}

TEST_F(StreamBusTest, AStepEndingAfterStopDoesNothing) {
    bus.Follow<OpeningStream>(Step<OpeningStream>("a"), 0);
    bus.Follow<OpeningStream>(Step<OpeningStream>("b"), 1);
    auto stream = std::make_shared<OpeningStream>();
    bus.Play(stream);
    bus.Stop<OpeningStream>();
    EXPECT_EQ(stream->State, StreamState::Playing) << "Stop leaves the state";
    // The step was still running when the run was stopped; ending it now neither starts b nor
    // throws.
    EndRunning();
    EXPECT_EQ(log, (Log{"a"}));

    bus.Follow<OpeningStream>(Step<OpeningStream>("c"), 3);
    // Steps 0 and 1 of the stopped run do not come back, although their numbers are below 3, so c
    // is the first to run.
    bus.Play(std::make_shared<OpeningStream>());
    EXPECT_EQ(log, (Log{"a", "c"})) << "a new run starts from the first step still followed";
}

TEST_F(StreamBusTest, MisuseFails) {
    OpeningStream never;
    EXPECT_THROW(never.End(), std::logic_error);

    bus.Follow<OpeningStream>(Step<OpeningStream>("a"), 0);
    auto stream = std::make_shared<OpeningStream>();
    bus.Play(stream);
    // Forced while step a is still running, so End() meets a state that does not fit a running
    // step.
    stream->State = StreamState::Finished;
    EXPECT_THROW(stream->End(), StreamStateException);

    struct Unregistered : Stream {};
    // Only the start and the end of the message are matched, which leaves the type name between
    // them open.
    EXPECT_THAT([&] { bus.Play(std::make_shared<Unregistered>()); },
                ::testing::ThrowsMessage<std::logic_error>(
                    ::testing::AllOf(::testing::StartsWith("Stream '"), ::testing::EndsWith("' is not registered on this bus."))));
}

TEST_F(StreamBusTest, AFailingStepIsReportedAndTheStreamWaits) {
    bus.Follow<OpeningStream>(Listener<void()>::FromCallable([] { throw std::runtime_error("bad"); }, "OnOpen"), 0);
    bus.Follow<OpeningStream>(Step<OpeningStream>("b"), 1);
    auto stream = std::make_shared<OpeningStream>();
    bus.Play(stream);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].message, "OnOpen method is broken.");
    EXPECT_TRUE(log.empty());
    // A step that throws does not end the stream, so b is held until End() is called from outside,
    // as here.
    stream->End();
    EXPECT_EQ(log, (Log{"b"}));
}

TEST_F(StreamBusTest, AStreamOutlivingItsBusEndsQuietly) {
    auto scoped = std::make_unique<StreamBus>();
    scoped->Register<OpeningStream>();
    scoped->Follow<OpeningStream>(Step<OpeningStream>("a"), 0);
    auto stream = std::make_shared<OpeningStream>();
    scoped->Play(stream);
    // The step is still waiting when the bus is destroyed, so End() has to cope with a bus that no
    // longer exists.
    scoped.reset();
    EXPECT_NO_THROW(stream->End());
}

}  // namespace
}  // namespace Lanmere::Tandrel
