/*
 * Plays the hint animations on a small canvas and checks when the orb waits, rises, lands and
 * disappears, and what runs at its arrival. A test fills a HintAnimationModel through Model, adds
 * its callbacks, starts one animation and then steps time with Run to just before and just after a
 * moment worked out by Nominal. The orb is looked up under the button and the burst under the
 * cell, so the checks see the scene rather than the animation's internals. The last test needs no
 * scene and samples the two flight curves directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/levels/Cell.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/HintAnimation.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/utilities/HintOrbConstants.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Action = BaseAnimationModel::Action;

// Builds a callback that notes its own name when it runs. The cell's hinted flag is read at that
// moment, not when the callback is made, so the entry tells on which side of the reveal it ran:
// "sound" before it, "sound after the reveal" after it. The log is captured by reference and must
// outlive the animation.
Action Record(std::vector<std::string>& log, std::string entry, const Cell* cell = nullptr) {
    return Action(Lanmere::Tandrel::Listener<void()>::FromCallable(
        [&log, entry, cell] { log.push_back(entry + (cell != nullptr && cell->hinted ? " after the reveal" : "")); },
        "Record"));
}

// A hint button at the bottom left of a 400 x 800 canvas and a board cell at the top right, with
// the packaged effect catalogue and presets.
class HintAnimationTest : public Tests::GameFixture {
protected:
    HintAnimationTest()
        : effects_(VFXConfig::Load(App().Content())), presets_(AnimationConfig::Load(App().Content())) {
        // The canvas comes first because Rect parents its objects to canvas_, and the cell is
        // instantiated under it as well.
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
        button_ = &Rect("HintButton", {-150, -350});
        cell_ = &GameObject::Instantiate(BoardTemplates::MakeCellTemplate(), canvas_);
        cell_->GetGameObject().SetActive(true);
        cell_->rect().SetAnchoredPosition({120, 300});
    }

    RectTransform& Rect(const char* name, Vector2 at) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(canvas_, false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({60, 60});
        rect.SetAnchoredPosition(at);
        return rect;
    }

    // The model as the board's effect service fills it for a hint of `source`.
    std::shared_ptr<HintAnimationModel> Model(HintUsageSource source) {
        // The offsets, the flight time and the delay depend on the source, so the choice of source
        // changes the timing a test sees. The callbacks and the rewarded tile's fields are left
        // for the test to set before it starts the animation.
        auto model = std::make_shared<HintAnimationModel>();
        const HintOrbConstants constants;
        model->hintCell = cell_;
        model->cellRt = &cell_->rect();
        model->hintOrbParent = button_;
        model->hintOrb = effects_.GameplayHintOrbVFXController();
        model->hintCellParticle = effects_.CellHintVFX();
        model->hintGainedParticle = effects_.CellHintVFX();
        model->hintOrbAppearAnimationPreset = presets_.hintAnimationOrbAppearPreset;
        model->hintOrbAnimationMovementPreset = presets_.hintAnimationOrbMovementPreset;
        model->hintOrbSpawnPositionYOffset = HintOrbConstants::Of(constants.spawnPositionYOffsets, source);
        model->hintOrbInitialMovementYOffset = HintOrbConstants::Of(constants.initialMovementYOffset, source);
        model->hintOrbSpawnPositionXOffset = HintOrbConstants::Of(constants.spawnPositionXOffsets, source);
        model->orbMovementDuration = HintOrbConstants::Of(constants.movementDuration, source);
        model->delay = HintOrbConstants::Of(constants.delay, source);
        return model;
    }

    // Searches again on each call and gives null when no orb hangs below the button. Tests use
    // that to see the orb's destruction, so a pointer from an earlier call should not be kept
    // across steps.
    RectTransform* Orb() const {
        auto* orb = button_->GetGameObject().GetComponentInChildren<OrbVFXController>();
        return orb != nullptr ? std::get<0>(orb->GetOrbTransforms()) : nullptr;
    }
    bool BurstPlays() const {
        auto* burst = cell_->GetGameObject().GetComponentInChildren<ParticleSystem>();
        return burst != nullptr && burst->IsPlaying();
    }
    // Steps of 0.01 s; adding 0.5 before the cast rounds to the nearest step, so a quotient such
    // as 69.999 still gives 70 frames instead of 69.
    void Run(double seconds) { StepFrames(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }
    // The wait, the rise and the flight, each as long as its longer tween (the coin's shrink lasts
    // as long as its flight).
    static float Nominal(const HintAnimationModel& model, bool coin = false) {
        // Within a phase the tweens run side by side, so the longer one counts; the phases follow
        // each other, so they add up. With a delay of 0, a rise of 0.3 and 0.2 and a flight of 0.6
        // and 0.4, the result would be 0.9.
        const auto& appear = model.hintOrbAppearAnimationPreset;
        const float shrink = coin ? 0.0f : model.hintOrbAnimationMovementPreset.scaleDuration;
        return model.delay + std::max(appear.displacementDuration, appear.scaleDuration) +
               std::max(model.orbMovementDuration, shrink);
    }

    VFXConfig effects_;
    AnimationConfig presets_;
    GameObject* canvas_ = nullptr;
    RectTransform* button_ = nullptr;
    Cell* cell_ = nullptr;
    HintAnimation animation_;
};

TEST_F(HintAnimationTest, AtTheArrivalTheCompletionTheSoundAndTheRevealRunInOrderThenTheBurstPlays) {
    auto model = Model(HintUsageSource::HintButton);
    std::vector<std::string> log;
    model->onCompleteCallback = Record(log, "complete", cell_);
    model->letterRevealSound = Record(log, "sound", cell_);
    bool done = false;
    animation_.AnimateHintAnimation(model).OnComplete([&done] { done = true; });
    const float arrival = Nominal(*model);
    ASSERT_NE(Orb(), nullptr);
    // The orb exists as soon as the animation starts but has no size yet, before a single frame is
    // stepped.
    EXPECT_FLOAT_EQ(Orb()->LocalScale().x, 0);
    // The two runs bracket the arrival: 0.02 s before it nothing has happened, 0.02 s after it
    // everything has.
    Run(arrival - 0.02);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(BurstPlays());
    Run(0.04);
    // Neither entry carries the "after the reveal" ending, so both callbacks ran while hinted was
    // still false; the next check shows that the reveal had followed by then.
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "sound"}));
    EXPECT_TRUE(cell_->hinted);
    EXPECT_TRUE(done);
    EXPECT_TRUE(BurstPlays());
    ASSERT_NE(Orb(), nullptr);
    EXPECT_NEAR(Orb()->LocalScale().x, 0.25f, 1e-4);
    const Vector3 landed = Orb()->GetGameObject().Position();
    const Vector3 target = cell_->GetGameObject().Position();
    EXPECT_NEAR(landed.x, target.x, 1e-3);
    EXPECT_NEAR(landed.y, target.y, 1e-3);
    // Time already stands about 0.02 s past the arrival, so this ends about 1.12 s after it,
    // beyond the one second for which the landed orb stays.
    Run(1.1);
    EXPECT_EQ(Orb(), nullptr) << "destroyed a second after its arrival";
}

TEST_F(HintAnimationTest, AHintReleasedByAFoundCellWaitsBeforeItsOrbRises) {
    auto model = Model(HintUsageSource::CellFound);
    animation_.AnimateHintAnimation(model);
    // Brackets the wait of this source: after 0.7 s the orb is still unmoved and without size, and
    // by 0.85 s in total it has begun to rise.
    Run(0.7);
    EXPECT_FLOAT_EQ(Orb()->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(Orb()->LocalScale().x, 0);
    Run(0.15);
    EXPECT_GT(Orb()->AnchoredPosition().y, 0);
}

// Chooses the coin or the hint flight and gives the local scale the orb must have at the moment it
// lands.
struct GainedCase {
    bool coin;
    float endScale;
};

class GainedFlightTest : public HintAnimationTest, public ::testing::WithParamInterface<GainedCase> {};

TEST_P(GainedFlightTest, LastsAQuarterLongerAndLandsAtItsScale) {
    auto model = Model(HintUsageSource::ExtraWordReward);
    int landed = 0;
    // The scale is checked inside the callback because the orb is gone soon after the landing. The
    // counter goes up before the ASSERT, which on failure leaves just this lambda, so the landing
    // count stays right either way.
    model->onCompleteCallback = Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&] {
        ++landed;
        ASSERT_NE(Orb(), nullptr);
        EXPECT_NEAR(Orb()->LocalScale().x, GetParam().endScale, 1e-3);
    }, "Landed"));
    if (GetParam().coin) {
        animation_.AnimateCoinGainedWithOrb(model);
    } else {
        animation_.AnimateHintGainedWithOrb(model);
    }
    // The real flight takes 1.25 times the nominal time. For a nominal 1 s the checks fall at 1.05
    // s, not landed yet, and at 1.30 s, landed once. This needs a nominal time above 0.2 s, or the
    // first check would come after the landing.
    const float nominal = Nominal(*model, GetParam().coin);
    Run(nominal + 0.05);
    EXPECT_EQ(landed, 0);
    Run(nominal * 0.25f);
    EXPECT_EQ(landed, 1);
    Step();
    EXPECT_EQ(Orb(), nullptr) << "destroyed at once";
    EXPECT_NE(cell_->GetGameObject().GetComponentInChildren<VFXController>(), nullptr) << "the landing burst";
}

INSTANTIATE_TEST_SUITE_P(Kind, GainedFlightTest, ::testing::Values(GainedCase{false, 1}, GainedCase{true, 0.55f}));

TEST_F(HintAnimationTest, TheRewardedTileEndsHiddenAtFullScaleWithItsIconAlphaBack) {
    GameObject& object = GameObject::Create("TileRewarded");
    object.SetParent(canvas_, false);
    auto& rect = object.AddComponent<RectTransform>();
    auto& button = object.AddComponent<IconButtonView>();
    button.selfRectTransform = &rect;
    GameObject& iconObject = GameObject::Create("Icon");
    iconObject.SetParent(&object, false);
    iconObject.AddComponent<RectTransform>();
    button.iconImage = &iconObject.AddComponent<Image>();
    // An alpha of 0.5 rather than 1 lets the last checks tell a restored value from one merely set
    // to opaque.
    button.iconImage->SetColor({1, 1, 1, 0.5f});
    auto model = Model(HintUsageSource::HintButton);
    model->tileRewardedButton = &rect;
    model->tileRewardedButtonIcon = button.iconImage;
    int done = 0;
    model->onCompleteCallback = Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&done] { ++done; }, "Done"));
    animation_.AnimateTileRewardedHintAnimation(model);
    // At 0.2 s the tile is still shrinking and the cell is not revealed; at 0.32 s the animation
    // has finished, with the tile inactive and its scale and alpha put back for the next use.
    Run(0.2);
    EXPECT_LT(rect.LocalScale().x, 1);
    EXPECT_FALSE(cell_->hinted);
    Run(0.12);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(cell_->hinted);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(button.iconImage->GetColor().a, 0.5f);
    EXPECT_TRUE(BurstPlays());
}

TEST(HintAnimationPaths, BothCurvesRunThroughTwentyOneSamplesFromStartToEnd) {
    const Vector3 start{0, 0, 0};
    const Vector3 end{100, 400, 0};
    for (const auto& path : {HintAnimation::SetOrbMovementPath(start, end), HintAnimation::SetOrbMovementPathForTopHolders(start, end)}) {
        // Stops the test on a wrong size, because the checks below index samples 1 and 19
        // directly.
        ASSERT_EQ(path.size(), 21u);
        EXPECT_FLOAT_EQ(path.front().y, 0);
        EXPECT_FLOAT_EQ(path.back().x, 100);
        EXPECT_FLOAT_EQ(path.back().y, 400);
    }
    // Leaving towards the target's column; swinging below the holder before rising into it.
    EXPECT_GT(HintAnimation::SetOrbMovementPath(start, end)[1].x, 5);
    EXPECT_LT(HintAnimation::SetOrbMovementPathForTopHolders(start, {100, 400, 0})[19].y, 400);
}

}  // namespace
}  // namespace Game
