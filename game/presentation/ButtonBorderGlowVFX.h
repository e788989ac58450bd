#pragma once

#include "game/presentation/VFXController.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// A glowing border flashed around a play button: the border image is stretched over its parent a
// few units beyond the button's edges, its particles play after the given delay, the border's alpha
// goes to 0.25 and back, and the effect destroys itself a second later.
class ButtonBorderGlowVFX final : public Platform::Engine::Cloneable<ButtonBorderGlowVFX, VFXController> {
public:
    static constexpr float GLOW_PPU_SCALING_CONSTANT = 518;

    Platform::Engine::Image* borderImage = nullptr;
    Platform::Engine::Image* GlowImage() const { return borderImage; }

    Platform::Tween::Sequence AnimatePlayButtonBorderVFX(Platform::Engine::RectTransform* buttonRt, float delay);
    void SetBorderGlowRect(Platform::Engine::RectTransform* buttonRt);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
