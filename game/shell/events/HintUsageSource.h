#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// What triggered a single-cell hint.
enum class HintUsageSource : std::int32_t {
    HintButton = 0,
    BoosterTutorial = 1,
    ExtraWordReward = 2,
    CellFound = 3,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(HintUsageSource) {
    return std::array{
        std::pair{HintUsageSource::HintButton, std::string_view("HintButton")},
        std::pair{HintUsageSource::BoosterTutorial, std::string_view("BoosterTutorial")},
        std::pair{HintUsageSource::ExtraWordReward, std::string_view("ExtraWordReward")},
        std::pair{HintUsageSource::CellFound, std::string_view("CellFound")}};
}

}  // namespace Game
