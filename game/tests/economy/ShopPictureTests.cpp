/*
 * Plays the shop, the ad break and the no-ads popups in a drawn game scene, with taps and events
 * going in and pixels, texts, inventories and recorded events checked afterwards. Setup has a
 * fixed order: remote values and the store come first, then the scene is loaded, and only then can
 * controllers be reached through ui_. Popups open and close over several frames, so requests and
 * taps are followed by StepFrames before the view is read. A null view stands for a closed popup.
 * Areas and pixels share one set of coordinates, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/SceneContextCreator.h"
#include "framework/ui/Button.h"
#include "game/animations/OfferPanelAnimation.h"
#include "game/core/scene/GameScene.h"
#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/AdBreakView.h"
#include "game/economy/AdBreakViewController.h"
#include "game/economy/BaseOfferView.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/CorvaneIAPInit.h"
#include "game/economy/HorizontalOfferView.h"
#include "game/economy/NoAdData.h"
#include "game/economy/NoAdPopupModel.h"
#include "game/economy/NoAdPopupView.h"
#include "game/economy/NoAdPopupViewController.h"
#include "game/economy/NoAdV2PopupView.h"
#include "game/economy/NoAdV2PopupViewController.h"
#include "game/economy/OfferPopupView.h"
#include "game/economy/OfferPopupViewController.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/GameScenePictureFixture.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/Input.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/StorePurchasing.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game::Tests {
namespace {

namespace IAP = Lanmere::Corvane::IAP;
using Lanmere::Tandrel::Context;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

// The "Game" scene of level 30 drawn off-screen at 390 x 844 with the shop, the ad break and the
// claim popup its game screen registers, over the project's store catalogue; the store stand-in
// sells coin packs 1 to 3 and their first-time forms in euros once OpenStore has started it. The
// player holds 100 coins.
class ShopPictureTest : public GameScenePictureFixture {
protected:
    // The purchaser's state is static and outlives a test, so it is reset before and after each
    // one. A store left open by one test would otherwise give prices to the tests that expect Not
    // Available.
    ShopPictureTest() : GameScenePictureFixture("shop") {
        IAP::Purchaser::ResetForTests();
        OfferPanelAnimation::Reset();
    }
    ~ShopPictureTest() override { IAP::Purchaser::ResetForTests(); }

    void InstallProject(Context& context) override {
        GameScenePictureFixture::InstallProject(context);
        InstallStore(context);
    }

    // Called before the scene loads by the tests that need prices; without it the packs read Not
    // Available and cannot be bought. A first-time form costs less than its regular pack, for
    // instance 1.99 instead of 3.99 for pack 2.
    void OpenStore() {
        GameScenePictureFixture::OpenStore({{"coinpack1", 1.99}, {"coinpack2", 3.99}, {"coinpack3", 9.99},
                                            {"coinpack2firsttime", 1.99}, {"coinpack3firsttime", 4.99}});
    }

    // The level and the coins are set up before the scene loads, so that it starts with them.
    // Shop, View and Ask work through the scene's context, so they can be used only after this
    // returns.
    void Begin(int coins = 100) {
        PrepareLevel(30, coins);
        SceneController::LoadGame();
        AwaitScene();
    }
    OfferPopupViewController& Shop() { return *ui_->Resolve<OfferPopupViewController>(); }
    OfferPopupView* View() { return dynamic_cast<OfferPopupView*>(Shop().view()); }
    // A prompted shop takes two closes, showing the free coins after the first; an unprompted one
    // closes at once.
    void Ask(bool prompted) { ui_->SendEvent(OfferPopupOpenEvent{{}, prompted}, nullptr); }

    static bool Near(Color32 pixel, Color colour, int tolerance = 14) {
        return GameScenePictureFixture::Near(pixel, colour, tolerance);
    }
    // Taps the button's place on the screen instead of calling its handler, so the tap must pass
    // through the input path, as a player's would.
    void TapCard(BaseOfferView* card) { Tap(Middle(AreaOf(card->priceButton))); }
    void TapClose() { Tap(Middle(AreaOf(View()->closeButton))); }
};

TEST_F(ShopPictureTest, TheOpenShopShowsATradeInThreePacksAndTheCloseButton) {
    OpenStore();
    Begin();
    Ask(true);
    StepFrames(120);
    OfferPopupView* view = View();
    ASSERT_NE(view, nullptr);
    const auto open = Render("open");
    ASSERT_EQ(view->OfferViews().size(), 4u) << "one trade-in and packs 1 to 3";
    // The trade-in comes first and the packs follow in order, so index 2 is pack 2. Its button
    // shows the first-time price as that form has not been bought yet.
    EXPECT_EQ(view->OfferViews()[0]->amountText->GetText(), "x1");
    EXPECT_EQ(view->OfferViews()[1]->amountText->GetText(), "240");
    EXPECT_EQ(view->OfferViews()[2]->amountText->GetText(), "800");
    EXPECT_EQ(view->OfferViews()[3]->amountText->GetText(), "4\u2009000");
    EXPECT_EQ(view->OfferViews()[2]->priceButton->buttonText->GetText(), IAP::Purchaser::GetProductPriceString("coinpack2firsttime"));

    // y is a card's lower edge and grows upwards, so the next card's top must not pass the lower
    // edge of the one before. The huge start value lets the first card through.
    float lastY = 1e9f;
    for (BaseOfferView* card : view->OfferViews()) {
        const Rect area = AreaOf(card->backgroundImage);
        EXPECT_LT(area.y + area.height, lastY + 1) << "the cards stand one under the other";
        lastY = area.y;
        EXPECT_TRUE(Near(Pixel(*open, {area.x + 8, area.y + area.height / 2}), card->backgroundImage->GetColor()))
            << "the card's background";
        EXPECT_TRUE(Near(Pixel(*open, Middle(AreaOf(card->priceButton))), card->priceButton->backgroundColorImage->GetColor(), 60))
            << "the price pill";
        // The item's own picture, not a white square: its corner shows the card behind it.
        ASSERT_NE(card->itemImage->GetSprite(), nullptr);
        const Rect item = AreaOf(card->itemImage);
        EXPECT_TRUE(Near(Pixel(*open, {item.x + 1, item.y + 1}), card->backgroundImage->GetColor())) << "the icon's corner";
    }
    ASSERT_TRUE(view->closeButton->GetGameObject().ActiveInHierarchy());
    const Rect close = AreaOf(view->closeButton);
    EXPECT_TRUE(Near(Pixel(*open, {close.x + 6, close.y + close.height / 2}), view->closeButton->backgroundColorImage->GetColor(), 30))
        << "the close button";
    EXPECT_FALSE(view->RewardedView()->GetGameObject().ActiveSelf()) << "the free coins wait for the second stage";

    // A price the store cannot give ("Not Available") stays on one line inside its pill.
    Platform::Engine::Text* price = view->OfferViews()[1]->priceButton->buttonText;
    price->SetText("Not Available");
    const Rect label = AreaOf(price);
    // The area is in screen pixels but the preferred width is in the text's own units, so the
    // ratio converts one to the other. A label 195 pixels wide over a 150-unit rectangle gives
    // 1.3, and a text of 140 units then takes 182 pixels.
    const float scale = label.width / price->GetRectTransform()->GetRect().width;
    EXPECT_LE(price->PreferredWidth() * scale, label.width) << "within the pill";
    // At font size 20 the limit is 32, while two lines would need about 40.
    EXPECT_LE(price->PreferredHeight(), price->CachedFontSize() * 1.6f) << "one line";
    EXPECT_LE(label.x + label.width, AreaOf(view->OfferViews()[1]->priceButton).x + AreaOf(view->OfferViews()[1]->priceButton).width);
}

// A 9:16 screen gives the popups' canvas only 667 units of height: the panel shrinks to stand
// between the coin counter above it and the close button below it, and the counter is seen whole.
TEST_F(ShopPictureTest, OnANineBySixteenScreenThePanelFitsBetweenTheCounterAndTheCloseButton) {
    OpenStore();
    PrepareLevel(30, 100);
    // The size is changed before the scene loads so that it is laid out for it from the start;
    // Begin leaves no room for this step, so its calls are repeated here.
    Platform::Engine::Screen::SetResolution(1080, 1920);
    SceneController::LoadGame();
    AwaitScene();
    Ask(false);
    StepFrames(120);
    OfferPopupView* view = View();
    ASSERT_NE(view, nullptr);
    const auto open = Render("fit-1080x1920");
    const Rect panel = AreaOf(view->viewHolder);
    const Rect counter = AreaOf(view->coinHolderView->SelfRectTransform());
    const Rect close = AreaOf(view->closeButton);
    const Rect title = AreaOf(view->titleText);
    EXPECT_LE(panel.y + panel.height, counter.y + 1) << "the panel's top below the counter";
    EXPECT_LE(close.y + close.height, panel.y + 1) << "the close button below the panel";
    EXPECT_GE(title.y, panel.y);
    EXPECT_LE(title.y + title.height, panel.y + panel.height + 1) << "the title inside the panel";
    // At 1920 / 667, about 2.88 pixels a unit, an unshrunk panel 340 units wide would cover about
    // 979 pixels.
    EXPECT_LT(panel.width, 340 * 1920 / 667.0f) << "shrunk";
    // Between the counter and the panel the dimmed level shows, not the panel's light fill.
    const Color32 gap = Pixel(*open, {panel.x + panel.width / 2, (panel.y + panel.height + counter.y) / 2});
    EXPECT_LT(gap.r + gap.g + gap.b, 3 * 160) << "the gap above the panel";
}

TEST_F(ShopPictureTest, APromptedShopShowsTheFreeCoinsOnTheFirstCloseAndClosesOnTheSecond) {
    Begin();
    Ask(true);
    StepFrames(120);
    ASSERT_NE(View(), nullptr);
    // The first tap moves the shop to its last stage, where the packs are hidden and the rewarded
    // view is shown; only the second tap closes it.
    TapClose();
    StepFrames(60);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->Stage(), OfferPopupView::OfferStage::Last);
    EXPECT_TRUE(View()->RewardedView()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View()->inAppOfferParent->GetGameObject().ActiveSelf());
    Render("free-coins");
    TapClose();
    StepFrames(90);
    EXPECT_EQ(View(), nullptr);

    Ask(false);
    StepFrames(120);
    ASSERT_NE(View(), nullptr);
    TapClose();
    StepFrames(90);
    EXPECT_EQ(View(), nullptr) << "an unasked shop closes at once";
}

// Taps in the shop do what they show. Its own coin counter takes none (it would ask for the shop
// already open); a pack the store does not offer (the store not started: its price reads "Not
// Available") takes none either, and the trade-in still does. (A pack the store offers is bought
// by a tap below.)
TEST_F(ShopPictureTest, TheShopsOwnCounterAndPacksTheStoreDoesNotOfferTakeNoTaps) {
    Begin();
    Ask(true);
    StepFrames(120);
    OfferPopupView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->coinHolderView, nullptr);
    EXPECT_FALSE(view->coinHolderView->ButtonInteractable()) << "the shop's own coin counter";
    ASSERT_EQ(view->OfferViews().size(), 4u);
    EXPECT_TRUE(view->OfferViews()[0]->priceButton->ButtonInteractable()) << "the trade-in";
    // Starts at 1 because the trade-in is paid in coins and does not depend on the store.
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view->OfferViews()[i]->priceButton->buttonText->GetText(), "Not Available");
        EXPECT_FALSE(view->OfferViews()[i]->priceButton->ButtonInteractable());
    }
}

TEST_F(ShopPictureTest, BuyingAPackOnTheStoreEndsWithTheClaimPopupAndTheFirstTimePackGoesForNinetyDays) {
    OpenStore();
    Begin();
    Ask(true);
    StepFrames(120);
    ASSERT_NE(View(), nullptr);
    // Index 2 is pack 2 in its first-time form, so the claim must show 800 coins. They are
    // credited to the loot chest inventory even before the claim popup is dismissed.
    TapCard(View()->OfferViews()[2]);
    StepFrames(180);
    EXPECT_EQ(View(), nullptr) << "a bought pack closes the shop";
    auto* claim = dynamic_cast<ClaimPopupView*>(ui_->Resolve<ClaimPopupViewController>()->view());
    ASSERT_NE(claim, nullptr) << "the coins come through the claim popup";
    ASSERT_EQ(claim->RewardViews().size(), 1u);
    EXPECT_EQ(claim->RewardViews()[0]->RewardAmountText()->GetText(), "800");
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 800);
    StepFrames(120);
    // 195 is the middle of the 390-pixel width. The claim popup has to be gone before the shop is
    // asked for again.
    Tap({195, 700});
    StepFrames(90);
    ASSERT_EQ(ui_->Resolve<ClaimPopupViewController>()->view(), nullptr);

    Ask(true);
    StepFrames(120);
    ASSERT_NE(View(), nullptr);
    // Pack 2 now costs 3.99 instead of 1.99, while pack 3 keeps its first-time price: buying one
    // leaves the other's offer alone.
    EXPECT_EQ(View()->OfferViews()[2]->priceButton->buttonText->GetText(), IAP::Purchaser::GetProductPriceString("coinpack2"))
        << "the regular pack 2 within 90 days of its first-time purchase";
    EXPECT_EQ(View()->OfferViews()[3]->priceButton->buttonText->GetText(),
              IAP::Purchaser::GetProductPriceString("coinpack3firsttime"));
}

TEST_F(ShopPictureTest, ATradeInPaysCoinsIntoTheLootChestAndClosingReportsTheCoinsOnce) {
    Begin(100);
    Ask(true);
    StepFrames(120);
    ASSERT_NE(View(), nullptr);
    // Recording starts once the shop is open, so only what the trade-in and the closing send is
    // counted; the references go on filling as events arrive.
    const auto& updates = RecordEvents<UpdateConsumableItemVisuallyEvent>();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    TapCard(View()->OfferViews()[0]);
    StepFrames(90);
    EXPECT_EQ(View(), nullptr);
    // The trade-in costs 80 coins: 100 - 80 = 20. The hint it buys goes to the loot chest
    // inventory, not straight to the player's.
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 20);
    EXPECT_EQ(Resolve<LootChestInventory>().Get<HintItem>(), 1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Hint, 1}}));
    EXPECT_EQ(claims[0].ConsumableSource, ConsumableSource::ConsumableUse);
    int shop = 0;
    for (const auto& update : updates) {
        // Updates sent for other screens are not counted; the shop must report the whole change
        // from 100 to 20 in one event.
        if (update.Screen != "Shop") continue;
        ++shop;
        EXPECT_EQ(update.Item, "MainCurrency");
        EXPECT_EQ(update.Reason, ConsumableSource::IAP);
        EXPECT_EQ(update.InitialValue, 100);
        EXPECT_EQ(update.Final, 20);
    }
    EXPECT_EQ(shop, 1);
}

TEST_F(ShopPictureTest, TheAdBreakDimsTheLevelAroundItsLoadingOrb) {
    Begin();
    AdBreakEvent event;
    event.AdBreakType = AdBreakType::Interstitial;
    event.Screen = &Lanmere::Corvane::GameData::ScreenName::Game();
    // The break is given a callback that does nothing, as its result plays no part here.
    event.OnInterResult = [](Lanmere::Corvane::Monetization::AdAttemptResult) {};
    const auto before = Render("level");
    ui_->SendEvent(event, nullptr);
    StepFrames(30);
    auto* adBreak = dynamic_cast<AdBreakView*>(ui_->Resolve<AdBreakViewController>()->view());
    ASSERT_NE(adBreak, nullptr);
    const auto shown = Render("ad-break");
    // (This scene's effect catalogue is an empty one: the loading orb itself is drawn by the
    // animation's own frame test.)
    const Color32 was = Pixel(*before, {110, 104});
    const Color32 dim = Pixel(*shown, {110, 104});
    EXPECT_LT(dim.r + dim.g + dim.b, was.r + was.g + was.b) << "the level darkens behind the break";
    StepFrames(90);
    EXPECT_EQ(ui_->Resolve<AdBreakViewController>()->view(), nullptr) << "gone a second after it opened";
}

// The game scene's no-ads popups over the store catalogue, with recurring_no_ads_popup_config on
// (a day between showings in the game, no levels needed) unless a test says otherwise.
class NoAdsPopupTest : public ShopPictureTest {
protected:
    // Called before Begin, so the controllers find the values when the scene starts. A null config
    // leaves the record unset altogether, which is not the same as a record that says off.
    void Remotes(const char* config, bool timedOffer) {
        if (config != nullptr) AdsProbe::Remote("recurring_no_ads_popup_config", config);
        AdsProbe::Remote("noads_timed_offer_enabled", timedOffer ? "true" : "false");
    }
    NoAdPopupViewController& First() { return *ui_->Resolve<NoAdPopupViewController>(); }
    NoAdV2PopupViewController& Second() { return *ui_->Resolve<NoAdV2PopupViewController>(); }
    // Hides the shop's Ask(bool). Counting the callbacks lets tests tell a refused request, which
    // runs the close callback, from one that no popup follows, which leaves closes at 0.
    void Ask() {
        NoAdPopupOpenedEvent request;
        request.OnCloseCallback = [this] { ++closes; };
        request.OnPurchaseCallback = [this] { ++purchases; };
        ui_->SendEvent(request, nullptr);
        StepFrames(90);
    }

    // Whether the lower half of the text's area (below the icons above it) holds a dark pixel,
    // under half the light panel's brightness: the text reads on the popup's light panel.
    static bool DarkOnPanel(const Platform::Engine::Texture2D& frame, const Platform::Engine::Text* text) {
        const Rect area = AreaOf(text);
        // y grows upwards, so the loop from area.y to half the height covers the lower half. The
        // integer limit is 382: a grey of 127 sums to 381 and counts as dark, 128 sums to 384 and
        // does not.
        for (float y = area.y; y < area.y + area.height / 2; y += 1) {
            for (float x = area.x; x < area.x + area.width; x += 1) {
                const Color32 pixel = Pixel(frame, {x, y});
                if (pixel.r + pixel.g + pixel.b < 3 * 255 / 2) return true;
            }
        }
        return false;
    }

    int closes = 0;
    int purchases = 0;
};

constexpr const char* NO_ADS_ON = R"({"IsNoAdsEnabled":true,"NoAdOfferDayInterval":1,"RequiredLevelCompleteCount":0,"PopupOpenCount":3})";

TEST_F(NoAdsPopupTest, WithoutItsRecordThePopupIsOffAndFollowsNoRequest) {
    Remotes(nullptr, false);
    Begin();
    EXPECT_FALSE(First().IsFollowing());
    EXPECT_FALSE(Second().IsFollowing());
    Ask();
    EXPECT_EQ(First().view(), nullptr);
    EXPECT_EQ(closes, 0);
}

TEST_F(NoAdsPopupTest, TheFirstRequestShowsAndARepeatTheSameDayIsRefusedAtOnce) {
    Remotes(NO_ADS_ON, false);
    Begin();
    ASSERT_TRUE(First().IsFollowing());
    Ask();
    ASSERT_NE(First().view(), nullptr);
    // The showing is already saved while the popup is open, with the count and today's date; the
    // second request below is refused because it falls on that same day.
    const auto saved = Lanmere::Corvane::Core::PersistentData::Get<NoAdData>("NoAdData", NoAdData{}, "Default");
    EXPECT_EQ(saved.OfferShownCount, 1);
    EXPECT_EQ(saved.OfferLastShownDate, DateExtension::Today());
    auto* view = dynamic_cast<NoAdPopupView*>(First().view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->offerView->amountText->GetText(), "Forever") << "the row is named by what it sells";
    StepFrames(60);
    const auto open = Render("no-ads");
    EXPECT_TRUE(DarkOnPanel(*open, view->headerText)) << "the header";
    EXPECT_TRUE(DarkOnPanel(*open, view->descriptionText)) << "the description";
    // The row's item and the popup's icon are pictograms: light and dark pixels both inside them,
    // not a plain square of one colour.
    for (const Platform::Engine::Image* image : {view->offerView->itemImage, view->noAdsIcon}) {
        const Rect area = AreaOf(image);
        int light = 0, dark = 0;
        // The outermost pixels are left out so that neighbours do not count. A comparison adds 0
        // or 1, and pixels with a mean between 120 and 200 count as neither.
        for (float y = area.y + 1; y < area.y + area.height - 1; y += 1) {
            for (float x = area.x + 1; x < area.x + area.width - 1; x += 1) {
                const Color32 pixel = Pixel(*open, {x, y});
                const int sum = pixel.r + pixel.g + pixel.b;
                light += sum > 3 * 200;
                dark += sum < 3 * 120;
            }
        }
        EXPECT_GT(light, 0) << image->GetGameObject().Name();
        EXPECT_GT(dark, 0) << image->GetGameObject().Name();
    }
    First().Close();
    StepFrames(120);
    EXPECT_EQ(closes, 1);
    Ask();
    EXPECT_EQ(First().view(), nullptr);
    EXPECT_EQ(closes, 2) << "refused: the close callback at once";
}

TEST_F(NoAdsPopupTest, ADayAfterTheLastShowingThePopupShowsAgain) {
    Remotes(NO_ADS_ON, false);
    // Written before the scene loads. The saved count of 3 already equals the record's
    // PopupOpenCount, and the popup is still expected to show.
    Lanmere::Corvane::Core::PersistentData::Set("NoAdData", NoAdData{DateExtension::Today().AddDays(-1), 3}, "Default");
    Begin();
    Ask();
    EXPECT_NE(First().view(), nullptr) << "one calendar day counts as 1.0007 days";
    EXPECT_EQ(closes, 0);
}

TEST_F(NoAdsPopupTest, PurchaseResultsCancelledStaysUnknownIsLoggedSucceededClaims) {
    Remotes(NO_ADS_ON, false);
    Begin();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    Ask();
    ASSERT_NE(First().view(), nullptr);
    First().OnPurchaseCompleted(IAP::IAPAttemptResult::UserCancelled);
    StepFrames(30);
    EXPECT_NE(First().view(), nullptr);
    // Both methods get a result outside the known ones: OnPurchaseCompleted throws, while
    // OnPurchaseAnswered lets no exception out and leaves the popup open.
    EXPECT_THROW(First().OnPurchaseCompleted(static_cast<IAP::IAPAttemptResult>(7)), std::out_of_range);
    First().OnPurchaseAnswered(static_cast<IAP::IAPAttemptResult>(7));
    StepFrames(30);
    EXPECT_NE(First().view(), nullptr) << "an unknown result leaves the popup open";
    EXPECT_TRUE(claims.empty());
    First().OnPurchaseCompleted(IAP::IAPAttemptResult::Succeeded);
    StepFrames(90);
    EXPECT_EQ(First().view(), nullptr);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::NoAd, 1}}));
    EXPECT_EQ(claims[0].TitleTextKey, "NoAdsLifetimeClaimTitle");
    EXPECT_EQ(purchases, 1);
    // A successful purchase runs the purchase callback but passes the close callback on to the
    // claim event as its OnClose, so the caller hears of the close only after the claim.
    EXPECT_EQ(closes, 0);
    claims[0].OnClose();
    EXPECT_EQ(closes, 1) << "the claim's close hands the close callback on";
}

TEST_F(NoAdsPopupTest, RestoringForAPlayerWhoAlreadyHadNoAdsClosesWithoutAClaim) {
    Remotes(NO_ADS_ON, false);
    Begin();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    Lanmere::Corvane::Core::UserData::SetNoAds();
    Ask();
    ASSERT_NE(First().view(), nullptr);
    // The player has no-ads before the restore, so there is nothing new to claim; with no claim to
    // carry it, the close callback runs directly.
    First().OnRestoreClicked();
    First().OnPurchaseRestore(IAP::RestorePurchasesResult::Succeeded);
    StepFrames(90);
    EXPECT_EQ(First().view(), nullptr);
    EXPECT_TRUE(claims.empty());
    EXPECT_EQ(closes, 1);
}

TEST_F(NoAdsPopupTest, WhileTheTimedOfferRunsTheSecondPopupAnswersAndWithOverrideBothDo) {
    Remotes(NO_ADS_ON, true);
    Begin();
    EXPECT_FALSE(First().IsFollowing());
    ASSERT_TRUE(Second().IsFollowing());
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    App().Preferences().SetInt(StoreItemService::TIMED_NO_AD_PURCHASED_KEY, 1);
    Ask();
    auto* view = dynamic_cast<NoAdV2PopupView*>(Second().view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->headerText->GetText().empty(), false);
    EXPECT_EQ(Second().GetModel().HeaderText.rfind("%@", 0), std::string::npos);
    EXPECT_EQ(view->timedOfferView->amountText->GetText(), "30 days");
    const auto open = Render("no-ads-timed");
    EXPECT_TRUE(DarkOnPanel(*open, view->headerText)) << "the header";
    // Its four marks are pictures, not plain squares or discs, and read on what lies behind them:
    // each area holds pixels of the mark's colour and pixels of a ground at 3:1 or more from it.
    const auto contrast = [](Color a, Color32 pixel) {
        auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        auto luminance = [&](float r, float g, float b) { return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b); };
        const float la = luminance(a.r, a.g, a.b);
        const float lb = luminance(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    for (const Platform::Engine::Image* icon : view->icons) {
        ASSERT_NE(icon, nullptr);
        const Rect area = AreaOf(icon);
        int mark = 0;
        int ground = 0;
        for (float y = area.y; y < area.y + area.height; y += 1) {
            for (float x = area.x; x < area.x + area.width; x += 1) {
                const float ratio = contrast(icon->GetColor(), Pixel(*open, {x, y}));
                // Below 1.5 a pixel counts as the mark's own colour and from 3 as ground; blended
                // pixels in between count for neither. In an area of 40 by 40 pixels the mark
                // needs more than 80 pixels and the ground more than 320, so a plain square in the
                // mark's colour fails.
                if (ratio < 1.5f) ++mark;
                if (ratio >= 3.0f) ++ground;
            }
        }
        const float all = area.width * area.height;
        EXPECT_GT(mark, all / 20) << "the mark at " << area.x;
        EXPECT_GT(ground, all / 5) << "the ground round the mark at " << area.x;
    }
    // Every renewal title keeps all its letters inside the header's box.
    for (int i = 0; i < 4; ++i) {
        const std::string title = Lanmere::Corvane::Tools::Localization::GetText("NoAdsRenewTitle" + std::to_string(i));
        view->headerText->SetText(title);
        // Spaces leave no glyph, so the expected number is that of the title's other characters.
        // They are counted as bytes, which matches for letters of one byte.
        const auto letters = static_cast<std::size_t>(std::count_if(title.begin(), title.end(), [](char c) { return c != ' '; }));
        EXPECT_EQ(view->headerText->Layout().glyphs.size(), letters) << title;
    }
    view->timedOfferView->priceButton->button->Press();   // the monthly buy button
    // The store is not started in this test, so its answer is given by hand after the button
    // press. The claim carries 30, the days that the offer's row names.
    Second().OnPurchaseCompleted(IAP::IAPAttemptResult::Succeeded);
    StepFrames(90);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::NoAdV2, 30}}));
    EXPECT_EQ(claims[0].TitleTextKey, "NoAdsMonthlyClaimTitle");
}

TEST_F(NoAdsPopupTest, OverrideTimedOfferLetsBothPopupsAnswer) {
    // With the timed offer on, the first popup would stay silent; the override lets it answer
    // beside the second. The fields left out of this record do not keep either from following.
    Remotes(R"({"OverrideTimedOffer":true,"IsNoAdsEnabled":true,"NoAdOfferDayInterval":1})", true);
    Begin();
    EXPECT_TRUE(First().IsFollowing());
    EXPECT_TRUE(Second().IsFollowing());
}

TEST_F(NoAdsPopupTest, AMenuStartAfterTheNoAdsLapsedAsksForThePopupButNeverForAFirstVisitor) {
    Remotes(NO_ADS_ON, true);
    Begin();
    ui_->SendEvent(MenuSceneInitializedEvent{}, nullptr);
    StepFrames(90);
    EXPECT_EQ(Second().view(), nullptr) << "never written: a first visitor";
    // A stored 1 with no no-ads in force now means that they lapsed. A key never written is told
    // apart from this, which keeps the popup away from first visitors.
    App().Preferences().SetInt(NoAdV2PopupViewController::NO_AD_LAST_STATUS, 1);
    ui_->SendEvent(MenuSceneInitializedEvent{}, nullptr);
    StepFrames(90);
    EXPECT_NE(Second().view(), nullptr) << "the lapsed no-ads asks for the popup";
}

TEST(ShopAmountTextTest, GroupsThousandsWithAThinSpace) {
    EXPECT_EQ(OfferPopupViewController::AmountText(4000), "4\u2009000");
    EXPECT_EQ(OfferPopupViewController::AmountText(240), "240");
    EXPECT_EQ(OfferPopupViewController::AmountText(1234567), "1\u2009234\u2009567");
    EXPECT_EQ(OfferPopupViewController::AmountText(0), "0");
}

}  // namespace
}  // namespace Game::Tests
