/*
 * Decides whether a variant applies by testing its conditions against the player's user properties
 * and the SDK's own version. CheckConditions walks the map, splits each text with
 * TokenizeOrConditions and tries the trimmed pieces until one passes. Version pieces go to
 * CheckCorvaneVersionCondition, which reads ResourceData, while other names are looked up through
 * Analytics. No result is kept here, so each call evaluates the conditions afresh.
 */
#include "sdk/analytics/VariantParam.h"

#include <optional>

#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/config/ResourceData.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

constexpr std::string_view CorvaneVersionCondition = "corvane_version";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

}  // namespace

// Cuts at each "||" and keeps empty pieces: "a||" gives "a" and "", and an empty text gives one
// empty piece, so the result always has at least one entry. Blanks stay in; the caller trims them.
std::vector<std::string> VariantParam::TokenizeOrConditions(std::string_view condition) {
    std::vector<std::string> alternatives;
    std::size_t start = 0;
    while (true) {
        const auto bar = condition.find("||", start);
        alternatives.emplace_back(condition.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) return alternatives;
        start = bar + 2;
    }
}

bool VariantParam::CheckCorvaneVersionCondition(std::string_view corvaneVersion) {
    const auto slash = corvaneVersion.find('/');
    const auto version = Platform::NumberText::TryParseInt32(corvaneVersion.substr(0, slash));
    if (!version) return false;
    // Without resource data both numbers count as 0, so a condition such as "1" fails.
    const auto* data = Core::ResourceData::Instance();
    const std::int32_t sdkVersion = data != nullptr ? data->CorvaneVersion : 0;
    const std::int32_t sdkEdition = data != nullptr ? data->CorvaneEdition : 0;
    if (sdkVersion < *version) return false;
    if (slash == std::string_view::npos) return true;
    const auto edition = Platform::NumberText::TryParseInt32(corvaneVersion.substr(slash + 1));
    // SDK version 13 with edition 1 fails "12/3": 13 reaches 12, but 1 is below 3.
    return edition && sdkEdition >= *edition;
}

bool VariantParam::CheckConditions() const {
    for (const auto& [name, alternativesText] : conditions) {
        const auto alternatives = TokenizeOrConditions(alternativesText);
        bool holds = false;
        if (name == CorvaneVersionCondition) {
            for (const std::string& alternative : alternatives) {
                if (CheckCorvaneVersionCondition(Trim(alternative))) {
                    holds = true;
                    break;
                }
            }
        } else if (const std::optional<std::string> property = Analytics::GetUserProperty(name)) {
            for (const std::string& alternative : alternatives) {
                if (*property == Trim(alternative)) {
                    holds = true;
                    break;
                }
            }
        }
        if (!holds) return false;
    }
    return true;
}

}  // namespace Lanmere::Corvane::GameData::Internal
