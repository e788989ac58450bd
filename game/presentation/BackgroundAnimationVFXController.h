#pragma once

#include "game/presentation/VFXController.h"

namespace Game {

struct HintRainHitPositionsEvent;
struct WheelRainHitPositionsEvent;

// The root of an animated background layer: pausing and resuming it pauses and resumes its
// particles; a rain hit of the wheel or a hint button bursts a few motes of its first system there.
class BackgroundAnimationVFXController final
    : public Platform::Engine::Cloneable<BackgroundAnimationVFXController, VFXController> {
public:
    static constexpr int HIT_BURST = 6;

    void OnHitPointsRegistered(const WheelRainHitPositionsEvent& payload) override;
    void OnHitPointsRegistered(const HintRainHitPositionsEvent& payload) override;
    void PauseAnimation() override { PauseParticles(); }
    void ResumeAnimation() override { ResumeParticles(); }
};

}  // namespace Game
