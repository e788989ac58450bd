// The vase-repair scene's timelines over a vase of five pieces: the initial state by stage, the
// opening's first scales, a tap during the hover-in, the final stage's end, the zoom-out stopping
// the claim zoom-in, and the vase's gold glow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/animations/KintsugiBackgroundAnimation.h"
#include "game/animations/KintsugiShardView.h"
#include "game/animations/KintsugiVaseView.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using namespace Platform::Engine;

void ExpectScale(const GameObject& object, Vector3 expected) {
    const Vector3 scale = object.LocalScale();
    EXPECT_NEAR(scale.x, expected.x, 1e-4f);
    EXPECT_NEAR(scale.y, expected.y, 1e-4f);
    EXPECT_NEAR(scale.z, expected.z, 1e-4f);
}

// A vase "Moon" of five pieces (orientations alternating), each on the ground with its shadow and
// in its slot, the slots' places at (k, 2, 0), a skeleton with every animation the scene names.
class KintsugiAnimationTest : public Tests::GameFixture {
protected:
    KintsugiAnimationTest() {
        model_.foregroundTransform = &Rect("Foreground");
        model_.backgroundTransform = &Rect("Background");
        model_.vaseTransform = &Rect("Vase");
        model_.vaseParentTransform = &Rect("VaseParent");
        model_.panelMeshMaskLeft = &Rect("MaskLeft");
        model_.panelMeshMaskRight = &Rect("MaskRight");
        model_.vaseAnimationKeyword = "Moon";
        skeleton_ = &GameObject::Create("Skeleton").AddComponent<SkeletonAnimation>();
        for (int k = 1; k <= 5; ++k) {
            for (const char* name : {"MoonGlue/Initial_", "MoonGlue/Step_"}) skeleton_->AddAnimation(name + std::to_string(k), 1);
            skeleton_->AddAnimation("MoonGlue/Initial_0", 1);
        }
        skeleton_->AddAnimation("MoonCompleted", 1);
        skeleton_->AddAnimation("MoonGold", 2);
        model_.skeletonAnimation = skeleton_;
        for (int k = 0; k < 5; ++k) {
            model_.vasePieces.push_back(&Piece("Slot", k));
            model_.groundPieces.push_back(&Piece("Ground", k));
            model_.vaseShadowSprites.push_back(&Rect("Shadow").GetGameObject().AddComponent<Image>());
            model_.vasePlacementPositions.push_back({static_cast<float>(k), 2, 0});
        }
        model_.vaseMeshRenderer = &GameObject::Create("VaseMesh");
        model_.vaseCompletedIdleParticles = &GameObject::Create("CompletedIdle");
        model_.vaseMaterial = std::make_shared<Material>("Vase");
        model_.vaseMaterial->SetFloat(KintsugiBackgroundAnimation::OPACITY, 1);
        model_.kintsugiCompletedOrbMovementPreset.displacementDuration = 1;
        model_.kintsugiCompletedOrbMovementPreset.scaleDuration = 1;
        model_.piecePlacementHapticAction = Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ++haptics_; });
    }

    RectTransform& Rect(const char* name) { return GameObject::Create(name).AddComponent<RectTransform>(); }
    KintsugiPieceView& Piece(const char* name, int k) {
        RectTransform& root = Rect(name);
        auto& piece = root.GetGameObject().AddComponent<KintsugiPieceView>();
        piece.parentTransform = &root;
        RectTransform& picture = Rect("Sprite");
        picture.SetParent(&root.GetGameObject());
        piece.sprite = &picture.GetGameObject().AddComponent<Image>();
        piece.pieceOrientation = k % 2 == 0 ? 1 : -1;
        return piece;
    }
    KintsugiBackgroundAnimationModel At(int stage) {
        KintsugiBackgroundAnimationModel model = model_;
        model.stageIndex = stage;
        return model;
    }
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.005);
            elapsed_ += 0.005;
        }
    }

    KintsugiBackgroundAnimationModel model_;
    SkeletonAnimation* skeleton_ = nullptr;
    KintsugiBackgroundAnimation animation_;
    int haptics_ = 0;
    double elapsed_ = 0;
};

// Stage 0 or 1: nothing on the vase, every ground piece and shadow shown, "{keyword}Glue/Initial_{n}"
// with the stage unchanged; stage 3: the first two on the vase; from stage 6 the finished vase.
TEST_F(KintsugiAnimationTest, TheInitialStateShowsThePiecesPlacedBeforeTheStage) {
    struct Case {
        int stage;
        int placed;
        std::string animation;
    };
    for (const Case& c : {Case{0, 0, "MoonGlue/Initial_0"}, Case{1, 0, "MoonGlue/Initial_1"}, Case{3, 2, "MoonGlue/Initial_3"},
                          Case{6, 5, "MoonCompleted"}, Case{7, 5, "MoonCompleted"}}) {
        SCOPED_TRACE(c.stage);
        model_.vaseMeshRenderer->SetActive(true);
        animation_.SetAnimInitialState(At(c.stage));
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(model_.vasePieces[k]->GetGameObject().ActiveSelf(), k < c.placed) << k;
            EXPECT_EQ(model_.groundPieces[k]->GetGameObject().ActiveSelf(), k >= c.placed) << k;
            EXPECT_EQ(model_.vaseShadowSprites[k]->GetGameObject().ActiveSelf(), k >= c.placed) << k;
        }
        EXPECT_EQ(skeleton_->CurrentAnimation(), c.animation);
        EXPECT_EQ(model_.vaseMeshRenderer->ActiveSelf(), c.stage < 6);
        EXPECT_EQ(model_.vaseCompletedIdleParticles->ActiveSelf(), c.stage >= 6);
    }
}

// The opening sets the layers a little small at once and zooms them in.
TEST_F(KintsugiAnimationTest, TheOpeningStartsTheLayersAtNinetySixHundredthsOfTheirTargets) {
    animation_.AnimateBackgroundOpening(At(1));
    ExpectScale(model_.foregroundTransform->GetGameObject(), {1.008f, 1.008f, 0.96f});
    ExpectScale(model_.backgroundTransform->GetGameObject(), {0.5568f, 0.5568f, 0.96f});
    StepTo(1.8);
    ExpectScale(model_.foregroundTransform->GetGameObject(), KintsugiBackgroundAnimation::FOREGROUND_TARGET_SCALE);
    ExpectScale(model_.backgroundTransform->GetGameObject(), KintsugiBackgroundAnimation::BACKGROUND_TARGET_SCALE);
}

// A tap half-way through the hover-in (which runs from 1 s to 2 s): the piece's moves wait for its
// end, while the glue step and its haptic come 0.6 s after the tap; the piece lands in its slot.
TEST_F(KintsugiAnimationTest, ATapDuringTheHoverInGluesAfterSixTenthsAndMovesWhenTheHoverEnds) {
    animation_.SetAnimInitialState(At(2));
    animation_.AnimateStageIntro(At(2));
    StepTo(1.5);
    ASSERT_TRUE(animation_.PieceHover().IsActive());
    GameObject& root = model_.vasePieces[1]->GetGameObject();
    animation_.AnimateStageOutro(At(2));
    EXPECT_NEAR(animation_.PiecePlacement().Duration(), 0.5f + 0.6f + 2.5f, 0.03f) << "the moves wait for the hover-in's half second";
    EXPECT_FALSE(animation_.HoverIdle().IsActive());
    StepTo(2.08);
    EXPECT_EQ(haptics_, 0);
    EXPECT_EQ(skeleton_->CurrentAnimation(), "MoonGlue/Initial_2");
    StepTo(2.12);
    EXPECT_EQ(haptics_, 1);
    EXPECT_EQ(skeleton_->CurrentAnimation(), "MoonGlue/Step_2");
    StepTo(5.2);
    EXPECT_NEAR(root.LocalPosition().x, 1, 1e-3f);
    EXPECT_NEAR(root.LocalPosition().y, 2, 1e-3f);
    EXPECT_NEAR(model_.vaseMaterial->GetFloat(KintsugiBackgroundAnimation::OPACITY), 1, 1e-6f) << "only the last stage fades the vase";
}

// The zoom-out stops a claim zoom-in still running and brings the layers back to their targets.
TEST_F(KintsugiAnimationTest, TheZoomOutStopsARunningClaimZoomIn) {
    animation_.SetAnimInitialState(At(1));
    animation_.AnimateStageIntro(At(1));
    StepTo(1.5);
    ASSERT_TRUE(animation_.ClaimZoomIn().IsActive());
    animation_.AnimateStageOutro(At(1));
    EXPECT_FALSE(animation_.ClaimZoomIn().IsActive());
    StepTo(4);
    ExpectScale(model_.foregroundTransform->GetGameObject(), KintsugiBackgroundAnimation::FOREGROUND_TARGET_SCALE);
    ExpectScale(model_.vaseTransform->GetGameObject(), animation_.VaseTargetScale());
}

// The final stage: the vase fades from 0.6 s, the gold from the orb at 4.3 s (track 1), the masks
// off at the end, 9.25 s.
TEST_F(KintsugiAnimationTest, TheFinalStageEndsAtNinePointTwoFiveSeconds) {
    animation_.SetAnimInitialState(At(5));
    Platform::Tween::Sequence final = animation_.AnimateFinalStage(At(5));
    EXPECT_NEAR(final.Duration(), 9.25f, 0.01f);
    EXPECT_FALSE(model_.panelMeshMaskRight->GetGameObject().ActiveSelf());
    StepTo(0.9);
    EXPECT_TRUE(model_.panelMeshMaskLeft->GetGameObject().ActiveSelf());
    EXPECT_NEAR(model_.vaseMaterial->GetFloat(KintsugiBackgroundAnimation::OPACITY), 0, 1e-4f);
    EXPECT_EQ(skeleton_->CurrentAnimation(), "MoonGlue/Step_5");
    StepTo(4.32);
    EXPECT_EQ(skeleton_->TrackAnimation(1), "MoonGold");
    EXPECT_EQ(skeleton_->CurrentAnimation(), "MoonGlue/Step_5") << "the gold plays over the glue";
    StepTo(9.3);
    EXPECT_FALSE(final.IsActive());
    EXPECT_FALSE(model_.panelMeshMaskLeft->GetGameObject().ActiveSelf());
}

// The glow writes the fill into the gold material; a glow started during another starts again from
// the fill reached and ends at the default fill.
TEST_F(KintsugiAnimationTest, AGlowStartedDuringAnotherRestartsFromTheCurrentFill) {
    KintsugiVaseView vase;
    auto material = std::make_shared<Material>("Gold");
    vase.glow->material = material;
    vase.glow->defaultFill = 0.1f;
    vase.SetMaterialValues(0.3f, material.get());
    EXPECT_FLOAT_EQ(material->GetFloat(KintsugiVaseView::FILL_PHASE), 0.3f);
    EXPECT_FLOAT_EQ(material->GetFloat(KintsugiVaseView::FILL_ALPHA), 0.7f);
    vase.SetMaterialValues(0, material.get());
    vase.AnimateVaseGlowMaterial();
    StepTo(0.5);
    const float reached = material->GetFloat(KintsugiVaseView::FILL_PHASE);
    EXPECT_NEAR(reached, 0.25f, 0.02f);
    vase.AnimateVaseGlowMaterial();
    StepTo(0.51);
    EXPECT_NEAR(material->GetFloat(KintsugiVaseView::FILL_PHASE), reached, 0.02f) << "from the fill reached, not from 0";
    StepTo(4.6);
    EXPECT_FLOAT_EQ(material->GetFloat(KintsugiVaseView::FILL_PHASE), 0.1f);
    EXPECT_FLOAT_EQ(material->GetFloat(KintsugiVaseView::FILL_ALPHA), 0.9f);
    KintsugiVaseView copy = vase.Instance();
    EXPECT_NE(copy.glow, vase.glow) << "a scene's copy glows on its own";
}

}  // namespace
}  // namespace Game
