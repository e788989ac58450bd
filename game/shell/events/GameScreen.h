#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The screen the settings are opened over.
enum class GameScreen : std::int32_t {
    Loader = 0,
    Tutorial = 1,
    Menu = 2,
    Gameplay = 3,
    Endgame = 4,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(GameScreen) {
    return std::array{
        std::pair{GameScreen::Loader, std::string_view("Loader")},
        std::pair{GameScreen::Tutorial, std::string_view("Tutorial")},
        std::pair{GameScreen::Menu, std::string_view("Menu")},
        std::pair{GameScreen::Gameplay, std::string_view("Gameplay")},
        std::pair{GameScreen::Endgame, std::string_view("Endgame")}};
}

}  // namespace Game
