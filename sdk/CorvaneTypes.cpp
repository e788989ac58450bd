/*
 * Connects the SDK's floors and enters its types in the type registry. RegisterTypes is the way
 * in: it first runs FillHooks, which points the hooks of lower code at the services that answer
 * them, then adds service bases with their implementations, components and screen templates.
 * Purchases, mediation and analytics add their types through functions of their own, called from
 * here. Each entry carries a module name, which keeps platform and optional implementations apart
 * from the core ones.
 */
#include "sdk/CorvaneTypes.h"

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/FirebaseRemoteConfigManager.h"
#include "sdk/analytics/RC.h"
#include "sdk/analytics/RemoteConfigHooks.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/analytics/RemoteConfigManagerPlaceholder.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsRegistration.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/base/AnalyticsHooks.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/config/ConfigHooks.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/data/DataHooks.h"
#include "sdk/core/engine/MonoManagerPlaceholder.h"
#include "sdk/core/location/AssemblyLocatorAndroid.h"
#include "sdk/core/location/AssemblyLocatorPlaceholder.h"
#include "sdk/core/location/AutoRotationDetectorPlaceholder.h"
#include "sdk/core/logging/LogHooks.h"
#include "sdk/core/logging/LogPlaceholder.h"
#include "sdk/core/orientation/OrientationManager.h"
#include "sdk/core/orientation/PreATTContentSizeFitter.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/routines/RoutineHooks.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/core/ui/CorvaneTemplates.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/AssetBundleHooks.h"
#include "sdk/device/BaseBottomAreaBlocker.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/device/PreciseLocalePlaceholder.h"
#include "sdk/monetization/ads/AdManagerPlaceholder.h"
#include "sdk/monetization/ads/BottomArea.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/ads/AdControllerHooks.h"
#include "sdk/monetization/ads/PenaltyHooks.h"
#include "sdk/monetization/ads/PenaltyManager.h"
#include "sdk/monetization/mediation/MediationRegistration.h"
#include "sdk/monetization/privacy/BaseNativeConsent.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/GoogleCMP.h"
#include "sdk/monetization/privacy/PreATTPopups.h"
#include "sdk/monetization/privacy/PrivacyHooks.h"
#include "sdk/monetization/privacy/PrivacyPopups.h"
#include "sdk/monetization/privacy/PrivacyTemplates.h"
#include "sdk/monetization/privacy/PrivacyViews.h"
#include "sdk/monetization/purchases/PurchaseHooks.h"
#include "sdk/monetization/purchases/PurchaseRegistration.h"
#include "sdk/trackers/CountryTierTracker.h"
#include "sdk/trackers/RevenueTracker.h"

namespace Lanmere::Corvane {
namespace {

// The lower floors of the SDK ask the upper ones through hooks they own (sdk/README.md gives the
// floors); this fills them in with the services that answer.
void FillHooks() {
    using namespace Core::Internal;
    // A hook holds a function, not a value: the admin state is looked up whenever the hook is
    // called, so a later change is seen without filling the hooks again.
    LogHooks::AdminModeActive = &Admin::SuperUser::IsActive;
    LogHooks::AdminVerboseModeActive = &Admin::SuperUser::VerboseModeActive;
    // The routine is moved on to the CoroutineManager; the caller's side keeps no use of it.
    LogHooks::StartRoutine = [](Platform::Engine::Routine routine) { CoroutineManager::Invoke(std::move(routine)); };
    using GameData::Analytics;
    // The handlers are matched by position, so their order must follow that of Reporting's fields.
    // The compiler won't catch every swap: the text user property and the custom key take the same
    // arguments, and exchanging them would build and report to the wrong place. The lambdas also
    // pick the wanted overload of LogEvent and SetUserProperty through their parameter types.
    Reporting::Fill({
        [](std::string_view name) { Analytics::LogEvent(name); },
        [](std::string_view name, const Reporting::Parameters& parameters) { Analytics::LogEvent(name, parameters); },
        [](std::string_view name, std::string_view value) { Analytics::SetUserProperty(name, value); },
        [](std::string_view name, std::int64_t value) { Analytics::SetUserProperty(name, value); },
        [](std::string_view key, std::string_view value) { Analytics::SetCustomKey(key, value); },
        [](const std::exception& exception) { Analytics::LogException(exception); },
        [](std::exception_ptr exception) { Analytics::LogException(std::move(exception)); },
        [](std::string_view name, const Reporting::Parameters& parameters) {
            // Has the same parameters as the second handler but reports to AppsFlyer instead of
            // Analytics, so these two must not change places either.
            GameData::AppsFlyer::LogEvent(name, parameters);
        },
    });
    // User data answers here for the analytics code: group membership, progress and, below, the
    // social id.
    AnalyticsHooks::GroupIncludes = &Core::UserData::GroupIncludes;
    AnalyticsHooks::Progress = &Core::UserData::GetProgress;
    // Hands the listener through to UserData, which does the registering; nothing is kept here.
    AnalyticsHooks::AddProgressListener = [](const Platform::Listener<void(std::int32_t)>& listener) {
        Core::UserData::AddProgressListener(listener);
    };
    AnalyticsHooks::IsFirstOpen = &Core::SessionTracker::IsFirstOpen;
    // The getter and the setter must stay on the same UserData value, or an id written through one
    // hook would not be read back through the other.
    AnalyticsHooks::GetSocialId = &Core::UserData::GetFBID;
    AnalyticsHooks::SetSocialId = &Core::UserData::SetFBID;
    // The routines' question about the network is answered by the connection listener.
    RoutineHooks::NetworkReachable = &Core::ConnectionListener::Reachable;
    // This hook and the next both lead to NativeData, so the data and config code need not include
    // the device floor.
    DataHooks::PersistentDataPath = &Tools::NativeData::PersistentDataPath;
    ConfigHooks::InstallSource = &Tools::NativeData::InstallSource;
    // Refresh runs before the read on every call, so the answer comes from the config as just
    // refreshed and not from an earlier state.
    ConfigHooks::FirstSessionSkip = [] {
        Monetization::FullscreenAdConfig::Refresh();
        return Monetization::FullscreenAdConfig::InterstitialConfig::FirstSessionSkip();
    };
    // Lets the remote config code see the overrides active in the admin panel without including
    // the panel.
    GameData::Internal::RemoteConfigHooks::AdminOverrides = &Admin::RemoteConfigPanel::ActiveOverrides;
    // PrivacyHooks gets four functions from Initializer: two here and two more after the purchase
    // hooks. Look at both places when one of them changes.
    Privacy::PrivacyHooks::StartLoadTimer = &Initializer::StartLoadTimer;
    Privacy::PrivacyHooks::PostPrivacyInitializeSystems = &Initializer::PostPrivacyInitializeSystems;
    // Purchases have two hooks with two receivers: the revenue goes to RevenueTracker, the
    // purchase itself to PenaltyManager.
    IAP::PurchaseHooks::AddIAPRevenue = &GameData::RevenueTracker::AddIAPRevenue;
    IAP::PurchaseHooks::RegisterInAppPurchase = &Tools::PenaltyManager::RegisterInAppPurchase;
    Privacy::PrivacyHooks::HasTimeToLoad = &Initializer::HasTimeToLoad;
    Privacy::PrivacyHooks::PassedLoadTime = &Initializer::PassedLoadTime;
    // Penalties ask the same RevenueTracker that the purchase hook above feeds, so both sides work
    // with one total.
    Tools::PenaltyHooks::PurchaseRevenue = &GameData::RevenueTracker::GetTotalPurchased;
    // Ad revenue goes to the same tracker as purchase revenue, through a separate function.
    Monetization::AdControllerHooks::AddAdRevenue = &GameData::RevenueTracker::AddAdRevenue;
    // The remote config is read when the hook is called, not while the hooks are being filled. A
    // default-built AssetBundleConfig goes along with the key.
    Tools::AssetBundleHooks::ReadConfig = [] {
        return GameData::RemoteConfigManager::GetJsonClass(GameData::RC::CRV_asset_bundle, Tools::AssetBundleManager::AssetBundleConfig{});
    };
}

}  // namespace

// The hooks are filled before anything is registered, so code that runs during or after
// registration finds them set.
void RegisterTypes(Platform::TypeRegistry& registry) {
    FillHooks();
    using namespace Core;
    using namespace Core::Internal;
    // The module name for everything that belongs to the SDK's core. Types of a platform or an
    // optional module are given their own name instead, such as "Corvane.Android".
    constexpr std::string_view core = "Corvane";
    // These two register their own types, so a new purchase or mediation type belongs in their
    // functions, not in the list below.
    IAP::RegisterPurchaseTypes(registry);
    Monetization::RegisterMediationTypes(registry);

    // Service location: the locators by platform module, then the service bases and what serves them.
    registry.Add<BaseAssemblyLocator>(core);
    // The second template argument names the base under which the type is entered. The list keeps
    // to a pattern: the base alone, its placeholder under the core name, then a real
    // implementation, if there is one, under its own module's name.
    registry.Add<AssemblyLocatorPlaceholder, BaseAssemblyLocator>(core);
    registry.Add<AssemblyLocatorAndroid, BaseAssemblyLocator>("Corvane.Android");
    registry.Add<BaseLog>(core);
    registry.Add<LogPlaceholder, BaseLog>(core);
    registry.Add<BaseAutoRotationDetector>(core);
    registry.Add<AutoRotationDetectorPlaceholder, BaseAutoRotationDetector>(core);
    // This base has a base of its own, so the placeholder on the next line is linked to Component
    // in two steps.
    registry.Add<BaseMonoManager, Platform::Engine::Component>(core);
    registry.Add<MonoManagerPlaceholder, BaseMonoManager>(core);
    registry.Add<Tools::Internal::BaseNativeData>(core);
    registry.Add<Tools::Internal::NativeDataPlaceholder, Tools::Internal::BaseNativeData>(core);
    registry.Add<Tools::BaseDeviceClassifier>(core);
    registry.Add<Tools::DeviceClassifierPlaceholder, Tools::BaseDeviceClassifier>(core);
    registry.Add<Tools::Internal::BasePreciseLocale>(core);
    registry.Add<Tools::Internal::PreciseLocalePlaceholder, Tools::Internal::BasePreciseLocale>(core);
    registry.Add<GameData::Internal::BaseRemoteConfigManager>(core);
    registry.Add<GameData::Internal::RemoteConfigManagerPlaceholder, GameData::Internal::BaseRemoteConfigManager>(core);
    // Shares its base with the placeholder above; the module name is what tells the two entries
    // apart.
    registry.Add<Data::FirebaseRemoteConfigManager, GameData::Internal::BaseRemoteConfigManager>("Corvane.Data.Core");
    registry.Add<GameData::Internal::BaseCountryTierTracker>(core);
    registry.Add<GameData::Internal::CountryTierTrackerPlaceholder, GameData::Internal::BaseCountryTierTracker>(core);
    registry.Add<Privacy::Internal::BaseNativeConsent>(core);
    registry.Add<Privacy::Internal::NativeConsentPlaceholder, Privacy::Internal::BaseNativeConsent>(core);
    // Consent has two entries for one base: the placeholder under "Corvane" and this one under
    // "Corvane.Android". The GDPR manager below is laid out the same way.
    registry.Add<Privacy::Internal::NativeConsentAndroid, Privacy::Internal::BaseNativeConsent>("Corvane.Android");
    registry.Add<Privacy::Internal::BaseGdprManager>(core);
    registry.Add<Privacy::Internal::GdprManagerPlaceholder, Privacy::Internal::BaseGdprManager>(core);
    registry.Add<Privacy::Internal::GdprManagerAndroid, Privacy::Internal::BaseGdprManager>("Corvane.Android");
    // The consent form service of the optional consent-management module, created by its name.
    registry.Add<Privacy::BaseCMP>(core);
    // The module name is part of the entry, so changing the text here files the service under
    // another module.
    registry.Add<Privacy::GoogleCMP, Privacy::BaseCMP>("Corvane.Privacy.Google");

    // The native bottom blocker: Android's only (other platforms have none).
    registry.Add<Tools::Internal::BaseBottomAreaBlocker>(core);
    // Unlike the services above, this base gets no placeholder, so code that looks for an
    // implementation must cope with finding none.
    registry.Add<Tools::Internal::BottomAreaBlockerAndroid, Tools::Internal::BaseBottomAreaBlocker>("Corvane.Android");

    // The ad managers: the interface the mediation adapters implement, and the placeholder manager.
    registry.Add<Monetization::Internal::IAdManager>(core);
    registry.Add<Monetization::Internal::AdManagerPlaceholder, Monetization::Internal::IAdManager>(core);

    // The SDK's components and its own screen templates.
    registry.Add<OrientationManager, Platform::Engine::Component>(core);
    // From here on the entries are components, each linked directly to Component and filed under
    // the core name.
    registry.Add<PreATTContentSizeFitter, Platform::Engine::Component>(core);
    registry.Add<Privacy::Internal::PrivacyButton, Platform::Engine::Component>(core);
    registry.Add<Privacy::DefaultGdprPopup, Platform::Engine::Component>(core);
    registry.Add<Privacy::BasePrivacyCaller, Platform::Engine::Component>(core);
    registry.Add<Privacy::DefaultPrivacyPopup, Platform::Engine::Component>(core);
    registry.Add<Privacy::DefaultATTPopup, Platform::Engine::Component>(core);
    registry.Add<Privacy::PreATTEmptyPopup, Platform::Engine::Component>(core);
    registry.Add<Privacy::PreATTNativePopup, Platform::Engine::Component>(core);
    CorvaneTemplates::Register();
    // The template sets take no registry. This one follows the privacy popups and buttons, so a
    // template that uses one of them finds it registered already.
    Privacy::PrivacyTemplates::Register();
    registry.Add<Tools::SafeArea, Platform::Engine::Component>(core);
    registry.Add<Tools::BannerArea, Platform::Engine::Component>(core);
    registry.Add<Tools::PenaltySkin, Platform::Engine::Component>(core);
    registry.Add<Tools::NoConnectionHardBanner, Platform::Engine::Component>(core);
    // Comes after the four Tools components above for the same reason.
    Tools::BottomAreaTemplates::Register();
    // Adds the analytics types through the analytics code's own function, as the last step.
    GameData::RegisterAnalyticsTypes(registry);
}

}  // namespace Lanmere::Corvane
