#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/cloud/ComparisonType.h"
#include "sdk/core/json/BoxedValue.h"

namespace Lanmere::Corvane::Tools::Cloud {

// The per-key operator of the cloud user-data synchroniser: reads the local value of a key, tells
// whether a server value differs from it or beats it under the key's merge rule, and writes the server
// value when it does. `domain` names the persistent data domain; keys of the preference store pass
// none. `value` is the server's value as the SDK JSON reader parsed it (a text, a 64-bit integer, a
// 64-bit float or a boolean), not yet of the key's type. Nothing here saves: writes land in the
// stores' memory; the synchroniser saves afterwards.
class TypeOperator {
public:
    virtual ~TypeOperator() = default;

    // The local value as a general value.
    virtual BoxedValue GetPrefsUntyped(std::string_view key, std::string_view domain) = 0;
    // True when the key is absent locally or the incoming value compares unequal to the local one.
    virtual bool CheckIfDifferent(std::string_view key, std::string_view domain, const BoxedValue& value) = 0;
    // Writes unless the key is present and the values compare equal; true when it wrote.
    virtual bool SetPrefsIfDifferent(std::string_view key, std::string_view domain, const BoxedValue& value) = 0;
    // 1 when the incoming value should replace the local one, 0 when they compare equal, -1 when the
    // local one stays.
    virtual std::int32_t CheckIfSuperior(std::string_view key, std::string_view domain, const BoxedValue& value,
                                         ComparisonType comparisonType) = 0;
    // True when it wrote the incoming value under the merge rule.
    virtual bool SetPrefsIfSuperior(std::string_view key, std::string_view domain, const BoxedValue& value,
                                    ComparisonType comparisonType) = 0;

    // The merge rule for two values that compare unequal (cmp = Compare(incoming, local) ≠ 0): 1 when
    // the incoming value wins, -1 when the local one stays. Latest and First: the incoming value;
    // Higher: when cmp > 0; Lower: when cmp < 0; any other rule keeps the local value.
    static std::int32_t MergeWinner(std::int32_t cmp, ComparisonType comparisonType) {
        switch (comparisonType) {
            case ComparisonType::Latest:
            case ComparisonType::First: return 1;
            case ComparisonType::Higher: return cmp > 0 ? 1 : -1;
            case ComparisonType::Lower: return cmp < 0 ? 1 : -1;
        }
        return -1;
    }
};

}  // namespace Lanmere::Corvane::Tools::Cloud
