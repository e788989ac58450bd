#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The canvas sorting layers of the game's views, bottom to top. The names are also the names of the
// engine's sorting layers (CanvasOrderHelper::AddEngineSortingLayers adds them in this order).
enum class SortingLayerType : std::int32_t {
    Background = 0,
    BackgroundEffect = 1,
    UI = 2,
    UIOverlay = 3,
    Popup = 4,
    PopupOverlay = 5,
    Tutorial = 6,
    TutorialOverlay = 7,
};

constexpr auto EnumMembers(SortingLayerType) {
    return std::array{std::pair{SortingLayerType::Background, std::string_view("Background")},
                      std::pair{SortingLayerType::BackgroundEffect, std::string_view("BackgroundEffect")},
                      std::pair{SortingLayerType::UI, std::string_view("UI")},
                      std::pair{SortingLayerType::UIOverlay, std::string_view("UIOverlay")},
                      std::pair{SortingLayerType::Popup, std::string_view("Popup")},
                      std::pair{SortingLayerType::PopupOverlay, std::string_view("PopupOverlay")},
                      std::pair{SortingLayerType::Tutorial, std::string_view("Tutorial")},
                      std::pair{SortingLayerType::TutorialOverlay, std::string_view("TutorialOverlay")}};
}

}  // namespace Game
