// The small effect helpers: the orb path curves, the pulse registry, the koi bubble's shader time,
// the smoothed line trail, the avatar glow and the play button's border flash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/animations/KoiBubbleVFXController.h"
#include "game/animations/ShaderTimeScroller.h"
#include "game/presentation/AvatarVFXBase.h"
#include "game/presentation/ButtonBorderGlowVFX.h"
#include "game/presentation/PulseHelper.h"
#include "game/presentation/SmoothLineTrailController.h"
#include "game/presentation/StandartAnims.h"
#include "game/presentation/VFXLook.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Tests::GameFixture;

// Compares each component on its own with a small tolerance, so a failure tells which axis is off.
// The failure is reported at these lines and not at the caller's, which matters when a test calls
// this several times.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(StandartAnims, BezierCubicAndQuinticPoints) {
    const Vector3 p0{0, 0, 0}, p1{10, 20, 0}, p2{20, 0, 4};
    const auto points = StandartAnims::BezierPointArr(20, p0, p1, p2);
    // The number given counts segments, so 20 of them have 21 points, with both ends included.
    // Index 10 is therefore exactly t = 0.5.
    ASSERT_EQ(points.size(), 21u);
    ExpectNear(points.front(), p0);
    ExpectNear(points.back(), p2);
    ExpectNear(points[10], {10, 10, 1});  // t = 0.5: p0/4 + p1/2 + p2/4
    // Zero segments give an empty result, not a division by zero.
    EXPECT_TRUE(StandartAnims::BezierPoint(0, p0, p1, p2).empty());

    const Vector3 p3{30, 30, 0};
    ExpectNear(StandartAnims::CubicBezierPoint(0, p0, p1, p2, p3), p0);
    ExpectNear(StandartAnims::CubicBezierPoint(1, p0, p1, p2, p3), p3);
    // At t = 0.5 the four points weigh 1, 3, 3 and 1 eighths. That makes x = (0 + 30 + 60 + 30) /
    // 8 = 15 and y = 11.25, and z comes from p2 alone: 3 x 4 / 8 = 1.5.
    ExpectNear(StandartAnims::CubicBezierPoint(0.5f, p0, p1, p2, p3), {(0 + 30 + 60 + 30) / 8.0f, (0 + 60 + 0 + 30) / 8.0f, 1.5f});

    const std::vector<Vector3> six{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    const auto curve = StandartAnims::GenerateCurve(six, 10);
    ASSERT_EQ(curve.size(), 11u);
    ExpectNear(curve.front(), six.front());
    ExpectNear(curve.back(), six.back());
    // Evenly spaced control points on a line give the line at t x 5.
    ExpectNear(curve[3], {1.5f, 0, 0});
    // A single control point is too few for a curve, and the result is empty.
    EXPECT_TRUE(StandartAnims::GenerateCurve({{0, 0, 0}}, 10).empty());
}

class EffectHelperTest : public GameFixture {};

TEST_F(EffectHelperTest, APulseKeyHoldsItsFirstObjectAndRemovingDestroysItOnce) {
    PulseHelper pulses;
    auto& first = GameObject::Create("First").AddComponent<RectTransform>();
    auto& second = GameObject::Create("Second").AddComponent<RectTransform>();
    pulses.AddPulseObject("HintTutorial", &first);
    // The second object under a key that is taken is not stored; it is dropped with a warning, and
    // the first stays.
    pulses.AddPulseObject("HintTutorial", &second);
    EXPECT_EQ(pulses.Find("HintTutorial"), &first);
    EXPECT_THAT(SdkLines(LogType::Warning),
                ::testing::ElementsAre("CORVANE/PULSE: Pulse object with key HintTutorial already exists"));

    // The references are taken while both objects live. They turn false once their object is
    // destroyed, which a raw pointer cannot tell.
    const ObjectRef<RectTransform> firstRef(&first);
    const ObjectRef<RectTransform> secondRef(&second);
    pulses.RemovePulseObject("HintTutorial");
    Step();
    EXPECT_FALSE(firstRef);
    // The rejected object was never held under the key, so removing the key leaves it alive.
    EXPECT_TRUE(secondRef);
    // Clears the earlier warning, so that ElementsAre sees just the one from the second removal.
    ClearLog();
    pulses.RemovePulseObject("HintTutorial");
    EXPECT_THAT(SdkLines(LogType::Warning),
                ::testing::ElementsAre("CORVANE/PULSE: Pulse object with key HintTutorial does not exist"));
}

TEST_F(EffectHelperTest, TheKoiBubbleShaderTimeSwaysWithTheSineOfTheElapsedTime) {
    VFXLook look;
    look.size = 40;
    const GameObject& bubbleTemplate = KoiBubbleVFXController::MakeTemplate("KoiBubble", look);
    // The test works on an instance made from the template, with the time scroller and the
    // material instance taken from that copy.
    GameObject& bubble = GameObject::Instantiate(bubbleTemplate);
    auto* scroller = bubble.GetComponent<ShaderTimeScroller>();
    auto material = bubble.GetComponent<KoiBubbleVFXController>()->GetMaterialInstance();
    ASSERT_NE(scroller, nullptr);
    StepFrames(120, 0.25);  // 30 s
    EXPECT_NEAR(scroller->ShaderTime(), 30, 1e-3);
    // The shader does not get the elapsed time itself but ten times the sine of a tenth of it:
    // after 30 s that is sin(3) x 10, about 1.41. The value thus stays between -10 and 10 however
    // long the bubble lives.
    EXPECT_NEAR(material->GetFloat("_CustomTime"), std::sin(30 * 0.1f) * 10, 1e-3);
    // Enabling again starts the time over.
    scroller->SetEnabled(false);
    scroller->SetEnabled(true);
    // No frame passes between enabling and this check, so the time is exactly zero.
    EXPECT_EQ(scroller->ShaderTime(), 0);
}

// Each segment is replaced by its points at a quarter and three quarters, and the two ends are
// kept. From (0, 0) to (4, 0) that gives x = 1 and x = 3, and the corner at (4, 0) disappears.
// Three points have two segments, so 2 x 2 + 2 = 6; a second pass cuts five segments into 5 x 2 +
// 2 = 12.
TEST(SmoothLineTrail, CornerCuttingOfThreePointsInOnePassGivesSix) {
    const std::vector<Vector3> points{{0, 0, 0}, {4, 0, 0}, {4, 8, 0}};
    const auto cut = SmoothLineTrailController::ApplySmoothing(points, 1);
    ASSERT_EQ(cut.size(), 6u);
    ExpectNear(cut[0], {0, 0, 0});
    ExpectNear(cut[1], {1, 0, 0});
    ExpectNear(cut[2], {3, 0, 0});
    ExpectNear(cut[3], {4, 2, 0});
    ExpectNear(cut[4], {4, 6, 0});
    ExpectNear(cut[5], {4, 8, 0});
    EXPECT_EQ(SmoothLineTrailController::ApplySmoothing(points, 2).size(), 12u);
}

// The trail has a lifetime of half a second and a minimum distance of 1 between points. The tests
// move the object by 2 at a time, so each move is far enough for a new point.
class SmoothLineTrailTest : public GameFixture {
protected:
    SmoothLineTrailTest() {
        GameObject& object = GameObject::Create("Trail");
        line_ = &object.AddComponent<LineRenderer>();
        trail_ = &object.AddComponent<SmoothLineTrailController>();
        trail_->trailLifetime = 0.5f;
        trail_->minPointDistance = 1;
    }

    void MoveBy(float dx) {
        auto& object = trail_->GetGameObject();
        const Vector3 p = object.Position();
        object.SetPosition({p.x + dx, p.y, p.z});
    }

    LineRenderer* line_ = nullptr;
    SmoothLineTrailController* trail_ = nullptr;
};

TEST_F(SmoothLineTrailTest, AnEmittingTrailFollowsAndAStoppedOneIsDraggedUntilItVanishes) {
    // Ten steps of 0.02 s are 0.2 s, less than the lifetime, so no point has expired yet when they
    // are counted.
    for (int i = 0; i < 10; ++i) {
        MoveBy(2);
        Step(0.02);
    }
    ASSERT_GT(trail_->Points().size(), 5u);
    // The front of the list is the head of the trail and sits on the object.
    ExpectNear(trail_->Points().front(), trail_->GetGameObject().Position());
    EXPECT_GT(line_->PositionCount(), static_cast<int>(trail_->Points().size()));  // smoothed

    trail_->emitting = false;
    // Taken before the next move, so that the comparison shows whether a stopped trail still gains
    // points.
    const std::size_t held = trail_->Points().size();
    MoveBy(2);
    Step(0.02);
    EXPECT_LE(trail_->Points().size(), held);  // dragged, not grown
    ExpectNear(trail_->Points().front(), trail_->GetGameObject().Position());
    // 0.8 s more is longer than the lifetime of 0.5 s. The object keeps moving, so the trail must
    // vanish through age and not because it stands still.
    for (int i = 0; i < 40; ++i) {
        MoveBy(2);
        Step(0.02);
    }
    EXPECT_TRUE(trail_->Points().empty());
    EXPECT_EQ(line_->PositionCount(), 0);
}

TEST_F(SmoothLineTrailTest, UpdateTypeThreeNeverChangesByItselfAndClearEmptiesTheLine) {
    // With this type the frame steps below leave the trail alone, and it changes only through the
    // explicit calls to UpdateTrail and Clear.
    trail_->updateType = 3;
    for (int i = 0; i < 5; ++i) {
        MoveBy(2);
        Step(0.02);
    }
    EXPECT_TRUE(trail_->Points().empty());
    EXPECT_EQ(line_->PositionCount(), 0);
    trail_->UpdateTrail(0.02f);  // the first two points at once, both where the object is
    EXPECT_EQ(trail_->Points().size(), 2u);
    MoveBy(2);
    trail_->UpdateTrail(0.02f);
    MoveBy(2);
    trail_->UpdateTrail(0.02f);
    // Two points from the first call and one from each of the two moves after it.
    EXPECT_EQ(trail_->Points().size(), 4u);
    EXPECT_EQ(line_->PositionCount(), 8);  // smoothed: three pairs cut in two, and both ends
    trail_->Clear();
    EXPECT_TRUE(trail_->Points().empty());
    EXPECT_EQ(line_->PositionCount(), 0);
}

TEST_F(EffectHelperTest, DisablingTheAvatarMidRampKeepsTheDistortionAndTurnsTheGlowOff) {
    GameObject& object = GameObject::Create("Avatar");
    // The object stays inactive until both meshes are assigned, because the avatar looks for its
    // material when it is enabled. On an active object the component would find no mesh yet, the
    // case of the next test.
    object.SetActive(false);
    auto& avatar = object.AddComponent<AvatarVFXBase>();
    avatar.frontMesh = &object.AddComponent<MeshRenderer>();
    GameObject& back = GameObject::Create("Back");
    avatar.BackgroundMesh = &back.AddComponent<MeshRenderer>();
    object.SetActive(true);
    ASSERT_NE(avatar.material, nullptr);
    StepFrames(30);  // half the one-second ramp
    const float distortion = avatar.material->GetFloat("_Distortion_Power");
    EXPECT_GT(distortion, 0.0f);
    EXPECT_LT(distortion, 0.0125f);
    EXPECT_GT(avatar.material->GetFloat("_Glow_Power"), 0.5f);
    // The background's material follows the same ramp as the front one.
    EXPECT_FLOAT_EQ(avatar.backgroundMaterial->GetFloat("_Distortion_Power"), distortion);

    avatar.SetEnabled(false);
    StepFrames(60);
    // A whole second later the distortion still has the value from the middle of the ramp, so no
    // tween has carried on after disabling. The glow, in contrast, is set to zero.
    EXPECT_FLOAT_EQ(avatar.material->GetFloat("_Distortion_Power"), distortion);
    EXPECT_EQ(avatar.material->GetFloat("_Glow_Power"), 0.0f);
    EXPECT_TRUE(avatar.ActiveTweens().empty());

    // The glow swings between 0.5 and 1 while enabled.
    avatar.SetEnabled(true);
    // Each limit starts at the opposite end of the range, so the samples have to pull it to its
    // true value. The 130 frames, a little over two seconds, are long enough to meet both ends of
    // the swing.
    float low = 1, high = 0;
    for (int i = 0; i < 130; ++i) {
        Step();
        const float glow = avatar.material->GetFloat("_Glow_Power");
        low = std::min(low, glow);
        high = std::max(high, glow);
    }
    EXPECT_NEAR(low, 0.5f, 0.02f);
    EXPECT_NEAR(high, 1.0f, 0.02f);
}

TEST_F(EffectHelperTest, AnAvatarWithoutAMaterialLogsAnErrorAndStartsNothing) {
    GameObject& object = GameObject::Create("Avatar");
    // The object is active, so the component is enabled as it is added, before a mesh could be
    // assigned. The error is there without a frame having passed.
    auto& avatar = object.AddComponent<AvatarVFXBase>();
    EXPECT_TRUE(avatar.ActiveTweens().empty());
    EXPECT_THAT(SdkLines(LogType::Error), ::testing::ElementsAre("CORVANE/AVATAR_VFX: The avatar effect's material is null"));
}

TEST_F(EffectHelperTest, ThePlayButtonBorderFlashesAndTheEffectGoesAway) {
    GameObject& button = GameObject::Create("Play");
    auto& buttonRt = button.AddComponent<RectTransform>();
    buttonRt.SetSizeDelta({200, 80});
    GameObject& effect = GameObject::Create("BorderGlow");
    effect.AddComponent<RectTransform>();
    effect.SetParent(&button, false);
    // Anchors at opposite corners and a size delta of zero make the effect exactly as large as the
    // button, 200 by 80.
    effect.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    effect.GetRectTransform()->SetSizeDelta({0, 0});
    auto& glow = effect.AddComponent<ButtonBorderGlowVFX>();
    GameObject& border = GameObject::Create("Border");
    border.AddComponent<RectTransform>();
    border.SetParent(&effect, false);
    glow.borderImage = &border.AddComponent<Image>();
    glow.borderImage->SetColor({1, 1, 1, 1});
    auto& sparks = effect.AddComponent<ParticleSystem>();
    // The sparks must be silent at first, so that their playing later can be credited to the
    // flash.
    sparks.main.playOnAwake = false;
    sparks.Stop();
    glow.particleSystems = {&sparks};

    glow.AnimatePlayButtonBorderVFX(&buttonRt, 0.5f);
    const Rect rect = border.GetRectTransform()->GetRect();
    // The border is 14 units larger than the button on each axis: 200 + 14 and 80 + 14.
    EXPECT_FLOAT_EQ(rect.width, 214);
    EXPECT_FLOAT_EQ(rect.height, 94);
    // The multiplier depends on the new height of 94 and comes to about 5.51, so it has to be
    // worked out after the border is resized.
    EXPECT_FLOAT_EQ(glow.GlowImage()->PixelsPerUnitMultiplier(), 518.0f / 94.0f);
    // Taken now because the effect destroys itself later, after which the plain references effect,
    // glow, border and sparks must not be used.
    const ObjectRef<GameObject> effectRef(&effect);
    StepFrames(20);  // 0.33 s
    // The second argument of the call is a delay of 0.5 s, which has not passed yet.
    EXPECT_FALSE(sparks.IsPlaying());
    StepFrames(12);  // 0.53 s: past the delay
    EXPECT_TRUE(sparks.IsPlaying());
    StepFrames(19);  // 0.85 s: there ...
    // The flash dips the border's alpha to about a quarter before it returns to full.
    EXPECT_NEAR(glow.borderImage->GetColor().a, 0.25f, 0.05f);
    StepFrames(21);  // 1.2 s: ... and back
    EXPECT_NEAR(glow.borderImage->GetColor().a, 1.0f, 0.05f);
    StepFrames(70);  // a second later the effect is gone
    EXPECT_FALSE(effectRef);
}

}  // namespace
}  // namespace Game
