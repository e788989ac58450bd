#pragma once

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/monetization/ads/BaseInterstitialController.h"
#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"
#include "sdk/monetization/mediation/BaseMaxInterpreter.h"

namespace Platform::Services {
enum class MediationFormat;
struct MediationCallback;
}

namespace Lanmere::Corvane::Core {
class CorvaneData;
}

namespace Lanmere::Corvane::Monetization::Internal::Max {

// What the primary mediation SDK's interstitial and rewarded controllers share: loads from the
// active ad unit (the request count modulo the unit count, so that a failure moves the next load to
// the next unit), shows the loaded one, carries the eCPM flow's floor and ceiling to the SDK as the
// unit's extra parameters, hands the SDK's load and click callbacks to the base, and starts one
// header-bidding request per ad unit and process, whose answer reaches the SDK as a local extra
// parameter of that unit. The format names the SDK's calls and the configuration of its kind; the
// kind's controller hands the display, close and failed-play callbacks to its base. Main thread.
template <class Base>
class MaxFullscreenController : public Base {
public:
    // The SDK's calls and the configuration of one format.
    struct Format {
        Platform::Services::MediationFormat format;
        // Header-bidding waits allowed while the add-on is not initialised.
        int headerBiddingWaits;
        bool (BaseMaxInterpreter::*isReady)(std::string_view adUnitId);
        void (BaseMaxInterpreter::*load)(std::string_view adUnitId);
        void (BaseMaxInterpreter::*show)(std::string_view adUnitId, std::string_view placement, std::string_view customData);
        void (BaseMaxInterpreter::*setExtraParameter)(std::string_view adUnitId, std::string_view key, std::string_view value);
        void (BaseMaxInterpreter::*setLocalExtraParameter)(std::string_view adUnitId, std::string_view key, std::any value);
        const std::string& (Core::CorvaneData::*testAdUnit)() const;
        const std::string& (Core::CorvaneData::*multiMediationAdUnit)() const;
        const std::string& (Core::CorvaneData::*adUnit)() const;
        const std::string& (Core::CorvaneData::*headerBiddingSlot)() const;
        bool (*multipleMediation)();
        // The ad units whose header-bidding request this process has started.
        std::set<std::string>& (*initializedAmazonAdUnitIds)();
    };

    MaxFullscreenController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance, const Format& format);
    ~MaxFullscreenController() override;

    void RefreshAdUnitIds() override;

    const std::vector<std::string>& AdUnitIds() const { return _adUnitIds; }
    const std::string& LoadedAdUnitId() const { return _loadedAdUnitId; }

protected:
    bool InitializedInternal() override;
    void SetInitializationEventInternal(std::function<void()> onInitialized) override;
    void SetRequestEventsInternal() override;
    void SetEventsInternal() override;
    void UnsetRequestEventsInternal() override;
    void UnsetEventsInternal() override;
    void RequestInternal() override;
    bool IsReadyInternal() override;
    void ShowInternal() override;
    void SetCeilingInternal(double ceiling) override;
    void SetFloorInternal(double floor) override;
    float GetRetryIntervalInternal() override;

    // The kind's handlers of the SDK's display callbacks.
    virtual void OnDisplayed(const Platform::Services::MediationCallback& callback) = 0;
    virtual void OnHidden(const Platform::Services::MediationCallback& callback) = 0;
    virtual void OnDisplayFailed(const Platform::Services::MediationCallback& callback) = 0;
    // Subscribes the kind's further SDK events into `events` (none unless the kind has some).
    virtual void SubscribeMoreEvents(std::vector<int>& events);

    BaseMaxInterpreter& Instance() const { return *_instance; }
    // The network of the callback's ad; empty without ad information.
    static std::string NetworkName(const Platform::Services::MediationCallback& callback);

private:
    const std::string& ActiveUnit() const;
    void OnLoaded(const Platform::Services::MediationCallback& callback);
    void OnLoadFailed(const Platform::Services::MediationCallback& callback);
    void OnClicked(const Platform::Services::MediationCallback& callback);
    void OnImpression(const Platform::Services::MediationCallback& callback);

    BaseMaxInterpreter* _instance;
    BaseAmazonInterpreter* _amazonInstance;
    Format _format;
    std::vector<std::string> _adUnitIds;
    std::string _loadedAdUnitId;
    std::string _amazonAdUnitId;
    std::vector<int> _requestEvents;
    std::vector<int> _events;
    std::vector<int> _initializationEvents;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

extern template class MaxFullscreenController<BaseInterstitialController>;
extern template class MaxFullscreenController<BaseRewardedController>;

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
