#include "platform/display/OffscreenDisplay.h"

#include <algorithm>

#include "platform/display/Renderer.h"
#include "platform/display/SoftwareRaster.h"

namespace Platform::Display {

struct OffscreenDisplay::Surface {
    SoftwareRaster raster;
};

OffscreenDisplay::OffscreenDisplay(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      surface_(std::make_unique<Surface>()),
      renderer_(std::make_unique<Renderer>(surface_->raster)),
      target_(std::make_shared<Engine::RenderTexture>(width_, height_)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    target_ = std::make_shared<Engine::RenderTexture>(width_, height_);
}

void OffscreenDisplay::Draw(Engine::Color background) {
    surface_->raster.Begin(*target_);
    renderer_->DrawFrame(width_, height_, background);
}

const std::shared_ptr<Engine::RenderTexture>& OffscreenDisplay::Render(Engine::Color background) {
    Draw(background);
    return target_;
}

}  // namespace Platform::Display
