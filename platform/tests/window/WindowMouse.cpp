/*
 * Builds left-button events from a point and puts them in SDL's queue, where a press, a motion or
 * a release waits until the window reads its events.
 */
#include "platform/tests/window/WindowMouse.h"

#include <SDL.h>

namespace Platform::Window::Tests {
namespace {

void PushButton(Uint32 type, int x, int y) {
    // Zeroed first, so fields not set below hold no leftover stack data.
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

}  // namespace

void PushMouseDown(int x, int y) { PushButton(SDL_MOUSEBUTTONDOWN, x, y); }

void PushMouseUp(int x, int y) { PushButton(SDL_MOUSEBUTTONUP, x, y); }

void PushMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
    SDL_PushEvent(&event);
}

}  // namespace Platform::Window::Tests
