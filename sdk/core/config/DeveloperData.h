#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/config/LocalizationData.h"
#include "sdk/core/config/LogAssetBundleResult.h"
#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// The game team's switches for the SDK and their replacement templates, the game's text tables and
// the quick-action settings. Read from the packaged resource "DeveloperData" on first use
// (Instance, nullptr while it is missing) and kept for the process; read-only at run time. A
// template field holds the name of a template the game builds (empty: none); an image field holds a
// resource path.
class DeveloperData final : public detail::ConfigurationAsset<DeveloperData> {
public:
    static constexpr std::string_view RESOURCE_PATH = "DeveloperData";

    // Manual sign-in switches.
    struct UserIdentificationManualSettings {
        bool Android = false;

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("Android", Android);
        }
    };

    std::string CustomAdminPanel;
    std::string CustomPrivacyPrefab;
    std::string CustomPrivacyPopup;
    bool PreATTPopupActive = false;
    std::vector<std::string> CustomPreATTPopups;
    std::string CustomUpdatePrefab;
    bool DateTimeAPIAutoRequest = true;
    std::string PreBackgroundInterPrefab;
    std::string LocalizationURL;
    std::optional<Core::LocalizationData> LocalizationData;
    bool AutoLocalization = true;
    bool UseGameCenter = false;
    bool PushNotificationsActive = true;
    std::string CustomLoadingBlocker;
    bool AssetBundleManagerActive = false;
    Core::LogAssetBundleResult LogAssetBundleResult = Core::LogAssetBundleResult::None;
    std::string AssetBundleHash;
    UserIdentificationManualSettings UserIdentificationManual;
    std::vector<std::string> QuickActionIcons;
    std::string QuickActionURLScheme;
    bool PerformanceMonitoringActive = false;
    bool PlayPassActive = false;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("CustomAdminPanel", CustomAdminPanel);
        v("CustomPrivacyPrefab", CustomPrivacyPrefab);
        v("CustomPrivacyPopup", CustomPrivacyPopup);
        v("PreATTPopupActive", PreATTPopupActive);
        v("CustomPreATTPopups", CustomPreATTPopups);
        v("CustomUpdatePrefab", CustomUpdatePrefab);
        v("DateTimeAPIAutoRequest", DateTimeAPIAutoRequest);
        v("PreBackgroundInterPrefab", PreBackgroundInterPrefab);
        v("LocalizationURL", LocalizationURL);
        v("LocalizationData", LocalizationData);
        v("AutoLocalization", AutoLocalization);
        v("UseGameCenter", UseGameCenter);
        v("PushNotificationsActive", PushNotificationsActive);
        v("CustomLoadingBlocker", CustomLoadingBlocker);
        v("AssetBundleManagerActive", AssetBundleManagerActive);
        v("LogAssetBundleResult", LogAssetBundleResult);
        v("AssetBundleHash", AssetBundleHash);
        v("UserIdentificationManual", UserIdentificationManual);
        v("QuickActionIcons", QuickActionIcons);
        v("QuickActionURLScheme", QuickActionURLScheme);
        v("PerformanceMonitoringActive", PerformanceMonitoringActive);
        v("PlayPassActive", PlayPassActive);
    }
};

}  // namespace Lanmere::Corvane::Core
