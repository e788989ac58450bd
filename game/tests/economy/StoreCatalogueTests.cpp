#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/daily/DailyGameService.h"
#include "game/economy/CorvaneIAPInit.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/PublicRelationsService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ArenaSetup.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/services/StorePurchasing.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game::Tests {
namespace {

namespace IAP = Lanmere::Corvane::IAP;
using Lanmere::Corvane::Core::UserData;
using Platform::Services::StorePurchasing;

// The store catalogue and its registration over the project's inventories, the timed offer (no
// remote record) and the mode services; the purchase facade and the store stand-in are fresh.
class StoreCatalogueTest : public GameFixture {
protected:
    // The facade's state is static and outlives a fixture, so it is cleared on both sides of each
    // test: here against what ran earlier in the process, in the destructor for whatever runs
    // next.
    StoreCatalogueTest() { IAP::Purchaser::ResetForTests(); }
    ~StoreCatalogueTest() override { IAP::Purchaser::ResetForTests(); }

    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<PublicRelationsService>().FromNew();
        context.Register<LevelInfo>().FromNew();
        context.Register<DailyGameService>().FromNew();
        context.Register<TimedOfferService>().FromNew();
        context.Register<StoreItemService>().FromNew();
        context.Register<CorvaneIAPInit>().FromNew();
    }

    // A PlayStore build whose store knows every product of the catalogue at its default price.
    void OpenStore() {
        auto settings = std::make_unique<Lanmere::Corvane::Core::ResourceData>();
        settings->BuildStore = Lanmere::Corvane::Core::Store::PlayStore;
        settings->Canvas = "Corvane/Canvas";
        settings->LoadingBlocker = "Corvane/LoadingBlocker";
        // Ownership of the settings passes to the singleton. It is installed before the three Init
        // calls below, so the build store and canvas paths are in place before the services start.
        Lanmere::Corvane::Core::ResourceData::SetInstanceForTests(std::move(settings));
        Lanmere::Corvane::Core::AppPauseTracker::Init();
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
        Lanmere::Corvane::Core::ConnectionListener::Init();
        std::vector<Platform::Services::ListedProduct> known;
        for (const auto& [id, price] : std::vector<std::pair<std::string, double>>{
                 {"coinpack1", 1.99}, {"coinpack2", 3.99}, {"coinpack3", 9.99}, {"coinpack4", 12.99},
                 {"coinpack2firsttime", 1.99}, {"coinpack3firsttime", 4.99}, {"coinpack4firsttime", 6.99},
                 {"remove_ads_lifetime", 9.99}, {"30_days_remove_ads", 2.99}, {"serenity_bundle", 4.99}}) {
            Platform::Services::ListedProduct product;
            product.id = id;
            product.metadata = Platform::Services::ListedProductMetadata{price, "USD"};
            known.push_back(product);
        }
        StorePurchasing::SetListing(known);
    }
    // Steps frames until the store has answered.
    void WaitForStore() {
        // Gives up silently after 600 frames, so callers that depend on the store assert
        // Initialized() afterwards. Letting the services go idle before each Step means the frame
        // can pick up an answer that is already complete.
        for (int i = 0; i < 600 && !IAP::Purchaser::Initialized(); ++i) {
            Platform::Services::OnlineServices::WaitForIdle();
            Step();
        }
    }

    StoreItemService& Store() { return Resolve<StoreItemService>(); }
    LootChestInventory& Chest() { return Resolve<LootChestInventory>(); }
};

// Compares the built product list position by position, then checks what reached the store.
// Resolving the initialiser is enough to start the registration; the explicit Initialize() near
// the end is a repeat that must not reach the store again.
TEST_F(StoreCatalogueTest, TheTenProductsAreRegisteredOnceInTheirOrderWithTheirDefaultPrices) {
    OpenStore();
    auto& init = Resolve<CorvaneIAPInit>();
    const std::vector<IAP::LanmereProduct> products = init.BuildProducts();
    struct Expected {
        const char* id;
        IAP::ProductType type;
        float price;
    };
    const auto consumable = IAP::ProductType::Consumable;
    const auto nonConsumable = IAP::ProductType::NonConsumable;
    const std::vector<Expected> expected = {
        {"coinpack1", consumable, 1.99f},          {"coinpack2", consumable, 3.99f},
        {"coinpack3", consumable, 9.99f},          {"coinpack4", consumable, 12.99f},
        {"coinpack2firsttime", consumable, 1.99f}, {"coinpack3firsttime", consumable, 4.99f},
        {"coinpack4firsttime", consumable, 6.99f}, {"remove_ads_lifetime", nonConsumable, 9.99f},
        {"30_days_remove_ads", nonConsumable, 2.99f}, {"serenity_bundle", nonConsumable, 4.99f},
    };
    // Must be fatal, because the loop below indexes products by the size of the expected list.
    ASSERT_EQ(products.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(products[i].Id, expected[i].id) << i;
        EXPECT_EQ(products[i].Type, expected[i].type) << expected[i].id;
        EXPECT_FLOAT_EQ(products[i].UsdPrice, expected[i].price) << expected[i].id;
        // Both price fields start at the default: coinpack1 has 1.99 in UsdPrice and in Price
        // before any frame has been stepped.
        EXPECT_FLOAT_EQ(products[i].Price, expected[i].price) << expected[i].id;
    }
    const std::vector<int> amounts = {240, 800, 4000, 8000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Store().offerProducts[i].ProductAmount, amounts[i]);
        EXPECT_EQ(Store().offerProducts[i].PromotionalText, "");
    }
    // The two arrays share their index, so slot 2 is the 4000-coin pack in both. The smallest pack
    // has no first-time version and its slot stays empty, which is why the loop below starts at 1.
    EXPECT_FALSE(Store().firstTimeOfferProducts[0].has_value());
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Store().firstTimeOfferProducts[i]->ProductAmount, amounts[i]);
        EXPECT_EQ(Store().firstTimeOfferProducts[i]->PromotionalText, "FirstTimeText");
    }

    WaitForStore();
    ASSERT_TRUE(IAP::Purchaser::Initialized());
    EXPECT_EQ(StorePurchasing::InitializeCount(), 1);
    std::vector<std::string> defined;
    for (const auto& definition : StorePurchasing::DefinedProducts()) defined.push_back(definition.id);
    std::vector<std::string> ids;
    for (const Expected& e : expected) ids.emplace_back(e.id);
    // Order was already checked on the built list, so both sides are sorted and only the set of
    // ids counts here. A missing or doubled id would still make the vectors differ.
    std::sort(defined.begin(), defined.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(defined, ids) << "the store keeps its definitions by id";
    init.Initialize();
    WaitForStore();
    EXPECT_EQ(StorePurchasing::InitializeCount(), 1) << "registered once";
}

// Buys the first-time version of the third pack without opening the store: 4000 coins at 4.99,
// where the regular pack costs 9.99.
TEST_F(StoreCatalogueTest, ACoinPackParksItsCoinsInTheChestAndAnnouncesTheClaim) {
    // Recording has to begin before the purchase. The reference stays attached to the recorder, so
    // events sent later appear in it.
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    const int coins = Resolve<PlayerInventory>().Get<CoinItem>();
    Store().firstTimeOfferProducts[2]->OnPurchase();
    EXPECT_FLOAT_EQ(Store().firstTimeOfferProducts[2]->Price, 4.99f);
    EXPECT_EQ(Chest().Get<CoinItem>(), 4000);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), coins) << "the claim popup hands them over";
    ASSERT_EQ(claims.size(), 1u);
    // Refers to an element inside the recorder's vector, so it is good only while no further claim
    // is recorded; growth could move the elements.
    const ClaimPopupOpenEvent& claim = claims[0];
    EXPECT_EQ(claim.ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 4000}}));
    // rfind with position 0 can match only at the start, so a result of 0 means the key begins
    // with this prefix.
    EXPECT_EQ(claim.TitleTextKey.rfind("PurchaseCompleteText", 0), 0u);
    // Turns the last character into its digit, '3' into 3. A key that ended in a letter would give
    // a number outside 1 to 4 and fail the next check.
    const int title = claim.TitleTextKey.back() - '0';
    EXPECT_TRUE(title >= 1 && title <= 4) << claim.TitleTextKey;
    EXPECT_EQ(claim.ConsumableSource, ConsumableSource::IAP);
    EXPECT_EQ(claim.ClaimReasonId, "");
    EXPECT_EQ(claim.Screen, "Game");
    EXPECT_TRUE(claim.HasFade);
    EXPECT_TRUE(claim.FadeGame);
    EXPECT_FALSE(claim.OnTop);
    EXPECT_EQ(claim.Order, 105);
    EXPECT_FALSE(claim.IsAfterIntro);
    EXPECT_EQ(claim.FadeColor.a + claim.FadePanelColor.a, 0.0f);
    EXPECT_TRUE(claim.DescriptionTextKey.empty());
}

// The reason is the stage being played, counted from one, so one completed stage gives "2". In the
// arena the timed variant gives "2" and the other "1". In the plain game mode the reason stays
// empty even with the timed flag set, so the flag matters only in the arena.
TEST_F(StoreCatalogueTest, TheClaimReasonNamesTheModeAndTheDailyStage) {
    struct Case {
        GameMode mode;
        bool timedArena;
        std::string reason;
        std::string screen;
    };
    Resolve<DailyGameService>().Data().CompletedStageCount = 2 - 1;
    for (const Case& c : {Case{GameMode::DailyMeta, false, "2", "DailyMeta"}, Case{GameMode::Arena, true, "2", "Arena"},
                          Case{GameMode::Arena, false, "1", "Arena"}, Case{GameMode::Game, true, "", "Game"}}) {
        LevelInfo::SetGameMode(c.mode);
        Tests::SetArenaParameters(c.timedArena);
        // Recording starts anew for each case, since exactly one claim is expected after each
        // purchase.
        const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
        Store().offerProducts[0].OnPurchase();
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].ClaimReasonId, c.reason) << static_cast<int>(c.mode);
        EXPECT_EQ(claims[0].Screen, c.screen);
    }
}

// The second timed purchase must extend the end set by the first: 30 + 30 = 60 days from now.
// Counting again from the moment of purchase would leave about 30.
TEST_F(StoreCatalogueTest, TheNoAdsProductsGrantTheirStatusAndThirtyDaysAddUp) {
    Store().noAdProduct.OnPurchase();
    EXPECT_TRUE(UserData::HasPermanentNoAds());
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    Store().timedNoAdProduct.OnPurchase();
    Store().timedNoAdProduct.OnPurchase();
    // Still 1 after two purchases: the preference is a flag, not a counter.
    EXPECT_EQ(App().Preferences().GetInt(StoreItemService::TIMED_NO_AD_PURCHASED_KEY, 0), 1);
    const auto end = Platform::DateTime::ParseExact(App().Preferences().GetString(UserData::TEMP_NO_ADS_KEY),
                                                    UserData::DATE_FORMAT);
    ASSERT_TRUE(end.has_value());
    // The tolerance of 0.01 days is a little over 14 minutes, ample for the time that passes
    // between reading the clock and the purchases.
    EXPECT_NEAR((*end - now).TotalDays(), 60.0, 0.01);
}

// The product is cached by its amount. Changing the type from 0 to 4 at amount 2 returns the same
// object, which still grants two hints; changing the amount to 3 builds a new one.
TEST_F(StoreCatalogueTest, TheRewardedProductIsKeptWhileItsAmountHoldsAndKeepsItsKind) {
    AdsProbe::Remote("rewarded_offer_config", R"({"Type":0,"Amount":2})");
    const auto first = Store().GetRewardedProduct();
    EXPECT_EQ(Store().GetRewardedProduct(), first);
    EXPECT_EQ(first->ProductAmount, 2);
    EXPECT_EQ(first->ProductType, IAP::ProductType::Consumable);
    AdsProbe::Remote("rewarded_offer_config", R"({"Type":4,"Amount":2})");
    EXPECT_EQ(Store().GetRewardedProduct(), first) << "only the kind changed";
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    // Bought after the remote type has changed, so this shows that the grant follows the kind
    // fixed at construction and not the current configuration.
    first->OnPurchase();
    EXPECT_EQ(Chest().Get<HintItem>(), 2) << "the kind it was built with";
    EXPECT_EQ(Chest().Get<MultipleHintItem>(), 0);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].ConsumableSource, ConsumableSource::OfferRewarded);
    EXPECT_TRUE(claims[0].TitleTextKey == "HintRewardedClaimTitle1" || claims[0].TitleTextKey == "HintRewardedClaimTitle2");

    AdsProbe::Remote("rewarded_offer_config", R"({"Type":4,"Amount":3})");
    const auto second = Store().GetRewardedProduct();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->ProductAmount, 3);
}

// An unknown type does not stop the purchase: the claim is still sent, with an empty item list,
// and the log names the type.
TEST_F(StoreCatalogueTest, ARewardedOfferOfAKindWithoutAnItemStillShowsItsClaim) {
    AdsProbe::Remote("rewarded_offer_config", R"({"Type":42,"Amount":5})");
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    Store().GetRewardedProduct()->OnPurchase();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_TRUE(claims[0].ItemList.empty());
    bool logged = false;
    // Other log entries may be present; one match anywhere is enough, and once found the remaining
    // messages are not searched.
    for (const auto& entry : CaptureLog()) logged = logged || entry.Message.find("type 42") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(StoreCatalogueTest, BuyingAPackFromTheStoreParksItsCoinsAfterTheStoreAnswers) {
    OpenStore();
    // The result is not needed. Resolving creates the initialiser, and that starts the
    // registration WaitForStore waits for.
    Resolve<CorvaneIAPInit>();
    WaitForStore();
    ASSERT_TRUE(IAP::Purchaser::Initialized());
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    IAP::Purchaser::BuyProduct("coinpack2");
    // The purchase is answered some frames later, so this steps until the claim arrives, for at
    // most 60 frames.
    for (int i = 0; i < 60 && claims.empty(); ++i) Step();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(Chest().Get<CoinItem>(), 800);
    // Has to be queued before the purchase it is meant to fail.
    StorePurchasing::QueuePurchaseFailure("UserCancelled", "no");
    IAP::Purchaser::BuyProduct("coinpack1");
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // a wrong grant time to show. It would raise the chest from 800 to 1040 coins.
    StepFrames(30);
    EXPECT_EQ(claims.size(), 1u) << "a cancelled purchase grants nothing";
    EXPECT_EQ(Chest().Get<CoinItem>(), 800);
}

}  // namespace
}  // namespace Game::Tests
