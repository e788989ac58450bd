#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Lays out its object's active UI children in rows of at most maxItemsPerRow, each row and the whole
// grid centred inside the holder rectangle less its padding (children pivoted at their top-left,
// anchored at the holder's pivot). Arranges once when it starts; owners call Arrange after changing
// the children. ShuffleItems moves the children to each other's places over tweenDuration.
class CustomGridLayout : public Platform::Engine::Cloneable<CustomGridLayout> {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Platform::Engine::RectTransform* _holderRect = nullptr;   // part of the same scene object tree
    std::int32_t maxItemsPerRow = 3;
    float horizontalSpacing = 5;
    float verticalSpacing = 5;
    Padding padding;
    float tweenDuration = 0.5f;

    void Start() override { Arrange(); }
    void Arrange();
    void ShuffleItems();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
