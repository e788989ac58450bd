/*
 * Sells through the second store's SDK, whose answers arrive as callbacks on this object.
 * InitInternal sends two requests: the owned list fills the set of owned ids, and the product
 * details fill the price map and mark the purchaser as started. The two answers may come in either
 * order, and the subscription check waits for both. Price and availability queries read the map,
 * ownership queries read the set, and neither contacts the store again.
 */
#include "sdk/monetization/purchases/SamsungPurchaser.h"

#include <algorithm>

#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/logging/Log.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Lanmere::Corvane::IAP::Internal::Samsung {
namespace {

using namespace Platform::Services;

constexpr std::string_view kSamsungPurchaserTag = "IAP";

}  // namespace

void SamsungPurchaser::InitInternal() {
    SecondStoreClient::CreateHost();
    SecondStoreClient::GetOwnedList("all", [this](const SecondStoreOwnedList& list) { OnGetOwnedList(list); });
    SecondStoreClient::GetProductsDetails({}, [this](const SecondStoreProductsDetails& list) { OnProductsDetails(list); });
    SecondStoreClient::SetOperationMode(Core::Internal::BuildFlags::IsDebug ? SecondStoreOperationMode::Test
                                                                            : SecondStoreOperationMode::Production);
}

void SamsungPurchaser::OnGetOwnedList(const SecondStoreOwnedList& list) {
    // Set ahead of the error test: an answer that came with an error has arrived but is not
    // readable, and the subscription check needs both flags.
    _ownedListArrived = true;
    if (!list.errorInfo || list.errorInfo->errorCode != 0) {
        Core::Log::Warning(kSamsungPurchaserTag, "The owned list came with an error: subscriptions are not checked this run");
        return;
    }
    // From here an id missing from the set means that the store does not list it. Without this
    // flag a failed request would look like an empty list and would revoke each recorded
    // subscription.
    _ownedListReadable = true;
    for (const SecondStoreOwnedItem& item : list.results) _ownedProductIds.insert(item.itemId);
    CheckSubscriptionsWhenReady();
}

void SamsungPurchaser::OnProductsDetails(const SecondStoreProductsDetails& list) {
    if (!list.errorInfo) return;
    if (list.errorInfo->errorCode != 0) {
        OnInitializeFailed(*list.errorInfo);
    } else {
        OnInitialized(list.results);
    }
}

void SamsungPurchaser::OnInitializeFailed(const SecondStoreError& error) {
    // Ends the start-up attempt while Initialized keeps its value, so the purchaser does not count
    // as started.
    Initializing = false;
    GameData::Analytics::LogEvent("iap_init_failure", {GameData::EventParam("reason", error.errorString)});
    Core::Log::Error(kSamsungPurchaserTag, "Initialization failed: " + error.errorString);
}

void SamsungPurchaser::OnInitialized(const std::vector<SecondStoreProduct>& list) {
    Core::Log::InfoSilent(kSamsungPurchaserTag, "OnInitialized: PASS");
    // Set before the listeners run, so a listener that asks whether purchases are ready gets true.
    Initialized = true;
    Initializing = false;
    for (const SecondStoreProduct& product : list) _availableProducts[product.itemId] = product;
    _detailsArrived = true;
    // Comes before the listeners: if the owned list is already in, they see subscriptions after
    // the revocation.
    CheckSubscriptionsWhenReady();
    Purchaser::InvokeInitializeListeners();
}

void SamsungPurchaser::CheckSubscriptionsWhenReady() {
    // Both answer handlers call this, and whichever comes second passes the test. The checked flag
    // keeps a repeated answer from running the check again.
    if (_subscriptionsChecked || !_detailsArrived || !_ownedListArrived || !_ownedListReadable) return;
    _subscriptionsChecked = true;
    CheckSubscriptions();
}

void SamsungPurchaser::CheckSubscriptions() {
    Core::Log::Info(kSamsungPurchaserTag, "Checking subscription status");
    const std::vector<std::string> subscriptions = GetPurchasedSubscriptions();
    std::vector<std::string> newExpired;
    for (const std::string& id : subscriptions) {
        // Recorded subscriptions that the store does not own are collected as expired. With "a"
        // and "b" recorded and only "b" owned, newExpired is just "a".
        if (_ownedProductIds.find(id) == _ownedProductIds.end()) newExpired.push_back(id);
    }
    RevokeSubscriptions(subscriptions, newExpired);
}

void SamsungPurchaser::BuyProductInternal(const std::string& productId, const ExtraCallback&) {
    SecondStoreClient::StartPayment(productId, "", [this](const SecondStorePurchaseAnswer& info) { OnPurchaseFinished(info); });
}

void SamsungPurchaser::OnPurchaseFinished(const SecondStorePurchaseAnswer& info) {
    if (!info.errorInfo) return;
    const std::string productId = info.results.itemId;
    if (info.errorInfo->errorCode == 0) {
        const LanmereProduct* product = FindProduct(productId);
        // A product that is not registered is delivered as a non-subscription.
        const bool isSubscription = product != nullptr && product->Type == ProductType::Subscription;
        // The store's purchase id serves as the transaction id, and the receipt is left empty.
        ProcessDelivery(productId, info.results.purchaseId, "", isSubscription);
        return;
    }
    // The error text must be exactly the name of a result, such as "UserCancelled"; any other text
    // becomes Unknown. The original text is passed along as well, so the detail is kept.
    const IAPAttemptResult result =
        ParseIAPAttemptResult(info.errorInfo->errorString).value_or(IAPAttemptResult::Unknown);
    OnPurchaseFailed(productId, result, info.errorInfo->errorString);
}

bool SamsungPurchaser::IsProductAvailableInternal(const std::string& productId) {
    const auto found = _availableProducts.find(productId);
    // The price is compared as text, so a product listed at exactly "0.00" counts as unavailable,
    // as does one without details.
    return found != _availableProducts.end() && found->second.itemPriceString != "0.00";
}

void SamsungPurchaser::RestorePurchases(const RestoreCallback& callback) {
    // Answers at once without asking the store; an empty callback is allowed.
    if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, RestorePurchasesResult::NothingToRestore);
}

float SamsungPurchaser::GetProductPrice(const std::string& productId) {
    const auto found = _availableProducts.find(productId);
    // The negative price marks a product without details; a price text that does not parse gives 0
    // instead.
    if (found == _availableProducts.end()) return -0.01f;
    return Platform::NumberText::TryParseSingle(found->second.itemPriceString).value_or(0.0f);
}

std::string SamsungPurchaser::GetProductPriceString(const std::string& productId) {
    const auto found = _availableProducts.find(productId);
    if (found == _availableProducts.end()) return "-0.01 " + Currency;
    // The number is formatted again with two decimals: "4.5" with currency code "EUR" reads "4.50
    // EUR", and an unparsable price reads "0.00 EUR".
    return Platform::NumberText::Fixed(GetProductPrice(productId), 2) + " " + found->second.currencyCode;
}

bool SamsungPurchaser::IsProductPurchased(const std::string& productId) {
    return _ownedProductIds.find(productId) != _ownedProductIds.end();
}

std::vector<std::string> SamsungPurchaser::GetPurchasedProducts() {
    // The ids come out in the set's sorted order, without duplicates.
    return std::vector<std::string>(_ownedProductIds.begin(), _ownedProductIds.end());
}

}  // namespace Lanmere::Corvane::IAP::Internal::Samsung
