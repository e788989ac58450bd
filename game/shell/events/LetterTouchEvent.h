#pragma once

#include "framework/events/Event.h"

namespace Game {

// A letter of the wheel was touched. Sent by Writer; followed by OfferPopupViewController,
// OfferService and SwipeTutorialController. Registered app-wide and by the tutorial-level scene:
// separate channels, each service reaching the nearest one up its own context chain.
struct LetterTouchEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
