/*
 * Starts the primary mediation SDK and the header-bidding add-on, builds the ad controllers, and
 * turns the SDK's paid and loaded events into analytics. Construction restores the stored
 * waterfall tests, obtains both interpreters and reads the test ad unit switch; InitializeSDK then
 * configures the SDK and subscribes to its events. From there each paid event fans out to the
 * reporting services, while each loaded event is compared with the remembered tests and stored and
 * logged only on a change. The controllers borrow the interpreters that this manager owns.
 */
#include "sdk/monetization/mediation/MaxAdManager.h"

#include <exception>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/services/MediationSdk.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/ModuleReflectionHelper.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/BaseInterstitialController.h"
#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/monetization/mediation/MaxBannerController.h"
#include "sdk/monetization/mediation/MaxInterstitialController.h"
#include "sdk/monetization/mediation/MaxRewardedController.h"
#include "sdk/monetization/privacy/GdprManager.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {
namespace {

constexpr std::string_view kTag = "ADS";
using Sdk = Platform::Services::MediationSdk;
using Platform::Services::MediationEvent;
using Platform::Services::MediationFormat;

// The types that have a preference key. The same list drives both the restoring of tests and the
// event subscriptions, so a type added here also needs cases in PrefKey and FormatOf.
constexpr AdType kTestedTypes[] = {AdType::Banner, AdType::Inter, AdType::Rewarded};

Platform::Engine::PreferenceStore& Prefs() { return Platform::Engine::Application::Current().Preferences(); }

// Any type besides Banner and Rewarded, RewardedInter included, maps to Interstitial.
MediationFormat FormatOf(AdType type) {
    switch (type) {
        case AdType::Banner: return MediationFormat::Banner;
        case AdType::Rewarded: return MediationFormat::Rewarded;
        default: return MediationFormat::Interstitial;
    }
}

std::string_view AdFormatText(AdType type) {
    switch (type) {
        case AdType::Banner: return "Banner";
        case AdType::Rewarded: return "Rewarded Ad";
        // Rewarded interstitials arrive through the interstitial events, so only the last shown
        // type tells them from ordinary ones.
        default: return Ads::LastShownFullscreenAdType() == AdType::RewardedInter ? "RewardedInter" : "Fullscreen";
    }
}

}  // namespace

bool& MaxAdManager::UseTestAdUnits() {
    static bool use = false;
    return use;
}

// These keys name data kept between launches. Renaming one would orphan that type's stored tests,
// and tests already recorded would be logged again.
std::string_view MaxAdManager::PrefKey(AdType type) {
    switch (type) {
        case AdType::Banner: return "CRV.Banner.MaxWaterfallTest";
        case AdType::Inter: return "CRV.Inter.MaxWaterfallTest";
        case AdType::Rewarded: return "CRV.Rewarded.MaxWaterfallTest";
        default: return {};
    }
}

MaxAdManager::MaxAdManager() {
    for (AdType type : kTestedTypes) {
        // A missing preference reads as an empty JSON object, which gives an empty map without
        // going through the catch.
        const std::string stored = Prefs().GetString(std::string(PrefKey(type)), "{}");
        try {
            _waterfallTestDataDict[type] = Tools::CorvaneJson::Deserialize<std::map<std::string, std::string>>(stored);
        } catch (const std::exception&) {
            // Unreadable stored text costs only this type's history; the manager still comes up,
            // and the next new test overwrites the text.
            _waterfallTestDataDict[type] = {};
        }
    }
    _instance = MaxReflectionHelper::GetServiceInstance<BaseMaxInterpreter>();
    _amazonInstance = MediationModuleReflectionHelper::GetServiceInstance<BaseAmazonInterpreter>();
    // Set before any controller can be made by this manager, since the controllers choose their ad
    // units when they are constructed.
    UseTestAdUnits() = GameData::RemoteConfigManager::GetBoolValue(USE_TEST_AD_UNITS_KEY, false);
}

MaxAdManager::~MaxAdManager() {
    // The handlers capture this, so they must be gone before the members they use are destroyed.
    for (int token : _subscriptions) Sdk::Unsubscribe(token);
}

void MaxAdManager::InitializeSDK() {
    // A second run would subscribe the handlers again and report every paid impression twice.
    if (initInvoked_) return;
    initInvoked_ = true;
    // Only a player who declined the own popup (-1) is without consent; no answer yet (0) counts.
    _instance->SetHasUserConsent(Privacy::GdprManager::GetStatus() != -1);
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    // Without configuration data the SDK still starts, with an empty key.
    _instance->SetSdkKey(data != nullptr ? data->ApplovinSDKKey : std::string());
    _instance->InitializeSdk({});
    _instance->SetMuted(GameData::RemoteConfigManager::GetBoolValue(ADS_MUTED_KEY, true));
    _instance->SetExtraParameter("enable_autorotate_crash_fix", "true");
    if (Admin::SuperUser::IsActive()) {
        _instance->SetCreativeDebuggerEnabled(true);
        _instance->SetVerboseLogging(true);
    }
    for (AdType type : kTestedTypes) {
        const MediationFormat format = FormatOf(type);
        // Each type gets a paid and a loaded subscription, six in all. The type is captured
        // because the handlers need the ad type, not the SDK's format.
        _subscriptions.push_back(Sdk::Subscribe(format, MediationEvent::RevenuePaid,
                                                [this, type](const auto& callback) { OnRevenuePaid(type, callback); }));
        _subscriptions.push_back(
            Sdk::Subscribe(format, MediationEvent::Loaded, [this, type](const auto& callback) { OnAdLoaded(type, callback); }));
    }
    const std::string appId = data != nullptr ? data->GetAmazonAppId() : std::string();
    // No application id means the add-on is never started by this manager.
    if (!appId.empty()) {
        try {
            _amazonInstance->Initialize(appId);
        } catch (const std::exception& e) {
            // A failing add-on is logged and otherwise ignored, so mediation goes on without it.
            Core::Log::Error(kTag, "Failed to initialize Amazon Max SDK: " + std::string(e.what()));
        }
    }
    Core::Log::Info(kTag, "Max SDK is initialized.");
}

bool MaxAdManager::ActivateBannerComponent() {
    // The controller keeps plain pointers to both interpreters, so it may use them only while this
    // manager lives.
    SetBannerComponent(std::make_unique<MaxBannerController>(*_instance, *_amazonInstance));
    return true;
}

bool MaxAdManager::ActivateInterstitialComponent() {
    SetInterstitialComponent(std::make_unique<MaxInterstitialController>(*_instance, *_amazonInstance));
    return true;
}

bool MaxAdManager::ActivateRewardedVideoComponent() {
    SetRewardedVideoComponent(std::make_unique<MaxRewardedController>(*_instance, *_amazonInstance));
    return true;
}

void MaxAdManager::OpenTestPanel() { _instance->OpenTestPanel(); }

const std::map<std::string, std::string>& MaxAdManager::WaterfallTests(AdType type) const {
    // A static empty map lets a type without tests return a reference that stays valid.
    static const std::map<std::string, std::string> none;
    const auto found = _waterfallTestDataDict.find(type);
    return found != _waterfallTestDataDict.end() ? found->second : none;
}

void MaxAdManager::OnRevenuePaid(AdType type, const Platform::Services::MediationCallback& callback) {
    // Without ad info there is no revenue or network to report, so none of the services is told.
    if (!callback.info) return;
    const Platform::Services::MediationAdInfo& info = *callback.info;
    Core::Log::Info(kTag, "Tracked impression with placement name: " + info.placement);
    GameData::Analytics::Parameters parameters{
        {"ad_platform", "Max"},
        {"ad_source", info.networkName},
        {"ad_unit_name", info.adUnitId},
        {"ad_format", AdFormatText(type)},
        {"value", info.revenue},
        {"currency", "USD"},
        {"precision", info.revenuePrecision},
    };
    // Only full-screen ads carry a screen and a reason, each read from its own base controller's
    // current state. A banner's event goes out without the two fields.
    if (type == AdType::Inter) {
        parameters.emplace_back("screen", BaseInterstitialController::ScreenName());
        parameters.emplace_back("reason", BaseInterstitialController::Reason());
    } else if (type == AdType::Rewarded) {
        parameters.emplace_back("screen", BaseRewardedController::ScreenName());
        parameters.emplace_back("reason", BaseRewardedController::Reason());
    }
    parameters.emplace_back("creative_id", info.creativeId);
    GameData::Analytics::LogEvent("Ad_Revenue", parameters);
    // This call takes only the amount, narrowed to float; the other reports keep the original
    // value.
    GameData::FacebookSDK::LogAdImpression(static_cast<float>(info.revenue));
    // The impression report.
    GameData::Analytics::LogAdImpressionEvent(IMPRESSION_PLATFORM, info.networkName, info.adUnitId, info.format,
                                              info.revenue, "USD");
    GameData::AppsFlyer::LogAdRevenue(info.networkName, Mediations::Max, info.revenue, "USD",
                                      {{"Country", Tools::GeoLocation::GetLocationData().CountryCode}});
}

void MaxAdManager::OnAdLoaded(AdType type, const Platform::Services::MediationCallback& callback) {
    if (!callback.info) return;
    const std::string& waterfall = callback.info->waterfallName;
    const std::string& test = callback.info->waterfallTestName;
    // The control group counts as no test and leaves the remembered name alone. With "B" stored, a
    // "Control" load followed by "B" logs nothing new.
    if (test == "Control") return;
    std::map<std::string, std::string>& tests = _waterfallTestDataDict[type];
    const auto found = tests.find(waterfall);
    // Only the last name per waterfall is remembered. With "A" stored, loading "B" is logged and
    // replaces it, and a later "A" is logged again.
    if (found != tests.end() && found->second == test) return;
    tests[waterfall] = test;
    // The type's whole map is saved, so after a restart the constructor restores it and the same
    // test stays quiet.
    Prefs().SetString(std::string(PrefKey(type)), Tools::CorvaneJson::Serialize(tests));
    GameData::Analytics::LogEvent("waterfall_test",
                                  {{"ad_format", std::string(GameData::AdTypeName(type))}, {"waterfall_name", waterfall},
                                   {"test_name", test}});
    Core::Log::Info(kTag, std::string(GameData::AdTypeName(type)) + " waterfall: " + waterfall + " test: " + test);
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
