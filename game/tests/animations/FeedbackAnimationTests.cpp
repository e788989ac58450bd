// The praise ribbon's timelines: when each kind completes with D = 1.5 s, the alphas the parts come
// back to, an empty sound and a failing callback, and the golden ripple's pulse.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/animations/FeedbackAnimation.h"
#include "game/tests/presentation/EndScreenAnimationScene.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

class FeedbackAnimationTest : public Tests::GameFixture {
protected:
    // One golden model serves all four kinds, the plain message included. It is returned by value
    // but points at the scene's parts, so a test reads through its own copy what the animation
    // changed. The callbacks count into the fixture.
    GoldenFeedbackAnimationModel Model() {
        GoldenFeedbackAnimationModel model;
        model.toastMessageWaitDuration = 1.5f;
        model.popupRect = scene_.Part("Panel").GetRectTransform();
        model.feedbackText = &scene_.Text("Message");
        model.feedbackBg = &scene_.Image("Background");
        model.glowImage = &scene_.Image("Glow");
        model.rippleImage = &scene_.Image("Ripple");
        model.selfCanvasGroup = &scene_.Group("Message");
        model.parentBG = scene_.Part("StagePanel").GetRectTransform();
        model.yOffset = 40;
        model.startCallback = [this] { ++starts_; };
        model.soundAction = [this] { ++sounds_; };
        model.onCompleteCallback = [this] { ++completions_; };
        return model;
    }

    // The clock starts with the fixture and is never reset, so a test has to start its animation
    // before the first step for the times to count from the call.
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }

    Tests::EndScreenAnimationScene scene_;
    FeedbackAnimation animation_;
    double elapsed_ = 0;
    int starts_ = 0;
    int sounds_ = 0;
    int completions_ = 0;
};

enum class Kind { Plain, Golden, MinigameEnd, StageComplete };
struct KindCase {
    Kind kind;
    // Seconds from the call, valid only for the 1.5 s wait that Model() sets; another wait needs
    // new values here.
    double completesAt;
};
// Each kind runs as its own test with a new fixture, so its clock and counters start at 0.
class FeedbackCompletionTest : public FeedbackAnimationTest, public testing::WithParamInterface<KindCase> {};

TEST_P(FeedbackCompletionTest, CompletesAfterItsShareOfTheWaitDuration) {
    const auto model = Model();
    switch (GetParam().kind) {
        case Kind::Plain: animation_.AnimateFeedbackMessage(model); break;
        case Kind::Golden: animation_.AnimateGoldenFeedbackMessage(model); break;
        case Kind::MinigameEnd: animation_.AnimateGoldenFeedbackMessageMinigameEnd(model); break;
        case Kind::StageComplete: animation_.AnimateMinigameStageCompleteFeedback(model); break;
    }
    // The start callback is held to 0.6 s, give or take two frames, for every kind.
    StepTo(0.58);
    EXPECT_EQ(starts_, 0);
    StepTo(0.62);
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(sounds_, 1);
    // Times between frames round up to the next one. For 3.375 the checks fall at 3.36 and 3.40,
    // still on either side of the completion.
    StepTo(GetParam().completesAt - 0.02);
    EXPECT_EQ(completions_, 0);
    StepTo(GetParam().completesAt + 0.02);
    EXPECT_EQ(completions_, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FeedbackCompletionTest,
                         testing::Values(KindCase{Kind::Plain, 2.1}, KindCase{Kind::Golden, 2.1},
                                         KindCase{Kind::MinigameEnd, 3.375}, KindCase{Kind::StageComplete, 2.025}));

TEST_F(FeedbackAnimationTest, ThePlainMessageFadesBackToItsOwnAlphaAndRisesByItsOffset) {
    auto model = Model();
    // An alpha other than 1 tells a fade back to the text's own value from a fade to fully opaque.
    model.feedbackText->SetColor({1, 1, 1, 0.8f});
    const float y0 = model.popupRect->LocalPosition().y;
    animation_.AnimateFeedbackMessage(model);
    EXPECT_EQ(model.feedbackText->GetColor().a, 0.0f);
    // The message starts at 0.6 s and fades in over 0.35 of the wait: 0.6 + 0.525 = 1.125 s, plus
    // a little margin.
    StepTo(0.6 + 0.35 * 1.5 + 0.01);
    EXPECT_FLOAT_EQ(model.feedbackText->GetColor().a, 0.8f);   // not 1
    EXPECT_NEAR(model.popupRect->LocalPosition().y, y0 + 40, 0.1f);
    StepTo(2.15);
    // The 40 of yOffset is followed by 9 more while the message fades out.
    EXPECT_NEAR(model.popupRect->LocalPosition().y, y0 + 49, 0.01f);
    EXPECT_FLOAT_EQ(model.feedbackText->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(model.feedbackBg->GetColor().a, 0.0f);
}

TEST_F(FeedbackAnimationTest, AnEmptySoundIsSkippedAndAFailingStartLetsTheMessageGoOn) {
    auto model = Model();
    model.soundAction = nullptr;
    // The exception is thrown during a step at about 0.6 s, and nothing in this test catches it,
    // so one that got out of Step would fail the test.
    model.startCallback = [] { throw std::runtime_error("start failed"); };
    animation_.AnimateFeedbackMessage(model);
    StepTo(2.15);
    EXPECT_EQ(completions_, 1);
    // Although a golden model was passed, the plain call keeps it as animationModel and leaves the
    // golden one null.
    EXPECT_EQ(animation_.goldenAnimationModel(), nullptr);
    ASSERT_NE(animation_.animationModel(), nullptr);
}

TEST_F(FeedbackAnimationTest, TheGoldenMessageGrowsFromItsStartScaleAndPulsesItsRipple) {
    auto model = Model();
    // Hidden beforehand, so that only the pulse can account for the ripple being active at 0.82 s.
    model.rippleImage->GetGameObject().SetActive(false);
    const Vector2 ripple = model.rippleImage->GetRectTransform()->SizeDelta();
    animation_.AnimateGoldenFeedbackMessage(model);
    // No frame has run yet, so the call itself sets the start scale and the zero alpha.
    EXPECT_FLOAT_EQ(model.popupRect->LocalScale().x, 0.85f);
    EXPECT_FLOAT_EQ(model.selfCanvasGroup->Alpha(), 0.0f);
    ASSERT_NE(animation_.goldenAnimationModel(), nullptr);
    StepTo(0.78);
    EXPECT_FALSE(model.rippleImage->GetGameObject().ActiveSelf());
    StepTo(0.82);   // the pulse shows 0.2 s after it starts with the message
    EXPECT_TRUE(model.rippleImage->GetGameObject().ActiveSelf());
    StepTo(1.2);
    EXPECT_FLOAT_EQ(model.popupRect->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(model.selfCanvasGroup->Alpha(), 1.0f);
    // The message is at scale 1 by 1.2 s and keeps growing to 1.05 by its completion at 2.1 s,
    // when the ripple has gained its 18 of width.
    StepTo(2.1);
    EXPECT_FLOAT_EQ(model.rippleImage->GetRectTransform()->SizeDelta().x, ripple.x + 18);
    EXPECT_FLOAT_EQ(model.rippleImage->PixelsPerUnitMultiplier(), 2.4f);
    EXPECT_FLOAT_EQ(model.popupRect->LocalScale().x, 1.05f);
}

}  // namespace
}  // namespace Game
