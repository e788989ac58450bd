#pragma once

#include "framework/events/Event.h"

namespace Lanmere::Tandrel::Example {

// An event of the event example (no payload).
struct ExampleFirstEventClass : Event {};

}  // namespace Lanmere::Tandrel::Example
