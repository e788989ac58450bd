#pragma once

#include "framework/events/Event.h"

namespace Game {

// The tutorial level's first screen is ready; the preloader also sends it when it shows the
// first-run language choice.
// Sent by Preloader and TutorialLevelIntroController (to come); followed by
// AnalyticsEventDispatcher and SoundManager. Registered app-wide.
struct TutorialSceneInitializedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
