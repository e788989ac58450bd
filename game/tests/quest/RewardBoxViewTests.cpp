/*
 * Drives a reward box with simulated taps and frame steps, and checks its tooltip, its claimed
 * look and its timed opening. The fixture builds canvas, box and tooltip by hand, wires them into
 * the view's public fields, gives it two rewards and leaves it unclaimed after a first frame. Taps
 * travel through the event system, so a test covers the raycast as well as the view's answer to
 * it. The tooltip and the opening take time, so the tests step the clock between an action and the
 * state they read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/quest/RewardBoxView.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/tooltips/TooltipView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// A 40 x 40 gift box in the middle of a 390 x 844 overlay canvas with its tooltip beside it, coin
// and hint rewards, idle and active particles, the points label and a check mark.
class RewardBoxViewTest : public Tests::GameFixture {
protected:
    // Taps reach the view through the event system and the canvas's raycaster, so both must exist.
    // The tooltip and the row template are assigned before SetRewards, and the closing Step runs
    // the first frame with the fields in place.
    RewardBoxViewTest() {
        Platform::Engine::Screen::SetResolution(390, 844);
        GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Platform::Engine::Canvas>();
        canvas.AddComponent<Platform::Engine::GraphicRaycaster>();

        GameObject& boxObject = Child(canvas, "Box", {40, 40});
        boxObject.AddComponent<Image>();   // takes the taps
        box_ = &boxObject.AddComponent<RewardBoxView>();
        box_->rewardFrontImage = &Child(boxObject, "Front", {36, 36}).AddComponent<Image>();
        // The front lies over the box's own image and would be hit in its place if it took
        // raycasts. The same goes for the check mark, the points and the glow, which at 50 x 50
        // even reaches 5 units past each edge of the box.
        box_->rewardFrontImage->SetRaycastTarget(false);
        box_->rewardGlowImage = &Child(boxObject, "Glow", {50, 50}).AddComponent<Image>();
        box_->rewardGlowImage->SetRaycastTarget(false);
        box_->checkMarkImage = &Child(boxObject, "Check", {20, 20}).AddComponent<Image>();
        box_->checkMarkImage->SetRaycastTarget(false);
        GameObject& icon = Child(boxObject, "Icon", {36, 36});
        box_->iconRootCG = &icon.AddComponent<Platform::Engine::CanvasGroup>();
        box_->points = &Child(boxObject, "Points", {30, 16}).AddComponent<Platform::Engine::Text>();
        box_->points->SetRaycastTarget(false);
        box_->glowParticleIdle = &Child(boxObject, "Idle", {1, 1}).AddComponent<Platform::Engine::ParticleSystem>();
        box_->glowParticleActive = &Child(boxObject, "Active", {1, 1}).AddComponent<Platform::Engine::ParticleSystem>();

        GameObject& tooltip = Child(canvas, "Tooltip", {0, 0});
        tooltip.AddComponent<Platform::Engine::CanvasGroup>();
        GameObject& body = Child(tooltip, "Body", {0, 0});
        GameObject& content = Child(body, "Content", {0, 0});
        GameObject& tip = Child(tooltip, "Tip", {24, 12});
        auto& view = tooltip.AddComponent<TooltipView>();
        view.bg = body.GetComponent<RectTransform>();
        view.contentRoot = content.GetComponent<RectTransform>();
        view.tip = tip.GetComponent<RectTransform>();
        box_->tooltipView = &view;
        box_->rewardHolderTemplate = &KoiRewardHolderView::MakeTemplate();
        // The flag after the amount decides how the row reads: "50" with true is shown as it is,
        // "2" with false is shown as "x2".
        box_->SetRewards({TooltipRewardData{nullptr, "50", true, {1, 1, 1, 1}, ItemType::Coin},
                          TooltipRewardData{nullptr, "2", false, {1, 1, 1, 1}, ItemType::Hint}});
        box_->SetPointValue(5);
        box_->ResetToUnclaimed();
        Step();
    }

    // Sets a size but no position, so the child stays at its default place; for the box that is
    // the middle of the screen, where TapBox aims.
    static GameObject& Child(GameObject& parent, const char* name, Vector2 size) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(&parent);
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        return object;
    }
    // Press and release are both told to Input and to the event system, so polled state and
    // delivered events agree. A frame follows each, so a tap uses 0.04 s that counts towards any
    // running animation.
    void TapAt(Vector2 at) {
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        Step(0.02);
        Platform::Engine::Input::PointerReleased(at);
        Platform::Engine::EventSystem::Current()->PointerUp(at);
        Step(0.02);
    }
    // Half of 390 x 844 is 195, 422. The box covers 175 to 215 by 402 to 442, so a tap at 20, 20
    // misses it.
    void TapBox() { TapAt({195, 422}); }
    void StepFor(double seconds) {
        // The 1e-9 keeps rounding in the summed 0.02 steps from adding a frame: 0.4 s is 20
        // frames. A time that is no multiple of 0.02 is rounded up, so 0.35 s becomes 18 frames,
        // 0.36 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (GameObject* row : box_->tooltipView->contentRoot->GetGameObject().Children()) {
            auto* holder = row->GetComponent<KoiRewardHolderView>();
            // Children without a holder, or with an empty text, are passed over, so the result
            // holds the visible amounts in child order.
            if (holder != nullptr && !holder->rewardText->GetText().empty()) rows.push_back(holder->rewardText->GetText());
        }
        return rows;
    }

    RewardBoxView* box_ = nullptr;
};

// The box's IsTooltipOpen flips with the tap itself, while the tooltip view's own IsOpen is read
// 0.4 s later, when its opening or closing has had time to run.
TEST_F(RewardBoxViewTest, TwoTapsOpenAndCloseTheTooltipAndATapElsewhereClosesIt) {
    TapBox();
    ASSERT_TRUE(box_->IsTooltipOpen());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"50", "x2"}));
    StepFor(0.4);
    EXPECT_TRUE(box_->tooltipView->IsOpen());
    TapBox();
    EXPECT_FALSE(box_->IsTooltipOpen());
    StepFor(0.4);
    EXPECT_FALSE(box_->tooltipView->IsOpen());

    TapBox();
    StepFor(0.4);
    ASSERT_TRUE(box_->IsTooltipOpen());
    TapAt({20, 20});
    EXPECT_FALSE(box_->IsTooltipOpen()) << "a tap elsewhere closes it";
    StepFor(0.4);
    TapBox();
    EXPECT_TRUE(box_->IsTooltipOpen()) << "and the box opens it again";
}

TEST_F(RewardBoxViewTest, AClaimedBoxTakesNoTapsEvenWithItsOldTooltipShowing) {
    TapBox();
    StepFor(0.4);
    box_->SetClaimed();
    TapBox();
    EXPECT_TRUE(box_->IsClaimed());
    EXPECT_TRUE(box_->checkMarkImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box_->points->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box_->iconRootCG->GetGameObject().ActiveSelf());
    EXPECT_EQ(box_->rewardFrontImage->GetColor().a, 0.0f);
    StepFor(0.4);
    // The tooltip has had 0.4 s to close by now, so a box that still took taps would open it again
    // here.
    TapBox();
    EXPECT_FALSE(box_->tooltipView->IsOpen());
    EXPECT_FALSE(box_->IsTooltipOpen());
}

TEST_F(RewardBoxViewTest, AnEmptyRewardListOpensAnEmptyTooltip) {
    // Replaces the fixture's two rewards; if they were kept, Rows would still give "50" and "x2".
    box_->SetRewards({});
    TapBox();
    StepFor(0.4);
    EXPECT_TRUE(box_->tooltipView->IsOpen());
    EXPECT_TRUE(Rows().empty());
}

// The state is sampled along one timeline, so each StepFor adds to those before it: 0.3 s shaking,
// 0.6 s burst, 1.1 s lifted and turned, 1.4 s faded, 1.8 s points and icon off, about 2.15 s check
// mark on. Changing one wait shifts every later sample. IsClaimed is already true before the first
// frame.
TEST_F(RewardBoxViewTest, TheOpeningShakesLiftsFadesTheBoxAndShowsTheCheckLast) {
    EXPECT_TRUE(box_->glowParticleIdle->IsPlaying());
    box_->AnimateClaimed();
    EXPECT_TRUE(box_->IsClaimed());
    StepFor(0.3);
    EXPECT_NE(box_->rewardFrontImage->GetRectTransform()->LocalRotationZ(), 0.0f) << "shaking";
    EXPECT_FALSE(box_->glowParticleActive->IsPlaying());
    StepFor(0.3);
    EXPECT_TRUE(box_->glowParticleActive->IsPlaying()) << "the burst after the shake";
    StepFor(0.5);   // 1.1 s
    EXPECT_NEAR(box_->rewardFrontImage->GetRectTransform()->LocalPosition().y, 17.5f, 0.01f);
    EXPECT_NEAR(box_->rewardFrontImage->GetRectTransform()->LocalPosition().x, -12.5f, 0.01f);
    EXPECT_NEAR(box_->rewardFrontImage->GetRectTransform()->LocalRotationZ(), 45.0f, 0.01f);
    StepFor(0.3);   // 1.4 s: faded, the hide step begun
    EXPECT_LT(box_->rewardFrontImage->GetColor().a, 0.01f);
    EXPECT_FALSE(box_->glowParticleIdle->IsPlaying());
    EXPECT_FALSE(box_->checkMarkImage->GetGameObject().ActiveSelf());
    StepFor(0.4);   // 1.8 s
    EXPECT_FALSE(box_->points->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box_->iconRootCG->GetGameObject().ActiveSelf());
    EXPECT_EQ(box_->iconRootCG->Alpha(), 1.0f) << "set back for a later reset";
    EXPECT_FALSE(box_->checkMarkImage->GetGameObject().ActiveSelf());
    StepFor(0.35);  // 2.15 s
    EXPECT_TRUE(box_->checkMarkImage->GetGameObject().ActiveSelf());

    // The reset has to undo what the opening left behind: the 45 degree turn, the inactive icon
    // and points, and the check mark.
    box_->ResetToUnclaimed();
    EXPECT_FALSE(box_->IsClaimed());
    EXPECT_TRUE(box_->iconRootCG->GetGameObject().ActiveSelf());
    EXPECT_TRUE(box_->points->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box_->checkMarkImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(box_->rewardFrontImage->GetRectTransform()->LocalRotationZ(), 0.0f);
}

TEST_F(RewardBoxViewTest, TheIdleGlowStopsOnAClaimedBoxAndPlaysOnAWaitingOne) {
    box_->FadeParticles(false);
    EXPECT_FALSE(box_->glowParticleIdle->IsPlaying());
    box_->FadeParticles(true);
    EXPECT_TRUE(box_->glowParticleIdle->IsPlaying());
    // The claim outranks the request: after SetClaimed, FadeParticles(true) must leave the idle
    // glow stopped, though the same call started it two lines earlier.
    box_->SetClaimed();
    box_->FadeParticles(true);
    EXPECT_FALSE(box_->glowParticleIdle->IsPlaying());
}

}  // namespace
}  // namespace Game
