#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by TutorialLevelIntroController (to come); followed by FogAnimationController (to come).
// Registered by the tutorial-level scene.
struct EarlyTutorialIntroAnimationFinishedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
