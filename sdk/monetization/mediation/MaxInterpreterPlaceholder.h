/*
 * Gives the controllers an object to call where there is no SDK behind the interface. Questions
 * have fixed answers, and commands drop their arguments without keeping them. No method here
 * raises an SDK event, so neither a load nor a show is followed by a callback from this class. The
 * base locator of the Max namespace answers it as the default, and the Android locator overrides
 * that choice.
 */
#pragma once

#include "sdk/monetization/mediation/BaseMaxInterpreter.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation SDK's interpreter where the platform has none: every call does nothing; the
// SDK counts as initialised (the controllers start at once and never wait) and no ad is ever ready
// (the controllers answer their no-fill codes).
class MaxInterpreterPlaceholder final : public BaseMaxInterpreter {
public:
    void SetHasUserConsent(bool) override {}
    void SetSdkKey(std::string_view) override {}
    void SetMuted(bool) override {}
    void InitializeSdk(const std::vector<std::string>&) override {}
    // InitializeSdk is empty, so nothing here could later turn a false into true: a caller waiting
    // for the start-up would wait for good.
    bool IsInitialized() override { return true; }
    void SetCreativeDebuggerEnabled(bool) override {}
    void SetVerboseLogging(bool) override {}
    void OpenTestPanel() override {}
    void SetExtraParameter(std::string_view, std::string_view) override {}
    void CreateBanner(std::string_view, BannerPosition, std::string_view) override {}
    void CreateBanner(std::string_view, float, float, std::string_view) override {}
    void DestroyBanner(std::string_view) override {}
    void LoadBanner(std::string_view) override {}
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}
    void SetBannerWidth(std::string_view, int) override {}
    void SetBannerAutoRefresh(std::string_view, bool) override {}
    void SetBannerExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    void SetBannerLocalExtraParameter(std::string_view, std::string_view, std::any) override {}
    // Stays false even after LoadInterstitial, and IsRewardedAdReady keeps to the same rule. A
    // true would send the caller on to a show that displays nothing and reports nothing back.
    bool IsInterstitialReady(std::string_view) override { return false; }
    void LoadInterstitial(std::string_view) override {}
    void ShowInterstitial(std::string_view, std::string_view, std::string_view) override {}
    void SetInterstitialExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    void SetInterstitialLocalExtraParameter(std::string_view, std::string_view, std::any) override {}
    bool IsRewardedAdReady(std::string_view) override { return false; }
    void LoadRewardedAd(std::string_view) override {}
    void ShowRewardedAd(std::string_view, std::string_view, std::string_view) override {}
    void SetRewardedAdExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    void SetRewardedAdLocalExtraParameter(std::string_view, std::string_view, std::any) override {}
    void DelayedCloseFullscreenAd(int) override {}
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
