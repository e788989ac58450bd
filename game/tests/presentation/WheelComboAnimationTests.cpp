/*
 * Plays the wheel's combo glow on a bare canvas and checks the material values and particle
 * systems that each step leaves behind. The fixture fills one model with an image, its material
 * and six particle systems, and every animation call takes that model and writes its results into
 * it. A test starts a stage, lets simulated frames pass with Run, then reads the material back
 * through Value. Many values change over time, so the seconds run before a check are part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/presentation/WheelComboAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// A wheel background with its own material and the six particle systems of the combo.
class WheelComboAnimationTest : public Tests::GameFixture {
protected:
    // Each test gets a new Material instance, so floats written by one test can't show up in the
    // next.
    WheelComboAnimationTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& bg = GameObject::Create("WheelBg");
        bg.SetParent(&canvas, false);
        bgRect_ = &bg.AddComponent<RectTransform>();
        bgRect_->SetSizeDelta({300, 300});
        model_.wheelBg = &bg.AddComponent<Image>();
        model_.wheelBg->SetMaterial(std::make_shared<Material>("Combo"));
        model_.wheelColor = {0.2f, 0.3f, 0.4f, 1};
        // The list holds the addresses of the model's pointer fields, so assigning through slot
        // fills the model itself. Each system sits on an object of its own, which lets one be
        // switched off without the others.
        for (ParticleSystem** slot : {&model_.comboStage1ParticlesIdle, &model_.comboStage2ParticlesIdle,
                                      &model_.comboStage2ParticlesIdleSoft, &model_.comboStage1TransitionParticles,
                                      &model_.comboStage2TransitionParticles, &model_.comboLostCloudParticles}) {
            GameObject& object = GameObject::Create("Particles");
            object.SetParent(&bg, false);
            object.AddComponent<RectTransform>();
            *slot = &object.AddComponent<ParticleSystem>();
        }
    }

    // Needs a material on the image; the test that removes it reads nothing through here.
    float Value(const char* property) const { return model_.wheelBg->GetMaterial()->GetFloat(property); }
    // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient just under 55
    // for 1.1 s still gives 55 frames, not 54.
    void Run(double seconds) { StepFrames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

    RectTransform* bgRect_ = nullptr;
    WheelComboAnimationModel model_;
    WheelComboAnimation combo_;
};

struct AspectCase {
    float width, height, radius;
};

class ComboParticleRadiusTest : public WheelComboAnimationTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(ComboParticleRadiusTest, FollowsTheBackgroundsAspectBetweenItsBounds) {
    bgRect_->SetSizeDelta({GetParam().width, GetParam().height});
    combo_.SetStageParticleSize(model_, 2);
    EXPECT_NEAR(model_.comboStage2ParticlesIdleSoft->shape.radius, GetParam().radius, 1e-4);
    EXPECT_NEAR(model_.comboStage2TransitionParticles->shape.radius, GetParam().radius, 1e-4);
}

// The radius is 2.15 at aspect 198/300 = 0.66 and 3.45 at aspect 1, and stays at those ends for
// 100/300 and 400/300. 249/300 = 0.83 lies halfway between, hence 2.15 + 1.3 * 0.5 = 2.8.
INSTANTIATE_TEST_SUITE_P(Aspects, ComboParticleRadiusTest,
                         ::testing::Values(AspectCase{300, 300, 3.45f}, AspectCase{400, 300, 3.45f},
                                           AspectCase{198, 300, 2.15f}, AspectCase{100, 300, 2.15f},
                                           AspectCase{249, 300, 2.15f + 1.3f * 0.5f}));

TEST_F(WheelComboAnimationTest, AStageEndBurstsStageOneOnlyForStageOne) {
    for (int stage : {0, 1, 2, 3, 7}) {
        model_.comboStage1TransitionParticles->Stop();
        model_.comboStage2TransitionParticles->Stop();
        // Switched off as well as stopped, so the last check shows that the call itself activates
        // the object it bursts. Stages 0, 2, 3 and 7 all take the second system.
        model_.comboStage1TransitionParticles->GetGameObject().SetActive(false);
        model_.comboStage2TransitionParticles->GetGameObject().SetActive(false);
        combo_.AnimateComboStageEnd(model_, stage);
        EXPECT_EQ(model_.comboStage1TransitionParticles->IsPlaying(), stage == 1) << stage;
        EXPECT_EQ(model_.comboStage2TransitionParticles->IsPlaying(), stage != 1) << stage;
        EXPECT_TRUE((stage == 1 ? model_.comboStage1TransitionParticles : model_.comboStage2TransitionParticles)
                        ->GetGameObject().ActiveSelf());
    }
}

TEST_F(WheelComboAnimationTest, StagesGlowAndBreatheAndALossKeepsTheEmission) {
    combo_.SetComboInitials(model_);
    EXPECT_FLOAT_EQ(Value("_EmissionMultiplier"), 0);
    EXPECT_FLOAT_EQ(Value("_WheelRadius"), 0.435f);
    EXPECT_EQ(model_.wheelBg->GetMaterial()->GetColor("_WheelOutlineColor").b, 0.4f);
    EXPECT_FALSE(model_.comboLostCloudParticles->GetGameObject().ActiveSelf());
    combo_.AnimateComboStage1(model_);
    Run(0.5);
    EXPECT_NEAR(Value("_EmissionMultiplier"), 3, 1e-4);   // the transition's peak
    // Now 1.6 s in: past the 1.5 s at which the breathing is set, with the glow down from its peak
    // to the stage's resting 1.
    Run(1.1);
    EXPECT_NEAR(Value("_EmissionMultiplier"), 1, 1e-4);
    EXPECT_NEAR(Value("_WheelSoftness"), 5, 1e-4);
    EXPECT_NEAR(Value("_BreathingFrequency"), 1.66f, 1e-4);   // set 1.5 s in
    combo_.AnimateComboStage2(model_);
    Run(1.6);
    EXPECT_NEAR(Value("_EmissionMultiplier"), 2.5f, 1e-4);
    EXPECT_NEAR(Value("_WheelRadius"), 0.43f, 1e-4);
    EXPECT_FALSE(model_.comboStage1ParticlesIdle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(model_.comboStage2ParticlesIdle->GetGameObject().ActiveSelf());
    combo_.AnimateComboDeactivate(model_);
    // Radius and breathing power are reset within the call, so they are read before another frame
    // passes; the softness is checked after it has had time to settle.
    EXPECT_FLOAT_EQ(Value("_WheelRadius"), 0.435f);
    EXPECT_FLOAT_EQ(Value("_BreathingPower"), 0);
    Run(1.6);
    EXPECT_NEAR(Value("_WheelSoftness"), 1, 1e-4);
    EXPECT_NEAR(Value("_EmissionMultiplier"), 2.5f, 1e-4) << "a loss keeps the emission";
    EXPECT_TRUE(model_.comboLostCloudParticles->IsPlaying());
}

TEST_F(WheelComboAnimationTest, TheBreathingOfAStageIsNotStoppedByALossWithinItsWait) {
    combo_.SetComboInitials(model_);
    combo_.AnimateComboStage1(model_);
    Run(0.5);
    combo_.AnimateComboDeactivate(model_);
    // Ends 2 s after the stage began. The loss came at 0.5 s, inside the 1.5 s wait, and the
    // delayed frequency is still written.
    Run(1.5);
    EXPECT_NEAR(Value("_BreathingFrequency"), 1.66f, 1e-4);
}

TEST_F(WheelComboAnimationTest, TestParametersReplaceTheRadii) {
    // Without this flag the same calls give 0.435 at the reset and 0.43 for stage two.
    model_.useTestParams = true;
    combo_.SetComboInitials(model_);
    EXPECT_FLOAT_EQ(Value("_WheelRadius"), 0.414f);
    combo_.AnimateComboStage2(model_);
    Run(1.1);
    EXPECT_NEAR(Value("_WheelRadius"), 0.397f, 1e-4);
}

TEST_F(WheelComboAnimationTest, WithoutAMaterialTheResetAndTheStagesDoNothing) {
    model_.wheelBg->SetMaterial(nullptr);
    // Taken before the calls, as the reference for a radius that must not move.
    const float radius = model_.comboStage1ParticlesIdle->shape.radius;
    combo_.SetComboInitials(model_);
    combo_.AnimateComboStage1(model_);
    combo_.AnimateComboDeactivate(model_);
    EXPECT_TRUE(model_.comboStage2ParticlesIdle->GetGameObject().ActiveSelf());
    EXPECT_FALSE(model_.comboLostCloudParticles->IsPlaying());
    EXPECT_FLOAT_EQ(model_.comboStage1ParticlesIdle->shape.radius, radius);
}

}  // namespace
}  // namespace Game
