/*
 * Writes event parameters as text in two styles that differ for strings and for nothing. ValueJson
 * goes through the JSON writer and serves ToString and ParametersJson; ValueText gives bare text
 * and serves ToAppsflyerParameter. Both visit the variant held by the parameter.
 */
#include "sdk/analytics/EventParamText.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::GameData {
namespace {

// Kept as a template so that a float is shortened as a float: 0.1f gives "0.1", while widened to
// double it would give "0.10000000149011612". The shortest form fits easily in 64 characters, so
// the error code is not tested.
template <class F>
std::string Shortest(F value) {
    // Non-finite values are handled first because to_chars would spell them "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string InvariantNumber(double value) { return Shortest(value); }
std::string InvariantNumber(float value) { return Shortest(value); }

std::string ValueJson(const EventParam::ParamValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else {
                return Tools::CorvaneJson::Serialize(held);
            }
        },
        value);
}

std::string ToString(const EventParam& parameter) { return parameter.Key() + ": " + ValueJson(parameter.Value()); }

std::optional<std::string> ToAppsflyerParameter(const EventParam& parameter) {
    // Nothing is caught here because ValueText gives "" both for it and for an empty text.
    if (std::holds_alternative<std::monostate>(parameter.Value())) return std::nullopt;
    return ValueText(parameter.Value());
}

std::string ValueText(const EventParam::ParamValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_floating_point_v<T>) {
                return Shortest(held);
            } else {
                return std::to_string(held);
            }
        },
        value);
}

std::string ParametersJson(const std::vector<EventParam>& parameters) {
    std::string json = "[";
    for (const EventParam& parameter : parameters) {
        // The size exceeds 1 once an element follows the bracket, so the first gets no comma.
        if (json.size() > 1) json += ',';
        json += "{\"key\":";
        json += Tools::CorvaneJson::Serialize(parameter.Key());
        json += ",\"value\":";
        json += ValueJson(parameter.Value());
        json += '}';
    }
    json += ']';
    return json;
}

}  // namespace Lanmere::Corvane::GameData
