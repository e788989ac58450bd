#pragma once

#include "framework/events/Event.h"

namespace Game {

// Sent by MultipleHintButtonController; followed by ButtonContextVFXServiceWide.
// Registered app-wide.
struct MultipleHintRanOutEvent : Lanmere::Tandrel::Event {};

}  // namespace Game
