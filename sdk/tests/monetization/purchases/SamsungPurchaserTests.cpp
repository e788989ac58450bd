/*
 * Drives the Samsung purchaser through SecondStoreClient, whose catalogue, owned items and payment
 * answers the tests script. The fixture prepares a working store; a test then changes preferences
 * or answers and calls Start(), which initializes the purchaser and steps the application so that
 * the answers arrive. Start-up depends on two of them: the product details decide whether the
 * purchaser is initialized, and the owned list decides which remembered subscriptions are revoked.
 */
#include "sdk/monetization/purchases/SamsungPurchaser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Culture.h"
#include "platform/services/SecondStoreClient.h"
#include "sdk/tests/monetization/purchases/PurchaseFixture.h"

namespace Lanmere::Corvane::IAP::Internal::Samsung {
namespace {

using Platform::Services::SecondStoreClient;
using Platform::Services::SecondStoreError;
using Platform::Services::SecondStoreProduct;

class SamsungPurchaserTest : public Tests::PurchaseFixture {
protected:
    // Runs after the base constructor, so this store replaces the PlayStore settings before any
    // purchaser is created.
    SamsungPurchaserTest() {
        UseStore(Core::Store::Samsung);
        // vip_month is missing here and from the owned items, although Start() registers it; the
        // revocation tests rely on that gap.
        SecondStoreClient::SetProducts({{"coins_1", "0.99", "EUR"}, {"coins_free", "0.00", "EUR"},
                                        {"vip_week", "4.99", "EUR", "subscription"}});
        SecondStoreClient::SetOwnedItems({{"vip_week", "SP.old"}});
        Step();
    }
    // Kept out of the constructor so that a test can first store subscriptions or script a failing
    // answer. The store answers in later steps, hence the loop after Init.
    void Start() {
        Purchaser::Init({Consumable("coins_1", 0.99f, heard), Consumable("coins_free", 0.0f, heard),
                         Subscription("vip_week", 4.99f, heard), Subscription("vip_month", 9.99f, heard)});
        for (int i = 0; i < 5; ++i) Step();
    }
    // A member and not a local of Start(), because the product callbacks refer to it in the steps
    // that follow.
    Heard heard;
};

TEST_F(SamsungPurchaserTest, StartUpPricesAndAvailability) {
    Start();
    ASSERT_TRUE(Purchaser::Initialized());
    EXPECT_TRUE(SecondStoreClient::HostCreated());
    EXPECT_EQ(SecondStoreClient::OperationMode(), Platform::Services::SecondStoreOperationMode::Production);
    EXPECT_EQ(Purchaser::Currency(), "USD") << "price texts carry each product's own currency";
    // German writes a decimal comma, so "0.99 EUR" shows that the price is parsed and formatted
    // without regard to the current culture.
    Platform::Culture::SetCurrent("de");  // the invariant culture all the same
    EXPECT_EQ(Purchaser::GetProductPriceString("coins_1"), "0.99 EUR");
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_1"), 0.99f);
    // An id that was never registered gets the price -0.01 with the general currency, so callers
    // can tell it from a free product at 0.
    EXPECT_EQ(Purchaser::GetProductPriceString("gems_9"), "-0.01 USD");
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("gems_9"), -0.01f);
    EXPECT_TRUE(Purchaser::IsProductAvailable("coins_1"));
    EXPECT_FALSE(Purchaser::IsProductAvailable("coins_free")) << "a price of 0.00 is not for sale";
    EXPECT_TRUE(Purchaser::IsProductPurchased("vip_week"));
    EXPECT_EQ(Purchaser::GetPurchasedProducts(), std::vector<std::string>{"vip_week"});
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); }));
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::NothingToRestore})
        << "even with owned products";
}

// Buys the same product four times with different answers. The text "UserCancelled" gives
// UserCancelled, while "Already purchased" has no result of its own and becomes Unknown.
TEST_F(SamsungPurchaserTest, PaymentsSucceedOrFailByTheStoresErrorText) {
    Start();
    std::vector<IAPAttemptResult> extra;
    Purchaser::BuyProduct("coins_1", Into(extra));
    // The outcome arrives with the next step. No answer was queued for this first purchase, and
    // the store then lets it succeed.
    Step();
    SecondStoreClient::QueuePaymentAnswer(SecondStoreError{1, "UserCancelled"});
    Purchaser::BuyProduct("coins_1", Into(extra));
    Step();
    SecondStoreClient::QueuePaymentAnswer(SecondStoreError{-1003, "Already purchased"});
    Purchaser::BuyProduct("coins_1", Into(extra));
    Step();
    SecondStoreClient::QueuePaymentAnswer(std::nullopt);  // dropped: no outcome at all
    Purchaser::BuyProduct("coins_1", Into(extra));
    Step();
    // Four purchases leave three results, since the dropped one never calls back.
    EXPECT_EQ(extra, (std::vector<IAPAttemptResult>{IAPAttemptResult::Succeeded, IAPAttemptResult::UserCancelled,
                                                    IAPAttemptResult::Unknown}));
    EXPECT_EQ(heard.transactions.at(0).TransactionId, "SP.1");
    // Failed and dropped attempts do not count as purchases.
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
}

// The preference holds the remembered subscriptions as a comma-separated list and has to be
// written before Start(). The store owns vip_week alone, so vip_month is taken off the list, its
// expired callback runs once and an event names it.
TEST_F(SamsungPurchaserTest, ASubscriptionTheStoreNoLongerOwnsIsRevoked) {
    Prefs().SetString(BasePurchaserController::SUBSCRIPTIONS_KEY, "vip_week,vip_month");
    Start();
    EXPECT_EQ(heard.expired, 1);
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip_week");
    EXPECT_EQ(EventTexts("subscription_expired", "product"), std::vector<std::string>{"vip_month"});
}

// A failed owned list says nothing about ownership, so both subscriptions stay remembered.
// Initialization still completes, as it hangs on the product details.
TEST_F(SamsungPurchaserTest, NoRevocationWithoutAGoodOwnedList) {
    Prefs().SetString(BasePurchaserController::SUBSCRIPTIONS_KEY, "vip_week,vip_month");
    SecondStoreClient::SetOwnedListAnswer(SecondStoreError{-1002, "Network error"});
    Start();
    EXPECT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(heard.expired, 0);
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip_week,vip_month");
}

// Start-up finishes on the details while the owned list is held back, and the revocation check
// runs once the list is there.
TEST_F(SamsungPurchaserTest, TheCheckWaitsForAnOwnedListThatComesAfterTheDetails) {
    Prefs().SetString(BasePurchaserController::SUBSCRIPTIONS_KEY, "vip_week,vip_month");
    SecondStoreClient::HoldOwnedList(true);
    Start();
    EXPECT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(heard.expired, 0) << "vip_week would be revoked on an empty list";
    SecondStoreClient::ReleaseOwnedList();
    // The released list is handled in this step; vip_month is then revoked and vip_week, which the
    // store owns, is kept.
    Step();
    EXPECT_EQ(heard.expired, 1);
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip_week");
}

// Without product details start-up fails, and the store's error text is sent as the reason of the
// failure event.
TEST_F(SamsungPurchaserTest, FailingDetailsLeaveItUninitialized) {
    SecondStoreClient::SetProductsDetailsAnswer(SecondStoreError{-1001, "Service unavailable"});
    Start();
    EXPECT_FALSE(Purchaser::Initialized());
    EXPECT_EQ(EventTexts("iap_init_failure", "reason"), std::vector<std::string>{"Service unavailable"});
    std::vector<IAPAttemptResult> extra;
    // The refusal comes within the call, so no step is needed before the check.
    Purchaser::BuyProduct("coins_1", Into(extra));
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::NotInitialized});
}

}  // namespace
}  // namespace Lanmere::Corvane::IAP::Internal::Samsung
