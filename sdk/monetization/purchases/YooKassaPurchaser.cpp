/*
 * Sells through a web payment API: a purchase posts a payment, stores its id in the preferences
 * and sends the player to a browser page to pay. Nothing is granted at that point; goods are
 * delivered when a later read of the payment says it is paid, either from the check after focus
 * returns or start-up, or from a restore. The stored list of pending ids ties these paths
 * together, and removing an id from it is what entitles a path to deliver. Routines keep a shared
 * alive flag, because they can outlast the purchaser.
 */
#include "sdk/monetization/purchases/YooKassaPurchaser.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/PreferenceStore.h"
#include "platform/engine/WebRequest.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/NumberText.h"
#include "platform/services/SystemBrowser.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/NativePopup.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/monetization/purchases/LoadingIndicator.h"
#include "sdk/monetization/purchases/PaymentProviderSettings.h"

namespace Lanmere::Corvane::IAP {
namespace {

using Platform::Engine::WebRequest;
using Platform::Engine::WebRequestResult;

constexpr std::string_view kYooKassaPurchaserTag = "IAP";
// The provider's status words, compared exactly and with case.
constexpr std::string_view kPending = "pending";
constexpr std::string_view kWaitingForCapture = "waiting_for_capture";
constexpr std::string_view kCanceled = "canceled";

// A payment's state as one reply gives it.
struct PaymentReply {
    bool Readable = false;  // a JSON object came back
    std::string Id;
    bool Paid = false;
    std::optional<std::string> Status;
    std::string Description;
};

// Turns a finished request into plain fields. A failed request, broken JSON or a reply that is not
// an object leaves Readable false; a missing field keeps its default.
PaymentReply ReadReply(const WebRequest& request) {
    PaymentReply reply;
    if (request.Result() != WebRequestResult::Success) return reply;
    try {
        const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(request.Text());
        const Tools::JsonMap* map = tree.AsMap();
        if (map == nullptr) return reply;
        reply.Readable = true;
        if (const Tools::JsonObject* id = map->Find("id")) reply.Id = id->StringValue();
        // Counts only a real JSON boolean: the text "true" leaves Paid false, so such a reply
        // grants nothing.
        if (const Tools::JsonObject* paid = map->Find("paid"); paid != nullptr && paid->AsBool() != nullptr) {
            reply.Paid = *paid->AsBool();
        }
        // A null status is treated like a missing one, which the checks take as still open.
        if (const Tools::JsonObject* status = map->Find("status"); status != nullptr && !status->IsNull()) {
            reply.Status = status->StringValue();
        }
        if (const Tools::JsonObject* description = map->Find("description")) reply.Description = description->StringValue();
    } catch (const std::exception&) {
        // The exception may come after some fields were filled, so this flag tells the callers not
        // to act on them.
        reply.Readable = false;
    }
    return reply;
}

// The read request of a payment; nullptr when the provider is not set up.
std::shared_ptr<WebRequest> ReadRequest(const std::string& paymentId) {
    const PaymentProviderSettings* settings = PaymentProviderSettings::Usable();
    if (settings == nullptr) return nullptr;
    auto request = std::make_shared<WebRequest>("GET", settings->BaseAddress + "/v3/payments/" + paymentId);
    request->SetRequestHeader("Authorization", settings->AuthorizationHeader());
    return request;
}

}  // namespace

// Clearing the flag comes first: routines waiting on a request hold their own reference to it and
// leave without touching members once it is false. The listeners are bound to this object and have
// to go with it.
YooKassaPurchaser::~YooKassaPurchaser() {
    *_alive = false;
    Core::ConnectionListener::RemovePersistentListener(
        CORVANE_LISTENER(this, &YooKassaPurchaser::OnConnectionStatusChanged));
    Core::BaseMonoManager::RemoveFocusListener(CORVANE_LISTENER(this, &YooKassaPurchaser::OnApplicationFocus));
}

std::vector<std::string> YooKassaPurchaser::PendingPurchases() {
    const std::string text = Platform::Engine::Prefs().GetString(PENDING_PURCHASES_KEY, "[]");
    try {
        return Tools::CorvaneJson::Deserialize<std::vector<std::string>>(text);
    } catch (const std::exception& failure) {
        Core::Log::Error(kYooKassaPurchaserTag, std::string("The pending payments do not read: ") + failure.what());
        // A list that does not parse counts as empty, so the callers need no error path.
        return {};
    }
}

void YooKassaPurchaser::SetPendingPurchases(const std::vector<std::string>& ids) {
    Platform::Engine::Prefs().SetString(PENDING_PURCHASES_KEY, Tools::CorvaneJson::Serialize(ids));
}

// The return value decides who may deliver. If a check and a restore both learn that a payment is
// paid, the first call gets true and the second false, so the goods are granted once. Duplicates
// of the id go together.
bool YooKassaPurchaser::RemovePending(const std::string& paymentId) {
    std::vector<std::string> ids = PendingPurchases();
    const auto removed = std::erase(ids, paymentId);
    if (removed != 0) SetPendingPurchases(ids);
    return removed != 0;
}

bool YooKassaPurchaser::IsPending(const std::string& paymentId) {
    const std::vector<std::string> ids = PendingPurchases();
    return std::find(ids.begin(), ids.end(), paymentId) != ids.end();
}

void YooKassaPurchaser::BecomeInitialized() {
    Currency = "RUB";
    // Has to precede CheckPendingPurchases, which returns at once while this is false. Payments
    // left over from an earlier run are picked up here.
    Initialized = true;
    Initializing = false;
    Core::Log::Info(kYooKassaPurchaserTag, "YooKassa Purchaser initialized");
    CheckPendingPurchases();
}

void YooKassaPurchaser::InitInternal() {
    if (Core::ConnectionListener::Reachable()) {
        BecomeInitialized();
    } else {
        // Offline, the start is put off until the connection listener reports a reachable network;
        // Initialized stays false until then.
        Core::ConnectionListener::AddPersistentListener(
            CORVANE_LISTENER(this, &YooKassaPurchaser::OnConnectionStatusChanged));
    }
}

void YooKassaPurchaser::OnConnectionStatusChanged(bool reachable) {
    if (!reachable) return;
    // Removed before starting, so later connection changes do not initialise the purchaser again.
    Core::ConnectionListener::RemovePersistentListener(
        CORVANE_LISTENER(this, &YooKassaPurchaser::OnConnectionStatusChanged));
    BecomeInitialized();
}

std::string YooKassaPurchaser::PaymentBody(const LanmereProduct& product) {
    PaymentRequest request;
    // Uses the same factor as GetProductPrice and GetProductPriceString, so the amount charged and
    // the price shown stay in step. Change them together.
    request.amount = Amount{Platform::NumberText::ToString(product.Price * RUBLE_COEFFICIENT), "RUB"};
    request.capture = "True";
    request.confirmation = Confirmation{"redirect", ""};
    // The product id travels in the description, and the checks read it back from there to know
    // what to deliver. Putting any other text here would leave paid payments without a matching
    // product.
    request.description = product.Id;
    request.metadata = {{"user_id", ::UserIdentification::GetID()}};
    return Tools::CorvaneJson::Serialize(request);
}

void YooKassaPurchaser::BuyProductInternal(const std::string& productId, const ExtraCallback&) {
    // Remembered for the give-up path of PurchaseCheckAsync, where the reply may not name a
    // product.
    _productId = productId;
    Core::Internal::CoroutineManager::Invoke(Purchase(productId));
}

// Takes the id by value, since the routine goes on after the caller's string may be gone. It ends
// either in a reported failure or with the id stored and the browser opened; success is reported
// later by a check.
Platform::Engine::Routine YooKassaPurchaser::Purchase(std::string productId) {
    const std::shared_ptr<bool> alive = _alive;
    const PaymentProviderSettings* settings = PaymentProviderSettings::Usable();
    const LanmereProduct* product = FindProduct(productId);
    if (settings == nullptr || product == nullptr) {
        OnPurchaseFailed(productId, IAPAttemptResult::PurchasingUnavailable, "The payment provider is not set up");
        co_return;
    }
    auto request = std::make_shared<WebRequest>("POST", settings->BaseAddress + "/v3/payments");
    request->SetRequestHeader("Authorization", settings->AuthorizationHeader());
    // A new key for each run of this routine makes each purchase a payment of its own; the
    // provider uses the key to recognise a repeated request.
    request->SetRequestHeader("Idempotence-Key", Platform::Guid::NewGuid().ToString());
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetTimeout(PURCHASE_RESPONSE_TIMEOUT);
    request->SetBody(PaymentBody(*product));
    request->Send();
    co_await request;
    // The purchaser may have been destroyed during the wait, so no member may be used before this
    // test. The flag is read through the local copy, which keeps it alive.
    if (!*alive) co_return;

    if (request->Result() == WebRequestResult::Success) {
        Core::Log::Info(kYooKassaPurchaserTag, "Response: " + request->Text());
        std::string id;
        std::string url;
        try {
            const Tools::JsonObject reply = Tools::CorvaneJson::Deserialize(request->Text());
            if (const Tools::JsonMap* map = reply.AsMap()) {
                if (const Tools::JsonObject* value = map->Find("id")) id = value->StringValue();
                const Tools::JsonObject* confirmation = map->Find("confirmation");
                if (confirmation != nullptr && confirmation->AsMap() != nullptr) {
                    if (const Tools::JsonObject* value = confirmation->AsMap()->Find("confirmation_url")) {
                        url = value->StringValue();
                    }
                }
            }
        } catch (const std::exception&) {
            // Broken JSON ends up in the same branch as a reply without an id.
            id.clear();
        }
        if (id.empty()) {
            Core::Log::Error(kYooKassaPurchaserTag, "The payment reply names no payment");
            OnPurchaseFailed(productId, IAPAttemptResult::PurchasingUnavailable, "The payment reply names no payment");
            co_return;
        }
        _purchaseId = id;
        // The id is stored before the browser opens, so the payment can still be found if the
        // process ends while the player is paying. New ids go to the end, which
        // CheckPendingPurchases relies on.
        std::vector<std::string> pending = PendingPurchases();
        pending.push_back(id);
        SetPendingPurchases(pending);
        // Marks that the player was sent out for the newest payment; until it is cleared,
        // CheckPendingPurchases reads that one alone.
        _redirectedToStore = true;
        // Registered before the browser takes the focus, so the player's return is noticed.
        Core::BaseMonoManager::AddFocusListener(CORVANE_LISTENER(this, &YooKassaPurchaser::OnApplicationFocus));
        Platform::Services::SystemBrowser::Open(url);
        co_return;
    }

    const std::string error = request->Error();
    if (request->Result() == WebRequestResult::ProtocolError) {
        Tools::NativePopup::Prompt("Protocol Error", "An error occurred while processing your request. Please try again later.",
                                   Tools::NativeButton{"OK", {}});
        OnPurchaseFailed(productId, IAPAttemptResult::PurchasingUnavailable, "Protocol Error");
    } else if (request->Result() == WebRequestResult::ConnectionError) {
        Tools::NativePopup::Prompt("Connection Error", "Please check your internet connection and try again",
                                   Tools::NativeButton{"OK", {}});
        OnPurchaseFailed(productId, IAPAttemptResult::PurchasingUnavailable, "Connection Error");
    } else {
        // A reply that did not arrive whole ends the attempt too, or the blocker and the pause would stay.
        OnPurchaseFailed(productId, IAPAttemptResult::PurchasingUnavailable, error);
    }
    Core::Log::Error(kYooKassaPurchaserTag, error);
}

void YooKassaPurchaser::OnApplicationFocus(bool focused) {
    // Losing focus, as when the browser opens, is ignored and keeps the listener for the return.
    if (!focused) return;
    CheckPendingPurchases();
    // One return triggers one check; the next purchase adds the listener again.
    Core::BaseMonoManager::RemoveFocusListener(CORVANE_LISTENER(this, &YooKassaPurchaser::OnApplicationFocus));
}

void YooKassaPurchaser::CheckPendingPurchases() {
    // Without a connection nothing is read, and the ids stay stored for a later call.
    if (!Initialized || !Core::ConnectionListener::Reachable()) return;
    Core::Log::Info(kYooKassaPurchaserTag, "Checking pending purchases");
    const std::vector<std::string> pending = PendingPurchases();
    if (pending.empty()) return;
    if (_redirectedToStore) {
        // With "a" and "b" pending, "b" being the newer, a return from the browser checks "b"
        // alone, while an ordinary start checks both.
        Core::Internal::CoroutineManager::Invoke(PurchaseCheckAsync(pending.back()));
        return;
    }
    for (const std::string& id : pending) Core::Internal::CoroutineManager::Invoke(PurchaseCheckAsync(id));
}

Platform::Engine::Routine YooKassaPurchaser::PurchaseCheckAsync(std::string paymentId) {
    const std::shared_ptr<bool> alive = _alive;
    // The set admits one reader per payment, shared with Restore. Each way out that still has a
    // living purchaser must erase the id, or the payment could not be checked again in this run.
    if (!_checksInFlight.insert(paymentId).second) co_return;  // a check of this payment is running
    int failCount = 0;
    for (;;) {
        auto request = ReadRequest(paymentId);
        if (!request) break;
        request->Send();
        co_await request;
        if (!*alive) co_return;
        const PaymentReply reply = ReadReply(*request);
        Core::Log::Info(kYooKassaPurchaserTag, "Purchase id: " + reply.Id);

        if (reply.Readable && reply.Paid) {
            // Both tests guard the delivery: the reply must be about the payment asked for, and
            // its description must be a registered product. A paid reply that fails either is
            // logged and counted as an open one.
            if (reply.Id == paymentId && FindProduct(reply.Description) != nullptr) {
                // The pending payment goes in the same batch as the goods, its record and report.
                Platform::Engine::Prefs().BeginBatch();
                const bool wasPending = RemovePending(paymentId);
                if (wasPending) {
                    Core::Log::Info(kYooKassaPurchaserTag, "Purchase Succeeded");
                    // Released here because the return below skips the erase at the end of the
                    // routine, and before the delivery so that the payment is no longer marked as
                    // being read while that runs.
                    _checksInFlight.erase(paymentId);
                    ProcessDelivery(reply.Description, reply.Id, "", false);
                }
                // Closes the batch on both paths, also when the id had already been removed and
                // nothing was delivered.
                Platform::Engine::Prefs().EndBatch();
                if (wasPending) co_return;
            }
            Core::Log::Error(kYooKassaPurchaserTag, "A paid reply that does not match the pending payment " + paymentId +
                                       " is not granted (id " + reply.Id + ", product " + reply.Description + ")");
        } else if (reply.Readable && reply.Status && *reply.Status != kPending) {
            Core::Log::Info(kYooKassaPurchaserTag, "Purchase Failed");
            _checksInFlight.erase(paymentId);
            // The description stands in for the product id, as PaymentBody wrote it, and the
            // provider's status word becomes the failure text.
            OnPurchaseFailed(reply.Description, IAPAttemptResult::Unknown, *reply.Status);
            co_return;
        }
        // Still open: pending, no state, or a reply that cannot be trusted.
        if (++failCount < OPEN_REPLY_LIMIT) {
            // Waits a second of real time, so a paused game does not stall the check. A limit of n
            // gives at most n reads with n - 1 waits between them.
            co_await Platform::Engine::WaitSecondsRealtime{1};
            if (!*alive) co_return;
            continue;
        }
        // Giving up concerns the player only if they were sent to the browser for this purchase:
        // the blocker goes and a message explains the restore. Clearing the flag makes later
        // checks cover the whole list again.
        if (_redirectedToStore) {
            LoadingIndicator::HideLoadingBlocker();
            Core::Internal::CoroutineManager::Invoke(ShowInfoPopup(
                "Error",
                "Failed to retrieve purchase data. Please use Restore Purchases button in settings if you have "
                "already made a purchase."));
            _redirectedToStore = false;
        }
        // The attempt of this run ends here; the payment stays pending for a later check or restore.
        if (ActivePurchase() && !_productId.empty()) {
            // Names the remembered product, since an open or unreadable reply may carry none. The
            // pending id is left in the list.
            OnPurchaseFailed(_productId, IAPAttemptResult::ExistingPurchasePending, "Payment pending");
        }
        break;
    }
    // Reached when the provider is not set up or the reads ran out; the paths that return earlier
    // erase the id themselves.
    _checksInFlight.erase(paymentId);
}

// Reads a payment once and leaves the answer in the shared result, because a routine returns no
// value. It neither delivers nor changes the pending list; Restore does both according to
// Definite, ProductId and Result.
Platform::Engine::Routine YooKassaPurchaser::PurchaseCheck(std::string paymentId, std::shared_ptr<CheckResult> result) {
    const std::shared_ptr<bool> alive = _alive;
    auto request = ReadRequest(paymentId);
    // The result is left as the caller made it.
    if (!request) co_return;
    request->SetTimeout(PURCHASE_RESPONSE_TIMEOUT);
    request->Send();
    co_await request;
    if (!*alive) co_return;
    const PaymentReply reply = ReadReply(*request);
    if (!reply.Readable || reply.Id != paymentId) {
        result->Result = IAPAttemptResult::Unknown;  // no definite answer: the payment stays pending
        co_return;
    }
    // Says that the reply was readable and about this payment. Restore touches the pending list
    // only when this is set.
    result->Definite = true;
    result->ProductId = reply.Description;
    // Paid outranks the status text, so a paid reply counts as succeeded whatever its status says.
    if (reply.Paid) {
        Core::Log::Info(kYooKassaPurchaserTag, "Purchase Succeeded");
        result->Result = IAPAttemptResult::Succeeded;
    } else if (reply.Status == kPending || reply.Status == kWaitingForCapture || !reply.Status) {
        // Open states, including a reply without a status, map to pending, so Restore keeps the
        // id.
        result->Result = IAPAttemptResult::ExistingPurchasePending;
    } else if (reply.Status == kCanceled) {
        result->Result = IAPAttemptResult::UserCancelled;
    } else {
        result->Result = IAPAttemptResult::PaymentDeclined;
    }
}

void YooKassaPurchaser::RestorePurchases(const RestoreCallback& callback) {
    if (!Core::ConnectionListener::Reachable() || !Initialized) {
        // Also the answer while the purchaser has not started, even if the network is reachable.
        if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, RestorePurchasesResult::NoConnection);
        return;
    }
    if (PendingPurchases().empty()) {
        if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, RestorePurchasesResult::NothingToRestore);
        Core::Log::Info(kYooKassaPurchaserTag, "Nothing to restore.");
        return;
    }
    Core::Internal::CoroutineManager::Invoke(Restore(callback));
}

Platform::Engine::Routine YooKassaPurchaser::Restore(RestoreCallback callback) {
    const std::shared_ptr<bool> alive = _alive;
    // Walks a copy read once at the start, so removing ids inside the loop does not disturb it,
    // and payments added meanwhile wait for another restore.
    for (const std::string& id : PendingPurchases()) {
        Core::Log::Info(kYooKassaPurchaserTag, "Restoring purchase: " + id);
        if (!_checksInFlight.insert(id).second) {
            Core::Log::Info(kYooKassaPurchaserTag, "Purchase is pending: " + id);  // its running check decides
            continue;
        }
        auto result = std::make_shared<CheckResult>();
        // The payments are read one after another, each wait finishing before the next request
        // starts.
        co_await PurchaseCheck(id, result);
        if (!*alive) co_return;
        // Released right after the read, since the branches below leave the loop body in several
        // places.
        _checksInFlight.erase(id);
        if (!result->Definite) {
            Core::Log::Info(kYooKassaPurchaserTag, "No answer for the purchase, it stays pending: " + id);
            continue;
        }
        if (result->Result == IAPAttemptResult::ExistingPurchasePending) {
            Core::Log::Info(kYooKassaPurchaserTag, "Purchase is pending: " + id);
            continue;
        }
        if (result->Result == IAPAttemptResult::Succeeded) {
            if (FindProduct(result->ProductId) == nullptr) {
                Core::Log::Error(kYooKassaPurchaserTag, "A paid payment of a product not registered stays pending: " + id +
                                                           " (product " + result->ProductId + ")");
                continue;
            }
            // Granted, recorded and reported once, in one batch with the end of the pending payment.
            Platform::Engine::Prefs().BeginBatch();
            const bool wasPending = RemovePending(id);
            // The id may have been removed during the wait above; then nothing is delivered and
            // the batch closes without a change.
            if (wasPending) ProcessDelivery(result->ProductId, id, "", false);
            Platform::Engine::Prefs().EndBatch();
            if (!wasPending) {
                Core::Log::Error(kYooKassaPurchaserTag, "A paid payment that is no longer pending is not granted: " + id);
            }
        } else {
            // A definite refusal, such as a cancelled payment, ends the payment, so it is not
            // asked about again.
            RemovePending(id);
            Core::Log::Info(kYooKassaPurchaserTag, "Failed to restore purchase: " + id + "Result: " + IAPAttemptResultName(result->Result));
        }
    }
    Core::Log::Info(kYooKassaPurchaserTag, "Restored purchases.");
    // Reports that the walk over the list finished; single payments may still be pending or have
    // been refused.
    if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback, RestorePurchasesResult::Succeeded);
}

// Shows a message and lasts until it is dismissed. The flag is shared with the button's callback,
// so whichever of the two lives longer still has valid memory.
Platform::Engine::Routine YooKassaPurchaser::ShowInfoPopup(std::string title, std::string message) {
    auto dismissed = std::make_shared<bool>(false);
    Tools::NativePopup::Prompt(title, message,
                               Tools::NativeButton{"OK", Listener<void()>::FromCallable([dismissed] { *dismissed = true; })});
    // The plain pointer stays valid during the wait because the routine's own dismissed keeps the
    // flag alive.
    const bool* flag = dismissed.get();
    co_await Platform::Engine::WaitUntil{[flag] { return *flag; }};
}

float YooKassaPurchaser::GetProductPrice(const std::string& productId) {
    const LanmereProduct* product = FindProduct(productId);
    // A negative price marks a product that is not registered.
    return product != nullptr ? product->Price * RUBLE_COEFFICIENT : -0.02f;
}

std::string YooKassaPurchaser::GetProductPriceString(const std::string& productId) {
    const LanmereProduct* product = FindProduct(productId);
    // Formatted in the current culture, so the decimal sign follows it: 99.5 reads "99.50 RUB" or
    // "99,50 RUB" once Currency is set. An unregistered product gives the fixed text "-0.02" with
    // the same currency.
    const std::string price =
        product != nullptr ? Platform::Culture::Current().FormatFixed(product->Price * RUBLE_COEFFICIENT, 2) : "-0.02";
    return price + " " + Currency;
}

}  // namespace Lanmere::Corvane::IAP
