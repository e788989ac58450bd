#include "platform/engine/Screen.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/detail/DeviceState.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"

namespace Platform::Engine {
namespace {

detail::DeviceState& State() { return Application::Current().Device(); }

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    auto& state = State();
    width = std::max(width, 0);
    height = std::max(height, 0);
    state.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (state.width == width && state.height == height) return;
    state.width = width;
    state.height = height;
    // The scalers first: each canvas is then fitted once, at the new size and its new factor, and
    // what lies on it is laid out once.
    for (CanvasScaler* scaler : FindObjectsOfType<CanvasScaler>(true)) scaler->Handle();
    for (Canvas* canvas : FindObjectsOfType<Canvas>(true)) canvas->FitToScreen();
}

Rect Screen::SafeArea() { return State().safeArea; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
float Screen::Dpi() { return Application::Current().Settings().ScreenDpi; }

bool Screen::AutorotateToPortrait() { return State().portrait; }
bool Screen::AutorotateToPortraitUpsideDown() { return State().portraitUpsideDown; }
bool Screen::AutorotateToLandscapeLeft() { return State().landscapeLeft; }
bool Screen::AutorotateToLandscapeRight() { return State().landscapeRight; }
void Screen::SetAutorotateToPortrait(bool allowed) { State().portrait = allowed; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { State().portraitUpsideDown = allowed; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { State().landscapeLeft = allowed; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { State().landscapeRight = allowed; }

int Screen::SleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

int QualitySettings::VSyncCount() { return State().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { State().vSyncCount = std::max(count, 0); }

}  // namespace Platform::Engine
