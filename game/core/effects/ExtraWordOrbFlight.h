#pragma once

#include "game/presentation/BaseAnimationModel.h"

namespace Game {

class ExtraWordsButtonController;
struct AnimationConfig;
struct ExtraWordFoundAnimationEvent;
struct VFXConfig;

// The extra-word orb of the two button contexts that hold the extra-words button: 0.3 s after the
// event an orb leaves the event's word preview and flies into the button, where `onOrbHitSound`
// runs and the button's burst (the progressive one while the remote extra-words configuration is
// on) plays while its icon flashes. The sequence is not kept; what it touches belongs to the scene.
void StartExtraWordOrbFlight(const ExtraWordFoundAnimationEvent& event, const ExtraWordsButtonController& button,
                             const VFXConfig& vfxConfig, const AnimationConfig& animationConfig,
                             BaseAnimationModel::Action onOrbHitSound);

}  // namespace Game
