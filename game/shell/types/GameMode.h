#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The mode of the level the game scene plays: the normal levels, the daily puzzle or the arena.
enum class GameMode : std::int32_t {
    Game = 0,
    DailyMeta = 1,
    Arena = 2,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(GameMode) {
    return std::array{
        std::pair{GameMode::Game, std::string_view("Game")},
        std::pair{GameMode::DailyMeta, std::string_view("DailyMeta")},
        std::pair{GameMode::Arena, std::string_view("Arena")}};
}

}  // namespace Game
