/*
 * Runs two gameplay effects frame by frame and checks their order: the orb of an extra word flying
 * to its button, and the moon that reveals several hinted cells. A shared fixture supplies the
 * canvas, the packaged effects and presets, and a 10 ms clock; each derived fixture builds the
 * model its animation reads. The tests find the spawned effects by searching the children of the
 * button or the canvas, so they depend on where the animations attach them. Most checks come in
 * pairs, just before and just after an expected moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/levels/Cell.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/ExtraWordAnimation.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/MultipleHintAnimation.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Action = BaseAnimationModel::Action;

// The material of a trail's band (its trail renderer or the line that draws it).
std::shared_ptr<Material> TrailMaterial(OrbVFXController& trail) {
    // Uses the trail renderer if there is one, otherwise the line renderer. With neither, a new
    // default material is returned, so callers need no null check, but it belongs to no trail.
    StripRenderer* band = trail.GetOrbTrailRenderer();
    if (band == nullptr) band = trail.GetOrbLineRenderer();
    return band != nullptr ? band->GetMaterial() : std::make_shared<Material>();
}

class GameplayFlightTest : public Tests::GameFixture {
protected:
    GameplayFlightTest()
        : effects_(VFXConfig::Load(App().Content())), presets_(AnimationConfig::Load(App().Content())) {
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
    }

    // Without a parent the object goes under the canvas. The false passed to SetParent keeps its
    // local placement instead of its world position.
    RectTransform& Rect(const char* name, Vector2 at, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(parent != nullptr ? parent : canvas_, false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({60, 60});
        rect.SetAnchoredPosition(at);
        return rect;
    }
    Cell& MakeCell(Vector2 at) {
        // Cells go under the board once a derived fixture has set it, and under the canvas until
        // then.
        Cell& cell = GameObject::Instantiate(BoardTemplates::MakeCellTemplate(), board_ != nullptr ? board_ : canvas_);
        cell.GetGameObject().SetActive(true);
        cell.rect().SetAnchoredPosition(at);
        return cell;
    }
    // Takes a length of time, unlike a time since the start. Adding 0.5 rounds to the nearest
    // frame; plain truncation could lose one when a division such as 0.28 / 0.01 comes out just
    // below 28.
    void Run(double seconds) { StepFrames(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }

    VFXConfig effects_;
    AnimationConfig presets_;
    GameObject* canvas_ = nullptr;
    GameObject* board_ = nullptr;
};

class ExtraWordAnimationTest : public GameplayFlightTest {
protected:
    ExtraWordAnimationTest() {
        preview_ = &Rect("Preview", {0, -200});
        button_ = &Rect("ExtraWordsButton", {150, 350});
        // The pivot starts off centre, so the 0.5 checked after the orb appears has to come from
        // the animation.
        button_->SetPivot({0, 1});
        icon_ = &Rect("Icon", {0, 0}, &button_->GetGameObject()).GetGameObject().AddComponent<Image>();
        // A colour with three different channels, none of them white, lets the tests see both the
        // flash to white and the return to the icon's own colour.
        icon_->SetColor({0.2f, 0.4f, 0.6f, 1});
        model_ = std::make_shared<ExtraWordAnimationModel>();
        model_->previewTransform = preview_;
        model_->extraWordsButtonTransform = button_;
        model_->extraWordsOrb = effects_.GameplayOrb();
        model_->extraWordsOrbMoveAnimationPreset = presets_.extraWordsOrbMoveAnimationPreset;
        model_->buttonHitParticleVFX = effects_.OrbIconHitExtraWords();
        model_->extraWordButtonIconImage = icon_;
    }

    // The search includes inactive objects, as the orb exists but stays inactive until the
    // caller's delay ends.
    OrbVFXController* Orb() const { return button_->GetGameObject().GetComponentInChildren<OrbVFXController>(true); }
    // Counts the button's direct children that carry a VFX controller other than an orb's, so
    // neither the flying orb nor the icon is taken for a burst.
    int Bursts() const {
        int count = 0;
        for (GameObject* child : button_->GetGameObject().Children()) {
            if (child->GetComponent<VFXController>() != nullptr && child->GetComponent<OrbVFXController>() == nullptr) ++count;
        }
        return count;
    }
    float Flight() const { return model_->extraWordsOrbMoveAnimationPreset.displacementDuration; }

    RectTransform* preview_ = nullptr;
    RectTransform* button_ = nullptr;
    Image* icon_ = nullptr;
    std::shared_ptr<ExtraWordAnimationModel> model_;
    ExtraWordAnimation animation_;
};

TEST_F(ExtraWordAnimationTest, TheOrbShowsHalfAUnitAboveThePreviewWhenTheCallersDelayEnds) {
    // The delay is set on the returned sequence, after the orb has been created. The orb is
    // therefore found and placed before any frame runs, and only its activation waits.
    animation_.AnimateExtraWordAnimation(model_).SetDelay(0.3f);
    OrbVFXController* orb = Orb();
    ASSERT_NE(orb, nullptr);
    EXPECT_FALSE(orb->GetGameObject().ActiveSelf());
    const Vector3 at = orb->GetGameObject().Position();
    const Vector3 preview = preview_->GetGameObject().Position();
    EXPECT_FLOAT_EQ(at.x, preview.x);
    EXPECT_FLOAT_EQ(at.y, preview.y + 0.5f);
    EXPECT_FLOAT_EQ(orb->lineRenderer != nullptr ? orb->lineRenderer->widthMultiplier : 0.4f, 0.4f);
    EXPECT_FLOAT_EQ(orb->GetOrbMeshRenderer()->GetGameObject().LocalScale().x, 40);
    // The two runs reach 0.28 s and 0.32 s, on either side of the 0.3 s delay.
    Run(0.28);
    EXPECT_FALSE(orb->GetGameObject().ActiveSelf());
    Run(0.04);
    EXPECT_TRUE(orb->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(button_->Pivot().x, 0.5f);
}

TEST_F(ExtraWordAnimationTest, TheOrbGoesAtTheHitBeforeTheBurstAndTheIconFlashesWhiteAndBack) {
    int hits = 0;
    // The checks inside the callback see the moment of the hit itself: the orb is still there and
    // no burst has been added. The count of one afterwards shows that they did run.
    model_->onOrbHitSound = Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&] {
        ++hits;
        EXPECT_NE(Orb(), nullptr);
        EXPECT_EQ(Bursts(), 0);
    }, "Hit"));
    animation_.AnimateExtraWordAnimation(model_);
    Run(Flight() + 0.02);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Orb(), nullptr);
    EXPECT_EQ(Bursts(), 1);
    // Now 0.21 s after the flight's end, with the icon near white; the next run reaches 0.76 s
    // after it, when the icon's own colour is back.
    Run(0.19);
    EXPECT_NEAR(icon_->GetColor().r, 1, 0.02f);
    Run(0.55);
    EXPECT_NEAR(icon_->GetColor().r, 0.2f, 1e-4);
    EXPECT_NEAR(icon_->GetColor().b, 0.6f, 1e-4);
}

class MultipleHintAnimationTest : public GameplayFlightTest {
protected:
    MultipleHintAnimationTest() {
        // Has to be set before the loop, because MakeCell puts the cells under the board only if
        // it is already there. The cells stand at x = -100, 0 and 100.
        board_ = &Rect("Board", {0, 100}).GetGameObject();
        for (int i = 0; i < 3; ++i) cells_.push_back(&MakeCell({-100.0f + 100.0f * static_cast<float>(i), 0}));
        model_ = std::make_shared<MultipleHintAnimationModel>();
        model_->moonVFX = effects_.moonVFXController != nullptr ? effects_.moonVFXController->GetComponent<MoonVFXController>()
                                                                : nullptr;
        model_->hintAnimationParent = canvas_->GetRectTransform();
        model_->hintCellVFX = effects_.CellHintVFX();
        model_->moonTrailParticleVFX = effects_.MoonTrailVFXController();
        model_->moonTrailVFX = effects_.MoonTrailOrbVFXController();
        model_->cellsToHint = cells_;
    }

    std::vector<bool> Hinted() const {
        std::vector<bool> hinted;
        for (const Cell* cell : cells_) hinted.push_back(cell->hinted);
        return hinted;
    }
    // Looks only at the canvas's direct children and keeps their order, whether or not they are
    // active.
    std::vector<OrbVFXController*> Trails() const {
        std::vector<OrbVFXController*> trails;
        for (GameObject* child : canvas_->Children()) {
            if (auto* trail = child->GetComponent<OrbVFXController>()) trails.push_back(trail);
        }
        return trails;
    }
    bool MoonAlive() const { return canvas_->GetComponentInChildren<MoonVFXController>() != nullptr; }

    std::vector<Cell*> cells_;
    std::shared_ptr<MultipleHintAnimationModel> model_;
    MultipleHintAnimation animation_;
};

TEST_F(MultipleHintAnimationTest, ThreeCellsAreRevealedTwelveHundredthsApartAndTheCompletionRunsOnceWithTheFirst) {
    ASSERT_NE(model_->moonVFX, nullptr);
    std::vector<double> completions;
    double now = 0;
    // The recorded value is the time before the current run, as runTo moves now forward only after
    // its frames; the test uses just the number of entries.
    model_->onCompleteCallback =
        Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&] { completions.push_back(now); }, "Complete"));
    animation_.AnimateMultipleHint(model_);
    // Taken before the first frame, so all three trails already exist when the call returns. The
    // pointers are used only up to 2.37 s, before the trails are destroyed.
    const std::vector<OrbVFXController*> trails = Trails();
    ASSERT_EQ(trails.size(), 3u);
    auto animColor = [&](int i) { return TrailMaterial(*trails[static_cast<std::size_t>(i)])->GetFloat("_AnimColor"); };
    // Takes a time since the start and runs the difference, so the targets have to go up. Steps of
    // whole hundredths keep the rounding in Run from drifting.
    auto runTo = [&](double t) {
        Run(t - now);
        now = t;
    };
    runTo(1.33);  // the first trail 0.08 s into its fall: its colour still off
    EXPECT_FLOAT_EQ(animColor(0), 0);
    runTo(1.56);  // 0.31 s in: on
    EXPECT_NEAR(animColor(0), 1, 1e-4);
    runTo(1.64);  // 0.39 s in: still on
    EXPECT_NEAR(animColor(0), 1, 1e-4);
    runTo(2.04);
    EXPECT_EQ(Hinted(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(completions.empty());
    // The first trail starts at 1.25 s and its cell is revealed 0.8 s later, at about 2.05 s. The
    // others follow at about 2.17 s and 2.29 s, and each pair of checks stands around one of these
    // times.
    runTo(2.06);
    EXPECT_EQ(Hinted(), (std::vector<bool>{true, false, false}));
    ASSERT_EQ(completions.size(), 1u);
    runTo(2.16);
    EXPECT_EQ(Hinted(), (std::vector<bool>{true, false, false}));
    runTo(2.18);
    EXPECT_EQ(Hinted(), (std::vector<bool>{true, true, false}));
    runTo(2.28);
    EXPECT_EQ(Hinted(), (std::vector<bool>{true, true, false}));
    runTo(2.30);
    EXPECT_EQ(Hinted(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(completions.size(), 1u);
    runTo(2.37);  // the first trail 1.12 s in: off again
    EXPECT_NEAR(animColor(0), 0, 1e-4);
    // The moon outlives the last reveal by more than two seconds; by 4.62 s both it and the trails
    // have left the canvas.
    runTo(4.57);
    EXPECT_TRUE(MoonAlive());
    runTo(4.62);
    EXPECT_FALSE(MoonAlive());
    EXPECT_TRUE(Trails().empty());
}

}  // namespace
}  // namespace Game
