#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/tests/support/PopupFixture.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::Stream;

// The game scene's streamer over the stream bus; each step notes its name and keeps its stream.
class BaseStreamerTest : public PopupFixture {
protected:
    BaseStreamerTest() { PopupScene([](Context&) {}); }

    IBaseStreamer::Callback StepNamed(std::string name) {
        return IBaseStreamer::Callback::FromCallable([this, name](Stream& stream) {
            ran.push_back(name);
            held = &stream;
        });
    }
    void EndStep() {
        Stream* step = held;
        held = nullptr;
        step->End();
    }
    IBaseStreamer& Streamer() { return Resolve<IBaseStreamer>(); }

    std::vector<std::string> ran;
    Stream* held = nullptr;
};

TEST_F(BaseStreamerTest, StepsRunOneAtATimeLowerOrdersFirstAndEqualOrdersInTheOrderAdded) {
    Streamer().AddToStream(StepNamed("first"), 0);
    Streamer().AddToStream(StepNamed("last"), INT_MAX);
    Streamer().AddToStream(StepNamed("second"), 0);
    Streamer().AddToStream(StepNamed("early"), -5);
    Streamer().AddToStream(StepNamed("third"), 0);
    EXPECT_EQ(ran, std::vector<std::string>{"first"}) << "the first step runs until it ends";
    while (held != nullptr) EndStep();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "early", "second", "third", "last"}));

    // The run is over and its steps are dropped: the next run starts from the steps added since.
    Streamer().AddToStream(StepNamed("again"), 0);
    EXPECT_EQ(ran.back(), "again");
    EndStep();
    EXPECT_EQ(ran.size(), 6u);
}

TEST_F(BaseStreamerTest, ARemovedStepIsSkippedAndAPausedRunHoldsAfterItsStep) {
    const auto removed = StepNamed("removed");
    Streamer().AddToStream(StepNamed("a"), 0);
    Streamer().AddToStream(removed, 1);
    Streamer().AddToStream(StepNamed("b"), 2);
    Streamer().AddToStream(StepNamed("c"), 3);
    Streamer().RemoveFromStream(removed);

    Streamer().PauseStream();
    EndStep();
    EXPECT_EQ(ran, std::vector<std::string>{"a"}) << "held after the step that was running";
    Streamer().UnpauseStream();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));

    // Paused and unpaused while a step runs: the run simply goes on.
    Streamer().PauseStream();
    Streamer().UnpauseStream();
    EndStep();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace Game::Tests
