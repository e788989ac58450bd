#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by TutorialLevelIntroController; followed by FogAnimationController. Registered by the
// tutorial-level scene.
struct EarlyTutorialIntroAnimationFinishedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
