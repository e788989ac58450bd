#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Lanmere::Corvane::GameData {

// One parameter of an analytics event: a name and a value (nothing, a 32- or 64-bit integer, a 32-
// or 64-bit float, or a text). A plain value, copied freely.
class EventParam {
public:
    using ParamValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string>;

    EventParam(std::string key, std::int32_t value) : key_(std::move(key)), value_(value) {}
    EventParam(std::string key, std::int64_t value) : key_(std::move(key)), value_(value) {}
    EventParam(std::string key, float value) : key_(std::move(key)), value_(value) {}
    EventParam(std::string key, double value) : key_(std::move(key)), value_(value) {}
    EventParam(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}
    EventParam(std::string key, std::string_view value) : key_(std::move(key)), value_(std::string(value)) {}
    EventParam(std::string key, const char* value) : key_(std::move(key)), value_(std::string(value)) {}
    EventParam(std::string key, std::nullptr_t) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    const ParamValue& Value() const { return value_; }

    friend bool operator==(const EventParam&, const EventParam&) = default;

private:
    std::string key_;
    ParamValue value_;
};

}  // namespace Lanmere::Corvane::GameData
