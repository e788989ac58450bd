#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"

namespace Lanmere::Corvane::GameData::Internal {

// The comparison tables a test configuration may use, keyed by "<", "<=", ">", ">=", "==" and "!=":
// each function answers whether a stands in that relation to b. Versions are dotted version numbers
// (two to four whole components, a missing one counting below 0); a text that is not one stands in
// no relation, not even "!=". Both tables are made on first use and never change. Nothing in the
// program derives from this class yet; it is offered to test configurations. Any thread once made.
class BaseTestConfig {
public:
    using VersionComparison = bool (*)(std::string_view a, std::string_view b);
    using DateTimeComparison = bool (*)(const Platform::DateTime& a, const Platform::DateTime& b);

    virtual ~BaseTestConfig() = default;

    static const std::map<std::string, VersionComparison, std::less<>>& VersionComparisonFunctions();
    static const std::map<std::string, DateTimeComparison, std::less<>>& DateTimeComparisonFunctions();

protected:
    BaseTestConfig() = default;
};

}  // namespace Lanmere::Corvane::GameData::Internal
