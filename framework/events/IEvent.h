#pragma once

namespace Lanmere::Tandrel {

// The event interface. An empty interface deriving from it groups event types, so that one
// listener follows all of them: the records derive from it as well and list it in their
// `using Interfaces = std::tuple<…>;`, and are registered with includeInterfaces.
struct IEvent {};

}  // namespace Lanmere::Tandrel
