/*
 * Checks which trade-ins the shop offers, when a queued shop may open, and when the no-ads buttons
 * show. The shop tests set the player's level and coins, then either build the offer model
 * directly or send events through a scene whose popup stream another popup can hold. The no-ads
 * tests need no scene: they set a remote config, change inventory, language or user data, and ask
 * the helper again. In both groups the rules read shared stored state, so the order of the changes
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/NoAdsButtonHelper.h"
#include "game/economy/OfferPopupModel.h"
#include "game/economy/OfferPopupView.h"
#include "game/economy/OfferPopupViewController.h"
#include "game/economy/OfferViewModel.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/user/UserData.h"

namespace Game::Tests {
namespace {

// The shop in a game scene whose stream the test holds, over the project's inventories and the
// background stand-in; the player is at `level` with `coins`.
class ShopRulesTest : public PopupFixture {
protected:
    // The base fixture's bindings come first, and the shop's events and services are added to
    // them.
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.RegisterEvent<OfferPopupOpenEvent>();
        context.RegisterEvent<LetterTouchEvent>();
        context.RegisterEvent<ClaimPopupOpenEvent>();
        context.RegisterEvent<FadeUIEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
        // This service is a component, so it is created on the context's own object and registered
        // as an existing instance.
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        // Registered under its own type, so a test can read the recorded calls, and under
        // BackgroundAnimationService, so the shop's code receives the same object.
        context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
    }
    // Builds the scene first and sets the player afterwards. The inventory is changed by adding,
    // so the difference to the wanted value is added: going from 100 coins to 50 adds -50.
    OfferPopupViewController& Open(int level, int coins) {
        PopupScene([](Context& context) {
            context.RegisterFactory<OfferPopupView, OfferPopupFactory>([] { return &OfferPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IOfferPopupView>>()
                .ToSelf();
            context.Register<OfferPopupViewController>().FromNew().NonLazy();
            // A second popup in the same scene, used to occupy the stream while the shop waits.
            context.Register<TestPopup<1>>().FromNew().NonLazy();
        });
        auto& player = Resolve<PlayerInventory>();
        player.Add<LevelNumberItem>(level - player.Get<LevelNumberItem>(), "test");
        player.Add<CoinItem>(coins - player.Get<CoinItem>(), "test");
        return Resolve<OfferPopupViewController>();
    }
    // Null while the controller has no view, which is how the tests tell that the shop isn't open.
    OfferPopupView* View() { return dynamic_cast<OfferPopupView*>(Resolve<OfferPopupViewController>().view()); }
    // Builds a new model on each call, so the list reflects the coins, level and stored flag of
    // that moment. The order of the offers is part of what the tests compare.
    std::vector<std::string> TradeIns() {
        std::vector<std::string> offers;
        for (const auto& offer : Resolve<OfferPopupViewController>().BuildOfferPopupModel().gameCurrencyOffers) {
            offers.push_back(offer->amountText + " for " + offer->offerButtonModel.Text);
        }
        return offers;
    }
};

TEST_F(ShopRulesTest, OneTradeInUntilFiveThousandCoinsThenTenHintsForGoodAndTheMultipleHintFromLevelForty) {
    Open(39, 100);
    EXPECT_EQ(TradeIns(), std::vector<std::string>{"x1 for 80"});
    // 100 + 4900 makes exactly 5000, so the threshold itself has to count as reached.
    Resolve<PlayerInventory>().Add<CoinItem>(4900, "test");
    // The shop is really opened here, not just modelled, and the stored flag is checked once it is
    // on screen.
    Current().SendEvent(OfferPopupOpenEvent{{}, true}, nullptr);
    StepFrames(60);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(App().Preferences().GetInt(OfferPopupViewController::HAS_REACHED_5000_COINS_KEY, 0), 1);
    // 1000 coins remain, well below the threshold, so the ten-hint offer can now come only from
    // the stored flag.
    Resolve<PlayerInventory>().Add<CoinItem>(-4000, "test");
    EXPECT_EQ(TradeIns(), (std::vector<std::string>{"x1 for 80", "x10 for 800"})) << "the flag never goes back";
    // Level 39 becomes 40, the first level with the multiple hint.
    Resolve<PlayerInventory>().Add<LevelNumberItem>(1, "test");
    EXPECT_EQ(TradeIns(), (std::vector<std::string>{"x1 for 80", "x10 for 800", "x1 for 240"}));
}

TEST_F(ShopRulesTest, AnUnaskedShopWaitingInTheStreamIsCancelledByALetterTouchAndNeverPausedTheBackground) {
    // The unasked case runs first and builds the scene; the prompted case reuses it. Frames at the
    // end of each pass let the stream empty before the next one starts.
    for (bool prompted : {false, true}) {
        SCOPED_TRACE(prompted);
        if (!prompted) Open(10, 100);
        // Clears what the previous pass recorded, so the pause count below belongs to this pass
        // alone.
        Resolve<Tests::RecordingBackgroundAnimationService>().calls.clear();
        // Another popup holds the scene's stream; the shop waits behind it.
        TestPopup<1>& before = Resolve<TestPopup<1>>();
        before.Queue(0);
        StepFrames(30);
        // The touch follows the request at once, while the shop is still queued. It should drop
        // the request when the player didn't ask for the shop and leave it in place when they did.
        Current().SendEvent(OfferPopupOpenEvent{{}, prompted}, nullptr);
        Current().SendEvent(LetterTouchEvent{}, nullptr);
        StepFrames(10);
        EXPECT_EQ(View(), nullptr);
        // Frees the stream. Only now can a shop that survived the touch appear, so the real
        // difference between the two cases is checked after this.
        before.Close();
        StepFrames(60);
        EXPECT_EQ(View() != nullptr, prompted);
        const auto& calls = Resolve<Tests::RecordingBackgroundAnimationService>().calls;
        // The background may be paused only when the shop actually opens; pausing on queueing
        // would leave a count of 1 for the cancelled shop.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "pause"), prompted ? 1 : 0);
        if (View() != nullptr) Resolve<OfferPopupViewController>().Close();
        StepFrames(60);
    }
}

TEST_F(ShopRulesTest, NotEnoughCoinsForATradeInShowsAToastAndChangesNothing) {
    OfferPopupViewController& shop = Open(10, 50);
    // Recording starts before the exchange, so a claim popup requested during the call would be
    // caught.
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    // Asks for 1 hint at 80 coins with 50 in hand. The refusal has to come before anything is
    // taken, so the coins stay at 50 and the chest gets no hint.
    shop.CheckInGameCurrencyExchange(80, Platform::TypeOf<CoinItem>(), 1, Platform::TypeOf<HintItem>(), {});
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 50);
    EXPECT_EQ(Resolve<LootChestInventory>().Get<HintItem>(), 0);
    EXPECT_TRUE(claims.empty());
}

// The no-ads checks over the project's inventory and language.
class NoAdsButtonTest : public GameFixture {
protected:
    // The helper depends on both services: the inventory holds the count of seen ads, and the
    // language decides about the toggle.
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<NoAdsButtonHelper>().FromNew();
    }
};

TEST_F(NoAdsButtonTest, TheButtonsNeedASeenAdNoNoAdsAndTheirFlagTheToggleAlsoEnglish) {
    // All three show flags are on and the override is off, so the checks below depend only on seen
    // ads, language and owned no-ads.
    AdsProbe::Remote("noads_button_config",
                     R"({"IsNoAdsToggleEnabled":true,"IsNoAdsButtonEnabled":true,"IsNoAdsMenuButtonEnabled":true,"OverrideAdsSeenRequirement":false})");
    NoAdsButtonHelper& helper = Resolve<NoAdsButtonHelper>();
    EXPECT_FALSE(helper.ShouldShowNoAdsButtonMenu()) << "no interstitial seen yet";
    // One seen ad is enough to meet the requirement.
    Resolve<PlayerInventory>().Add<AdsSeenItem>(1, "test");
    EXPECT_TRUE(helper.ShouldShowNoAdsButtonMenu());
    EXPECT_TRUE(helper.ShouldShowNoAdsButtonEndgame());
    EXPECT_TRUE(helper.ShouldShowNoAdsToggle());
    // Changing the language affects only the toggle; the menu button stays.
    Resolve<LanguageService>().SetLanguage(SoviLanguage::Turkish);
    EXPECT_FALSE(helper.ShouldShowNoAdsToggle()) << "English only";
    EXPECT_TRUE(helper.ShouldShowNoAdsButtonMenu());
    // Lifetime no-ads outranks the flags and the seen ad, which both still stand.
    Lanmere::Corvane::Core::UserData::SetNoAds();
    EXPECT_FALSE(helper.ShouldShowNoAdsButtonMenu());
    EXPECT_FALSE(helper.ShouldShowNoAdsButtonEndgame());
}

// No ad is seen in this test. The override lifts that requirement for the menu button, while the
// endgame button, whose own flag the config leaves out, stays hidden.
TEST_F(NoAdsButtonTest, OverrideAdsSeenRequirementOffersTheMenuButtonBeforeTheFirstAd) {
    AdsProbe::Remote("noads_button_config", R"({"IsNoAdsMenuButtonEnabled":true,"OverrideAdsSeenRequirement":true})");
    EXPECT_TRUE(Resolve<NoAdsButtonHelper>().ShouldShowNoAdsButtonMenu());
    EXPECT_FALSE(Resolve<NoAdsButtonHelper>().ShouldShowNoAdsButtonEndgame());
}

}  // namespace
}  // namespace Game::Tests
