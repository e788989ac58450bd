// The play buttons' pulse: its times after the delay, its colour, the stretched start in the
// mini-game popup and a second pulse from the size the first left.
#include <gtest/gtest.h>

#include "game/animations/MenuButtonAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Platform::Engine::Tests::MakeImage;

// The fixture nests a pulse image and a button image of equal size in a holder and points the
// animation model at them. A test builds an animation from that model, moves the frame clock with
// StepTo and reads the pulse's colour, size and border scale back. elapsed_ runs on from the
// fixture's creation, so the times in a test are absolute and have to rise.
class MenuButtonAnimationTest : public Tests::GameFixture {
protected:
    MenuButtonAnimationTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>().SetSizeDelta({400, 400});
        canvas.AddComponent<Canvas>();
        holder_ = &MakeImage(canvas, {100, 100, 200, 60}, {0, 0, 0, 0});
        pulse_ = &MakeImage(holder_->GetGameObject(), {0, 0, 200, 60}, {1, 1, 1, 0});
        button_ = &MakeImage(holder_->GetGameObject(), {0, 0, 200, 60}, {0.1f, 0.7f, 0.3f, 1});
        button_->SetPixelsPerUnitMultiplier(2.5f);
        model_.levelButtonImage = button_;
        model_.buttonPulseImage = pulse_;
        model_.buttonPulseRt = pulse_->GetRectTransform();
        model_.levelButtonScaleInPreset = AnimationPreset(Platform::Tween::Ease::OutQuad, 0.3f);
        // This differs from the button's colour in red, green and blue, so a colour check shows
        // which of the two the pulse took.
        model_.pulseColor = {0.9f, 0.2f, 0.5f, 1};
    }

    void StepTo(double seconds) {
        // The margin absorbs the rounding of repeated additions, which could otherwise cause one
        // step too many.
        while (elapsed_ + 1e-6 < seconds) {
            Step(0.005);
            elapsed_ += 0.005;
        }
    }

    Image* holder_ = nullptr;
    Image* pulse_ = nullptr;
    Image* button_ = nullptr;
    PlayButtonAnimationModel model_;
    double elapsed_ = 0;
};

TEST_F(MenuButtonAnimationTest, ThePlayButtonsPulseRunsFrom0Point64To1Point90InTheButtonsColour) {
    const Vector2 size = pulse_->GetRectTransform()->SizeDelta();
    auto sequence = MenuButtonAnimation::AnimateButtonAppear(model_, false, 0.64f, false);
    // The 0.64 s delay plus 1.26 s of pulse make 1.90 s; the mini-game case adds the same 1.26 s
    // to 0.35 s.
    EXPECT_NEAR(sequence.Duration(), 1.90f, 0.001f);
    EXPECT_FLOAT_EQ(pulse_->PixelsPerUnitMultiplier(), 2.5f) << "the button's border scale";
    StepTo(0.63);
    EXPECT_FLOAT_EQ(pulse_->GetColor().a, 0.0f);
    StepTo(0.66);
    EXPECT_NEAR(pulse_->GetColor().r, 0.1f, 1e-4);
    EXPECT_NEAR(pulse_->GetColor().g, 0.7f, 1e-4);
    // Only 0.02 s after the delay the alpha is already this high, so the pulse starts near opaque
    // and fades from there.
    EXPECT_GT(pulse_->GetColor().a, 0.9f);
    StepTo(1.91);
    EXPECT_FLOAT_EQ(pulse_->GetColor().a, 0.0f) << "transparent at the end";
    EXPECT_EQ(pulse_->GetRectTransform()->SizeDelta(), (Vector2{size.x + 40, size.y + 40}));
    EXPECT_FLOAT_EQ(pulse_->PixelsPerUnitMultiplier(), 1.1f);

    // A second pulse starts from the size the first left.
    MenuButtonAnimation::AnimateButtonPulse(model_, false, false);
    // The clock was not reset, so the second pulse's time is added to 1.91.
    StepTo(1.91 + 1.27);
    EXPECT_EQ(pulse_->GetRectTransform()->SizeDelta(), (Vector2{size.x + 80, size.y + 80}));
}

TEST_F(MenuButtonAnimationTest, TheMiniGamePulseStretchesOverItsParentAndGrowsBy40InItsColour) {
    auto sequence = MenuButtonAnimation::AnimateButtonAppear(model_, true, 0.35f, true);
    RectTransform& rect = *pulse_->GetRectTransform();
    EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (Vector2{1, 1}));
    // With the anchors at 0 and 1 the size delta is relative to the parent: zero means 200 by 60,
    // and the later 40 means 240 by 100.
    EXPECT_EQ(rect.SizeDelta(), (Vector2{0, 0})) << "the parent's size";
    EXPECT_NEAR(sequence.Duration(), 1.61f, 0.001f);
    StepTo(0.37);
    EXPECT_NEAR(pulse_->GetColor().b, 0.5f, 1e-4);
    StepTo(1.62);
    EXPECT_EQ(rect.SizeDelta(), (Vector2{40, 40}));
    EXPECT_FLOAT_EQ(pulse_->GetColor().a, 0.0f);
}

}  // namespace
}  // namespace Game
