#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// The bell that rings beside some count badges: its parts, set by the badge's template, for the
// bell animations to drop and swing it.
class NotificationBellView final : public Platform::Engine::Cloneable<NotificationBellView> {
public:
    Platform::Engine::RectTransform* BellRt() const { return bellRt; }
    Platform::Engine::Image* BellImage() const { return bellImage; }
    const Platform::Tween::EaseFunction& BellAnimationCurve() const { return bellAnimationCurve; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* bellRt = nullptr;
    Platform::Engine::Image* bellImage = nullptr;
    Platform::Tween::EaseFunction bellAnimationCurve;
};

}  // namespace Game
