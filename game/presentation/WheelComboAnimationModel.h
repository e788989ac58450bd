#pragma once

#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/ComboTestParams.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Image;
class ParticleSystem;
}  // namespace Platform::Engine

namespace Game {

// What the wheel's combo look works on: the wheel background (its material carries the combo's
// shader values), the particle systems shown in each stage, entering a stage and losing the combo,
// the wheel's colour and, for trying looks out, the test records that replace the built-in targets.
// Made once per level by the wheel view; the pointers are the wheel's own scene content.
struct WheelComboAnimationModel : BaseUIAnimationModel {
    Platform::Engine::Image* wheelBg = nullptr;
    Platform::Engine::ParticleSystem* comboStage1ParticlesIdle = nullptr;
    Platform::Engine::ParticleSystem* comboStage2ParticlesIdle = nullptr;
    Platform::Engine::ParticleSystem* comboStage2ParticlesIdleSoft = nullptr;
    Platform::Engine::ParticleSystem* comboStage1TransitionParticles = nullptr;
    Platform::Engine::ParticleSystem* comboStage2TransitionParticles = nullptr;
    Platform::Engine::ParticleSystem* comboLostCloudParticles = nullptr;
    Platform::Engine::Color wheelColor{1, 1, 1, 1};
    bool useTestParams = false;
    ComboInitialTestParams initialTestParams;
    ComboStage1TestParams stage1TestParams;
    ComboStage2TestParams stage2TestParams;
};

}  // namespace Game
