/*
 * Builds the separate parts of the mini-game popup by hand on a canvas and steps time in 0.02 s
 * frames to check their states and animations. A shared fixture supplies the canvas, the feedback
 * recorders and a gift box, and two derived fixtures add the stage path and the tile bowl. Each
 * test acts on a part, steps to a chosen moment and reads positions, colours, counts or callbacks
 * there. The moments matter, because several checks sit just before or just after a step of an
 * animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "game/minigame/CardUI.h"
#include "game/minigame/MiniGameGiftBoxView.h"
#include "game/minigame/MiniGameStageUIHolder.h"
#include "game/minigame/MinigameCardData.h"
#include "game/minigame/MinigamePopupAnimationController.h"
#include "game/minigame/SingleStageIndicator.h"
#include "game/presentation/VibrationType.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/tooltips/TooltipView.h"
#include "framework/ui/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// The size applies to the child's own RectTransform, which callers fetch again with GetComponent
// when they need to move it or hand it to a view.
GameObject& Child(GameObject& parent, const std::string& name, Vector2 size = {10, 10}) {
    GameObject& object = GameObject::Create(name);
    object.SetParent(&parent);
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    return object;
}

// The popup's parts on a 390 x 844 overlay canvas.
class MiniGamePopupPartsTest : public Tests::GameFixture {
protected:
    MiniGamePopupPartsTest() {
        Platform::Engine::Screen::SetResolution(390, 844);
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Platform::Engine::Canvas>();
    }

    // A gift box with its three looks, its lid and the shared tooltip; rewards as given.
    MiniGameGiftBoxView& Box(std::vector<TooltipRewardData> rewards) {
        // The box and its tooltip are siblings under the canvas, so the tooltip is not affected
        // when the box switches between its state objects.
        GameObject& object = Child(*canvas_, "GiftBox", {60, 60});
        auto& box = object.AddComponent<MiniGameGiftBoxView>();
        box.giftBoxButton = &object.AddComponent<Lanmere::Tandrel::View::Button>();
        box.lockedState = &Child(object, "Locked");
        box.unlockedState = &Child(object, "Unlocked");
        box.claimedState = &Child(object, "Claimed");
        box.boxBottomRt = Child(object, "Bottom").GetComponent<RectTransform>();
        GameObject& lid = Child(object, "Top");
        box.boxTopRt = lid.GetComponent<RectTransform>();
        box.boxTopImage = &lid.AddComponent<Image>();
        GameObject& tooltip = Child(*canvas_, "Tooltip");
        tooltip.AddComponent<Platform::Engine::CanvasGroup>();
        GameObject& body = Child(tooltip, "Body");
        auto& view = tooltip.AddComponent<TooltipView>();
        view.bg = body.GetComponent<RectTransform>();
        view.contentRoot = Child(body, "Content").GetComponent<RectTransform>();
        view.tip = Child(tooltip, "Tip").GetComponent<RectTransform>();
        box.tooltipView = &view;
        box.rewardHolderTemplate = &KoiRewardHolderView::MakeTemplate();
        // The haptic provider and the view's parts are set before Initialize, which receives the
        // rewards and the payout callback. The callback only counts, so paid_ shows how often the
        // box has paid, and one frame runs before the box is handed to the test.
        box.SetHapticProvider(&haptics_);
        box.Initialize(std::move(rewards), [this] { ++paid_; });
        Step();
        return box;
    }
    // Two entries of different item types, so the tooltip test can expect exactly two holders.
    static std::vector<TooltipRewardData> TwoRewards() {
        return {TooltipRewardData{nullptr, "50", true, {1, 1, 1, 1}, ItemType::Coin},
                TooltipRewardData{nullptr, "2", false, {1, 1, 1, 1}, ItemType::Hint}};
    }
    static void Tap(MiniGameGiftBoxView& box) { box.giftBoxButton->Press(); }
    // Runs whole frames of 0.02 s, rounding a partial frame up: 0.4 s takes 20 frames and 0.05 s
    // takes 3. The small margin keeps the rounding error of the repeated addition from adding one
    // frame too many, which would matter in the tests that stop close to an event.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    GameObject* canvas_ = nullptr;
    Tests::PlayedFeedback feedback_;
    Tests::RecordingHapticProvider haptics_;
    int paid_ = 0;
};

TEST_F(MiniGamePopupPartsTest, ALockedBoxOpensAndClosesItsTooltipWithOneHolderPerReward) {
    MiniGameGiftBoxView& box = Box(TwoRewards());
    EXPECT_EQ(box.State(), MiniGameGiftBoxView::GiftBoxState::Locked);
    EXPECT_TRUE(box.lockedState->ActiveSelf());
    EXPECT_FALSE(box.unlockedState->ActiveSelf() || box.claimedState->ActiveSelf());
    Tap(box);
    ASSERT_TRUE(box.IsTooltipOpen());
    // The holders are counted as children of the content root, so anything else placed there would
    // break the count.
    EXPECT_EQ(box.tooltipView->contentRoot->GetGameObject().Children().size(), 2u);
    EXPECT_EQ(feedback_.haptics, (std::vector<VibrationType>{VibrationType::Light}));
    // Gives the opening time to play, so the second tap meets a tooltip that is open and must
    // close it.
    StepFor(0.4);
    Tap(box);
    EXPECT_FALSE(box.IsTooltipOpen());
    EXPECT_FALSE(box.tooltipView->IsOpen());
    EXPECT_EQ(paid_, 0) << "a locked box pays nothing";
}

// With an empty reward list the tap must stop before both the tooltip and the haptic, so the
// player gets no feedback for something that shows nothing.
TEST_F(MiniGamePopupPartsTest, ABoxWithoutRewardsOpensNoTooltipAndPlaysNoHaptic) {
    MiniGameGiftBoxView& box = Box({});
    Tap(box);
    EXPECT_FALSE(box.IsTooltipOpen());
    EXPECT_FALSE(box.tooltipView->IsOpen());
    EXPECT_TRUE(feedback_.haptics.empty());
}

// An automatic claim and a tap on the way: half a second later, or during the claim animation.
class MiniGameGiftBoxAutoClaimTest : public MiniGamePopupPartsTest, public ::testing::WithParamInterface<double> {};

// The parameter is the delay in seconds before the first tap, and the second tap follows 0.2 s
// later, so the runs tap at 0.5 and 0.7 s or at 1.2 and 1.4 s. Whether a tap or the automatic
// claim comes first, the callback may run only once.
TEST_P(MiniGameGiftBoxAutoClaimTest, AnUnlockedBoxPaysOnceWhateverTheTapsOnTheWay) {
    MiniGameGiftBoxView& box = Box(TwoRewards());
    // True asks for the claim to start by itself. The state still reads Unlocked right after the
    // call, because the claim comes later.
    box.SetUnlocked(true);
    EXPECT_EQ(box.State(), MiniGameGiftBoxView::GiftBoxState::Unlocked);
    StepFor(GetParam());
    Tap(box);
    StepFor(0.2);
    Tap(box);
    // Long enough for a claim started by either route to finish, so a second payout would have
    // been counted by now.
    StepFor(3);
    EXPECT_EQ(paid_, 1);
    EXPECT_TRUE(box.IsClaimed());
    EXPECT_EQ(box.State(), MiniGameGiftBoxView::GiftBoxState::Claimed);
    Tap(box);
    StepFor(1);
    EXPECT_EQ(paid_, 1) << "a claimed box ignores taps";
}

INSTANTIATE_TEST_SUITE_P(Taps, MiniGameGiftBoxAutoClaimTest, ::testing::Values(0.5, 1.2));

TEST_F(MiniGamePopupPartsTest, TheClaimWobblesTheLidLiftsItPaysAtPointSixAndFadesTheLid) {
    MiniGameGiftBoxView& box = Box(TwoRewards());
    // False leaves the claim to the player, so the tap below marks time zero for the moments
    // checked in this test.
    box.SetUnlocked(false);
    // A start height other than zero shows that the lift is relative: the lid rises by 50 from 10
    // to 60, and the reset must bring it back to 10 and not to 0.
    box.boxTopRt->SetAnchoredPosition({0, 10});
    Tap(box);
    ASSERT_TRUE(box.ClaimSequence().IsActive());
    // The wobble: z = (1 − t) · 15 · sin(3 · t · 2π) over 0.3 s, t eased by the library's default.
    std::vector<float> expected, seen;
    // Fourteen frames reach 0.28 s, the last whole frame inside the 0.3 s wobble.
    for (int frame = 1; frame <= 14; ++frame) {
        Step(0.02);
        const float linear = static_cast<float>(frame) * 0.02f / 0.3f;
        const float t = 1 - (1 - linear) * (1 - linear);   // the tween library's default ease, OutQuad
        // At frame 5, linear is 1/3 and t is 1 - 4/9 = 5/9, so the angle is 4/9 · 15 · sin(10/3 ·
        // π), about -5.8 degrees. The swing shrinks as t nears 1, which leaves the lid level at
        // the end.
        expected.push_back((1 - t) * 15 * std::sin(3 * t * 2 * std::numbers::pi_v<float>));
        seen.push_back(box.boxTopRt->LocalRotationZ());
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 0.6f) << "frame " << i + 1;
    StepFor(0.3);   // 0.58 s: the lid has risen, nothing paid yet
    EXPECT_NEAR(box.boxTopRt->AnchoredPosition().y, 60, 1.5f);
    EXPECT_EQ(paid_, 0);
    // Two more frames pass from 0.58 to 0.62 s and so cross the payout at 0.6 s.
    StepFor(0.04);
    EXPECT_EQ(paid_, 1);
    EXPECT_EQ(box.State(), MiniGameGiftBoxView::GiftBoxState::Claimed);
    StepFor(0.5);
    EXPECT_NEAR(box.boxTopImage->GetColor().a, 0, 0.01f) << "the lid faded out";

    // ResetBox takes the box back to unlocked, not to locked. Position and rotation return at
    // once, while the lid's alpha is given 0.4 s to come back.
    box.ResetBox();
    EXPECT_FALSE(box.IsClaimed());
    EXPECT_TRUE(box.IsUnlocked());
    EXPECT_NEAR(box.boxTopRt->AnchoredPosition().y, 10, 0.01f) << "back where the claim started";
    EXPECT_FLOAT_EQ(box.boxTopRt->LocalRotationZ(), 0);
    StepFor(0.4);
    EXPECT_NEAR(box.boxTopImage->GetColor().a, 1, 0.01f);
    // ResetState goes further than ResetBox and locks the box again.
    box.ResetState();
    EXPECT_EQ(box.State(), MiniGameGiftBoxView::GiftBoxState::Locked);
}

TEST_F(MiniGamePopupPartsTest, AClaimedBoxStaysClaimedWhenUnlockedAgain) {
    MiniGameGiftBoxView& box = Box(TwoRewards());
    // Sets the claimed look directly, without the payout callback. The unlock after it would start
    // an automatic claim on a fresh box, so two seconds pass to show that none runs here.
    box.SetClaimed();
    box.SetUnlocked(true);
    StepFor(2);
    EXPECT_EQ(box.State(), MiniGameGiftBoxView::GiftBoxState::Claimed);
    EXPECT_EQ(paid_, 0);
    // The lid is hidden as it would be after a played claim, although no claim animation ran.
    EXPECT_NEAR(box.boxTopImage->GetColor().a, 0, 0.001f);
}

// The nine indicators of the path.
class MiniGameStagePathTest : public MiniGamePopupPartsTest {
protected:
    // Builds the indicators in path order, because the holder addresses a stage by its place in
    // the list. The background and icon hang under the checkmark object, so they show and hide
    // with it.
    MiniGameStagePathTest() {
        GameObject& object = Child(*canvas_, "Stages", {300, 40});
        holder_ = &object.AddComponent<MiniGameStageUIHolder>();
        for (int i = 0; i < 9; ++i) {
            GameObject& stage = Child(object, "Stage" + std::to_string(i));
            auto& indicator = stage.AddComponent<SingleStageIndicator>();
            indicator.checkmark = &Child(stage, "Checkmark");
            indicator.checkmarkBg = &Child(*indicator.checkmark, "Bg").AddComponent<Image>();
            // Green starts at 0.5, well away from the glow's 0.98, so the test can tell the glow
            // from the return to this colour.
            indicator.checkmarkBg->SetColor({0.2f, 0.5f, 0.3f, 1});
            indicator.checkmarkIcon = &Child(*indicator.checkmark, "Icon").AddComponent<Image>();
            holder_->singleStageIndicators.push_back(&indicator);
        }
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto* indicator : holder_->singleStageIndicators) shown.push_back(indicator->IsCompleted());
        return shown;
    }
    MiniGameStageUIHolder* holder_ = nullptr;
};

TEST_F(MiniGameStagePathTest, CompletedStagesShowTheirCheckmarksTheLastOneAnimated) {
    // The first argument is a count, so 3 completes indices 0 to 2. The second asks for animation,
    // which goes to index 2 alone.
    holder_->MarkCompletedStages(3, true, 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    const SingleStageIndicator& third = *holder_->singleStageIndicators[2];
    EXPECT_TRUE(third.Running().IsActive()) << "the third appears with its animation";
    EXPECT_FALSE(holder_->singleStageIndicators[1]->Running().IsActive());
    // The icon starts invisible even though the stage already counts as completed; the state
    // changes at once and the picture follows.
    EXPECT_NEAR(third.checkmarkIcon->GetColor().a, 0, 0.001f);
    EXPECT_NEAR(third.checkmarkBg->GetColor().g, 0.98f, 0.01f) << "the glow colour first";
    StepFor(1.5);
    EXPECT_NEAR(third.checkmarkIcon->GetColor().a, 1, 0.01f);
    EXPECT_NEAR(third.checkmarkBg->GetColor().g, 0.5f, 0.01f) << "back to its own colour";
    EXPECT_NEAR(third.checkmarkBg->GetRectTransform()->LocalScale().x, 1, 0.01f);

    // A smaller count also takes checkmarks away, so each call sets the whole path and does not
    // just add to it.
    holder_->MarkCompletedStages(0, false, 0);
    EXPECT_EQ(Shown(), std::vector<bool>(9, false));
    holder_->MarkCompletedStages(9, false, 0);
    EXPECT_EQ(Shown(), std::vector<bool>(9, true));
}

// Index 12 gives the last stage and -1 the first. An empty list has no valid index to clamp to, so
// the result is null and callers have to expect it.
TEST_F(MiniGameStagePathTest, AStagePointIsClampedToThePath) {
    EXPECT_EQ(holder_->GetStagePoint(12), &holder_->singleStageIndicators[8]->GetGameObject());
    EXPECT_EQ(holder_->GetStagePoint(-1), &holder_->singleStageIndicators[0]->GetGameObject());
    EXPECT_EQ(holder_->GetStagePoint(4), &holder_->singleStageIndicators[4]->GetGameObject());
    holder_->singleStageIndicators.clear();
    EXPECT_EQ(holder_->GetStagePoint(0), nullptr);
}

TEST_F(MiniGameStagePathTest, TheRefreshWaveRunsFromTheLastStageAndFadesTheCheckmarks) {
    holder_->MarkCompletedStages(9, false, 0);
    holder_->RefreshCompletedStages();
    // Stage i fades after 0.85 + 0.1 · (9 − i) s: the last one first.
    StepFor(1.1 + 0.1 + 0.25 + 0.35);
    EXPECT_NEAR(holder_->singleStageIndicators[8]->checkmarkIcon->GetColor().a, 0, 0.01f);
    EXPECT_GT(holder_->singleStageIndicators[0]->checkmarkIcon->GetColor().a, 0.5f);
    StepFor(1.5);
    EXPECT_NEAR(holder_->singleStageIndicators[0]->checkmarkIcon->GetColor().a, 0, 0.01f);
}

// The bowl: twelve slots, a tile template with a mesh, the play button as the target.
class MiniGameBowlTest : public MiniGamePopupPartsTest {
protected:
    // Sets up the bowl inside a popup object with the play button beside it. Flying tiles are
    // moved under that popup, so they leave their slots while on the way.
    MiniGameBowlTest() {
        GameObject& tile = GameObject::CreateTemplate("Tile");
        auto& mesh = tile.AddComponent<Platform::Engine::MeshRenderer>();
        mesh.SetSharedMaterials({std::make_shared<Platform::Engine::Material>("Tile")});
        auto& card = tile.AddComponent<CardUI>();
        card.cardMeshRenderer = &mesh;
        GameObject& popup = Child(*canvas_, "Popup", {390, 844});
        GameObject& object = Child(popup, "Bowl", {200, 80});
        bowl_ = &object.AddComponent<MinigamePopupAnimationController>();
        bowl_->tileTemplate = &card;
        for (int i = 0; i < slots; ++i) {
            GameObject& slot = Child(object, "Slot" + std::to_string(i));
            // Slots stand 12 apart and are centred on the bowl, from -66 for slot 0 to 66 for slot
            // 11.
            slot.GetComponent<RectTransform>()->SetAnchoredPosition({static_cast<float>(i * 12 - 66), 0});
            bowl_->tileSlots.push_back(&slot);
        }
        GameObject& play = Child(popup, "Play", {200, 60});
        play.GetComponent<RectTransform>()->SetAnchoredPosition({0, -200});
        bowl_->targetTransform = &play;
        bowl_->miniGamePopupView = &popup;
        // Three faces serve up to twelve tiles, so faces have to repeat.
        for (int id = 0; id < 3; ++id) {
            auto face = std::make_shared<MinigameCardData>();
            face->cardID = id;
            bowl_->basketCardData.push_back(face);
        }
        bowl_->SetHapticProvider(&haptics_);
    }
    std::vector<GameObject*> SlotTiles(int slot) const { return bowl_->tileSlots[static_cast<std::size_t>(slot)]->Children(); }

    static constexpr int slots = 12;
    MinigamePopupAnimationController* bowl_ = nullptr;
};

TEST_F(MiniGameBowlTest, TwentyStonesFillTheTwelveSlotsAndThreeSpentFlyFromTheLastSlot) {
    bowl_->RefreshTiles(20);
    ASSERT_EQ(bowl_->Tiles().size(), 12u);
    for (int i = 0; i < slots; ++i) EXPECT_EQ(SlotTiles(i).size(), 1u) << "slot " << i;
    EXPECT_FLOAT_EQ(bowl_->Tiles()[0]->GetGameObject().LocalScale().x, 30);
    int done = 0;
    bowl_->SpendTiles(3, [&done] { ++done; });
    // Twenty stones fill twelve slots and leave eight without a tile. Spending three leaves 17,
    // still more than twelve, so no slot has to empty.
    EXPECT_EQ(bowl_->TileCount(), 17) << "the count drops at once";
    EXPECT_EQ(bowl_->Tiles().size(), 12u) << "the overflow pays: the bowl keeps its tiles";
    ASSERT_EQ(bowl_->FlyingTiles().size(), 3u);
    // Slot 11 lies at x 66 and the play button at 0, so x changes along the flight and can be used
    // to work out t.
    const auto start = bowl_->tileSlots[11]->Position();
    for (CardUI* tile : bowl_->FlyingTiles()) {
        EXPECT_EQ(tile->GetGameObject().Parent(), bowl_->miniGamePopupView) << "moved under the popup";
        EXPECT_NEAR(tile->GetGameObject().Position().x, start.x, 0.01f) << "from the last slot";
    }
    // On the way the tile follows the quadratic curve whose control point lies 50 above the middle:
    // x moves as t does, y lies 2 · 50 · t (1 − t) above the straight line.
    StepFor(0.2);
    const auto middle = bowl_->FlyingTiles()[0]->GetGameObject().Position();
    const auto end = bowl_->targetTransform->Position();
    // Progress is read from x, so the check holds whatever easing the flight uses.
    const float t = (middle.x - start.x) / (end.x - start.x);
    // Near either end the curve almost meets the straight line, so the height check would prove
    // little there. At t = 0.5 the tile is 25 above the line.
    ASSERT_GT(t, 0.2f);
    ASSERT_LT(t, 0.95f);
    EXPECT_NEAR(middle.y, start.y + (end.y - start.y) * t + 100 * t * (1 - t), 0.5f);
    StepFor(1);
    // One callback for the whole payment, after the last tile has landed, while the soft haptics
    // count one for each tile.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(bowl_->FlyingTiles().empty());
    EXPECT_EQ(std::count(feedback_.haptics.begin(), feedback_.haptics.end(), VibrationType::Soft), 3);
}

TEST_F(MiniGameBowlTest, TenStonesAtACostOfEightDropThreeTilesAtOnceAndFlyFive) {
    bowl_->RefreshTiles(10);
    ASSERT_EQ(bowl_->Tiles().size(), 10u);
    int done = 0;
    bowl_->SpendTiles(8, [&done] { ++done; });
    // Ten minus eight leaves two in the bowl. Of the eight that leave, five fly and the other
    // three go without a flight, so a large cost does not send a long stream of tiles.
    EXPECT_EQ(bowl_->Tiles().size(), 2u);
    EXPECT_EQ(bowl_->FlyingTiles().size(), 5u);
    EXPECT_EQ(bowl_->TileCount(), 2);
    // The callback waits for the flying tiles, although the count has already dropped.
    EXPECT_EQ(done, 0);
    StepFor(1.5);
    EXPECT_EQ(done, 1);
}

// The callback has to run inside SpendTiles itself, since no frame is stepped before the check. A
// caller waiting for it would otherwise hang when there is nothing to animate.
TEST_F(MiniGameBowlTest, NothingToFlyCompletesAtOnce) {
    struct Case {
        const char* what;
        int stones;
        int cost;
        bool withSlots;
    };
    for (const Case& c : {Case{"cost 0", 10, 0, true}, Case{"no stones", 0, 3, true}, Case{"no tile slots", 10, 3, false}}) {
        // Clearing the slots lasts for the rest of the loop, so this case has to stay last.
        if (!c.withSlots) bowl_->tileSlots.clear();
        bowl_->RefreshTiles(c.stones);
        int done = 0;
        bowl_->SpendTiles(c.cost, [&done] { ++done; });
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_TRUE(bowl_->FlyingTiles().empty()) << c.what;
    }
}

TEST_F(MiniGameBowlTest, EarningPopsATileIntoTheNextSlotUntilTheBowlIsFull) {
    bowl_->RefreshTiles(11);
    bowl_->EarnTile();
    EXPECT_EQ(bowl_->TileCount(), 12);
    ASSERT_EQ(bowl_->Tiles().size(), 12u);
    // With eleven tiles in slots 0 to 10, the new one goes into slot 11.
    EXPECT_EQ(bowl_->Tiles().back()->GetGameObject().Parent(), bowl_->tileSlots[11]);
    // An earned tile starts at scale 1 and grows to 30, whereas RefreshTiles places its tiles at
    // 30 straight away.
    EXPECT_FLOAT_EQ(bowl_->Tiles().back()->GetGameObject().LocalScale().x, 1);
    StepFor(0.5);
    EXPECT_NEAR(bowl_->Tiles().back()->GetGameObject().LocalScale().x, 30, 0.01f);
    bowl_->EarnTile();
    EXPECT_EQ(bowl_->TileCount(), 13);
    EXPECT_EQ(bowl_->Tiles().size(), 12u) << "a full bowl only counts";
}

TEST_F(MiniGameBowlTest, SpentTilesGlowTowardsTheirGlowColour) {
    auto material = std::make_shared<Platform::Engine::Material>("Glow");
    material->SetFloat(MinigamePopupAnimationController::GLOW_POWER, 1);
    // The null beside the material must be passed over without a crash. An empty list gives a
    // sequence of length 0, so a chain that includes it is not held up.
    auto sequence = MinigamePopupAnimationController::AnimateCardGlow({material, nullptr}, 0.1f);
    StepFor(0.4);
    EXPECT_NEAR(material->GetFloat(MinigamePopupAnimationController::GLOW_POWER), 0.25f, 0.001f);
    EXPECT_NEAR(material->GetColor(MinigamePopupAnimationController::GLOW_COLOR).b, 0.7f, 0.001f);
    EXPECT_FLOAT_EQ(MinigamePopupAnimationController::AnimateCardGlow({}, 0).Duration(), 0);
}

}  // namespace
}  // namespace Game
