#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/monetization/purchases/PurchaseTypes.h"

namespace Lanmere::Corvane::IAP {

// The store-independent heart of the purchase layer, under every store purchaser and the
// placeholder; the Purchaser facade holds one. It keeps the registry of the products the game
// offers, runs the start, success and failure of a purchase (loading blocker, the pause reason
// Purchase, the product's completion callback and the caller's extra callback), records completed
// purchases in the preference store (newest first, pruned after three calendar months), keeps the
// bought subscriptions and non-consumables and their expiry, and reports a purchase to analytics,
// the revenue tracker, attribution and the ad-avoidance penalty. A derived purchaser only talks to
// its store and calls back with the outcome.
//
// A plain completion callback runs only for a success; a transaction callback hears every outcome.
// A success or failure that arrives while no purchase of this controller is in flight (a deferred
// or old purchase the store delivers at start-up) reaches the callback with IsRestored true.
// Callbacks run through SafeInvoke. Main thread only.
class BasePurchaserController {
public:
    using ExtraCallback = Listener<void(IAPAttemptResult)>;
    using RestoreCallback = Listener<void(RestorePurchasesResult)>;

    static constexpr std::string_view NON_CONSUMABLES_KEY = "CRV.NonConsumables";
    static constexpr std::string_view SUBSCRIPTIONS_KEY = "CRV.Subscriptions";
    static constexpr std::string_view EXPIRED_SUBSCRIPTIONS_KEY = "CRV.ExpiredSubscriptions";
    static constexpr std::string_view PURCHASE_RECORD_KEY = "CRV.IAP.LastPurchase";
    static constexpr std::string_view PURCHASE_COUNT_KEY = "CRV.IAP.PurchaseCount";
    static constexpr std::string_view SESSION_VELOCITY_KEY = "CRV.IAP.SessionVelocity";
    // The ids of the transactions whose goods were granted, oldest first, separated by ",": a store
    // delivers a purchase again until it hears Complete, and a kill between the grant and Complete
    // must not grant it twice. The newest GRANTED_TRANSACTIONS_KEPT are kept.
    static constexpr std::string_view GRANTED_TRANSACTIONS_KEY = "CRV.IAP.GrantedTransactions";
    static constexpr std::size_t GRANTED_TRANSACTIONS_KEPT = 1000;
    // The share of a price that analytics and attribution hear (the store keeps the rest).
    static constexpr float REVENUE_SHARE = 0.65f;
    // Whether this build answers purchases itself instead of asking a store: fixed when the SDK is
    // compiled (SOVI_PURCHASES_WITHOUT_STORE), never a setting of the running app.
    static const bool ANSWERS_WITHOUT_STORE;

    virtual ~BasePurchaserController() = default;

    bool Initialized = false;
    bool Initializing = false;
    std::string Currency = "USD";
    // Replaced by the store purchaser's subscription check.
    std::set<std::string> freeTrialUsedSubscriptions;
    std::map<std::string, int, std::less<>> purchaseCounts;

    // Registers the products and starts the store connection (once; products of later calls are
    // registered as new products once start-up has ended). Nothing when the build sells nothing or
    // the list is empty.
    void Init(const std::vector<LanmereProduct>& products);
    // Registers the products whose id is new, in order, and tells the store of them.
    void RegisterNewProducts(const std::vector<LanmereProduct>& products);
    void BuyProduct(const std::string& productId, const ExtraCallback& extraCallback);
    // Forgets the extra callbacks bound to the receiver, which is going away (a popup whose scene
    // ends while the store has not answered): the purchase still grants through its product's
    // completion callback, and the answer then reaches no freed object.
    void RemoveExtraCallbacksOf(const void* receiver);
    // Registered and offered by the store.
    bool IsProductAvailable(const std::string& productId);
    bool FreeTrialAvailable(std::string_view productId) const;
    int GetPurchaseCount() const;
    // At least one bought subscription has not expired.
    bool IsSubscribed() const;
    // The first `count` records, newest first.
    std::vector<PurchaseData> GetLastPurchases(int count);
    // The records with start ≤ time ≤ end, newest first.
    std::vector<PurchaseData> GetLastPurchases(Platform::DateTime start, Platform::DateTime end);
    std::vector<PurchaseData> GetLastPurchases(Platform::TimeSpan timeSpan);
    std::vector<PurchaseData> GetLastPurchases(Platform::DateTime start);

    // What each store purchaser implements.
    virtual void InitInternal() = 0;
    virtual void RegisterNewProductsInternal(const std::vector<std::string>& ids) = 0;
    virtual void BuyProductInternal(const std::string& productId, const ExtraCallback& extraCallback) = 0;
    virtual bool IsProductAvailableInternal(const std::string& productId) = 0;
    virtual void RestorePurchases(const RestoreCallback& callback) = 0;
    virtual std::string GetProductPriceString(const std::string& productId) = 0;
    virtual float GetProductPrice(const std::string& productId) = 0;
    virtual bool IsProductPurchased(const std::string& productId) = 0;
    virtual std::vector<std::string> GetPurchasedProducts() = 0;

    // The outcomes a store purchaser reports.
    void OnPurchaseStarted(const std::string& productId, const ExtraCallback& extraCallback);
    void OnPurchaseSucceeded(const std::string& productId, const std::string& transactionId,
                             const std::string& receipt, bool isSubscription);
    void OnPurchaseFailed(const std::string& productId, IAPAttemptResult result, std::string_view errorDescription);
    // What a store delivery came to (ProcessDelivery).
    enum class DeliveryOutcome {
        Granted = 0,          // granted and recorded: tell the store Complete
        AlreadyGranted = 1,   // its transaction was granted before: Complete, nothing granted again
        UnknownProduct = 2,   // paid for a product not registered: keep it Pending, grant it once known
    };
    // Grants a paid delivery once per transaction: the goods (the product's completion callback),
    // the purchase record, its report and the transaction's id go into the preference store in one
    // batch, so that a death before the store hears Complete leaves either all of them (the next
    // delivery is then completed without a grant) or none (it is granted then). A non-consumable
    // the player already holds, delivered again by a restore, restores its state through the
    // callback and is not reported as a purchase again.
    DeliveryOutcome ProcessDelivery(const std::string& productId, const std::string& transactionId,
                                    const std::string& receipt, bool isSubscription);
    // Whether the transaction's goods were granted (its id is in the stored record).
    bool IsTransactionGranted(std::string_view transactionId);
    // Adds the id to the stored record; the oldest beyond GRANTED_TRANSACTIONS_KEPT go.
    void RecordGrantedTransaction(const std::string& transactionId);
    // Reads the stored record of granted ids, once (the first delivery reads it otherwise).
    void LoadGrantedTransactions();
    // Records a completed purchase and reports it (the product must be registered).
    void SendToAnalytics(const std::string& transactionId, const std::string& productId, bool isSubscription);
    // Hands the transaction to the product's completion callback, without any bookkeeping.
    void InvokeMainCallback(const std::string& productId, const Transaction& transaction);

    std::vector<std::string> GetPurchasedSubscriptions() const;
    void SetPurchasedSubscriptions(const std::vector<std::string>& subscriptions) const;
    std::set<std::string> GetExpiredSubscriptions() const;
    void SetExpiredSubscriptions(const std::set<std::string>& expired) const;
    std::vector<std::string> GetPurchasedNonConsumables() const;
    void AddPurchasedSubscription(const std::string& productId) const;
    void AddPurchasedNonConsumable(const std::string& productId) const;
    // Runs the expiration callbacks of the newly expired ids, takes them off the subscriptions and
    // stores what is left. An id that is no longer registered is revoked and reported all the same.
    void RevokeSubscriptions(std::vector<std::string> subscriptions, const std::vector<std::string>& newExpired);
    // Puts the purchase count of the session that just ended in front of "CRV.IAP.SessionVelocity".
    void RecordSessionVelocity();

    // The registered product of the id, or nullptr.
    const LanmereProduct* FindProduct(std::string_view productId) const;
    LanmereProduct* FindProduct(std::string_view productId);
    const std::map<std::string, LanmereProduct, std::less<>>& Products() const { return productInfoDict; }
    bool ActivePurchase() const { return _activePurchase; }

protected:
    // The answer of a build that buys without a store: nothing is asked nor recorded; the completion
    // callback hears _debugResult once start-up has ended, the extra callback gets it (-10 before).
    void BuyProductWithoutStore(const std::string& productId, const ExtraCallback& extraCallback);

    IAPAttemptResult _debugResult = IAPAttemptResult::Succeeded;
    std::map<std::string, LanmereProduct, std::less<>> productInfoDict;

private:
    void InvokeExtraCallback(const std::string& productId, IAPAttemptResult result);
    void RecordPurchase(const std::string& productId, const std::string& transactionId, float price);
    void LoadPurchaseRecord(bool updatePref);
    // Registers one product; false (with an error line) for a product without id.
    bool Register(const LanmereProduct& product);

    // Ends a purchase under way for a delivery that grants nothing (already granted): the blocker
    // goes and the buyer hears Succeeded, as the store took the payment once.
    void FinishWithoutGrant(const std::string& productId);

    std::optional<std::vector<PurchaseData>> _purchaseRecord;
    std::optional<std::deque<std::string>> _grantedTransactions;
    std::unordered_set<std::string> _grantedTransactionSet;
    bool _activePurchase = false;
    std::map<std::string, ExtraCallback, std::less<>> _extraCallbackDict;
};

}  // namespace Lanmere::Corvane::IAP
