#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::GameData {

// The one way remote parameters are read. A static facade over one service object, created on first
// use and kept for the process: the bridge registered under
// "Lanmere.Corvane.Data.FirebaseRemoteConfigManager" when the build has one, else
// RemoteConfigManagerPlaceholder. A key without a value, or one whose value does not read as the
// asked shape, gives the caller's default. Main thread.
class RemoteConfigManager {
public:
    RemoteConfigManager() = delete;

    static constexpr std::string_view BridgeTypeName = "Lanmere.Corvane.Data.FirebaseRemoteConfigManager";

    static Internal::BaseRemoteConfigManager& Instance();

    // The splash start-up step: the packaged defaults, conditions and cached values, so that getters
    // answer from the first frame. This build packages none; the step creates the service object and
    // notes its call.
    static void EarlyInit();

    // The key's value read as a JSON object into a T (the SDK's JSON reader, with the given
    // field-selection flags); `defaultValue` when the key has no value or the text does not read.
    template <class T>
    static T GetJsonClass(std::string_view key, T defaultValue, int bindingFlags) {
        const std::optional<std::string> text = Instance().GetValue(key);
        if (!text) return defaultValue;
        try {
            const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(*text);
            if (tree.IsNull()) return defaultValue;
            return Tools::CorvaneJson::ConvertTo<T>(tree, bindingFlags);
        } catch (const std::exception&) {
            return defaultValue;
        }
    }

    // Test fixtures: drops the service object, so that the next use creates a fresh one.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::GameData
