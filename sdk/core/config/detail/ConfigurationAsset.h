#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Core::detail {

// The packaged resource's text, from the running application's resources (the build's content
// folder without one); none when it is missing.
std::optional<std::string> LoadConfigurationText(std::string_view resourcePath);
// Whether the running application presents itself as an Android device (without one, the
// engine's default device kind).
bool RunsOnAndroid();
// Logs, under "DATA", that a configuration asset could not be read: its file and the reason, never
// its values. Written at every log level: a packaged asset that does not read is a broken build.
void ReportUnreadableAsset(std::string_view resourcePath, std::string_view reason);
// The file of a packaged resource, for error lines: the one found, or where it was looked for.
std::string AssetFileName(std::string_view resourcePath);

// Fills the record from the text of a configuration asset: true when it reads; false, with the
// asset's error line, when the text is no JSON object (random bytes, a text cut short, another kind
// of value) or its members do not convert.
template <class T>
bool FillFromAssetText(T& record, std::string_view resourcePath, std::string_view text) {
    try {
        const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(text);
        if (tree.AsMap() == nullptr) {
            ReportUnreadableAsset(resourcePath, "JSON parse failure: the text is no JSON object");
            return false;
        }
        Tools::UnsafeConverter().Fill(tree, record);
        return true;
    } catch (const std::exception& failure) {
        ReportUnreadableAsset(resourcePath, failure.what());
        return false;
    }
}

// The shared loading of the SDK's configuration assets: the record T is read from the packaged
// resource T::RESOURCE_PATH with the SDK JSON on first use and kept for the process (_Instance).
// Fields the JSON does not name keep T's defaults. A missing or unreadable asset answers nullptr
// and is looked up again at the next call. T may tidy itself after reading (OnLoaded). Main thread.
template <class T>
class ConfigurationAsset {
public:
    static const T* Instance() {
        std::unique_ptr<T>& instance = _Instance();
        if (!instance) instance = Load();
        return instance.get();
    }

    // Test fixtures: replaces the loaded asset (nullptr: the next use loads the resource again).
    static void SetInstanceForTests(std::unique_ptr<T> asset) { _Instance() = std::move(asset); }
    static void ResetInstance() { _Instance().reset(); }

private:
    // The slot is made at its first use rather than when the program loads.
    static std::unique_ptr<T>& _Instance() {
        static std::unique_ptr<T> instance;
        return instance;
    }

    static std::unique_ptr<T> Load() {
        const std::optional<std::string> text = LoadConfigurationText(T::RESOURCE_PATH);
        if (!text) return nullptr;
        auto asset = std::make_unique<T>();
        if (!FillFromAssetText(*asset, T::RESOURCE_PATH, *text)) return nullptr;
        if constexpr (requires(T& loaded) { loaded.OnLoaded(); }) asset->OnLoaded();
        return asset;
    }
};

}  // namespace Lanmere::Corvane::Core::detail
