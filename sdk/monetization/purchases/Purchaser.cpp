/*
 * Forwards the game's purchase calls to one purchaser object that is picked on first use and kept
 * in process-wide state. Instance is the hub: it asks ChoosePurchaser for a class name, creates
 * that class through the type registry and falls back to a placeholder, so callers get a usable
 * object in either case. The same state holds two listener lists, which InvokeInitializeListeners
 * runs once a store is ready. Adding a listener or reaching Instance also hooks scene unloading,
 * which empties the scene-scoped list.
 */
#include "sdk/monetization/purchases/Purchaser.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Subscription.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/listeners/SceneUnload.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/PreciseLocale.h"
#include "sdk/monetization/purchases/PaymentProviderSettings.h"
#include "sdk/monetization/purchases/PurchaserPlaceholder.h"

namespace Lanmere::Corvane::IAP {
namespace {

// State shared by the whole facade. The two lists differ in lifetime: a scene unload replaces the
// first with an empty one and leaves the second alone.
struct PurchaserState {
    ListenerList<void()> onInitialized;
    ListenerList<void()> onInitializedPersistent;
    std::unique_ptr<BasePurchaserController> instance;
    Platform::Engine::Subscription sceneUnload;
    // Turns true once the scene-unload hook was made while an application existed; until then
    // Follow subscribes again on each call.
    bool following = false;
};

// Kept until the process ends without being destroyed: the purchaser's destructor takes its
// listeners off services whose own state may already be gone at exit.
PurchaserState& ThePurchaserState() {
    static PurchaserState* const state = new PurchaserState;
    return *state;
}

// Compares ASCII letters without regard to case and other bytes exactly, independent of the
// locale: "RU" equals "ru", while "rus" fails on length before any character is read.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The regional payment provider sells only to players in Russia, and only when its shop is set up.
bool RegionalCheck() {
    if (PaymentProviderSettings::Usable() == nullptr) return false;
    // A fresh location outranks the device region: a located country of "DE" gives false even when
    // the region reads "RU". The region decides only when the location is not fresh.
    if (Tools::GeoLocation::IsFresh()) return EqualsIgnoringCase(Tools::GeoLocation::GetLocationData().CountryCode, "ru");
    return EqualsIgnoringCase(Tools::PreciseLocale::GetRegion(), "ru");
}

bool SubscriptionServicePresent() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    // In the editor the answer is no even if the class is registered. With no application object
    // the registry alone decides.
    if (app != nullptr && app->Settings().IsEditor) return false;
    return Purchaser::IsPresent(Purchaser::SUBSCRIPTION_SERVICE_PURCHASER);
}

// The scene-scoped listeners go at every scene unload, from the facade's first use on.
void Follow() {
    PurchaserState& state = ThePurchaserState();
    if (state.following) return;
    state.sceneUnload = Tools::Internal::OnEverySceneUnload([] { ThePurchaserState().onInitialized = {}; });
    // Recorded only when an application exists, so a call made before that does not block a later,
    // lasting subscription.
    state.following = Platform::Engine::Application::TryCurrent() != nullptr;
}

}  // namespace

bool Purchaser::IsPresent(std::string_view qualifiedName) {
    // A lookup by name; nothing is constructed.
    return Platform::TypeRegistry::Global().Find(qualifiedName) != nullptr;
}

// The order of the checks is the order of preference. The regional name is returned without asking
// whether the build carries the class; Instance makes that test, and a missing class leads to the
// placeholder, not to the next candidate here.
std::string Purchaser::ChoosePurchaser() {
    using Core::Store;
    switch (Core::ResourceData::CurrentStore()) {
        case Store::PlayStore:
        case Store::Xiaomi:
            if (RegionalCheck()) return std::string(REGIONAL_PURCHASER);
            if (SubscriptionServicePresent()) return std::string(SUBSCRIPTION_SERVICE_PURCHASER);
            return std::string(STORE_PURCHASER);
        case Store::AppStore:
            if (SubscriptionServicePresent()) return std::string(SUBSCRIPTION_SERVICE_PURCHASER);
            return std::string(STORE_PURCHASER);
        case Store::Amazon:
            if (SubscriptionServicePresent()) return std::string(SUBSCRIPTION_SERVICE_PURCHASER);
            // An empty name makes Instance take the placeholder.
            return {};
        case Store::Samsung: return std::string(SECOND_STORE_PURCHASER);
        default: return {};
    }
}

BasePurchaserController& Purchaser::Instance() {
    Follow();
    PurchaserState& state = ThePurchaserState();
    if (state.instance) return *state.instance;
    const std::string chosen = ChoosePurchaser();
    const Core::ResourceData* resources = Core::ResourceData::Instance();
    // Without resource data, purchases count as available, so the choice then rests on the name
    // and the registry.
    const bool available = resources == nullptr || resources->IsIAPAvailable();
    if (available && !chosen.empty() && IsPresent(chosen)) {
        state.instance = Platform::TypeRegistry::Global().Create<BasePurchaserController>(chosen);
    }
    // Covers each way to end up without an object: purchases off, no name, an unregistered class,
    // or a creation that returned null. The dereference below relies on it.
    if (!state.instance) state.instance = std::make_unique<PurchaserPlaceholder>();
    return *state.instance;
}

// Even this query makes the purchaser if there is none yet, as do the other forwarding calls that
// go through Instance.
bool Purchaser::Initialized() { return Instance().Initialized; }

std::string Purchaser::Currency() { return Instance().Currency; }

void Purchaser::Init(const std::vector<LanmereProduct>& products) {
    // The two keys bracket the call, so a run that stops inside Init still shows iap_init_start.
    // The end key says that Init returned, not that the store is ready.
    GameData::Analytics::SetCustomKey("last_corvane_event", "iap_init_start");
    Instance().Init(products);
    GameData::Analytics::SetCustomKey("last_corvane_event", "iap_init_end");
}

void Purchaser::AddInitializeListener(const Action& action) {
    // Hooks scene unloading before the listener is stored, so the list is emptied on time even if
    // no purchaser has been asked for.
    Follow();
    ThePurchaserState().onInitialized += action;
}

void Purchaser::RemoveInitializeListener(const Action& action) { ThePurchaserState().onInitialized -= action; }

// Listeners added here outlive scenes, so a receiver that goes away has to remove its own.
void Purchaser::AddPersistentInitializeListener(const Action& action) {
    Follow();
    ThePurchaserState().onInitializedPersistent += action;
}

void Purchaser::RemovePersistentInitializeListener(const Action& action) {
    ThePurchaserState().onInitializedPersistent -= action;
}

void Purchaser::InvokeInitializeListeners() {
    // Copies: a listener may add or remove listeners.
    const ListenerList<void()> scene = ThePurchaserState().onInitialized;
    Tools::Internal::SafeInvoke(scene);
    // Copied after the scene listeners ran, so a persistent listener they add is called in this
    // same round. A scene listener added meanwhile misses it, because that copy was taken earlier.
    const ListenerList<void()> persistent = ThePurchaserState().onInitializedPersistent;
    Tools::Internal::SafeInvoke(persistent);
}

void Purchaser::BuyProduct(const std::string& productId, const BasePurchaserController::ExtraCallback& extraCallback) {
    GameData::Analytics::SetCustomKey("last_corvane_event", "iap_purchase_start");
    Instance().BuyProduct(productId, extraCallback);
}

void Purchaser::RemoveCallbacksOf(const void* receiver) {
    // Reads the stored pointer instead of calling Instance, so a receiver's destructor does not
    // cause a purchaser to be created.
    if (ThePurchaserState().instance) ThePurchaserState().instance->RemoveExtraCallbacksOf(receiver);
}

void Purchaser::RestorePurchases(const BasePurchaserController::RestoreCallback& callback) {
    Instance().RestorePurchases(callback);
}

bool Purchaser::IsProductAvailable(const std::string& productId) { return Instance().IsProductAvailable(productId); }

std::string Purchaser::GetProductPriceString(const std::string& productId) {
    return Instance().GetProductPriceString(productId);
}

float Purchaser::GetProductPrice(const std::string& productId) { return Instance().GetProductPrice(productId); }

bool Purchaser::FreeTrialAvailable(const std::string& productId) { return Instance().FreeTrialAvailable(productId); }

int Purchaser::GetPurchaseCount() { return Instance().GetPurchaseCount(); }

bool Purchaser::IsSubscribed() { return Instance().IsSubscribed(); }

std::vector<PurchaseData> Purchaser::GetLastPurchases(int count) { return Instance().GetLastPurchases(count); }

std::vector<PurchaseData> Purchaser::GetLastPurchases(Platform::DateTime start, Platform::DateTime end) {
    return Instance().GetLastPurchases(start, end);
}

std::vector<PurchaseData> Purchaser::GetLastPurchases(Platform::TimeSpan timeSpan) {
    return Instance().GetLastPurchases(timeSpan);
}

std::vector<PurchaseData> Purchaser::GetLastPurchases(Platform::DateTime start) {
    return Instance().GetLastPurchases(start);
}

bool Purchaser::IsProductPurchased(const std::string& productId) { return Instance().IsProductPurchased(productId); }

std::vector<std::string> Purchaser::GetPurchasedProducts() { return Instance().GetPurchasedProducts(); }

// The given object is returned by Instance without any choice being made; passing null makes the
// next call choose afresh.
void Purchaser::SetInstanceForTests(std::unique_ptr<BasePurchaserController> instance) {
    ThePurchaserState().instance = std::move(instance);
}

void Purchaser::SetSubscribedForTests(bool subscribed) {
    Platform::Engine::Prefs().SetString(BasePurchaserController::SUBSCRIPTIONS_KEY, subscribed ? "test.subscription" : "");
}

// Drops the purchaser, both lists and the scene hook together, and clears the following flag so
// that the next use subscribes again.
void Purchaser::ResetForTests() { ThePurchaserState() = PurchaserState{}; }

}  // namespace Lanmere::Corvane::IAP
