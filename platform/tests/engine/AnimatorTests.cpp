/*
 * Checks how an Animator cuts a sheet into sprites, plays named states over time and shows the
 * current frame on an Image. The fixture builds one object holding both components and gives the
 * animator three states that share the eight sprites of one sheet. The tests call Play, move time
 * on with Step, then compare the Image's sprite with the kept frames by pointer, so the order of
 * the cells in the sheet decides what each test expects.
 */
#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/RecordedCalls.h"

namespace Platform::Engine {
namespace {

class AnimatorTest : public Tests::EngineFixture {
protected:
    AnimatorTest() {
        GameObject& object = GameObject::Create("Flame");
        object.AddComponent<RectTransform>();
        image_ = &object.AddComponent<Image>();
        animator_ = &object.AddComponent<Animator>();
        animator_->target = image_;
        // A sheet of 4 x 2 cells of 10 x 20 pixels.
        frames_ = Animator::SliceSheet(Texture2D::Solid(40, 40), 10, 20, 0, 8);
        // After the frames come the rate in frames a second, whether the state loops, and the
        // state that follows. Four frames at 10 a second last 0.4 s.
        animator_->AddState({"Opening", {frames_.begin(), frames_.begin() + 4}, 10, false, "Idle"});
        animator_->AddState({"Idle", {frames_.begin() + 4, frames_.begin() + 6}, 10, true, ""});
        animator_->AddState({"Shut", {frames_.begin() + 6, frames_.end()}, 10, false, ""});
        Step();
    }

    // Plain pointers to components created through the object; the fixture does not own them.
    Image* image_ = nullptr;
    Animator* animator_ = nullptr;
    std::vector<std::shared_ptr<Sprite>> frames_;
};

TEST_F(AnimatorTest, ASheetIsCutLeftToRightFromTheTopAndCellsPastItAreLeftOut) {
    ASSERT_EQ(frames_.size(), 8u);
    // Rectangles measure y upwards from the bottom: in a sheet 40 high, the top row of cells
    // starts at 20 and the bottom row at 0.
    EXPECT_EQ(frames_[0]->GetRect(), (Rect{0, 20, 10, 20})) << "the first cell is the top left one";
    EXPECT_EQ(frames_[3]->GetRect(), (Rect{30, 20, 10, 20}));
    EXPECT_EQ(frames_[4]->GetRect(), (Rect{0, 0, 10, 20}));
    // Five cells are asked for from cell 6 on, but the sheet ends at cell 7, so two come back.
    EXPECT_EQ(Animator::SliceSheet(Texture2D::Solid(40, 40), 10, 20, 6, 5).size(), 2u);
    EXPECT_TRUE(Animator::SliceSheet(nullptr, 10, 20, 0, 4).empty());
}

TEST_F(AnimatorTest, AStatePlaysItsFramesThenPassesOnAndALoopingOneGoesRound) {
    Platform::Tests::RecordedCalls recorded;  // the states played are kept from here on
    ASSERT_TRUE(animator_->Play("Opening"));
    EXPECT_EQ(image_->GetSprite(), frames_[0]) << "the first frame shows at once";
    Step(0.25);
    EXPECT_EQ(animator_->CurrentState(), "Opening");
    // 0.25 s at 10 frames a second is 2.5 frames, which shows index 2.
    EXPECT_EQ(image_->GetSprite(), frames_[2]);
    Step(0.2);   // 0.45 s: past the opening's four frames
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(animator_->CurrentState(), "Idle") << "a loop stays";
    // Idle's two frames take 0.2 s, so two steps of 0.1 s bring it round to its first frame.
    EXPECT_EQ(image_->GetSprite(), frames_[4]);
    ASSERT_TRUE(animator_->Play("Shut"));
    // One second is far beyond Shut's 0.2 s, so this shows that the time stops at the end instead
    // of running on past 1.
    for (int i = 0; i < 10; ++i) Step(0.1);
    EXPECT_EQ(image_->GetSprite(), frames_[7]) << "a state without a next one holds its last frame";
    EXPECT_FLOAT_EQ(animator_->NormalizedTime(), 1);
    // Idle is listed although it was entered by following Opening, not by a call to Play.
    EXPECT_EQ(animator_->Played(), (std::vector<std::string>{"Opening", "Idle", "Shut"}));
}

TEST_F(AnimatorTest, AnUnknownStateIsRefusedWithAWarningAndTheScaleOfTimeCountsUnlessUnscaled) {
    ASSERT_TRUE(animator_->Play("Shut"));
    {
        Tests::LogCapture log(Tests::LogCapture::Echo::Off);
        EXPECT_FALSE(animator_->Play("Missing"));
        EXPECT_EQ(log.Count(LogType::Warning, "Animator.Play: state \"Missing\" could not be found"), 1);
    }
    // The refused call leaves the state that was playing in place.
    EXPECT_EQ(animator_->CurrentState(), "Shut");
    EXPECT_TRUE(animator_->Played().empty()) << "nothing records, so the game keeps no list of its states";
    Application::Current().SetTimeScale(0);
    Step(0.15);
    EXPECT_EQ(animator_->CurrentFrame(), 0) << "a paused game holds the flame";
    animator_->unscaledTime = true;
    Step(0.15);
    // Only the second 0.15 s counts: 1.5 frames, so index 1. Had the paused step counted too, 0.3
    // s would have passed.
    EXPECT_EQ(animator_->CurrentFrame(), 1);
    // The scale belongs to the current Application, not to this animator, so it is put back.
    Application::Current().SetTimeScale(1);
}

}  // namespace
}  // namespace Platform::Engine
