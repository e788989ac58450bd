#include "platform/display/OffscreenDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/display/Renderer.h"

namespace Platform::Display {

struct OffscreenDisplay::Surface {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    Surface(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) throw std::runtime_error(std::string("Cannot make an off-screen surface: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr) {
            SDL_FreeSurface(surface);
            throw std::runtime_error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        }
    }
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

OffscreenDisplay::OffscreenDisplay(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      surface_(std::make_unique<Surface>(width_, height_)),
      renderer_(std::make_unique<Renderer>(surface_->renderer)),
      target_(std::make_shared<Engine::RenderTexture>(width_, height_)) {}

OffscreenDisplay::~OffscreenDisplay() {
    renderer_.reset();  // its textures belong to the surface's renderer
}

void OffscreenDisplay::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    renderer_.reset();
    surface_ = std::make_unique<Surface>(width, height);
    renderer_ = std::make_unique<Renderer>(surface_->renderer);
    width_ = width;
    height_ = height;
    target_ = std::make_shared<Engine::RenderTexture>(width_, height_);
}

void OffscreenDisplay::Draw(Engine::Color background) {
    renderer_->DrawFrame(width_, height_, background);
    SDL_RenderFlush(surface_->renderer);
}

const std::shared_ptr<Engine::RenderTexture>& OffscreenDisplay::Render(Engine::Color background) {
    Draw(background);
    SDL_Surface* surface = surface_->surface;
    SDL_LockSurface(surface);
    auto& pixels = target_->EditPixels();
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(Engine::Color32);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)],
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, rowBytes);
    }
    SDL_UnlockSurface(surface);
    return target_;
}

}  // namespace Platform::Display
