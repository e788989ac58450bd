#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bridge/BridgeTypes.h"
#include "framework/TandrelTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/analytics/ScreenInternal.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/MediationRule.h"

namespace Game::Tests {

namespace AdsProbeParts {

namespace Monetization = Lanmere::Corvane::Monetization;

// A banner that notes what the game asks of it and whether it is on screen.
struct RecordingBanner final : Monetization::Internal::IBannerController {
    int shows = 0;
    int hides = 0;
    bool onScreen = false;
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override { return onScreen; }
    void Create() override {}
    void Destroy() override {}
    void Show() override {
        ++shows;
        onScreen = true;
    }
    void Hide() override {
        ++hides;
        onScreen = false;
    }
};

// An interstitial whose check answers `canShow` and whose show notes the screen and reason and
// answers `result` at once (or keeps the callback when `answer` is false).
struct ScriptedInterstitial final : Monetization::Internal::IInterstitialController {
    Monetization::AdAttemptResult canShow = Monetization::AdAttemptResult::Success;
    Monetization::AdAttemptResult result = Monetization::AdAttemptResult::Success;
    bool answer = true;
    int checks = 0;
    std::vector<std::string> screens;
    std::vector<std::string> reasons;
    Callback pending;
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return 0; }
    Monetization::AdAttemptResult CanShow(const Monetization::AdConditionModifier&) override {
        ++checks;
        return canShow;
    }
    void Show(const Lanmere::Corvane::GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
              const Monetization::AdConditionModifier&) override {
        screens.push_back(screen.ToString());
        reasons.emplace_back(reason);
        if (answer && callback) {
            callback(result);
        } else {
            pending = std::move(callback);
        }
    }
    void SkipNextBgInter(bool) override {}
    void SetBGInterScreenActive(bool) override {}
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override { return 0; }
};

// Rewarded ads that note the screen and answer `result` at once.
struct ScriptedRewardedVideo final : Monetization::Internal::IRewardedController {
    Monetization::RewardedAttemptResult result = Monetization::RewardedAttemptResult::Success;
    std::vector<std::string> screens;
    bool ready = true;   // whether an ad is loaded
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return 0; }
    void Show(const Lanmere::Corvane::GameData::ScreenInternal& screen, std::string_view, Callback callback) override {
        screens.push_back(screen.ToString());
        if (callback) callback(result);
    }
    bool IsReady() const override { return ready; }
    float TimeSinceLastImpression() const override { return 0; }
};

struct ScriptedRewardedInter final : Monetization::Internal::IRewardedInter {
    Monetization::RewardedAttemptResult result = Monetization::RewardedAttemptResult::Success;
    std::vector<std::string> screens;
    void Show(const Lanmere::Corvane::GameData::ScreenInternal& screen, std::string_view, Callback callback) override {
        screens.push_back(screen.ToString());
        if (callback) callback(result);
    }
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override { return 0; }
    double LoadedAdEcpm() const override { return 0; }
};

// A mediation of its own ("probe"), as the facade finds it in the type registry.
class ProbeAdManager final : public Monetization::Internal::IAdManager {
public:
    static constexpr std::string_view SystemTypeName = "Lanmere.Corvane.Monetization.Internal.Probe.ProbeAdManager";

    RecordingBanner banner;
    ScriptedInterstitial interstitial;
    ScriptedRewardedVideo rewarded;

    Monetization::Internal::IBannerController* Banner() override { return &banner; }
    Monetization::Internal::IInterstitialController* Interstitial() override { return &interstitial; }
    Monetization::Internal::IRewardedController* RewardedVideo() override { return &rewarded; }
    void LoadBannerComponent() override {}
    void LoadInterstitialComponent() override {}
    void LoadRewardedComponent() override {}
    void InitializeSDK() override {}
    bool ActivateBannerComponent() override { return true; }
    bool ActivateInterstitialComponent() override { return true; }
    bool ActivateRewardedVideoComponent() override { return true; }
    void OpenTestPanel() override {}
};

}  // namespace AdsProbeParts

// The SDK's ad facade with one scripted mediation behind it, for game tests that watch what the game
// asks of the banner, the interstitial and the rewarded ads. Install() binds it (one unlimited rule
// of the probe's mediation for every ad type; the rewarded interstitial is set too); the probe's
// end takes the scripted mediation out of the type registry again, so that later tests find the
// build as it is. Make it a member of the fixture: the facade itself is reset by GameFixture.
class AdsProbe {
public:
    static constexpr const char* MEDIATION = "probe";

    AdsProbe() = default;
    AdsProbe(const AdsProbe&) = delete;
    AdsProbe& operator=(const AdsProbe&) = delete;
    ~AdsProbe() {
        if (!installed_) return;
        Lanmere::Corvane::Monetization::Ads::SetRewardedInter(nullptr);
        auto& registry = Platform::TypeRegistry::Global();
        registry.Clear();
        Platform::RegisterTypes(registry);
        Lanmere::Tandrel::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Lanmere::Tandrel::Corvane::RegisterTypes(registry);
        Game::RegisterTypes(registry);
    }

    void Install() {
        Platform::TypeRegistry::Global().Add<AdsProbeParts::ProbeAdManager,
                                             Lanmere::Corvane::Monetization::Internal::IAdManager>(
            "Corvane.Mediation.Probe.Core");
        installed_ = true;
        Lanmere::Corvane::Monetization::Ads::InitAdManagers(
            Lanmere::Corvane::Monetization::MediationConfig::GetSingleMediationConfig(MEDIATION));
        Lanmere::Corvane::Monetization::Ads::SetRewardedInter(&rewardedInter);
    }

    AdsProbeParts::ProbeAdManager& Manager() {
        return dynamic_cast<AdsProbeParts::ProbeAdManager&>(Lanmere::Corvane::Monetization::Ads::GetAdManager(MEDIATION));
    }
    AdsProbeParts::RecordingBanner& Banner() { return Manager().banner; }
    AdsProbeParts::ScriptedInterstitial& Interstitial() { return Manager().interstitial; }
    AdsProbeParts::ScriptedRewardedVideo& Rewarded() { return Manager().rewarded; }
    AdsProbeParts::ScriptedRewardedInter rewardedInter;

    // A remote record as if it had been fetched.
    static void Remote(std::string key, std::string value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key),
                                                                                            std::move(value));
    }

private:
    bool installed_ = false;
};

}  // namespace Game::Tests
