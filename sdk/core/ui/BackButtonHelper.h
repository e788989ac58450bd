#pragma once

#include "sdk/core/listeners/ListenerControlExtensions.h"

// Relays the platform's back button (the escape key) to one listener, checked every frame through
// the SDK's engine callback hub while a listener is set. App Store builds have no back button: there
// setting a listener does nothing. A failing listener is handled by SafeInvoke. Main thread.
class BackButtonHelper {
public:
    BackButtonHelper() = delete;

    // Replaces the previous listener; the first call starts the per-frame check.
    static void SetBackButtonListener(const Lanmere::Corvane::Listener<void()>& listener);
    // Drops the listener and stops the per-frame check.
    static void Clear();
    // The per-frame step: calls the listener when the back key went down in this frame.
    static void OnUpdate();

    static bool IsListening();
};
