#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/ads/AdType.h"

namespace Lanmere::Corvane::Monetization {

// The price band of one ad type's requests, read from "CRV_flow_" + the lower-cased type name
// ("CRV_flow_banner", "CRV_flow_inter", "CRV_flow_rewarded"). Times come in minutes remotely and
// are kept in seconds. A key the remote record lacks keeps its default, so that a record giving only
// the floor factors does not shorten the periods to nothing; floor_factors has no default (empty).
class FlowConfig {
public:
    static constexpr float DEFAULT_CEILING_FACTOR = 5.0f;
    static constexpr float DEFAULT_MINIMUM_CEILING = 0.25f;
    static constexpr float DEFAULT_OUT_SESSION_MINUTES = 120.0f;
    static constexpr float DEFAULT_IN_SESSION_MINUTES = 60.0f;

    FlowConfig() = default;
    // The remote record of the type, or the defaults when it is absent or unreadable.
    static FlowConfig ForAdType(AdType adType);
    static std::string RemoteKey(AdType adType);

    float GetCeilingFactor() const { return _ceilingFactor; }
    float GetMinimumCeiling() const { return _minimumCeiling; }
    // Whole seconds, truncated.
    std::int64_t GetOutSessionTimeLimit() const { return static_cast<std::int64_t>(_outSessionTimeLimit); }
    std::int64_t GetInSessionTimeLimit() const { return static_cast<std::int64_t>(_inSessionTimeLimit); }
    const std::map<std::string, std::int32_t>& GetNetworkHardCaps() const { return _networkHardCaps; }
    // 0 for a network without a cap.
    std::int32_t GetNetworkHardCapForNetwork(std::string_view network) const;
    // The floor factor after `index` consecutive failures; 0 beyond the waterfall.
    float GetMinimumFloorFactorForIndex(std::int32_t index) const;
    const std::vector<float>& FloorFactors() const { return _floorFactors; }
    // The out-of-session limit exactly as kept (seconds, not truncated).
    float OutSessionTimeLimitSeconds() const { return _outSessionTimeLimit; }

private:
    float _ceilingFactor = DEFAULT_CEILING_FACTOR;
    float _minimumCeiling = DEFAULT_MINIMUM_CEILING;
    float _outSessionTimeLimit = DEFAULT_OUT_SESSION_MINUTES * 60.0f;
    float _inSessionTimeLimit = DEFAULT_IN_SESSION_MINUTES * 60.0f;
    std::map<std::string, std::int32_t> _networkHardCaps;
    std::vector<float> _floorFactors;
};

// One loaded ad as the flow keeps it until it is shown.
struct FlowFillData {
    std::string ID;
    std::string Network;
    double ECPM = 0;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("ID", ID);
        v("Network", Network);
        v("ECPM", ECPM);
    }
};

// Steers the floor and the ceiling of one ad type's requests. After each fill the floor is a factor
// of the best ad held and the ceiling a multiple of it; consecutive failures walk the floor down the
// factors, and once they are spent the ceiling is lifted. The highest fill of each period of play is
// kept across sessions (at most 11 periods, oldest first) and a returning player's ceiling starts from
// their mean; an absence shorter than the out-of-session limit continues the period. The flow answers
// only through the setters its controller gives, each called guarded. Stored under
// "CRV.FlowFillData.<type>", "CRV.FlowTime.<type>" and "CRV.FlowECPM.<type>" at every pause, read
// again at every resume. eCPM values are per thousand impressions (a per-impression revenue × 1000);
// times are whole seconds since 1970. Main thread.
class FlowController {
public:
    using DoubleSetter = Listener<void(double)>;
    using BoolSetter = Listener<void(bool)>;

    static constexpr double CEILING_ECPM_RESET_VALUE = 1000;
    static constexpr std::size_t MAX_STORED_PERIODS = 11;
    static constexpr std::string_view FILL_DATA_PREF_PREFIX = "CRV.FlowFillData.";
    static constexpr std::string_view TIME_PREF_PREFIX = "CRV.FlowTime.";
    static constexpr std::string_view ECPM_PREF_PREFIX = "CRV.FlowECPM.";

    // The interstitial and rewarded controllers give no manual-flow setter.
    FlowController(AdType adType, DoubleSetter ceilingSetter, DoubleSetter floorSetter, BoolSetter manualFlowSetter = {});
    ~FlowController();
    FlowController(const FlowController&) = delete;
    FlowController& operator=(const FlowController&) = delete;

    // An ad was loaded; the revenue is per impression.
    void OnAdLoaded(std::string_view adId, std::string_view network, double revenue);
    // `failCount` consecutive loads failed (1 for the first).
    void OnAdFailedToLoad(std::int32_t failCount);
    // The ad was shown or failed to play: it is held no longer.
    void OnAdShown(std::string_view adId);

    // The first floor factor is above 0 (the banner's automatic refresh is off while it holds).
    bool FloorStepIsActive() const;
    double GetCeilingReferenceECPM() const { return _ceilingReferenceECPM; }

    // What the flow keeps (tests, the admin panel).
    const FlowConfig& Config() const { return _flowConfig; }
    const std::vector<double>& MaxFillData() const { return _maxFillData; }
    double AverageMaxFillECPM() const { return _averageMaxFillECPM; }
    double FloorReferenceECPM() const { return _floorReferenceECPM; }
    const std::map<std::string, FlowFillData>& FilledAdData() const { return _filledAdData; }
    const std::map<std::string, std::int32_t>& NetworkRequestCounts() const { return _networkRequestCounts; }
    const std::string& LogTag() const { return _logTag; }

    // The pause callback: saving on pause, loading again on resume.
    void OnPauseChanged(bool paused);
    void SaveLatestData();
    void LoadLatestData();

private:
    void SetFlowConfig();
    void OnFirstFetch(bool succeeded);
    void SetCeiling(double ecpm);
    void SetFloor(double ecpm, std::int32_t index);
    void RegisterFill(double ecpm);
    double HistoryMean() const;
    std::string HistoryText() const;

    FlowConfig _flowConfig;
    std::int64_t _timeStamp = 0;
    std::int64_t _initTime = 0;
    double _averageMaxFillECPM = CEILING_ECPM_RESET_VALUE;
    double _ceilingReferenceECPM = CEILING_ECPM_RESET_VALUE;
    double _floorReferenceECPM = 0;
    double _floorECPMFactor = 0;
    bool _firstFillRegistered = false;
    std::vector<double> _maxFillData;
    std::map<std::string, std::int32_t> _networkRequestCounts;
    std::map<std::string, FlowFillData> _filledAdData;
    AdType _adType;
    std::string _logTag;
    std::string _ecpmPrefKey;
    std::string _timePrefKey;
    std::string _maxFillDataPrefKey;
    DoubleSetter _ceilingSetter;
    DoubleSetter _floorSetter;
    BoolSetter _manualFlowSetter;
    bool _followsFirstFetch = false;
};

}  // namespace Lanmere::Corvane::Monetization
