/*
 * Renders a frame into a display that lives only for the call, writes it as a PNG and logs either
 * outcome.
 */
#include "app/StartupScreen.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Screen.h"

namespace Sovi {

using namespace Platform::Engine;

bool SaveScreenshot(const std::string& file) {
    // The size is read on each call, so nothing here goes stale when the screen's size changes.
    Platform::Display::OffscreenDisplay display(Screen::Width(), Screen::Height());
    if (!display.Render()->SavePng(file)) {
        LogConsole::Error("Cannot write the screenshot '" + file + "'.");
        return false;
    }
    LogConsole::Info("Screenshot saved: " + file);
    return true;
}

}  // namespace Sovi
