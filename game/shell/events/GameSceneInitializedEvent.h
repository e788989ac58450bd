#pragma once

#include "framework/events/Event.h"

namespace Game {

// The game scene's first screen is ready. Sent by SetStartAnimationController; followed by
// AnimationInventory, HintButtonController, MultipleHintButtonController, SetService (before all
// others) and SoundManager. Registered app-wide.
struct GameSceneInitializedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
