#pragma once

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine { class Graphic; }

namespace Game {

// A tween of a graphic's alpha (an image or a text) from its alpha at the start to `alpha`, its red,
// green and blue kept; it does nothing once the graphic is gone, and nothing for no graphic.
class GraphicFade {
public:
    GraphicFade() = delete;

    static Platform::Tween::Tweener To(Platform::Engine::Graphic* graphic, float alpha, float duration);
};

}  // namespace Game
