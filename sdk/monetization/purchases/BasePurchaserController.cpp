/*
 * Carries a purchase from the buy call through the store's answer to the granted goods, the stored
 * records and the reports. With a store, BuyProduct opens an attempt through OnPurchaseStarted,
 * and OnPurchaseFailed, OnPurchaseSucceeded or FinishWithoutGrant closes it; _activePurchase tells
 * a live attempt from a delivery nobody is waiting for. ProcessDelivery is the path for paid
 * goods: it turns away granted transactions, then reports, grants and records inside one
 * preference batch. The granted ids and the purchase record are read once and kept in memory,
 * while the owned and expired lists are read afresh from preferences. Products have to be
 * registered first, since buying, delivery and reporting look them up in the registry.
 */
#include "sdk/monetization/purchases/BasePurchaserController.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/monetization/purchases/LoadingIndicator.h"
#include "sdk/monetization/purchases/PurchaseHooks.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Lanmere::Corvane::IAP {
namespace {

using Platform::DateTime;
using Platform::Engine::Prefs;
using GameData::EventParam;

constexpr std::string_view kBasePurchaserTag = "IAP";

// Reverses JoinList. Empty text gives no items rather than one empty item, so a missing preference
// reads as an empty list; "a,,b" still gives three items, the middle one empty.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma `comma` is npos, and substr cuts the oversized length back to the
        // end of the text, so the final item needs no case of its own.
        items.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return items;
        start = comma + 1;
    }
}

// Works for the vector, set and deque used here. Nothing is escaped, so an id that contains a
// comma would come back from SplitList as two items.
template <class C>
std::string JoinList(const C& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ',';
        text += item;
    }
    return text;
}

// Missing resource data counts as available; only data that is present and says no switches
// purchases off.
bool PurchasesAvailable() {
    const Core::ResourceData* data = Core::ResourceData::Instance();
    return data == nullptr || data->IsIAPAvailable();
}

// The purchase count a transaction id tells: the store numbers renewals after "..", from 0 for the
// second purchase.
int CountFromTransactionId(std::string_view transactionId) {
    // "A..0" is the second purchase and gives 2, "A..3" gives 5, and an id without ".." is a first
    // purchase and gives 1.
    const std::size_t dots = transactionId.find("..");
    if (dots == std::string_view::npos) return 1;
    std::string_view part = transactionId.substr(dots + 2);
    // Cuts at a further "..", so "A..1..x" is read as "1" and gives 3.
    part = part.substr(0, part.find(".."));
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part has to be a number that fits an int: "A..", "A..2x" and an overflowing number
    // fall back to 1.
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return 1;
    return number + 2;
}

}  // namespace

#ifdef SOVI_PURCHASES_WITHOUT_STORE
const bool BasePurchaserController::ANSWERS_WITHOUT_STORE = true;
#else
const bool BasePurchaserController::ANSWERS_WITHOUT_STORE = false;
#endif

bool BasePurchaserController::Register(const LanmereProduct& product) {
    if (product.Id.empty()) {
        Core::Log::Error(kBasePurchaserTag, "A product without an id is not registered");
        return false;
    }
    // emplace leaves an existing entry as it is, so the first registration of an id wins and a
    // repeat returns false, which is how RegisterNewProducts picks out the new ones.
    return productInfoDict.emplace(product.Id, product).second;
}

void BasePurchaserController::Init(const std::vector<LanmereProduct>& products) {
    if (!PurchasesAvailable() || products.empty()) return;
    if (Initializing) {
        // The list is captured by value because the listener runs after this call has returned and
        // the caller's vector may be gone by then.
        Purchaser::AddPersistentInitializeListener(Listener<void()>::FromCallable(
            [this, products] { RegisterNewProducts(products); }, "RegisterNewProducts"));
        return;
    }
    if (Initialized) {
        RegisterNewProducts(products);
        return;
    }
    // Set before InitInternal so that an Init call made while the store is connecting waits in the
    // branch above instead of starting a second connection.
    Initializing = true;
    // The registry is filled before the store starts, so InitInternal can read the full product
    // list from it.
    for (const LanmereProduct& product : products) Register(product);
    InitInternal();
}

void BasePurchaserController::RegisterNewProducts(const std::vector<LanmereProduct>& products) {
    std::vector<std::string> added;
    for (const LanmereProduct& product : products) {
        if (Register(product)) added.push_back(product.Id);
    }
    // The store hears only of ids that were new; a list of known products causes no store call.
    if (!added.empty()) RegisterNewProductsInternal(added);
}

void BasePurchaserController::BuyProduct(const std::string& productId, const ExtraCallback& extraCallback) {
    if (ANSWERS_WITHOUT_STORE) {
        BuyProductWithoutStore(productId, extraCallback);
        return;
    }
    // Comes before the checks so that a refusal runs as a complete attempt: OnPurchaseFailed then
    // finds the extra callback in the dictionary, has a pause and a blocker to undo, and reports
    // IsRestored as false.
    OnPurchaseStarted(productId, extraCallback);
    if (!Initialized) {
        OnPurchaseFailed(productId, IAPAttemptResult::NotInitialized, "IAP module not initialized");
    } else if (FindProduct(productId) == nullptr) {
        OnPurchaseFailed(productId, IAPAttemptResult::Unregistered, "Product not found in the provided product list");
    } else {
        BuyProductInternal(productId, extraCallback);
    }
}

void BasePurchaserController::RemoveExtraCallbacksOf(const void* receiver) {
    // A null receiver would otherwise match callbacks whose own receiver is null and drop them.
    if (receiver == nullptr) return;
    std::erase_if(_extraCallbackDict, [receiver](const auto& entry) { return entry.second.Id().Receiver() == receiver; });
}

void BasePurchaserController::BuyProductWithoutStore(const std::string& productId, const ExtraCallback& extraCallback) {
    if (Initialized) {
        // InvokeMainCallback ignores an unregistered id, while the extra callback below still gets
        // _debugResult for it. That callback is called directly because OnPurchaseStarted, which
        // fills the dictionary, is not run on this path.
        InvokeMainCallback(productId, Transaction{productId, {}, {}, false, _debugResult});
        if (!extraCallback.IsEmpty()) Tools::Internal::SafeInvoke(extraCallback, _debugResult);
    } else if (!extraCallback.IsEmpty()) {
        Tools::Internal::SafeInvoke(extraCallback, IAPAttemptResult::NotInitialized);
    }
}

bool BasePurchaserController::IsProductAvailable(const std::string& productId) {
    // The registry is checked first, so the store's implementation is asked only about registered
    // ids.
    return FindProduct(productId) != nullptr && IsProductAvailableInternal(productId);
}

// Looks only at the set of used trials, so an id that is not in it counts as available even if it
// is unregistered or not a subscription.
bool BasePurchaserController::FreeTrialAvailable(std::string_view productId) const {
    return freeTrialUsedSubscriptions.find(std::string(productId)) == freeTrialUsedSubscriptions.end();
}

int BasePurchaserController::GetPurchaseCount() const { return Prefs().GetInt(PURCHASE_COUNT_KEY, 0); }

bool BasePurchaserController::IsSubscribed() const { return !GetPurchasedSubscriptions().empty(); }

void BasePurchaserController::OnPurchaseStarted(const std::string& productId, const ExtraCallback& extraCallback) {
    Core::Log::Info(kBasePurchaserTag, "Purchasing started: " + productId);
    _activePurchase = true;
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::Purchase);
    LoadingIndicator::ShowLoadingBlocker();
    // Holds one callback per product: a second start for the same id replaces the first callback,
    // even with an empty one.
    _extraCallbackDict[productId] = extraCallback;
}

void BasePurchaserController::OnPurchaseFailed(const std::string& productId, IAPAttemptResult result,
                                               std::string_view errorDescription) {
    GameData::Analytics::SetCustomKey("last_corvane_event", "iap_purchase_end_fail");
    Core::Log::Warning(kBasePurchaserTag, "Purchase failed. Product: " + productId + ", Reason: " + IAPAttemptResultName(result) +
                                 ", Description: " + std::string(errorDescription));
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Purchase);
    GameData::Analytics::LogIAPAttemptEvent(productId, result);
    LoadingIndicator::HideLoadingBlocker();
    // _activePurchase is read here and cleared at the end, so a failure of a purchase under way
    // says IsRestored false and one that arrives unasked says true. The product's callback runs
    // before the buyer's extra callback.
    InvokeMainCallback(productId, Transaction{productId, {}, {}, !_activePurchase, result});
    InvokeExtraCallback(productId, result);
    _activePurchase = false;
}

void BasePurchaserController::OnPurchaseSucceeded(const std::string& productId, const std::string& transactionId,
                                                  const std::string& receipt, bool isSubscription) {
    GameData::Analytics::SetCustomKey("last_corvane_event", "iap_purchase_end_success");
    Core::Log::Info(kBasePurchaserTag, "Purchasing succeeded: " + productId);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Purchase);
    GameData::Analytics::LogIAPAttemptEvent(productId, IAPAttemptResult::Succeeded);
    LoadingIndicator::HideLoadingBlocker();
    // Ownership is stored before the callbacks run, so a callback that asks IsSubscribed or
    // GetPurchasedNonConsumables already sees this purchase.
    if (isSubscription) {
        AddPurchasedSubscription(productId);
        // Depends on freeTrialUsedSubscriptions alone; adding the id to the purchased
        // subscriptions just above does not change the answer.
        if (FreeTrialAvailable(productId)) {
            GameData::Analytics::LogEvent("first_time_subscription", {EventParam("product", productId)});
        }
    }
    const LanmereProduct* product = FindProduct(productId);
    // The type comes from the registry, so an unregistered id is not added to the non-consumables;
    // subscriptions go by the isSubscription argument instead.
    if (product != nullptr && product->Type == ProductType::NonConsumable) AddPurchasedNonConsumable(productId);
    InvokeMainCallback(productId,
                       Transaction{productId, transactionId, receipt, !_activePurchase, IAPAttemptResult::Succeeded});
    InvokeExtraCallback(productId, IAPAttemptResult::Succeeded);
    _activePurchase = false;
}

// Does nothing for an unregistered id. The kind of callback the product holds decides what it
// hears: a plain one is called without arguments on success, the other gets the transaction
// whatever its result.
void BasePurchaserController::InvokeMainCallback(const std::string& productId, const Transaction& transaction) {
    const LanmereProduct* product = FindProduct(productId);
    if (product == nullptr) return;
    // A copy: the callback may register products, which may move the registry's entries.
    const LanmereProduct::CompletionCallback callback = product->OnCompletedBuying;
    if (const auto* plain = std::get_if<LanmereProduct::PlainCallback>(&callback)) {
        if (transaction.Result == IAPAttemptResult::Succeeded && !plain->IsEmpty()) {
            Tools::Internal::SafeInvoke(*plain);
        }
    } else if (const auto* withTransaction = std::get_if<LanmereProduct::TransactionCallback>(&callback)) {
        if (!withTransaction->IsEmpty()) Tools::Internal::SafeInvoke(*withTransaction, transaction);
    }
}

void BasePurchaserController::InvokeExtraCallback(const std::string& productId, IAPAttemptResult result) {
    const auto entry = _extraCallbackDict.find(productId);
    if (entry == _extraCallbackDict.end()) return;
    const ExtraCallback callback = entry->second;
    // Erased before the call so that the callback runs at most once, and so that a new purchase of
    // the same product started inside it keeps the entry it adds.
    _extraCallbackDict.erase(entry);
    if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, result);
}

void BasePurchaserController::SendToAnalytics(const std::string& transactionId, const std::string& productId,
                                              bool /*isSubscription*/) {
    const LanmereProduct* product = FindProduct(productId);
    if (product == nullptr) {
        Core::Log::Error(kBasePurchaserTag, "A purchase of an unregistered product is not reported: " + productId);
        return;
    }
    const float usdPrice = product->UsdPrice;
    const float price = product->Price;
    // Has to come before GetPurchaseCount is reported below, so that "iap_count" includes this
    // purchase.
    RecordPurchase(productId, transactionId, usdPrice);
    // A count in purchaseCounts takes precedence; the transaction id is read only when the product
    // has no entry there.
    const auto known = purchaseCounts.find(productId);
    const int count = known != purchaseCounts.end() ? known->second : CountFromTransactionId(transactionId);
    // Analytics and attribution get the reduced amounts, the revenue hook gets the full dollar
    // price: for a UsdPrice of 10 analytics hears 6.5 and AddIAPRevenue hears 10.
    GameData::Analytics::LogIAPEvent(transactionId, productId, price * REVENUE_SHARE, Currency,
                                     usdPrice * REVENUE_SHARE, count);
    GameData::Analytics::SetUserProperty("iap_count", GetPurchaseCount());
    if (PurchaseHooks::AddIAPRevenue != nullptr) PurchaseHooks::AddIAPRevenue(usdPrice);
    GameData::AppsFlyer::LogPurchaseEvent(transactionId, productId, price * REVENUE_SHARE, Currency);
    if (PurchaseHooks::RegisterInAppPurchase != nullptr) PurchaseHooks::RegisterInAppPurchase();
}

BasePurchaserController::DeliveryOutcome BasePurchaserController::ProcessDelivery(const std::string& productId,
                                                                                 const std::string& transactionId,
                                                                                 const std::string& receipt,
                                                                                 bool isSubscription) {
    // A delivery without a transaction id cannot be recognised again, so it passes this check and
    // its id is not recorded below either.
    if (!transactionId.empty() && IsTransactionGranted(transactionId)) {
        Core::Log::Warning(kBasePurchaserTag, "Purchase already granted, completed again without a grant. Product: " +
                                                  productId + ", Transaction: " + transactionId);
        FinishWithoutGrant(productId);
        return DeliveryOutcome::AlreadyGranted;
    }
    const LanmereProduct* product = FindProduct(productId);
    if (product == nullptr) {
        Core::Log::Error(kBasePurchaserTag, "Purchase of a product not registered, kept pending until it is. Product: " +
                                                productId + ", Transaction: " + transactionId);
        // Returns before anything is stored or reported, so the same transaction can still be
        // granted by a later delivery once the product is registered.
        return DeliveryOutcome::UnknownProduct;
    }
    // Has to be read before OnPurchaseSucceeded, which adds the id to this list and clears
    // _activePurchase; afterwards a first purchase would look like a restored one.
    const std::vector<std::string> held = GetPurchasedNonConsumables();
    // A held non-consumable that the player is buying right now is not a restore, because
    // _activePurchase is true; it is recorded and reported like a new purchase.
    const bool restored = product->Type == ProductType::NonConsumable && !_activePurchase &&
                          std::find(held.begin(), held.end(), productId) != held.end();
    Prefs().BeginBatch();
    if (restored) {
        Core::Log::Info(kBasePurchaserTag, "Non-consumable already held, its state restored: " + productId);
    } else {
        SendToAnalytics(transactionId, productId, isSubscription);
    }
    OnPurchaseSucceeded(productId, transactionId, receipt, isSubscription);
    // The id is recorded after the callbacks have run but inside the batch, so it is stored
    // together with the purchase it stands for.
    if (!transactionId.empty()) RecordGrantedTransaction(transactionId);
    Prefs().EndBatch();
    return DeliveryOutcome::Granted;
}

void BasePurchaserController::FinishWithoutGrant(const std::string& productId) {
    // Without an attempt under way there is no pause, blocker or waiting buyer, so a repeated
    // delivery at start-up ends here silently. The product's completion callback is not run in
    // either case, as it would grant the goods again.
    if (!_activePurchase) return;
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Purchase);
    LoadingIndicator::HideLoadingBlocker();
    InvokeExtraCallback(productId, IAPAttemptResult::Succeeded);
    _activePurchase = false;
}

void BasePurchaserController::LoadGrantedTransactions() {
    // An engaged optional means the record was read, even if it was empty, so later calls return
    // at once and do not overwrite ids added since.
    if (_grantedTransactions) return;
    _grantedTransactions.emplace();
    _grantedTransactionSet.clear();
    // The deque keeps the order, oldest first, and the set answers lookups; both must hold the
    // same ids. Empty pieces and repeats are skipped, so "a,,b,a" loads as a, b.
    const std::string text = Prefs().GetString(GRANTED_TRANSACTIONS_KEY);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) {
            std::string id = text.substr(start, comma - start);
            if (_grantedTransactionSet.insert(id).second) _grantedTransactions->push_back(std::move(id));
        }
        start = comma + 1;
    }
    // Trims a stored list longer than the limit from the front, taking each dropped id out of the
    // set as well.
    while (_grantedTransactions->size() > GRANTED_TRANSACTIONS_KEPT) {
        _grantedTransactionSet.erase(_grantedTransactions->front());
        _grantedTransactions->pop_front();
    }
}

bool BasePurchaserController::IsTransactionGranted(std::string_view transactionId) {
    LoadGrantedTransactions();
    return _grantedTransactionSet.contains(std::string(transactionId));
}

void BasePurchaserController::RecordGrantedTransaction(const std::string& transactionId) {
    LoadGrantedTransactions();
    // A known id keeps its place and causes no write. The record must be loaded before this, or
    // the write below would replace the stored ids with the new one alone.
    if (!_grantedTransactionSet.insert(transactionId).second) return;
    _grantedTransactions->push_back(transactionId);
    // With 1000 ids kept, the 1001st pushes out the oldest, whose transaction then no longer
    // counts as granted.
    while (_grantedTransactions->size() > GRANTED_TRANSACTIONS_KEPT) {
        _grantedTransactionSet.erase(_grantedTransactions->front());
        _grantedTransactions->pop_front();
    }
    Prefs().SetString(GRANTED_TRANSACTIONS_KEY, JoinList(*_grantedTransactions));
}

void BasePurchaserController::RecordPurchase(const std::string& productId, const std::string& transactionId,
                                             float price) {
    // The total is stored apart from the record, so pruning old purchases does not lower it.
    Prefs().SetInt(PURCHASE_COUNT_KEY, GetPurchaseCount() + 1);
    // Loading first keeps the earlier purchases in the list that is written back. No separate
    // write of a pruned list is needed, hence false, because the whole record is stored below.
    LoadPurchaseRecord(false);
    _purchaseRecord->insert(_purchaseRecord->begin(), PurchaseData{productId, transactionId, price, DateTime::UtcNow()});
    Prefs().SetString(PURCHASE_RECORD_KEY, Tools::CorvaneJson::Serialize(*_purchaseRecord));
}

// Reads the stored record once and prunes it in memory; updatePref decides whether a shortened
// list is also written back. Since later calls return at the first line, age is checked only at
// that one load.
void BasePurchaserController::LoadPurchaseRecord(bool updatePref) {
    if (_purchaseRecord) return;
    _purchaseRecord.emplace();
    if (!Prefs().HasKey(PURCHASE_RECORD_KEY)) return;
    const std::string text = Prefs().GetString(PURCHASE_RECORD_KEY);
    if (text.empty()) return;
    try {
        *_purchaseRecord = Tools::CorvaneJson::Deserialize<std::vector<PurchaseData>>(text);
    } catch (const std::exception& failure) {
        Core::Log::Error(kBasePurchaserTag, std::string("The purchase record does not read: ") + failure.what());
        // Unreadable text leaves an empty record in memory, so the callers can go on using it; the
        // stored text is not touched here.
        _purchaseRecord->clear();
        return;
    }
    if (_purchaseRecord->empty()) return;
    // Calendar months, not days: a load on 15 June keeps what is later than the same time on 15
    // March, and a purchase exactly at the cutoff is dropped.
    const DateTime cutoff = DateTime::UtcNow().AddMonths(-3);
    const std::size_t before = _purchaseRecord->size();
    std::erase_if(*_purchaseRecord, [&](const PurchaseData& data) { return !(data.DateTime > cutoff); });
    if (updatePref && _purchaseRecord->size() != before) {
        Prefs().SetString(PURCHASE_RECORD_KEY, Tools::CorvaneJson::Serialize(*_purchaseRecord));
    }
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(int count) {
    LoadPurchaseRecord(true);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. With three records, a count of 5 gives three and -1 gives none.
    const std::size_t take = std::min(_purchaseRecord->size(), static_cast<std::size_t>(std::max(count, 0)));
    return std::vector<PurchaseData>(_purchaseRecord->begin(), _purchaseRecord->begin() + static_cast<long>(take));
}

// Both ends are included, and a start later than the end gives an empty list.
std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(DateTime start, DateTime end) {
    LoadPurchaseRecord(true);
    std::vector<PurchaseData> found;
    for (const PurchaseData& data : *_purchaseRecord) {
        if (start <= data.DateTime && data.DateTime <= end) found.push_back(data);
    }
    return found;
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(Platform::TimeSpan timeSpan) {
    // The time is read once so that the window is exactly timeSpan long.
    const DateTime end = DateTime::UtcNow();
    return GetLastPurchases(end - timeSpan, end);
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(DateTime start) {
    return GetLastPurchases(start, DateTime::UtcNow());
}

std::vector<std::string> BasePurchaserController::GetPurchasedSubscriptions() const {
    return SplitList(Prefs().GetString(SUBSCRIPTIONS_KEY));
}

void BasePurchaserController::SetPurchasedSubscriptions(const std::vector<std::string>& subscriptions) const {
    Prefs().SetString(SUBSCRIPTIONS_KEY, JoinList(subscriptions));
}

std::set<std::string> BasePurchaserController::GetExpiredSubscriptions() const {
    const std::vector<std::string> items = SplitList(Prefs().GetString(EXPIRED_SUBSCRIPTIONS_KEY));
    // The set drops repeated ids and sorts them, so the stored order is not kept.
    return std::set<std::string>(items.begin(), items.end());
}

void BasePurchaserController::SetExpiredSubscriptions(const std::set<std::string>& expired) const {
    Prefs().SetString(EXPIRED_SUBSCRIPTIONS_KEY, JoinList(expired));
}

std::vector<std::string> BasePurchaserController::GetPurchasedNonConsumables() const {
    return SplitList(Prefs().GetString(NON_CONSUMABLES_KEY));
}

void BasePurchaserController::AddPurchasedSubscription(const std::string& productId) const {
    std::vector<std::string> list = GetPurchasedSubscriptions();
    // An id already in the list is not added again, so a renewal leaves the stored list unchanged.
    if (std::find(list.begin(), list.end(), productId) != list.end()) return;
    list.push_back(productId);
    Prefs().SetString(SUBSCRIPTIONS_KEY, JoinList(list));
}

void BasePurchaserController::AddPurchasedNonConsumable(const std::string& productId) const {
    std::vector<std::string> list = GetPurchasedNonConsumables();
    if (std::find(list.begin(), list.end(), productId) != list.end()) return;
    list.push_back(productId);
    Prefs().SetString(NON_CONSUMABLES_KEY, JoinList(list));
}

// Takes the list by value and removes the expired ids from that copy. The caller has to pass the
// full current list, because what is left of it replaces the stored one; with nothing newly
// expired, nothing is written.
void BasePurchaserController::RevokeSubscriptions(std::vector<std::string> subscriptions,
                                                  const std::vector<std::string>& newExpired) {
    if (newExpired.empty()) return;
    Core::Log::Info(kBasePurchaserTag, "Revoking subscriptions: " + Tools::CorvaneJson::Serialize(newExpired));
    for (const std::string& id : newExpired) {
        if (const LanmereProduct* product = FindProduct(id); product != nullptr && !product->OnExpiration.IsEmpty()) {
            const Listener<void()> onExpiration = product->OnExpiration;
            // Runs before the new list is stored, so a callback that asks IsSubscribed still gets
            // the answer of the old list.
            Tools::Internal::SafeInvoke(onExpiration);
        }
        std::erase(subscriptions, id);
        GameData::Analytics::LogEvent("subscription_expired", {EventParam("product", id)});
    }
    SetPurchasedSubscriptions(subscriptions);
}

void BasePurchaserController::RecordSessionVelocity() {
    // The first session has no earlier one whose purchases could be counted.
    if (Core::SessionTracker::IsFirstSessionEver()) return;
    const DateTime previous = Core::SessionTracker::PreviousSessionStart();
    const DateTime current = Core::SessionTracker::SessionStart();
    LoadPurchaseRecord(false);
    const auto count = std::count_if(_purchaseRecord->begin(), _purchaseRecord->end(), [&](const PurchaseData& data) {
        return previous <= data.DateTime && data.DateTime <= current;
    });
    std::string stored = Prefs().GetString(SESSION_VELOCITY_KEY);
    // Makes room for the new count in front: 19 old characters and a one-digit count give 20, and
    // the oldest counts at the end fall off. With "10" stored and 2 purchases in the session, the
    // result is "210".
    if (stored.size() > 19) stored.resize(19);
    const std::string velocity = std::to_string(count) + stored;
    Prefs().SetString(SESSION_VELOCITY_KEY, velocity);
    GameData::Analytics::SetUserProperty("iap_session", std::string_view(velocity));
}

// Returns a pointer into the registry. std::map keeps its entries in place when others are added,
// so the pointer lasts until that product's entry is erased.
const LanmereProduct* BasePurchaserController::FindProduct(std::string_view productId) const {
    const auto found = productInfoDict.find(productId);
    return found == productInfoDict.end() ? nullptr : &found->second;
}

LanmereProduct* BasePurchaserController::FindProduct(std::string_view productId) {
    const auto found = productInfoDict.find(productId);
    return found == productInfoDict.end() ? nullptr : &found->second;
}

}  // namespace Lanmere::Corvane::IAP
