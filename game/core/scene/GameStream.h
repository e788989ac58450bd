#pragma once

#include "framework/streams/Stream.h"

namespace Game {

// The opening stream of the game scene: single use, so a step queued after a run has ended starts a
// new run.
class GameStream final : public Lanmere::Tandrel::Stream {};

}  // namespace Game
