#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScreenOrientation.h"
#include "platform/engine/math/Vector2.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Core {

namespace Internal { class BaseAutoRotationDetector; }

// Tracks the screen's orientation (portrait or landscape) and size for the whole app, and tells
// listeners when either changes; and makes the app obey the device's system auto-rotate setting:
// while that is off the app may turn only within the orientation family it is in (portrait and
// portrait upside down, or the two landscapes); while it is on, the rotations the app's own
// configuration allows apply. Init attaches one instance to the SDK's overlay canvas, whose resizing
// (rotations, new screen sizes) reaches it as a change of its rectangle; all state is static.
//
// Each scene load saves the app's rotation configuration (the engine's four permissions) when asked
// to, applies the lock state once and, when the configuration allows portrait and a landscape, checks
// the system setting once a second of real time until the scene unloads. The configuration is saved
// from the engine's permissions as they stand, except when they are exactly what the lock itself
// applied: then the saved configuration is kept, so that a scene change made while locked does not
// turn the lock into the app's configuration.
//
// Listeners take (orientation, screen size in pixels): an ordinary list, emptied at every scene
// unload, and a persistent one, called in that order through SafeInvoke. Main thread only.
class OrientationManager final : public Platform::Engine::Cloneable<OrientationManager> {
public:
    using Orientation = Platform::Engine::ScreenOrientation;
    using Callback = Listener<void(Orientation, Platform::Engine::Vector2)>;

    // Portrait, or LandscapeLeft for every landscape (a square canvas counts as landscape).
    static Orientation CurrentOrientation();
    // The screen size at the last notification.
    static Platform::Engine::Vector2 ScreenSize();
    // The device probe, created through the service locator on first use and kept.
    static Internal::BaseAutoRotationDetector& AutoRotationDetector();

    static void AddListener(const Callback& callback);
    static void RemoveListener(const Callback& callback);
    static void AddPersistentListener(const Callback& callback);
    static void RemovePersistentListener(const Callback& callback);

    // Start-up step: attaches the instance to the overlay canvas, reads the orientation and size, and
    // follows scene loads and unloads.
    static void Init();

    // false forces the lock on whatever the system setting says; true releases the force. The lock
    // state is applied at once.
    static void SetAutoRotation(bool active);
    // Replaces the configuration's four permissions (the engine's and the saved ones) and applies
    // the lock state; the checker is started or stopped only at the next scene load.
    static void SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);
    // False while forced locked, else whether the device allows auto-rotation.
    static bool AllowAutoRotation();

    // Whether the once-a-second checker is running (tests and the admin panel).
    static bool IsLockCheckerRunning();

    // Test fixtures: replaces the device probe; forgets every state, listener and subscription.
    static void SetAutoRotationDetectorForTests(std::unique_ptr<Internal::BaseAutoRotationDetector> detector);
    static void ResetForTests();

protected:
    void OnRectTransformDimensionsChange() override;

private:
    static void SwitchAutoRotation(bool lockState);
    static void StartProcess();
    static void OnSceneLoaded();
    static void OnSceneUnloaded();
    static Platform::Engine::Routine OrientationLockChecker();
};

}  // namespace Lanmere::Corvane::Core
