// The portal of the level-end screen: its fill's step times, the effect container's turn, the
// marker's glow, a skip, the completion's timeline and the idle swirl's "_portalAlpha".
#include <gtest/gtest.h>

#include <memory>

#include "game/presentation/PortalAnimation.h"
#include "game/presentation/PortalAnimationModel.h"
#include "game/presentation/PortalBackgroundAnimation.h"
#include "game/presentation/PortalBackgroundAnimationModel.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/tests/presentation/EndScreenAnimationScene.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// Each test gets a fresh fixture, so the clock and the sound counters start at 0. A test starts
// its animations first and then moves time with StepTo, which makes the seconds in the checks
// count from the start of the animation.
class PortalAnimationTest : public Tests::GameFixture {
protected:
    PortalAnimationTest() : config_(VFXConfig::Load(App().Content())) { VFXController::ResetForTests(); }

    // The gain is derived from the two progress values: Model(0.3, 0.5, …) has a step of 0.2. The
    // sound callbacks capture the fixture, so a model must not play on after the fixture is gone.
    std::shared_ptr<PortalAnimationModel> Model(float from, float to, bool setFinished) {
        auto model = std::make_shared<PortalAnimationModel>();
        model->portalBg = &scene_.Image("PortalBackground");
        model->portalMiddle = &scene_.Image("PortalMiddle");
        model->portalProgressImage = &scene_.Image("ProgressRing");
        model->orbProgressImage = &scene_.Image("MarkerRing");
        model->orbProgressMaterial = std::make_shared<Material>("Marker");
        // Starts at 0 so that a later 1 can only come from the animation.
        model->orbProgressMaterial->SetFloat(PortalAnimation::progressMatProperty, 0);
        model->portalHitFresnelVFXImage = &scene_.Image("RimFlash");
        model->portalAbsorbGlowCoverImage = &scene_.Image("CoverGlow");
        model->portalAbsorbGlowCoverImage->SetColor({1, 1, 1, 0});
        model->portalVFXContainerRt = scene_.Part("EffectContainer").GetRectTransform();
        model->currentProgress = from;
        model->progressTarget = to;
        model->portalProgressStep = to - from;
        model->isSetFinished = setFinished;
        model->portalProgressSound = [this] { ++progressSounds_; };
        model->portalBeginSound = [this] { ++beginSounds_; };
        return model;
    }

    VFXController& Effect() {
        VFXController* effect =
            BaseAnimation::InstantiateOneShotParticleVFXController(config_.TapPulseVFX(), &scene_.Canvas());
        return *effect;
    }
    // Reads the fade from the first renderer's material alone, so the effect needs at least one
    // renderer.
    static float EffectAlpha(const VFXController& effect) {
        return effect.ParticleSystemRenderers().front()->GetMaterial()->GetColor("_Color").a;
    }

    // Takes a time on the fixture's clock, not an amount: StepTo(0.25) after StepTo(0.01) runs 24
    // frames of 10 ms, and a time already passed runs none. The 1e-9 absorbs the rounding of the
    // summed steps, which could otherwise add a frame and upset the checks close to an edge.
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }

    VFXConfig config_;
    Tests::EndScreenAnimationScene scene_;
    PortalAnimation animation_;
    double elapsed_ = 0;
    int progressSounds_ = 0;
    int beginSounds_ = 0;
};

struct StepCase {
    float gain;
    float seconds;
};
class PortalStepDurationTest : public testing::TestWithParam<StepCase> {};

TEST_P(PortalStepDurationTest, FollowsTheGainOfTheLevel) {
    EXPECT_FLOAT_EQ(PortalAnimation::ProgressStepDuration(GetParam().gain), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Gains, PortalStepDurationTest,
                         testing::Values(StepCase{1.0f, 1.25f}, StepCase{1.5f, 1.25f}, StepCase{0.99f, 0.75f},
                                         StepCase{0.25f, 0.75f}, StepCase{0.24f, 0.5f}, StepCase{0.05f, 0.5f}));

TEST_F(PortalAnimationTest, TheFillTurnsTheEffectContainerClockwiseWithTheProgress) {
    auto model = Model(0.3f, 0.5f, false);   // a gain of 0.2: 0.5 s
    int updates = 0;
    animation_.AnimatePortalProgress(model, [&updates] { ++updates; });
    // Set by the call itself, before a frame has run.
    EXPECT_FLOAT_EQ(model->orbProgressImage->FillAmount(), 0.3f);
    StepTo(0.01);
    // A progress of 1 is a full turn, clockwise being negative: 0.3 × -360 = -108 at the start and
    // 0.5 × -360 = -180 at the end. The tolerance covers the little that the first frame moves.
    EXPECT_NEAR(model->portalVFXContainerRt->LocalRotationZ(), -108.0f, 0.1f);
    EXPECT_EQ(progressSounds_, 1);
    StepTo(0.25);
    EXPECT_LT(model->portalVFXContainerRt->LocalRotationZ(), -108.0f);
    EXPECT_GT(model->portalVFXContainerRt->LocalRotationZ(), -180.0f);
    StepTo(0.52);
    EXPECT_FLOAT_EQ(model->portalVFXContainerRt->LocalRotationZ(), -180.0f);
    EXPECT_FLOAT_EQ(model->portalProgressImage->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(model->orbProgressImage->FillAmount(), 0.5f);
    EXPECT_GT(updates, 10);
}

TEST_F(PortalAnimationTest, TheMarkerFadesFromOneAndAHalfStepsUnlessTheSetIsFinished) {
    auto going = Model(0.3f, 0.5f, false);   // T = 0.5: the marker fades from 0.75 s over 0.6 s
    animation_.AnimatePortalProgress(going, {});
    PortalAnimation finishedAnimation;
    // A gain of 0.05 also takes 0.5 s, so the two runs share their times and the finished flag is
    // what separates them. They end at 0 and at 1, so each model needs a marker image and a
    // material of its own.
    auto finished = Model(0.95f, 1.0f, true);
    finishedAnimation.AnimatePortalProgress(finished, {});
    StepTo(0.74);
    EXPECT_FLOAT_EQ(going->orbProgressImage->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(going->orbProgressMaterial->GetFloat(PortalAnimation::progressMatProperty), 1.0f);
    // Halfway through the fade, 0.75 + 0.3 s. It ends at 1.35 s, so the check at 1.4 s lies past
    // it.
    StepTo(1.05);
    EXPECT_NEAR(going->orbProgressImage->GetColor().a, 0.5f, 0.05f);
    StepTo(1.4);
    EXPECT_FLOAT_EQ(going->orbProgressImage->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(going->orbProgressMaterial->GetFloat(PortalAnimation::progressMatProperty), 0.0f);
    // A finished set keeps its marker lit for the opening.
    EXPECT_FLOAT_EQ(finished->orbProgressImage->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(finished->orbProgressMaterial->GetFloat(PortalAnimation::progressMatProperty), 1.0f);
    EXPECT_FLOAT_EQ(finished->portalHitFresnelVFXImage->GetColor().a, 0.0f);
}

TEST_F(PortalAnimationTest, AfterASkipTheProgressLeavesItsEffectAlone) {
    VFXController& shown = Effect();
    VFXController& skipped = Effect();
    auto model = Model(0.3f, 0.5f, false);
    model->progressVFX = &shown;
    animation_.AnimatePortalProgress(model, {});
    PortalAnimation other;
    auto skippedModel = Model(0.3f, 0.5f, false);
    skippedModel->progressVFX = &skipped;
    other.AnimatePortalProgress(skippedModel, {});
    // The skip comes after the start, so the flag must be read while the sequence plays, not just
    // when it is built. It belongs to one PortalAnimation: the other's effect still fades in and
    // serves as the comparison.
    other.SetProgressSkipped();
    StepTo(0.6);
    EXPECT_NEAR(EffectAlpha(shown), 1.0f, 1e-3);
    EXPECT_FLOAT_EQ(EffectAlpha(skipped), 0.0f);   // faded out at the start, never in again
}

TEST_F(PortalAnimationTest, TheCompletionGlowsSoundsAndShowsTheIdleSwirlAtItsTimes) {
    auto model = Model(1.0f, 1.0f, true);
    model->portalCompletionIdleVFX = config_.PortalCompletionIdleVFX();
    model->portalAbsorbGlowVFX = config_.PortalCompletionAbsorbGlow();
    auto [sequence, idle] = animation_.AnimatePortalCompletedAnimation(model);
    ASSERT_NE(idle, nullptr);
    // The swirl is made together with the sequence but stays inactive until its time, between 2.74
    // and 2.77 s.
    EXPECT_FALSE(idle->GetGameObject().ActiveSelf());
    StepTo(0.54);
    EXPECT_FLOAT_EQ(model->portalAbsorbGlowCoverImage->GetColor().a, 0.0f);
    // The glow has begun by now, while the sound is still to come, between 0.97 and 1.02 s.
    StepTo(0.97);
    EXPECT_GT(model->portalAbsorbGlowCoverImage->GetColor().a, 0.0f);
    EXPECT_EQ(beginSounds_, 0);
    StepTo(1.02);
    EXPECT_EQ(beginSounds_, 1);
    StepTo(2.74);
    EXPECT_FALSE(idle->GetGameObject().ActiveSelf());
    StepTo(2.77);
    EXPECT_TRUE(idle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sequence.IsActive());
    StepTo(3.05);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(PortalAnimationTest, ASkippedCompletionFillsTheMarkerAndMarksTheProgressSkipped) {
    auto model = Model(0.95f, 1.0f, true);
    auto [sequence, effect] = animation_.AnimateSkippedPortalCompletedAnimation(model);
    // The skipped variant makes no swirl and runs on a shorter timeline: the sound comes within
    // 0.02 s instead of after about 1 s, and the glow has risen and gone by 1.02 s.
    EXPECT_EQ(effect, nullptr);
    EXPECT_TRUE(animation_.ProgressSkipped());
    StepTo(0.02);
    EXPECT_EQ(beginSounds_, 1);
    EXPECT_FLOAT_EQ(model->orbProgressImage->FillAmount(), 1.0f);
    StepTo(0.6);
    EXPECT_GT(model->portalAbsorbGlowCoverImage->GetColor().a, 0.5f);
    StepTo(1.02);
    EXPECT_FLOAT_EQ(model->portalProgressImage->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(model->portalAbsorbGlowCoverImage->GetColor().a, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

struct IdleFadeCase {
    float fadeAlpha;
    float from;
    float to;
};
class PortalIdleFadeTest : public Tests::GameFixture, public testing::WithParamInterface<IdleFadeCase> {};

TEST_P(PortalIdleFadeTest, DrivesThePortalAlphaFromItsStartToHalfTheFade) {
    auto model = std::make_shared<PortalBackgroundIdleAnimationModel>();
    model->portalIdleVFXMaterial = std::make_shared<Material>("PortalIdle");
    model->fadeAlpha = GetParam().fadeAlpha;
    // The temporary is destroyed at the end of this statement, so the fade has to run on without
    // it.
    PortalBackgroundAnimation().AnimatePortalIdleFade(model);
    EXPECT_FLOAT_EQ(model->portalIdleVFXMaterial->GetFloat(PortalBackgroundAnimation::PORTAL_ALPHA), GetParam().from);
    StepFrames(20);
    EXPECT_FLOAT_EQ(model->portalIdleVFXMaterial->GetFloat(PortalBackgroundAnimation::PORTAL_ALPHA), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Alphas, PortalIdleFadeTest,
                         testing::Values(IdleFadeCase{0.0f, 1.0f, 0.0f}, IdleFadeCase{1.0f, 0.0f, 0.5f},
                                         IdleFadeCase{0.4f, 0.0f, 0.2f}));

}  // namespace
}  // namespace Game
