#pragma once

#include <string>

#include "sdk/monetization/ads/AdComponents.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The gating placeholders: components the ad manager base installs where the real controller must
// not run (no adapter, a no-ads user, Play Pass, too low a level, too few days, the first session).
// A placeholder never shows an ad; it answers at once with the code that names its reason, logs its
// message at Info level ("BNR", "INT", "RWD") and reports show attempts as a real controller does.
// Each is made fresh when installed and holds no state of its own. Main thread.

// Banner placeholders: never on screen, eCPM 0. The game's last create/destroy and show/hide
// requests while any banner placeholder is in place are kept (ManualDestroy, ManualHide), so that
// the real banner honours them when it takes over; with no request the banner starts hidden.
class BannerPlaceholder : public IBannerController {
public:
    static bool ManualDestroy;  // false until a Destroy
    static bool ManualHide;     // true until a Show

    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override { return false; }
    void Create() override;
    void Destroy() override;
    void Show() override;
    void Hide() override;

    virtual std::string Message() const { return "Banner component is not initialized"; }

    static void ResetForTests();
};

// A user without ads, or the admin forced ads off.
class BannerVipPlaceholder final : public BannerPlaceholder {
public:
    std::string Message() const override { return "Banner component is not initialized. (VIP)"; }
};

class BannerPlayPassPlaceholder final : public BannerPlaceholder {
public:
    std::string Message() const override { return "Banner component is not initialized. Play Pass is active"; }
};

// Names the days still missing and the banner's minimum level.
class BannerInsufficientDaysPlaceholder final : public BannerPlaceholder {
public:
    std::string Message() const override;
};

class BannerLLPlaceholder final : public BannerPlaceholder {
public:
    std::string Message() const override;
};

// Interstitial placeholders: never ready, eCPM 0, the time since the app started as the time since
// the last impression. CanShow answers the class's code whatever the modifier; Show logs, reports
// the attempt with that code and calls back with it.
class InterstitialPlaceholder : public IInterstitialController {
public:
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    AdAttemptResult CanShow(const AdConditionModifier& modifier) override;
    void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
              const AdConditionModifier& modifier) override;
    void SkipNextBgInter(bool skip) override;
    void SetBGInterScreenActive(bool active) override;
    bool IsReady() const override { return false; }
    float TimeSinceLastImpression() const override;

    virtual AdAttemptResult Code() const { return AdAttemptResult::NotReady; }
    virtual std::string Message() const { return "Component is not initialized"; }
    // The text Show logs; the message unless a class says more.
    virtual std::string ShowMessage() const { return Message(); }
};

class InterstitialFirstSessionPlaceholder final : public InterstitialPlaceholder {
public:
    AdAttemptResult Code() const override { return AdAttemptResult::NoAdFirstSession; }
    std::string Message() const override { return "Component is not initialized (First session)"; }
};

class InterstitialInsufficientDaysPlaceholder final : public InterstitialPlaceholder {
public:
    AdAttemptResult Code() const override { return AdAttemptResult::InsufficientDays; }
    std::string Message() const override { return "Component is not initialized. (Insufficient days since first open)"; }
    std::string ShowMessage() const override;
};

// Its Show also counts a low-level refusal in the admin statistics.
class InterstitialLLPlaceholder final : public InterstitialPlaceholder {
public:
    AdAttemptResult Code() const override { return AdAttemptResult::LowLevel; }
    std::string Message() const override;
    void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
              const AdConditionModifier& modifier) override;
};

class InterstitialPlayPassPlaceholder final : public InterstitialPlaceholder {
public:
    AdAttemptResult Code() const override { return AdAttemptResult::PlayPass; }
    std::string Message() const override { return "Component is not initialized. Play Pass is active"; }
};

// Rewarded placeholders: eCPM 0; Show logs, reports the attempt and calls back with the code. The
// plain one reads as ready (so that rewarded buttons stay live without an adapter); the Play Pass one
// does not.
class RewardedPlaceholder : public IRewardedController {
public:
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) override;
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override;

    virtual RewardedAttemptResult Code() const { return RewardedAttemptResult::NotReady; }
    virtual std::string Message() const { return "Component is not initialized"; }
};

class RewardedPlayPassPlaceholder final : public RewardedPlaceholder {
public:
    bool IsReady() const override { return false; }
    RewardedAttemptResult Code() const override { return RewardedAttemptResult::PlayPass; }
    std::string Message() const override { return "Component is not initialized. Play Pass is active"; }
};

}  // namespace Lanmere::Corvane::Monetization::Internal
