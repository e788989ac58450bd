#include "sdk/monetization/purchases/MainPurchaser.h"

#include <exception>
#include <utility>

#include "platform/runtime/Culture.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/monetization/purchases/MainPurchaserPlaceholder.h"
#include "sdk/monetization/purchases/Purchaser.h"
#include "sdk/monetization/purchases/StorePurchaserReflectionHelper.h"

namespace Lanmere::Corvane::IAP::Internal::Store {
namespace {

using namespace Platform::Services;
using GameData::EventParam;

constexpr std::string_view kMainPurchaserTag = "IAP";

// The store package's product types are the purchaser's under its own names, converted by number.
constexpr bool SameProductTypeNumber(ProductType type, StoreProductType store) {
    return static_cast<int>(type) == static_cast<int>(store);
}
static_assert(SameProductTypeNumber(ProductType::Consumable, StoreProductType::Consumable));
static_assert(SameProductTypeNumber(ProductType::NonConsumable, StoreProductType::NonConsumable));
static_assert(SameProductTypeNumber(ProductType::Subscription, StoreProductType::Subscription));

StoreProductType StoreTypeOf(ProductType type) { return static_cast<StoreProductType>(static_cast<int>(type)); }

}  // namespace

MainPurchaser::~MainPurchaser() {
    Core::ConnectionListener::RemovePersistentListener(CORVANE_LISTENER(this, &MainPurchaser::OnConnectionStatusChanged));
    Core::SessionTracker::RemoveSessionStartListener(CORVANE_LISTENER(this, &MainPurchaser::RecordSessionVelocity));
}

BaseMainPurchaser& MainPurchaser::PlatformPart() {
    if (!_instance) {
        try {
            _instance = StorePurchaserReflectionHelper::GetServiceInstance<BaseMainPurchaser>();
        } catch (const std::exception& failure) {
            Core::Log::Error(kMainPurchaserTag, std::string("No store module for this platform: ") + failure.what());
            _instance = std::make_unique<MainPurchaserPlaceholder>();
        }
        _instance->Controller = this;
    }
    return *_instance;
}

void MainPurchaser::InitInternal() {
    if (!Core::ConnectionListener::Reachable()) {
        Core::ConnectionListener::AddPersistentListener(CORVANE_LISTENER(this, &MainPurchaser::OnConnectionStatusChanged));
        return;
    }
    StartOnlineServices();
    Core::SessionTracker::AddSessionStartListener(CORVANE_LISTENER(this, &MainPurchaser::RecordSessionVelocity));
    if (Core::SessionTracker::IsNewSession()) RecordSessionVelocity();
}

void MainPurchaser::OnConnectionStatusChanged(bool reachable) {
    if (!reachable) return;
    Core::ConnectionListener::RemovePersistentListener(CORVANE_LISTENER(this, &MainPurchaser::OnConnectionStatusChanged));
    StartOnlineServices();
}

void MainPurchaser::StartOnlineServices() {
    const std::string environment = Core::Internal::BuildFlags::IsDebug ? "development" : "production";
    OnlineServices::InitializeAsync(environment, [this](bool) {
        // The layer answers on a thread of its own; the store starts on the main thread.
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue(
            Listener<void()>::FromCallable([this] { StartStore(); }, "StartStore"));
    });
}

void MainPurchaser::StartStore() {
    std::vector<ProductDefinition> definitions;
    for (const auto& [id, product] : productInfoDict) definitions.push_back(ProductDefinition{id, StoreTypeOf(product.Type)});
    StorePurchasing::Initialize(*this, std::move(definitions));
}

void MainPurchaser::OnInitialized(IStoreController& controller, IExtensionProvider& extensions) {
    Core::Log::InfoSilent(kMainPurchaserTag, "OnInitialized: PASS");
    Initialized = true;
    Initializing = false;
    StoreController = &controller;
    StoreExtensionProvider = &extensions;
    try {
        const std::vector<ListedProduct>& products = controller.all();
        if (!products.empty() && products.front().metadata) Currency = products.front().metadata->isoCurrencyCode;
        for (auto& [id, product] : productInfoDict) SetPrice(product);
    } catch (const std::exception& failure) {
        Core::Log::Error(kMainPurchaserTag, std::string("Reading the store's products failed: ") + failure.what());
    }
    Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime([this] { CheckSubscriptions(); }, 0.1f);
    Purchaser::InvokeInitializeListeners();
}

void MainPurchaser::SetPrice(LanmereProduct& product) {
    const ListedProduct* stored = StoreController != nullptr ? StoreController->WithID(product.Id) : nullptr;
    if (stored == nullptr) {
        Core::Log::Error(kMainPurchaserTag, "Product not found in initialized products: " + product.Id);
        product.Price = -0.03f;
    } else if (!stored->metadata) {
        Core::Log::Error(kMainPurchaserTag, "Product metadata is null for product: " + product.Id);
        product.Price = -0.04f;
    } else {
        product.Price = static_cast<float>(stored->metadata->localizedPrice);
    }
}

void MainPurchaser::OnInitializeFailed(InitializationFailureReason) {}

void MainPurchaser::OnInitializeFailed(InitializationFailureReason error, std::string_view message) {
    Initializing = false;
    const std::string reason(InitializationFailureReasonName(error));
    GameData::Analytics::LogEvent("iap_init_failure", {EventParam("reason", reason), EventParam("action", "init")});
    Core::Log::Error(kMainPurchaserTag, "Initialization failed: " + reason + ":" + std::string(message));
}

void MainPurchaser::RegisterNewProductsInternal(const std::vector<std::string>& ids) {
    if (StoreController == nullptr) return;
    std::vector<ProductDefinition> definitions;
    for (const std::string& id : ids) {
        const LanmereProduct* product = FindProduct(id);
        definitions.push_back(ProductDefinition{id, StoreTypeOf(product != nullptr ? product->Type : ProductType::Consumable)});
    }
    StoreController->FetchAdditionalProducts(
        std::move(definitions),
        [this, ids] {
            Core::Log::Info(kMainPurchaserTag, "Additional products fetched successfully");
            for (const std::string& id : ids) {
                if (LanmereProduct* product = FindProduct(id)) SetPrice(*product);
            }
        },
        [](InitializationFailureReason error, const std::string& message) {
            const std::string reason(InitializationFailureReasonName(error));
            GameData::Analytics::LogEvent("iap_init_failure",
                                          {EventParam("reason", reason), EventParam("action", "addition")});
            Core::Log::Error(kMainPurchaserTag, "Failed to fetch additional products: " + reason + ":" + message);
        });
}

void MainPurchaser::BuyProductInternal(const std::string& productId, const ExtraCallback&) {
    const ListedProduct* product = StoreController != nullptr ? StoreController->WithID(productId) : nullptr;
    if (product != nullptr && product->availableToPurchase) {
        StoreController->InitiatePurchase(productId);
    } else {
        OnPurchaseFailed(productId, IAPAttemptResult::NotFoundOrNotAvailable, "Product is marked not available by store");
    }
}

PurchaseProcessingResult MainPurchaser::ProcessPurchase(const PurchaseEventArgs& args) {
    Core::Log::Info(kMainPurchaserTag, "Processing purchase");
    const ListedProduct& product = args.purchasedProduct;
    const bool isSubscription = product.type == StoreProductType::Subscription;
    const DeliveryOutcome outcome = ProcessDelivery(product.id, product.transactionID, product.receipt, isSubscription);
    return outcome == DeliveryOutcome::UnknownProduct ? PurchaseProcessingResult::Pending
                                                      : PurchaseProcessingResult::Complete;
}

void MainPurchaser::OnPurchaseFailed(const ListedProduct&, std::string_view) {}

void MainPurchaser::OnPurchaseFailed(const ListedProduct& product, const PurchaseFailureDescription& failureDescription) {
    const IAPAttemptResult result = ParseIAPAttemptResult(failureDescription.reason).value_or(IAPAttemptResult::Unknown);
    OnPurchaseFailed(product.id, result, failureDescription.message);
}

bool MainPurchaser::IsProductAvailableInternal(const std::string& productId) {
    return StoreController != nullptr && StoreController->WithID(productId) != nullptr;
}

void MainPurchaser::RestorePurchases(const RestoreCallback& callback) {
    if (!Initialized) {
        Core::Log::Error(kMainPurchaserTag, "Failed to restore purchases: IAP module is not initialized");
        if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, RestorePurchasesResult::NoConnection);
        return;
    }
    PlatformPart().RestorePurchases(callback);
}

float MainPurchaser::GetProductPrice(const std::string& productId) {
    const LanmereProduct* product = FindProduct(productId);
    return product != nullptr ? product->Price : -0.02f;
}

std::string MainPurchaser::GetProductPriceString(const std::string& productId) {
    return Platform::Culture::Current().FormatFixed(GetProductPrice(productId), 2) + " " + Currency;
}

bool MainPurchaser::IsProductPurchased(const std::string& productId) {
    const ListedProduct* product = StoreController != nullptr ? StoreController->WithID(productId) : nullptr;
    return product != nullptr && product->hasReceipt();
}

std::vector<std::string> MainPurchaser::GetPurchasedProducts() {
    std::vector<std::string> owned;
    if (StoreController == nullptr) return owned;
    for (const ListedProduct& product : StoreController->all()) {
        if (product.hasReceipt()) owned.push_back(product.id);
    }
    return owned;
}

void MainPurchaser::CheckSubscriptions() {
    Core::Log::Info(kMainPurchaserTag, "Checking subscription status");
    const std::vector<std::string> subscriptions = GetPurchasedSubscriptions();
    std::set<std::string> expired = GetExpiredSubscriptions();
    std::vector<std::string> newExpired;
    PlatformPart().CheckSubscriptions(productInfoDict, subscriptions, expired, newExpired, freeTrialUsedSubscriptions,
                                      purchaseCounts);
    SetExpiredSubscriptions(expired);
    RevokeSubscriptions(subscriptions, newExpired);
}

}  // namespace Lanmere::Corvane::IAP::Internal::Store
