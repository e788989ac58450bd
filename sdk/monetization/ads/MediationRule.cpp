#include "sdk/monetization/ads/MediationRule.h"

#include <algorithm>


namespace Lanmere::Corvane::Monetization {
namespace {

bool RuleTextStartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsUnlimitedInterval(std::string_view interval) {
    if (interval.empty()) return true;
    return interval.back() == '-' && (RuleTextStartsWith(interval, "-") || RuleTextStartsWith(interval, "0-"));
}

MediationRule RuleFor(std::string_view mediation, std::string levels, float multiplier) {
    MediationRule rule;
    rule.mediationName = std::string(mediation);
    rule.levelInterval = std::move(levels);
    rule.multiplier = multiplier;
    return rule;
}

}  // namespace

bool MediationRule::IsUnlimited() const { return IsUnlimitedInterval(levelInterval) && IsUnlimitedInterval(daysInterval); }

const MediationRule* MediationRule::GetMainRule(const Rules& rules) {
    for (const auto& rule : rules) {
        if (rule.has_value() && rule->IsUnlimited()) return &*rule;
    }
    return nullptr;
}

std::vector<std::string> MediationRule::GetUniqueMediations(const Rules& rules) {
    std::vector<std::string> names;
    for (const auto& rule : rules) {
        if (!rule.has_value()) continue;
        std::string name = LowerAscii(rule->mediationName);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

MediationConfig MediationConfig::GetSingleMediationConfig(std::string_view mediationName) {
    MediationRule rule;
    rule.mediationName = std::string(mediationName);
    const MediationRule::Rules rules{rule};
    return MediationConfig{rules, rules, rules};
}

MediationConfig MediationConfig::GetSampleMediationConfig(std::string_view primary, std::string_view secondary) {
    const MediationRule::Rules rules{RuleFor(primary, "", 1.0f), RuleFor(secondary, "-50", 5.0f),
                                     RuleFor(secondary, "51-150", 2.0f), RuleFor(secondary, "151-300", 1.5f),
                                     RuleFor(secondary, "301-", 1.1f)};
    return MediationConfig{rules, rules, rules};
}

}  // namespace Lanmere::Corvane::Monetization
