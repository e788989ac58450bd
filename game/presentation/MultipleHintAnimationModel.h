#pragma once

#include <vector>

#include "game/presentation/BaseGameplayAnimationModel.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

class Cell;
class MoonVFXController;
class OrbVFXController;
class VFXController;

// What a multiple hint's moon works on: the moon, the transform it and the trails are made under
// (the board's rectangle's parent), the burst on each cell, the particles riding each trail, the
// trail itself, the hinted cells in reveal order (at least one) and the tint of the panel behind
// the moon. The completion callback of the base carries the event's own.
struct MultipleHintAnimationModel : BaseGameplayAnimationModel {
    const MoonVFXController* moonVFX = nullptr;
    Platform::Engine::RectTransform* hintAnimationParent = nullptr;
    const VFXController* hintCellVFX = nullptr;
    const VFXController* moonTrailParticleVFX = nullptr;
    const OrbVFXController* moonTrailVFX = nullptr;
    std::vector<Cell*> cellsToHint;
    Platform::Engine::Color moonFadeColor{0, 0, 0, 0};
};

}  // namespace Game
