#pragma once

#include <string_view>

#include "sdk/monetization/ads/AdComponents.h"

namespace Lanmere::Corvane::Monetization::Internal {

// Serves a rewarded request with whichever pays more: the facade's best interstitial when its eCPM
// beats the facade's best rewarded eCPM × the remote coefficient "CRV_rewardedinter_coefficient"
// (999 by default, so that in practice the interstitial serves only when no rewarded ad is ready),
// else the rewarded ad. An interstitial shown for it skips the level, cooldown and no-ads gates and
// leaves the cooldown as it was (the session cap and the level interval still apply), and answers 1
// when it is dismissed. The coefficient is read at construction and again when the first remote
// fetch completes. One instance for the process (Ads::RewardedInter). Main thread.
class RewardedInterController final : public IRewardedInter {
public:
    static constexpr std::string_view INTER_COEFFICIENT = "CRV_rewardedinter_coefficient";
    static constexpr float DEFAULT_INTER_COEFFICIENT = 999.0f;

    // Created on first use.
    static RewardedInterController& Instance();

    RewardedInterController();
    ~RewardedInterController() override;
    RewardedInterController(const RewardedInterController&) = delete;
    RewardedInterController& operator=(const RewardedInterController&) = delete;

    void Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) override;
    bool IsReady() const override;
    float TimeSinceLastImpression() const override;
    double LoadedAdEcpm() const override;
    // Reads the coefficient again.
    void SetInterstitialCoefficient();
    float InterCoefficient() const { return _interCoefficient; }
    // The interstitial pays more than the weighted rewarded ad.
    bool NextIsInterstitial() const;

private:
    float _interCoefficient = DEFAULT_INTER_COEFFICIENT;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
