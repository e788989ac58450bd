// The daily popup's orbs: the progress orb lights the owl's pattern (and, without a claim, dims it
// again by 5.1 s), the claim's card orb rises and dims the pattern from the emission it found, and
// the collect flies the orb into the collection button at max(0.75, 0.4 + D, 0.65 + S).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "game/animations/DailyPuzzleCardClaimOrbAnimation.h"
#include "game/animations/DailyPuzzleProgressOrbAnimation.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Progress = DailyPuzzleProgressOrbAnimation;
using Claim = DailyPuzzleCardClaimOrbAnimation;

// A model action that runs `run`.
Lanmere::Tandrel::ListenerList<void()> Act(std::function<void()> run) {
    // The result is a list of one listener, the form the models' action fields are given below.
    // Whatever `run` captures by reference must outlive the sequence that calls it.
    return Lanmere::Tandrel::ListenerList<void()>(Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(run), "test"));
}

// Each channel is compared on its own within 0.001, so a failure names the channel that is off,
// and `what` names the moment in the timeline.
void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

// An owl on a canvas (its mesh, its pattern with its own material) and a collection button four
// levels under the canvas, with the catalogue's orbs and effects.
class DailyPuzzleOrbAnimationTest : public Tests::GameFixture {
protected:
    DailyPuzzleOrbAnimationTest() : effects_(VFXConfig::Load(App().Content())), presets_(AnimationConfig::Load(App().Content())) {
        // This static call acts on state beyond this fixture, so it comes before the scene is
        // built.
        VFXController::ResetForTests();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        owl_ = &Part(canvas, "Owl", {0, 30});
        // The mesh starts hidden so that finding it active after the claim proves that the claim
        // showed it.
        mesh_ = &Part(owl_->GetGameObject(), "Mesh", {0, 0}).GetGameObject();
        mesh_->SetActive(false);
        pattern_ = &Part(owl_->GetGameObject(), "Pattern", {0, -33}).GetGameObject().AddComponent<Image>();
        // One material is shared by the pattern and by both models' owlPatternMaterial. Emission()
        // can therefore read what the animations wrote without going through the image.
        material_ = std::make_shared<Material>("OwlPattern");
        pattern_->SetMaterial(material_);
        cardCentre_ = &Part(owl_->GetGameObject(), "CardCentre", {0, -10});
        // Panel, Interface and Corner all sit at offset 0, so (150, 380) is the only offset on the
        // way from the canvas to the button.
        RectTransform& panel = Part(canvas, "Panel", {0, 0});
        RectTransform& interface = Part(panel.GetGameObject(), "Interface", {0, 0});
        RectTransform& corner = Part(interface.GetGameObject(), "Corner", {0, 0});
        button_ = &Part(corner.GetGameObject(), "CollectionButton", {150, 380});
    }

    // The parent is set first, so that the anchors and the position apply under the parent the
    // rect keeps. With both anchors at (0.5, 0.5), `at` is an offset from the parent's centre.
    static RectTransform& Part(GameObject& parent, const char* name, Vector2 at) {
        GameObject& object = GameObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&parent);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition(at);
        return rect;
    }

    // isClaim picks the ending: false gives the 5.1 s timeline that goes dark again, true the 3.35
    // s one that stays lit. The actions capture the fixture, so the model must not be played after
    // the test ends.
    std::shared_ptr<DailyPuzzleProgressOrbAnimationModel> ProgressModel(bool isClaim) {
        auto model = std::make_shared<DailyPuzzleProgressOrbAnimationModel>();
        model->cameraOwlFocusAction = Act([this] { ++cameraMoves_; });
        model->maskedOrbVFXController = effects_.MaskedOrbVFXController();
        model->progressOrbAnimationPreset = presets_.dailyPuzzleOrbProgressAnimationPreset1;
        model->owlMeshObject = mesh_;
        model->owlPatternSpriteRenderer = pattern_;
        model->owlParentTransform = owl_;
        model->orbStoneHitVFXController = effects_.OrbStoneHitVFXController();
        model->isClaim = isClaim;
        model->owlPatternMaterial = material_;
        model->hapticFeedbackAction = Act([this] { ++haptics_; });
        return model;
    }

    // The camera and haptic actions raise the same counters as ProgressModel's. A test that plays
    // several animations has to compare against counts taken just before the one it checks.
    std::shared_ptr<DailyPuzzleCardClaimOrbAnimationModel> ClaimModel() {
        auto model = std::make_shared<DailyPuzzleCardClaimOrbAnimationModel>();
        model->cameraClaimAscendAction = Act([this] { ++cameraMoves_; });
        model->cardOrbVFXController = effects_.CardOrbVFXController();
        model->cardClaimOrbAnimationPreset = presets_.dailyPuzzleCardClaimOrbAnimationPreset;
        model->owlMeshObject = mesh_;
        model->owlPatternSpriteRenderer = pattern_;
        model->orbStoneRevealVFXController = effects_.OrbStoneHitVFXController();
        model->cardClaimOrbTrail = effects_.CardClaimOrbTrailVFXController();
        model->owlPatternMaterial = material_;
        model->hapticFeedbackAction = Act([this] { ++haptics_; });
        return model;
    }

    // The progress and the claim both drive this one float, so a single reader serves for both.
    float Emission() const { return material_->GetFloat(Progress::EMISSION_POWER); }

    // Frames of 10 ms until `seconds` have passed since the clock's last restart.
    void StepTo(double seconds) {
        // Adding 0.01 repeatedly may land a hair under the target, and the 1e-9 slack keeps that
        // from costing an extra frame. From 0.01, StepTo(0.8) runs 79 frames; a time already
        // reached runs none.
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }
    // Only the test's clock goes back to 0. Running sequences and the counters carry on, so this
    // belongs right before the call whose times are to be measured.
    void Restart() { elapsed_ = 0; }

    VFXConfig effects_;
    AnimationConfig presets_;
    RectTransform* owl_ = nullptr;
    GameObject* mesh_ = nullptr;
    Image* pattern_ = nullptr;
    std::shared_ptr<Material> material_;
    RectTransform* cardCentre_ = nullptr;
    RectTransform* button_ = nullptr;
    int cameraMoves_ = 0;
    int haptics_ = 0;
    double elapsed_ = 0;
};

TEST_F(DailyPuzzleOrbAnimationTest, AProgressWithoutAClaimLightsThePatternAndDimsItAgainBy5Point1Seconds) {
    // The Progress object is a temporary that is gone after this statement, so the sequence has to
    // play without it. The dark colour and zero emission are checked before any frame, which means
    // the call itself sets them.
    Platform::Tween::Sequence sequence = Progress().AnimateDailyPuzzleProgressOrb(ProgressModel(false));
    ExpectColor(pattern_->GetColor(), Progress::PATTERN_DARK, "dark at the call");
    EXPECT_FLOAT_EQ(Emission(), 0);
    EXPECT_NEAR(sequence.Duration(), 5.1f, 1e-3f);
    auto* orb = owl_->GetGameObject().GetComponentInChildren<OrbVFXController>();
    ASSERT_NE(orb, nullptr) << "the orb hangs from the owl";
    // The reference can tell that the orb was destroyed, which the raw pointer can't. `orb` is
    // last read at 0.8 s; after that only `orbRef` is used.
    const ObjectRef<OrbVFXController> orbRef(orb);
    EXPECT_GT(orb->GetGameObject().Position().x, owl_->GetGameObject().Position().x + 300) << "it comes from the right";
    StepTo(0.01);
    EXPECT_EQ(cameraMoves_, 1) << "the camera moves onto the owl as the sequence starts";
    StepTo(0.8);   // past D = 0.75: on the stone, the burst shown with the haptic
    EXPECT_NEAR(orb->GetGameObject().Position().x, owl_->GetGameObject().Position().x, 0.5f);
    EXPECT_EQ(haptics_, 1);
    // The light starts at 2.85 s and takes 0.5 s, so it is complete at 3.35 s; the extra 0.02
    // leaves two frames of margin.
    StepTo(2.85 + 0.5 + 0.02);
    ExpectColor(pattern_->GetColor(), Progress::PATTERN_LIT, "lit after 0.5 s of light");
    EXPECT_NEAR(Emission(), 1, 1e-3f);
    StepTo(5.12);
    ExpectColor(pattern_->GetColor(), Progress::PATTERN_DARK, "dark again at 5.1 s");
    EXPECT_NEAR(Emission(), 0, 1e-3f);
    EXPECT_FALSE(orbRef) << "the orb is gone at the end";
}

TEST_F(DailyPuzzleOrbAnimationTest, AClaimsProgressStaysLitAndTheClaimDimsItFromEmissionOneAt2Point2Seconds) {
    Platform::Tween::Sequence progress = Progress().AnimateDailyPuzzleProgressOrb(ProgressModel(true));
    // Without the dimming the sequence ends at 3.35 s instead of 5.1 s.
    EXPECT_NEAR(progress.Duration(), 2.85f + 0.5f, 1e-3f);
    // 4.0 s is 0.65 s past the sequence's end, so this shows the lit state lasting, not a passing
    // value.
    StepTo(4.0);
    ExpectColor(pattern_->GetColor(), Progress::PATTERN_LIT, "a claim keeps the pattern lit");
    EXPECT_NEAR(Emission(), 1, 1e-3f);

    int orbSounds = 0;
    int appearSounds = 0;
    // The progress is over by now, and the claim's times below count from its own call.
    Restart();
    // The first action is the orb's sound, due as the orb shows; the second is the later appear
    // sound. Both count into locals of this test, which must stay alive while the sequence is
    // stepped.
    auto [sequence, orb] = Claim().AnimateDailyPuzzleCardClaimOrb(ClaimModel(), Act([&orbSounds] { ++orbSounds; }),
                                                                  Act([&appearSounds] { ++appearSounds; }));
    ASSERT_NE(orb, nullptr) << "the claim answers its card orb";
    EXPECT_TRUE(mesh_->ActiveSelf()) << "the owl's mesh shows";
    EXPECT_EQ(orb->GetGameObject().Parent(), mesh_->Parent()) << "the orb hangs from the mesh's parent";
    EXPECT_FALSE(orb->GetGameObject().ActiveSelf()) << "hidden until 2 s";
    StepTo(1.99);
    EXPECT_FALSE(orb->GetGameObject().ActiveSelf());
    EXPECT_EQ(orbSounds, 0);
    StepTo(2.19);
    EXPECT_TRUE(orb->GetGameObject().ActiveSelf());
    EXPECT_EQ(orbSounds, 1);
    EXPECT_NEAR(Emission(), 1, 1e-3f) << "the pattern waits at its emission until 2.2 s";
    // 2.5 s lies inside the fade from 2.2 s to 2.8 s. Strict bounds on both sides rule out a jump
    // to 0 without fixing the easing curve.
    StepTo(2.5);
    EXPECT_LT(Emission(), 1);
    EXPECT_GT(Emission(), 0);
    StepTo(2.82);
    EXPECT_NEAR(Emission(), 0, 1e-3f);
    ExpectColor(pattern_->GetColor(), Progress::PATTERN_DARK, "dimmed by 2.8 s");
    // The 7 is in the owl's world units; dividing by the reference scale turns it into the units
    // that Position() gives here.
    EXPECT_NEAR(orb->GetGameObject().Position().y - owl_->GetGameObject().Position().y, 7 / BaseAnimation::REFERENCE_CANVAS_SCALE, 0.5f)
        << "it rose to (1.5, 7) of the owl's world";
    StepTo(7.25);
    EXPECT_EQ(appearSounds, 1);
    StepTo(8.0);
    // The orb is hidden through its material's visibility, not by being destroyed, because the
    // collect needs the same object afterwards.
    EXPECT_NEAR(orb->SlicedOrbMaterial()->GetFloat("_Visibility"), 0, 1e-3f) << "faded out for the card";
    EXPECT_TRUE(ObjectRef<CardOrbVFXController>(orb)) << "the orb lives on for the collect";
}

TEST_F(DailyPuzzleOrbAnimationTest, TheCollectFliesIntoTheButtonAtTAndTheCameraDescends1Point1SecondsLater) {
    // The three cases let each term of the maximum win once: max(0.75, 1.4, 1.15) = 1.4, then
    // max(0.75, 0.6, 0.7) = 0.75, then max(0.75, 0.6, 1.65) = 1.65.
    CurvedAnimationPreset preset;
    preset.displacementDuration = 1;
    preset.scaleDuration = 0.5f;
    EXPECT_FLOAT_EQ(Claim::CollectHitTime(preset), 1.4f);
    preset.displacementDuration = 0.2f;
    preset.scaleDuration = 0.05f;
    EXPECT_FLOAT_EQ(Claim::CollectHitTime(preset), 0.75f) << "never before 0.75 s";
    preset.scaleDuration = 1;
    EXPECT_FLOAT_EQ(Claim::CollectHitTime(preset), 1.65f);

    // The collect takes over the claim's orb, so a claim is played first, with no sounds, until
    // its orb has faded at 8 s.
    auto [claim, orb] = Claim().AnimateDailyPuzzleCardClaimOrb(ClaimModel(), {}, {});
    StepTo(8.0);
    ASSERT_NE(orb, nullptr);
    const ObjectRef<CardOrbVFXController> orbRef(orb);
    auto model = std::make_shared<DailyPuzzleCardCollectAnimationModel>();
    model->cardOrb = orb;
    // D = 1 and S = 0.5 give T = 1.4 as in the first case above, and the times below follow from
    // it: the end at 1.4 + 3.2 = 4.6 and the camera at 1.4 + 1.1 = 2.5.
    model->collectedOrbAnimationPreset.displacementDuration = 1;
    model->collectedOrbAnimationPreset.scaleDuration = 0.5f;
    model->collectionButtonTransform = button_;
    model->cardCenterReferenceTransform = cardCentre_;
    model->cameraClaimDescendAction = Act([this] { ++cameraMoves_; });
    model->collectionButtonOrbHitVFXController = effects_.CollectionIconHitVFXController();
    model->hapticFeedbackAction = Act([this] { ++haptics_; });
    // The size has to be read before the collect is called, since the call doubles it at once.
    const Vector2 sliced = Claim::SpriteSize(orb->SlicedOrbImage());
    // The claim has already used these counters, so the checks below look at the increase and not
    // at the totals.
    const int cameraBefore = cameraMoves_;
    const int hapticsBefore = haptics_;
    Restart();
    Platform::Tween::Sequence sequence = Claim().AnimateDailyPuzzleCardCollect(model);
    EXPECT_NEAR(sequence.Duration(), 4.6f, 1e-3f) << "T + 3.2";
    EXPECT_NEAR(orb->GetGameObject().Position().y, cardCentre_->GetGameObject().Position().y, 0.01f) << "it starts at the card's centre";
    EXPECT_NEAR(Claim::SpriteSize(orb->SlicedOrbImage()).x, sliced.x * 2, 1e-3f) << "its image twice its size";
    StepTo(0.6);
    // The 1 is an absolute size, not a ratio to `sliced`.
    EXPECT_NEAR(Claim::SpriteSize(orb->SlicedOrbImage()).x, 1, 1e-3f) << "back to size 1 by 0.5 s";
    // 1.38 and 1.42 stand two frames either side of T, which ties the orb's destruction and the
    // haptic to the same moment. From here on `orb` must not be dereferenced.
    StepTo(1.38);
    EXPECT_TRUE(orbRef);
    EXPECT_EQ(haptics_, hapticsBefore);
    StepTo(1.42);
    EXPECT_FALSE(orbRef) << "destroyed at T = 1.4";
    EXPECT_EQ(haptics_, hapticsBefore + 1);
    // The same two-frame bracket, now around T + 1.1 = 2.5 s.
    StepTo(2.48);
    EXPECT_EQ(cameraMoves_, cameraBefore);
    StepTo(2.52);
    EXPECT_EQ(cameraMoves_, cameraBefore + 1) << "the camera descends at 2.5 s";
}

}  // namespace
}  // namespace Game
