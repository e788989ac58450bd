#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// What triggered a multiple hint.
enum class MultipleHintUsageSource : std::int32_t {
    MultipleHintButton = 0,
    BoosterTutorial = 1,
    ExtraWordReward = 2,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(MultipleHintUsageSource) {
    return std::array{
        std::pair{MultipleHintUsageSource::MultipleHintButton,
                  std::string_view("MultipleHintButton")},
        std::pair{MultipleHintUsageSource::BoosterTutorial, std::string_view("BoosterTutorial")},
        std::pair{MultipleHintUsageSource::ExtraWordReward, std::string_view("ExtraWordReward")}};
}

}  // namespace Game
