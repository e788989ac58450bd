#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/monetization/purchases/BasePurchaserController.h"

namespace Lanmere::Corvane::IAP {

// The purchaser of one region, selling through a payment provider's REST API instead of the
// platform store (PaymentProviderSettings has its shop and address). A purchase creates a payment
// with the provider, sends the player to the provider's confirmation page in the system browser and
// keeps the payment as pending ("CRV.Pending.Purchases", a JSON array of ids); when the player comes
// back to the game the payment is polled until it is paid, fails, or stays open for four replies one
// second apart. Pending payments are polled again at start-up and checked by RestorePurchases. Prices
// are the products' dollar prices times 100, in rubles.
//
// A payment is granted only on a reply that names it ("id"), while it is still pending, and whose
// "description" is a registered product; the id leaves the pending list before the grant, and one
// check at a time runs per payment, so nothing is granted twice. A restore check that gets no
// definite answer (time-out, transport error, unreadable reply) keeps the payment pending. Every
// network wait is a routine step: nothing holds the frame loop. Main thread.
class YooKassaPurchaser final : public BasePurchaserController {
public:
    static constexpr float RUBLE_COEFFICIENT = 100;
    static constexpr int PURCHASE_RESPONSE_TIMEOUT = 3;  // seconds
    static constexpr std::string_view PENDING_PURCHASES_KEY = "CRV.Pending.Purchases";
    // Open replies after which polling gives up.
    static constexpr int OPEN_REPLY_LIMIT = 4;

    struct Amount {
        std::string value;
        std::string currency;
        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("value", value);
            v("currency", currency);
        }
    };
    struct Confirmation {
        std::string type;
        std::string url;
        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("type", type);
            v("url", url);
        }
    };
    struct PaymentRequest {
        Amount amount;
        std::string capture;
        Confirmation confirmation;
        std::string description;
        std::map<std::string, std::string> metadata;
        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("amount", amount);
            v("capture", capture);
            v("confirmation", confirmation);
            v("description", description);
            v("metadata", metadata);
        }
    };

    // What one restore check found.
    struct CheckResult {
        IAPAttemptResult Result = IAPAttemptResult::Unknown;
        std::string ProductId;
        bool Definite = false;  // the provider answered with a readable state of this payment
    };

    ~YooKassaPurchaser() override;

    void InitInternal() override;
    void RegisterNewProductsInternal(const std::vector<std::string>&) override {}
    void BuyProductInternal(const std::string& productId, const ExtraCallback& extraCallback) override;
    bool IsProductAvailableInternal(const std::string&) override { return true; }
    void RestorePurchases(const RestoreCallback& callback) override;
    std::string GetProductPriceString(const std::string& productId) override;
    float GetProductPrice(const std::string& productId) override;
    bool IsProductPurchased(const std::string&) override { return false; }
    std::vector<std::string> GetPurchasedProducts() override { return {}; }

    void CheckPendingPurchases();
    Platform::Engine::Routine PurchaseCheckAsync(std::string paymentId);
    // One check of a payment for the restore, bounded by PURCHASE_RESPONSE_TIMEOUT; `result` is
    // written when it ends.
    Platform::Engine::Routine PurchaseCheck(std::string paymentId, std::shared_ptr<CheckResult> result);
    static Platform::Engine::Routine ShowInfoPopup(std::string title, std::string message);
    void OnApplicationFocus(bool focused);
    void OnConnectionStatusChanged(bool reachable);

    // The pending payment ids as stored now.
    static std::vector<std::string> PendingPurchases();
    static void SetPendingPurchases(const std::vector<std::string>& ids);
    // The create request's body for a product.
    static std::string PaymentBody(const LanmereProduct& product);
    const std::string& PurchaseId() const { return _purchaseId; }
    bool RedirectedToStore() const { return _redirectedToStore; }

private:
    Platform::Engine::Routine Purchase(std::string productId);
    Platform::Engine::Routine Restore(RestoreCallback callback);
    void BecomeInitialized();
    // Removes the id from the stored list; false when it was no longer there.
    static bool RemovePending(const std::string& paymentId);
    static bool IsPending(const std::string& paymentId);

    std::string _purchaseId;
    std::string _productId;  // the product being bought
    bool _redirectedToStore = false;
    std::set<std::string> _checksInFlight;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Lanmere::Corvane::IAP
