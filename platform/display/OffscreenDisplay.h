#pragma once

#include <memory>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Color.h"

namespace Platform::Display {

class Renderer;

// The display without a display server: the running application's canvases (Renderer) drawn on
// the CPU (SoftwareRaster) straight into a render texture that tests and screenshots read. It needs
// no video subsystem. Main thread only.
class OffscreenDisplay final {
public:
    OffscreenDisplay(int width, int height);
    ~OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size (at least 1 × 1) for the next frames.
    void Resize(int width, int height);

    // Draws a frame into Target() and returns it.
    const std::shared_ptr<Engine::RenderTexture>& Render(Engine::Color background = {0, 0, 0, 1});
    // Draws a frame into Target().
    void Draw(Engine::Color background = {0, 0, 0, 1});
    const std::shared_ptr<Engine::RenderTexture>& Target() const { return target_; }
    Renderer& GetRenderer() { return *renderer_; }

private:
    struct Surface;
    int width_;
    int height_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Engine::RenderTexture> target_;
};

}  // namespace Platform::Display
