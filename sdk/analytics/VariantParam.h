#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::GameData::Internal {

// One variant of a variant-form document (CorvaneConditionedParam): a value and the conditions under
// which it applies. A condition maps a user-property name, or "corvane_version", to alternatives
// joined by "||" (blanks around each ignored). A user-property condition holds when the player has
// the property and its value equals one alternative exactly; a "corvane_version" alternative is a
// version, optionally "/" and an edition ("12/3"): it passes when the SDK's version is at least the
// first and, when given, its edition at least the second, each compared by itself. An alternative
// whose pieces are not whole numbers fails. All conditions must hold; none means the variant
// applies. Main thread: every check reads the current user properties.
class VariantParam {
public:
    Tools::JsonObject value;
    std::map<std::string, std::string> conditions;

    bool CheckConditions() const;
    static std::vector<std::string> TokenizeOrConditions(std::string_view condition);
    static bool CheckCorvaneVersionCondition(std::string_view corvaneVersion);

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("value", value);
        v("conditions", conditions);
    }
};

}  // namespace Lanmere::Corvane::GameData::Internal
