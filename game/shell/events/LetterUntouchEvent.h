#pragma once

#include "framework/events/Event.h"

namespace Game {

// The finger left the wheel: the word being formed was handed over and released. Sent by Writer;
// followed by HintIdleAnimationController, SwipeTutorialController and
// TileRewardedController. Registered app-wide and by the tutorial-level scene: separate channels,
// each service reaching the nearest one up its own context chain.
struct LetterUntouchEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
