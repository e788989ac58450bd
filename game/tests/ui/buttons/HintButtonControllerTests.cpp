/*
 * Checks how the single and the multiple hint button choose between hidden, badge and coin price,
 * and what they send while doing so. Start fills the inventory, builds the scene with both
 * controllers and initialises them; the tests then call HintCountChanged directly or send scene
 * events and read the view. Recorded animations and events show whether something happened once or
 * on every call. Start must run before ranOut_ is read or a button is resolved.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/HintRainHitPositionsEvent.h"
#include "game/shell/events/HintRanOutEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;

// The two booster buttons in a level scene over the player's inventory and tutorials; Start gives
// the player `hints` hints and initialises both buttons with a model whose tap is counted.
class HintButtonControllerTest : public GameFixture {
protected:
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

    // The animation records are static, so they are cleared before each test; otherwise counts
    // from an earlier test would be included.
    HintButtonControllerTest() { ButtonAnimation::Reset(); }

    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }

    // Makes a separate view from the template for the scene. It is looked up by the base type,
    // which also finds a MultipleHintButtonView.
    static BaseHintButtonView* Spawn(const BaseHintButtonView& prefab) {
        return GameObject::Instantiate(prefab.GetGameObject()).GetComponent<BaseHintButtonView>();
    }

    // The items go in before MakeScene because both controllers are NonLazy and may read the
    // inventory as the scene comes up. With tutorialDone false only the single button's tutorial
    // item is left out; the multiple one always counts as done.
    HintButtonController& Start(int hints, bool tutorialDone = true) {
        if (tutorialDone) Player().Add<HintTutorialItem>(1, "test");
        Player().Add<MultipleHintTutorialItem>(1, "test");
        Player().Add<HintItem>(hints, "test");
        BaseHintButtonView* hint = Spawn(BaseHintButtonView::MakeTemplate("HintButton"));
        BaseHintButtonView* multiple = Spawn(BaseHintButtonView::MakeTemplate<MultipleHintButtonView>("MultipleHintButton"));
        MakeScene([hint, multiple](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<HintButtonController>().FromNew().WithArguments(hint).NonLazy();
            context.Register<MultipleHintButtonController>().FromNew().WithArguments(multiple).NonLazy();
        });
        // Recording begins before InitializeButton, so an event sent during initialisation is
        // counted too.
        ranOut_ = &RecordEvents<HintRanOutEvent>();
        BaseButtonModel model;
        model.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ++taps_; });
        auto& button = Resolve<HintButtonController>();
        button.InitializeButton(model);
        // The multiple button gets an empty model, so taps_ counts taps on the single button only.
        Resolve<MultipleHintButtonController>().InitializeButton(BaseButtonModel{});
        return button;
    }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }

    // Points to the live event list and is null until Start has run; a pointer is used because a
    // reference could not be set that late.
    const std::vector<HintRanOutEvent>* ranOut_ = nullptr;
    int taps_ = 0;
};

TEST_F(HintButtonControllerTest, RunningOutTurnsToThePricePillWithOneIntroAndSendsRanOutEveryTime) {
    auto& button = Start(1);
    EXPECT_EQ(button.GetHintButtonState(), HintButtonState::HasHint);
    EXPECT_TRUE(button.HintView()->badge->ActiveSelf());
    EXPECT_EQ(button.BadgeText()->GetText(), "1");
    EXPECT_TRUE(ranOut_->empty());
    // Taken as a baseline so that the checks below measure only what this button adds.
    const std::size_t intros = recordedAnimations_.costIntros.size();   // the multiple-hint button's, if any
    // The count is passed in directly and the inventory is not changed by the test; the button
    // goes by the number it is given.
    button.HintCountChanged(0, false);   // the tap spent it
    EXPECT_EQ(button.GetHintButtonState(), HintButtonState::NoHint);
    EXPECT_FALSE(button.HintView()->badge->ActiveSelf());
    EXPECT_TRUE(button.HintView()->coinPriceHolder->ActiveSelf());
    EXPECT_EQ(recordedAnimations_.costIntros.size(), intros + 1);
    EXPECT_EQ(recordedAnimations_.costIntros.back().iconContainer, button.HintView()->iconParentRt);
    EXPECT_EQ(ranOut_->size(), 1u);
    // The state is already NoHint, so nothing changes on screen, but the event goes out again: it
    // is sent per call, the intro only on the change of state.
    button.HintCountChanged(0, false);
    EXPECT_EQ(ranOut_->size(), 2u);
    EXPECT_EQ(recordedAnimations_.costIntros.size(), intros + 1) << "no second intro";
    button.UpdateCoinPrice(45);
    EXPECT_EQ(button.HintView()->coinPriceText->GetText(), "45");
}

// The rule is width = text width + 8, held between 18 and 180, with the badge moved by half of the
// growth. A text 22 wide gives 30 and an x of -6; a text of 10 or less gives 18 and 0; at the
// upper limit x is -81.
TEST_F(HintButtonControllerTest, TheBadgeGrowsWithItsTextTowardsOneSideBetweenEighteenAndOneHundredEighty) {
    auto& button = Start(1);
    Platform::Engine::Text& text = *button.BadgeText();
    Platform::Engine::RectTransform& badge = *button.BadgeBackgroundRectTransform();
    // The last case must be wider than 180 - 8 = 172 to reach the upper limit, hence ten digits at
    // size 60. It has to stay last, as the check after the loop reads its result.
    const struct {
        int count;
        int fontSize;
    } cases[] = {{1, 13}, {123, 13}, {4567, 13}, {2000000000, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The font size is set before the count because the badge is measured when the count
        // changes.
        text.SetFontSize(c.fontSize);
        button.HintCountChanged(c.count, false);
        const float w = text.PreferredWidth();
        const float width = std::min(std::max(w + 8, 18.0f), 180.0f);
        EXPECT_FLOAT_EQ(badge.SizeDelta().x, width);
        EXPECT_FLOAT_EQ(badge.SizeDelta().y, 24);
        EXPECT_FLOAT_EQ(badge.AnchoredPosition().x, (width - 18) * -0.5f);
        // The text rectangle takes the full measured width even where the badge itself is clamped.
        EXPECT_FLOAT_EQ(button.TextRectTransform()->SizeDelta().x, w);
        if (w <= 10) {
            EXPECT_FLOAT_EQ(width, 18);
        }
    }
    EXPECT_FLOAT_EQ(badge.SizeDelta().x, 180) << "the widest text is clamped";
    // Going back from the widest text shows that the badge is sized afresh each time and can
    // shrink, not only grow.
    text.SetFontSize(13);
    button.HintCountChanged(1, false);
    // If the font made "1" wider than 10, the minimum width would not apply and the next two
    // checks would mean nothing.
    ASSERT_LE(text.PreferredWidth(), 10);
    EXPECT_FLOAT_EQ(badge.SizeDelta().x, 18);
    EXPECT_FLOAT_EQ(badge.AnchoredPosition().x, 0);
}

TEST_F(HintButtonControllerTest, BeforeTheTutorialTheButtonIsHiddenEvenWithHints) {
    auto& button = Start(3, false);
    EXPECT_EQ(button.GetHintButtonState(), HintButtonState::Tutorial);
    EXPECT_FALSE(button.HintView()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.IsInteractable());
    const auto& hits = RecordEvents<HintRainHitPositionsEvent>();
    Current().SendEvent(WheelCreatedEvent{}, nullptr);
    EXPECT_EQ(hits.size(), 1u) << "only the shown multiple-hint button sends its hit points";
    button.SetButtonStatus(true);   // the tutorial shows it
    EXPECT_TRUE(button.IsInteractable());
    Current().SendEvent(WheelCreatedEvent{}, nullptr);
    // Both buttons now answer the second wheel: 1 from before + 2 = 3.
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(HintButtonControllerTest, QuickTapsAllReachTheHintLogic) {
    auto& button = Start(2);
    // No frame passes between the presses, so a repeat guard would drop the later ones. Three taps
    // against two hints also show that the button does not limit taps by its count.
    for (int i = 0; i < 3; ++i) button.HintView()->Button()->Press();
    EXPECT_EQ(taps_, 3);
}

TEST_F(HintButtonControllerTest, TheMultipleHintPriceIsTheRemotePriceForTheLevel) {
    // Must come before Start, which creates the controller that takes its price from this config.
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "multiple_hint_parameters", R"({"unlockLevel":10,"price":150,"tutorialHintCount":1})");
    Start(0);
    auto& multiple = Resolve<MultipleHintButtonController>();
    EXPECT_EQ(multiple.HintCoinPrice(), 150);
    EXPECT_EQ(multiple.GetHintButtonState(), HintButtonState::NoHint);
    EXPECT_EQ(multiple.HintView()->coinPriceText->GetText(), "150");
}

}  // namespace
}  // namespace Game::Tests
