#pragma once

#include <functional>

#include "platform/engine/Subscription.h"

namespace Lanmere::Corvane::Tools::Internal {

// Runs `handler` at every scene unload of the running application for as long as the returned
// subscription lives; the SDK's static services empty their ordinary listener lists this way.
// Without a running application nothing is subscribed. Main thread.
Platform::Engine::Subscription OnEverySceneUnload(std::function<void()> handler);

}  // namespace Lanmere::Corvane::Tools::Internal
