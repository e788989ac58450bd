#pragma once

#include "framework/pools/IDespawnable.h"
#include "game/core/levels/CellHintIndicatorModel.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// The small double circle on a free-hint holder cell, a pooled scene component spawned under its
// cell: the outer circle (0.2 of the cell's side, near the cell's lower-right corner) and the inner
// one (0.1 of it). It waits at scale 0 until the level begins, pops in, and fades out when the
// cell's letter is placed. The circles are images of the template, found again in each copy.
class CellHintIndicatorView : public Platform::Engine::Cloneable<CellHintIndicatorView>,
                              public Lanmere::Tandrel::Pool::IDespawnable {
public:
    Platform::Engine::RectTransform* indicatorOuterCircleRt = nullptr;
    Platform::Engine::RectTransform* indicatorInnerCircleRt = nullptr;
    Platform::Engine::Image* indicatorOuterCircleImage = nullptr;
    Platform::Engine::Image* indicatorInnerCircleImage = nullptr;

    void Initialize(const CellHintIndicatorModel& model);
    void SetIndicatorSizeAndPosition();
    void StartAppearAnimation();
    void AnimateHintIndicatorDisappear();

    Cell* ParentCell() const { return _parentCell; }
    float ParentCellSize() const { return _parentCellSize; }
    bool disappearing = false;   // the fade-out started

    void OnDespawn() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    Cell* _parentCell = nullptr;
    Platform::Engine::Color _outerCircleColor;
    Platform::Engine::Color _innerCircleColor;
    float _parentCellSize = 0;
    AnimationConfig* _animationConfig = nullptr;
};

}  // namespace Game
