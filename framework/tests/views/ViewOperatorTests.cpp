/*
 * Follows the events and progress values of a ViewOperator as it opens and closes, where 0 is
 * closed and 1 is open. With a duration of zero a phase runs within the call; otherwise a routine
 * on the host advances it with the frames that a test steps. OperatorLog writes the events into
 * one list, so the expectations fix their order across event kinds. A log attached after some
 * calls leaves out what those raised.
 */
#include "framework/views/ViewOperator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/tests/support/FrameworkFixture.h"
#include "framework/views/Viewer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/NumberText.h"

namespace Lanmere::Tandrel::View {
namespace {

using ::testing::ElementsAre;

// Every event of an operator as a line, progress values included.
class OperatorLog {
public:
    // The listeners keep a pointer to this log, so it has to stay in place while the operator
    // raises events.
    explicit OperatorLog(ViewOperator& op) {
        op.OnStartedOpening += Note("started opening");
        op.OnCompletedOpening += Note("completed opening");
        op.OnStartedClosing += Note("started closing");
        op.OnCompletedClosing += Note("completed closing");
        op.WhileOpening += Listener<void(float)>::FromCallable([this](float p) { lines_.push_back("opening " + Text(p)); });
        op.WhileClosing += Listener<void(float)>::FromCallable([this](float p) { lines_.push_back("closing " + Text(p)); });
        op.ResetViewAction += Note("reset");
    }
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    Listener<void()> Note(std::string line) {
        return Listener<void()>::FromCallable([this, line] { lines_.push_back(line); });
    }
    // Rounds to two decimals, so that float error from summed steps does not show: 0.6000001
    // becomes 60.5, then 60, then 0.6. Adding 0.5 before the cast rounds to nearest only for
    // values from 0 up.
    static std::string Text(float value) {
        const float rounded = static_cast<float>(static_cast<int>(value * 100 + 0.5f)) / 100;
        return Platform::NumberText::ToString(rounded);
    }
    std::vector<std::string> lines_;
};

class ViewOperatorTest : public Tests::FrameworkFixture {
protected:
    ViewOperatorTest() {
        App().Start();
        host_ = &Platform::Engine::GameObject::Create("Viewer").AddComponent<Viewer>();
    }
    Viewer* host_ = nullptr;
    // Shared, because one test hands a listener a weak pointer to it.
    std::shared_ptr<ViewOperator> op_ = std::make_shared<ViewOperator>();
};

TEST_F(ViewOperatorTest, ZeroDurationsRunEachPhaseWithinTheCall) {
    OperatorLog log(*op_);
    EXPECT_EQ(op_->State(), ViewState::Closed);
    op_->Open(*host_);
    EXPECT_THAT(log.Take(), ElementsAre("started opening", "opening 1", "completed opening"));
    op_->Open(*host_);  // already open
    EXPECT_TRUE(log.Take().empty());
    op_->Close(*host_);
    EXPECT_THAT(log.Take(), ElementsAre("started closing", "closing 0", "completed closing", "reset"));
    EXPECT_EQ(op_->State(), ViewState::Closed);
    EXPECT_TRUE(op_->ResetViewAction.IsNull());  // run once, then emptied
}

TEST_F(ViewOperatorTest, APositiveDurationAdvancesOncePerFrameByScaledTime) {
    op_->OpeningDuration = 0.5f;
    OperatorLog log(*op_);
    op_->Open(*host_);
    EXPECT_THAT(log.Take(), ElementsAre("started opening", "opening 0"));  // in the frame of the open
    App().SetTimeScale(0.5);
    Step(0.5);  // 0.25 s of game time
    EXPECT_THAT(log.Take(), ElementsAre("opening 0.5"));
    App().SetTimeScale(1);
    Step(0.25);
    EXPECT_THAT(log.Take(), ElementsAre("opening 1", "completed opening"));
    EXPECT_FALSE(op_->IsAnimating());
}

TEST_F(ViewOperatorTest, OpeningWhileClosingTurnsAroundFromTheProgressReached) {
    op_->OpeningDuration = 1;
    op_->ClosingDuration = 1;
    // Skips the one-second opening; the log is attached afterwards and starts with the closing.
    op_->OpenImmediately(*host_);
    OperatorLog log(*op_);
    op_->Close(*host_);
    Step(0.2);
    Step(0.2);
    EXPECT_THAT(log.Take(), ElementsAre("started closing", "closing 1", "closing 0.8", "closing 0.6"));
    op_->Open(*host_);
    EXPECT_THAT(log.Take(), ElementsAre("started opening"));  // the running routine turns around
    // 0.6 falls once more to 0.4, then three steps of 0.2 bring it to 1.
    for (int i = 0; i < 4; ++i) Step(0.2);
    // The step after the wait still closes; then each frame opens further.
    EXPECT_THAT(log.Take(), ElementsAre("opening 0.4", "opening 0.6", "opening 0.8", "opening 1", "completed opening"));
    EXPECT_EQ(op_->State(), ViewState::Opened);
}

TEST_F(ViewOperatorTest, CloseImmediatelyWhileClosingSkipsTheStartAndCompletesAtOnce) {
    op_->ClosingDuration = 1;
    op_->OpenImmediately(*host_);
    op_->Close(*host_);
    Step(0.3);
    OperatorLog log(*op_);
    // The log is attached before this call, so a second start event would show. The progress jumps
    // from 0.7 to 0.
    op_->CloseImmediately(*host_);
    EXPECT_THAT(log.Take(), ElementsAre("closing 0", "completed closing", "reset"));
    Step(0.3);  // the routine was stopped
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(op_->Progress(), 0);
}

TEST_F(ViewOperatorTest, AListenerThatClosesDuringTheFirstStepLeavesNoRoutineBehind) {
    op_->OpeningDuration = 1;
    OperatorLog log(*op_);
    // A shared pointer inside a listener that the operator itself holds would be a cycle and keep
    // it alive forever.
    std::weak_ptr<ViewOperator> weak = op_;
    op_->WhileOpening += Listener<void(float)>::FromCallable([this, weak](float) {
        // Closes at the first value only. The log was attached first, so it records opening 0
        // before the lines of the closing.
        if (auto op = weak.lock(); op && op->Progress() == 0) op->CloseImmediately(*host_);
    });
    op_->Open(*host_);
    // A routine still running would add lines in these two frames.
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(op_->State(), ViewState::Closed);
    EXPECT_THAT(log.Take(), ElementsAre("started opening", "opening 0", "started closing", "closing 0",
                                        "completed closing", "reset"));
}

}  // namespace
}  // namespace Lanmere::Tandrel::View
