#pragma once

#include "game/ui/buttons/TextButtonColorData.h"

namespace Game {

// The colours of a selection row: a text button's, plus its tick, halo, and background and label
// while selected.
struct SelectionButtonColorData : TextButtonColorData {
    Platform::Engine::Color SelectionTickColor;
    Platform::Engine::Color SelectionHaloColor;
    Platform::Engine::Color SelectedBackgroundColor;
    Platform::Engine::Color SelectedTextColor;
};

}  // namespace Game
