#pragma once

#include "game/presentation/BaseAnimation.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

struct ClaimAnimationModel;
class VFXController;

// The claim popups' opening. At the call the wave is spawned at the popup's rectangle with the sort
// data. Then: the fade-panel block at 0 (the delay, the start callback, the panel's fade; only the
// callback without a panel); at 0.45 s the overlay glow to alpha 0.85 over 0.3 s while it grows from
// 0.1 to full size over 3 s along the preset's curve, the background glow, the background's
// particles slowed and the open sound; the title, description and tap-to-claim texts fade in from 0
// over 0.75 s from 1.25, 1.375 and 1.5 s; at 2 s the tap pulse at the tap text; and at the end of
// everything before it (3.45 s) the wave's particle materials fade to alpha 1 over 1 s. The popup
// keeps the animation as long as the sequence runs (the start callback reads the stored model).
class ClaimAnimation final : public BaseUIAnimation {
public:
    static constexpr float GLOW_AT = 0.45f;
    static constexpr float GLOW_ALPHA = 0.85f;
    static constexpr float GLOW_FADE = 0.3f;
    static constexpr float GLOW_FROM_SCALE = 0.1f;
    static constexpr float GLOW_GROWTH = 3.0f;
    static constexpr float TITLE_AT = 1.25f;
    static constexpr float DESCRIPTION_AT = 1.375f;
    static constexpr float TAP_AT = 1.5f;
    static constexpr float TEXT_FADE = 0.75f;
    static constexpr float PULSE_AT = 2.0f;
    static constexpr float WAVE_FADE = 1.0f;

    Platform::Tween::Sequence AnimateClaim(const ClaimAnimationModel& model);
    // The wave spawned by the last opening (none before, or without a template).
    VFXController* Wave() const { return _wave; }

private:
    VFXController* _wave = nullptr;
};

}  // namespace Game
