// The ads facade's two costs: Ads::Interstitial, the per-call selection over three active mediation
// rules (each rule's level and days tests, then the loaded eCPM × multiplier of two mediations), and
// Ads::InitAdManagers, a full rebuild of the wrappers from a remote rule set of three rules per ad
// type (the record read from the last-fetch cache and parsed, the rules checked, the ad units
// validated, the wrappers made anew and every manager's components reloaded). The two mediations
// are scripted managers that hold a loaded eCPM and do nothing on a load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/MediationRule.h"
#include "sdk/monetization/mediation/MediationRegistration.h"

namespace {

namespace Ads = Lanmere::Corvane::Monetization;
namespace AdsInternal = Lanmere::Corvane::Monetization::Internal;

// The price in ecpm is the only value a benchmark sets; the other answers are constant, so a timed
// selection pays for the facade's own work plus trivial virtual calls. It starts at 0 and stays
// there until AdsApp writes it.
struct BenchInterstitial final : AdsInternal::IInterstitialController {
    double ecpm = 0;
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return ecpm; }
    Ads::AdAttemptResult CanShow(const Ads::AdConditionModifier&) override { return Ads::AdAttemptResult::Success; }
    // The callback is dropped without being called, so code that waits for an ad to finish would
    // wait without end on this controller.
    void Show(const Lanmere::Corvane::GameData::ScreenInternal&, std::string_view, Callback,
              const Ads::AdConditionModifier&) override {}
    void SkipNextBgInter(bool) override {}
    void SetBGInterScreenActive(bool) override {}
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override { return 0; }
};

// Banners hold no price and are not on screen, so they add nothing to measure beyond the calls
// themselves.
struct BenchBanner final : AdsInternal::IBannerController {
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override { return false; }
    void Create() override {}
    void Destroy() override {}
    void Show() override {}
    void Hide() override {}
};

struct BenchRewarded final : AdsInternal::IRewardedController {
    void Activate() override {}
    void Deactivate() override {}
    // A fixed price of 1 means that a rewarded rule's eCPM × multiplier equals its multiplier: 1,
    // 2 and 1.5 for the three rules in kRules.
    double LoadedAdEcpm() const override { return 1; }
    void Show(const Lanmere::Corvane::GameData::ScreenInternal&, std::string_view, Callback) override {}
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override { return 0; }
};

// The three controllers are plain members, so the pointers handed out by Banner, Interstitial and
// RewardedVideo are not owned by the caller and hold only while the manager lives. Each activation
// reports success at once, and the load methods do nothing, so a rebuild is timed without any SDK
// or network work.
class BenchAdManager : public AdsInternal::IAdManager {
public:
    BenchBanner banner;
    BenchInterstitial interstitial;
    BenchRewarded rewarded;
    AdsInternal::IBannerController* Banner() override { return &banner; }
    AdsInternal::IInterstitialController* Interstitial() override { return &interstitial; }
    AdsInternal::IRewardedController* RewardedVideo() override { return &rewarded; }
    void LoadBannerComponent() override {}
    void LoadInterstitialComponent() override {}
    void LoadRewardedComponent() override {}
    void InitializeSDK() override {}
    bool ActivateBannerComponent() override { return true; }
    bool ActivateInterstitialComponent() override { return true; }
    bool ActivateRewardedVideoComponent() override { return true; }
    void OpenTestPanel() override {}
};

// The two final classes share all behaviour and differ only in the type name, which lets the
// rules' "max" and "admob" lead to two separate objects with their own prices.
class BenchMaxManager final : public BenchAdManager {
public:
    static constexpr std::string_view SystemTypeName = "Lanmere.Corvane.Monetization.Internal.Max.MaxAdManager";
};
class BenchAdmobManager final : public BenchAdManager {
public:
    static constexpr std::string_view SystemTypeName = "Lanmere.Corvane.Monetization.Internal.Admob.AdmobAdManager";
};

// Three rules per type, all active at level 60: max unlimited, admob × 2 up to level 100, admob × 1.5
// from level 10.
constexpr std::string_view kRules = R"({"BannerRules":[{"mediationName":"max"}],)"
                                    R"("InterstitialRules":[{"mediationName":"max"},)"
                                    R"({"mediationName":"admob","levelInterval":"-100","multiplier":2},)"
                                    R"({"mediationName":"admob","levelInterval":"10-","multiplier":1.5}],)"
                                    R"("RewardedRules":[{"mediationName":"max"},)"
                                    R"({"mediationName":"admob","levelInterval":"-100","multiplier":2},)"
                                    R"({"mediationName":"admob","levelInterval":"10-","multiplier":1.5}]})";

// An application on the manual clock with both mediations in the build, their multi-mediation ad
// units configured and the rule set in the last-fetch cache, rebuilt once.
class AdsApp {
public:
    // The order of the steps matters: types first, then a cleared state, the application, the ad
    // units, the player's level and the cached rules, and only then InitAdManagers, which works
    // from all of them. The prices come last because the managers are fetched by name once they
    // have been built.
    AdsApp() {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        // The bench's managers take the adapters' names.
        Lanmere::Corvane::Monetization::RegistersAdManagers() = false;
        Lanmere::Corvane::RegisterTypes(registry);
        registry.Add<BenchMaxManager, AdsInternal::IAdManager>("Corvane.Mediation.Max.Core");
        registry.Add<BenchAdmobManager, AdsInternal::IAdManager>("Corvane.Mediation.Admob.Core");
        // The facade, the data and the remote config are static state shared by the whole process,
        // and each benchmark function makes its own AdsApp. Clearing them first keeps one run's
        // rules and managers out of the next.
        Reset();
        Platform::Engine::ApplicationSettings settings;
        settings.DataPath = std::filesystem::temp_directory_path() / "sovi-ads-bench";
        // On the manual clock time moves only through Step, so the single step below is all the
        // application time that passes during a run.
        settings.Clock = Platform::Engine::ClockMode::Manual;
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        app_->Step(1.0 / 60.0);
        auto data = std::make_unique<Lanmere::Corvane::Core::CorvaneData>();
        // Android and iOS get the same ids, so the rule set meets configured ad units whichever of
        // the two the SDK looks up. The max and admob ids differ, which keeps the two mediations'
        // units apart.
        data->ApplovinAndroidInterstitialMultiMediationAdUnitId = "max-inter";
        data->ApplovinAndroidRewardedMultiMediationAdUnitId = "max-rewarded";
        data->ApplovinIOSInterstitialMultiMediationAdUnitId = "max-inter";
        data->ApplovinIOSRewardedMultiMediationAdUnitId = "max-rewarded";
        data->AdMobAndroidInterstitialMultiMediationAdUnitId = "admob-inter";
        data->AdMobAndroidRewardedMultiMediationAdUnitId = "admob-rewarded";
        data->AdMobIOSInterstitialMultiMediationAdUnitId = "admob-inter";
        data->AdMobIOSRewardedMultiMediationAdUnitId = "admob-rewarded";
        Lanmere::Corvane::Core::CorvaneData::SetInstanceForTests(std::move(data));
        // Level 60 lies inside both "-100" and "10-", so neither admob rule drops out on its level
        // test. At 5 the "10-" rule would be inactive, and at 150 the "-100" rule.
        app_->Preferences().SetInt(Lanmere::Corvane::Core::UserData::PROGRESS_KEY, 60);
        // The rule set must be in the cache before InitAdManagers runs, since the rebuild reads it
        // from there.
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            std::string(Ads::MediationConfig::RC_KEY), std::string(kRules));
        Ads::Ads::InitAdManagers();
        // The reference form of dynamic_cast throws std::bad_cast if the facade returns some other
        // manager, so a wrong registration stops the run instead of giving a false time. With
        // these prices the interstitial products are 3.0 × 1 = 3.0, 1.6 × 2 = 3.2 and 1.6 × 1.5 =
        // 2.4: admob leads through its first rule although max has the higher raw price.
        dynamic_cast<BenchAdManager&>(Ads::Ads::GetAdManager("max")).interstitial.ecpm = 3.0;
        dynamic_cast<BenchAdManager&>(Ads::Ads::GetAdManager("admob")).interstitial.ecpm = 1.6;
    }
    // The application goes first, while the static state it may still use on shutdown exists;
    // Reset clears that state afterwards.
    ~AdsApp() {
        app_.reset();
        Reset();
    }

private:
    static void Reset() {
        Ads::Ads::ResetForTests();
        Lanmere::Corvane::Core::CorvaneData::ResetInstance();
        Lanmere::Corvane::GameData::RemoteConfigManager::ResetInstance();
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::ResetForTests();
    }

    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_AdsInterstitialThreeActiveRules(benchmark::State& state) {
    AdsApp app;
    // The check stands before the loop because a lost rule or a null result would make the
    // selection look cheaper than it is. After SkipWithError the function returns without entering
    // the timed loop.
    if (Ads::Ads::InterstitialRuleCount() != 3 || Ads::Ads::Interstitial() == nullptr) {
        state.SkipWithError("the three interstitial rules are not in place");
        return;
    }
    // DoNotOptimize keeps the returned pointer in use, so the compiler can't discard the call as
    // having no effect.
    for (auto _ : state) benchmark::DoNotOptimize(Ads::Ads::Interstitial());
}
BENCHMARK(BM_AdsInterstitialThreeActiveRules);

// The AdsApp constructor has already built the wrappers once outside the timing, so each iteration
// measures replacing an existing set, not a first start. The rule count is checked after the loop,
// and a wrong count marks the whole run as failed.
void BM_AdsRebuildFromRemoteRules(benchmark::State& state) {
    AdsApp app;
    for (auto _ : state) Ads::Ads::InitAdManagers();
    if (Ads::Ads::RewardedRuleCount() != 3) state.SkipWithError("the rebuild did not keep the three rewarded rules");
}
BENCHMARK(BM_AdsRebuildFromRemoteRules);

}  // namespace
