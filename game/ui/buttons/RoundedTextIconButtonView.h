#pragma once

#include "game/ui/buttons/RoundedButtonView.h"

namespace Game {

// A rounded button whose label and icon sit side by side in textIconHolder: sizing first fits the
// label's rectangle to its text and the holder to label + icon + 3, then (with auto-sizing) gives
// the button the label's size with the icon's width added.
class RoundedTextIconButtonView : public Platform::Engine::Cloneable<RoundedTextIconButtonView, RoundedButtonView> {
public:
    static constexpr float ICON_SPACING = 3;

    void SetSizeDelta(Platform::Engine::Vector2 size) override;

    Platform::Engine::RectTransform* textIconHolder = nullptr;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
