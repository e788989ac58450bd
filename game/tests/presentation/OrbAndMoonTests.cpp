// The orb's layers, glows and trail, and the moon's rise, from the effect catalogue's templates.
#include <gtest/gtest.h>

#include "game/presentation/MoonVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SmoothLineTrailController.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SortingLayer.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Tests::GameFixture;

// Loads the effect catalogue and resets VFXController's state before a test spawns anything.
// GoogleTest builds a new fixture for each test, so the reset runs every time and orbs from one
// test don't influence the next.
class OrbTest : public GameFixture {
protected:
    OrbTest() : config_(VFXConfig::Load(App().Content())) {
        VFXController::ResetForTests();
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Canvas>();
    }

    // The template must carry the OrbVFXController on its root object, since the result of
    // GetComponent is dereferenced without a check.
    OrbVFXController& Spawn(const GameObject* orbTemplate) {
        return *GameObject::Instantiate(*orbTemplate, canvas_).GetComponent<OrbVFXController>();
    }

    VFXConfig config_;
    GameObject* canvas_ = nullptr;
};

TEST_F(OrbTest, GlowLayersShowUpToTheirCountAndNeverHide) {
    OrbVFXController& orb = Spawn(config_.glowOrbVFX);  // two extra layers, one shown at creation
    ASSERT_EQ(orb.glowImages.size(), 2u);
    EXPECT_TRUE(orb.glowImages[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(orb.glowImages[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(orb.glowImages[0]->SharedMaterial(), orb.GetGlowMaterial());  // the orb's glow instance

    // Traces the count through its edges: 0 leaves the first layer shown, 1 with false does not
    // bring up the second, and 3 shows both although there are just two layers, so a count above
    // the number of layers is accepted.
    orb.EnableGlowImages(0, true);
    EXPECT_TRUE(orb.glowImages[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(orb.glowImages[1]->GetGameObject().ActiveSelf());
    orb.EnableGlowImages(1, false);
    EXPECT_FALSE(orb.glowImages[1]->GetGameObject().ActiveSelf());
    orb.EnableGlowImages(3, true);
    EXPECT_TRUE(orb.glowImages[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(orb.glowImages[1]->GetGameObject().ActiveSelf());
}

TEST_F(OrbTest, CreationWritesTheColoursAndAnAdOrbKeepsItsAuthoredMaterials) {
    OrbVFXController& orb = Spawn(config_.gameplayHintOrbVFXController);
    // The values are read back from the material and compared with the controller's own fields, so
    // the test follows the template's authored numbers instead of repeating them.
    const auto& core = orb.GetOrbMaterial();
    EXPECT_FLOAT_EQ(core->GetFloat("_Radius"), orb.orbRadius);
    EXPECT_FLOAT_EQ(core->GetFloat("_Ring_Radius"), orb.ringRadius);
    EXPECT_EQ(core->GetColor("_Ring").r, orb.orbColor.r);
    EXPECT_EQ(orb.GetGlowMaterial()->MainColor().a, orb.glowColor.a);
    ASSERT_NE(orb.smoothLineTrail, nullptr);

    OrbVFXController& ad = Spawn(config_.orbLoadingVFXController);
    // The ad orb's material has no _Radius at all, which shows that creation did not write the orb
    // settings into it as it did for the hint orb above.
    EXPECT_FALSE(ad.GetOrbMeshRenderer()->SharedMaterial()->HasFloat("_Radius"));
    ASSERT_NE(ad.GetLoadingOrbTrailImage(), nullptr);
    const auto copy = ad.InstantiateAndGetTrailMaterial();
    // The trail gets its own material instance with the same blend mode, so a change to the copy
    // does not touch the referenced one.
    EXPECT_NE(copy, ad.trailMaterialRef);
    EXPECT_EQ(copy->Blend(), ad.trailMaterialRef->Blend());
}

TEST_F(OrbTest, SetOrbtoInvisibleLeavesEveryLayerAtZeroAfterOneUpdate) {
    OrbVFXController& orb = Spawn(config_.gameplayOrbVFXController);
    orb.SetOrbtoInvisible();
    // The zeros are checked after one update has run, and compared exactly, because a faint
    // remainder in a single layer would still be drawn.
    Step();
    EXPECT_EQ(orb.GetOrbMaterial()->GetFloat("_Visibility"), 0.0f);
    EXPECT_EQ(orb.GetGlowRingMaterial()->GetFloat("_Visibility"), 0.0f);
    EXPECT_EQ(orb.GetGlowMaterial()->MainColor().a, 0.0f);
    EXPECT_EQ(orb.GetSharpGlowMaterial()->MainColor().a, 0.0f);
}

TEST_F(OrbTest, FadeOrbStartsFromZeroOrFromTheCurrentValueAndFadesOnlyItsOwnOrb) {
    OrbVFXController& a = Spawn(config_.gameplayOrbVFXController);
    OrbVFXController& b = Spawn(config_.gameplayOrbVFXController);
    // With true the fade ignores this 0.6 and starts from 0: half of the 0.25 s gives 0.5. The
    // next step brings the total to 0.325 s, past the end, and the value rests at exactly 1.
    a.GetOrbMaterial()->SetFloat("_Visibility", 0.6f);
    a.FadeOrb(1, 0.25f, true);
    Step(0.125);
    EXPECT_NEAR(a.GetOrbMaterial()->GetFloat("_Visibility"), 0.5f, 1e-3);
    Step(0.2);
    EXPECT_FLOAT_EQ(a.GetOrbMaterial()->GetFloat("_Visibility"), 1.0f);

    a.GetOrbMaterial()->SetFloat("_Visibility", 0.6f);
    // With false the fade starts from the current value: 0.6 plus half of the remaining 0.4 gives
    // 0.8 at half time.
    a.FadeOrb(1, 0.25f, false);
    Step(0.125);
    EXPECT_NEAR(a.GetOrbMaterial()->GetFloat("_Visibility"), 0.8f, 1e-3);

    // Only the second orb's glow is faded. Its own visibility stays at 1 and the first orb's glow
    // stays lit, which holds because each orb has its own glow material, as the last check
    // confirms.
    b.FadeGlow(0, 0.1f, false);
    StepFrames(10);
    EXPECT_EQ(b.GetGlowMaterial()->MainColor().a, 0.0f);
    EXPECT_GT(a.GetGlowMaterial()->MainColor().a, 0.0f);
    EXPECT_FLOAT_EQ(b.GetOrbMaterial()->GetFloat("_Visibility"), 1.0f);
    EXPECT_NE(a.GetGlowMaterial(), b.GetGlowMaterial());
}

TEST_F(OrbTest, TheTrailFollowsTheParentsScaleTheFrameAfterItChanges) {
    OrbVFXController& orb = Spawn(config_.gameplayOrbVFXController);
    // With this flag set, the orb's update carries the parent's scale over to the trail's width,
    // so a change shows after the next step.
    orb.trailRequiresScaleUpdate = true;
    Step();
    EXPECT_FLOAT_EQ(orb.GetOrbLineRenderer()->widthMultiplier, 0.75f);
    // The width is the base 0.75 times the parent's scale: 0.75 x 0.5 = 0.375.
    orb.orbParentRt->SetLocalScale({0.5f, 0.5f, 1});
    Step();
    EXPECT_FLOAT_EQ(orb.GetOrbLineRenderer()->widthMultiplier, 0.375f);

    orb.SetTrailDuration(0.8f);
    EXPECT_FLOAT_EQ(orb.smoothLineTrail->trailLifetime, 0.8f);
    // A direct call takes effect without a step and uses the scale it is given, not the parent's
    // 0.5: 0.75 x 2 = 1.5.
    orb.UpdateTrailWithLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(orb.GetOrbLineRenderer()->widthMultiplier, 1.5f);
    orb.SetTrailState(false);
    EXPECT_FALSE(orb.GetOrbLineRenderer()->GetGameObject().ActiveSelf());
}

TEST_F(OrbTest, TheMoonRisesTwentyUnitsTurningEightDegreesBackWhileFadingIn) {
    GameObject& moonObject = GameObject::Instantiate(*config_.moonVFXController, canvas_);
    auto& moon = *moonObject.GetComponent<MoonVFXController>();
    // The position held when the rise starts is where the moon comes to rest, so it has to be set
    // first: from 100 the moon drops to 80 at once and climbs back to 100. The starting turn of -8
    // degrees is likewise applied before a frame is stepped.
    moon.moonRt->SetAnchoredPosition({0, 100});
    moon.moonFadeImage->SetRaycastTarget(true);

    moon.AnimateMoonRise();
    EXPECT_FLOAT_EQ(moon.moonRt->AnchoredPosition().y, 80);
    EXPECT_FLOAT_EQ(moon.moonRt->LocalRotationZ(), -8);
    // The steps from here on add up, and the notes beside them give the total time since the
    // start. The parts end at different times: the image is opaque by 0.5 s, the climb is over by
    // 0.8 s and the turn by 1.3 s.
    StepFrames(30);  // 0.5 s
    EXPECT_GT(moon.moonRt->AnchoredPosition().y, 80);
    EXPECT_NEAR(moon.moonImage->GetColor().a, 1.0f, 1e-3);
    Step(0.3);  // 0.8 s
    EXPECT_FLOAT_EQ(moon.moonRt->AnchoredPosition().y, 100);
    EXPECT_LT(moon.moonImage->GetMaterial()->GetFloat("_Specular_Offset"), 1.5f);
    Step(0.5);  // 1.3 s
    EXPECT_FLOAT_EQ(moon.moonRt->LocalRotationZ(), 0);
    EXPECT_GT(moon.moonGlow->GetColor().a, 0.9f);
    Step(0.7);  // 2.0 s
    EXPECT_TRUE(moon.moonFadeImage->RaycastTarget());
    Step(0.2);  // 2.2 s: touches pass, the moon still up
    EXPECT_FALSE(moon.moonFadeImage->RaycastTarget());
    EXPECT_FLOAT_EQ(moon.moonImage->GetColor().a, 1.0f);
    EXPECT_NEAR(moon.moonGlow->GetColor().a, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(moon.moonImage->GetMaterial()->GetFloat("_Specular_Offset"), -1.5f);
    Step(0.9);  // 3.1 s
    EXPECT_NEAR(moon.moonImage->GetColor().a, 0.0f, 1e-3);
}

TEST_F(OrbTest, TheTutorialRiseStaysUpWithTouchesBlockedUntilItsFadeAway) {
    GameObject& moonObject = GameObject::Instantiate(*config_.moonVFXController, canvas_);
    auto& moon = *moonObject.GetComponent<MoonVFXController>();
    moon.moonFadeImage->SetRaycastTarget(true);
    // The layer is added before the rise starts, since the rise puts the moon's canvas on the
    // layer of this name.
    SortingLayer::Add("TutorialOverlay");
    moon.AnimateMoonRiseTutorial();
    EXPECT_EQ(moon.MoonCanvas()->SortingLayerName(), "TutorialOverlay");
    // 300 frames are 5 s, well past the 3.1 s by which the ordinary rise has faded out, so a moon
    // still opaque and still blocking touches shows that this variant waits for the separate fade
    // call.
    StepFrames(300);
    EXPECT_TRUE(moon.moonFadeImage->RaycastTarget());
    EXPECT_FLOAT_EQ(moon.moonImage->GetColor().a, 1.0f);
    moon.AnimateMoonFadeAwayTutorial();
    // 40 frames, about 0.67 s, are enough for both the moon and its glow to reach exactly zero.
    StepFrames(40);
    EXPECT_EQ(moon.moonImage->GetColor().a, 0.0f);
    EXPECT_EQ(moon.moonGlow->GetColor().a, 0.0f);
}

}  // namespace
}  // namespace Game
