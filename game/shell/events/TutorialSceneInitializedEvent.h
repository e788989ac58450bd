#pragma once

#include "framework/events/Event.h"

namespace Game {

// The tutorial level's first screen is ready; the preloader also sends it when it shows the
// first-run language choice. Its senders and followers: game/EVENTS.md.
struct TutorialSceneInitializedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
