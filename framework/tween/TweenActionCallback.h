#pragma once

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/tween/TweenCallback.h"

namespace Lanmere::Tandrel::Animation {

// A tween callback whose action takes no argument; it runs through the safe invocation.
class TweenActionCallback : public TweenCallback {
public:
    using Action = ListenerList<void()>;

    explicit TweenActionCallback(Action callbackAction) : action(std::move(callbackAction)) {}

    Action action;

protected:
    void Fire() const { Tools::SafeInvoke(action); }
};

}  // namespace Lanmere::Tandrel::Animation
