/*
 * Declares a cloneable UI part with a rect and an image that start as null, a method taking a
 * colour, and the override that remaps references for a clone.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// A line between two song rows.
class SeparatorView final : public Platform::Engine::Cloneable<SeparatorView> {
public:
    void Initialize(Platform::Engine::Color color);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* rectTransform = nullptr;
    Platform::Engine::Image* image = nullptr;
};

}  // namespace Game
