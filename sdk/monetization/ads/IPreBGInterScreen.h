#pragma once

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Monetization {

// What the screen that may precede a background interstitial implements, on a component of its
// template's root (the developer configuration's PreBackgroundInterPrefab). The interstitial
// controller makes the screen, calls Initialize with the action that takes the screen away and
// shows the ad, and the screen calls that action once, when it is done; Dismiss closes the screen
// without the ad (the controller goes away while it is open).
class IPreBGInterScreen {
public:
    virtual ~IPreBGInterScreen() = default;

    virtual void Initialize(Platform::Listener<void()> onComplete) = 0;
    virtual void Dismiss() = 0;
};

}  // namespace Lanmere::Corvane::Monetization
