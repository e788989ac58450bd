#pragma once

#include <optional>
#include <string_view>

namespace Game {

// The kinds of level-end milestones; MilestonePoint is never checked.
enum class MilestoneType { None = -1, MilestoneWord = 0, MilestoneConsecutive = 1, MilestoneLevel = 2, MilestonePoint = 3, MilestoneSet = 4 };

// The kind's name ("MilestoneLevel"), the key of its table entry and of its greeting text.
constexpr std::string_view MilestoneTypeName(MilestoneType type) {
    switch (type) {
        case MilestoneType::None: return "None";
        case MilestoneType::MilestoneWord: return "MilestoneWord";
        case MilestoneType::MilestoneConsecutive: return "MilestoneConsecutive";
        case MilestoneType::MilestoneLevel: return "MilestoneLevel";
        case MilestoneType::MilestonePoint: return "MilestonePoint";
        case MilestoneType::MilestoneSet: return "MilestoneSet";
    }
    return "";
}

// The kind a name stands for; none for an unknown name.
constexpr std::optional<MilestoneType> ParseMilestoneType(std::string_view name) {
    for (int value = -1; value <= 4; ++value) {
        const auto type = static_cast<MilestoneType>(value);
        if (MilestoneTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace Game
