#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::GameData {

// A typed remote-configuration key: the key text as the service and the packaged defaults know it,
// the category the admin panel groups it under, and whether it is in use. A literal type, so that the
// key registry (RC) is made at compile time and costs no start-up work. The reads go through
// RemoteConfigManager with the neutral default (false, 0, 0.0, the empty text, list or map, the
// type's default); the
// templated reads are defined in RemoteConfigManager.h, which a caller of them includes.
class RCInternal {
public:
    constexpr RCInternal(std::string_view value, std::string_view category, bool isUsed)
        : _value(value), _category(category), _isUsed(isUsed) {}

    // The key text.
    constexpr std::string_view ToString() const { return _value; }
    constexpr std::string_view GetCategory() const { return _category; }
    constexpr bool IsUsed() const { return _isUsed; }

    bool GetBoolValue() const;
    std::int32_t GetIntValue() const;
    float GetFloatValue() const;
    std::string GetStringValue() const;
    std::vector<Tools::JsonObject> GetJsonArray() const;
    std::map<std::string, Tools::JsonObject> GetJsonDictionary() const;
    template <class T>
    std::vector<T> GetJsonArray() const;
    template <class T>
    std::map<std::string, T> GetJsonDictionary() const;
    template <class T>
    T GetJsonClass() const;

    friend constexpr bool operator==(const RCInternal& a, const RCInternal& b) { return a._value == b._value; }

private:
    std::string_view _value;
    std::string_view _category;
    bool _isUsed;
};

}  // namespace Lanmere::Corvane::GameData
