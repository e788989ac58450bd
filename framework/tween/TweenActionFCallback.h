#pragma once

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/tween/TweenCallback.h"

namespace Lanmere::Tandrel::Animation {

// A tween callback whose action takes one float (a time or a fraction); it runs through the safe
// invocation.
class TweenActionFCallback : public TweenCallback {
public:
    using Action = ListenerList<void(float)>;

    explicit TweenActionFCallback(Action callbackAction) : action(std::move(callbackAction)) {}

    Action action;

protected:
    void Fire(float value) const { Tools::SafeInvoke(action, value); }
};

}  // namespace Lanmere::Tandrel::Animation
