// The plant's growth and its self-contained touch-driven form: creation states, the darkening's
// durations, the hold's end, the full, skip and intro timelines, the last stage's wrap to stage 0,
// the stage left unchanged, and the touch hold adding up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/animations/PlantAnimationController.h"
#include "game/animations/PlantShaderController.h"
#include "platform/engine/Input.h"
#include "game/presentation/VibrationType.h"
#include "game/tests/presentation/EndScreenAnimationScene.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using namespace Platform::Engine;

constexpr int STAGES = 5;

// A plant of five stages in a canvas: the two layers in a pivot that zooms, the overlay, the god
// rays, the reveal glow, rain and silhouette particles, each stage its own picture and outline.
class PlantAnimationTest : public Tests::GameFixture {
protected:
    PlantAnimationTest() {
        GameObject& pivot = scene_.Part("Pivot");
        pivot_ = pivot.GetRectTransform();
        auto layer = [&](const char* name) {
            Image& image = scene_.Image(name, {60, 60});
            image.GetRectTransform()->SetParent(&pivot);
            return &image;
        };
        plant_.previousPlantRenderer = layer("Previous");
        plant_.nextPlantRenderer = layer("Next");
        plant_.plantTransform = plant_.previousPlantRenderer->GetRectTransform();
        Image& overlay = scene_.Image("Darkening");
        overlay.SetMaterial(std::make_shared<Material>("Darkening"));
        overlay.GetMaterial()->SetMainColor({1, 1, 1, 0});
        plant_.darkeningOverlay = &overlay;
        plant_.godRayRenderer = &scene_.Image("GodRays");
        plant_.revealGlowSprite = &scene_.Image("RevealGlow");
        rain_ = &scene_.Part("Rain").AddComponent<ParticleSystem>();
        rain_->main.playOnAwake = false;
        plant_.rainParticles = rain_;
        silhouette_ = &scene_.Part("Silhouette").AddComponent<ParticleSystem>();
        silhouette_->main.playOnAwake = false;
        plant_.silhouetteParticles = silhouette_;
        for (int stage = 0; stage < STAGES; ++stage) {
            plant_.plantStageTextures.push_back(Texture2D::Circle(8));
            plant_.plantStageMeshes.push_back(std::make_shared<Mesh>("Stage", std::vector<Vector2>{{0.4f, 0.2f}, {0.6f, 0.2f}, {0.5f, 0.8f}}));
            plant_.stageProgressValues.push_back(0.6f + 0.1f * static_cast<float>(stage));
            plant_.stageNoiseScales.push_back(1.0f + static_cast<float>(stage));
            plant_.leafColorsByStage.push_back({0.1f * static_cast<float>(stage), 0.8f, 0.2f, 1});
            plant_.bendSettingsByStage.push_back({{}, 0, 1.0f + static_cast<float>(stage)});
        }
        plant_.bendAnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
        plant_.SetHapticProvider(&haptics_);
    }

    float Next(int id) const { return plant_.NextPlantMaterial()->GetFloat(id); }
    float Previous(int id) const { return plant_.PreviousPlantMaterial()->GetFloat(id); }
    float Darkening() const { return plant_.DarkeningMaterial()->MainColor().a; }
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }
    // Starts the clock again at the moment a sequence is built.
    void Restart() { elapsed_ = 0; }

    Tests::EndScreenAnimationScene scene_;
    Tests::PlayedFeedback played_;
    Tests::RecordingHapticProvider haptics_;
    PlantAnimationController plant_;
    RectTransform* pivot_ = nullptr;
    ParticleSystem* rain_ = nullptr;
    ParticleSystem* silhouette_ = nullptr;
    double elapsed_ = 0;
};

TEST_F(PlantAnimationTest, CreationStartsTheGrowthBelowZeroAtTheRestingScaleWithTheIntroStateHidden) {
    plant_.Create();
    EXPECT_FLOAT_EQ(Next(PlantAnimationController::PropProgress()), -0.15f);
    EXPECT_FLOAT_EQ(plant_.previousPlantRenderer->GetRectTransform()->LocalScale().x, 1.85f);
    EXPECT_FLOAT_EQ(plant_.nextPlantRenderer->GetRectTransform()->LocalScale().x, 1.85f);
    EXPECT_FLOAT_EQ(silhouette_->GetGameObject().LocalScale().x, 1.85f);
    EXPECT_FLOAT_EQ(Previous(PlantAnimationController::PropVisibility()), 0) << "the intro grows from nothing";
    EXPECT_FLOAT_EQ(Next(PlantAnimationController::PropRevealColorLerp()), 0.75f);
    EXPECT_EQ(plant_.nextPlantRenderer->GetSprite()->Texture(), plant_.plantStageTextures[0]);
    EXPECT_EQ(silhouette_->shape.mesh, plant_.plantStageMeshes[0]);
    EXPECT_NE(plant_.previousPlantRenderer->GetMaterial(), plant_.nextPlantRenderer->GetMaterial()) << "each layer its own instance";
}

// The darkening's length is its share of darkeningTargetAlpha (0.25) times darkeningFadeDuration
// (1 s), at most the whole and at least 0.01 s; a request for the alpha it has does nothing.
TEST_F(PlantAnimationTest, TheDarkeningTakesItsShareOfTheFullDurationAndNothingForTheAlphaItHas) {
    plant_.Create();
    plant_.AnimateDarkeningOverlay(0);
    EXPECT_FALSE(plant_.DarkeningTween().IsActive()) << "already clear";
    plant_.AnimateDarkeningOverlay(0.75f);
    ASSERT_TRUE(plant_.DarkeningTween().IsActive());
    EXPECT_FLOAT_EQ(plant_.DarkeningTween().Duration(), 1.0f);
    StepTo(0.5);
    const float midway = Darkening();
    EXPECT_NEAR(midway, 0.375f, 0.03f) << "linear";
    plant_.AnimateDarkeningOverlay(midway);
    EXPECT_TRUE(plant_.DarkeningTween().IsActive()) << "the running tween is left alone";
    StepTo(1.1);
    EXPECT_FLOAT_EQ(Darkening(), 0.75f);
    plant_.AnimateDarkeningOverlay(0.7f);
    EXPECT_NEAR(plant_.DarkeningTween().Duration(), 0.2f, 1e-4f) << "a fifth";
    StepTo(1.5);
    plant_.AnimateDarkeningOverlay(0.6999f);
    EXPECT_NEAR(plant_.DarkeningTween().Duration(), 0.01f, 1e-5f) << "never shorter";
}

TEST_F(PlantAnimationTest, EndingAHoldWithoutAWaterLoopStopsTheRainAndClearsTheOverlay) {
    plant_.Create();
    plant_.OnHoldStarted();
    EXPECT_TRUE(rain_->IsEmitting());
    StepTo(1.1);
    EXPECT_FLOAT_EQ(Darkening(), 0.75f);
    plant_.OnHoldEnded();
    EXPECT_FALSE(rain_->IsEmitting());
    EXPECT_FALSE(plant_.IsWaterLoopRunning());
    StepTo(2.2);
    EXPECT_FLOAT_EQ(Darkening(), 0);
    EXPECT_TRUE(played_.sounds.empty()) << "no sound manager: nothing sounded or stopped";
}

// The full transition with the defaults (zoom, distortion and growth 1 s, no start delay): the
// growth from T0 = 2.25 s, the previous stage fading with it, the leaf burst at 1 s, the bend at
// 6.5 s, the reveal and the zoom out from there, the callback at the end (7.5 s); the stage stays.
TEST_F(PlantAnimationTest, TheFullTransitionGrowsFromT0AndCallsBackAtItsEndWithTheStageUnchanged) {
    plant_.Create();
    plant_.SetInitialStateToStage(1);
    int completions = 0;
    Restart();
    plant_.StartGrowthTransition([&completions] { ++completions; }, false);
    EXPECT_EQ(plant_.nextPlantRenderer->GetSprite()->Texture(), plant_.plantStageTextures[2]);
    EXPECT_FLOAT_EQ(Next(PlantAnimationController::PropNoiseScale()), 3.0f) << "the following stage's noise scale";
    StepTo(0.5);
    EXPECT_GT(pivot_->LocalScale().x, 1.0f) << "zooming in";
    StepTo(1.05);
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Success}) << "the leaf burst at 1 s";
    StepTo(2.2);
    EXPECT_FLOAT_EQ(Next(PlantAnimationController::PropProgress()), -0.15f);
    EXPECT_FLOAT_EQ(Previous(PlantAnimationController::PropVisibility()), 1);
    StepTo(2.75);
    EXPECT_GT(Next(PlantAnimationController::PropProgress()), 0.2f);
    EXPECT_LT(Previous(PlantAnimationController::PropVisibility()), 1);
    StepTo(3.3);
    EXPECT_NEAR(Next(PlantAnimationController::PropProgress()), 0.7f, 1e-3f) << "stageProgressValues[1]";
    EXPECT_NEAR(plant_.nextPlantRenderer->GetRectTransform()->LocalScale().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Next(PlantAnimationController::PropRevealColorLerp()), 0.75f) << "the reveal waits for the bend";
    StepTo(6.75);
    EXPECT_LT(Next(PlantAnimationController::PropRevealColorLerp()), 1) << "revealing from 6.5 s";
    EXPECT_GT(Next(PlantAnimationController::PropBendStrength()), 0) << "bending since 6.5 s";
    StepTo(7.4);
    EXPECT_EQ(completions, 0);
    StepTo(7.6);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(pivot_->LocalScale().x, 1.0f, 1e-3f) << "zoomed back out";
    EXPECT_EQ(plant_.CurrentStage(), 1) << "the caller sets the next stage";
}

// The skip: no zoom, the triggers 5 s earlier (those under 5 s at the start), a 1-s growth, glow and
// scale-up and a 0.5-s fade of the previous stage, the reveal after the last trigger.
TEST_F(PlantAnimationTest, TheSkipHasNoZoomAndPlacesItsTriggersFiveSecondsEarlier) {
    plant_.leafExplosionTriggerTime = 6.0f;
    plant_.revealGlowTriggerTime = 1.0f;   // under 5 s: at the start
    plant_.bendAnimationStartTime = 6.5f;
    plant_.Create();
    plant_.SetInitialStateToStage(0);
    int completions = 0;
    Restart();
    plant_.StartGrowthTransition([&completions] { ++completions; }, true);
    StepTo(0.3);
    EXPECT_TRUE(silhouette_->IsEmitting()) << "the fast growth plays the silhouette";
    StepTo(0.65);
    EXPECT_NEAR(Previous(PlantAnimationController::PropVisibility()), 0, 1e-3f) << "faded in 0.5 s from 0.1 s";
    EXPECT_TRUE(played_.haptics.empty());
    StepTo(1.05);
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Success}) << "the leaf burst at 6 - 5 s";
    StepTo(1.15);
    EXPECT_NEAR(Next(PlantAnimationController::PropProgress()), 0.6f, 1e-3f) << "grown in 1 s";
    EXPECT_FLOAT_EQ(pivot_->LocalScale().x, 1.0f) << "no zoom";
    EXPECT_FLOAT_EQ(Next(PlantAnimationController::PropRevealColorLerp()), 0.75f);
    StepTo(1.75);
    EXPECT_LT(Next(PlantAnimationController::PropRevealColorLerp()), 1) << "the reveal from the bend at 1.5 s";
    EXPECT_EQ(completions, 0);
    StepTo(2.55);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(plant_.CurrentStage(), 0);
}

TEST_F(PlantAnimationTest, TheLastStageGrowsStageZeroWithTheLastBendSetting) {
    plant_.Create();
    plant_.SetInitialStateToStage(STAGES - 1);
    plant_.StartGrowthTransition({}, true);
    EXPECT_EQ(plant_.FollowingStage(), 0);
    EXPECT_EQ(plant_.nextPlantRenderer->GetSprite()->Texture(), plant_.plantStageTextures[0]);
    EXPECT_EQ(plant_.NextPlantMesh(), plant_.plantStageMeshes[0]);
    EXPECT_EQ(plant_.PreviousPlantMesh(), plant_.plantStageMeshes[STAGES - 1]);
    EXPECT_EQ(silhouette_->shape.mesh, plant_.plantStageMeshes[0]);
    EXPECT_EQ(plant_.BendIndex(), static_cast<std::size_t>(STAGES - 1)) << "clamped to the last setting";
    Restart();
    StepTo(1.7);   // the bend from 1.5 s
    EXPECT_NE(Next(PlantAnimationController::PropBendStrength()), 0);
}

// The intro's growth: the zoom, a pause, the growth to introFirstStageProgress from 2.75 s to 7.75 s,
// the reveal, half a second and the zoom out; 10.25 s in all.
TEST_F(PlantAnimationTest, TheIntroGrowsTheFirstStageFromTwoPointSevenFiveSecondsAndLastsTenPointTwoFive) {
    plant_.Create();
    Restart();
    plant_.PlayIntroGrowthSequence();
    StepTo(2.7);
    EXPECT_FLOAT_EQ(Next(PlantAnimationController::PropProgress()), -0.15f);
    StepTo(7.8);
    EXPECT_NEAR(Next(PlantAnimationController::PropProgress()), 0.35f, 1e-3f);
    EXPECT_TRUE(plant_.ActiveSequence().IsActive());
    EXPECT_NEAR(plant_.ActiveSequence().Duration(), 10.25f, 1e-3f);
    StepTo(10.3);
    EXPECT_FALSE(plant_.ActiveSequence().IsActive());
    EXPECT_NEAR(pivot_->LocalScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

using namespace Platform::Engine;

// The self-contained plant in a canvas of its own, made inactive, bound, then woken: two layers,
// an overlay, rain; three stages.
class PlantShaderTest : public Tests::GameFixture {
protected:
    PlantShaderTest() {
        GameObject& holder = scene_.Part("Plant");
        holder.SetActive(false);
        plant_ = &holder.AddComponent<PlantShaderController>();
        auto layer = [&](const char* name) {
            Image& image = scene_.Image(name, {60, 60});
            image.GetRectTransform()->SetParent(&holder);
            return &image;
        };
        plant_->previousPlantMeshRenderer = layer("Previous");
        plant_->nextPlantMeshRenderer = layer("Next");
        Image& overlay = scene_.Image("Darkening");
        overlay.SetMaterial(std::make_shared<Material>("Darkening"));
        overlay.GetMaterial()->SetMainColor({1, 1, 1, 0});
        plant_->darkeningMesh = &overlay;
        rain_ = &scene_.Part("Rain").AddComponent<ParticleSystem>();
        rain_->main.playOnAwake = false;
        plant_->rainParticle = rain_;
        for (int stage = 0; stage < 3; ++stage) {
            plant_->plantTextures.push_back(Texture2D::Circle(8));
            plant_->progressValues.push_back(0.8f);
        }
        holder.SetActive(true);
    }

    float Darkening() const { return plant_->darkeningMesh->GetMaterial()->MainColor().a; }
    void Touch(double seconds) {
        Input::PointerPressed({100, 100});
        StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01);
        Input::PointerReleased({100, 100});
        StepFrames(2, 0.01);
    }

    Tests::EndScreenAnimationScene scene_;
    PlantShaderController* plant_ = nullptr;
    ParticleSystem* rain_ = nullptr;
};

// A touch resting 3 s at hold speed 1 completes the hold; separate touches add up; after the
// completion a touch still rains and darkens, and its lift stops them, but nothing more grows.
TEST_F(PlantShaderTest, TouchesAddUpToThreeSecondsAndAfterTheCompletionOnlyRainAndDarken) {
    EXPECT_FLOAT_EQ(plant_->nextPlantMeshRenderer->GetRectTransform()->LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(plant_->NextPlantMaterial()->GetFloat(PlantAnimationController::PropProgress()), -0.1f);
    Input::PointerPressed({100, 100});
    StepFrames(2, 0.01);
    EXPECT_TRUE(plant_->IsHold());
    EXPECT_TRUE(rain_->IsEmitting());
    StepFrames(148, 0.01);
    Input::PointerReleased({100, 100});
    StepFrames(2, 0.01);
    EXPECT_FALSE(plant_->IsHold());
    EXPECT_FALSE(rain_->IsEmitting());
    EXPECT_NEAR(plant_->HoldProgress(), 1.5f, 0.03f) << "kept after the lift";
    StepFrames(120, 0.01);
    EXPECT_FLOAT_EQ(Darkening(), 0);
    Touch(1.4);
    EXPECT_FALSE(plant_->IsCompleted());
    Touch(0.2);
    EXPECT_TRUE(plant_->IsCompleted());
    EXPECT_FLOAT_EQ(plant_->HoldProgress(), 3);
    const Platform::Tween::Sequence growth = plant_->LastSequence();
    EXPECT_TRUE(growth.IsActive()) << "the first stage grows";

    Input::PointerPressed({100, 100});
    StepFrames(60, 0.01);
    EXPECT_TRUE(rain_->IsEmitting());
    EXPECT_GT(Darkening(), 0.1f);
    Input::PointerReleased({100, 100});
    StepFrames(120, 0.01);
    EXPECT_FALSE(rain_->IsEmitting());
    EXPECT_FLOAT_EQ(Darkening(), 0);
    EXPECT_FLOAT_EQ(plant_->HoldProgress(), 3);
}

TEST_F(PlantShaderTest, TheZoomGoesToOneOnTheFirstCallAndToTheIntroScaleOnTheSecond) {
    RectTransform* rect = plant_->GetGameObject().GetRectTransform();
    rect->SetLocalScale({1.3f, 1.3f, 1.3f});
    plant_->AnimateZoomIn();
    StepFrames(110, 0.01);
    EXPECT_NEAR(rect->LocalScale().x, 1.0f, 1e-3f);
    plant_->AnimateZoomIn();
    StepFrames(110, 0.01);
    EXPECT_NEAR(rect->LocalScale().x, 1.1f, 1e-3f);
}

// The following stage is the next index, never wrapped: the transition from stage 1 of 3 grows stage
// 2 and then stands on it.
TEST_F(PlantShaderTest, TheGrowthFromAStageGrowsTheNextIndexAndAdvancesToIt) {
    plant_->startStage = 1;
    plant_->SetToStage();
    EXPECT_EQ(plant_->nextPlantMeshRenderer->GetSprite()->Texture(), plant_->plantTextures[2]);
    plant_->StartGrowthTransition();
    StepFrames(1400, 0.01);
    EXPECT_EQ(plant_->CurrentStage(), 2);
    EXPECT_EQ(plant_->previousPlantMeshRenderer->GetSprite()->Texture(), plant_->plantTextures[2]);
    EXPECT_FLOAT_EQ(plant_->NextPlantMaterial()->GetFloat(PlantAnimationController::PropProgress()), -0.1f);
}

}  // namespace
}  // namespace Game
