#pragma once

#include <string>

namespace Sovi {

// What the first scene shows until the game's own loading view takes its place: a backdrop and the
// game's name on an overlay canvas.
void ShowStartupScreen();

// Draws the current frame off-screen at the screen's size and saves it as a PNG file; false (with
// an error in the log) when the file cannot be written.
bool SaveScreenshot(const std::string& file);

}  // namespace Sovi
