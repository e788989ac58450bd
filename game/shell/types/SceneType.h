#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The game's scenes; SceneController names each one's scene ("Loader", "Menu", "Game",
// "TutorialLevel").
enum class SceneType : std::int32_t {
    LOADER = 0,
    MENU = 1,
    GAME = 2,
    TUTORIAL_LEVEL = 3,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(SceneType) {
    return std::array{
        std::pair{SceneType::LOADER, std::string_view("LOADER")},
        std::pair{SceneType::MENU, std::string_view("MENU")},
        std::pair{SceneType::GAME, std::string_view("GAME")},
        std::pair{SceneType::TUTORIAL_LEVEL, std::string_view("TUTORIAL_LEVEL")}};
}

}  // namespace Game
