#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by TutorialLevelIntroController (to come); followed by TutorialLevelLogicController
// (to come). Registered by the tutorial-level scene.
struct TutorialIntroAnimationFinishedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
