#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// A level's difficulty badge.
enum class DifficultyType : std::int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
    VeryHard = 3,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(DifficultyType) {
    return std::array{std::pair{DifficultyType::Easy, std::string_view("Easy")},
                      std::pair{DifficultyType::Medium, std::string_view("Medium")},
                      std::pair{DifficultyType::Hard, std::string_view("Hard")},
                      std::pair{DifficultyType::VeryHard, std::string_view("VeryHard")}};
}

}  // namespace Game
