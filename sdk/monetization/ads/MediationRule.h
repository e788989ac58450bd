#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Monetization {

// The text with its ASCII letters lower-cased (culture-invariant for the names compared here).
inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// How a mediation rule combines its level test with its days test. In the JSON record the value
// is the text "AND" or "OR" in any letter case; any other text gives AND.
enum class LogicalExpression : std::int32_t { AND = 0, OR = 1 };

constexpr auto EnumMembers(LogicalExpression) {
    return std::array{std::pair{LogicalExpression::AND, std::string_view("AND")},
                      std::pair{LogicalExpression::OR, std::string_view("OR")}};
}

// One mediation rule: which mediation serves an ad type, for which players (the levels and the
// whole days since first open, as intervals "a-b"), and how much its ads weigh when rules compete.
// Interval grammar: "a-b" with a and b decimal integers, bounds inclusive, either side empty for an
// open bound ("-50", "301-", "51-150"); the empty text, or a text that does not split on "-" into
// exactly two parts ("5", "1-2-3"), is unlimited.
struct MediationRule {
    std::string mediationName = "Placeholder";  // matched by Ads::GetAdManager
    float multiplier = 1;                        // factor on the loaded ad's eCPM
    std::string levelInterval;
    LogicalExpression constraintLogic = LogicalExpression::AND;
    std::string daysInterval;

    // Both intervals are unlimited from 0 on: each text is empty, or ends with "-" and is "-" or
    // begins with "0-". ("-", "0-" and "" are; "0-50" and "2-" are not.)
    bool IsUnlimited() const;

    using Rules = std::vector<std::optional<MediationRule>>;
    // The first present rule that IsUnlimited, or none.
    static const MediationRule* GetMainRule(const Rules& rules);
    // The rules' mediation names lower-cased, each once, in first-seen order; missing rules skipped.
    static std::vector<std::string> GetUniqueMediations(const Rules& rules);

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("mediationName", mediationName);
        v("multiplier", multiplier);
        v("levelInterval", levelInterval);
        v("constraintLogic", constraintLogic);
        v("daysInterval", daysInterval);
    }
};

// The remote rule lists, one per ad type, in order. A missing list is absent (the facade then uses
// its default rule set).
struct MediationConfig {
    static constexpr std::string_view RC_KEY = "CRV_mediation_rules";

    std::optional<MediationRule::Rules> BannerRules;
    std::optional<MediationRule::Rules> InterstitialRules;
    std::optional<MediationRule::Rules> RewardedRules;

    // One rule for that mediation, every other field at its default, for all three types (the admin
    // panel's forced mediation).
    static MediationConfig GetSingleMediationConfig(std::string_view mediationName);
    // Five rules for all three types: the primary unlimited × 1, then the secondary for levels
    // "-50" × 5, "51-150" × 2, "151-300" × 1.5 and "301-" × 1.1 (the admin panel's mixed mediation).
    static MediationConfig GetSampleMediationConfig(std::string_view primary, std::string_view secondary);

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("BannerRules", BannerRules);
        v("InterstitialRules", InterstitialRules);
        v("RewardedRules", RewardedRules);
    }
};

}  // namespace Lanmere::Corvane::Monetization
