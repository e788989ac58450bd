#pragma once

#include <memory>

#include "game/animations/DailyPuzzleOrbAnimationModels.h"
#include "game/presentation/BaseAnimation.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Game {

// The daily popup's progress orb: when the popup opens with pending progress an orb flies in from
// the right of the owl (10, 1.53, −2) onto its stone (0, −0.022), each axis on its curve over the
// preset's displacement time D while it shrinks from 0.035 to 0.01 over its scale time S; at
// 0.85 × D the stone-hit burst shows with the haptic, at 0.96 × S the orb fades out over 0.35 s,
// and at 2.85 s the owl's pattern lights: colour PATTERN_LIT and "_EmissionPower" 1 over 0.5 s
// (OutSine). Without a claim it then goes back to PATTERN_DARK and emission 0 over 1.75 s (InSine),
// ending at 5.1 s; with a claim it stays lit (the claim dims it). The orb is destroyed at the end;
// the burst stays under the owl. The set-up (the orb's place and scale, the pattern dark) happens
// at the call. Places are in the owl's world (DailyPuzzleOrbSpace). The sequence is the caller's.
class DailyPuzzleProgressOrbAnimation final : public BaseUIAnimation {
public:
    static constexpr const char* EMISSION_POWER = "_EmissionPower";
    static constexpr Platform::Engine::Color PATTERN_LIT{0.43f, 0.74f, 0.85f, 0.6f};
    static constexpr Platform::Engine::Color PATTERN_DARK{0.15f, 0.26f, 0.3f, 0};
    static constexpr float PATTERN_AT = 2.85f;
    static constexpr float PATTERN_LIGHT_SECONDS = 0.5f;
    static constexpr float PATTERN_DIM_SECONDS = 1.75f;

    // The class-wide id of "_EmissionPower".
    static int EmissionPowerId();

    Platform::Tween::Sequence AnimateDailyPuzzleProgressOrb(std::shared_ptr<DailyPuzzleProgressOrbAnimationModel> model);
};

}  // namespace Game
