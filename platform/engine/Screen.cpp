/*
 * Serves the static screen and frame-pacing calls from one device state, looked up through the
 * running application on each call, so nothing is kept here between calls. Most calls just read or
 * store one field; the dots per inch come from the application's settings instead. SetResolution
 * is the one call that goes on to other objects: it stores the new size first, then passes over
 * the canvas scalers and after them the canvases.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/detail/DeviceState.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"

namespace Platform::Engine {
namespace {

detail::DeviceState& TheScreenState() { return Application::Current().Device(); }

}  // namespace

int Screen::Width() { return TheScreenState().width; }
int Screen::Height() { return TheScreenState().height; }

void Screen::SetResolution(int width, int height) {
    auto& state = TheScreenState();
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Set before the early return below, so a report of the same size still drops a safe area set
    // earlier. Whoever reports both must call SetSafeArea after SetResolution.
    state.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Compares the clamped values, so a width of -5 matches a stored 0. An unchanged size skips
    // both passes over the scene's objects.
    if (state.width == width && state.height == height) return;
    state.width = width;
    state.height = height;
    // The scalers first: each canvas is then fitted once, at the new size and its new factor, and
    // what lies on it is laid out once.
    for (CanvasScaler* scaler : FindObjectsOfType<CanvasScaler>(true)) scaler->Handle();
    for (Canvas* canvas : FindObjectsOfType<Canvas>(true)) canvas->FitToScreen();
}

Rect Screen::SafeArea() { return TheScreenState().safeArea; }
void Screen::SetSafeArea(const Rect& area) { TheScreenState().safeArea = area; }
float Screen::Dpi() { return Application::Current().Settings().ScreenDpi; }

bool Screen::AutorotateToPortrait() { return TheScreenState().portrait; }
bool Screen::AutorotateToPortraitUpsideDown() { return TheScreenState().portraitUpsideDown; }
bool Screen::AutorotateToLandscapeLeft() { return TheScreenState().landscapeLeft; }
bool Screen::AutorotateToLandscapeRight() { return TheScreenState().landscapeRight; }
void Screen::SetAutorotateToPortrait(bool allowed) { TheScreenState().portrait = allowed; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { TheScreenState().portraitUpsideDown = allowed; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { TheScreenState().landscapeLeft = allowed; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { TheScreenState().landscapeRight = allowed; }

int Screen::SleepTimeout() { return TheScreenState().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { TheScreenState().sleepTimeout = timeout; }

int QualitySettings::VSyncCount() { return TheScreenState().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { TheScreenState().vSyncCount = std::max(count, 0); }

}  // namespace Platform::Engine
