#pragma once

#include "framework/events/Event.h"

namespace Game {

// The chapter set has changed. Sent by AdminPanelGameConnector, ArenaExitPopupViewController,
// BackgroundService, CloudSaveHelper, DailyTransitionHelper (to come) and
// SoviSettingsViewController (to come); followed by BackgroundAnimationService, BackgroundService
// and SoundManager. Registered app-wide.
struct SetChangeCompletedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
