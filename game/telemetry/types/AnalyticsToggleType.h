#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The settings switches the "toggle_button_use" report names.
enum class AnalyticsToggleType : std::int32_t {
    Music = 0,
    Sfx = 1,
    Ambient = 2,
    Vibration = 3,
};

// The names analytics sends.
constexpr auto EnumMembers(AnalyticsToggleType) {
    return std::array{std::pair{AnalyticsToggleType::Music, std::string_view("Music")},
                      std::pair{AnalyticsToggleType::Sfx, std::string_view("Sfx")},
                      std::pair{AnalyticsToggleType::Ambient, std::string_view("Ambient")},
                      std::pair{AnalyticsToggleType::Vibration, std::string_view("Vibration")}};
}

// The switch's name, "" for a value outside the list.
constexpr std::string_view AnalyticsToggleTypeName(AnalyticsToggleType type) {
    for (const auto& [value, name] : EnumMembers(type)) {
        if (value == type) return name;
    }
    return {};
}

}  // namespace Game
