#pragma once

#include <memory>
#include <string>

#include "platform/engine/Subscription.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Application;
}

namespace Platform::Window {

// The game's window (SDL2): it shows the running application's canvases through the display's
// renderer and feeds the application what the player does. Attached to an application, it hands
// over its events at the beginning of every frame and draws and shows the frame at its end:
// - its size in pixels is the engine's screen size (Screen::SetResolution), at opening and after
//   every resize;
// - the left mouse button is the primary touch (Input's pointer, touch 0) and, with the mouse's
//   movements, goes through the scene's event system as pointer down, up, move and drag;
// - keys reach Input (Escape is the back key); typed text, Return ("\n") and Backspace ("\b") reach
//   Input's text;
// - closing the window quits the application.
// Frames are paced by vertical sync where the renderer has it, and by the engine's target frame
// rate. Opening fails with a message when no display can be reached. Main thread only.
class Window final {
public:
    struct Options {
        int width = 390;           // logical size; scaled down to fit the desktop when needed
        int height = 844;
        bool fitToDesktop = true;
        std::string title = "Sovi";
        Engine::Color background{0, 0, 0, 1};
    };

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window, or nullptr with the reason in `error`.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);

    // Hooks the window into the application's frames until the window is destroyed.
    void Attach(Engine::Application& app);

    // The events waiting: resizes, mouse, keys, text, close.
    void PumpEvents();
    // Draws the frame and shows it.
    void Present();
    // What the window shows now (after Present), as pixels.
    std::shared_ptr<Engine::Texture2D> ReadPixels() const;

    int Width() const;
    int Height() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Window
