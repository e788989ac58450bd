/*
 * Drives two card views through the same typed tests: set or animate a progress, step the clock in
 * frames of 0.02 s, then read the counter, bar, check mark and reward off the view's own parts.
 * The fixture builds the card from its template under a canvas and initialises it before a test
 * body starts. Sounds, haptics and fades land in recorders, so a test can compare both what was
 * asked for and in what order. Callbacks are counted, which catches one that comes early or twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/seasonal/BotanicProgressView.h"
#include "game/seasonal/KintsugiProgressView.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

// A kintsugi card (or a botanic one: the same card) on a canvas, initialised with a recording
// haptic provider and sounds that note their names.
template <class View>
class EventProgressViewTest : public Tests::GameFixture {
protected:
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start
    Tests::RecordedAnimations recordedAnimations_;  // the card fader's calls, from the start

    // Members are constructed before this body runs, whatever their place in the class, so the
    // recorders already listen when the view is made and initialised. That is why "initialize"
    // heads the list of fader calls compared in the fade test.
    EventProgressViewTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::RectTransform>();
        canvas.AddComponent<Platform::Engine::Canvas>();
        view_ = &GameObject::Instantiate(View::MakeTemplate(), &canvas);
        view_->Initialize(&haptics_, [this] { sounds_.push_back("progress"); }, [this] { sounds_.push_back("reward"); });
    }

    // The fill is read from the image's width, with 200 units as a full bar: a width of 120 gives
    // 0.6.
    float Fill() const { return view_->progressBarView->ProgressBarImage()->GetRectTransform()->SizeDelta().x / 200.0f; }
    std::string Counter() const { return view_->progressText->GetText(); }
    bool CheckShown() const { return view_->checkImage->GetGameObject().ActiveSelf(); }
    void StepFor(double seconds) {
        // The small tolerance keeps rounding in the summed t from adding a frame. A time that is
        // no multiple of 0.02 is rounded up: 0.55 s takes 28 frames, or 0.56 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    View* view_ = nullptr;
    Tests::RecordingHapticProvider haptics_;
    std::vector<std::string> sounds_;
};

using Cards = testing::Types<KintsugiProgressView, BotanicProgressView>;
// The fixture is a template, so its members belong to a dependent base and the test bodies must
// reach them through this->.
TYPED_TEST_SUITE(EventProgressViewTest, Cards);

TYPED_TEST(EventProgressViewTest, AnUnchangedProgressIsSetAndCallsBackAtOnce) {
    int calls = 0;
    // No frame is stepped here, so the callback has to come from inside the call itself. The bar
    // stands at 3/5 = 0.6, and the check stays hidden because 3 is short of 5.
    this->view_->AnimateProgress(3, 3, 5, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(this->Counter(), "<cspace=-0.05em><b>3/5</b></cspace>");
    EXPECT_NEAR(this->Fill(), 0.6f, 1e-4f);
    EXPECT_FALSE(this->CheckShown());
}

TYPED_TEST(EventProgressViewTest, TheBarShowsTheStartWhileTheCounterShowsTheProgress) {
    // The third argument feeds the bar alone: 4/5 = 0.8, while the counter reads 5/5 and the check
    // already shows.
    this->view_->SetProgressBar(5, 5, 4);
    EXPECT_EQ(this->Counter(), EventProgressView::ProgressText(5, 5));
    EXPECT_NEAR(this->Fill(), 0.8f, 1e-4f);
    EXPECT_TRUE(this->CheckShown());
}

TYPED_TEST(EventProgressViewTest, AProgressCountsRoundingHalfUpAndFillsThenCallsBack) {
    int calls = 0;
    this->view_->AnimateProgress(1, 4, 8, [&calls] { ++calls; });
    // The bar runs from 1/8 = 0.125 to 4/8 = 0.5. At 0.4 s it must lie strictly between the two,
    // which rules out both a bar that has not started and one that jumped.
    this->StepFor(0.4);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(this->Fill(), 0.125f);
    EXPECT_LT(this->Fill(), 0.5f);
    this->StepFor(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(this->Counter(), EventProgressView::ProgressText(4, 8));
    EXPECT_NEAR(this->Fill(), 0.5f, 1e-3f);
}

TYPED_TEST(EventProgressViewTest, ACompletionCountsFillsFadesTheRewardPopsTheCheckThenCallsBack) {
    int calls = 0;
    // Taken before the animation moves the reward, as the base for the lift of 14 and for the
    // reset at the end.
    const float rewardY = this->view_->rewardImage->GetRectTransform()->AnchoredPosition().y;
    this->view_->AnimateProgressCompletion(4, 5, [&calls] { ++calls; });
    EXPECT_EQ(this->sounds_, std::vector<std::string>{"progress"});
    EXPECT_EQ(this->Counter(), EventProgressView::ProgressText(4, 5));
    this->StepFor(0.9);   // counted and filled
    EXPECT_EQ(this->Counter(), EventProgressView::ProgressText(5, 5));
    EXPECT_NEAR(this->Fill(), 1.0f, 1e-3f);
    EXPECT_EQ(this->sounds_, (std::vector<std::string>{"progress", "reward"}));
    // The Light haptic belongs to the reward's fade, not to the reward sound, so nothing has been
    // played yet at 0.9 s.
    EXPECT_TRUE(this->played_.haptics.empty());
    this->StepFor(0.55);   // the reward lifted and faded
    EXPECT_NEAR(this->view_->rewardImage->GetRectTransform()->AnchoredPosition().y, rewardY + 14, 0.5f);
    EXPECT_LT(this->view_->rewardImage->GetColor().a, 0.02f);
    EXPECT_EQ(this->played_.haptics, std::vector<VibrationType>{VibrationType::Light});
    EXPECT_EQ(calls, 0) << "the check pops first";
    this->StepFor(0.7);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(this->CheckShown());
    EXPECT_NEAR(this->view_->checkImage->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(this->view_->checkImage->GetRectTransform()->LocalScale().x, 1.0f, 1e-3f);

    // The position and alpha are compared exactly after this, so the reset has to put back the
    // starting values without leaving any drift from the animation.
    this->view_->ResetRewardVisuals();
    EXPECT_FALSE(this->CheckShown());
    EXPECT_EQ(this->view_->rewardImage->GetRectTransform()->AnchoredPosition().y, rewardY);
    EXPECT_EQ(this->view_->rewardImage->GetColor().a, 1.0f);
}

TYPED_TEST(EventProgressViewTest, FadesGoThroughTheAlphaAdjusterAndTheRevealShowsOnlyWhenEffectsMay) {
    int done = 0;
    this->view_->AnimateFadeIn([&done] { ++done; });
    EXPECT_TRUE(this->view_->cardRevealVFX->ActiveSelf());
    this->StepFor(1.1);
    EXPECT_EQ(done, 0) << "a fade-in of 1 s and its 0.2 s wait";
    this->StepFor(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(this->view_->cardRevealVFX->ActiveSelf());
    // With effects off the card still fades in, but the reveal object stays inactive. The empty
    // callback must be accepted too, and done stays at 1.
    this->view_->SetEffectsVisibility(false);
    this->view_->AnimateFadeIn({});
    EXPECT_FALSE(this->view_->cardRevealVFX->ActiveSelf());
    // Lets the second fade-in and its wait run out (1.2 s) before the fade-out starts, so the two
    // do not overlap.
    this->StepFor(1.25);
    this->view_->AnimateFadeOut([&done] { ++done; });
    this->StepFor(0.55);
    EXPECT_EQ(done, 2);
    EXPECT_LT(this->view_->descriptionText->GetColor().a, 0.01f);
    EXPECT_EQ(this->view_->AlphaAdjuster()->calls, (std::vector<std::string>{"initialize", "fade in", "fade in", "fade out"}));
}

}  // namespace
}  // namespace Game
