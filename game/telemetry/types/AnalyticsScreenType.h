#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The screens the analytics reports name ("screen_view" and the "screen" of several events).
enum class AnalyticsScreenType : std::int32_t {
    None = 0,
    Menu = 1,
    NormalGameplay = 2,
    DailyGameplay = 3,
    Endgame = 4,
    Intro = 5,
    SetStartView = 6,
    ArenaGameplay = 7,
};

// The names analytics sends.
constexpr auto EnumMembers(AnalyticsScreenType) {
    return std::array{std::pair{AnalyticsScreenType::None, std::string_view("None")},
                      std::pair{AnalyticsScreenType::Menu, std::string_view("Menu")},
                      std::pair{AnalyticsScreenType::NormalGameplay, std::string_view("NormalGameplay")},
                      std::pair{AnalyticsScreenType::DailyGameplay, std::string_view("DailyGameplay")},
                      std::pair{AnalyticsScreenType::Endgame, std::string_view("Endgame")},
                      std::pair{AnalyticsScreenType::Intro, std::string_view("Intro")},
                      std::pair{AnalyticsScreenType::SetStartView, std::string_view("SetStartView")},
                      std::pair{AnalyticsScreenType::ArenaGameplay, std::string_view("ArenaGameplay")}};
}

// The screen's name, "" for a value outside the list.
constexpr std::string_view AnalyticsScreenTypeName(AnalyticsScreenType type) {
    for (const auto& [value, name] : EnumMembers(type)) {
        if (value == type) return name;
    }
    return {};
}

}  // namespace Game
