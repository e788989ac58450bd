#pragma once

#include <memory>

#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/MultipleHintAnimationModel.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

class Cell;
struct VFXModel;

// The multiple hint: the surroundings darken behind the tinted panel, the moon rises on the
// tutorial overlay (its own rise, 0.2 s in) and two highlights light up; from 1.25 s one glowing
// trail falls from above the moon's height onto each hinted cell, 0.12 s after the one before, and
// 0.8 s after it starts falling it reveals its cell and plays the cell's burst. The event's
// completion runs once, at the first reveal; the moon goes when the last trail's sequence ends
// (4.35 + 0.12 (n - 1) s in). The board's effect service makes one per multiple hint. Main thread
// only.
class MultipleHintAnimation : public BaseGameplayAnimation {
public:
    static constexpr float TRAILS_AT = 1.25f;
    static constexpr float TRAIL_STAGGER = 0.12f;

    // Builds and starts the whole animation.
    void AnimateMultipleHint(std::shared_ptr<MultipleHintAnimationModel> model);
    // One trail, `index` of the cells, falling onto `cell`.
    Platform::Tween::Sequence AnimateMoonTrails(const std::shared_ptr<MultipleHintAnimationModel>& model, Cell* cell,
                                                int index, bool isFirstCell);
    // The cell's burst on the "Popup" layer, order 1, scaled to the cell; it plays at the reveal.
    static VFXModel InstantiateHintCellVFX(const MultipleHintAnimationModel& model, Platform::Engine::RectTransform* cellRt);
    static void SetHintCellParticleSize(Platform::Engine::RectTransform* cellRt, VFXController* effect);

    // The moon's animation parent in the world, taken when the animation starts.
    Platform::Engine::Vector2 MoonPosition() const { return _moonPosition; }

private:
    Platform::Engine::Vector2 _moonPosition;
};

}  // namespace Game
