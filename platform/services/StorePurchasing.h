#pragma once

// Stand-in for the store's in-app purchase package and the platform's online-services layer it needs
// first. Nothing leaves the machine: the "store" is a listing of products that tests set
// (SetListing), and every call is written to "store_purchasing.jsonl" in the data folder once the record is open.
//
// As with the real package, the store answers on the main thread, later than the call: each answer
// is posted through ServiceAnswers and runs at the next frame. The online-services layer completes
// its initialisation on a thread of its own (after SetOnlineServicesLatency), never on the caller's.
//
// The flow: OnlineServices::InitializeAsync, then StorePurchasing::Initialize with the listener and
// the product definitions → OnInitialized with the controller and the extensions (or
// OnInitializeFailed when a test made it fail); the controller offers the defined products the
// listing has, in listing order.
// InitiatePurchase → ProcessPurchase with the product, which then holds a receipt and a transaction
// id (or OnPurchaseFailed with the next scripted failure). The restore extension answers with the
// scripted flag and text and delivers, before that, every purchase marked for restoring.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why the package could not start.
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
std::string_view InitializationFailureReasonName(InitializationFailureReason reason);

// What the package answers for a product to a purchase it refuses; the description carries the
// reason by name (the package's failure reasons), which a test may set to any text.
struct PurchaseFailureDescription {
    std::string productId;
    std::string reason;
    std::string message;
};

struct ListedProductMetadata {
    double localizedPrice = 0;  // the package's decimal price
    std::string isoCurrencyCode;
};

// A product as the store lists it to the package (its id, price and receipt), not the game's
// catalogue record of what a purchase grants.
struct ListedProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::optional<ListedProductMetadata> metadata;  // none: the store gave no details
    bool availableToPurchase = true;
    std::string receipt;  // empty: not owned
    std::string transactionID;
    bool hasReceipt() const { return !receipt.empty(); }
};

struct ProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

struct PurchaseEventArgs {
    ListedProduct purchasedProduct;
};

enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// The started package: its products and the purchase start. Main thread.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<ListedProduct>& all() const = 0;
    // The product of the id, or nullptr.
    virtual const ListedProduct* WithID(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string_view id) = 0;
    // Fetches further products; one of the two answers runs at the next frame.
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                         std::function<void(InitializationFailureReason, std::string)> onFailure) = 0;
};

// The platform-specific extensions; this stand-in has the store's restore extension.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual void RestoreTransactions(std::function<void(bool, std::string)> answer) = 0;
};

// What the package reports to. Main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, std::string_view message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const ListedProduct& product, std::string_view reason) = 0;
    virtual void OnPurchaseFailed(const ListedProduct& product, const PurchaseFailureDescription& description) = 0;
};

class StorePurchasing {
public:
    StorePurchasing() = delete;

    // Writes the record into the data folder from now on; Uninstall stops writing, stops the
    // online-services layer's threads and forgets every setting and answer under way.
    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    // Starts the package with the listener and products; the answer runs at the next frame. The
    // listener must stay alive until it has answered (or ResetForTests).
    static void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products);

    // Tests: what the store knows, in store order; products defined but not in it are not offered.
    static void SetListing(std::vector<ListedProduct> products);
    // Tests: the next Initialize fails with this (none: it works again).
    static void SetInitializeFailure(std::optional<std::pair<InitializationFailureReason, std::string>> failure);
    // Tests: the next purchase fails with this reason name and message (queued, oldest first);
    // without one a purchase succeeds with a new transaction id.
    static void QueuePurchaseFailure(std::string reason, std::string message);
    // Tests: the transaction id of the next successful purchase (else "GPA." + a running number).
    static void SetNextTransactionId(std::string id);
    // Tests: the restore extension's answer.
    static void SetRestoreAnswer(bool success, std::string reason);
    // The purchases delivered and not answered Complete, as (product id, transaction id): the store
    // keeps them in "store_unfinished.txt" in the data folder (read again by Install, as the store
    // remembers them across the app's restarts) and delivers them again after the next Initialize,
    // and those of products it now offers after FetchAdditionalProducts.
    static std::vector<std::pair<std::string, std::string>> UnfinishedPurchases();
    // Tests: a purchase the store delivers by itself (a deferred or old one) at the next frame.
    static void DeliverPurchase(std::string_view productId, std::string transactionId);
    static std::vector<ProductDefinition> DefinedProducts();
    static int InitializeCount();
    static ServiceRecord& Record();
    static void ResetForTests();
};

// The platform's online-services layer, which the purchase package needs started first.
class OnlineServices {
public:
    OnlineServices() = delete;

    // Starts the layer for an environment ("production", "development"); `completion` runs on a
    // thread of the layer's own with whether it started.
    static void InitializeAsync(std::string environment, std::function<void(bool)> completion);

    // Tests.
    static void SetLatency(std::chrono::milliseconds latency);
    static void SetOutcome(bool succeeds);
    static std::string LastEnvironment();
    // Waits until every completion given so far has run.
    static void WaitForIdle();
    static void ResetForTests();
};

}  // namespace Platform::Services
