#pragma once

#include <string>

namespace Sovi {

// Draws the current frame off-screen at the screen's size and saves it as a PNG file; false (with
// an error in the log) when the file cannot be written.
bool SaveScreenshot(const std::string& file);

}  // namespace Sovi
