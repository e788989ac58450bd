#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation SDK's fixed banner positions.
enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };

// Every call the primary mediation adapter makes into its SDK, so that the adapter builds and runs
// without the SDK: the platform's implementation forwards them, the placeholder answers neutrally.
// Ad unit ids, keys, placements and values are texts unless said; a local extra parameter's value
// is an object the SDK takes as it is. Main thread.
class BaseMaxInterpreter {
public:
    virtual ~BaseMaxInterpreter() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void OpenTestPanel() = 0;
    // SDK-wide.
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position, std::string_view placement) = 0;
    // At a point in density-independent units.
    virtual void CreateBanner(std::string_view adUnitId, float x, float y, std::string_view placement) = 0;
    virtual void DestroyBanner(std::string_view adUnitId) = 0;
    virtual void LoadBanner(std::string_view adUnitId) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
    virtual void SetBannerWidth(std::string_view adUnitId, int width) = 0;
    virtual void SetBannerAutoRefresh(std::string_view adUnitId, bool enabled) = 0;
    virtual void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) = 0;
    virtual void SetBannerLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::any value) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) = 0;
    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual void ShowInterstitial(std::string_view adUnitId, std::string_view placement, std::string_view customData) = 0;
    virtual void SetInterstitialExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) = 0;
    virtual void SetInterstitialLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::any value) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) = 0;
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement, std::string_view customData) = 0;
    virtual void SetRewardedAdExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) = 0;
    virtual void SetRewardedAdLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::any value) = 0;
    virtual void DelayedCloseFullscreenAd(int seconds) = 0;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
