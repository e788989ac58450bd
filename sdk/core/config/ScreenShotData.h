#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/config/Language.h"
#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// The settings of the store-screenshot tool: waits, the scenes captured, the capture sizes and the
// text per language. Read from the packaged resource "ScreenShotData" on first use (Instance,
// nullptr while it is missing) and kept for the process; read-only at run time.
class ScreenShotData final : public detail::ConfigurationAsset<ScreenShotData> {
public:
    static constexpr std::string_view RESOURCE_PATH = "ScreenShotData";

    struct Resolution {
        std::int32_t width = 0;
        std::int32_t height = 0;

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("width", width);
            v("height", height);
        }
    };

    float ReloadTime = 0.5f;               // seconds after a scene reload before capturing
    float SecondsBeforeScreenShot = 3.0f;  // seconds before a capture
    std::string MenuSceneName = "Menu";
    std::string GameSceneName = "Game";
    std::vector<Resolution> Resolutions;
    std::vector<GameData::Language> LanguageKeys;
    std::vector<std::string> LanguageValues;  // the text per language, in the order of LanguageKeys

    // LanguageKeys[i] → LanguageValues[i]; a later equal key replaces an earlier one, and keys
    // without a value are left out.
    std::map<GameData::Language, std::string> LanguageDict() const;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("ReloadTime", ReloadTime);
        v("SecondsBeforeScreenShot", SecondsBeforeScreenShot);
        v("MenuSceneName", MenuSceneName);
        v("GameSceneName", GameSceneName);
        v("Resolutions", Resolutions);
        v("LanguageKeys", LanguageKeys);
        v("LanguageValues", LanguageValues);
    }
};

}  // namespace Lanmere::Corvane::Core
