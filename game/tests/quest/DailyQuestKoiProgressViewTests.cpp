/*
 * Checks how a koi's progress bar moves, stops at gift box steps and reports back. The fixture
 * builds the view by hand, Initialize hands it a model, Update asks for a move, and StepFor lets
 * the move play out in small frames. What comes back is gathered in the fixture: reached steps,
 * the continuation that releases a halted bar, and a log of the two callbacks passed with an
 * update. Initialize has to come before Update, because it sets the starting fill and the step
 * positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/DailyQuestKoiProgressView.h"
#include "game/quest/RewardBoxView.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/progress/GlowRectProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;

// One move of the bar: the fill over 1 s and the glow settling by 1.75 s.
constexpr double MOVE = 1.8;

// A koi bar 260 wide with three gift boxes on a canvas; the koi's record holds 10 tokens at most
// and 2 before; the step listener notes each step and keeps its continuation.
class DailyQuestKoiProgressViewTest : public Tests::GameFixture {
protected:
    // Wires the view's public fields to freshly made objects. There are always three boxes, while
    // a test may pass fewer step positions, which is how the hiding of spare boxes can be seen.
    DailyQuestKoiProgressViewTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Platform::Engine::Canvas>();
        GameObject& root = Child(canvas, "KoiBar", {300, 120});
        view_ = &root.AddComponent<DailyQuestKoiProgressView>();

        GameObject& barObject = Child(root, "Bar", {260, 14});
        auto& bar = barObject.AddComponent<GlowRectProgressBarView>();
        bar.progressBarBGImage = &barObject.AddComponent<Image>();
        GameObject& fill = Child(barObject, "Fill", {260, 14});
        bar.progressBarRt = fill.GetComponent<RectTransform>();
        bar.progressBarImage = &fill.AddComponent<Image>();
        GameObject& glow = Child(barObject, "Glow", {10, 30});
        bar.glowRectTransform = glow.GetComponent<RectTransform>();
        bar.glowImage = &glow.AddComponent<Image>();
        view_->progressBarView = &bar;
        view_->progressBarRect = barObject.GetComponent<RectTransform>();
        for (int i = 0; i < 3; ++i) {
            GameObject& boxObject = Child(barObject, ("Box" + std::to_string(i)).c_str(), {30, 30});
            auto& box = boxObject.AddComponent<RewardBoxView>();
            box.points = &Child(boxObject, "Points", {30, 16}).AddComponent<Text>();
            box.rewardFrontImage = &Child(boxObject, "Front", {30, 30}).AddComponent<Image>();
            box.checkMarkImage = &Child(boxObject, "Check", {16, 16}).AddComponent<Image>();
            view_->rewardSteps.push_back(&box);
        }
        view_->koiNameText = &Child(root, "Name", {200, 20}).AddComponent<Text>();
        view_->totalProgressText = &Child(root, "Total", {60, 20}).AddComponent<Text>();
        view_->checkMarkImage = &Child(root, "Check", {24, 24}).AddComponent<Image>();
        view_->bubbleHolder = Child(root, "BubbleHolder", {60, 60}).GetComponent<RectTransform>();
        // The previous 2 of 10 gives the starting fill of 0.2; a claimed step further along raises
        // it.
        data_.MaxProgress = 10;
        data_.PreviousProgress = 2;
        data_.Progress = 6;
    }

    static GameObject& Child(GameObject& parent, const char* name, Platform::Engine::Vector2 size) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(&parent);
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        return object;
    }
    // The model is a local, but it carries a pointer to data_, which is a fixture member and so
    // outlives this call. Passing false for listener leaves the step callback empty, the case in
    // which nobody can continue a halted bar.
    void Initialize(std::vector<float> positions, std::optional<std::vector<bool>> claimed = std::nullopt, bool listener = true) {
        DailyQuestKoiProgressViewModel model;
        model.DailyQuestMainProgressData = &data_;
        model.KoiNameText = "Hoshi";
        model.GiftBoxPositions = std::move(positions);
        model.ClaimedGiftBoxSteps = std::move(claimed);
        if (listener) {
            model.OnGiftBoxStepReached = [this](int step, std::function<void()> next) {
                steps_.push_back(step);
                // Kept rather than called, so the bar stays halted until the test itself calls
                // continue_.
                continue_ = std::move(next);
            };
        }
        view_->Initialize(model);
    }
    // Both callbacks run frames later, when the parameter is gone, so they hold their own copy of
    // the name. The log shows which update finished and in what order: the "last" entry comes
    // before the "complete" one. A quests value of 0 marks the koi's last quest.
    void Update(float target, std::string name = "update", int quests = 1) {
        view_->UpdateProgressBar(
            target, [this, name] { log_.push_back(name + " complete"); }, quests, [this, name] { log_.push_back(name + " last"); });
    }
    // The fill is read from the width of the bar's rectangle, so 156 of 260 gives 0.6.
    float Fill() const { return view_->progressBarView->progressBarRt->SizeDelta().x / 260.0f; }
    void StepFor(double seconds) {
        // Adding 0.02 repeatedly gathers rounding error; the small margin keeps a sum just short
        // of the end from costing an extra frame. 0.5 s takes 25 frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    DailyQuestKoiProgressView* view_ = nullptr;
    DailyQuestKoiProgressData data_;
    std::vector<int> steps_;
    std::function<void()> continue_;
    std::vector<std::string> log_;
};

TEST_F(DailyQuestKoiProgressViewTest, TheBarStopsAtAPassedStepUntilTheListenerContinues) {
    // Step 0 lies at 0.25, above the starting fill of 0.2, yet its box stands for 2 tokens, the
    // same as the previous progress. It therefore does not count as passed, and the move to 0.6
    // halts only at 0.5.
    Initialize({0.25f, 0.5f});
    EXPECT_EQ(view_->rewardSteps[0]->points->GetText(), "2") << "2.5 rounds half to even";
    EXPECT_EQ(view_->rewardSteps[1]->points->GetText(), "5");
    EXPECT_FALSE(view_->rewardSteps[2]->GetGameObject().ActiveSelf()) << "a box beyond the steps is hidden";
    EXPECT_NEAR(Fill(), 0.2f, 1e-4f);
    EXPECT_EQ(view_->totalProgressText->GetText(), "2");

    Update(0.6f);
    StepFor(MOVE);   // at the step
    EXPECT_NEAR(Fill(), 0.5f, 1e-3f);
    EXPECT_FALSE(view_->rewardSteps[0]->IsClaimed()) << "step 0 lies at the previous progress";
    EXPECT_TRUE(view_->rewardSteps[1]->IsClaimed());
    EXPECT_TRUE(steps_.empty()) << "the listener hears of it half a second later";
    // The glow settles by 1.75 s and the listener is called half a second later, at about 2.25 s.
    // The test has stepped 1.8 s so far, too early for the call, and reaches 2.3 s here.
    StepFor(0.5);
    ASSERT_EQ(steps_, std::vector<int>{1});
    StepFor(1.5);
    EXPECT_NEAR(Fill(), 0.5f, 1e-3f) << "the bar waits for the continuation";
    EXPECT_TRUE(log_.empty());
    // Releases the bar for the rest of the way, from 0.5 to 0.6. The update's callbacks are logged
    // only after this second move, not at the halt.
    continue_();
    StepFor(MOVE);
    EXPECT_NEAR(Fill(), 0.6f, 1e-3f);
    EXPECT_EQ(log_, (std::vector<std::string>{"update last", "update complete"}));
    EXPECT_FALSE(view_->IsAnimating());
}

TEST_F(DailyQuestKoiProgressViewTest, ATargetBelowEveryStepGoesStraightThereAndAClaimedStepNeverReopens) {
    // The record alone would start the bar at 0.2, but the claimed step at 0.5 takes precedence.
    // The move to 0.7 then has no step to stop at: the first is already claimed and the second, at
    // 0.8, is not reached.
    Initialize({0.5f, 0.8f}, std::vector<bool>{true, false});
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f) << "raised to the claimed step";
    EXPECT_TRUE(view_->rewardSteps[0]->IsClaimed());
    Update(0.7f);
    StepFor(MOVE);
    EXPECT_NEAR(Fill(), 0.7f, 1e-3f);
    EXPECT_TRUE(steps_.empty());
    EXPECT_FALSE(view_->rewardSteps[1]->IsClaimed());
    EXPECT_EQ(log_, (std::vector<std::string>{"update last", "update complete"}));
}

TEST_F(DailyQuestKoiProgressViewTest, AnUpdateDuringAMoveWaitsAndTheLastOneWins) {
    Initialize({0.9f});
    Update(0.3f, "first");
    StepFor(0.3);
    // The first move is still running, so both updates have to wait, and there is room for just
    // one: the third replaces the second, whose callbacks are never called.
    Update(0.4f, "second");
    Update(0.45f, "third");
    EXPECT_TRUE(view_->HasQueuedUpdate());
    // Together with the 0.3 s above this makes 1.8 s, enough for the first move to end and the
    // queued one to begin, but not to finish.
    StepFor(1.5);
    EXPECT_EQ(log_, (std::vector<std::string>{"first last", "first complete"}));
    StepFor(MOVE);
    EXPECT_NEAR(Fill(), 0.45f, 1e-3f);
    EXPECT_EQ(log_, (std::vector<std::string>{"first last", "first complete", "third last", "third complete"}));
}

TEST_F(DailyQuestKoiProgressViewTest, WithoutAStepListenerTheBarGoesOnAtOnce) {
    Initialize({0.25f, 0.5f}, std::nullopt, false);
    Update(0.6f);
    // Covers the move to the step at 0.5, the half second pause with a little to spare, and the
    // move on to 0.6: 4.15 s in all.
    StepFor(MOVE + 0.55 + MOVE);
    EXPECT_NEAR(Fill(), 0.6f, 1e-3f);
    EXPECT_TRUE(view_->rewardSteps[1]->IsClaimed());
    EXPECT_EQ(log_, (std::vector<std::string>{"update last", "update complete"}));
    // A second update shows that the halt left no waiting state behind; if it had, this one would
    // stay queued and never be logged.
    Update(0.7f, "later");
    StepFor(MOVE);
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.back(), "later complete") << "later updates do not wait for ever";
}

TEST_F(DailyQuestKoiProgressViewTest, TheLastQuestCompletesTheKoiAfterTheLastMove) {
    Initialize({0.9f});
    // With no quests left, the end of the move shows the check mark, hides the bubble holder and
    // replaces the koi's name.
    Update(0.5f, "update", 0);
    StepFor(MOVE);
    EXPECT_TRUE(view_->checkMarkImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view_->bubbleHolder->GetGameObject().ActiveSelf());
    EXPECT_EQ(view_->koiNameText->GetText(), "Koi complete!");
}

TEST_F(DailyQuestKoiProgressViewTest, TokensAddToANumberAndReplaceAnythingElse) {
    Initialize({});
    // The shown text itself is the running total: "12" is read as a number and gives 15, whereas
    // "many" cannot be read, so the count starts again from the 3 added.
    view_->totalProgressText->SetText("12");
    view_->AccumulateTokens(3);
    EXPECT_EQ(view_->totalProgressText->GetText(), "15");
    view_->totalProgressText->SetText("many");
    view_->AccumulateTokens(3);
    EXPECT_EQ(view_->totalProgressText->GetText(), "3");
}

TEST_F(DailyQuestKoiProgressViewTest, MarkedStepsAreClaimedOnceAndBadIndicesSkipped) {
    Initialize({0.3f, 0.6f, 0.9f});
    // Three steps allow the indices 0 to 2, so -1 and 7 are ignored, and the repeated 2 changes
    // nothing the second time.
    view_->MarkGiftBoxStepsClaimed({-1, 2, 7, 2});
    EXPECT_EQ(view_->ClaimedSteps(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(view_->rewardSteps[2]->IsClaimed());
    EXPECT_FALSE(view_->rewardSteps[0]->IsClaimed());
}

}  // namespace
}  // namespace Game
