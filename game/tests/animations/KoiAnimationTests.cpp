// The pond koi's tickle, claim glow and collider tracking, and the koi bubble's fade-in and collect
// colour: what a second tap does, which collider counts, what disabling undoes, the "_Black" the
// body is drawn with, and a frame of a koi before and during a tickle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/animations/KoiView.h"
#include "game/presentation/VFXLook.h"
#include "game/quest/DailyQuestPopupBackgroundView.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonData.h"
#include "platform/engine/SkeletonRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// Runs koi on the pond background through taps, tickles, glows and disabling, and a bubble through
// its fade-in and collect colour, reading the results after fixed stretches of stepped time. The
// constructor has to set up screen, camera and pond first, because Koi() parents each fish under
// pond_ and ExpectTickleFrame projects through camera_. Black() shows the tickle and glow colours
// as they stand in the body's property block, while the speed is read from the skeleton's time
// scale, so the tests can follow the two effects apart.
class KoiAnimationTest : public Tests::GameFixture {
protected:
    // The resolution is set before FitToView; a test that changes it afterwards has to fit the
    // pond again, as the 1280 by 800 one does.
    KoiAnimationTest() {
        Screen::SetResolution(390, 844);
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.SetLocalPosition({0, 0, -10});
        camera_ = &cameraObject.AddComponent<Camera>();
        pond_ = &GameObject::Instantiate(DailyQuestPopupBackgroundView::Template());
        pond_->FitToView(*camera_);
    }
    // Each call makes a separate koi, so a test can hold several, set apart by centre. The idle
    // gives the skeleton a current animation, without which the collider stops following the body
    // bone.
    KoiView& Koi(Vector2 centre = {0, 0}) {
        KoiView& koi = GameObject::Instantiate(KoiView::Template(), pond_->KoiParent());
        koi.SetFish(0, "koi_dawn");
        koi.lapSeconds = 0;   // stays where it is put
        koi.SetLane(centre, {0.01f, 0.01f}, 0);
        koi.PlayIdle(KoiView::IdleName(1), true, 0, 0);
        return koi;
    }
    // Allows 0.02 per channel, about five steps out of 255, so a colour that has all but arrived
    // still passes.
    static void ExpectNear(Color a, Color b) {
        EXPECT_NEAR(a.r, b.r, 0.02f);
        EXPECT_NEAR(a.g, b.g, 0.02f);
        EXPECT_NEAR(a.b, b.b, 0.02f);
        EXPECT_NEAR(a.a, b.a, 0.02f);
    }
    // Reads slot 0's block on this koi's renderer, so a colour set on the material itself would
    // not show here.
    static Color Black(const KoiView& koi) { return koi.bodyRenderer->PropertyBlockAt(0).GetColor(KoiAnimation::BLACK_PROPERTY); }
    void StepFor(double seconds) {
        // The 1e-9 keeps rounding in t from adding a step: 0.05 s gives exactly five. A length
        // that is no multiple of 0.01 rounds up, so 0.075 s would run 0.08 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Step(0.01);
    }

    // A koi before and during a tickle, drawn at the window's size: its body turns toward the tickle
    // colour.
    void ExpectTickleFrame(KoiView& koi, const std::string& size) {
        // The first frame must be drawn before the tickle starts, or there is no untouched body to
        // compare with.
        const auto before = Platform::Engine::Tests::RenderOffscreen();
        koi.AnimateKoiTickle();
        // The tap test finds the tickle colour reached after 0.05 s, so this is one step past
        // that.
        StepFor(0.06);
        const auto during = Platform::Engine::Tests::RenderOffscreen();
        // The pictures are written only when the variable names a folder; the pixel checks below
        // run either way.
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) {
            before->SavePng(std::string(folder) + "/koi-before-" + size + ".png");
            during->SavePng(std::string(folder) + "/koi-tickle-" + size + ".png");
        }
        // The collider's offset follows the body bone, so as a world point it lies on the body
        // whatever the pose.
        const Vector2 body = koi.GetGameObject().TransformPoint(koi.bodyCollider->offset);
        const Vector3 screen = camera_->WorldToScreenPoint({body.x, body.y, 0});
        // Screen points have y up; the frame's rows go down.
        const int x = static_cast<int>(screen.x), y = Screen::Height() - static_cast<int>(screen.y);
        const Color32 was = Platform::Engine::Tests::ScreenPixel(*before, x, y);
        const Color32 now = Platform::Engine::Tests::ScreenPixel(*during, x, y);
        // Green and blue are summed, so the rise can come from either: a pixel that had 200 in the
        // two together must now have more than 260.
        EXPECT_GT(now.g + now.b, was.g + was.b + 60) << "the body turns toward (0.05, 1, 0.9) at " << size;
        EXPECT_LT(now.r, now.g);
    }

    Camera* camera_ = nullptr;
    DailyQuestPopupBackgroundView* pond_ = nullptr;
};

// Counted from the first tap, the second comes at 1.55 s and the checks at 1.85 s and 2.1 s. A
// restarted burst would still be at TICKLE_SPEED 0.3 s in, so a time scale under 3 at 1.85 s shows
// the first one running out.
TEST_F(KoiAnimationTest, ASecondTapDuringTheBurstDoesNothingALaterOneTicklesAgain) {
    KoiView& koi = Koi();
    Step();
    ASSERT_TRUE(koi.TryHandlePointerUp(koi.bodyCollider));
    EXPECT_TRUE(koi.IsDarting());
    StepFor(0.05);
    EXPECT_NEAR(koi.skeleton->TimeScale, KoiAnimation::TICKLE_SPEED, 1e-4f);
    ExpectNear(Black(koi), KoiAnimation::_koiTickleColor);
    StepFor(1.5);
    EXPECT_TRUE(koi.TryHandlePointerUp(koi.bodyCollider)) << "the tap is the koi's all the same";
    StepFor(0.3);
    EXPECT_LT(koi.skeleton->TimeScale, 3.0f) << "the ignored tap restarted nothing: the burst slows down";
    StepFor(0.25);   // 2.1 s after the tickle
    EXPECT_FALSE(koi.IsDarting());
    EXPECT_FALSE(koi.IsGlowing());
    EXPECT_NEAR(koi.skeleton->TimeScale, 1.0f, 1e-4f);
    ExpectNear(Black(koi), KoiAnimation::_koiDefaultColor);
    ASSERT_TRUE(koi.TryHandlePointerUp(koi.bodyCollider));
    EXPECT_TRUE(koi.IsDarting()) << "a later tap tickles again";

    // Without a body skeleton only the colour flash runs, 1.05 s.
    KoiAnimation animation;
    auto model = std::make_shared<KoiAnimationModel>();
    MaterialPropertyBlock block;
    model->koiMpb = &block;
    model->koiMesh = koi.bodyRenderer;
    animation.AnimateKoiTickle(model);
    EXPECT_FALSE(animation.IsSpeedChanging());
    // The checks at 1.0 s and 1.1 s lie on either side of the 1.05 s end, far enough off that a
    // 0.01 s step cannot tip them.
    StepFor(1.0);
    EXPECT_TRUE(animation.IsColorChanging());
    StepFor(0.1);
    EXPECT_FALSE(animation.IsColorChanging()) << "over after 1.05 s";
}

TEST_F(KoiAnimationTest, OnlyAKoiThatTakesTapsAndOwnsTheColliderConsumesIt) {
    KoiView& shy = Koi({-1, 0});
    KoiView& koi = Koi({1, 0});
    // The shy koi is later tapped on its own collider, so this flag is the one reason for its
    // refusal.
    shy.playGlowOnPointerUp = false;
    GameObject& fin = GameObject::Create("Fin");
    // Ownership is judged through the hierarchy: the fin's collider is not the koi's bodyCollider,
    // yet it counts because its object sits under the koi.
    fin.SetParent(&koi.GetGameObject(), false);
    auto& finCollider = fin.AddComponent<BoxCollider2D>();
    Step();
    EXPECT_FALSE(shy.TryHandlePointerUp(shy.bodyCollider)) << "never consumes a tap, so the next koi is tried";
    EXPECT_FALSE(shy.IsDarting());
    EXPECT_FALSE(koi.IsHitByCollider(nullptr));
    EXPECT_FALSE(koi.IsHitByCollider(shy.bodyCollider));
    EXPECT_TRUE(koi.IsHitByCollider(&finCollider)) << "a child's collider counts";
    EXPECT_TRUE(koi.TryHandlePointerUp(&finCollider));
    EXPECT_TRUE(koi.IsDarting());
}

TEST_F(KoiAnimationTest, DisablingMidTickleRestoresTheTimeScalesAndTheDefaultColourAtOnce) {
    KoiView& koi = Koi();
    // A starting speed other than 1 shows that the burst multiplies the koi's own time scale and
    // that the restore returns to it, not to a fixed 1.
    koi.skeleton->TimeScale = 0.8f;
    Step();
    koi.AnimateKoiTickle();
    StepFor(0.5);
    EXPECT_NEAR(koi.skeleton->TimeScale, 0.8f * KoiAnimation::TICKLE_SPEED, 1e-4f);
    EXPECT_NE(Black(koi), KoiAnimation::_koiDefaultColor);
    // No step follows before the checks, so the restore has to happen inside the disabling itself.
    koi.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(koi.skeleton->TimeScale, 0.8f);
    ExpectNear(Black(koi), KoiAnimation::_koiDefaultColor);
    EXPECT_FALSE(koi.IsDarting());
    // A tween that had outlived the disabling would move the time scale off 0.8 in this half
    // second.
    koi.GetGameObject().SetActive(true);
    StepFor(0.5);
    EXPECT_FLOAT_EQ(koi.skeleton->TimeScale, 0.8f) << "nothing left running";
}

TEST_F(KoiAnimationTest, TheColliderFollowsTheBodyBoneOnlyWhileTrack0PlaysAndTheBoneExists) {
    KoiView& koi = Koi();
    ASSERT_TRUE(koi.skeleton->HasBone(KoiView::BodyBoneName));
    // An offset the bone would not give, so a match afterwards proves it was overwritten.
    koi.bodyCollider->offset = {5, 5};
    StepFor(0.3);
    const Vector2 followed = koi.bodyCollider->offset;
    const auto bone = koi.skeleton->BonePosition(KoiView::BodyBoneName);
    ASSERT_TRUE(bone.has_value());
    // Bone positions are in skeleton pixels and offsets in world units: at 100 pixels per unit, a
    // bone at 150 puts the offset at 1.5.
    EXPECT_NEAR(followed.x, bone->x / koi.bodyRenderer->pixelsPerUnit, 1e-4f);
    EXPECT_NEAR(followed.y, bone->y / koi.bodyRenderer->pixelsPerUnit, 1e-4f);
    koi.skeleton->ClearTrack();
    koi.bodyCollider->offset = {7, 7};
    StepFor(0.2);
    EXPECT_EQ(koi.bodyCollider->offset, (Vector2{7, 7})) << "no current animation: the last offset stays";

    KoiView& bare = Koi({1, 1});
    // This skeleton has a playing animation but only a root bone, which separates the missing bone
    // from the missing animation tested above.
    auto data = std::make_shared<SkeletonData>();
    data->bones.push_back({"root"});
    bare.skeleton->SetSkeletonData(data);
    bare.skeleton->AddAnimation("Swim", 3);
    bare.skeleton->SetAnimation("Swim", true);
    bare.bodyCollider->offset = {3, 3};
    StepFor(0.2);
    EXPECT_EQ(bare.bodyCollider->offset, (Vector2{3, 3})) << "without the bone the last offset stays";
}

TEST_F(KoiAnimationTest, TheClaimGlowRestartsTheColourAndLeavesTheSpeedAlone) {
    KoiView& koi = Koi();
    Step();
    koi.AnimateKoiTickle();
    StepFor(0.5);
    // The glow starts 0.5 s into the tickle, whose colour would end at 1.05 s. The glow colour
    // still standing 3.3 s after this call shows that the tickle's colour change no longer writes
    // to the block.
    koi.Glow();
    StepFor(0.3);
    ExpectNear(Black(koi), KoiAnimation::_koiGlowColor);
    StepFor(3.0);
    ExpectNear(Black(koi), KoiAnimation::_koiGlowColor);
    StepFor(2.3);
    ExpectNear(Black(koi), KoiAnimation::_koiDefaultColor);
    EXPECT_FALSE(koi.IsGlowing());
    EXPECT_NEAR(koi.skeleton->TimeScale, 1.0f, 1e-4f) << "the tickle's burst ended by itself";
}

TEST_F(KoiAnimationTest, AFrameShowsTheKoiBodyTurningToTheTickleColour) {
    KoiView& koi = Koi();
    // Gives the collider time to move onto the body bone, since its offset picks the pixel to
    // sample.
    StepFor(0.2);
    ExpectTickleFrame(koi, "390x844");
}

TEST_F(KoiAnimationTest, OnAWideWindowAFrameShowsTheKoiBodyTurningToTheTickleColour) {
    Screen::SetResolution(1280, 800);
    pond_->FitToView(*camera_);
    KoiView& koi = Koi();
    StepFor(0.2);
    ExpectTickleFrame(koi, "1280x800");
}

// The bubble.

TEST_F(KoiAnimationTest, TheBubbleFadesInOverNineTenthsAndTheCollectColourFillsTheKoi) {
    GameObject& bubbleObject = GameObject::Instantiate(KoiBubbleVFXController::MakeTemplate("Bubble", VFXLook{}));
    auto* bubble = bubbleObject.GetComponent<KoiBubbleVFXController>();
    ASSERT_NE(bubble, nullptr);
    GameObject& glowObject = GameObject::Create("Glow");
    glowObject.SetParent(&bubbleObject, false);
    glowObject.AddComponent<RectTransform>();
    bubble->bubbleGlowImage = &glowObject.AddComponent<Image>();
    // The alpha of 0.7 is what the fade must bring back; a fade that ended at 1 would fail below.
    bubble->bubbleGlowImage->SetColor({1, 1, 1, 0.7f});
    Step();
    // Building the fade clears visibility, glow and koi at once, before any step, so nothing
    // flashes at full strength. Visibility and glow are in by 0.55 s; the koi starts at 0.5 s and
    // is full by 0.95 s.
    const Platform::Tween::Sequence fade = bubble->AnimateBubbleAndKoiFadeIn();
    const auto material = bubble->GetMaterialInstance();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetFloat("_Visibility"), 0.0f);
    EXPECT_EQ(bubble->bubbleGlowImage->GetColor().a, 0.0f);
    EXPECT_EQ(bubble->koiSkeleton->color.a, 0.0f);
    StepFor(0.25);
    EXPECT_NEAR(material->GetFloat("_Visibility"), 0.3f, 0.03f);
    EXPECT_EQ(bubble->koiSkeleton->color.a, 0.0f) << "the koi waits for 0.5 s";
    StepFor(0.3);
    EXPECT_NEAR(material->GetFloat("_Visibility"), KoiBubbleVFXController::FADE_IN_VISIBILITY, 1e-4f);
    EXPECT_NEAR(bubble->bubbleGlowImage->GetColor().a, 0.7f, 1e-4f);
    EXPECT_GT(bubble->koiSkeleton->color.a, 0.0f);
    StepFor(0.4);
    EXPECT_NEAR(bubble->koiSkeleton->color.a, 1.0f, 1e-4f);
    EXPECT_FALSE(fade.IsActive());

    bubble->koiSkeletonGraphic->material = std::make_shared<Material>("KoiGraphic");
    // The collect colour works on the graphic's own material, not a copy. The fill ends at 0.075
    // s, so 0.04 s falls in the middle and 0.09 s after the end.
    bubble->AnimateKoiCollectColor(0.3f);
    EXPECT_EQ(bubble->koiSkeletonMaterial, bubble->koiSkeletonGraphic->material);
    EXPECT_EQ(bubble->koiSkeletonMaterial->GetColor("_Color"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(glowObject.GetComponent<RectTransform>()->LocalScale(), (Vector3{0, 0, 0}));
    StepFor(0.04);
    const float half = bubble->koiSkeletonMaterial->GetFloat("_FillPhase");
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    StepFor(0.05);
    EXPECT_FLOAT_EQ(bubble->koiSkeletonMaterial->GetFloat("_FillPhase"), 1.0f) << "0.075 s from the daily quest popup";
}

}  // namespace
}  // namespace Game
