#pragma once

#include "sdk/analytics/BaseAttributionManager.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Data {

// The host the attribution client talks to; remote key "CRV_appsflyer_host".
struct AppsflyerHostData {
    static constexpr std::string_view DEFAULT_NAME = "attribution.lanmere.example";

    std::string Prefix;
    std::string Name = std::string(DEFAULT_NAME);

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("Prefix", Prefix);
        v("Name", Name);
    }
};

// The attribution bridge. EarlyInit (late start-up) picks the host, sets the client up with the
// developer key and app id of the packaged configuration (never logged; empty in our repository),
// replays the queued events and reports the install id once per install ("af_id_set"); Init (after
// consent) starts the client. Conversion data is mapped to the record, stored once per change and
// logged as "af_conversion". Events are sampled (EventRate); debug builds write them but send none.
// Main thread.
class AppsflyerAttributionManager final : public GameData::Internal::BaseAttributionManager {
public:
    static constexpr std::string_view CRV_APPSFLYER_ID_SET = "CRV.Appsflyer.IdSet";
    static constexpr std::string_view HOST_KEY = "CRV_appsflyer_host";

    AppsflyerAttributionManager() = default;

    void EarlyInit() override;
    void Init() override;
    std::string GetInstallID() override;
    void SetConversionData(const ConversionMap& conversionDict) override;
    void LogPurchaseEvent(std::string_view transactionId, std::string_view name, float revenue,
                          std::string_view currency) override;
    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, const std::vector<GameData::EventParam>& eventParams) override;
    void LogAdRevenue(std::string_view adNetwork, GameData::Mediations mediation, double revenue,
                      std::string_view currency, const std::map<std::string, std::string>& extraParams) override;

    static void CheckHostData();
};

}  // namespace Lanmere::Corvane::Data
