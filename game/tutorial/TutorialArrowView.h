#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

enum class TutorialArrowDirection { Up = 0, Down = 1 };

// Where a panel's pointer arrow goes: the panel's top or bottom edge, and its world x (plus an offset).
struct TutorialArrowModel {
    TutorialArrowDirection direction = TutorialArrowDirection::Down;
    Platform::Engine::Vector3 worldPosition;
    Platform::Engine::Vector2 localOffset;
};

// A tutorial panel's optional pointer arrow. Up: anchored at the panel's top centre and turned
// 180 degrees; Down: at its bottom centre, not turned; then moved to the model's world x (keeping
// its y) and shifted by the local offset. The parts belong to the panel's hierarchy. Main thread only.
class TutorialArrowView final : public Platform::Engine::Cloneable<TutorialArrowView> {
public:
    void SetArrow(const TutorialArrowModel& model);
    float GetArrowHeight() const;
    Platform::Engine::Image* ArrowImage() const { return arrowImage; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* arrowRectTransform = nullptr;
    Platform::Engine::Image* arrowImage = nullptr;
};

}  // namespace Game
