#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by ColorProvider; no service follows it. Registered app-wide.
struct ColorProviderRegistered : Lanmere::Tandrel::Event {};

}  // namespace Game
