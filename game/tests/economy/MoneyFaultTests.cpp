#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/daily/DailyGameService.h"
#include "game/economy/CorvaneIAPInit.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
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

// The 500 in Rewards is the figure the timed offer rows expect as coins, so change both together.
constexpr const char* OFFER_WITH_COINS =
    R"({"IsActive":true,"ProductID":"","MinLevel":20,"DurationOfDays":4,"Rewards":[{"Type":3,"Amount":500}]})";

// The money path as the game runs it: the store catalogue and its registration, the timed offer
// and the three inventories over the real purchaser and the store's stand-in, which keeps what it
// was not told Complete of in the data folder. RestartProcess is a new run on the same data: the
// purchaser and the store's package forgotten, the contexts made again.
class MoneyFaultTest : public GameFixture {
protected:
    // The purchaser is static and would carry an earlier test's registration into this one. The
    // remote value goes in here so that it is set before a test resolves TimedOfferService.
    MoneyFaultTest() {
        IAP::Purchaser::ResetForTests();
        AdsProbe::Remote("timed_offer_config", OFFER_WITH_COINS);
    }
    ~MoneyFaultTest() override { IAP::Purchaser::ResetForTests(); }

    // No binding here is NonLazy. StartStore resolves CorvaneIAPInit itself, once the store has
    // its folder and its listing.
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

    // A PlayStore build whose store lists every product of the catalogue (and an earlier offer's).
    void OpenStore() {
        // The settings must be installed before CorvaneIAPInit is resolved, which StartStore does
        // right after this method returns.
        auto settings = std::make_unique<Lanmere::Corvane::Core::ResourceData>();
        settings->BuildStore = Lanmere::Corvane::Core::Store::PlayStore;
        settings->Canvas = "Corvane/Canvas";
        settings->LoadingBlocker = "Corvane/LoadingBlocker";
        Lanmere::Corvane::Core::ResourceData::SetInstanceForTests(std::move(settings));
        Lanmere::Corvane::Core::AppPauseTracker::Init();
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
        Lanmere::Corvane::Core::ConnectionListener::Init();
        std::vector<Platform::Services::ListedProduct> listed;
        // The listing is wider than the registered catalogue: starter_old and starter_new are
        // offered by the store, but become known to the purchaser only if the offer's config names
        // them when registration runs.
        for (const char* id : {"coinpack1", "coinpack2", "coinpack3", "coinpack4", "coinpack2firsttime", "coinpack3firsttime",
                               "coinpack4firsttime", "remove_ads_lifetime", "30_days_remove_ads", "serenity_bundle",
                               "starter_old", "starter_new"}) {
            Platform::Services::ListedProduct product;
            product.id = id;
            // All products share one price. The tests only ask that a registered product has a
            // price above zero, so the amount itself carries no meaning.
            product.metadata = Platform::Services::ListedProductMetadata{1.99, "USD"};
            listed.push_back(product);
        }
        StorePurchasing::SetListing(listed);
    }
    // Starts the store and the catalogue's registration, and lets the store deliver again what it
    // holds unfinished.
    void StartStore() {
        StorePurchasing::Install(DataFolder());
        OpenStore();
        Resolve<CorvaneIAPInit>();
        // Initialization finishes through background work and main-thread frames, so each round
        // waits for the services and then steps one frame. The limit of 600 rounds turns a start
        // that never completes into a failed assertion instead of a hang.
        for (int i = 0; i < 600 && !IAP::Purchaser::Initialized(); ++i) {
            Platform::Services::OnlineServices::WaitForIdle();
            Step();
        }
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(IAP::Purchaser::Initialized());
        StepFrames(3);
    }
    // Both statics are forgotten before the contexts are rebuilt, so the new services can't meet
    // the old run's purchaser. The config goes back to OFFER_WITH_COINS, so a test that needs
    // another offer config can't use this method without losing it.
    void RestartProcess() {
        IAP::Purchaser::ResetForTests();
        StorePurchasing::ResetForTests();
        Restart();
        AdsProbe::Remote("timed_offer_config", OFFER_WITH_COINS);
        StartStore();
    }
    // The transaction id is set before the buy so that the purchase carries a known id, which the
    // rows then look for in the stored list. The frames afterwards give the delivery time to be
    // handled.
    void Buy(const std::string& productId, const std::string& transactionId) {
        StorePurchasing::SetNextTransactionId(transactionId);
        IAP::Purchaser::BuyProduct(productId);
        StepFrames(3);
    }
    // Delivers a purchase with no buy before it, as a restore or a repeated delivery would.
    // Passing the same id tests the record of granted transactions; passing a new id tests whether
    // the product itself is granted again.
    void DeliverAgain(const std::string& productId, const std::string& transactionId) {
        StorePurchasing::DeliverPurchase(productId, transactionId);
        StepFrames(3);
    }

    // What the player holds, as stored: coins in hand and in the chest (not yet claimed).
    int Coins() { return Resolve<PlayerInventory>().Get<CoinItem>() + Resolve<LootChestInventory>().Get<CoinItem>(); }
    // Returns the raw stored text, with ids joined by commas in the order they were granted, so a
    // comparison also catches a wrong order or a duplicate.
    std::string Granted() { return App().Preferences().GetString(IAP::BasePurchaserController::GRANTED_TRANSACTIONS_KEY); }
    int PurchaseCount() { return App().Preferences().GetInt(IAP::BasePurchaserController::PURCHASE_COUNT_KEY); }
    // A missing or unreadable end date counts as 0 days, while a date already past gives a
    // negative number. Right after a 30-day purchase the result is slightly under 30, so compare
    // it with a tolerance.
    double TempNoAdsDays() {
        const auto end = Platform::DateTime::ParseExact(App().Preferences().GetString(UserData::TEMP_NO_ADS_KEY),
                                                        UserData::DATE_FORMAT);
        return end ? (*end - Platform::DateTime::UtcNow()).TotalDays() : 0.0;
    }
    bool OfferBought() { return Resolve<TimedOfferService>().RuntimeData().HasPurchased; }
};

// Each row acts on the money path, then the game is restarted and the player's goods and the
// stored purchase records are read back.
TEST_F(MoneyFaultTest, EachFaultEndsWithTheGoodsOnceAfterARestart) {
    // The last three fields have defaults, so a row that leaves them out expects no no-ads of
    // either kind and an offer not bought.
    struct Row {
        const char* name;
        std::function<void()> act;
        int coins;                // in hand and in the chest
        int purchases;            // "CRV.IAP.PurchaseCount"
        const char* granted;      // the stored granted transaction ids
        bool noAds = false;       // lifetime no-ads
        double tempNoAdsDays = 0; // days of 30-day no-ads left
        bool offerBought = false;
    };
    // The lambdas only describe the faults; each runs later, inside the loop, between two
    // restarts. What a row expects is therefore the state after the second start, including what
    // that start repaired or delivered.
    const std::vector<Row> rows = {
        {"a coin pack delivered twice",
         [this] {
             Buy("coinpack2", "GPA.twice");
             DeliverAgain("coinpack2", "GPA.twice");
         },
         800, 1, "GPA.twice"},
        {"lifetime no-ads restored under a new transaction",
         [this] {
             // The second id is new, so it joins the granted list, yet the purchase count stays at
             // 1: a restore is recorded without being counted as another sale.
             Buy("remove_ads_lifetime", "GPA.life");
             DeliverAgain("remove_ads_lifetime", "GPA.life.restored");
         },
         0, 1, "GPA.life,GPA.life.restored", true},
        {"30-day no-ads delivered again under its own transaction",
         [this] {
             // A second grant would stack to about 60 days; the row expects 30.
             Buy("30_days_remove_ads", "GPA.month");
             DeliverAgain("30_days_remove_ads", "GPA.month");
         },
         0, 1, "GPA.month", false, 30},
        {"the timed offer restored under a new transaction",
         [this] {
             Resolve<TimedOfferService>().TryBuyProduct();
             StepFrames(3);
             DeliverAgain("serenity_bundle", "GPA.offer.restored");
         },
         500, 1, "GPA.1,GPA.offer.restored", false, 0, true},
        {"the timed offer's record spoilt after it was bought",
         [this] {
             Resolve<TimedOfferService>().TryBuyProduct();
             StepFrames(3);
             // The JSON is cut off after the colon and can't be parsed. The offer must still read
             // as bought after the restart, with the 500 coins neither lost nor paid again.
             App().Preferences().SetString(TimedOfferService::TIMED_OFFER_RUNTIME_DATA_KEY, "{\"HasPurchased\":");
         },
         500, 1, "GPA.1", false, 0, true},
        {"a paid purchase of a product no longer registered",
         [this] {
             // One line holds product id, tab and transaction id. The store lists starter_old but
             // the catalogue doesn't register it, so the row expects no coins, no count and no
             // granted id.
             ASSERT_TRUE(Platform::Engine::Files::WriteAllText(DataFolder() / "store_unfinished.txt", "starter_old\tGPA.old\n"));
         },
         0, 0, ""},
        {"a spoilt coin balance with a good copy",
         [this] {
             // The backup must be taken after the coins are added and before the balance is
             // spoilt, or the copy would hold the wrong value. A lenient parser would read "12abc"
             // as 12; the row wants the 300 from the copy.
             Resolve<PlayerInventory>().Add<CoinItem>(300, "test");
             ASSERT_TRUE(App().Preferences().Backup());
             App().Preferences().SetString("SoviPlayer.SoviCoin", "12abc");
         },
         300, 0, ""},
        {"a coin balance beyond 32 bits with a good copy",
         [this] {
             // 99999999999 is above 2147483647, the largest 32-bit int. The value has to be
             // rejected, not wrapped or clamped, and the 40 taken from the copy.
             Resolve<PlayerInventory>().Add<CoinItem>(40, "test");
             ASSERT_TRUE(App().Preferences().Backup());
             App().Preferences().SetString("SoviPlayer.SoviCoin", "99999999999");
         },
         40, 0, ""},
        {"a coin balance below the item's minimum",
         [this] { App().Preferences().SetString("SoviPlayer.SoviCoin", "-0000000050"); },
         -50, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Preferences, unfinished purchases and the backup all outlive a restart, so all three are
        // cleared before the first one. A leftover copy holding 40 coins, for instance, could
        // otherwise reach the next row.
        App().Preferences().DeleteAll();
        Platform::Engine::Files::Delete(DataFolder() / "store_unfinished.txt");
        Platform::Engine::Files::Delete(DataFolder() / "prefs.sqlite.backup");
        RestartProcess();
        row.act();
        RestartProcess();
        EXPECT_EQ(Coins(), row.coins);
        EXPECT_EQ(PurchaseCount(), row.purchases);
        EXPECT_EQ(Granted(), row.granted);
        EXPECT_EQ(UserData::HasPermanentNoAds(), row.noAds);
        // The tolerance of 0.01 day is about 14 minutes, far more than a run takes but far less
        // than a day lost or added.
        EXPECT_NEAR(TempNoAdsDays(), row.tempNoAdsDays, 0.01);
        EXPECT_EQ(OfferBought(), row.offerBought);
        // Later rows would only add noise after a failure. The check also stops the loop when an
        // assertion failed inside act, since that ends only the lambda.
        if (HasFailure()) break;
    }
}

// The starter pack's product id changes with a fetch: the buy and the price keep to the product
// that was registered, and a paid purchase of an id not registered is kept until it is.
TEST_F(MoneyFaultTest, TheOffersProductIdChangingAfterAFetchBuysWhatWasRegistered) {
    // StartStore is called directly here because RestartProcess would put the default offer back.
    // Registration sees starter_old, and the config moves to starter_new before the test asks the
    // offer for its id.
    AdsProbe::Remote("timed_offer_config", R"({"IsActive":true,"ProductID":"starter_old","MinLevel":20,"DurationOfDays":4,)"
                                           R"("Rewards":[{"Type":3,"Amount":500}]})");
    StartStore();
    AdsProbe::Remote("timed_offer_config", R"({"IsActive":true,"ProductID":"starter_new","MinLevel":20,"DurationOfDays":4,)"
                                           R"("Rewards":[{"Type":3,"Amount":500}]})");
    auto& offer = Resolve<TimedOfferService>();
    EXPECT_EQ(offer.ProductId(), "starter_old");
    // A price above zero shows that the id the offer reports is one the purchaser registered and
    // the store priced.
    EXPECT_GT(IAP::Purchaser::GetProductPrice(offer.ProductId()), 0.0f);
    offer.TryBuyProduct();
    StepFrames(3);
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(offer.RuntimeData().HasPurchased);
}

TEST_F(MoneyFaultTest, APaidPurchaseOfAnUnknownProductIsKeptPendingAndSaid) {
    ASSERT_TRUE(Platform::Engine::Files::WriteAllText(DataFolder() / "store_unfinished.txt", "starter_old\tGPA.old\n"));
    StartStore();
    EXPECT_EQ(Coins(), 0);
    // The purchase must still be unfinished: completing it would stop the store from delivering it
    // again once the product is registered.
    ASSERT_EQ(StorePurchasing::UnfinishedPurchases().size(), 1u) << "never completed unpaid-for";
    bool said = false;
    // The error line has to name both the product and the transaction, so a stuck payment can be
    // traced from the log.
    for (const std::string& line : SdkLines(Platform::Engine::LogType::Error)) {
        said = said || line.find("kept pending until it is. Product: starter_old, Transaction: GPA.old") != std::string::npos;
    }
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace Game::Tests
