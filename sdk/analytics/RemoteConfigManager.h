#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/analytics/RCInternal.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::GameData {

// The one way remote parameters are read, by the SDK's services and, through the game's facade, by
// the game. A static facade over one service object, created on first use and kept for the process:
// the bridge "Lanmere.Corvane.Data.FirebaseRemoteConfigManager" when the build has both it and the
// remote-configuration service's client, else RemoteConfigManagerPlaceholder. BaseRemoteConfigManager
// gives the order of the sources a read consults.
//
// Typed reads give the caller's default when the key has no value anywhere. Otherwise: a boolean is
// true for "true", "on" or "1" (lower-cased, trimmed) and false for any other text; an integer is a
// 32-bit whole number (blanks and a sign allowed), else the default; a float reads any invariant
// number style (sign, thousands commas, exponent, parentheses, currency sign), else the default; a
// JSON read converts the text with the SDK's JSON converter, the default when it does not convert,
// and when the text converts to nothing ("null") also writes "<GetJsonClass> Deserialized value is
// null: <key>: <text>" (or <GetJsonArray>, <GetJsonDictionary>) to the crash report's log.
//
// Fetch listeners: an outcome listener added after the first result is called at once with it and
// not kept; an argument-less one added then is dropped without a call; removals do nothing once there
// is a result. Before it, both wait for the end of the first fetch (WaitForFetch) and for the 60-second
// fallback, and every later run of the callbacks calls them again. Periodic listeners are added and
// removed at any time. Every listener runs through SafeInvoke. Main thread.
class RemoteConfigManager {
public:
    RemoteConfigManager() = delete;

    static constexpr std::string_view BridgeTypeName = "Lanmere.Corvane.Data.FirebaseRemoteConfigManager";
    static constexpr std::string_view BridgeModule = "Corvane.Data.Core";
    // The remote-configuration service's client type, which the platform registers when it has one.
    static constexpr std::string_view ServiceTypeName = "Platform.Services.RemoteConfigService";
    static constexpr std::string_view KEY_VALUE_SEPARATOR = Internal::BaseRemoteConfigManager::KEY_VALUE_SEPARATOR;
    static constexpr std::string_view CONFIG_SEPARATOR = Internal::BaseRemoteConfigManager::CONFIG_SEPARATOR;
    static constexpr std::string_view LAST_SUCCESSFUL_FETCH_VERSION =
        Internal::BaseRemoteConfigManager::LAST_SUCCESSFUL_FETCH_VERSION;

    static Internal::BaseRemoteConfigManager& Instance();
    static std::optional<bool> FetchStatus() { return Instance().FetchStatus(); }
    // The application version of the last successful fetch; "" when there has been none.
    static std::string LastSuccessfulFetchVersion();

    // The splash start-up step: the conditions, packaged defaults and cache, so that reads answer from
    // the first frame.
    static void EarlyInit() { Instance().EarlyInit(); }
    // The service connection and the first fetch, once the cloud platform is available.
    static void Init() { Instance().Init(); }
    // Fetch and activate now (the admin panel).
    static void Fetch() { Instance().Fetch(); }

    static bool GetBoolValue(std::string_view key, bool defaultValue);
    static std::int32_t GetIntValue(std::string_view key, std::int32_t defaultValue);
    static float GetFloatValue(std::string_view key, float defaultValue);
    static std::string GetStringValue(std::string_view key, std::string defaultValue);
    static std::vector<Tools::JsonObject> GetJsonArray(std::string_view key, std::vector<Tools::JsonObject> defaultValue);
    static std::map<std::string, Tools::JsonObject> GetJsonDictionary(std::string_view key,
                                                                      std::map<std::string, Tools::JsonObject> defaultValue);
    template <class T>
    static std::vector<T> GetJsonArray(std::string_view key, std::vector<T> defaultValue) {
        return ReadJson(key, std::move(defaultValue), "<GetJsonArray>");
    }
    template <class T>
    static std::map<std::string, T> GetJsonDictionary(std::string_view key, std::map<std::string, T> defaultValue) {
        return ReadJson(key, std::move(defaultValue), "<GetJsonDictionary>");
    }
    // `bindingFlags` is handed to the converter (a record's fields are what its Describe lists).
    template <class T>
    static T GetJsonClass(std::string_view key, T defaultValue, int bindingFlags = Tools::CorvaneJson::BINDING_FLAGS) {
        (void)bindingFlags;
        return ReadJson(key, std::move(defaultValue), "<GetJsonClass>");
    }
    // GetJsonDictionary keeping the members in the order of the text, as parse trees; none where
    // GetJsonDictionary answers its default (no value, a text that does not read as an object).
    static std::optional<Tools::JsonMap> GetJsonDictionaryInOrder(std::string_view key);

    // The guarded conversion of the JSON reads, for a text read from elsewhere (a stored value): T
    // from the text; the default when it does not convert; and when it converts to nothing, the
    // default and the crash-log line "<readName> Deserialized value is null: <key>: <text>".
    template <class T>
    static T ConvertJson(std::string_view key, std::string_view text, T defaultValue, std::string_view readName) {
        try {
            if (ConvertsToNothing(text)) {
                LogNullValue(readName, key, text);
                return defaultValue;
            }
            return Tools::CorvaneJson::Deserialize<T>(text);
        } catch (const std::exception&) {
            return defaultValue;
        }
    }

    // The same reads by key object.
    static bool GetBoolValue(const RCInternal& key, bool defaultValue) { return GetBoolValue(key.ToString(), defaultValue); }
    static std::int32_t GetIntValue(const RCInternal& key, std::int32_t defaultValue) {
        return GetIntValue(key.ToString(), defaultValue);
    }
    static float GetFloatValue(const RCInternal& key, float defaultValue) { return GetFloatValue(key.ToString(), defaultValue); }
    static std::string GetStringValue(const RCInternal& key, std::string defaultValue) {
        return GetStringValue(key.ToString(), std::move(defaultValue));
    }
    static std::vector<Tools::JsonObject> GetJsonArray(const RCInternal& key, std::vector<Tools::JsonObject> defaultValue) {
        return GetJsonArray(key.ToString(), std::move(defaultValue));
    }
    static std::map<std::string, Tools::JsonObject> GetJsonDictionary(const RCInternal& key,
                                                                      std::map<std::string, Tools::JsonObject> defaultValue) {
        return GetJsonDictionary(key.ToString(), std::move(defaultValue));
    }
    template <class T>
    static std::vector<T> GetJsonArray(const RCInternal& key, std::vector<T> defaultValue) {
        return GetJsonArray<T>(key.ToString(), std::move(defaultValue));
    }
    template <class T>
    static std::map<std::string, T> GetJsonDictionary(const RCInternal& key, std::map<std::string, T> defaultValue) {
        return GetJsonDictionary<T>(key.ToString(), std::move(defaultValue));
    }
    template <class T>
    static T GetJsonClass(const RCInternal& key, T defaultValue, int bindingFlags = Tools::CorvaneJson::BINDING_FLAGS) {
        return GetJsonClass<T>(key.ToString(), std::move(defaultValue), bindingFlags);
    }

    static void AddFetchListener(const Listener<void(bool)>& listener) { Instance().AddFetchListener(listener); }
    static void RemoveFetchListener(const Listener<void(bool)>& listener) { Instance().RemoveFetchListener(listener); }
    static void AddFetchListener(const Listener<void()>& listener) { Instance().AddFetchListener(listener); }
    static void RemoveFetchListener(const Listener<void()>& listener) { Instance().RemoveFetchListener(listener); }
    static void AddPeriodicFetchListener(const Listener<void()>& listener) {
        Internal::BaseRemoteConfigManager::AddPeriodicFetchListener(listener);
    }
    static void RemovePeriodicFetchListener(const Listener<void()>& listener) {
        Internal::BaseRemoteConfigManager::RemovePeriodicFetchListener(listener);
    }

    // "fetch status: True|False|" (empty before any result) + "\nlast successful fetch version: " + version.
    static std::string GetServiceLog();

    // Test fixtures: drops the service object and the shared state (defaults, conditions, cache,
    // listeners), so that the next use starts afresh.
    static void ResetInstance();

private:
    // Writes the crash-log line of a JSON read whose text converts to nothing.
    static void LogNullValue(std::string_view readName, std::string_view key, std::string_view text);
    // Whether the text converts to nothing: empty, "null", or no JSON value at its start.
    static bool ConvertsToNothing(std::string_view text);

    template <class T>
    static T ReadJson(std::string_view key, T defaultValue, std::string_view readName) {
        const std::optional<std::string> text = Instance().GetValue(key);
        if (!text) return defaultValue;
        return ConvertJson(key, *text, std::move(defaultValue), readName);
    }
};

template <class T>
std::vector<T> RCInternal::GetJsonArray() const {
    return RemoteConfigManager::GetJsonArray<T>(ToString(), {});
}

template <class T>
std::map<std::string, T> RCInternal::GetJsonDictionary() const {
    return RemoteConfigManager::GetJsonDictionary<T>(ToString(), {});
}

template <class T>
T RCInternal::GetJsonClass() const {
    return RemoteConfigManager::GetJsonClass<T>(ToString(), T{});
}

}  // namespace Lanmere::Corvane::GameData
