#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by TutorialLevelIntroController; followed by TutorialLevelLogicController.
// Registered by the tutorial-level scene.
struct TutorialIntroAnimationFinishedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
