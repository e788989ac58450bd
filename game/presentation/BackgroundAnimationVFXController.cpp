/*
 * Answers either kind of rain hit the same way, with HIT_BURST motes from the first particle
 * system in the list, whatever the event carries; an empty list or a null first entry makes the
 * hit a no-op.
 */
#include "game/presentation/BackgroundAnimationVFXController.h"

#include "game/shell/events/HintRainHitPositionsEvent.h"
#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "platform/engine/ParticleSystem.h"

namespace Game {

void BackgroundAnimationVFXController::OnHitPointsRegistered(const WheelRainHitPositionsEvent& /*payload*/) {
    if (!particleSystems.empty() && particleSystems.front() != nullptr) particleSystems.front()->Emit(HIT_BURST);
}

void BackgroundAnimationVFXController::OnHitPointsRegistered(const HintRainHitPositionsEvent& /*payload*/) {
    if (!particleSystems.empty() && particleSystems.front() != nullptr) particleSystems.front()->Emit(HIT_BURST);
}

}  // namespace Game
