// The koi claim popup's panel animation on a small stage of its own: the opening's koi material copy
// and glow overlay, a release before and after the extra charge, the completion's slow motion and
// its restore, and an animation gone while the game is slowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/animations/DailyQuestPanelAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/BackgroundGlowVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXLook.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Anim = DailyQuestPanelAnimation;

// Builds a canvas with the images, texts, particle effects and bubble that the model points to,
// then plays the panel animation's opening, hold, extra charge, cancel and completion on it. The
// opening has to come first, since it makes the koi material that KoiFill reads and the later
// stages recolour. OpenAndHold covers that start for the tests that go on to a release or a
// completion. A release is played by killing the running sequences and then starting the cancel.
// elapsed_ is the clock for all of it, and StepTo takes absolute times on it, not durations.
class KoiClaimAnimationTest : public Tests::GameFixture {
protected:
    KoiClaimAnimationTest() {
        Screen::SetResolution(390, 844);
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
        GameObject& stage = Child<RectTransform>(*canvas_, "Stage").GetGameObject();
        GameObject& parent = Child<RectTransform>(stage, "BubbleParent").GetGameObject();
        GameObject& bubbleObject = GameObject::Instantiate(KoiBubbleVFXController::MakeTemplate("Bubble", VFXLook{}), &parent);
        bubble_ = bubbleObject.GetComponent<KoiBubbleVFXController>();
        bubble_->koiBubbleBackground = &Child<Image>(bubbleObject, "Backdrop");
        // Kept in a member so that the opening test can tell the animation's copy from the
        // graphic's first material.
        koiGraphicMaterial_ = std::make_shared<Material>("KoiGraphic");
        bubble_->koiSkeletonGraphic->material = koiGraphicMaterial_;

        // With the hold started at 2 s by OpenAndHold, half of 3.5 s falls at 3.75 s and the end
        // at 5.5 s; the times in the tests rest on this value.
        model_.holdDuration = 3.5f;
        model_.rearOverlayImage = &Child<Image>(stage, "Rear");
        // Off centre on purpose, so the opening's move to {0, 0} can be seen.
        model_.rearOverlayImage->GetRectTransform()->SetAnchoredPosition({30, 10});
        model_.frontOverlayImage = &Child<Image>(stage, "Front");
        model_.midOverlayImage = &Child<Image>(stage, "Mid");
        model_.claimFadePanel = &Child<Image>(*canvas_, "Fade");
        // The opening fades this panel from 0 back to the alpha it finds here, so the check for
        // 0.55 depends on this line.
        model_.claimFadePanel->SetColor({0, 0, 0, 0.55f});
        // Ripple and charge hand their renderers to the model because their material alpha is
        // faded; the explosion effects are just played, so they pass null.
        model_.rippleVFX = &Effect(stage, "Ripple", &model_.rippleVFXRenderer);
        model_.chargeVFX = &Effect(stage, "Charge", &model_.chargeVFXRenderer);
        model_.explosionVFX = &Effect(stage, "Explosion", nullptr);
        model_.explosionGlitterVFX = &Effect(stage, "Glitter", nullptr);
        model_.explosionLensFlareVFX = &Effect(stage, "LensFlare", nullptr);
        model_.bubbleImageRt = bubble_->bubbleImageRt;
        model_.koiBubbleRt = bubble_->bubbleRt;
        model_.koiRt = bubble_->koiSkeletonGraphic->GetGameObject().GetRectTransform();
        model_.bubbleMoveAnimationPreset.displacementDuration = 0.8f;
        model_.bubbleMoveAnimationPreset.scaleDuration = 0.9f;
        model_.claimTitleText = &Child<Text>(stage, "Title");
        model_.holdButtonText = &Child<Text>(stage, "HoldLabel");
        model_.claimDescriptionText = &Child<Text>(stage, "Description");
        model_.claimInfoText = &Child<Text>(stage, "Info");
        model_.buttonPulseImage = &Child<Image>(stage, "Pulse");
        model_.buttonPulseImage->GetGameObject().GetRectTransform()->SetSizeDelta({220, 56});
        model_.koiClaimLeftPatternImage = &Child<Image>(stage, "Left");
        model_.koiClaimRightPatternImage = &Child<Image>(stage, "Right");
        Image& button = Child<Image>(stage, "AddToPond");
        button.SetColor({0.84f, 1, 0.6f, 1});
        model_.addToPondButton = {&button, &Child<Text>(button.GetGameObject(), "Label"), button.GetGameObject().GetRectTransform()};
        model_.buttonEaseIn = AnimationPreset(Platform::Tween::Ease::OutQuad, 0.5f);
        model_.bubbleKoiSkeletonGraphic = bubble_->koiSkeletonGraphic;
        // Records which text the animation asks for: the hold sends 0 and the extra charge adds 1,
        // so the list also shows a missing or doubled call.
        model_.claimTextChangeAction = [this](int index) { textChanges_.push_back(index); };
        model_.onOpeningCompleted = [this] { openedAt_ = elapsed_; };
        model_.koiBubbleVFXController = bubble_;
        model_.parentRectTransform = canvas_->GetRectTransform();
        // These start clear, so an alpha above 0 later on can only come from the animation.
        for (Graphic* hidden : std::vector<Graphic*>{model_.frontOverlayImage, model_.midOverlayImage, model_.claimInfoText,
                                                     model_.claimTitleText, model_.holdButtonText}) {
            hidden->SetColor({1, 1, 1, 0});
        }
        // Runs one update without moving time, so elapsed_ still matches at 0.
        Step(0);
    }
    // Makes a named object under the parent, keeping its local placement. When T is RectTransform
    // itself the existing one is returned, as AddComponent would ask for a second.
    template <class T>
    static T& Child(GameObject& parent, const char* name) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(&parent, false);
        if (object.GetRectTransform() == nullptr) object.AddComponent<RectTransform>();
        if constexpr (std::is_same_v<T, RectTransform>) {
            return *object.GetRectTransform();
        } else {
            return object.AddComponent<T>();
        }
    }
    static ParticleSystem& Effect(GameObject& parent, const char* name, ParticleSystemRenderer** renderer) {
        auto& system = Child<ParticleSystem>(parent, name);
        // With playing on awake turned off, IsPlaying in a test means the animation started the
        // effect.
        system.main.playOnAwake = false;
        auto& drawn = system.GetGameObject().AddComponent<ParticleSystemRenderer>();
        // Each effect gets a material of its own, so fading the charge cannot change the alpha
        // read from the ripple.
        drawn.SetSharedMaterial(std::make_shared<Material>(name));
        if (renderer != nullptr) *renderer = &drawn;
        return system;
    }
    // Counts real time, which runs on while the game is slowed. A time already passed does
    // nothing. Steps of 0.005 s let a check land just after an end, as 3.155 s does for a 0.15 s
    // fade begun at 3 s.
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.005);
            elapsed_ += 0.005;
        }
    }
    // The animation opened and settled, then a hold started.
    Platform::Tween::Sequence OpenAndHold() {
        animation_->AnimateClaimPopupOpening(model_);
        // The opening is over at 1.25 s, so by 2 s none of its tweens still write to what the hold
        // changes. The hold's sequence is returned so that a test can kill it for a release.
        StepTo(2);
        return animation_->AnimateKoiClaimHold(model_);
    }
    float ChargeSpeed() const { return model_.chargeVFX->main.simulationSpeed; }
    // Needs the opening to have run, because that is what creates the material.
    Color KoiFill() const { return animation_->KoiSkeletonMaterial()->GetColor(Anim::FILL_COLOR); }
    static void ExpectColor(Color a, Color b) {
        EXPECT_NEAR(a.r, b.r, 1e-3f);
        EXPECT_NEAR(a.g, b.g, 1e-3f);
        EXPECT_NEAR(a.b, b.b, 1e-3f);
        EXPECT_NEAR(a.a, b.a, 1e-3f);
    }
    float TimeScale() { return static_cast<float>(App().TimeScale()); }

    GameObject* canvas_ = nullptr;
    KoiBubbleVFXController* bubble_ = nullptr;
    std::shared_ptr<Material> koiGraphicMaterial_;
    DailyQuestPanelKoiClaimAnimationModel model_;
    // Held by pointer so that a test can destroy the animation in the middle of a completion.
    std::unique_ptr<DailyQuestPanelAnimation> animation_ = std::make_unique<DailyQuestPanelAnimation>();
    std::vector<int> textChanges_;
    // Stays at -1 until the opening reports its end, which lets a test check that it has not done
    // so yet.
    double openedAt_ = -1;
    double elapsed_ = 0;
};

TEST_F(KoiClaimAnimationTest, TheOpeningGivesTheKoiItsOwnMaterialGrowsTheBubbleAndOpensWithoutAGlowOverlay) {
    animation_->AnimateClaimPopupOpening(model_);
    const auto koi = animation_->KoiSkeletonMaterial();
    ASSERT_NE(koi, nullptr);
    EXPECT_NE(koi, koiGraphicMaterial_) << "a copy of the graphic's material";
    EXPECT_EQ(bubble_->koiSkeletonGraphic->material, koi);
    // The copy is set up while the opening is being built, so its colour and queue can be read
    // before any step.
    EXPECT_EQ(koi->GetColor(Anim::COLOR), (Color{1, 1, 1, 0.7f}));
    EXPECT_EQ(koi->RenderQueue(), Anim::KOI_BEHIND_RENDER_QUEUE);
    EXPECT_EQ(model_.rearOverlayImage->GetRectTransform()->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(animation_->HoldDuration(), 3.5f);
    StepTo(1.2);
    EXPECT_LT(openedAt_, 0) << "the UI part runs 1.25 s";
    StepTo(1.3);
    // The callback runs inside Step, before elapsed_ is moved on, so an end at 1.25 s is noted one
    // step early as about 1.245; the tolerance covers two steps.
    EXPECT_NEAR(openedAt_, 1.25, 0.011);
    EXPECT_NEAR(model_.koiBubbleRt->LocalScale().x, Anim::BUBBLE_CLAIM_SCALE, 1e-4f);
    EXPECT_NEAR(model_.koiRt->LocalScale().x, 0.15f, 1e-4f);
    EXPECT_NEAR(model_.rearOverlayImage->GetColor().a, 0.35f, 1e-4f);
    EXPECT_NEAR(model_.midOverlayImage->GetColor().a, 0.7f, 1e-4f);
    EXPECT_NEAR(model_.claimFadePanel->GetColor().a, 0.55f, 1e-4f) << "from 0 back to its own alpha";
    EXPECT_NEAR(model_.holdButtonText->GetColor().a, 1.0f, 1e-4f);
    ExpectColor(KoiFill(), Anim::_KoiClaimColor);
    EXPECT_NEAR(bubble_->GetMaterialInstance()->GetFloat(Anim::VISIBILITY), 0.6f, 1e-4f);
    EXPECT_NEAR(bubble_->GetMaterialInstance()->GetFloat(Anim::HIGHLIGHT_INTENSITY), 2.0f, 1e-4f);
    EXPECT_EQ(FindObjectOfType<BackgroundGlowVFXController>(), nullptr) << "no background glow template, no overlay";
}

TEST_F(KoiClaimAnimationTest, WithABackgroundGlowTemplateTheOpeningPlacesTheGlowOverlayFirst) {
    const VFXConfig config = VFXConfig::Load(App().Content());
    ASSERT_NE(config.backgroundEndgameGlowVFXController, nullptr);
    // The one model field the previous test leaves unset; with it the opening makes an overlay.
    model_.backgroundGlowVFXController = config.backgroundEndgameGlowVFXController;
    animation_->AnimateClaimPopupOpening(model_);
    auto* glow = FindObjectOfType<BackgroundGlowVFXController>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetGameObject().Parent(), canvas_);
    // Index 0 puts the glow ahead of the stage and the fade panel among the canvas's children,
    // although it is created after them.
    EXPECT_EQ(glow->GetGameObject().SiblingIndex(), 0);
}

// A release before half the hold: the popup starts no extra charge; the cancel brings everything
// down within 0.15 to 0.35 s and gives the koi back its captured scale and the claim colour.
TEST_F(KoiClaimAnimationTest, ReleasingBeforeHalfTheHoldBringsTheChargeDownAndTheKoiBack) {
    const Platform::Tween::Sequence hold = OpenAndHold();
    // The hold captures the koi's scale when it starts, here the 0.15 left by the opening. The
    // cancel returns to this value, so it must be taken before the koi grows.
    const Vector2 captured = animation_->InitialKoiScale();
    EXPECT_NEAR(captured.x, 0.15f, 1e-4f);
    EXPECT_TRUE(model_.chargeVFX->IsPlaying());
    EXPECT_TRUE(model_.chargeVFX->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(model_.rippleVFX->main.simulationSpeed, 0.6f);
    StepTo(3);   // a second of holding
    // One second in is short of the halfway point at 3.75 s, and no extra charge was started, so
    // only text 0 has been asked for.
    EXPECT_EQ(textChanges_, (std::vector<int>{0}));
    EXPECT_GT(model_.frontOverlayImage->GetColor().a, 0.0f);
    EXPECT_GT(KoiFill().r, Anim::_KoiClaimColor.r) << "filling white";
    EXPECT_GT(model_.bubbleImageRt->LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(ChargeSpeed(), 1.0f);

    // Kill is called on a copy because hold is const; the copy stands for the same sequence. It
    // has to stop before the cancel starts, or both would write the same scales and colours.
    Platform::Tween::Sequence(hold).Kill();
    const Platform::Tween::Sequence cancel = animation_->AnimateKoiClaimCancelled(model_);
    // Set as the cancel is built, with no step in between.
    EXPECT_EQ(bubble_->koiSkeletonGraphic->material->GetColor(Anim::COLOR), (Color{1, 1, 1, 0.5f}));
    StepTo(3.1);
    EXPECT_GT(model_.claimInfoText->GetColor().a, 0.0f) << "the info text takes 0.35 s";
    // 0.155 s after the release, one step past the short fades, while the info text still has
    // about 0.2 s to go.
    StepTo(3.155);
    EXPECT_EQ(model_.frontOverlayImage->GetColor().a, 0.0f);
    EXPECT_NEAR(model_.bubbleImageRt->LocalScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(model_.koiRt->LocalScale().x, captured.x, 1e-4f);
    EXPECT_NEAR(model_.koiRt->LocalScale().y, captured.y, 1e-4f);
    EXPECT_NEAR(model_.chargeVFXRenderer->GetMaterial()->MainColor().a, 0.0f, 1e-4f);
    EXPECT_FALSE(model_.chargeVFX->IsAlive()) << "stopped and cleared";
    StepTo(3.36);
    EXPECT_EQ(model_.claimInfoText->GetColor().a, 0.0f);
    ExpectColor(KoiFill(), Anim::_KoiClaimColor);
    EXPECT_FALSE(cancel.IsActive());
}

TEST_F(KoiClaimAnimationTest, ReleasingAfterTheExtraChargeAlsoBringsTheChargeSpeedBackToOne) {
    const Platform::Tween::Sequence hold = OpenAndHold();
    const Vector2 captured = animation_->InitialKoiScale();
    // The animation does not start the extra charge by itself; the caller does so at half the
    // hold, and this test stands in for the caller.
    StepTo(3.75);   // half the hold
    const Platform::Tween::Sequence extra = animation_->AnimateKoiClaimExtraCharge(model_);
    // One second into the extra charge, with the hold still running beside it.
    StepTo(4.75);
    EXPECT_EQ(textChanges_, (std::vector<int>{0, 1}));
    EXPECT_GT(ChargeSpeed(), 2.0f) << "speeding up toward 3.5";
    EXPECT_GT(model_.koiRt->LocalScale().x, captured.x * 1.05f) << "toward 1.3 times its captured scale";
    EXPECT_GT(model_.bubbleImageRt->LocalScale().x, 1.3f);

    // Both sequences are running here, so both must be killed before the cancel takes over.
    Platform::Tween::Sequence(hold).Kill();
    Platform::Tween::Sequence(extra).Kill();
    animation_->AnimateKoiClaimCancelled(model_);
    // The release was at 4.75 s, so this is again 0.155 s later, time enough for the charge speed
    // as well as the scales.
    StepTo(4.905);
    EXPECT_NEAR(ChargeSpeed(), 1.0f, 1e-4f);
    EXPECT_NEAR(model_.koiRt->LocalScale().x, captured.x, 1e-4f);
    EXPECT_EQ(model_.frontOverlayImage->GetColor().a, 0.0f);
    StepTo(5.1);
    EXPECT_EQ(model_.claimInfoText->GetColor().a, 0.0f);
    ExpectColor(KoiFill(), Anim::_KoiClaimColor);

    // A new hold after the cancel starts the charge afresh.
    animation_->AnimateKoiClaimHold(model_);
    // The cancel left the charge stopped and its material clear. The new hold has to restore alpha
    // and play at once, since no step is taken before these checks.
    EXPECT_FLOAT_EQ(ChargeSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(model_.chargeVFXRenderer->GetMaterial()->MainColor().a, 1.0f);
    EXPECT_TRUE(model_.chargeVFX->IsPlaying());
}

// Holding to the end: the game slows to 0.2 over 0.3 s and, 0.425 s of game time in, comes back to
// the scale it had when the completion was built (here 0.8, not 1).
TEST_F(KoiClaimAnimationTest, HoldingToTheEndSlowsTheGameAFifthAndRestoresTheScaleReadAtBuild) {
    OpenAndHold();
    // The full 3.5 s of the hold have now passed.
    StepTo(5.5);
    // Has to be set before the completion is built, as that is when the scale to return to is
    // read. Being neither 1 nor 0.2, it cannot be mistaken for a default.
    App().SetTimeScale(0.8);
    // Unlike the game's scale, the koi's own speed is not given back: the completion ends it at 1,
    // as checked near the end, not at 1.5.
    bubble_->koiSkeleton->TimeScale = 1.5f;
    const Platform::Tween::Sequence completion = animation_->AnimateClaimCompletion(model_);
    // Already true at build, before the scale has dropped, so the loop below can wait for it to
    // turn false.
    EXPECT_TRUE(animation_->IsTimeSlowed());
    EXPECT_FALSE(model_.chargeVFX->IsEmitting());
    EXPECT_EQ(model_.rippleVFXRenderer->GetMaterial()->MainColor().a, 0.0f);
    StepTo(5.51);
    EXPECT_TRUE(model_.explosionVFX->IsPlaying());
    EXPECT_TRUE(model_.explosionGlitterVFX->IsPlaying());
    EXPECT_TRUE(model_.explosionLensFlareVFX->IsPlaying());
    EXPECT_EQ(animation_->KoiSkeletonMaterial()->RenderQueue(), Anim::TRANSPARENT_RENDER_QUEUE);
    // Real time runs on; the sequence's game time lags it once the scale drops.
    float lowest = TimeScale();
    // Stays negative if the scale never comes back; the loop then gives up at 12 s and the
    // assertion after it fails.
    double restoredAt = -1;
    // At a scale of 0.2 a step of 0.005 s moves game time by 0.001 s, so the slow stretch takes
    // many steps. Sampling after each one catches the lowest value.
    while (elapsed_ < 12 && restoredAt < 0) {
        StepTo(elapsed_ + 0.005);
        lowest = std::min(lowest, TimeScale());
        if (!animation_->IsTimeSlowed()) restoredAt = elapsed_;
    }
    EXPECT_NEAR(lowest, Anim::SLOWED_TIME_SCALE, 1e-3f);
    ASSERT_GT(restoredAt, 0);
    EXPECT_FLOAT_EQ(TimeScale(), 0.8f) << "the value read at build";
    // 0.525 s of game time took far longer in real time.
    EXPECT_GT(restoredAt - 5.5, 1.2);
    EXPECT_GE(bubble_->GetMaterialInstance()->GetFloat(Anim::DISSOLVE_AMOUNT), 1.1f - 1e-4f);
    EXPECT_NEAR(model_.bubbleImageRt->LocalScale().x, 1.72f, 1e-4f);
    // At the restored scale of 0.8, five real seconds give four seconds of game time for the
    // texts, button and patterns to finish.
    StepTo(elapsed_ + 5);
    EXPECT_FALSE(completion.IsActive());
    EXPECT_NEAR(bubble_->koiSkeleton->TimeScale, 1.0f, 1e-4f) << "k back to 1";
    EXPECT_NEAR(model_.claimTitleText->GetColor().a, 1.0f, 1e-4f);
    EXPECT_NEAR(model_.claimDescriptionText->GetColor().a, 1.0f, 1e-4f);
    EXPECT_NEAR(model_.holdButtonText->GetColor().a, 0.0f, 1e-4f);
    EXPECT_NEAR(model_.addToPondButton.backgroundColorImage->GetColor().a, 1.0f, 1e-4f);
    EXPECT_NEAR(model_.buttonPulseImage->GetColor().a, 0.0f, 1e-4f) << "the pulse has flashed and gone";
    // The pulse started 220 wide, so it has grown by 40 while fading out.
    EXPECT_NEAR(model_.buttonPulseImage->GetGameObject().GetRectTransform()->SizeDelta().x, 260, 1e-3f);
    EXPECT_NEAR(model_.koiClaimLeftPatternImage->GetColor().a, 1.0f, 1e-4f);
    EXPECT_NEAR(model_.midOverlayImage->GetColor().a, 0.3f, 1e-4f);
    EXPECT_NEAR(model_.rippleVFXRenderer->GetMaterial()->MainColor().a, 1.0f, 1e-4f);
    ExpectColor(animation_->KoiSkeletonMaterial()->GetColor(Anim::COLOR), {1, 1, 1, 1});
}

// Mended: a completion whose animation goes while the game is slowed (its popup destroyed, its
// scene ended) would leave the whole game at a fifth of its speed; the animation puts it back.
TEST_F(KoiClaimAnimationTest, AnAnimationGoneWhileTheGameIsSlowedPutsTheTimeScaleBack) {
    OpenAndHold();
    StepTo(5.5);
    App().SetTimeScale(0.8);
    Platform::Tween::Sequence completion = animation_->AnimateClaimCompletion(model_);
    StepTo(6.2);
    // Makes sure the game really is slowed at this point; otherwise the check after the reset
    // would prove nothing.
    ASSERT_LT(TimeScale(), 0.3f);
    // The sequence goes first, so its own restoring step can no longer run and the return to 0.8
    // has to come from destroying the animation.
    completion.Kill();
    animation_.reset();
    EXPECT_FLOAT_EQ(TimeScale(), 0.8f);
    // Steps on past the point of destruction to show that nothing left behind changes the scale
    // again.
    StepTo(8);
    EXPECT_FLOAT_EQ(TimeScale(), 0.8f);
}

}  // namespace
}  // namespace Game
