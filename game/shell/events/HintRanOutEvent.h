#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by HintButtonController; followed by ButtonContextVFXServiceWide. Registered
// app-wide.
struct HintRanOutEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
