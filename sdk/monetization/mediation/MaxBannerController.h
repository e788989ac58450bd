#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/monetization/ads/BaseBannerController.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"
#include "sdk/monetization/mediation/BaseMaxInterpreter.h"

namespace Platform::Services {
struct MediationCallback;
}

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation SDK's banner controller: makes the banner of the active ad unit at the
// bottom centre or, when the banner configuration shifts it, at a point a random whole number of
// units off the centre, sized to the safe width when adaptive (else 728 on tablets, 320 otherwise);
// shows, hides and destroys the loaded one; carries the flow's floor and ceiling, the refresh rate
// and the manual flow (no automatic retries, precaching or refresh) to the SDK as the unit's extra
// parameters; hands the SDK's banner callbacks to the base; and starts one header-bidding request
// per ad unit and process (the leaderboard slot on tablets when one is configured). Main thread.
class MaxBannerController final : public BaseBannerController {
public:
    static constexpr int HEADER_BIDDING_WAITS = 5;

    // Where a shifted banner stands, in density-independent units.
    struct Placement {
        float x = 0;
        float y = 0;
        int width = 0;
    };

    MaxBannerController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance);
    ~MaxBannerController() override;

    void RefreshAdUnitIds() override;

    const std::vector<std::string>& AdUnitIds() const { return _adUnitIds; }
    const std::string& LoadedAdUnitId() const { return _loadedAdUnitId; }
    static std::set<std::string>& InitializedAmazonAdUnitIds();

    // A raw shift of whole units brought to the density: rounded to the nearest whole number, halves
    // to the even neighbour.
    static int ShiftOffset(int rawShift, float density);
    // The shifted banner's point and width for a raw shift.
    static Placement ShiftedPlacement(int rawShift);

protected:
    bool InitializedInternal() override;
    void SetInitializationEventInternal(std::function<void()> onInitialized) override;
    void SetEventsInternal() override;
    void UnsetEventsInternal() override;
    void CreateInternal() override;
    void DestroyInternal() override;
    void LoadInternal() override;
    void ShowInternal() override;
    void HideInternal() override;
    void SetCeilingInternal(double ceiling) override;
    void SetFloorInternal(double floor) override;
    void SetManualFlowInternal(bool manual) override;
    float GetRetryIntervalInternal() override;
    void SetRefreshRateInternal(std::int32_t seconds) override;

private:
    const std::string& ActiveUnit() const;
    void ApplyAdaptiveSetting();
    void OnLoaded(const Platform::Services::MediationCallback& callback);
    void OnImpression(const Platform::Services::MediationCallback& callback);

    BaseMaxInterpreter* _instance;
    BaseAmazonInterpreter* _amazonInstance;
    std::string _amazonAdUnitId;
    std::vector<std::string> _adUnitIds;
    std::string _loadedAdUnitId;
    bool _manualFlow = false;
    std::vector<int> _events;
    std::vector<int> _initializationEvents;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
