#pragma once

#include "game/telemetry/types/AnalyticsPopupType.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class AnalyticsEventDispatcher;
class BasePlatformHapticProvider;
class SoundManager;

// The services that the view and popup controller bases only call: the sound manager and the haptic
// provider for the close button's press and release, the analytics dispatcher for "popup_open". One
// class outside the templates, with its injection and its calls in the .cpp, so that a controller's
// header needs none of their headers; a controller that calls them itself includes the service's
// header in its .cpp. Each may be null (injected with throwIfNotFound false). The view base injects
// the sound manager and the haptic provider, the popup base the analytics dispatcher (before them,
// as the most derived class's members come first); the dispatcher stays null in a view that is no
// popup. Main thread only.
class ViewControllerServices {
protected:
    // The sound manager, then the haptic provider.
    void InjectFeedback(Lanmere::Tandrel::Injector& in);
    // The analytics dispatcher.
    void InjectAnalytics(Lanmere::Tandrel::Injector& in);

    // The close button's press: its sound and a light vibration.
    void PlayButtonPressFeedback() const;
    // The close button's release: its sound.
    void PlayButtonReleaseFeedback() const;
    // Reports "popup_open" with the popup's analytics kind.
    void SendPopupOpen(AnalyticsPopupType type) const;

    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    AnalyticsEventDispatcher* analyticsEventDispatcher = nullptr;
};

}  // namespace Game
