#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/math/Color.h"

namespace Game {

// Two fixed colours of the game scene: the selected wheel letter's background (pure blue) and the
// tile colour (white). The themed colours come from the ColorProvider.
class InGameColorProvider : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr Platform::Engine::Color SelectedLetterBgColor{0, 0, 1, 1};
    static constexpr Platform::Engine::Color TileColor{1, 1, 1, 1};

    void Initialize() override {}
    Platform::Engine::Color GetSelectedLetterBgColor() const { return SelectedLetterBgColor; }
    Platform::Engine::Color GetTileColor() const { return TileColor; }
};

}  // namespace Game
