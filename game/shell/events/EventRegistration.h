#pragma once

#include <vector>

#include "game/shell/events/EventScope.h"

namespace Lanmere::Tandrel {
class Context;
}  // namespace Lanmere::Tandrel

namespace Platform {
class TypeInfo;
}  // namespace Platform

namespace Game {

// The event records each scope registers, for the installer of that scope: the project context's
// composition root registers the app-wide list, each scene's installer its own. A record of several
// scopes is registered on each of their buses, and each registration is a channel of its own: a
// service sends and follows on the nearest bus up its context chain that registered the record, so
// a game-scene service and an app-wide service never hear each other through such a record.
// Records go in with includeInterfaces false. Registering a scope twice on one context throws the
// bus's BusAlreadyRegisteredException.
class EventRegistration {
public:
    static void Register(Lanmere::Tandrel::Context& context, EventScope scope);
    // The records of a scope, in name order.
    static std::vector<const Platform::TypeInfo*> Types(EventScope scope);
};

}  // namespace Game
