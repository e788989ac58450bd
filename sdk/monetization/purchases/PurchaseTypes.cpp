#include "sdk/monetization/purchases/PurchaseTypes.h"

#include <array>
#include <utility>

#include "sdk/core/logging/Log.h"

namespace Lanmere::Corvane::IAP {
namespace {

using Result = IAPAttemptResult;

constexpr std::array<std::pair<Result, std::string_view>, 13> kResultNames{{
    {Result::Succeeded, "Succeeded"},
    {Result::Unknown, "Unknown"},
    {Result::NotInitialized, "NotInitialized"},
    {Result::NotFoundOrNotAvailable, "NotFoundOrNotAvailable"},
    {Result::Unregistered, "Unregistered"},
    {Result::ValidationNotReady, "ValidationNotReady"},
    {Result::PurchasingUnavailable, "PurchasingUnavailable"},
    {Result::ExistingPurchasePending, "ExistingPurchasePending"},
    {Result::ProductUnavailable, "ProductUnavailable"},
    {Result::SignatureInvalid, "SignatureInvalid"},
    {Result::UserCancelled, "UserCancelled"},
    {Result::PaymentDeclined, "PaymentDeclined"},
    {Result::DuplicateTransaction, "DuplicateTransaction"},
}};

}  // namespace

std::string IAPAttemptResultName(IAPAttemptResult result) {
    for (const auto& [value, name] : kResultNames) {
        if (value == result && !name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<std::int32_t>(result));
}

std::optional<IAPAttemptResult> ParseIAPAttemptResult(std::string_view name) {
    for (const auto& [value, known] : kResultNames) {
        if (!known.empty() && known == name) return value;
    }
    return std::nullopt;
}

std::string_view RestorePurchasesResultName(RestorePurchasesResult result) {
    switch (result) {
        case RestorePurchasesResult::NoConnection: return "NoConnection";
        case RestorePurchasesResult::NothingToRestore: return "NothingToRestore";
        case RestorePurchasesResult::Succeeded: return "Succeeded";
    }
    return "NoConnection";
}

LanmereProduct::LanmereProduct(std::string id, ProductType type, float price, PlainCallback onCompleted) {
    SetWithoutExpiration(std::move(id), type, price, std::move(onCompleted));
}

LanmereProduct::LanmereProduct(std::string id, ProductType type, float price, TransactionCallback onCompleted) {
    SetWithoutExpiration(std::move(id), type, price, std::move(onCompleted));
}

LanmereProduct::LanmereProduct(std::string id, ProductType type, float price, PlainCallback onCompleted,
                               Listener<void()> onExpiration) {
    SetWithExpiration(std::move(id), type, price, std::move(onCompleted), std::move(onExpiration));
}

LanmereProduct::LanmereProduct(std::string id, ProductType type, float price, TransactionCallback onCompleted,
                               Listener<void()> onExpiration) {
    SetWithExpiration(std::move(id), type, price, std::move(onCompleted), std::move(onExpiration));
}

void LanmereProduct::SetWithoutExpiration(std::string id, ProductType type, float price,
                                          CompletionCallback onCompleted) {
    if (type == ProductType::Subscription) {
        Core::Log::Error("IAP", "An expiration event is needed for purchases of subscription type");
        return;
    }
    Id = std::move(id);
    OnCompletedBuying = std::move(onCompleted);
    Type = type;
    UsdPrice = price;
    Price = price;
}

void LanmereProduct::SetWithExpiration(std::string id, ProductType type, float price, CompletionCallback onCompleted,
                                       Listener<void()> onExpiration) {
    if (type != ProductType::Subscription) {
        Core::Log::Warning("IAP", "An expiration event will not be called for purchases other than of subscription type");
    }
    Id = std::move(id);
    OnCompletedBuying = std::move(onCompleted);
    OnExpiration = std::move(onExpiration);
    Type = type;
    UsdPrice = price;
    Price = price;
}

}  // namespace Lanmere::Corvane::IAP
