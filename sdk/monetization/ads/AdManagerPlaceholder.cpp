#include "sdk/monetization/ads/AdManagerPlaceholder.h"

#include "platform/engine/Application.h"
#include "sdk/core/logging/Log.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

// Unscaled seconds since the app started; 0 without a running application.
float SinceStart() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->UnscaledTime()) : 0.0f;
}

class NeutralBanner final : public IBannerController {
public:
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override { return false; }
    void Create() override { NotInitialized(); }
    void Destroy() override { NotInitialized(); }
    void Show() override { NotInitialized(); }
    void Hide() override { NotInitialized(); }

private:
    static void NotInitialized() { Core::Log::Info("BNR", "Banner component is not initialized"); }
};

class NeutralInterstitial final : public IInterstitialController {
public:
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return 0; }
    AdAttemptResult CanShow(const AdConditionModifier&) override { return AdAttemptResult::NotReady; }
    void Show(const GameData::ScreenInternal&, std::string_view, Callback callback, const AdConditionModifier&) override {
        if (callback) callback(AdAttemptResult::NotReady);
    }
    void SkipNextBgInter(bool) override {}
    void SetBGInterScreenActive(bool) override {}
    bool IsReady() const override { return false; }
    float TimeSinceLastImpression() const override { return SinceStart(); }
};

class NeutralRewarded final : public IRewardedController {
public:
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return 0; }
    void Show(const GameData::ScreenInternal&, std::string_view, Callback callback) override {
        if (callback) callback(RewardedAttemptResult::NotReady);
    }
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override { return SinceStart(); }
};

}  // namespace

AdManagerPlaceholder::AdManagerPlaceholder() = default;
AdManagerPlaceholder::~AdManagerPlaceholder() = default;

void AdManagerPlaceholder::InitializeSDK() {
    if (initInvoked_) return;
    initInvoked_ = true;
    Core::Log::Info("ADS", "Ad manager placeholder initialized.");
}

bool AdManagerPlaceholder::ActivateBannerComponent() {
    banner_ = std::make_unique<NeutralBanner>();
    return true;
}

bool AdManagerPlaceholder::ActivateInterstitialComponent() {
    interstitial_ = std::make_unique<NeutralInterstitial>();
    return true;
}

bool AdManagerPlaceholder::ActivateRewardedVideoComponent() {
    rewarded_ = std::make_unique<NeutralRewarded>();
    return true;
}

}  // namespace Lanmere::Corvane::Monetization::Internal
