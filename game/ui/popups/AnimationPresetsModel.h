#pragma once

#include "game/presentation/AnimationPreset.h"

namespace Game {

// A popup view's opening and closing presets; its controller closes over the out preset's duration.
struct AnimationPresetsModel {
    AnimationPreset InPopupAnimationPreset;
    AnimationPreset OutPopupAnimationPreset;
};

}  // namespace Game
