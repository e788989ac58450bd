#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/DateTime.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::IAP {

enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The outcome of one purchase; the names from -100 down are the store package's failure reasons.
using IAPAttemptResult = GameData::IAPAttemptResult;

enum class RestorePurchasesResult : std::int32_t { NoConnection = 0, NothingToRestore = 1, Succeeded = 2 };

// "UserCancelled"; the number's decimal text when it names no result.
std::string IAPAttemptResultName(IAPAttemptResult result);
// The result of an exact name; none for any other text.
std::optional<IAPAttemptResult> ParseIAPAttemptResult(std::string_view name);
std::string_view RestorePurchasesResultName(RestorePurchasesResult result);

// What a product's completion callback hears of one purchase.
struct Transaction {
    std::string ProductId;
    std::string TransactionId;  // empty when the store gave none
    std::string Receipt;        // empty when none
    bool IsRestored = false;
    IAPAttemptResult Result = IAPAttemptResult::Unknown;
};

// One completed purchase as it is recorded under "CRV.IAP.LastPurchase" (newest first).
struct PurchaseData {
    std::string ProductId;
    std::string TransactionId;
    float Price = 0;  // US dollars
    Platform::DateTime DateTime;  // UTC

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("ProductId", ProductId);
        v("TransactionId", TransactionId);
        v("Price", Price);
        v("DateTime", DateTime);
    }
};

// One product the game offers. A subscription must come with an expiration callback: made without
// one it stays empty (no id), which registration skips.
class LanmereProduct {
public:
    using PlainCallback = Listener<void()>;
    using TransactionCallback = Listener<void(const Transaction&)>;
    // Either kind of completion callback, or none.
    using CompletionCallback = std::variant<std::monostate, PlainCallback, TransactionCallback>;

    std::string Id;
    ProductType Type = ProductType::Consumable;
    CompletionCallback OnCompletedBuying;
    Listener<void()> OnExpiration;
    float UsdPrice = 0;
    float Price = 0;  // the local price; the store purchaser may replace it with the store's

    LanmereProduct() = default;
    LanmereProduct(std::string id, ProductType type, float price, PlainCallback onCompleted);
    LanmereProduct(std::string id, ProductType type, float price, TransactionCallback onCompleted);
    LanmereProduct(std::string id, ProductType type, float price, PlainCallback onCompleted,
                   Listener<void()> onExpiration);
    LanmereProduct(std::string id, ProductType type, float price, TransactionCallback onCompleted,
                   Listener<void()> onExpiration);

private:
    void SetWithoutExpiration(std::string id, ProductType type, float price, CompletionCallback onCompleted);
    void SetWithExpiration(std::string id, ProductType type, float price, CompletionCallback onCompleted,
                           Listener<void()> onExpiration);
};

}  // namespace Lanmere::Corvane::IAP
