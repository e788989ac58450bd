/*
 * Turns an operator text such as ">=" into a plain function pointer that answers the comparison.
 * Version functions share one route: Order parses both texts and gives a sign, which each entry
 * tests against 0. Date functions use DateTime's own operators and so have no unreadable case.
 */
#include "sdk/analytics/BaseTestConfig.h"

#include <optional>

#include "sdk/analytics/detail/VersionNumber.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

// The order of two version texts; none when either is not a version number.
std::optional<int> Order(std::string_view a, std::string_view b) {
    const auto x = detail::VersionNumber::Parse(a);
    const auto y = detail::VersionNumber::Parse(b);
    // One unreadable side is enough for no order. Each entry then tests the optional first and
    // answers false, so even "==" on two identical texts such as "abc" is false.
    if (!x || !y) return std::nullopt;
    return x->Compare(*y);
}

}  // namespace

const std::map<std::string, BaseTestConfig::VersionComparison, std::less<>>& BaseTestConfig::VersionComparisonFunctions() {
    // The lambdas capture nothing, which is what lets them convert to function pointers.
    // std::less<> allows a find by string_view without building a std::string.
    static const std::map<std::string, VersionComparison, std::less<>> table = {
        {"<", [](std::string_view a, std::string_view b) { const auto o = Order(a, b); return o && *o < 0; }},
        {"<=", [](std::string_view a, std::string_view b) { const auto o = Order(a, b); return o && *o <= 0; }},
        {">", [](std::string_view a, std::string_view b) { const auto o = Order(a, b); return o && *o > 0; }},
        {">=", [](std::string_view a, std::string_view b) { const auto o = Order(a, b); return o && *o >= 0; }},
        {"==", [](std::string_view a, std::string_view b) { const auto o = Order(a, b); return o && *o == 0; }},
        {"!=", [](std::string_view a, std::string_view b) { const auto o = Order(a, b); return o && *o != 0; }},
    };
    return table;
}

const std::map<std::string, BaseTestConfig::DateTimeComparison, std::less<>>& BaseTestConfig::DateTimeComparisonFunctions() {
    using Platform::DateTime;
    static const std::map<std::string, DateTimeComparison, std::less<>> table = {
        {"<", [](const DateTime& a, const DateTime& b) { return a < b; }},
        {"<=", [](const DateTime& a, const DateTime& b) { return a < b || a == b; }},
        {">", [](const DateTime& a, const DateTime& b) { return a > b; }},
        {">=", [](const DateTime& a, const DateTime& b) { return a > b || a == b; }},
        {"==", [](const DateTime& a, const DateTime& b) { return a == b; }},
        {"!=", [](const DateTime& a, const DateTime& b) { return a != b; }},
    };
    return table;
}

}  // namespace Lanmere::Corvane::GameData::Internal
