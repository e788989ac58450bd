#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Color.h"

namespace Platform::Display {

class Renderer;

// The display without a display server: the running application's canvases (Renderer) drawn on
// the CPU (SoftwareRaster) straight into a render texture that tests and screenshots read. It needs
// no video subsystem. With the running application's render scale other than 1, the frame is drawn
// into a texture of scale × size (at least 1 × 1) and scaled up to Target() by the nearest texel;
// the render pipeline's post-process pass (SetPostProcess), when there is one, runs on the drawn
// texture first (the target itself at scale 1). The platform's native views (the consent form, the
// ads) are drawn over it after, at the target's own resolution, as a device shows them. A window, which draws straight into its back
// buffer, gets no pass. Main thread only.
class OffscreenDisplay final {
public:
    using PostProcess = std::function<void(Engine::Texture2D&)>;
    // The pipeline's full-screen pass on every frame an off-screen display draws, for the whole
    // process (an empty one: no pass).
    static void SetPostProcess(PostProcess pass);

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
    // The texture the last frame was drawn into before scaling: Target() at scale 1.
    const std::shared_ptr<Engine::RenderTexture>& Drawn() const { return drawn_ ? drawn_ : target_; }

private:
    struct Surface;
    int width_;
    int height_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Engine::RenderTexture> target_;
    std::shared_ptr<Engine::RenderTexture> drawn_;   // the scaled frame; none at scale 1
};

}  // namespace Platform::Display
