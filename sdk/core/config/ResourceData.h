#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/config/AppIconData.h"
#include "sdk/core/config/LocalizationData.h"
#include "sdk/core/config/ProjectEnvironment.h"
#include "sdk/core/config/Store.h"
#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// The SDK's own build settings: version and edition, environment, the store the build is made for,
// the feature switches and the SDK's screen templates. Read from the packaged resource
// "ResourceData" on first use (Instance, nullptr while it is missing) and kept for the process;
// read-only at run time. A template field holds the name of the template the SDK builds for that
// screen (empty: none); an image field holds a resource path.
class ResourceData final : public detail::ConfigurationAsset<ResourceData> {
public:
    static constexpr std::string_view RESOURCE_PATH = "ResourceData";

    std::int32_t CorvaneVersion = 0;
    std::int32_t CorvaneEdition = 0;
    std::string CorvaneExportEngineVersion;
    ProjectEnvironment Environment = ProjectEnvironment::Dev;
    std::string AdminPanel;
    std::string AdminPanelButton;
    std::string ScreenShotButton;
    std::string SafeArea;
    std::string BannerArea;
    std::string HeaderArea;
    std::string Canvas;
    std::string ForceUpdateImmediate;
    std::string PrivacyPanel;
    std::string FaqPanel;
    std::string PrivacyPopup;
    std::vector<std::string> PreATTPopups;
    std::string LoadingBlocker;
    std::string SamsungIAP;
    std::string XiaomiIAP;
    std::string CattapultIAP;
    std::string QuickActionMono;
    std::string ArcadePromotionPopup;
    Store BuildStore = Store::Unknown;
    bool IAPAvailable = true;
    bool AdsAvailable = true;
    bool AnalyticsAvailable = true;
    std::optional<Core::LocalizationData> InternalLocalizationData;
    std::optional<Core::AppIconData> AppIconData;
    std::string White;
    std::string Dark;

    bool IsIAPAvailable() const { return IAPAvailable; }
    bool IsAdsAvailable() const { return AdsAvailable; }
    bool IsAnalyticsAvailable() const { return AnalyticsAvailable; }
    ProjectEnvironment GetEnvironment() const { return Environment; }
    // BuildStore, unless it is Unknown: then the store the platform reports as the installer.
    Store GetStore() const;

    // GetStore of the loaded asset; without one, the platform's install source.
    static Store CurrentStore();

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("CorvaneVersion", CorvaneVersion);
        v("CorvaneEdition", CorvaneEdition);
        v("CorvaneExportEngineVersion", CorvaneExportEngineVersion);
        v("Environment", Environment);
        v("AdminPanel", AdminPanel);
        v("AdminPanelButton", AdminPanelButton);
        v("ScreenShotButton", ScreenShotButton);
        v("SafeArea", SafeArea);
        v("BannerArea", BannerArea);
        v("HeaderArea", HeaderArea);
        v("Canvas", Canvas);
        v("ForceUpdateImmediate", ForceUpdateImmediate);
        v("PrivacyPanel", PrivacyPanel);
        v("FaqPanel", FaqPanel);
        v("PrivacyPopup", PrivacyPopup);
        v("PreATTPopups", PreATTPopups);
        v("LoadingBlocker", LoadingBlocker);
        v("SamsungIAP", SamsungIAP);
        v("XiaomiIAP", XiaomiIAP);
        v("CattapultIAP", CattapultIAP);
        v("QuickActionMono", QuickActionMono);
        v("ArcadePromotionPopup", ArcadePromotionPopup);
        v("BuildStore", BuildStore);
        v("IAPAvailable", IAPAvailable);
        v("AdsAvailable", AdsAvailable);
        v("AnalyticsAvailable", AnalyticsAvailable);
        v("InternalLocalizationData", InternalLocalizationData);
        v("AppIconData", AppIconData);
        v("White", White);
        v("Dark", Dark);
    }
};

}  // namespace Lanmere::Corvane::Core
