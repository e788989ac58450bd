/*
 * Carries install attribution between the game and the attribution client, in both directions.
 * EarlyInit sets up the host, the keys and the callback, then sets isInitializedInternal_; until
 * then both LogEvent forms put their events in eventQueue_, and afterwards they check the rate and
 * hand them to the client. Conversion data comes back through the client's callback and the
 * AppsFlyer facade into SetConversionData, which turns it into a record, a stored JSON text, an
 * analytics event and a call to the waiting listeners. Init only starts the client, so it relies
 * on EarlyInit having run.
 */
#include "sdk/analytics/AppsflyerAttributionManager.h"

#include <cctype>
#include <charconv>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/services/AttributionClient.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/EventParamText.h"
#include "sdk/analytics/EventRate.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/Store.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/LogHooks.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Data {
namespace {

using Platform::Services::AttributionClient;
using Core::Log;
using Core::Internal::Tag;
using GameData::EventParam;

using Platform::Engine::Prefs;

void SetHost(const AppsflyerHostData& host) { AttributionClient::SetHost(host.Prefix, host.Name); }

// Gives empty text when no application object exists, so that EarlyInit can compare versions
// without a null check.
std::string AppVersion() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Settings().Version : std::string();
}

// Accepts the text only when the whole of it is a number: "1.25" gives 1.25, while "1.25 USD", "
// 1.25" and empty text give nothing. from_chars does not look at the locale, so the decimal sign
// is a point on every device.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void AppsflyerAttributionManager::CheckHostData() {
    try {
        const AppsflyerHostData host = GameData::RemoteConfigManager::GetJsonClass(HOST_KEY, AppsflyerHostData{},
                                                                                  Tools::CorvaneJson::BINDING_FLAGS);
        // With both parts empty there is nothing to set, and the client keeps the host it already
        // has.
        if (!host.Name.empty() || !host.Prefix.empty()) SetHost(host);
    } catch (const std::exception&) {
        // A configuration that throws while being read falls back to the built-in host, with an
        // empty prefix and DEFAULT_NAME.
        SetHost(AppsflyerHostData{});
    }
}

void AppsflyerAttributionManager::EarlyInit() {
    // 1-2. The host: from remote configuration only when the last successful fetch was made by this
    // app version (an older fetch may name a host this version no longer speaks to).
    if (GameData::RemoteConfigManager::LastSuccessfulFetchVersion() == AppVersion()) {
        CheckHostData();
    } else {
        SetHost(AppsflyerHostData{});
    }
    // Registered whichever branch ran above, so a successful fetch can replace the host chosen at
    // start; a failed one leaves that host in place.
    GameData::RemoteConfigManager::AddFetchListener(Platform::Listener<void(bool)>::FromCallable(
        [](bool success) {
            if (success) CheckHostData();
        }, "CheckHostData"));
    // 3-6. The client's set-up; its conversion callback arrives on the main thread.
    AttributionClient::SetDebug(Core::Internal::LogHooks::IsAdminModeActive());
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    // The callback captures nothing and goes through the facade, so the client holds no pointer to
    // this object. Without packaged configuration the key and the app id are passed as empty text.
    AttributionClient::Setup(data != nullptr ? data->AppsflyerDevKey : std::string(), data != nullptr ? data->AppleAppId : std::string(),
                  [](const AttributionClient::ConversionMap& conversion) { GameData::AppsFlyer::SetConversionData(conversion); });
    AttributionClient::EnableTCFDataCollection(true);
    // 7.
    isInitializedInternal_ = true;
    // 8-9.
    const Core::Store store = Core::ResourceData::CurrentStore();
    // The three stores named here are not reported as out-of-store; any other store's name is sent
    // in lower case.
    if (store != Core::Store::Arcade && store != Core::Store::AppStore && store != Core::Store::PlayStore) {
        std::string name(Core::StoreName(store));
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        AttributionClient::SetOutOfStore(name);
    }
    AttributionClient::WaitForATTUserAuthorization(60);
    // 10-12.
    const std::string id = GetInstallID();
    // The mark is written only after an id was there to log. An empty id leaves it unset, so the
    // next start tries again.
    if (!id.empty() && !Prefs().HasKey(CRV_APPSFLYER_ID_SET)) {
        GameData::Analytics::LogEvent("af_id_set", {EventParam("id", id)});
        Prefs().SetInt(CRV_APPSFLYER_ID_SET, 1);
    }
    // Must stay below the line that sets isInitializedInternal_: LogEvent queues everything while
    // the flag is false, so events replayed earlier would land in the queue again.
    SubmitQueuedObjects();
    GameData::Analytics::SetUserProperty("af_id", id);
}

void AppsflyerAttributionManager::Init() { AttributionClient::Start(); }

std::string AppsflyerAttributionManager::GetInstallID() { return AttributionClient::GetInstallId(); }

// Builds the record and the event parameters side by side, so that both hold just the values that
// were delivered. The work then stops early if nothing was recognised or if the stored text shows
// the same data was handled before.
void AppsflyerAttributionManager::SetConversionData(const ConversionMap& conversionDict) {
    GameData::ConversionData record;
    std::vector<EventParam> parameters;
    struct Row {
        std::string_view key;
        std::string GameData::ConversionData::*field;
        std::string_view parameter;
    };
    // Each row ties a key of the client's map to a record field and to the parameter name used in
    // "af_conversion". For example, "af_siteid" with "42" sets SiteId to "42" and adds the
    // parameter site_id = "42". A new plain text value needs only a new row.
    static constexpr Row kRows[] = {
        {"campaign", &GameData::ConversionData::CampaignName, "campaign"},
        {"af_referrer_uid", &GameData::ConversionData::ReferrerID, "referrer_id"},
        {"media_source", &GameData::ConversionData::MediaSource, "media_source"},
        {"af_siteid", &GameData::ConversionData::SiteId, "site_id"},
        {"retargeting_conversion_type", &GameData::ConversionData::RetargetingType, "retargeting_type"},
        {"af_status", &GameData::ConversionData::AFStatus, "af_status"},
        {"install_time", &GameData::ConversionData::InstallTime, "install_time"},
        {"click_time", &GameData::ConversionData::ClickTime, "click_time"},
    };
    // Treats a missing key and a key with a null value alike, as a null pointer. An empty text is
    // still a value and is passed on. The pointer refers into conversionDict, so it must not
    // outlive this call.
    auto value = [&conversionDict](std::string_view key) -> const std::string* {
        const auto found = conversionDict.find(std::string(key));
        return found != conversionDict.end() && found->second ? &*found->second : nullptr;
    };
    for (const Row& row : kRows) {
        if (const std::string* text = value(row.key)) {
            record.*row.field = *text;
            parameters.emplace_back(std::string(row.parameter), *text);
            // Set before the check for unchanged data below, so the user property is refreshed
            // even when the same conversion arrives again.
            if (row.key == "campaign") GameData::Analytics::SetUserProperty("campaign_name", *text);
        }
    }
    if (const std::string* text = value("af_cpi")) {
        // A cost that does not parse as a whole number text is left out of both the record and the
        // event; the other values still go through.
        if (const auto cpi = ParseNumber(*text)) {
            record.CPI = *cpi;
            parameters.emplace_back("cpi", *cpi);
        }
    }
    if (const std::string* text = value("af_channel")) {
        record.Channel = *text;
        parameters.emplace_back("channel", *text);
    }
    if (parameters.empty()) return;
    const std::string json = Tools::CorvaneJson::Serialize(record);
    // The serialized record serves as the fingerprint of the data. An equal text ends the call
    // here, before the event is logged or a listener is called, so adding a field to the record's
    // JSON makes known data count as changed once.
    if (Prefs().HasKey(CRV_CONVERSION_DATA) && Prefs().GetString(CRV_CONVERSION_DATA) == json) return;
    conversionData_ = record;
    Prefs().SetString(CRV_CONVERSION_DATA, json);
    GameData::Analytics::LogEvent("af_conversion", parameters);
    // The list is emptied before the calls, so each listener hears of one conversion only, and one
    // that registers again while it runs joins the new list instead of the one being walked.
    const auto listeners = std::exchange(onConversionDataReceived_, {});
    Tools::Internal::SafeInvoke(listeners, *conversionData_);
}

void AppsflyerAttributionManager::LogPurchaseEvent(std::string_view transactionId, std::string_view name,
                                                   float revenue, std::string_view currency) {
    // Goes through LogEvent, so a purchase made before EarlyInit waits in the queue like other
    // events. The transaction id fills both the receipt and the order parameter, and the quantity
    // is fixed at 1.
    LogEvent("af_purchase", {EventParam("af_revenue", revenue), EventParam("af_currency", currency),
                             EventParam("af_content_id", name), EventParam("af_quantity", std::int32_t{1}),
                             EventParam("af_receipt_id", transactionId), EventParam("af_order_id", transactionId)});
}

void AppsflyerAttributionManager::LogEvent(std::string_view eventName) {
    // Queued events return before the rate check, so waiting does not count against the cap. The
    // nullopt records that this event came without parameters, which differs from an empty list.
    if (!isInitializedInternal_) {
        eventQueue_.emplace_back(std::string(eventName), std::nullopt);
        return;
    }
    if (!GameData::Internal::EventRate::CheckAppsflyerEvent(eventName)) {
        Log::InfoSilent(Tag::DATA, [eventName] {
            return "Skipped logging af event " + std::string(eventName) + " because of log rate cap.";
        });
        return;
    }
    if (Log::CompareLevel(Core::LogLevel::Info)) Log::Any(Tag::IAP, "AF event is logged: " + std::string(eventName));
    if (!Core::Internal::BuildFlags::IsDebug) AttributionClient::SendEvent(eventName, std::nullopt);
}

void AppsflyerAttributionManager::LogEvent(std::string_view eventName, const std::vector<EventParam>& eventParams) {
    if (!isInitializedInternal_) {
        eventQueue_.emplace_back(std::string(eventName), eventParams);
        return;
    }
    if (!GameData::Internal::EventRate::CheckAppsflyerEvent(eventName)) {
        Log::InfoSilent(Tag::DATA, [eventName] {
            return "Skipped logging af event " + std::string(eventName) + " because of log rate cap.";
        });
        return;
    }
    AttributionClient::TextMap values;
    // When two parameters share a key, the later one overwrites the earlier in what is sent.
    for (const EventParam& parameter : eventParams) {
        // A parameter without a value has no text to send and is left out.
        if (auto text = GameData::ToAppsflyerParameter(parameter)) values[parameter.Key()] = std::move(*text);
    }
    // The level is tested first so that the JSON text is not built when nobody would read it.
    if (Log::CompareLevel(Core::LogLevel::Info)) {
        Log::Any(Tag::DATA, "AF event is logged: " + std::string(eventName) + " (" + GameData::ParametersJson(eventParams) + ")");
    }
    if (!Core::Internal::BuildFlags::IsDebug) AttributionClient::SendEvent(eventName, values);
}

void AppsflyerAttributionManager::LogAdRevenue(std::string_view adNetwork, GameData::Mediations mediation,
                                               double revenue, std::string_view currency,
                                               const std::map<std::string, std::string>& extraParams) {
    // The client takes the mediation as a number: Admob is 1, LevelPlay is 2 and every other value
    // is 3.
    const int code = mediation == GameData::Mediations::Admob ? 1 : mediation == GameData::Mediations::LevelPlay ? 2 : 3;
    AttributionClient::LogAdRevenue(adNetwork, code, currency, revenue, extraParams);
}

}  // namespace Lanmere::Corvane::Data
