#pragma once

namespace Platform::Window::Tests {

// Queues a left-button mouse event for the window, as the desktop sends it: a point in window
// coordinates (from the top-left, y down); a motion holds the left button down. The window reads it
// at the next frame. Main thread, with a window open.
void PushMouseDown(int x, int y);
void PushMouseMotion(int x, int y);
void PushMouseUp(int x, int y);

}  // namespace Platform::Window::Tests
