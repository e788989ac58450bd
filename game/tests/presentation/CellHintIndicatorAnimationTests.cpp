/*
 * Checks the timing of the cell hint indicator's three animations: growing on appearing, flashing
 * white while idle and fading out on disappearing. The fixture nests an inner circle in an outer
 * one on a canvas and puts both into a model that it shares with the animation. Each test starts
 * one animation, advances the clock through Run and reads the scale or the colours back from the
 * model.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/presentation/CellHintIndicatorAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

class CellHintIndicatorAnimationTest : public Tests::GameFixture {
protected:
    CellHintIndicatorAnimationTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        model_ = std::make_shared<HintIndicatorAnimationModel>();
        model_->indicatorOuterCircleRt = &Circle(canvas, "Outer", model_->indicatorOuterCircleImage);
        Circle(model_->indicatorOuterCircleRt->GetGameObject(), "Inner", model_->indicatorInnerCircleImage);
        model_->indicatorOuterCircleImage->SetColor({0.9f, 0.7f, 0.1f, 1});
        model_->indicatorInnerCircleImage->SetColor({0.2f, 0.3f, 0.8f, 1});
        model_->indicatorAppearScalePreset = AnimationPreset(Platform::Tween::Ease::OutBack, 0.5f);
    }
    // The image comes back through a reference to the caller's pointer, so the model's field is
    // filled in the same call that returns the transform.
    static RectTransform& Circle(GameObject& parent, const char* name, Image*& image) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(&parent, false);
        auto& rect = object.AddComponent<RectTransform>();
        image = &object.AddComponent<Image>();
        return rect;
    }
    // The added 0.5 rounds to the nearest frame. A quotient such as 45.9999 would otherwise be cut
    // to 45, and the tests would run one frame short.
    void Run(double seconds) { StepFrames(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }

    std::shared_ptr<HintIndicatorAnimationModel> model_;
    CellHintIndicatorAnimation animation_;
};

TEST_F(CellHintIndicatorAnimationTest, TheIndicatorStartsToGrowHalfASecondInAndIsFullASecondLater) {
    animation_.AnimateHintIndicatorAppear(model_);
    Run(0.02);
    EXPECT_FLOAT_EQ(model_->indicatorOuterCircleRt->LocalScale().x, 0);
    // 0.48 s in total, just before the start; the next run reaches 0.58 s and the last 1.53 s.
    Run(0.46);
    EXPECT_FLOAT_EQ(model_->indicatorOuterCircleRt->LocalScale().x, 0);
    Run(0.1);
    EXPECT_GT(model_->indicatorOuterCircleRt->LocalScale().x, 0);
    Run(0.95);
    EXPECT_FLOAT_EQ(model_->indicatorOuterCircleRt->LocalScale().x, 1);
}

TEST_F(CellHintIndicatorAnimationTest, AfterTheFlashEachCircleHasItsOwnColourAgain) {
    animation_.AnimateHintIndicatorIdle(model_);
    Run(0.49);
    EXPECT_NEAR(model_->indicatorOuterCircleImage->GetColor().b, 1, 0.03f);   // white at its peak
    Run(0.46);
    // The circles have different colours, so restoring one with the other's colour would be
    // noticed.
    const Color outer = model_->indicatorOuterCircleImage->GetColor();
    const Color inner = model_->indicatorInnerCircleImage->GetColor();
    EXPECT_NEAR(outer.r, 0.9f, 1e-4);
    EXPECT_NEAR(outer.b, 0.1f, 1e-4);
    EXPECT_NEAR(inner.r, 0.2f, 1e-4);
    EXPECT_NEAR(inner.b, 0.8f, 1e-4);
}

TEST_F(CellHintIndicatorAnimationTest, TheIndicatorFadesOutInAFifthOfASecond) {
    animation_.AnimateHintIndicatorDisappear(model_);
    // 0.2 s and two frames of margin.
    Run(0.22);
    EXPECT_FLOAT_EQ(model_->indicatorOuterCircleImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(model_->indicatorInnerCircleImage->GetColor().a, 0);
}

}  // namespace
}  // namespace Game
