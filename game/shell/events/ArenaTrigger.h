#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// Whether the player enters or leaves the arena.
enum class ArenaTrigger : std::int32_t {
    EnterArena = 0,
    ExitArena = 1,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(ArenaTrigger) {
    return std::array{
        std::pair{ArenaTrigger::EnterArena, std::string_view("EnterArena")},
        std::pair{ArenaTrigger::ExitArena, std::string_view("ExitArena")}};
}

}  // namespace Game
