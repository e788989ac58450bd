#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Marks the rectangle of the screen's safe area; the game scenes' UI installers register it as a
// service so that other components can resolve that rectangle. The rectangle is part of the scene.
class SafeAreaRect : public Platform::Engine::Cloneable<SafeAreaRect> {
public:
    Platform::Engine::RectTransform* rectTransform = nullptr;

    // The marked rectangle, else the component's own.
    Platform::Engine::RectTransform* Rect() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
