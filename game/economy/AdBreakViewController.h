#pragma once

#include <memory>
#include <string>

#include "game/shell/events/AdBreakEvent.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "sdk/monetization/ads/AdAttemptResult.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class AdBreakView;
class AdController;
class ColorProvider;
class LootChestInventory;
class MonoActionService;
class PlayerInventory;
struct NoAdConfig;

// The ad break: every full-screen ad goes through it. AdBreakEvent opens the popup at once on top;
// one second after it starts opening it closes and asks AdController for the event's kind of ad
// (interstitial, rewarded, rewarded interstitial) for the event's screen. A rewarded result goes
// back unchanged. After an interstitial, shown or not, the day's first-ad reward is granted once
// per calendar day of the game clock ("DailyFirstAdRewardDate" holds the day key, "5-3-2025"),
// when first_ad_reward_parameters is active with rewards: the session count goes to
// AdsSeenSession, 1 to AdsSeen, the goods (positive amounts of kinds with an item) to the loot chest
// and the claim popup "AfterFirstAdTitle" opens on top; the caller hears the result when it (and the
// no-ads popup that follows it unless the level flow shows that popup before the ad) has closed. On
// a later interstitial of the same day, while recurring_no_ads_popup_config is on and AdsSeen is at
// most its PopupOpenCount, AdsSeen grows by 1 and the no-ads popup comes before the result. Coming
// back from the background restores the time scale to 1 and the audio. A failing result callback is
// logged and the flow goes on. A service of the game and menu scenes, eager; main thread only.
class AdBreakViewController final : public BasePopupViewController<AdBreakView> {
    using Base = BasePopupViewController<AdBreakView>;

public:
    static constexpr const char* DAILY_FIRST_AD_REWARD_DATE_KEY = "DailyFirstAdRewardDate";
    static constexpr const char* FIRST_AD_REWARD_TITLE = "AfterFirstAdTitle";
    static constexpr const char* FIRST_AD_REWARD_REASON = "FirstAdReward";
    static constexpr const char* ADS_SEEN_REASON = "AdsSeen";
    static constexpr const char* ADS_SEEN_SESSION_REASON = "AdsSeenSession";
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr float FADE_OUT_DURATION = 0.25f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    void OnAnimationEnd();
    void OnInterstitialResult(Lanmere::Corvane::Monetization::AdAttemptResult result);
    void OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult result);
    // Time scale back to 1 and the audio listener unpaused.
    static void RestoreGameState();

    const AdBreakEvent& CurrentEvent() const { return _event; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::None; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override;
    void OnBuild() override;

private:
    void OnAdBreak(const AdBreakEvent& event);
    void OnApplicationPause(bool paused);
    void OnNoAdConfigFetched();
    void PassInterResult(Lanmere::Corvane::Monetization::AdAttemptResult result);
    void AskNoAdPopup(Lanmere::Corvane::Monetization::AdAttemptResult result);

    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    MonoActionService* _monoActionService = nullptr;
    AdController* _adController = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    AdBreakEvent _event;
    std::shared_ptr<NoAdConfig> _noAdConfig;
};

}  // namespace Game
