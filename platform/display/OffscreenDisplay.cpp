/*
 * Draws a frame on the CPU into a render texture, directly or, when the render scale changes the
 * pixel size, by way of a second texture that is then stretched over the target. The renderer is
 * bound once to a scaling adapter in front of the rasteriser, so it lays out in the target's units
 * whichever texture is being filled. A frame sets the adapter's scale, points the rasteriser at a
 * texture, draws the application, runs the process-wide pass and ends with the native views at
 * scale 1.
 */
#include "platform/display/OffscreenDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/display/Renderer.h"
#include "platform/display/SoftwareRaster.h"
#include "platform/engine/Application.h"

namespace Platform::Display {

namespace {

// A draw target that scales every corner and clip by (sx, sy) before handing them on, so that a
// frame laid out at the screen's size lands in a smaller or larger texture.
class ScaledDrawTarget final : public DrawTarget {
public:
    explicit ScaledDrawTarget(DrawTarget& inner) : inner_(inner) {}

    void SetScale(float sx, float sy) {
        sx_ = sx;
        sy_ = sy;
    }

    void Clear(Engine::Color32 colour) override { inner_.Clear(colour); }
    void SetClip(const ClipRect& clip) override {
        if (clip.whole || Unscaled()) {
            inner_.SetClip(clip);
            return;
        }
        // The near edge rounds down and the far edge up, so partly covered pixels stay inside: at
        // 0.5, x = 3 with width 4 spans 1.5 to 3.5 and becomes x = 1 with width 3.
        ClipRect scaled = clip;
        scaled.x = static_cast<int>(std::floor(static_cast<float>(clip.x) * sx_));
        scaled.y = static_cast<int>(std::floor(static_cast<float>(clip.y) * sy_));
        scaled.width = static_cast<int>(std::ceil(static_cast<float>(clip.x + clip.width) * sx_)) - scaled.x;
        scaled.height = static_cast<int>(std::ceil(static_cast<float>(clip.y + clip.height) * sy_)) - scaled.y;
        inner_.SetClip(scaled);
    }
    void Triangles(const std::shared_ptr<Engine::Texture2D>& texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) override {
        if (Unscaled()) {
            inner_.Triangles(texture, vertices, indices);
            return;
        }
        // The incoming span is read-only, so the scaled corners go into a copy; as a member it
        // keeps its storage from call to call.
        scaled_.assign(vertices.begin(), vertices.end());
        for (Vertex& v : scaled_) {
            v.x *= sx_;
            v.y *= sy_;
        }
        inner_.Triangles(texture, scaled_, indices);
    }
    void SetBlend(Engine::BlendMode mode) override { inner_.SetBlend(mode); }
    void EndFrame() override { inner_.EndFrame(); }

private:
    bool Unscaled() const { return sx_ == 1.0f && sy_ == 1.0f; }

    DrawTarget& inner_;
    float sx_ = 1.0f;
    float sy_ = 1.0f;
    std::vector<Vertex> scaled_;
};

// `from` over the whole of `to`, each target pixel taking the source texel under its centre.
void ScaleUp(const Engine::Texture2D& from, Engine::Texture2D& to) {
    const int fw = from.Width();
    const int fh = from.Height();
    const int tw = to.Width();
    const int th = to.Height();
    const auto& source = from.Pixels();
    auto& out = to.EditPixels();
    std::vector<int> columns(static_cast<std::size_t>(tw));
    // Whole-number form of (x + 0.5) * fw / tw, worked out once for all rows: 2 texels over 4
    // pixels give columns 0, 0, 1, 1.
    for (int x = 0; x < tw; ++x) columns[static_cast<std::size_t>(x)] = std::min(fw - 1, (2 * x + 1) * fw / (2 * tw));
    for (int y = 0; y < th; ++y) {
        const int sy = std::min(fh - 1, (2 * y + 1) * fh / (2 * th));
        const Engine::Color32* row = source.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(fw);
        Engine::Color32* target = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(tw);
        for (int x = 0; x < tw; ++x) target[x] = row[columns[static_cast<std::size_t>(x)]];
    }
}

OffscreenDisplay::PostProcess& PipelinePass() {
    static OffscreenDisplay::PostProcess pass;
    return pass;
}

}  // namespace

void OffscreenDisplay::SetPostProcess(PostProcess pass) { PipelinePass() = std::move(pass); }

// The adapter holds a reference to the rasteriser, so the rasteriser has to be declared first.
struct OffscreenDisplay::Surface {
    SoftwareRaster raster;
    ScaledDrawTarget scaled{raster};
};

// The renderer takes a reference into the surface, so the header must keep surface_ declared
// before renderer_; destruction then runs the other way round.
OffscreenDisplay::OffscreenDisplay(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      surface_(std::make_unique<Surface>()),
      renderer_(std::make_unique<Renderer>(surface_->scaled)),
      target_(std::make_shared<Engine::RenderTexture>(width_, height_)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // An unchanged size keeps the same texture. Otherwise whoever still holds the old pointer
    // keeps the old picture, and later frames go to the new one.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    target_ = std::make_shared<Engine::RenderTexture>(width_, height_);
}

void OffscreenDisplay::Draw(Engine::Color background) {
    const Engine::Application* app = Engine::Application::TryCurrent();
    const float scale = app != nullptr ? app->Settings().RenderScale : 1.0f;
    // The choice of path rests on the rounded size, not on the scale: 100 pixels at 1.001 round to
    // 100 and are drawn directly.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
    if (width == width_ && height == height_) {
        drawn_.reset();
        surface_->scaled.SetScale(1.0f, 1.0f);
        surface_->raster.Begin(*target_);
        renderer_->DrawApplication(width_, height_, background);
        if (PipelinePass()) PipelinePass()(*target_);
    } else {
        if (!drawn_ || drawn_->Width() != width || drawn_->Height() != height) {
            drawn_ = std::make_shared<Engine::RenderTexture>(width, height);
        }
        // The ratio comes from the rounded sizes: 101 at 0.5 rounds to 51, and 51/101 puts the
        // right edge exactly on pixel 51.
        surface_->scaled.SetScale(static_cast<float>(width) / static_cast<float>(width_),
                                  static_cast<float>(height) / static_cast<float>(height_));
        surface_->raster.Begin(*drawn_);
        renderer_->DrawApplication(width_, height_, background);
        if (PipelinePass()) PipelinePass()(*drawn_);
        ScaleUp(*drawn_, *target_);
        // Without these two resets the native views would land in the small texture after it had
        // already been copied.
        surface_->scaled.SetScale(1.0f, 1.0f);
        surface_->raster.Begin(*target_);
    }
    // The platform's native views lie over the frame at the screen's own resolution.
    renderer_->DrawNativeViews(width_, height_);
}

const std::shared_ptr<Engine::RenderTexture>& OffscreenDisplay::Render(Engine::Color background) {
    Draw(background);
    return target_;
}

}  // namespace Platform::Display
