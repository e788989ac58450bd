#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseGameplayAnimationModel.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class Cell;
class OrbVFXController;
class SoundManager;
class VFXController;

// What a hint's flight works on: the cell it reveals and its burst, the burst where a gained hint or
// coin lands, where the orb starts and what it flies to, the orb and its two presets, the offsets,
// flight time and wait of the hint's source, the letter's reveal sound, the landing sound and the
// rewarded tile's button. The completion callback of the base carries the event's own. Pointers to
// the board's and the buttons' scene content and the effect catalogue, alive while the flight is.
struct HintAnimationModel : BaseGameplayAnimationModel {
    Cell* hintCell = nullptr;
    const VFXController* hintCellParticle = nullptr;
    const VFXController* hintGainedParticle = nullptr;
    Platform::Engine::RectTransform* hintOrbParent = nullptr;
    Platform::Engine::RectTransform* cellRt = nullptr;
    const OrbVFXController* hintOrb = nullptr;
    CurvedAnimationPreset hintOrbAppearAnimationPreset;
    CurvedAnimationPreset hintOrbAnimationMovementPreset;
    float hintOrbSpawnPositionYOffset = 0;    // world units above the orb where the path starts
    float hintOrbInitialMovementYOffset = 0;  // UI units the orb rises before the flight
    float orbMovementDuration = 0;            // seconds
    float hintOrbSpawnPositionXOffset = 0;    // world units to the right
    Action letterRevealSound;
    SoundManager* soundManager = nullptr;
    // The rewarded tile's button: its own rectangle (whose object shows it) and its icon.
    Platform::Engine::RectTransform* tileRewardedButton = nullptr;
    Platform::Engine::Image* tileRewardedButtonIcon = nullptr;
};

}  // namespace Game
