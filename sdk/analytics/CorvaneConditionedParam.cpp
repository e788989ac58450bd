/*
 * Reads a variant document from text and picks the text that applies at the moment of the call.
 * Conditions are checked anew on each call, and nothing is cached.
 */
#include "sdk/analytics/CorvaneConditionedParam.h"

#include <exception>

#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::GameData::Internal {

std::optional<CorvaneConditionedParam> CorvaneConditionedParam::FromText(std::string_view text) {
    try {
        const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(text);
        // Valid JSON such as "[1]" or "3" parses but has no map, so it is turned away before the
        // conversion.
        if (tree.AsMap() == nullptr) return std::nullopt;
        return Tools::CorvaneJson::ConvertTo<CorvaneConditionedParam>(tree);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> CorvaneConditionedParam::GetConditionedVariant() const {
    if (variants) {
        for (const VariantParam& variant : *variants) {
            if (variant.CheckConditions()) {
                // A matching variant with a null value ends the search with none; the default is
                // not consulted.
                if (variant.value.IsNull()) return std::nullopt;
                return variant.value.StringValue();
            }
        }
    }
    if (defaultValue.IsNull()) return std::nullopt;
    return defaultValue.StringValue();
}

}  // namespace Lanmere::Corvane::GameData::Internal
