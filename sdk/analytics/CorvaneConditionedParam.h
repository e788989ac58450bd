#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/VariantParam.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::GameData::Internal {

// The document a key's variant form ("<key>_adv") holds: a default and variants tried in order, e.g.
//     {"defaultValue": "3", "variants": [{"value": 5, "conditions": {"segment": "a || b"}},
//                                        {"value": {"x": 1}, "conditions": {"corvane_version": "12/3"}}]}
// The first variant whose conditions hold gives its value's text (a text as it is, a number in
// invariant form, a boolean "True"/"False", an object or array as compact JSON); else the default,
// which is none when the document has no default. Main thread.
class CorvaneConditionedParam {
public:
    Tools::JsonObject defaultValue;  // a text, or any JSON value read as its text; null: none
    std::optional<std::vector<VariantParam>> variants;

    // The document of a variant text; none when the text is not a JSON object.
    static std::optional<CorvaneConditionedParam> FromText(std::string_view text);

    std::optional<std::string> GetConditionedVariant() const;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("defaultValue", defaultValue);
        v("variants", variants);
    }
};

}  // namespace Lanmere::Corvane::GameData::Internal
