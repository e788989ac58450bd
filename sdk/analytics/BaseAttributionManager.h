#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Listener.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/core/base/EventParam.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::GameData {

// The campaign that brought the install, as the attribution service reports it. Agency is never
// filled by the SDK.
struct ConversionData {
    std::string ReferrerID;
    std::string CampaignName;
    std::string MediaSource;
    std::string SiteId;
    std::string RetargetingType;
    std::string Agency;
    std::string AFStatus;
    std::string InstallTime;
    std::string ClickTime;
    double CPI = 0;
    std::string Channel;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("ReferrerID", ReferrerID);
        v("CampaignName", CampaignName);
        v("MediaSource", MediaSource);
        v("SiteId", SiteId);
        v("RetargetingType", RetargetingType);
        v("Agency", Agency);
        v("AFStatus", AFStatus);
        v("InstallTime", InstallTime);
        v("ClickTime", ClickTime);
        v("CPI", CPI);
        v("Channel", Channel);
    }
};

namespace Internal {

// The service object behind the AppsFlyer facade. Holds the queue of events given before the service
// is prepared, the conversion record and its listeners. Main thread.
class BaseAttributionManager {
public:
    using ConversionMap = std::map<std::string, std::optional<std::string>>;
    using ConversionListener = Platform::Listener<void(const ConversionData&)>;
    using QueuedEvent = std::pair<std::string, std::optional<std::vector<EventParam>>>;

    static constexpr std::string_view CRV_CONVERSION_DATA = "CRV.Appsflyer.Conversion";

    virtual ~BaseAttributionManager() = default;

    virtual void EarlyInit() = 0;
    virtual void Init() = 0;
    virtual std::string GetInstallID() = 0;
    virtual void SetConversionData(const ConversionMap& conversionDict) = 0;
    virtual void LogPurchaseEvent(std::string_view transactionId, std::string_view name, float revenue,
                                  std::string_view currency) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, const std::vector<EventParam>& eventParams) = 0;
    virtual void LogAdRevenue(std::string_view adNetwork, Mediations mediation, double revenue,
                              std::string_view currency, const std::map<std::string, std::string>& extraParams) = 0;

    bool IsInitialized() const { return isInitializedInternal_; }
    // The record in memory; read from "CRV.Appsflyer.Conversion" (or empty) when first needed.
    const ConversionData& GetConversionData();
    void AddConversionListener(const ConversionListener& listener);
    void RemoveConversionListener(const ConversionListener& listener);

protected:
    // Replays the queued events in order.
    void SubmitQueuedObjects();

    bool isInitializedInternal_ = false;
    std::deque<QueuedEvent> eventQueue_;
    Platform::ListenerList<void(const ConversionData&)> onConversionDataReceived_;
    std::optional<ConversionData> conversionData_;
};

// The attribution service of a build without the attribution client: nothing is sent; each request
// writes its "Cannot log … Reason: Placeholder" line and is kept (the last 1000), so that tests and
// the admin panel can read what the SDK reported.
class AttributionManagerPlaceholder final : public BaseAttributionManager {
public:
    struct Event {
        std::string Name;
        std::vector<EventParam> Parameters;
    };

    void EarlyInit() override {}
    void Init() override {}
    std::string GetInstallID() override { return {}; }
    void SetConversionData(const ConversionMap&) override { conversionData_.reset(); }
    void LogPurchaseEvent(std::string_view transactionId, std::string_view name, float revenue,
                          std::string_view currency) override;
    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, const std::vector<EventParam>& eventParams) override;
    void LogAdRevenue(std::string_view adNetwork, Mediations mediation, double revenue, std::string_view currency,
                      const std::map<std::string, std::string>& extraParams) override;

    const std::vector<Event>& Events() const { return events_; }
    // The purchases given while a test records (Platform::CallRecording), oldest first: transaction
    // id, product, revenue and currency.
    struct Purchase {
        std::string TransactionId;
        std::string ProductId;
        float Revenue = 0;
        std::string Currency;
    };
    const std::vector<Purchase>& Purchases() const { return purchases_; }

private:
    void Keep(std::string_view eventName, const std::vector<EventParam>& parameters);
    std::vector<Event> events_;
    std::vector<Purchase> purchases_;
};

}  // namespace Internal
}  // namespace Lanmere::Corvane::GameData
