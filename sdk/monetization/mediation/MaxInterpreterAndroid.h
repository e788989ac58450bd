/*
 * Declares the Android end of the interpreter interface, so that the ad controllers hold a
 * BaseMaxInterpreter reference and need no platform code of their own. The Android locator of the
 * Max namespace answers this class by name, and the registry lists it under the Android module.
 * The interstitial and rewarded controllers pass pointers to the base's members, and a call
 * through such a pointer still lands in the overrides here.
 */
#pragma once

#include "sdk/monetization/mediation/BaseMaxInterpreter.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation SDK's interpreter on Android: each call goes one to one to the SDK's
// Android bridge. The test panel is the SDK's mediation debugger; a banner made with a placement
// gets it set; the automatic refresh is started or stopped; the delayed close does nothing there.
class MaxInterpreterAndroid final : public BaseMaxInterpreter {
public:
    void SetHasUserConsent(bool consent) override;
    void SetSdkKey(std::string_view sdkKey) override;
    void SetMuted(bool muted) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void SetVerboseLogging(bool enabled) override;
    void OpenTestPanel() override;
    void SetExtraParameter(std::string_view key, std::string_view value) override;
    // The overloads differ from the second argument on: a BannerPosition picks this one, while two
    // numbers such as 10 and 20 pick the next and convert to float.
    void CreateBanner(std::string_view adUnitId, BannerPosition position, std::string_view placement) override;
    void CreateBanner(std::string_view adUnitId, float x, float y, std::string_view placement) override;
    void DestroyBanner(std::string_view adUnitId) override;
    void LoadBanner(std::string_view adUnitId) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void SetBannerWidth(std::string_view adUnitId, int width) override;
    void SetBannerAutoRefresh(std::string_view adUnitId, bool enabled) override;
    void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) override;
    // std::any keeps the exact type it is given: a string literal goes in as const char*, not as
    // std::string, and an any_cast to another type fails. The string_view arguments own nothing,
    // so their text must stay alive for the whole call.
    void SetBannerLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::any value) override;
    bool IsInterstitialReady(std::string_view adUnitId) override;
    void LoadInterstitial(std::string_view adUnitId) override;
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement, std::string_view customData) override;
    void SetInterstitialExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) override;
    void SetInterstitialLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::any value) override;
    bool IsRewardedAdReady(std::string_view adUnitId) override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement, std::string_view customData) override;
    void SetRewardedAdExtraParameter(std::string_view adUnitId, std::string_view key, std::string_view value) override;
    void SetRewardedAdLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::any value) override;
    void DelayedCloseFullscreenAd(int seconds) override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
