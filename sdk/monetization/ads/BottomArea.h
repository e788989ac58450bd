#pragma once

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools {

// The strip at the bottom of the screen that the SDK keeps free for the banner, and the listeners of
// its visibility. This build shows no banner, so no bottom area exists: the relative safe height is
// 0, the visibility listeners are only called by TriggerVisibilityChanged, and the close-button
// listeners are kept but never called. Visibility listeners come in an ordinary list, emptied at
// every scene unload, and a persistent one; all are called through SafeInvoke. Main thread.
class BottomArea {
public:
    using VisibilityListener = Listener<void(float, float)>;

    BottomArea() = delete;

    // The bottom strip's height as a fraction of the screen height: 0 while no area is active.
    static float RelativeSafeHeight();

    static void AddListener(const VisibilityListener& listener);
    static void RemoveListener(const VisibilityListener& listener);
    static void AddPersistentListener(const VisibilityListener& listener);
    static void RemovePersistentListener(const VisibilityListener& listener);
    static void AddCloseButtonListener(const Listener<void()>& listener);
    static void RemoveCloseButtonListener(const Listener<void()>& listener);

    // Writes "TriggerVisibilityChanged" to the engine's log and calls the ordinary visibility
    // listeners with (0, 0); the persistent ones are not called.
    static void TriggerVisibilityChanged();

    // Test fixtures: no listeners.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
