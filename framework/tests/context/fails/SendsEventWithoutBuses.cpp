// Must not compile: a unit that includes only the context's registration header and sends an event.
// The build stops with the context's own message naming the header that defines the bus verbs
// (Build.BusVerbWithoutContextHeaderSaysSo).
#include "framework/context/ContextRegistration.h"
#include "framework/events/Event.h"

namespace BusVerbFailures {

struct PingEvent : Lanmere::Tandrel::Event {};

void Send(Lanmere::Tandrel::Context& context) { context.SendEvent(PingEvent{}, nullptr); }

}  // namespace BusVerbFailures
