#pragma once

#include "framework/streams/Stream.h"

namespace Game {

// The opening stream of the menu scene (also registered in the loader scene): the menu's first
// steps and its queued popups, one after another.
class MenuStream final : public Lanmere::Tandrel::Stream {};

}  // namespace Game
