/*
 * Turns SDL events into engine input and puts each drawn frame on the screen. Open gathers the SDL
 * window, its renderer and the drawer in one Impl and hands it out once every step has succeeded.
 * Attach ties that to an application: at frame begin PumpEvents passes waiting events to
 * Impl::Handle, at frame end Present draws and shows. Screen size, pointer positions and drawing
 * all go by the renderer's output pixels, so they agree with each other.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"

// What the display server's client libraries keep for the whole process is not ours to free: the
// leak checker of the sanitizer builds leaves it out, for the game and the window tests alike (every
// program that opens a window links this file).
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its exact name, so the name and the C linkage must
    // stay. Each entry is one "leak:" pattern ended by a newline, matched against the modules and
    // functions in a leak's stack.
    return "leak:libX11.so\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libGLX\nleak:libGL\nleak:swrast\nleak:libLLVM\n";
}

namespace Platform::Window {
namespace {

using Engine::KeyCode;

// Goes by the key's symbol, which follows the keyboard layout, not by its place on the keyboard. A
// key without a match gives None, which Handle drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    // The three range lines need KeyCode to number its letters, digits and F-keys in unbroken
    // runs, as SDL does: SDLK_c is SDLK_a + 2 and so becomes KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        // Android's back button arrives as SDLK_AC_BACK, so it and Escape are one key to the
        // engine.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        default: return KeyCode::None;
    }
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Display::Renderer> drawer;
    Engine::Color background;
    std::vector<Engine::Subscription> hooks;
    bool mouseDown = false;

    // The order matters: the hooks go first because their callbacks use the window, then the
    // drawer, which works on the renderer, then the renderer before its window. The null checks
    // serve an Open that stopped halfway.
    ~Impl() {
        hooks.clear();
        drawer.reset();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        // The video subsystem stays up for the process: quitting it unloads the display's libraries,
        // which later windows would load again.
    }

    // Gives 0 by 0 while there is no renderer, so callers always get defined values.
    void PixelSize(int& width, int& height) const {
        width = 0;
        height = 0;
        if (renderer != nullptr) SDL_GetRendererOutputSize(renderer, &width, &height);
    }

    // A window point (y down) in screen pixels (y up).
    Engine::Vector2 ToScreen(int x, int y) const {
        int pixelWidth = 0, pixelHeight = 0, windowWidth = 0, windowHeight = 0;
        PixelSize(pixelWidth, pixelHeight);
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        // Window points and output pixels can differ in scale. With a 390 x 844 window and 780 x
        // 1688 pixels both factors are 2, and the point (100, 44) becomes (200, 1688 - 88) = (200,
        // 1600). A window size of 0 falls back to factor 1 instead of dividing by zero.
        const float sx = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
        const float sy = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1;
        return {static_cast<float>(x) * sx, static_cast<float>(pixelHeight) - static_cast<float>(y) * sy};
    }

    void FollowSize() const {
        int width = 0, height = 0;
        PixelSize(width, height);
        // SetResolution is called on a real change alone, so a repeated size event costs nothing.
        if (width != Engine::Screen::Width() || height != Engine::Screen::Height()) Engine::Screen::SetResolution(width, height);
    }

    void Handle(const SDL_Event& event) {
        // Asked anew for each event. It may be null; Input still hears of the pointer then, and
        // just the event system's part is skipped.
        auto* events = Engine::EventSystem::Current();
        switch (event.type) {
            case SDL_QUIT:
                Engine::Application::Current().Quit();
                break;
            case SDL_WINDOWEVENT:
                // SDL sends SIZE_CHANGED for resizes by the user and by the program alike.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Application::Current().SetFocused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Application::Current().SetFocused(false);
                break;
            case SDL_MOUSEBUTTONDOWN: {
                if (event.button.button != SDL_BUTTON_LEFT) break;
                const auto at = ToScreen(event.button.x, event.button.y);
                mouseDown = true;
                // Input comes first in the condition, so it records the press even without an
                // event system. The event system hears of it when Input answers true; the release
                // below works the same way.
                if (Engine::Input::PointerPressed(at) && events != nullptr) events->PointerDown(at);
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT) break;
                const auto at = ToScreen(event.button.x, event.button.y);
                mouseDown = false;
                if (Engine::Input::PointerReleased(at) && events != nullptr) events->PointerUp(at);
                break;
            }
            case SDL_MOUSEMOTION: {
                const auto at = ToScreen(event.motion.x, event.motion.y);
                Engine::Input::PointerMoved(at);
                if (events != nullptr) events->PointerMove(at);
                break;
            }
            case SDL_KEYDOWN: {
                const KeyCode key = ToKeyCode(event.key.keysym.sym);
                if (key == KeyCode::None) break;
                Engine::Input::PressKey(key);
                // SDL_TEXTINPUT does not deliver Return or Backspace, so they are typed here as
                // control characters. SDL repeats the key-down event while a key is held, so
                // holding Backspace types it again and again.
                if (key == KeyCode::Return) Engine::Input::TypeText("\n");
                if (key == KeyCode::Backspace) Engine::Input::TypeText("\b");
                break;
            }
            case SDL_KEYUP: {
                const KeyCode key = ToKeyCode(event.key.keysym.sym);
                if (key != KeyCode::None) Engine::Input::ReleaseKey(key);
                break;
            }
            case SDL_TEXTINPUT:
                Engine::Input::TypeText(event.text.text);
                break;
            default:
                break;
        }
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header just
// declares.
Window::~Window() = default;

// On each failure `error` is set and null returned; from the creation of `impl` on, its destructor
// frees what was already made.
std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers that show nothing when no display server answers.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Starting video can succeed with one of these drivers, so success alone does not prove that a
    // window will be visible.
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "cannot open a window: no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->background = options.background;
    int width = std::max(options.width, 1);
    int height = std::max(options.height, 1);
    SDL_Rect usable{};
    if (options.fitToDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // One factor for both sides keeps the proportions, and the 1.0 means the window is never
        // enlarged. For 390 x 844 on a usable area of 1280 x 720 the height decides: 0.95 * 720 /
        // 844 is about 0.81, giving 316 x 684.
        const double fit = std::min({1.0, 0.95 * usable.w / width, 0.95 * usable.h / height});
        width = std::max(1, static_cast<int>(std::lround(width * fit)));
        height = std::max(1, static_cast<int>(std::lround(height * fit)));
    }
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE);
    if (impl->window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the second try and is created without vertical sync.
    if (impl->renderer == nullptr) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (impl->renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    impl->drawer = std::make_unique<Display::Renderer>(impl->renderer);
    // SDL sends SDL_TEXTINPUT events just while text input is started.
    SDL_StartTextInput();
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::Attach(Engine::Application& app) {
    // Sets the screen size before the first frame, without waiting for a resize event.
    impl_->FollowSize();
    // Both callbacks hold a bare `this`; the subscriptions are kept in `hooks` so that they end
    // with the window.
    impl_->hooks.push_back(app.OnFrameBegin([this] { PumpEvents(); }));
    impl_->hooks.push_back(app.OnFrameEnd([this] { Present(); }));
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) impl_->Handle(event);
}

void Window::Present() {
    int width = 0, height = 0;
    // Asked every frame, so the drawing follows a resize.
    impl_->PixelSize(width, height);
    impl_->drawer->DrawFrame(width, height, impl_->background);
    SDL_RenderPresent(impl_->renderer);
}

std::shared_ptr<Engine::Texture2D> Window::ReadPixels() const {
    int width = 0, height = 0;
    impl_->PixelSize(width, height);
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    // Draw again, then read: what is presented may already be swapped away.
    impl_->drawer->DrawFrame(width, height, impl_->background);
    auto& pixels = texture->EditPixels();
    // A null rectangle reads the whole output. The last argument is the bytes per row, 4 for each
    // RGBA pixel: a width of 390 gives 1560.
    SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), texture->Width() * 4);
    return texture;
}

int Window::Width() const {
    int width = 0, height = 0;
    impl_->PixelSize(width, height);
    return width;
}

int Window::Height() const {
    int width = 0, height = 0;
    impl_->PixelSize(width, height);
    return height;
}

}  // namespace Platform::Window
