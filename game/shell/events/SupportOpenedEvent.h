#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by BaseSettingsViewController (to come); followed by SupportPopupViewController. Registered
// app-wide.
struct SupportOpenedEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
