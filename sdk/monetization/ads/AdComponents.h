#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/analytics/ScreenInternal.h"
#include "sdk/monetization/ads/AdAttemptResult.h"
#include "sdk/monetization/ads/AdConditionModifier.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The interfaces the ad facade hands out and the ad managers implement. Game code sees ads only
// through them. Main thread.

// One ad component of an ad manager: a real controller or a gating placeholder.
class IAdComponent {
public:
    virtual ~IAdComponent() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // The eCPM in US dollars of the ad loaded and ready; 0 when none.
    virtual double LoadedAdEcpm() const = 0;
};

class IBannerController : public IAdComponent {
public:
    virtual bool OnScreen() const = 0;
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IInterstitialController : public IAdComponent {
public:
    using Callback = std::function<void(AdAttemptResult)>;

    virtual AdAttemptResult CanShow(const AdConditionModifier& modifier) = 0;
    // Calls back exactly once with the result, when a callback is given.
    virtual void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
                      const AdConditionModifier& modifier) = 0;
    virtual void SkipNextBgInter(bool skip) = 0;
    virtual void SetBGInterScreenActive(bool active) = 0;
    virtual bool IsReady() const = 0;
    // Seconds since the last impression.
    virtual float TimeSinceLastImpression() const = 0;
};

class IRewardedController : public IAdComponent {
public:
    using Callback = std::function<void(RewardedAttemptResult)>;

    virtual void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) = 0;
    virtual bool IsReady() const = 0;
    virtual float TimeSinceLastImpression() const = 0;
};

// The rewarded-interstitial controller: shows the interstitial or the rewarded ad, whichever pays.
// Not an ad component of any manager.
class IRewardedInter {
public:
    using Callback = std::function<void(RewardedAttemptResult)>;

    virtual ~IRewardedInter() = default;
    virtual void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) = 0;
    virtual bool IsReady() const = 0;
    virtual float TimeSinceLastImpression() const = 0;
    virtual double LoadedAdEcpm() const = 0;
};

// The ad manager of one mediation: always exposes one banner, one interstitial and one rewarded
// component (a real controller or a gating placeholder), and re-decides which on each load.
class IAdManager {
public:
    virtual ~IAdManager() = default;
    virtual IBannerController* Banner() = 0;
    virtual IInterstitialController* Interstitial() = 0;
    virtual IRewardedController* RewardedVideo() = 0;
    virtual void LoadBannerComponent() = 0;
    virtual void LoadInterstitialComponent() = 0;
    virtual void LoadRewardedComponent() = 0;
    virtual void InitializeSDK() = 0;
    virtual bool ActivateBannerComponent() = 0;
    virtual bool ActivateInterstitialComponent() = 0;
    virtual bool ActivateRewardedVideoComponent() = 0;
    virtual void OpenTestPanel() = 0;
};

// The manager's class name without "AdManager" ("Max", "Admob", "Placeholder"), as the ad logs
// name it: the registered class name of the manager's type, else the compiler's.
std::string AdManagerName(const IAdManager& manager);

}  // namespace Lanmere::Corvane::Monetization::Internal
