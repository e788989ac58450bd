/*
 * Forwards attribution calls to one manager that is created on first use and then kept. Instance()
 * picks the bridge if the attribution client is present and can be created, and the placeholder
 * otherwise. The JSON form of the conversion data goes another way: it is read from and written to
 * the preference store without touching the manager.
 */
#include "sdk/analytics/AppsFlyer.h"

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/AttributionClient.h"

namespace Lanmere::Corvane::GameData {
namespace {

// A static inside a function is built on first use, which avoids depending on the order of static
// initialization. It is returned by reference so that Instance() can fill it and ResetForTests()
// can empty it.
std::unique_ptr<Internal::BaseAttributionManager>& HeldAppsFlyer() {
    static std::unique_ptr<Internal::BaseAttributionManager> instance;
    return instance;
}

using Platform::Engine::Prefs;

}  // namespace

Internal::BaseAttributionManager& AppsFlyer::Instance() {
    auto& instance = HeldAppsFlyer();
    // The choice is made once: a client that becomes present later is not noticed until the held
    // manager is reset.
    if (instance == nullptr) {
        if (Platform::Services::AttributionClient::IsPresent()) {
            instance = Platform::TypeRegistry::Global().Create<Internal::BaseAttributionManager>(BridgeTypeName);
        }
        // Covers both cases, an absent client and a bridge that could not be created, so the
        // dereference below never meets null.
        if (instance == nullptr) instance = std::make_unique<Internal::AttributionManagerPlaceholder>();
    }
    return *instance;
}

void AppsFlyer::EarlyInit() { Instance().EarlyInit(); }
void AppsFlyer::Init() { Instance().Init(); }
std::string AppsFlyer::GetInstallID() { return Instance().GetInstallID(); }

void AppsFlyer::SetConversionData(const Internal::BaseAttributionManager::ConversionMap& conversionDict) {
    Instance().SetConversionData(conversionDict);
}

void AppsFlyer::LogPurchaseEvent(std::string_view transactionId, std::string_view name, float revenue,
                                 std::string_view currency) {
    Instance().LogPurchaseEvent(transactionId, name, revenue, currency);
}

void AppsFlyer::LogEvent(std::string_view eventName) { Instance().LogEvent(eventName); }

void AppsFlyer::LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters) {
    Instance().LogEvent(eventName, parameters);
}

void AppsFlyer::LogAdRevenue(std::string_view adNetwork, Mediations mediation, double revenue,
                             std::string_view currency, const std::map<std::string, std::string>& extraParams) {
    Instance().LogAdRevenue(adNetwork, mediation, revenue, currency, extraParams);
}

const ConversionData& AppsFlyer::GetConversionDataRecord() { return Instance().GetConversionData(); }

void AppsFlyer::AddConversionListener(const ConversionListener& listener) { Instance().AddConversionListener(listener); }

void AppsFlyer::RemoveConversionListener(const ConversionListener& listener) {
    Instance().RemoveConversionListener(listener);
}

// Stores the text as given under the same key the next two methods read; the map overload above
// goes to the manager instead.
void AppsFlyer::SetConversionData(std::string_view json) { Prefs().SetString(CRV_CONVERSION_DATA, json); }

std::string AppsFlyer::GetConversionData() { return Prefs().GetString(CRV_CONVERSION_DATA); }

// Asks whether the key exists, not whether its text is empty.
bool AppsFlyer::HasConversionData() { return Prefs().HasKey(CRV_CONVERSION_DATA); }

std::vector<AppsFlyer::Event> AppsFlyer::Events() {
    auto* placeholder = dynamic_cast<Internal::AttributionManagerPlaceholder*>(&Instance());
    // Only the placeholder can be asked for its events; with any other manager the list is empty.
    return placeholder != nullptr ? placeholder->Events() : std::vector<Event>();
}

// Destroys the manager, so references obtained from Instance() earlier become invalid; the next
// call chooses again. The stored conversion JSON stays.
void AppsFlyer::ResetForTests() { HeldAppsFlyer().reset(); }

}  // namespace Lanmere::Corvane::GameData
