#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/NumberText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"

namespace Game::Tests {

// What the SDK's analytics placeholder received, as "name key=value …" lines in sent order: texts
// as they are, integers as digits, floats with "f" after their invariant text ("dur=12f"), so that a
// table can state the parameter types too. The placeholder serves the facade in tests.
inline std::vector<std::string> SentAnalyticsLines(std::string_view onlyName = {}) {
    Lanmere::Corvane::GameData::Analytics::Instance();
    std::vector<std::string> lines;
    const auto* placeholder = Lanmere::Corvane::GameData::Internal::AnalyticsManagerPlaceholder::Current();
    if (placeholder == nullptr) return lines;
    for (const auto& event : placeholder->Events()) {
        if (!onlyName.empty() && event.Name != onlyName) continue;
        std::string line = event.Name;
        for (const auto& parameter : event.Parameters.value_or(std::vector<Lanmere::Corvane::GameData::EventParam>{})) {
            line += " " + parameter.Key() + "=";
            std::visit(
                [&line](const auto& value) {
                    using V = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<V, std::string>) {
                        line += value;
                    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                        line += Platform::NumberText::ToString(value) + "f";
                    } else if constexpr (!std::is_same_v<V, std::monostate>) {
                        line += Platform::NumberText::ToString(value);
                    }
                },
                parameter.Value());
        }
        lines.push_back(line);
    }
    return lines;
}

// Forgets what the placeholder received so far.
inline void ClearSentAnalytics() {
    Lanmere::Corvane::GameData::Analytics::Instance();
    if (auto* placeholder = Lanmere::Corvane::GameData::Internal::AnalyticsManagerPlaceholder::Current()) placeholder->ClearRecords();
}

}  // namespace Game::Tests
