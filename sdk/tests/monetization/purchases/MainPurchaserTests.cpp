/*
 * Runs MainPurchaser through the Purchaser interface against the platform's StorePurchasing, from
 * start-up to finished purchases. A test sets the listing, starts the purchaser and buys; the
 * store's answer arrives in a later frame, so checks before Step see the open purchase and checks
 * after it see the result. The delivery tests also give the store a data folder, where unfinished
 * purchases outlive a restart. They check that a paid purchase is granted once, even if it is
 * delivered twice, its product is unknown at first, or the process dies on the way.
 */
#include "sdk/monetization/purchases/MainPurchaser.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/engine/DiskFaults.h"
#include "platform/engine/Files.h"

#include "platform/engine/Network.h"
#include "platform/runtime/Culture.h"
#include "platform/services/StorePurchasing.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/monetization/purchases/MainPurchaserPlaceholder.h"
#include "sdk/monetization/purchases/StorePurchaserReflectionHelper.h"
#include "sdk/tests/monetization/purchases/PurchaseFixture.h"

namespace Lanmere::Corvane::IAP::Internal::Store {
namespace {

using Platform::Services::OnlineServices;
using Platform::Services::ListedProduct;
using Platform::Services::ListedProductMetadata;
using Platform::Services::StoreProductType;
using Platform::Services::StorePurchasing;

// The receipt is left at its default; a test that needs a product already held sets one itself.
ListedProduct Offered(std::string id, double price, std::string currency = "USD",
                     StoreProductType type = StoreProductType::Consumable) {
    ListedProduct product;
    product.id = std::move(id);
    product.type = type;
    product.metadata = ListedProductMetadata{price, std::move(currency)};
    return product;
}

class MainPurchaserTest : public Tests::PurchaseFixture {
protected:
    // Both are set up before a test starts the purchaser; RestartProcess has to repeat the same
    // steps.
    MainPurchaserTest() {
        Tools::Misc::Internal::MainThreadDispatcher::Init();
        Core::ConnectionListener::Init();
        Step();
    }

    // Gives access to members that Purchaser does not offer. The cast throws std::bad_cast if
    // another purchaser is installed.
    MainPurchaser& Store() { return dynamic_cast<MainPurchaser&>(Purchaser::Instance()); }

    // Frames until the store purchaser has started (or `frames` frames have passed).
    void RunUntilStarted(int frames = 60) {
        // Waits for the online services' background work, then runs a frame to take up its result.
        // Running out of frames is not a failure here, so callers check Initialized themselves;
        // tests that expect no start pass a small count.
        for (int i = 0; i < frames && !Purchaser::Initialized(); ++i) {
            OnlineServices::WaitForIdle();
            Step();
        }
    }
    // For tests that need a working store; the listing must be set before. A failed assertion
    // leaves just this helper, not the test that called it.
    void Start(const std::vector<LanmereProduct>& products) {
        Purchaser::Init(products);
        RunUntilStarted();
        ASSERT_TRUE(Purchaser::Initialized());
    }
    Heard heard;
};

TEST_F(MainPurchaserTest, AnOfflineStartWaitsForConnectivity) {
    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    // Tells the listener at once instead of waiting for it to notice the change.
    Core::ConnectionListener::CompareStatus(false);
    Purchaser::Init({Consumable("coins_1", 0.99f, heard)});
    RunUntilStarted(10);
    EXPECT_FALSE(Purchaser::Initialized());
    EXPECT_EQ(StorePurchasing::InitializeCount(), 0);
    // Offline, start-up stops before the online services are given an environment, not merely
    // before the store is asked.
    EXPECT_EQ(OnlineServices::LastEnvironment(), "");
    // Just the listener hears of the return. Start-up goes on from the first Init without a second
    // one, and the store is initialized once.
    Core::ConnectionListener::CompareStatus(true);
    RunUntilStarted();
    EXPECT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(OnlineServices::LastEnvironment(), "production");
    EXPECT_EQ(StorePurchasing::InitializeCount(), 1);
}

TEST_F(MainPurchaserTest, StartUpTakesTheStoresCurrencyAndPricesAndRunsSceneThenPersistentListeners) {
    ListedProduct bare;
    bare.id = "coins_bare";
    // Covers a listed product with metadata, one without, and one the game never registered.
    // "coins_gone" is the reverse: registered but not listed.
    StorePurchasing::SetListing({Offered("coins_1", 99.0, "RUB"), bare, Offered("unregistered", 5.0)});
    std::vector<std::string> order;
    // Added before the scene listener and still expected to run after it, so the order comes from
    // the kind of listener and not from when it was added.
    Purchaser::AddPersistentInitializeListener(Listener<void()>::FromCallable([&] { order.push_back("persistent"); }));
    Purchaser::AddInitializeListener(Listener<void()>::FromCallable([&] {
        order.push_back("scene");
        EXPECT_TRUE(Purchaser::Initialized());
    }));
    Start({Consumable("coins_1", 0.99f, heard), Consumable("coins_bare", 1.99f, heard), Consumable("coins_gone", 2.99f, heard)});
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "persistent"}));
    EXPECT_FALSE(Store().Initializing);
    EXPECT_EQ(Purchaser::Currency(), "RUB");
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_1"), 99.0f);
    // Negative prices tell why there is none: -0.04 for a product listed without metadata, -0.03
    // for one the store does not list, -0.02 for an id that was never registered.
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_bare"), -0.04f);
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_gone"), -0.03f);
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("never"), -0.02f);
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "Product metadata is null for product: coins_bare"));
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "Product not found in initialized products: coins_gone"));
    EXPECT_FLOAT_EQ(Store().FindProduct("coins_1")->UsdPrice, 0.99f) << "the dollar price stays the game's";
    // A missing price does not make a listed product unavailable.
    EXPECT_TRUE(Purchaser::IsProductAvailable("coins_bare"));
    EXPECT_FALSE(Purchaser::IsProductAvailable("coins_gone"));
    EXPECT_FALSE(Purchaser::IsProductAvailable("unregistered"));

    // Price texts: two decimals in the current culture, a space, the currency.
    Platform::Culture::SetCurrent("ru-RU");
    EXPECT_EQ(Purchaser::GetProductPriceString("coins_1"), "99,00 RUB");
    // The negative codes are formatted like any price, so a caller that shows the text without
    // checking the number shows them to the player.
    EXPECT_EQ(Purchaser::GetProductPriceString("never"), "-0,02 RUB");
    Platform::Culture::SetCurrent("en-US");
    EXPECT_EQ(Purchaser::GetProductPriceString("coins_bare"), "-0.04 RUB");
}

TEST_F(MainPurchaserTest, WithNoProductKnownToTheStoreTheCurrencyStaysDollars) {
    // No listing is set, yet start-up still ends well: an unknown product is not a failed start.
    Start({Consumable("coins_1", 0.99f, heard)});
    EXPECT_EQ(Purchaser::Currency(), "USD");
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_1"), -0.03f);
}

TEST_F(MainPurchaserTest, AStoreThatFailsToStartLeavesPurchasesNotInitialized) {
    StorePurchasing::SetInitializeFailure(
        std::make_pair(Platform::Services::InitializationFailureReason::AppNotKnown, "unknown app"));
    Purchaser::Init({Consumable("coins_1", 0.99f, heard)});
    // Start can't be used here, because it asserts that the purchaser has started.
    RunUntilStarted(10);
    EXPECT_FALSE(Purchaser::Initialized());
    // Initializing has to fall as well; otherwise a failed start would look like one still under
    // way.
    EXPECT_FALSE(Store().Initializing);
    EXPECT_EQ(EventTexts("iap_init_failure", "reason"), std::vector<std::string>{"AppNotKnown"});
    // "init" marks a failure of the first start; a later batch that can't be fetched is reported
    // as "addition".
    EXPECT_EQ(EventTexts("iap_init_failure", "action"), std::vector<std::string>{"init"});
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "Initialization failed: AppNotKnown:unknown app"));
}

TEST_F(MainPurchaserTest, APurchaseRunsFromTapToTheCompletionCallback) {
    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Start({Consumable("coins_1", 0.99f, heard)});
    // The suffix "..1" makes this the third purchase, since 1 + 2 = 3, which is the count expected
    // in the event below.
    StorePurchasing::SetNextTransactionId("GPA.7..1");
    std::vector<IAPAttemptResult> extra;
    Purchaser::BuyProduct("coins_1", Into(extra));
    // The store has not answered yet; that happens in the next frame.
    EXPECT_TRUE(BlockerShown());
    EXPECT_TRUE(Core::AppPauseTracker::IsPaused());
    Step();
    ASSERT_EQ(heard.transactions.size(), 1u);
    EXPECT_EQ(heard.transactions[0].Result, IAPAttemptResult::Succeeded);
    EXPECT_EQ(heard.transactions[0].TransactionId, "GPA.7..1");
    EXPECT_FALSE(heard.transactions[0].Receipt.empty());
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::Succeeded});
    EXPECT_FALSE(BlockerShown());
    EXPECT_FALSE(Core::AppPauseTracker::IsPaused());
    EXPECT_EQ(Sent().PurchaseEvents().at(0).PurchaseCount, 3);
    EXPECT_TRUE(Purchaser::IsProductPurchased("coins_1"));
    EXPECT_EQ(Purchaser::GetPurchasedProducts(), std::vector<std::string>{"coins_1"});
    // Counts purchases recorded on this device, so it is 1 although the event reported 3 from the
    // transaction id.
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
}

TEST_F(MainPurchaserTest, StoreRefusalsMapToResultsByName) {
    ListedProduct closed = Offered("coins_closed", 1.99);
    closed.availableToPurchase = false;
    StorePurchasing::SetListing({Offered("coins_1", 0.99), closed});
    Start({Consumable("coins_1", 0.99f, heard), Consumable("coins_closed", 1.99f, heard)});

    // Notes at each resume whether the blocker still shows. It has to be seen inside the notice,
    // because the blocker is gone once the failure has been handled.
    std::vector<bool> blockerAtFailure;
    Core::AppPauseTracker::AddPauseReasonChangedListener(
        Listener<void(Core::PauseReason, bool)>::FromCallable([&](Core::PauseReason, bool paused) {
            if (!paused) blockerAtFailure.push_back(BlockerShown());
        }));
    std::vector<IAPAttemptResult> extra;
    // Refused from the listing alone: the result is there without a Step.
    Purchaser::BuyProduct("coins_closed", Into(extra));
    EXPECT_EQ(blockerAtFailure, std::vector<bool>{true});
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "Description: Product is marked not available by store"));

    StorePurchasing::QueuePurchaseFailure("UserCancelled", "The player closed the sheet");
    // Failures are matched by name. No result is called StoreTimeout, so this one becomes Unknown.
    StorePurchasing::QueuePurchaseFailure("StoreTimeout", "No answer");
    Purchaser::BuyProduct("coins_1", Into(extra));
    // Lets the first purchase be answered before the next begins, so each takes one queued
    // failure, in order.
    Step();
    Purchaser::BuyProduct("coins_1", Into(extra));
    Step();
    EXPECT_EQ(extra, (std::vector<IAPAttemptResult>{IAPAttemptResult::NotFoundOrNotAvailable,
                                                    IAPAttemptResult::UserCancelled, IAPAttemptResult::Unknown}));
    EXPECT_EQ(heard.transactions.back().Result, IAPAttemptResult::Unknown);
    // -20 is NotFoundOrNotAvailable, -104 UserCancelled and -1 Unknown.
    EXPECT_EQ(EventTexts("IAP_Attempt", "status"), (std::vector<std::string>{"-20", "-104", "-1"}));
}

TEST_F(MainPurchaserTest, ABoughtSubscriptionWithoutReceiptAtStartUpIsRevoked) {
    // Both subscriptions are on record as held; the receipts in the listing then decide which of
    // them stays.
    Prefs().SetString(BasePurchaserController::SUBSCRIPTIONS_KEY, "vip_week,vip_year");
    ListedProduct year = Offered("vip_year", 29.99, "USD", StoreProductType::Subscription);
    // A receipt is what keeps vip_year. Its text is not examined further in this test.
    year.receipt = "{\"Store\":\"StandIn\"}";
    StorePurchasing::SetListing({Offered("vip_week", 4.99, "USD", StoreProductType::Subscription), year});
    Heard vip;
    Start({Subscription("vip_week", 4.99f, vip), Subscription("vip_year", 29.99f, vip)});
    EXPECT_EQ(vip.expired, 0) << "checked 0.1 s after start-up";
    // Goes past the 0.1 s delay; the Step then runs the check.
    AdvanceClock(0.2);
    Step();
    EXPECT_EQ(vip.expired, 1);
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip_year");
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::EXPIRED_SUBSCRIPTIONS_KEY), "vip_week");
    EXPECT_EQ(EventTexts("subscription_expired", "product"), std::vector<std::string>{"vip_week"});
    // An expired subscription has no free trial left, while vip_year, which was kept, still offers
    // one.
    EXPECT_FALSE(Purchaser::FreeTrialAvailable("vip_week"));
    EXPECT_TRUE(Purchaser::FreeTrialAvailable("vip_year"));
}

TEST_F(MainPurchaserTest, RestoreAnswersNoConnectionBeforeStartUpAndTheStoresAnswerAfter) {
    std::vector<RestorePurchasesResult> results;
    const auto into = BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); });
    // Before start-up the answer comes within the call, so no frame is needed.
    Purchaser::RestorePurchases(into);
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::NoConnection});
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "Failed to restore purchases: IAP module is not initialized"));

    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Start({Consumable("coins_1", 0.99f, heard)});
    Purchaser::RestorePurchases(into);
    EXPECT_TRUE(BlockerShown());
    Step();
    // A refusal by the store is passed on as NothingToRestore, not as a failure.
    StorePurchasing::SetRestoreAnswer(false, "Nothing");
    Purchaser::RestorePurchases(into);
    Step();
    EXPECT_EQ(results, (std::vector<RestorePurchasesResult>{RestorePurchasesResult::NoConnection,
                                                            RestorePurchasesResult::Succeeded,
                                                            RestorePurchasesResult::NothingToRestore}));
    EXPECT_FALSE(BlockerShown());
}

TEST_F(MainPurchaserTest, OnAPlatformWithoutAStoreModuleThereIsNothingToRestore) {
    // Both helpers are reset before the purchaser is created, so that the lookup runs again and
    // settles on the placeholder.
    Core::Internal::ReflectionHelper::ResetForTests("Placeholder");
    StorePurchaserReflectionHelper::ResetForTests();
    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Start({Consumable("coins_1", 0.99f, heard)});
    EXPECT_NE(dynamic_cast<MainPurchaserPlaceholder*>(&Store().PlatformPart()), nullptr);
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); }));
    // The placeholder answers within the call, so the blocker is already down without a Step.
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::NothingToRestore});
    EXPECT_FALSE(BlockerShown());
}

TEST_F(MainPurchaserTest, ProductsRegisteredAfterStartUpAreFetchedAndPriced) {
    StorePurchasing::SetListing({Offered("coins_1", 0.99), Offered("coins_2", 1.49)});
    Start({Consumable("coins_1", 0.99f, heard)});
    Purchaser::Init({Consumable("coins_2", 1.99f, heard)});
    // Until the store has answered, the game's own dollar price is shown; the fetched 1.49
    // replaces it a frame later.
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_2"), 1.99f);
    Step();
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_2"), 1.49f);
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Info, "Additional products fetched successfully"));
    // coins_3 is not in the listing, so the later fetch fails and is reported with the action
    // "addition".
    Purchaser::Init({Consumable("coins_3", 1.99f, heard)});
    Step();
    EXPECT_EQ(EventTexts("iap_init_failure", "action"), std::vector<std::string>{"addition"});
}

TEST_F(MainPurchaserTest, AnOffScreenFrameDuringAPurchaseShowsTheBlockerAndItsSpinner) {
    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Start({Consumable("coins_1", 0.99f, heard)});
    // A white background makes the cover measurable: an uncovered pixel reads 255.
    const Platform::Engine::Color white{1, 1, 1, 1};
    const auto before = Platform::Engine::Tests::RenderOffscreen(white);
    const int width = before->Width();
    const int height = before->Height();
    EXPECT_EQ(Platform::Engine::Tests::ScreenPixel(*before, 10, 10).r, 255);

    // No Step follows before the frame is drawn, because the store's answer would take the blocker
    // away.
    Purchaser::BuyProduct("coins_1");
    const auto during = Platform::Engine::Tests::RenderOffscreen(white);
    // The cover dims every corner; the spinner is bright over the middle.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {width - 5, 5}, {5, height - 5}, {width - 5, height - 5}}) {
        const auto pixel = Platform::Engine::Tests::ScreenPixel(*during, x, y);
        // Between 60 and 140 of 255 the cover is see-through: it darkens the white without hiding
        // it.
        EXPECT_LT(pixel.r, 140) << x << "," << y;
        EXPECT_GT(pixel.r, 60) << x << "," << y;
    }
    EXPECT_GT(Platform::Engine::Tests::ScreenPixel(*during, width / 2, height / 2).r, 240);
    // Screen y grows upwards here, so adding 70 moves above the spinner, back onto the plain
    // cover.
    EXPECT_LT(Platform::Engine::Tests::ScreenPixel(*during, width / 2, height / 2 + 70).r, 140)
        << "above the spinner the cover shows";

    Step();  // the store answers
    ASSERT_EQ(heard.transactions.size(), 1u);
    const auto after = Platform::Engine::Tests::RenderOffscreen(white);
    EXPECT_EQ(Platform::Engine::Tests::ScreenPixel(*after, 5, 5).r, 255);
    EXPECT_EQ(Platform::Engine::Tests::ScreenPixel(*after, width / 2, height / 2).r, 255);
}


// A coin pack whose goods are stored beside the purchase records, as the game's are: the grant
// adds 800 to "coins" in the preference store.
LanmereProduct StoredCoinPack(const std::string& id) {
    return LanmereProduct(id, ProductType::Consumable, 0.99f, LanmereProduct::PlainCallback::FromCallable([] {
        // Adds to the stored amount instead of setting it, so a purchase granted twice shows up as
        // 1600 and not 800.
        Platform::Engine::Prefs().SetInt("coins", Platform::Engine::Prefs().GetInt("coins") + 800);
    }));
}

class PurchaseDeliveryTest : public MainPurchaserTest {
protected:
    // Runs after the base constructor. With a folder installed, the store writes down purchases
    // that were not completed and can deliver them again.
    PurchaseDeliveryTest() { StorePurchasing::Install(DataFolder()); }

    // What a new process finds: the purchaser and the store's package forgotten, the preference
    // store read again from its file, the store's own queue of unfinished purchases read back.
    void RestartProcess(const std::vector<LanmereProduct>& products) {
        // The old objects are dropped before the preferences are read again, so nothing held in
        // memory can stand in for what reached the disk. The store is then installed on the same
        // folder, which is where it finds its unfinished purchases.
        Purchaser::ResetForTests();
        StorePurchasing::ResetForTests();
        Restart();
        StorePurchasing::Install(DataFolder());
        Tools::Misc::Internal::MainThreadDispatcher::Init();
        Core::ConnectionListener::Init();
        Step();
        // Set before Start. It offers offer_old too, so whether that product is known depends on
        // the products passed in.
        StorePurchasing::SetListing({Offered("coins_1", 0.99), Offered("offer_old", 4.99)});
        Start(products);
        Step();  // the store delivers again what it was not told Complete of
    }
    std::string Granted() const { return Platform::Engine::Prefs().GetString(BasePurchaserController::GRANTED_TRANSACTIONS_KEY); }
};

TEST_F(PurchaseDeliveryTest, ATransactionDeliveredTwiceIsGrantedOnceAndCompletedBothTimes) {
    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Start({StoredCoinPack("coins_1")});
    StorePurchasing::SetNextTransactionId("GPA.1");
    std::vector<IAPAttemptResult> extra;
    Purchaser::BuyProduct("coins_1", Into(extra));
    Step();
    // The same transaction id as the first delivery, which is how the repeat is recognised: no
    // second grant, count, record, event or extra callback follows.
    StorePurchasing::DeliverPurchase("coins_1", "GPA.1");
    Step();
    EXPECT_EQ(Prefs().GetInt("coins"), 800);
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
    EXPECT_EQ(Sent().PurchaseEvents().size(), 1u);
    EXPECT_EQ(Purchaser::GetLastPurchases(10).size(), 1u);
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::Succeeded});
    EXPECT_EQ(Granted(), "GPA.1");
    // The repeat must be answered Complete as well, or the store would go on delivering it.
    EXPECT_TRUE(StorePurchasing::UnfinishedPurchases().empty()) << "both deliveries were answered Complete";
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "Purchase already granted, completed again without a grant. "
                                                           "Product: coins_1, Transaction: GPA.1"));
}

// A held non-consumable that a restore delivers again (under a new transaction) restores its state
// through its callback and is not recorded nor reported as a second purchase.
TEST_F(PurchaseDeliveryTest, AHeldNonConsumableDeliveredAgainIsNotASecondPurchase) {
    StorePurchasing::SetListing({Offered("no_ads", 2.99, "USD", StoreProductType::NonConsumable)});
    Heard heard;
    Start({LanmereProduct("no_ads", ProductType::NonConsumable, 2.99f,
                          LanmereProduct::PlainCallback::FromCallable([&heard] { ++heard.plain; }))});
    Purchaser::BuyProduct("no_ads");
    Step();
    // The new transaction id gets past the record of granted transactions, so it is the stored
    // list of held non-consumables that has to catch this one.
    StorePurchasing::DeliverPurchase("no_ads", "GPA.restored");
    Step();
    EXPECT_EQ(heard.plain, 2) << "the second delivery restores the state";
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
    EXPECT_EQ(Sent().PurchaseEvents().size(), 1u);
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::NON_CONSUMABLES_KEY), "no_ads");
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Info, "Non-consumable already held, its state restored: no_ads"));
}

// A paid purchase of a product the game no longer registers (an earlier offer's id) stays with the
// store, unfinished, and is granted once when the product is registered again.
TEST_F(PurchaseDeliveryTest, APaidPurchaseOfAnUnknownProductStaysPendingUntilItIsKnown) {
    // One line holds the product id, a tab and the transaction id. Installing the store again
    // below makes it read this file, as if an earlier run had left the purchase.
    ASSERT_TRUE(Platform::Engine::Files::WriteAllText(DataFolder() / "store_unfinished.txt", "offer_old\tGPA.9\n"));
    StorePurchasing::ResetForTests();
    StorePurchasing::Install(DataFolder());
    StorePurchasing::SetListing({Offered("coins_1", 0.99), Offered("offer_old", 4.99)});
    // The store lists offer_old but the game registers just coins_1, so the delivered purchase has
    // no product to grant.
    Start({StoredCoinPack("coins_1")});
    Step();
    EXPECT_EQ(Prefs().GetInt("coins"), 0);
    EXPECT_EQ(StorePurchasing::UnfinishedPurchases().size(), 1u) << "answered Pending, not Complete";
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "Purchase of a product not registered, kept pending until it is. "
                                                         "Product: offer_old, Transaction: GPA.9"));
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 0);

    // Registering the product is enough: the pending purchase is delivered within the next frame,
    // without a restart.
    Purchaser::Init({StoredCoinPack("offer_old")});
    Step();
    EXPECT_EQ(Prefs().GetInt("coins"), 800);
    EXPECT_TRUE(StorePurchasing::UnfinishedPurchases().empty());
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
    EXPECT_EQ(Granted(), "GPA.9");
}

// The process dies (kill -9) at each write of the preference store between the store's answer and
// Complete; after a restart the store delivers what it was not told Complete of, and the purchase
// has been granted, recorded and counted exactly once.
TEST_F(PurchaseDeliveryTest, AKillAtAnyWriteBetweenPaymentAndCompleteEndsGrantedOnceAfterARestart) {
    bool survived = false;
    // Each round moves the kill one write later. If a purchase takes n writes, rounds 1 to n die
    // and round n + 1 gets through, which ends the loop; 40 is just an upper bound.
    for (int write = 1; write <= 40 && !survived; ++write) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        // Every round starts from the same stored state, nothing bought yet, in a fresh process.
        for (std::string_view key : {std::string_view("coins"), BasePurchaserController::GRANTED_TRANSACTIONS_KEY,
                                     BasePurchaserController::PURCHASE_COUNT_KEY, BasePurchaserController::PURCHASE_RECORD_KEY}) {
            // Clears what the round before granted and recorded, so that the totals checked below
            // belong to this round alone.
            Prefs().DeleteKey(key);
        }
        RestartProcess({StoredCoinPack("coins_1")});
        // A new id each round; a repeated one could be taken for a transaction already granted.
        StorePurchasing::SetNextTransactionId("GPA.kill." + std::to_string(write));
        // The child gets a copy of the started purchaser and shares the files on disk. What it
        // does in memory is lost to the parent, as it would be to a new process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Armed in the child after the fork, so the count begins with the purchase and the
            // parent is never killed.
            Platform::Engine::DiskFaults::KillAtStoreWrite(write);
            Purchaser::BuyProduct("coins_1");
            Step();
            ::_exit(StorePurchasing::UnfinishedPurchases().empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A normal exit means that the purchase needed fewer writes than this round's number. The
        // checks after the restart still run for this round.
        survived = WIFEXITED(status);
        if (survived) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the purchase was completed";
        }
        else EXPECT_EQ(WTERMSIG(status), SIGKILL);

        // The parent still holds its state from before the purchase, so it has to read everything
        // again from disk before checking.
        RestartProcess({StoredCoinPack("coins_1")});
        EXPECT_EQ(Prefs().GetInt("coins"), 800);
        EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
        EXPECT_EQ(Purchaser::GetLastPurchases(10).size(), 1u);
        EXPECT_EQ(Granted(), "GPA.kill." + std::to_string(write));
        EXPECT_TRUE(StorePurchasing::UnfinishedPurchases().empty());
        // Later rounds would most likely repeat the same failure, so the first failing write is
        // left as the one reported.
        if (HasFailure()) break;
    }
    // If all 40 rounds were killed, the loop would have ended before the last writes of a purchase
    // were reached.
    EXPECT_TRUE(survived) << "some number of writes lets the purchase finish";
}

// A popup that started a purchase goes with its scene before the store answers (a long stay in the
// background reloads the scenes): its callback goes with it, and the purchase is still granted.
TEST_F(PurchaseDeliveryTest, APurchaseOutlivesThePopupThatStartedIt) {
    struct Popup {
        std::vector<IAPAttemptResult> heard;
        void OnPurchase(IAPAttemptResult result) { heard.push_back(result); }
        // The listener holds a bare pointer to the popup, so it must be withdrawn before the
        // popup's memory is freed.
        ~Popup() { Purchaser::RemoveCallbacksOf(this); }
    };
    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Start({StoredCoinPack("coins_1")});
    auto popup = std::make_unique<Popup>();
    auto kept = std::make_unique<Popup>();
    Purchaser::BuyProduct("coins_1", PLATFORM_LISTENER(popup.get(), &Popup::OnPurchase));
    // Runs the destructor, which removes the callback of a purchase that is still open. The
    // purchase itself must not be cancelled with it.
    popup.reset();   // the scene ends while the store has not answered
    Step();
    EXPECT_EQ(Prefs().GetInt("coins"), 800);
    EXPECT_TRUE(StorePurchasing::UnfinishedPurchases().empty());
    Purchaser::BuyProduct("coins_1", PLATFORM_LISTENER(kept.get(), &Popup::OnPurchase));
    Step();
    // One result, from its own purchase: the first purchase's answer did not reach this popup.
    EXPECT_EQ(kept->heard, std::vector<IAPAttemptResult>{IAPAttemptResult::Succeeded}) << "a live popup still hears";
}

TEST_F(PurchaseDeliveryTest, TheRecordOfGrantedTransactionsKeepsTheNewestThousand) {
    std::string stored;
    // Builds GPA.0 to GPA.1004, 1005 ids with the oldest first and no comma before the first.
    for (int id = 0; id < 1005; ++id) stored += (id == 0 ? "" : ",") + std::string("GPA.") + std::to_string(id);
    Prefs().SetString(BasePurchaserController::GRANTED_TRANSACTIONS_KEY, stored);
    StorePurchasing::SetListing({Offered("coins_1", 0.99)});
    Start({StoredCoinPack("coins_1")});
    // 1005 ids are five too many, so GPA.0 to GPA.4 are forgotten and GPA.5 is the oldest one
    // kept.
    EXPECT_FALSE(Store().IsTransactionGranted("GPA.4"));
    EXPECT_TRUE(Store().IsTransactionGranted("GPA.5"));
    EXPECT_TRUE(Store().IsTransactionGranted("GPA.1004"));
    Store().RecordGrantedTransaction("GPA.new");
    const std::string now = Granted();
    // The new id makes 1001, so GPA.5 goes as well. New ids are added at the end, unlike the
    // purchase record, which puts the newest first.
    EXPECT_EQ(now.substr(0, 6), "GPA.6,");
    EXPECT_EQ(now.substr(now.size() - 8), ",GPA.new");
}

}  // namespace
}  // namespace Lanmere::Corvane::IAP::Internal::Store
