#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Listener.h"
#include "sdk/analytics/BaseAttributionManager.h"

namespace Lanmere::Corvane::GameData {

// The SDK's door to the attribution service: which campaign brought the install (conversion data),
// and purchase, ad-revenue and milestone events. A static facade over one service object, created on
// first use: the bridge "Lanmere.Corvane.Data.AppsflyerAttributionManager" when the build has it and
// the attribution client is present, else AttributionManagerPlaceholder. Prepared in the late
// start-up phase (EarlyInit), started after consent (Init); events wait in a queue until prepared.
// Main thread.
class AppsFlyer {
public:
    AppsFlyer() = delete;

    using Event = Internal::AttributionManagerPlaceholder::Event;
    using ConversionListener = Internal::BaseAttributionManager::ConversionListener;

    static constexpr std::string_view BridgeTypeName = "Lanmere.Corvane.Data.AppsflyerAttributionManager";
    static constexpr std::string_view CRV_CONVERSION_DATA = Internal::BaseAttributionManager::CRV_CONVERSION_DATA;

    static Internal::BaseAttributionManager& Instance();

    static void EarlyInit();
    static void Init();
    static std::string GetInstallID();
    static void SetConversionData(const Internal::BaseAttributionManager::ConversionMap& conversionDict);
    static void LogPurchaseEvent(std::string_view transactionId, std::string_view name, float revenue,
                                 std::string_view currency);
    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters);
    static void LogAdRevenue(std::string_view adNetwork, Mediations mediation, double revenue, std::string_view currency,
                             const std::map<std::string, std::string>& extraParams);

    static const ConversionData& GetConversionDataRecord();
    static void AddConversionListener(const ConversionListener& listener);
    static void RemoveConversionListener(const ConversionListener& listener);
    static void SetConversionData(std::string_view json);
    static std::string GetConversionData();
    static bool HasConversionData();

    // What the placeholder was given (the last 1000), oldest first; empty with the bridge.
    static std::vector<Event> Events();
    // Test fixtures: drops the service object (and so its records).
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
