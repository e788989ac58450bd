/*
 * Drives event buses through registering, following, sending and pausing, and reads the result
 * from a log of names the followers leave behind. The fixture gives each test a fresh bus with
 * four plain event types, while the pause count and the queue of waiting sends are static and
 * shared by the buses, so they are reset around each test. Most checks compare the whole log,
 * because the order of deliveries is the behaviour under test. Types must be registered before
 * they are sent.
 */
#include "framework/events/EventBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "framework/exceptions/BusAlreadyRegisteredException.h"
#include "framework/tests/support/FacadeCapture.h"

namespace Lanmere::Tandrel {
namespace {

struct IScoreEvent : IEvent {};

struct EEvent : Event {
    int Value = 0;  // carried to the listeners
};
struct AEvent : Event {};
struct BEvent : Event {};
struct CEvent : Event {};
// The Interfaces tuple links the event to IScoreEvent; deriving from the interface is what lets
// the event be passed as a const IScoreEvent&.
struct WordEvent : Event, IScoreEvent {
    using Interfaces = std::tuple<IScoreEvent>;
    int Points = 0;  // points of the word
};
struct BonusEvent : Event, IScoreEvent {
    using Interfaces = std::tuple<IScoreEvent>;
    int Points = 0;  // points of the bonus
};

class EventBusTest : public ::testing::Test {
protected:
    // The reset comes first because a pause or queued send left by an earlier test would otherwise
    // hold back this test's sends.
    void SetUp() override {
        EventBus::ResetSending();
        bus.Register<EEvent>();
        bus.Register<AEvent>();
        bus.Register<BEvent>();
        bus.Register<CEvent>();
    }
    void TearDown() override {
        EventBus::ResetSending();
        // Drops the source that a test may have set, so that a throwing follower is not let out of
        // TrySend in later tests.
        Tools::SafeListenerExtensions::SetDebugBuildSource({});
    }

    // A follower of T that records `name` and then runs `then`.
    template <class T>
    Listener<void(const T&)> Note(std::string name, std::function<void()> then = {}) {
        // The name is logged before `then` runs, so whatever a nested send logs comes after it.
        // The listener captures the fixture by pointer and must not be called once the fixture is
        // gone.
        return Listener<void(const T&)>::FromCallable([this, name, then](const T&) {
            log.push_back(name);
            if (then) then();
        }, "Note");
    }

    // Declared before the bus, so it is destroyed after it and can still take what the bus reports
    // while going down.
    Tests::FacadeCapture capture;
    EventBus bus;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventBusTest, FollowersRunInInvocationOrder) {
    bus.Follow<EEvent>(Note<EEvent>("5"), 5);
    bus.Follow<EEvent>(Note<EEvent>("0 first"), 0);
    bus.Follow<EEvent>(Note<EEvent>("-3"), -3);
    bus.Follow<EEvent>(Note<EEvent>("0 second"), 0);
    bus.TrySend(EEvent{});
    EXPECT_EQ(log, (Log{"-3", "0 first", "0 second", "5"}));

    const auto* table = bus.GetCallbackMap(Platform::TypeOf<EEvent>());
    ASSERT_NE(table, nullptr);
    // Orders are spread by GAP_FACTOR so that followers of the same order get neighbouring keys:
    // the two at order 0 take 0 and 1, while order 5 starts at 5 * GAP_FACTOR.
    EXPECT_TRUE(table->ContainsKey(0));
    EXPECT_TRUE(table->ContainsKey(1));
    EXPECT_TRUE(table->ContainsKey(5 * EventBus::GAP_FACTOR));
    EXPECT_TRUE(table->ContainsKey(-3 * EventBus::GAP_FACTOR));
}

TEST_F(EventBusTest, FollowersGetThePayloadOrNothing) {
    int seen = 0;
    int bare = 0;
    bus.Follow<EEvent>(Listener<void(const EEvent&)>::FromCallable([&](const EEvent& e) { seen = e.Value; }));
    bus.Follow<EEvent>(Listener<void()>::FromCallable([&] { ++bare; }));
    // The inner braces initialise the Event base, so 42 lands in Value.
    bus.TrySend(EEvent{{}, 42});
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(bare, 1);
}

TEST_F(EventBusTest, ADeliveryKeepsTheFollowersItStartedWith) {
    const auto second = Note<EEvent>("second");
    const auto late = Note<EEvent>("late");
    // The first send must still reach "second", although it is unfollowed before its turn, and
    // must not reach "late", although it is followed before the delivery ends.
    bus.Follow<EEvent>(Note<EEvent>("first", [&] {
        bus.Unfollow<EEvent>(second);
        bus.Follow<EEvent>(late, 9);
    }));
    bus.Follow<EEvent>(second, 1);
    bus.TrySend(EEvent{});
    EXPECT_EQ(log, (Log{"first", "second"}));
    log.clear();
    bus.TrySend(EEvent{});
    EXPECT_EQ(log, (Log{"first", "late"}));
}

TEST_F(EventBusTest, SendsDuringADeliveryAreQueuedAheadInTheOrderMade) {
    // While E is being delivered its sends only queue, giving [A, B] and letting "E done" come
    // next. A then sends C, which goes ahead of what was already waiting, giving [C, B]. A plain
    // first-in, first-out queue would end in A, B, C instead.
    bus.Follow<EEvent>(Note<EEvent>("E", [&] {
        bus.TrySend(AEvent{});
        bus.TrySend(BEvent{});
        log.push_back("E done");
    }));
    bus.Follow<AEvent>(Note<AEvent>("A", [&] { bus.TrySend(CEvent{}); }));
    bus.Follow<BEvent>(Note<BEvent>("B"));
    bus.Follow<CEvent>(Note<CEvent>("C"));
    bus.TrySend(EEvent{});
    EXPECT_EQ(log, (Log{"E", "E done", "A", "C", "B"}));
    EXPECT_EQ(EventBus::QueuedCount(), 0u);
}

TEST_F(EventBusTest, PausedSendsAreDeliveredInOrderAfterTheLastUnpause) {
    bus.Follow<AEvent>(Note<AEvent>("A"));
    bus.Follow<BEvent>(Note<BEvent>("B"));
    bus.Follow<CEvent>(Note<CEvent>("C"));
    EventBus::PauseSending();
    EventBus::PauseSending();
    bus.TrySend(AEvent{});
    // Pauses are counted: two were opened, so this one brings the count to 1 and A stays queued.
    EventBus::UnpauseSending();
    bus.TrySend(BEvent{});  // still paused: queued behind A
    bus.TrySend(CEvent{});
    EXPECT_TRUE(log.empty()) << "nothing is delivered while one pause is still open";
    EventBus::UnpauseSending();
    EXPECT_EQ(log, (Log{"A", "B", "C"}));
    EXPECT_FALSE(EventBus::IsSendingPaused());
}

TEST_F(EventBusTest, ASendDuringTheUnpauseDrainIsDeliveredAtOnceWithTheRestInsideIt) {
    bus.Follow<AEvent>(Note<AEvent>("A", [&] {
        // The drain has taken A off the queue and left [B]. This send is delivered at once and
        // also empties the queue before it returns, so B runs before "C returned" is logged.
        bus.TrySend(CEvent{});
        log.push_back("C returned");
    }));
    bus.Follow<BEvent>(Note<BEvent>("B"));
    bus.Follow<CEvent>(Note<CEvent>("C"));
    EventBus::PauseSending();
    bus.TrySend(AEvent{});
    bus.TrySend(BEvent{});
    EventBus::UnpauseSending();
    EXPECT_EQ(log, (Log{"A", "C", "B", "C returned"}));
}

TEST_F(EventBusTest, AnUnmatchedUnpauseChangesNothing) {
    bus.Follow<AEvent>(Note<AEvent>("A"));
    // The count must not drop below zero here. At -1 the next pause would only bring it back to 0,
    // and A would be delivered although a pause is open.
    EventBus::UnpauseSending();
    EventBus::PauseSending();
    bus.TrySend(AEvent{});
    EXPECT_TRUE(log.empty());
    EventBus::UnpauseSending();
    EXPECT_EQ(log, (Log{"A"}));
}

TEST_F(EventBusTest, InterfaceFollowersReachTheTypesLinkedSoFar) {
    EventBus scores;
    scores.Register<WordEvent>(true);
    scores.Register<BonusEvent>(true);
    int total = 0;
    const auto tally = Listener<void(const IScoreEvent&)>::FromCallable([&](const IScoreEvent&) { ++total; });
    int points = 0;
    // This one call attaches the tally to WordEvent and BonusEvent, which were both registered by
    // now. The two sends below give total 2, while points counts only the WordEvent and stays at
    // 3.
    scores.Follow<IScoreEvent>(tally);
    scores.Follow<WordEvent>(Listener<void(const WordEvent&)>::FromCallable([&](const WordEvent& e) { points += e.Points; }));
    scores.Register<EEvent>(true);  // lists no interface
    EXPECT_TRUE(scores.HasType<IScoreEvent>());
    // Two empty braces stand for the two bases, Event and IScoreEvent, before Points.
    scores.TrySend(WordEvent{{}, {}, 3});
    scores.TrySend(BonusEvent{{}, {}, 5});
    EXPECT_EQ(total, 2);
    EXPECT_EQ(points, 3);

    scores.Unfollow<IScoreEvent>(tally);
    scores.TrySend(BonusEvent{});
    EXPECT_EQ(total, 2);
    EXPECT_THROW(scores.Register<IScoreEvent>(), BusAlreadyRegisteredException) << "the interface is already known";
}

TEST_F(EventBusTest, RegisteringATypeTwiceFails) {
    EXPECT_THROW(bus.Register<EEvent>(), BusAlreadyRegisteredException);
    EventBus other;
    EXPECT_NO_THROW(other.Register<EEvent>()) << "each bus registers its own types";
}

TEST_F(EventBusTest, ARefusedSecondFollowChangesNothing) {
    const auto once = Note<EEvent>("once");
    bus.Follow<EEvent>(once);
    // The same listener is refused even at another order. The count of 1 below, and of 0 after one
    // Unfollow, show that nothing was left behind under order 3.
    EXPECT_THROW(bus.Follow<EEvent>(once, 3), std::invalid_argument);
    EXPECT_EQ(bus.GetCallbackMap(Platform::TypeOf<EEvent>())->Count(), 1);
    bus.TrySend(EEvent{});
    EXPECT_EQ(log, (Log{"once"}));
    bus.Unfollow<EEvent>(once);
    EXPECT_EQ(bus.GetCallbackMap(Platform::TypeOf<EEvent>())->Count(), 0);
}

TEST_F(EventBusTest, AFailingFollowerIsReportedAndTheRestRun) {
    bus.Follow<EEvent>(Listener<void()>::FromCallable([] { throw std::runtime_error("bad"); }, "OnBroken"));
    bus.Follow<EEvent>(Note<EEvent>("after"), 1);
    bus.TrySend(EEvent{});
    EXPECT_EQ(log, (Log{"after"}));
    ASSERT_EQ(capture.Lines().size(), 1u);
    // The name given to FromCallable is what the logged message uses to identify the follower.
    EXPECT_EQ(capture.Lines()[0].message, "OnBroken method is broken.");
    EXPECT_EQ(capture.Reports().size(), 1u);
}

TEST_F(EventBusTest, AFailurePropagatingOutOfASendLeavesSendingUsable) {
    // With the source returning true the failure is thrown on to the sender instead of being
    // logged and swallowed.
    Tools::SafeListenerExtensions::SetDebugBuildSource([] { return true; });
    bus.Follow<EEvent>(Listener<void()>::FromCallable([] { throw std::runtime_error("bad"); }, "OnBroken"));
    bus.Follow<AEvent>(Note<AEvent>("A"));
    EXPECT_THROW(bus.TrySend(EEvent{}), std::runtime_error);
    bus.TrySend(AEvent{});
    EXPECT_EQ(log, (Log{"A"})) << "the delivery flag was cleared, so the send was not queued";
}

TEST_F(EventBusTest, AScopedPauseLeftByAnExceptionClosesItsPause) {
    bus.Follow<AEvent>(Note<AEvent>("A"));
    try {
        EventBus::ScopedPause pause;
        bus.TrySend(AEvent{});
        throw std::runtime_error("start-up failed");
    } catch (const std::runtime_error&) {
    }
    // Leaving the scope by an exception lowers the pause count but delivers nothing, so no
    // followers run during unwinding and A stays in the queue.
    EXPECT_FALSE(EventBus::IsSendingPaused());
    EXPECT_TRUE(log.empty());
    bus.TrySend(AEvent{});  // the next send delivers what was queued after itself
    EXPECT_EQ(log, (Log{"A", "A"}));

    log.clear();
    {
        EventBus::ScopedPause pause;
        bus.TrySend(AEvent{});
        // An explicit Unpause delivers right here, before the scope ends.
        pause.Unpause();
        EXPECT_EQ(log, (Log{"A"}));
    }
    EXPECT_FALSE(EventBus::IsSendingPaused());
}

TEST_F(EventBusTest, AQueuedSendOfADestroyedBusIsDropped) {
    auto scoped = std::make_unique<EventBus>();
    scoped->Register<AEvent>();
    scoped->Follow<AEvent>(Note<AEvent>("gone"));
    bus.Follow<BEvent>(Note<BEvent>("B"));
    EventBus::PauseSending();
    scoped->TrySend(AEvent{});
    bus.TrySend(BEvent{});
    // The queue outlives this bus and still holds its A ahead of B; the drain has to skip that
    // entry without calling "gone".
    scoped.reset();
    EventBus::UnpauseSending();
    EXPECT_EQ(log, (Log{"B"}));
}

TEST_F(EventBusTest, SendingAnUnregisteredTypeFails) {
    struct Unknown : Event {};
    // Only the two ends of the message are compared, since the printed name of a type local to a
    // function is not fixed.
    EXPECT_THAT([&] { bus.TrySend(Unknown{}); },
                ::testing::ThrowsMessage<std::logic_error>(
                    ::testing::AllOf(::testing::StartsWith("Event '"), ::testing::EndsWith("' is not registered on this bus."))));
    EXPECT_FALSE(bus.HasType<Unknown>());
    bus.Follow<Unknown>(Note<Unknown>("ignored"));  // unknown types are ignored when followed
    bus.TrySend(AEvent{});
}

}  // namespace
}  // namespace Lanmere::Tandrel
