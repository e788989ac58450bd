// Stand-in: one portal of the explore gallery's scroll, with its picture, border, glow, loading circle and its size by its distance from the centre (comes with the seasonal events)
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of a portal item, as far as the gallery uses it: its picture (bgImage), canvas group,
// border, inner glow, loading mask and rotating circle, the button a tap on the picture goes
// through, and what it shows (CurrentDataIndex, IsBgLoaded, IsLocked). OnSpriteLoaded sets a
// picture unless one is loaded already. Each frame it scales itself between 1 at the centre of
// centerReference and 0.8 one item width away or more, easing towards that at speed 5.
// The parts are set in the template; centerReference (the scroll's viewport) is set by the scroll.
class ExploreScrollItemView final : public Platform::Engine::Cloneable<ExploreScrollItemView> {
public:
    static constexpr float MIN_SCALE = 0.8f;
    static constexpr float SCALE_LERP_SPEED = 5;

    void OnSpriteLoaded(std::shared_ptr<Platform::Engine::Sprite> picture);

    void Update() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* bgImage = nullptr;
    Platform::Engine::CanvasGroup* cg = nullptr;
    Platform::Engine::Image* borderImage = nullptr;
    Platform::Engine::Image* innerGlowImage = nullptr;
    Platform::Engine::GameObject* loadingMaskParent = nullptr;
    Platform::Engine::RectTransform* loadingRotateCircle = nullptr;
    Lanmere::Tandrel::View::Button* button = nullptr;
    Platform::Engine::RectTransform* centerReference = nullptr;

    std::int32_t CurrentDataIndex = -1;
    bool IsBgLoaded = false;
    bool IsLocked = false;
};

}  // namespace Game
