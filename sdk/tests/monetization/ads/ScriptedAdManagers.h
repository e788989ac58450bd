/*
 * Test doubles for the ad manager interface that take the place of the real managers in the global
 * type registry. A scripted manager hands out its own component members, counts the loads,
 * initialisations and test panels asked of it, and can be told to throw on a load. The two
 * Register functions first make sure that no real manager holds either adapter name, then add a
 * scripted class. The registry and the RegistersAdManagers flag are global, so the change outlives
 * a test until RestoreTypeRegistry rebuilds both.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/mediation/MediationRegistration.h"

namespace Lanmere::Corvane::Monetization::ScriptedAds {

// Components whose loaded eCPM a test sets.
struct ScriptedBanner final : Internal::IBannerController {
    double ecpm = 0;
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return ecpm; }
    bool OnScreen() const override { return false; }
    void Create() override {}
    void Destroy() override {}
    void Show() override {}
    void Hide() override {}
};

struct ScriptedInterstitial final : Internal::IInterstitialController {
    double ecpm = 0;
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return ecpm; }
    AdAttemptResult CanShow(const AdConditionModifier&) override { return AdAttemptResult::Success; }
    // The callback runs before Show returns, and the eCPM plays no part: a show succeeds even at
    // ecpm 0, when IsReady is false.
    void Show(const GameData::ScreenInternal&, std::string_view, Callback callback, const AdConditionModifier&) override {
        if (callback) callback(AdAttemptResult::Success);
    }
    void SkipNextBgInter(bool) override {}
    void SetBGInterScreenActive(bool) override {}
    // Readiness follows from the price a test sets. The initial 0 means no ad, while 0.01 is
    // already enough.
    bool IsReady() const override { return ecpm > 0; }
    float TimeSinceLastImpression() const override { return 0; }
};

struct ScriptedRewarded final : Internal::IRewardedController {
    double ecpm = 0;
    void Activate() override {}
    void Deactivate() override {}
    double LoadedAdEcpm() const override { return ecpm; }
    void Show(const GameData::ScreenInternal&, std::string_view, Callback callback) override {
        if (callback) callback(RewardedAttemptResult::Success);
    }
    bool IsReady() const override { return ecpm > 0; }
    float TimeSinceLastImpression() const override { return 0; }
};

// An ad manager that counts what the facade asks of it; a load may be told to throw.
class ScriptedAdManager : public Internal::IAdManager {
public:
    // The getters below return pointers to these members, so callers don't own them and they are
    // valid only as long as the manager lives.
    ScriptedBanner banner;
    ScriptedInterstitial interstitial;
    ScriptedRewarded rewarded;
    int bannerLoads = 0;
    int interstitialLoads = 0;
    int rewardedLoads = 0;
    int initializations = 0;
    int testPanels = 0;
    // Applies to all three kinds of load, but not to the Activate calls or InitializeSDK.
    bool failLoads = false;

    Internal::IBannerController* Banner() override { return &banner; }
    Internal::IInterstitialController* Interstitial() override { return &interstitial; }
    Internal::IRewardedController* RewardedVideo() override { return &rewarded; }
    void LoadBannerComponent() override { Load(bannerLoads); }
    void LoadInterstitialComponent() override { Load(interstitialLoads); }
    void LoadRewardedComponent() override { Load(rewardedLoads); }
    void InitializeSDK() override { ++initializations; }
    bool ActivateBannerComponent() override { return true; }
    bool ActivateInterstitialComponent() override { return true; }
    bool ActivateRewardedVideoComponent() override { return true; }
    void OpenTestPanel() override { ++testPanels; }

private:
    void Load(int& count) {
        // Counted before the throw, so a failed load still shows up: two banner loads with
        // failLoads set leave bannerLoads at 2.
        ++count;
        if (failLoads) throw std::runtime_error("load failed");
    }
};

// The two mediation adapters as the facade finds them: by class and module name.
class ScriptedMaxManager final : public ScriptedAdManager {
public:
    // WithoutRealAdManagers looks the registry up by this name to tell who holds it.
    static constexpr std::string_view SystemTypeName = "Lanmere.Corvane.Monetization.Internal.Max.MaxAdManager";
};
class ScriptedAdmobManager final : public ScriptedAdManager {
public:
    static constexpr std::string_view SystemTypeName = "Lanmere.Corvane.Monetization.Internal.Admob.AdmobAdManager";
};

// The registry of the test main without the real ad managers, whose names the scripted ones take.
inline void WithoutRealAdManagers() {
    auto& registry = Platform::TypeRegistry::Global();
    // A name is held by a real manager only if it is found and its type info is another object
    // than the scripted one's. The comparison is by address.
    const auto real = [&](std::string_view name, const Platform::TypeInfo& scripted) {
        const Platform::TypeInfo* type = registry.Find(name);
        return type != nullptr && type != &scripted;
    };
    // With no real manager in place the registry is left alone. This lets a test register both
    // adapters: the second call finds the scripted first one and does not clear it away.
    if (!real(ScriptedMaxManager::SystemTypeName, Platform::TypeOf<ScriptedMaxManager>()) &&
        !real(ScriptedAdmobManager::SystemTypeName, Platform::TypeOf<ScriptedAdmobManager>())) {
        return;
    }
    // Turned off before the types are registered again, because the rebuild after Clear would
    // otherwise bring the real managers back.
    RegistersAdManagers() = false;
    registry.Clear();
    Platform::RegisterTypes(registry);
    Lanmere::Corvane::RegisterTypes(registry);
}

inline void RegisterScriptedMax() {
    // Has to come before Add: the names are shared, and a Clear afterwards would drop the scripted
    // type too.
    WithoutRealAdManagers();
    Platform::TypeRegistry::Global().Add<ScriptedMaxManager, Internal::IAdManager>("Corvane.Mediation.Max.Core");
}
inline void RegisterScriptedAdmob() {
    WithoutRealAdManagers();
    Platform::TypeRegistry::Global().Add<ScriptedAdmobManager, Internal::IAdManager>("Corvane.Mediation.Admob.Core");
}

// The registry as the test main left it: the scripted adapters are gone, the real ones back.
inline void RestoreTypeRegistry() {
    auto& registry = Platform::TypeRegistry::Global();
    // Turned on before the rebuild, the reverse of WithoutRealAdManagers. The clearing here is
    // unconditional, so it also removes other types that a test added.
    RegistersAdManagers() = true;
    registry.Clear();
    Platform::RegisterTypes(registry);
    Lanmere::Corvane::RegisterTypes(registry);
}

}  // namespace Lanmere::Corvane::Monetization::ScriptedAds
