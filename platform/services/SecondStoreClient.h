#pragma once

// Stand-in for the second store's purchase SDK. Nothing leaves the machine: the store's products,
// the owned items and the answers to payments are what tests set, and every call is written to
// "second_store.jsonl" in the data folder once the record is open. As with the real SDK, its host
// object is made first (CreateHost) and every answer reaches the main thread later than the call,
// at the next frame (through ServiceAnswers), in the order asked; tests may hold the owned-list
// answer back (HoldOwnedList) to let the product details arrive first.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

struct SecondStoreError {
    int errorCode = 0;  // 0: no error
    std::string errorString;
};

struct SecondStoreProduct {
    std::string itemId;
    std::string itemPriceString;  // "0.99"
    std::string currencyCode;     // "USD"
    std::string type = "item";    // "item" or "subscription"
};

struct SecondStoreOwnedItem {
    std::string itemId;
    std::string purchaseId;
};

struct SecondStorePurchase {
    std::string itemId;
    std::string purchaseId;
};

// The answers; a missing error record is what the SDK sends when something went badly wrong.
struct SecondStoreOwnedList {
    std::optional<SecondStoreError> errorInfo;
    std::vector<SecondStoreOwnedItem> results;
};
struct SecondStoreProductsDetails {
    std::optional<SecondStoreError> errorInfo;
    std::vector<SecondStoreProduct> results;
};
struct SecondStorePurchaseAnswer {
    std::optional<SecondStoreError> errorInfo;
    SecondStorePurchase results;
};

enum class SecondStoreOperationMode { Production = 0, Test = 1 };

class SecondStoreClient {
public:
    SecondStoreClient() = delete;

    // Writes the record into the data folder from now on; Uninstall stops writing and forgets
    // every setting and answer under way.
    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    static void CreateHost();
    static void GetOwnedList(std::string itemType, std::function<void(const SecondStoreOwnedList&)> answer);
    // Every product for an empty id list.
    static void GetProductsDetails(std::vector<std::string> itemIds,
                                   std::function<void(const SecondStoreProductsDetails&)> answer);
    static void SetOperationMode(SecondStoreOperationMode mode);
    static void StartPayment(std::string itemId, std::string passThroughParam,
                             std::function<void(const SecondStorePurchaseAnswer&)> answer);

    // Tests.
    static void SetProducts(std::vector<SecondStoreProduct> products);
    static void SetOwnedItems(std::vector<SecondStoreOwnedItem> owned);
    static void SetOwnedListAnswer(std::optional<SecondStoreError> errorInfo);
    static void SetProductsDetailsAnswer(std::optional<SecondStoreError> errorInfo);
    // The answer to the next payment (queued); without one, a payment succeeds.
    static void QueuePaymentAnswer(std::optional<SecondStoreError> errorInfo);
    static void HoldOwnedList(bool hold);
    // Sends the held owned-list answers.
    static void ReleaseOwnedList();
    static bool HostCreated();
    static std::optional<SecondStoreOperationMode> OperationMode();
    static ServiceRecord& Record();
    static void ResetForTests();
};

}  // namespace Platform::Services
