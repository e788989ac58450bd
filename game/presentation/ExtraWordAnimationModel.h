#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseGameplayAnimationModel.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class OrbVFXController;
class VFXController;

// What an extra word's flight works on: the word preview it leaves, the extra-words button it flies
// into with the button's icon, the orb and its preset, the burst on the button and the sound at the
// hit. Pointers to the wheel's and the buttons' scene content and the effect catalogue.
struct ExtraWordAnimationModel : BaseGameplayAnimationModel {
    Platform::Engine::RectTransform* previewTransform = nullptr;
    Platform::Engine::RectTransform* extraWordsButtonTransform = nullptr;
    const OrbVFXController* extraWordsOrb = nullptr;
    CurvedAnimationPreset extraWordsOrbMoveAnimationPreset;
    const VFXController* buttonHitParticleVFX = nullptr;
    Action onOrbHitSound;
    Platform::Engine::Image* extraWordButtonIconImage = nullptr;
};

}  // namespace Game
