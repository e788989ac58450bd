/*
 * Runs the purchase logic shared by all stores against a scripted purchaser, so that a test
 * decides when start-up ends and how a purchase turns out. The usual order is Init with products,
 * FinishStartUp, BuyProduct, then Succeed or OnPurchaseFailed; an outcome with no purchase before
 * it counts as restored. Results are read from what the controller leaves behind: product and
 * extra callbacks, the preference store, analytics events, the pause state and the blocker.
 * Several tests write the stored keys themselves to put the controller in a given state.
 */
#include "sdk/monetization/purchases/BasePurchaserController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/monetization/ads/PenaltyManager.h"
#include "sdk/monetization/purchases/PurchaseHooks.h"
#include "sdk/tests/monetization/purchases/PurchaseFixture.h"
#include "sdk/trackers/RevenueTracker.h"

namespace Lanmere::Corvane::IAP {
namespace {

using Platform::DateTime;

// A purchaser whose store is the test: start-up ends when the test says, and purchases wait for the
// test's outcome.
class ScriptedPurchaser final : public BasePurchaserController {
public:
    int initCalls = 0;
    // One entry per call, so a test can tell two batches from one merged batch.
    std::vector<std::vector<std::string>> registeredLater;
    // Holds the ids that got past the controller's own checks; a refused purchase leaves it
    // unchanged.
    std::vector<std::string> bought;

    // Ends start-up the way a real store would. The flags change first because the listeners run
    // inside the last call, and batches that were given to Init during start-up are registered
    // from there.
    void FinishStartUp() {
        Initialized = true;
        Initializing = false;
        Purchaser::InvokeInitializeListeners();
    }
    // Reports the purchase, then completes it. The two calls take the product and transaction ids
    // in opposite order, and since both are strings the compiler would not notice a swap.
    void Succeed(const std::string& productId, const std::string& transactionId, bool isSubscription = false) {
        SendToAnalytics(transactionId, productId, isSubscription);
        OnPurchaseSucceeded(productId, transactionId, "receipt", isSubscription);
    }
    // Calls the answer without a store directly, because BuyProduct does not take that path when
    // ANSWERS_WITHOUT_STORE is false.
    void AnswerWithoutStore(const std::string& productId, const ExtraCallback& extra) {
        BuyProductWithoutStore(productId, extra);
    }

    // Leaves Initialized untouched, so start-up stays open until FinishStartUp.
    void InitInternal() override { ++initCalls; }
    void RegisterNewProductsInternal(const std::vector<std::string>& ids) override { registeredLater.push_back(ids); }
    // Gives no outcome. The purchase stays active, with the game paused and the blocker up, until
    // the test supplies one.
    void BuyProductInternal(const std::string& productId, const ExtraCallback&) override { bought.push_back(productId); }
    bool IsProductAvailableInternal(const std::string&) override { return true; }
    void RestorePurchases(const RestoreCallback&) override {}
    std::string GetProductPriceString(const std::string&) override { return {}; }
    float GetProductPrice(const std::string&) override { return 0; }
    bool IsProductPurchased(const std::string&) override { return false; }
    std::vector<std::string> GetPurchasedProducts() override { return {}; }
};

class BasePurchaserControllerTest : public Tests::PurchaseFixture {
protected:
    BasePurchaserControllerTest() {
        auto owned = std::make_unique<ScriptedPurchaser>();
        // The pointer is taken before ownership moves to Purchaser. It is borrowed and holds until
        // another instance is installed.
        purchaser = owned.get();
        Purchaser::SetInstanceForTests(std::move(owned));
        Step();
    }
    ScriptedPurchaser* purchaser = nullptr;
    Heard heard;
};

TEST_F(BasePurchaserControllerTest, ABuyBeforeStartUpEndsFailsWithNotInitializedThroughTheWholeFailurePath) {
    purchaser->Init({Consumable("coins_1", 0.99f, heard)});
    Heard plain;
    purchaser->RegisterNewProducts({PlainConsumable("coins_2", 1.99f, plain)});  // before start-up: registered at once
    std::vector<std::pair<bool, bool>> pauses;  // (paused, blocker shown) at each Purchase notice
    Core::AppPauseTracker::AddPauseReasonChangedListener(
        Listener<void(Core::PauseReason, bool)>::FromCallable([&](Core::PauseReason reason, bool paused) {
            // The blocker has to be sampled at the moment of the notice, since both the pause and
            // the blocker are gone again when BuyProduct returns.
            if (reason == Core::PauseReason::Purchase) pauses.emplace_back(paused, BlockerShown());
        }));
    std::vector<IAPAttemptResult> extra;

    Purchaser::BuyProduct("coins_1", Into(extra));
    // An empty extra callback has to pass through the same failure path without being called.
    Purchaser::BuyProduct("coins_2", {});

    // Paused before the blocker showed; resumed while it still showed, then it went.
    ASSERT_EQ(pauses.size(), 4u);
    EXPECT_EQ(pauses[0], std::make_pair(true, false));
    EXPECT_EQ(pauses[1], std::make_pair(false, true));
    EXPECT_FALSE(BlockerShown());
    EXPECT_FALSE(Core::AppPauseTracker::IsPaused());
    // -10 is the reported status for NotInitialized.
    EXPECT_EQ(EventTexts("IAP_Attempt", "status"), (std::vector<std::string>{"-10", "-10"}));
    EXPECT_EQ(EventTexts("IAP_Attempt", "productId"), (std::vector<std::string>{"coins_1", "coins_2"}));
    ASSERT_EQ(heard.transactions.size(), 1u);
    EXPECT_EQ(heard.transactions[0].Result, IAPAttemptResult::NotInitialized);
    EXPECT_FALSE(heard.transactions[0].IsRestored);
    EXPECT_EQ(plain.plain, 0) << "a plain callback never hears a failure";
    // The callback given to BuyProduct hears the result as well as the product's own callback.
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::NotInitialized});
    EXPECT_TRUE(purchaser->bought.empty());
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning,
                       "IAP: Purchase failed. Product: coins_1, Reason: NotInitialized, Description: IAP module not "
                       "initialized"));
}

TEST_F(BasePurchaserControllerTest, UnregisteredIdsFailAndRegisteredOnesReachTheStore) {
    purchaser->Init({Consumable("coins_1", 0.99f, heard)});
    purchaser->FinishStartUp();
    std::vector<IAPAttemptResult> extra;
    // The controller refuses an unknown id itself and answers within the call; the store never
    // sees it.
    Purchaser::BuyProduct("gems_9", Into(extra));
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::Unregistered});
    Purchaser::BuyProduct("coins_1", Into(extra));
    EXPECT_EQ(purchaser->bought, std::vector<std::string>{"coins_1"});
    // The scripted store has not answered, so the purchase is still open and keeps both the
    // blocker and the pause.
    EXPECT_TRUE(BlockerShown());
    EXPECT_TRUE(purchaser->ActivePurchase());
    EXPECT_EQ(Core::AppPauseTracker::GetPauseReason(), Core::PauseReason::Purchase);
}

TEST_F(BasePurchaserControllerTest, CallbacksByKindAndOutcome) {
    Heard plain;
    purchaser->Init({Consumable("coins_1", 0.99f, heard), PlainConsumable("coins_2", 1.99f, plain)});
    purchaser->FinishStartUp();
    // Each product is cancelled once and then bought once. The transaction callback hears both
    // outcomes, the plain one just the success, hence two entries against a count of 1.
    for (const std::string id : {"coins_1", "coins_2"}) {
        Purchaser::BuyProduct(id);
        purchaser->OnPurchaseFailed(id, IAPAttemptResult::UserCancelled, "cancelled");
        Purchaser::BuyProduct(id);
        purchaser->Succeed(id, "T." + id);
    }
    ASSERT_EQ(heard.transactions.size(), 2u);
    EXPECT_EQ(heard.transactions[0].Result, IAPAttemptResult::UserCancelled);
    EXPECT_EQ(heard.transactions[1].Result, IAPAttemptResult::Succeeded);
    EXPECT_EQ(heard.transactions[1].TransactionId, "T.coins_1");
    EXPECT_EQ(heard.transactions[1].Receipt, "receipt");
    EXPECT_EQ(plain.plain, 1);

    // An outcome without a purchase of this run (a deferred one the store delivers) is a restored one.
    purchaser->Succeed("coins_1", "T.old");
    EXPECT_TRUE(heard.transactions.back().IsRestored);
    EXPECT_FALSE(heard.transactions[1].IsRestored);
}

TEST_F(BasePurchaserControllerTest, ASuccessIsRecordedNewestFirstAndReportedWithTheStoresShare) {
    purchaser->Init({Consumable("coins_1", 2.0f, heard), Consumable("coins_2", 4.0f, heard)});
    purchaser->FinishStartUp();
    // Set after Init, because FindProduct needs the registered product. Only the local price
    // changes; the dollar price stays 4.
    purchaser->FindProduct("coins_2")->Price = 300.0f;  // the store's local price
    purchaser->Currency = "RUB";
    Purchaser::BuyProduct("coins_1");
    purchaser->Succeed("coins_1", "GPA.1");
    // Keeps the two records a minute apart, so that the times checked below belong to one purchase
    // each.
    AdvanceClock(60);
    Purchaser::BuyProduct("coins_2");
    purchaser->Succeed("coins_2", "GPA.2");

    EXPECT_EQ(Prefs().GetInt(BasePurchaserController::PURCHASE_COUNT_KEY), 2);
    const std::string record = Prefs().GetString(BasePurchaserController::PURCHASE_RECORD_KEY);
    // Position 1 comes right after the opening bracket of the array, so the newest record stands
    // first. Its price is the dollar price 4, not the local 300.
    EXPECT_EQ(record.find("{\"ProductId\":\"coins_2\",\"TransactionId\":\"GPA.2\",\"Price\":4,\"DateTime\":"), 1u)
        << record;
    const auto last = Purchaser::GetLastPurchases(5);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].ProductId, "coins_2");
    // The UTC kind has to survive being written to JSON and read back, or comparisons with UTC
    // times would go wrong.
    EXPECT_EQ(last[0].DateTime.Kind(), Platform::DateTimeKind::Utc);
    // The older purchase was made at the fixture's starting time; a one-second window allows for
    // fractions.
    EXPECT_GE(last[1].DateTime, DateTime(2024, 3, 4, 10, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_LT(last[1].DateTime, DateTime(2024, 3, 4, 10, 0, 1, Platform::DateTimeKind::Utc));

    const auto purchases = Sent().PurchaseEvents();
    ASSERT_EQ(purchases.size(), 2u);
    // After the store's share 65 % is reported: 195 in local currency and 2.6 in dollars. The
    // revenue total below takes the full 2 + 4 = 6.
    EXPECT_FLOAT_EQ(purchases[1].LocalRevenue, 300.0f * 0.65f);
    EXPECT_FLOAT_EQ(purchases[1].UsdRevenue, 4.0f * 0.65f);
    EXPECT_EQ(purchases[1].LocalCurrency, "RUB");
    ASSERT_EQ(Attribution().Purchases().size(), 2u);
    EXPECT_FLOAT_EQ(Attribution().Purchases()[1].Revenue, 300.0f * 0.65f);
    EXPECT_FLOAT_EQ(GameData::RevenueTracker::GetTotalPurchased(), 6.0f) << "the revenue total takes the full price";
    // Compares the function pointer itself, so the test fails if the hook is left unset or bound
    // to something else.
    EXPECT_EQ(PurchaseHooks::RegisterInAppPurchase, &Tools::PenaltyManager::RegisterInAppPurchase)
        << "a purchase removes the ad-avoidance penalty";
    EXPECT_EQ(Sent().UserProperty("iap_count"), "2");
}

TEST_F(BasePurchaserControllerTest, ThePurchaseCountComesFromTheTransactionIdUnlessTheStoreGaveOne) {
    purchaser->Init({Consumable("coins_1", 1.0f, heard), Consumable("coins_2", 1.0f, heard)});
    purchaser->FinishStartUp();
    // A count known for the product goes before the transaction id: "GPA.9..3" would give 5, but 7
    // is reported.
    purchaser->purchaseCounts["coins_2"] = 7;
    // The number after the first ".." counts from 0 for the second purchase, so 2 is added: "..0"
    // gives 2 and "..3" gives 5. Without a readable number the count is 1. In "GPA.1..2..9" the 2
    // is used and the 9 ignored, which gives 4.
    const std::vector<std::pair<std::string, int>> cases = {
        {"GPA.1234..3", 5}, {"GPA.1234", 1}, {"GPA.1234..x", 1}, {"GPA..0", 2}, {"GPA.1..", 1}, {"GPA.1..2..9", 4}};
    // These successes have no purchase before them and are still reported, in the order sent, so
    // index i matches case i.
    for (const auto& [transaction, count] : cases) purchaser->Succeed("coins_1", transaction);
    purchaser->Succeed("coins_2", "GPA.9..3");
    const auto purchases = Sent().PurchaseEvents();
    ASSERT_EQ(purchases.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(purchases[i].PurchaseCount, cases[i].second) << cases[i].first;
    EXPECT_EQ(purchases.back().PurchaseCount, 7);
}

TEST_F(BasePurchaserControllerTest, ARecordExactlyThreeMonthsOldIsPrunedAtTheNextLoad) {
    const DateTime now = DateTime::UtcNow();
    // Listed newest first, as the controller stores them. One second inside the limit is kept;
    // exactly three months is already too old.
    const std::vector<PurchaseData> stored = {
        {"fresh", "T1", 1.0f, now.AddDays(-1)},
        {"almost", "T2", 1.0f, now.AddMonths(-3).AddSeconds(1)},
        {"exact", "T3", 1.0f, now.AddMonths(-3)},
        {"old", "T4", 1.0f, now.AddMonths(-5)},
    };
    Prefs().SetString(BasePurchaserController::PURCHASE_RECORD_KEY, Tools::CorvaneJson::Serialize(stored));
    // Reading is what loads the record and prunes it, so this call has to come before the stored
    // text is checked.
    const auto kept = Purchaser::GetLastPurchases(10);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].ProductId, "almost");
    EXPECT_EQ(Tools::CorvaneJson::Deserialize<std::vector<PurchaseData>>(
                  Prefs().GetString(BasePurchaserController::PURCHASE_RECORD_KEY))
                  .size(),
              2u)
        << "the shortened list is stored";
    // Two days back reaches just the one-day-old purchase.
    EXPECT_EQ(Purchaser::GetLastPurchases(Platform::TimeSpan::FromDays(2)).size(), 1u);
    // "fresh" lies exactly on the upper end and is still returned, so the end of the range is
    // inclusive.
    EXPECT_EQ(Purchaser::GetLastPurchases(now.AddMonths(-3), now.AddDays(-1)).size(), 2u);
    EXPECT_EQ(Purchaser::GetLastPurchases(1).size(), 1u);
}

TEST_F(BasePurchaserControllerTest, InitDuringStartUpRegistersItsBatchOnceStartUpEnds) {
    purchaser->Init({Consumable("coins_1", 1.0f, heard)});
    // Start-up is still open, so this batch waits. Its coins_1 is a repeat: it is dropped from the
    // batch and its price of 5 does not replace the first price of 1.
    purchaser->Init({Consumable("coins_1", 5.0f, heard), Consumable("coins_2", 2.0f, heard)});
    purchaser->Init({Consumable("coins_3", 3.0f, heard)});
    EXPECT_EQ(purchaser->initCalls, 1);
    // Waiting products are not visible in Products until start-up ends.
    EXPECT_EQ(purchaser->Products().size(), 1u);
    purchaser->FinishStartUp();
    // The two waiting batches reach the store separately and in the order they were given.
    EXPECT_EQ(purchaser->registeredLater,
              (std::vector<std::vector<std::string>>{{"coins_2"}, {"coins_3"}}));
    EXPECT_FLOAT_EQ(purchaser->FindProduct("coins_1")->UsdPrice, 1.0f) << "an id keeps its first product";
    purchaser->Init({Consumable("coins_4", 1.0f, heard)});  // after start-up: registered at once
    EXPECT_EQ(purchaser->registeredLater.back(), std::vector<std::string>{"coins_4"});
}

TEST_F(BasePurchaserControllerTest, NothingStartsWhenTheBuildSellsNothingOrNoProductIsGiven) {
    purchaser->Init({});
    // Done after the first Init, so that each call has a single reason to do nothing: first no
    // products, then a build that sells nothing.
    UseStore(Core::Store::PlayStore, false);
    purchaser->Init({Consumable("coins_1", 1.0f, heard)});
    EXPECT_EQ(purchaser->initCalls, 0);
    EXPECT_FALSE(purchaser->Initializing);
}

TEST_F(BasePurchaserControllerTest, ASubscriptionWithoutExpirationCallbackIsAnEmptyProductThatIsSkipped) {
    // This constructor takes no expiration callback, which a subscription must have. The product
    // comes out cleared, without id or price, and an error is logged instead of an exception.
    const LanmereProduct empty("vip_week", ProductType::Subscription, 4.99f,
                               LanmereProduct::PlainCallback::FromCallable([] {}));
    EXPECT_TRUE(empty.Id.empty());
    EXPECT_EQ(empty.UsdPrice, 0.0f);
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "An expiration event is needed for purchases of subscription type"));
    // The empty product is passed over and the rest of the batch is still registered.
    purchaser->Init({empty, Consumable("coins_1", 1.0f, heard)});
    EXPECT_EQ(purchaser->Products().size(), 1u);
    purchaser->FinishStartUp();
    purchaser->RegisterNewProducts({empty});
    // With nothing left after skipping, the store is not called at all, not even with an empty
    // list.
    EXPECT_TRUE(purchaser->registeredLater.empty());
}

TEST_F(BasePurchaserControllerTest, SubscriptionsNonConsumablesAndTheirExpiry) {
    Heard vip;
    LanmereProduct noAds("no_ads", ProductType::NonConsumable, 2.99f, LanmereProduct::PlainCallback::FromCallable([] {}));
    purchaser->Init({Subscription("vip_week", 4.99f, vip), Subscription("vip_year", 29.99f, vip), noAds});
    purchaser->FinishStartUp();
    purchaser->Succeed("vip_week", "S1", true);
    // Set before vip_year succeeds: a subscription whose free trial is used is not reported as a
    // first-time one, so the event below names just vip_week.
    purchaser->freeTrialUsedSubscriptions = {"vip_year"};
    purchaser->Succeed("vip_year", "S2", true);
    // A renewal arrives under a new transaction but the same product id, and the stored list holds
    // ids.
    purchaser->Succeed("vip_year", "S3", true);  // listed once
    purchaser->Succeed("no_ads", "N1");
    purchaser->Succeed("no_ads", "N2");
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip_week,vip_year");
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::NON_CONSUMABLES_KEY), "no_ads");
    EXPECT_EQ(EventTexts("first_time_subscription", "product"), std::vector<std::string>{"vip_week"});
    EXPECT_TRUE(Purchaser::IsSubscribed());

    // An id that is no longer registered is revoked and reported all the same, without a callback.
    purchaser->SetPurchasedSubscriptions({"vip_week", "gone_month", "vip_year"});
    // The first list is what is held, the second what to take away. The events follow the order of
    // the second, and what remains of the first is stored.
    purchaser->RevokeSubscriptions(purchaser->GetPurchasedSubscriptions(), {"gone_month", "vip_week"});
    EXPECT_EQ(vip.expired, 1);
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip_year");
    EXPECT_EQ(EventTexts("subscription_expired", "product"), (std::vector<std::string>{"gone_month", "vip_week"}));
    purchaser->RevokeSubscriptions({}, {});
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip_year") << "nothing to revoke stores nothing";
    purchaser->SetPurchasedSubscriptions({});
    EXPECT_FALSE(Purchaser::IsSubscribed());
    purchaser->SetExpiredSubscriptions({"b", "a"});
    EXPECT_EQ(purchaser->GetExpiredSubscriptions(), (std::set<std::string>{"a", "b"}));
}

TEST_F(BasePurchaserControllerTest, SessionVelocityKeepsTwentyCharacters) {
    Core::SessionTracker::Init();
    purchaser->RecordSessionVelocity();
    // There is no earlier session whose purchases could be counted.
    EXPECT_FALSE(Prefs().HasKey(BasePurchaserController::SESSION_VELOCITY_KEY)) << "the first session ever records nothing";

    // A later process, two hours on: one purchase fell in the last session.
    purchaser->Init({Consumable("coins_1", 1.0f, heard)});
    purchaser->FinishStartUp();
    purchaser->Succeed("coins_1", "T1");
    AdvanceClock(7200);
    Core::SessionTracker::ResetForTests();
    Core::SessionTracker::Init();
    // Without this the next recording would be skipped for the same reason as the first.
    ASSERT_FALSE(Core::SessionTracker::IsFirstSessionEver());
    Prefs().SetString(BasePurchaserController::SESSION_VELOCITY_KEY, "01234567890123456789");
    purchaser->RecordSessionVelocity();
    // The new count, 1, goes in front and the oldest character, the final 9, falls off, which
    // keeps the length at 20.
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SESSION_VELOCITY_KEY), "10123456789012345678");
    AdvanceClock(7200);
    Core::SessionTracker::ResetForTests();
    Core::SessionTracker::Init();
    purchaser->RecordSessionVelocity();
    // No purchase fell in the session just ended, so a 0 goes in front and the last 8 falls off.
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SESSION_VELOCITY_KEY), "01012345678901234567");
    EXPECT_EQ(Sent().UserProperty("iap_session"), "01012345678901234567");
}

TEST_F(BasePurchaserControllerTest, TheAnswerWithoutAStoreIsACompileTimeChoiceThatRecordsNothing) {
    EXPECT_FALSE(BasePurchaserController::ANSWERS_WITHOUT_STORE) << "the tested build asks its store";
    purchaser->Init({Consumable("coins_1", 1.0f, heard)});
    std::vector<IAPAttemptResult> extra;
    purchaser->AnswerWithoutStore("coins_1", Into(extra));
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::NotInitialized});
    // Unlike a failed BuyProduct, this refusal is told to the extra callback alone.
    EXPECT_TRUE(heard.transactions.empty());
    purchaser->FinishStartUp();
    purchaser->AnswerWithoutStore("coins_1", Into(extra));
    EXPECT_EQ(extra.back(), IAPAttemptResult::Succeeded);
    ASSERT_EQ(heard.transactions.size(), 1u);
    // There is no store transaction behind this success, so the id stays empty and nothing is
    // counted, reported or blocked.
    EXPECT_TRUE(heard.transactions[0].TransactionId.empty());
    EXPECT_EQ(Prefs().GetInt(BasePurchaserController::PURCHASE_COUNT_KEY), 0);
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(Sent().EventsNamed("IAP_Attempt").empty());
}

}  // namespace
}  // namespace Lanmere::Corvane::IAP
