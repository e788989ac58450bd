/*
 * Keeps one static record of the app's rotation permissions, the lock applied over them and the
 * last orientation and size told to listeners. Control enters from scene loads and unloads, from
 * the canvas changing its rectangle, and from the SetAutoRotation calls. The lock paths meet in
 * SwitchAutoRotation, which derives the engine's permissions from the saved ones, so the saved set
 * must never be overwritten by a restricted one. Init has to run first for scene events and canvas
 * changes to arrive.
 */
#include "sdk/core/orientation/OrientationManager.h"

#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/location/BaseAutoRotationDetector.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/ui/UIElements.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::RectTransform;
using Platform::Engine::Screen;
using Platform::Engine::ScreenOrientation;
using Platform::Engine::Vector2;

// The engine's four rotation permissions, in the order portrait, upside down, left, right.
struct Permissions {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;
    bool operator==(const Permissions&) const = default;
};

Permissions EnginePermissions() {
    return {Screen::AutorotateToPortrait(), Screen::AutorotateToPortraitUpsideDown(),
            Screen::AutorotateToLandscapeLeft(), Screen::AutorotateToLandscapeRight()};
}

void SetEnginePermissions(const Permissions& permissions) {
    Screen::SetAutorotateToPortrait(permissions.portrait);
    Screen::SetAutorotateToPortraitUpsideDown(permissions.portraitUpsideDown);
    Screen::SetAutorotateToLandscapeRight(permissions.landscapeRight);
    Screen::SetAutorotateToLandscapeLeft(permissions.landscapeLeft);
}

struct OrientationManagerState {
    Platform::Engine::ObjectRef<RectTransform> rectTransform;
    Permissions saved;                       // the app's configuration
    std::optional<Permissions> lastApplied;  // what SwitchAutoRotation last left on the engine
    bool autoRotationNeeded = false;
    // True means rotation is free and false means locked; the checker compares it with a fresh
    // AllowAutoRotation result to see whether anything changed.
    bool latestLockState = false;
    bool forceLock = false;
    // Starts true so that the first scene load reads the engine's permissions, and is raised again
    // at each unload; a further load without an unload in between keeps the saved set.
    bool refreshConfigNeeded = true;
    ScreenOrientation currentOrientation = ScreenOrientation::Portrait;
    Vector2 screenSize;
    Platform::Engine::RoutineHandle listenerCoroutine;
    bool hasListenerCoroutine = false;
    Tools::Internal::ListenerPair<void(ScreenOrientation, Vector2)> onOrientationChanged;
    std::unique_ptr<Internal::BaseAutoRotationDetector> autoRotationDetector;
    Platform::Engine::Subscription sceneLoaded;
    Platform::Engine::Subscription sceneUnloaded;
};

// Built at the first call, so listeners can be added before Init has run.
OrientationManagerState& TheOrientationManagerState() {
    static OrientationManagerState state;
    return state;
}

ScreenOrientation OrientationOf(const RectTransform& rect) {
    const Vector2 size = rect.SizeDelta();
    return size.x < size.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

Vector2 CurrentScreenSize() { return Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// Measures the canvas as it is now instead of reading currentOrientation, which moves only in Init
// and on a dimension change. Before Init there is no canvas, so the screen's own shape decides.
bool CanvasIsPortrait() {
    const OrientationManagerState& state = TheOrientationManagerState();
    if (state.rectTransform == nullptr) return Screen::Width() < Screen::Height();
    const Vector2 size = state.rectTransform->SizeDelta();
    return size.x < size.y;
}

}  // namespace

ScreenOrientation OrientationManager::CurrentOrientation() { return TheOrientationManagerState().currentOrientation; }

Vector2 OrientationManager::ScreenSize() { return TheOrientationManagerState().screenSize; }

// The reference stays valid until a test fixture replaces the detector or resets the state.
Internal::BaseAutoRotationDetector& OrientationManager::AutoRotationDetector() {
    OrientationManagerState& state = TheOrientationManagerState();
    if (!state.autoRotationDetector) {
        state.autoRotationDetector = Internal::ReflectionHelper::GetServiceInstance<Internal::BaseAutoRotationDetector>();
    }
    return *state.autoRotationDetector;
}

void OrientationManager::AddListener(const Callback& callback) { TheOrientationManagerState().onOrientationChanged.Add(callback); }

void OrientationManager::RemoveListener(const Callback& callback) { TheOrientationManagerState().onOrientationChanged.Remove(callback); }

void OrientationManager::AddPersistentListener(const Callback& callback) {
    TheOrientationManagerState().onOrientationChanged.AddPersistent(callback);
}

void OrientationManager::RemovePersistentListener(const Callback& callback) {
    TheOrientationManagerState().onOrientationChanged.RemovePersistent(callback);
}

void OrientationManager::Init() {
    OrientationManagerState& state = TheOrientationManagerState();
    RectTransform& canvas = Internal::UIElements::CanvasTransform();
    state.rectTransform = &canvas;
    // A repeated Init finds the component already there; a second instance would receive the same
    // rectangle changes.
    if (canvas.GetGameObject().GetComponent<OrientationManager>() == nullptr) {
        canvas.GetGameObject().AddComponent<OrientationManager>();
    }
    // These two values are the baseline that OnRectTransformDimensionsChange compares with, so a
    // canvas event that brings nothing new stays silent.
    state.currentOrientation = OrientationOf(canvas);
    state.screenSize = CurrentScreenSize();
    auto& scenes = Platform::Engine::Application::Current().Scenes();
    state.sceneLoaded = scenes.OnSceneLoaded([](const std::string&) { OnSceneLoaded(); });
    state.sceneUnloaded = scenes.OnSceneUnloaded([](const std::string&) { OnSceneUnloaded(); });
}

void OrientationManager::OnSceneLoaded() {
    StartProcess();
    TheOrientationManagerState().refreshConfigNeeded = false;
}

void OrientationManager::StartProcess() {
    OrientationManagerState& state = TheOrientationManagerState();
    // Example: all four permissions are saved and the lock, applied in portrait, left the engine
    // with the two portrait ones. If the next load finds exactly those two, the saved set stays at
    // four; if the app has set anything else meanwhile, that becomes the new saved set.
    if (state.refreshConfigNeeded) {
        const Permissions engine = EnginePermissions();
        // Permissions that are only the lock's own restriction are not the app's configuration.
        if (!state.lastApplied || engine != *state.lastApplied) state.saved = engine;
    }
    // Upside down alone does not count as portrait here. A configuration with only the two
    // landscapes gets its lock state applied once below, but no checker.
    state.autoRotationNeeded = state.saved.portrait && (state.saved.landscapeLeft || state.saved.landscapeRight);
    SwitchAutoRotation(AllowAutoRotation());
    if (state.autoRotationNeeded) {
        // The old checker is stopped before its handle is overwritten; otherwise a second scene
        // load without an unload would leave two loops running, one of them beyond the reach of
        // OnSceneUnloaded.
        if (state.hasListenerCoroutine) Internal::CoroutineManager::Stop(state.listenerCoroutine);
        state.listenerCoroutine = Internal::CoroutineManager::Invoke(OrientationLockChecker());
        state.hasListenerCoroutine = true;
    }
}

void OrientationManager::OnSceneUnloaded() {
    OrientationManagerState& state = TheOrientationManagerState();
    if (state.hasListenerCoroutine) {
        Internal::CoroutineManager::Stop(state.listenerCoroutine);
        state.listenerCoroutine = {};
        state.hasListenerCoroutine = false;
    }
    // Persistent listeners stay, so only the ordinary ones must be added again for the next scene.
    state.onOrientationChanged.ClearOrdinary();
    // The engine still holds whatever SwitchAutoRotation last applied, since nothing is restored
    // here; StartProcess relies on lastApplied to recognise it.
    state.refreshConfigNeeded = true;
}

// Derives the engine's permissions from the saved set on each call, so releasing the lock brings
// back the full configuration. The lock can only remove permissions, never add one the app did not
// ask for.
void OrientationManager::SwitchAutoRotation(bool lockState) {
    OrientationManagerState& state = TheOrientationManagerState();
    state.latestLockState = lockState;
    Permissions applied = state.saved;
    // Example: with all four saved and a 1080 × 1920 canvas, a lock keeps portrait and upside down
    // and turns both landscapes off; on a 1920 × 1080 canvas it does the opposite.
    if (!lockState) {
        const bool portrait = CanvasIsPortrait();
        applied.portrait = portrait && state.saved.portrait;
        applied.portraitUpsideDown = portrait && state.saved.portraitUpsideDown;
        applied.landscapeRight = !portrait && state.saved.landscapeRight;
        applied.landscapeLeft = !portrait && state.saved.landscapeLeft;
    }
    SetEnginePermissions(applied);
    // Must match what was just set on the engine, or the next refresh would take the restriction
    // for the app's own configuration.
    state.lastApplied = applied;
}

// Waits before its first test because StartProcess has just applied the state. The loop has no
// exit of its own and ends only when its handle is stopped. The engine is written only when the
// answer differs from the last one applied.
Platform::Engine::Routine OrientationManager::OrientationLockChecker() {
    while (true) {
        co_await Platform::Engine::WaitSecondsRealtime{1.0};
        const bool lockState = AllowAutoRotation();
        if (lockState != TheOrientationManagerState().latestLockState) SwitchAutoRotation(lockState);
    }
}

// The orientation comes from this object's rectangle, the size from the screen in pixels. Turning
// from one landscape to the other at the same size changes neither, so listeners hear nothing.
void OrientationManager::OnRectTransformDimensionsChange() {
    OrientationManagerState& state = TheOrientationManagerState();
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    const ScreenOrientation orientation = OrientationOf(*rect);
    const Vector2 size = CurrentScreenSize();
    const float dx = size.x - state.screenSize.x;
    const float dy = size.y - state.screenSize.y;
    // The threshold applies to the squared distance: a change of a single pixel gives 1 and
    // passes, while equal sizes give 0.
    if (orientation == state.currentOrientation && dx * dx + dy * dy < 1e-10f) return;
    // Stored before the listeners run, so that one which calls CurrentOrientation or ScreenSize
    // reads the new values.
    state.screenSize = size;
    state.currentOrientation = orientation;
    state.onOrientationChanged.Invoke(orientation, size);
}

void OrientationManager::SetAutoRotation(bool active) {
    TheOrientationManagerState().forceLock = !active;
    SwitchAutoRotation(AllowAutoRotation());
}

void OrientationManager::SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    OrientationManagerState& state = TheOrientationManagerState();
    state.forceLock = false;
    // Keeps the set given here from being read over by a scene load that comes before the next
    // unload.
    state.refreshConfigNeeded = false;
    state.saved = Permissions{portrait, portraitUpsideDown, landscapeLeft, landscapeRight};
    SetEnginePermissions(state.saved);
    // Narrows the permissions again if the device setting is off, and records them in lastApplied.
    SwitchAutoRotation(AllowAutoRotation());
}

// The force is tested first, so while it is on the detector is neither created nor asked.
bool OrientationManager::AllowAutoRotation() {
    if (TheOrientationManagerState().forceLock) return false;
    return AutoRotationDetector().AutoRotationEnabled();
}

// Holding a handle is not enough: the routine behind it must still be running.
bool OrientationManager::IsLockCheckerRunning() {
    const OrientationManagerState& state = TheOrientationManagerState();
    return state.hasListenerCoroutine && state.listenerCoroutine.IsRunning();
}

void OrientationManager::SetAutoRotationDetectorForTests(std::unique_ptr<Internal::BaseAutoRotationDetector> detector) {
    TheOrientationManagerState().autoRotationDetector = std::move(detector);
}

void OrientationManager::ResetForTests() { TheOrientationManagerState() = OrientationManagerState{}; }

}  // namespace Lanmere::Corvane::Core
