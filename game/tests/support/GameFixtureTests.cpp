/*
 * Tests the fixture itself through a small derived fixture: the project context's lifetime, event
 * recording across contexts, the captured SDK log and replaced content.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/events/Event.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Resources.h"
#include "sdk/core/logging/Log.h"

namespace Game::Tests {
namespace {

struct PingEvent : Lanmere::Tandrel::Event {
    int Value = 0;   // what was sent
};
struct PongEvent : Lanmere::Tandrel::Event {};

// Counts its own creations (a service of the project context).
struct Counter {
    // Shared by the whole process, so a test sets it to zero before counting.
    static inline int made = 0;
    Counter() { ++made; }
};

class GameFixtureTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        // NonLazy creates the counter with the context, without a Resolve, so `made` counts
        // project contexts.
        context.Register<Counter>().FromNew().NonLazy();
        context.RegisterEvent<PingEvent>();
    }
};

TEST_F(GameFixtureTest, ProjectContextIsMadeOnceAndAgainAfterARestart) {
    Counter::made = 0;
    Project();
    Project();
    EXPECT_EQ(Counter::made, 1);
    Restart();
    // Restart alone makes no project context; this step does, raising the count from 1 to 2.
    Step();
    EXPECT_EQ(Counter::made, 2);
}

TEST_F(GameFixtureTest, RecordsEventsInDeliveryOrderFromTheScene) {
    Context& scene = MakeScene([](Context& context) { context.RegisterEvent<PongEvent>(); });
    const auto& pings = RecordEvents<PingEvent>();
    RecordEvents<PongEvent>();
    // Sent from the scene although PingEvent is registered in the project context. The inner
    // braces initialise the Event base, 7 the Value.
    scene.SendEvent(PingEvent{{}, 7}, nullptr);
    scene.SendEvent(PongEvent{}, nullptr);
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0].Value, 7);
    ASSERT_EQ(EventOrder().size(), 2u);
    // Searches within the name, which may carry its namespace.
    EXPECT_NE(EventOrder()[0].find("PingEvent"), std::string::npos);
    EXPECT_NE(EventOrder()[1].find("PongEvent"), std::string::npos);
}

TEST_F(GameFixtureTest, CapturesTheSdkLog) {
    Lanmere::Corvane::Core::Log::Warning("LEVEL", "a warning");
    const auto lines = SdkLines(Platform::Engine::LogType::Warning);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "CORVANE/LEVEL: a warning");
}

TEST_F(GameFixtureTest, OwnContentReplacesThePackagedCatalogue) {
    WriteContent("Levels/English/1", R"({"level":{"Id":"1"}})");
    EXPECT_EQ(App().Content().LoadText("Levels/English/1").value_or(""), R"({"level":{"Id":"1"}})");
    // A resource missing from the own folder is not looked up in the packaged catalogue.
    EXPECT_FALSE(App().Content().Exists("Levels/English/2"));
    Restart();
    // The new application was given the same folder through its settings.
    EXPECT_TRUE(App().Content().Exists("Levels/English/1"));
}

}  // namespace
}  // namespace Game::Tests
