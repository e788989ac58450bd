/*
 * Renders the timed-offer popup in a real game scene and checks both its widgets and the pixels
 * they leave in the frame. A test optionally opens the store, loads level 100 with Begin, sends an
 * open request with Ask, then steps frames so that delays and animations can finish before
 * anything is read. The purchase test follows one tap from the price pill through the store to the
 * player's inventory and the claim popup. Two plain tests at the end check the old-price and
 * timer-text helpers without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/SceneContextCreator.h"
#include "game/core/scene/GameScene.h"
#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/CorvaneIAPInit.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/TimedOfferPopupView.h"
#include "game/economy/TimedOfferPopupViewController.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/TimedOfferPopupOpenedEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/GameScenePictureFixture.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/Input.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/StorePurchasing.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game::Tests {
namespace {

namespace IAP = Lanmere::Corvane::IAP;
using Lanmere::Tandrel::Context;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Services::StorePurchasing;

// Kinds 3 and 0 arrive as coins and hints in the purchase test, while 42 matches no item. The
// popup and the claim must therefore show two cards for these three entries.
constexpr const char* OFFER =
    R"({"IsActive":true,"ProductID":"","MinLevel":20,"DurationOfDays":4,"Rewards":[{"Type":3,"Amount":1000},{"Type":0,"Amount":5},{"Type":42,"Amount":1}]})";

// The "Game" scene of level 100 drawn off-screen at 390 x 844 with the timed-offer and claim
// popups its game screen registers, over the project's store catalogue and timed offer (active, forced open as the scene
// loads); the store stand-in sells the catalogue at its default prices in
// euros once OpenStore has started it.
class TimedOfferPopupPictureTest : public GameScenePictureFixture {
protected:
    TimedOfferPopupPictureTest() : GameScenePictureFixture("timed-offer") {
        // The purchaser keeps static state, so it is reset both here and in the destructor: a
        // store opened by one test must not still be selling in the next.
        IAP::Purchaser::ResetForTests();
        // Set in the constructor, so the record is in place before a test body first resolves the
        // offer service.
        Remote("timed_offer_config", OFFER);
    }
    ~TimedOfferPopupPictureTest() override { IAP::Purchaser::ResetForTests(); }

    void InstallProject(Context& context) override {
        GameScenePictureFixture::InstallProject(context);
        // The store bindings go on top of the base scene's own, which the call above has to
        // install first.
        InstallStore(context);
    }

    // The bundle's 8.00 is the number behind the other expected prices: the struck price is 8.00 x
    // 1.5 = 12.00, and the badge is 1 - 8/12, shown as -33%.
    void OpenStore() { GameScenePictureFixture::OpenStore({{"coinpack1", 1.99}, {"serenity_bundle", 8.0}}); }

    void Begin() {
        PrepareLevel(100, 100);
        TimedOfferService& offer = Resolve<TimedOfferService>();
        // Marking the offer starts its four-day countdown, so the popup opened shortly afterwards
        // reads "3d 23h" and not "4d". It has to happen before the scene loads.
        offer.MarkTimedOfferAsShown();
        App().Scenes().LoadScene(GameScene::SceneName);
        AwaitScene();
    }
    TimedOfferPopupViewController& Popup() { return *ui_->Resolve<TimedOfferPopupViewController>(); }
    TimedOfferPopupView* View() { return Popup().view(); }
    // Sends the request the way the game does, as an event on the UI context. The popup is not
    // there when this returns, so callers step frames before they use View(), which is null while
    // the popup is closed.
    void Ask(bool fromGame, std::function<void()> onClose = {}) {
        TimedOfferPopupOpenedEvent open;
        open.IsFromGame = fromGame;
        open.OnCloseCallback = std::move(onClose);
        ui_->SendEvent(open, nullptr);
    }

    // Whether the area holds a pixel of another colour than the background's (text drawn on it).
    static bool Drawn(const Platform::Engine::Texture2D& frame, const Rect& area, Color background) {
        // Scans at one-pixel steps and stops at the first pixel more than 40 away from the
        // background. An area of zero width or height yields false, so a collapsed label fails the
        // check.
        for (float y = area.y; y < area.y + area.height; y += 1) {
            for (float x = area.x; x < area.x + area.width; x += 1) {
                if (!Near(Pixel(frame, {x, y}), background, 40)) return true;
            }
        }
        return false;
    }
};

TEST_F(TimedOfferPopupPictureTest, TheOpenOfferShowsItsTitlePriceStruckOldPriceAndTimer) {
    OpenStore();
    Begin();
    Ask(false);
    // Two seconds at 60 frames a second, enough for the opening animation to settle before the
    // frame is captured.
    StepFrames(120);
    TimedOfferPopupView* view = View();
    ASSERT_NE(view, nullptr);
    const auto open = Render("open");

    EXPECT_EQ(view->titleText->GetText(), "Starter Pack");
    // Compared with the purchaser's own string, so the test does not depend on how the store
    // formats a price.
    EXPECT_EQ(view->buyButton->buttonText->GetText(), IAP::Purchaser::GetProductPriceString("serenity_bundle"));
    EXPECT_EQ(view->oldPriceText->GetText(), "12.00 EUR");
    EXPECT_EQ(view->timerText->GetText(), "3d 23h ") << "the icon markup shows as the clock image";
    EXPECT_TRUE(view->timerIcon->GetGameObject().ActiveInHierarchy());
    // The pill follows the text's width with 16 units of padding on either side, the same 16 by
    // which the timer area is inset further down.
    EXPECT_FLOAT_EQ(view->timerBackground->SizeDelta().x, view->timerText->PreferredWidth() + 32);
    EXPECT_EQ(view->discountBadge->Text()->GetText(), "-33%");
    ASSERT_EQ(view->RewardViews().size(), 2u) << "the kind without an item has no card";
    EXPECT_EQ(view->RewardViews()[0]->RewardAmountText()->GetText(), "1000");

    const Color panel{0.10f, 0.16f, 0.22f, 1};
    EXPECT_TRUE(Drawn(*open, AreaOf(view->titleText), panel)) << "the title";
    const Rect pill = AreaOf(view->buyButton);
    // Sampled 12 pixels in from the left edge at half height, where the pill's plain colour shows
    // beside the price.
    EXPECT_TRUE(Near(Pixel(*open, {pill.x + 12, pill.y + pill.height / 2}), view->buyButton->backgroundColorImage->GetColor()))
        << "the price pill";
    // The inset of 30 pixels at the sides and 10 above and below keeps the pill's rounded corners
    // out of the scan. Otherwise the panel behind them would count as text.
    EXPECT_TRUE(Drawn(*open, {pill.x + 30, pill.y + 10, pill.width - 60, pill.height - 20},
                      view->buyButton->backgroundColorImage->GetColor()))
        << "the price on the pill";
    const Rect strike = AreaOf(view->oldPriceStrike);
    EXPECT_GT(strike.width, 40.0f);
    EXPECT_TRUE(Near(Pixel(*open, Middle(strike)), {0.9f, 0.25f, 0.25f, 1}, 20)) << "the line through the old price";
    EXPECT_TRUE(Drawn(*open, AreaOf(view->oldPriceText), panel)) << "the old price";
    const Rect timer = AreaOf(view->timerBackground);
    // Three pixels from the right edge lies inside the 16-unit padding, so the background is read
    // and not a glyph.
    EXPECT_TRUE(Near(Pixel(*open, {timer.x + timer.width - 3, timer.y + timer.height / 2}), {0.05f, 0.08f, 0.12f, 1}, 16))
        << "the timer pill";
    EXPECT_TRUE(Near(Pixel(*open, Middle(AreaOf(view->timerIcon))), {1, 1, 1, 1})) << "the clock";
    EXPECT_TRUE(Drawn(*open, {timer.x + 16, timer.y + 4, timer.width - 32, timer.height - 8}, {0.05f, 0.08f, 0.12f, 1}))
        << "the time left";
}

// Covers the two ways to open the popup: a request from the game waits about a second, one from
// the menu does not.
TEST_F(TimedOfferPopupPictureTest, AGameRequestOpensASecondLateAndTheCloseCallbackRunsOnce) {
    Begin();
    int closed = 0;
    Ask(true, [&closed] { ++closed; });
    StepFrames(30);
    EXPECT_EQ(View(), nullptr) << "half a second after the level start";
    // With the 30 frames before it this makes 90, or 1.5 seconds, which is past the delay.
    StepFrames(60);
    ASSERT_NE(View(), nullptr);
    StepFrames(60);
    EXPECT_FLOAT_EQ(View()->particleGlow->GetColor().a, 1.0f) << "the glow has faded in";
    ASSERT_NE(Popup().Fade(), nullptr);
    EXPECT_GT(Popup().Fade()->FadeView()->FadeImage()->GetColor().a, 0.05f);
    Popup().Close();
    // Closing is animated too, so the view disappears and the callback runs while these frames
    // pass.
    StepFrames(90);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(closed, 1);
    // Sent without a callback: if the controller kept the old one, the second close would raise
    // the count to 2.
    Ask(false);
    StepFrames(60);
    ASSERT_NE(View(), nullptr) << "a menu request opens at once";
    Popup().Close();
    StepFrames(90);
    EXPECT_EQ(closed, 1) << "the callback belonged to the first request";
}

TEST_F(TimedOfferPopupPictureTest, BuyingFromTheStoreGrantsTheOfferAndACoinPackComesThroughTheClaimPopup) {
    OpenStore();
    Begin();
    Ask(false);
    StepFrames(120);
    ASSERT_NE(View(), nullptr);
    const Rect pill = AreaOf(View()->buyButton);
    // A real tap on the pill's centre, so the button's hit area and its wiring to the purchaser
    // are tested as well.
    Tap(Middle(pill));
    StepFrames(120);
    EXPECT_EQ(View(), nullptr) << "buying closes the offer";
    auto& player = Resolve<PlayerInventory>();
    // The player holds 100 coins before the purchase, and the offer adds 1000.
    EXPECT_EQ(player.Get<CoinItem>(), 1100) << "the offer's coins go straight to the player";
    EXPECT_EQ(player.Get<HintItem>(), 5);
    EXPECT_TRUE(Resolve<TimedOfferService>().RuntimeData().HasPurchased);
    auto* claim = dynamic_cast<ClaimPopupView*>(ui_->Resolve<ClaimPopupViewController>()->view());
    ASSERT_NE(claim, nullptr) << "the claim shows the offer's goods";
    EXPECT_EQ(claim->RewardViews().size(), 2u);
    StepFrames(120);
    Tap({195, 700});
    StepFrames(90);
    // The first claim must be gone, or the checks after the coin pack could pass on the old popup.
    ASSERT_EQ(ui_->Resolve<ClaimPopupViewController>()->view(), nullptr);

    IAP::Purchaser::BuyProduct("coinpack1");
    StepFrames(180);
    claim = dynamic_cast<ClaimPopupView*>(ui_->Resolve<ClaimPopupViewController>()->view());
    ASSERT_NE(claim, nullptr);
    ASSERT_EQ(claim->RewardViews().size(), 1u);
    EXPECT_EQ(claim->RewardViews()[0]->RewardAmountText()->GetText(), "240");
    // Unlike the offer's coins, the pack's 240 wait in the chest inventory while the claim is
    // open. Closing it moves them over: 1100 + 240 = 1340, with 0 left in the chest.
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 240);
    Tap({195, 700});
    StepFrames(90);
    EXPECT_EQ(ui_->Resolve<ClaimPopupViewController>()->view(), nullptr);
    EXPECT_EQ(player.Get<CoinItem>(), 1340);
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 0);
}

TEST(TimedOfferOldPriceTest, IsThePriceTimesOneAndAHalfWithTwoDecimalsAndTheCurrency) {
    // The amount is padded to two decimals and followed by a space and the currency code, so 3 x
    // 1.5 gives "4.50 TRY".
    EXPECT_EQ(TimedOfferPopupViewController::OldPriceText(8.0f, "EUR"), "12.00 EUR");
    EXPECT_EQ(TimedOfferPopupViewController::OldPriceText(0.0f, "USD"), "0.00 USD");
    EXPECT_EQ(TimedOfferPopupViewController::OldPriceText(3.0f, "TRY"), "4.50 TRY");
}

TEST(TimedOfferTimerTextTest, TheIconMarkupLeavesTheLabel) {
    // The split removes the icon markup and nothing else: the trailing space of the time text
    // survives, and hasIcon tells the view to show its clock image instead.
    const auto timer = TimedOfferPopupView::SplitInlineIcon(std::string(TimedOfferPopupViewController::COUNTER_TIME_ICON_TEXT) + "3d 4h ");
    EXPECT_EQ(timer.text, "3d 4h ");
    EXPECT_TRUE(timer.hasIcon);
    const auto plain = TimedOfferPopupView::SplitInlineIcon("Expired");
    EXPECT_EQ(plain.text, "Expired");
    EXPECT_FALSE(plain.hasIcon);
    EXPECT_EQ(TimedOfferPopupView::SplitInlineIcon("<b>Sale</b>").text, "<b>Sale</b>") << "other markup stays";
}

}  // namespace
}  // namespace Game::Tests
