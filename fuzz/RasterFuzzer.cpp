// Any triangles given to the software raster: corners of any float value (huge, tiny, infinite, not
// a number), rectangles scaled and turned about a centre, a clip anywhere, textured or not. Nothing
// is written outside the target or the clip; an opaque colour comes out as itself; a translucent
// rectangle's two triangles blend each pixel at most once.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/display/SoftwareRaster.h"

namespace {

using Platform::Display::ClipRect;
using Platform::Display::SoftwareRaster;
using Platform::Display::Vertex;
using Platform::Engine::Color32;
using Platform::Engine::Texture2D;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Four bytes as a float's bits: every value a float can hold.
    float Bits() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = (bits << 8) | Byte();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A byte as a value from `from` to `to`.
    float Within(float from, float to) { return from + (to - from) * static_cast<float>(Byte()) / 255.0f; }
    bool Left() const { return at_ < size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr Color32 kBackground{0, 0, 0, 255};

std::vector<Color32> Draw(int width, int height, const ClipRect& clip, const std::shared_ptr<Texture2D>& texture,
                          const std::vector<Vertex>& corners, const std::vector<int>& indices) {
    Texture2D target(width, height);
    SoftwareRaster raster;
    raster.Begin(target);
    raster.Clear(kBackground);
    raster.SetClip(clip);
    raster.Triangles(texture, corners, indices);
    return target.Pixels();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const int width = 1 + in.Byte() % 48;
    const int height = 1 + in.Byte() % 48;
    const std::uint8_t options = in.Byte();
    ClipRect clip;
    if ((options & 1) != 0) {
        clip = ClipRect{static_cast<int>(in.Byte()) - 64, static_cast<int>(in.Byte()) - 64, static_cast<int>(in.Byte()) - 16,
                        static_cast<int>(in.Byte()) - 16, false};
    }
    std::shared_ptr<Texture2D> texture;
    if ((options & 2) != 0) {
        texture = std::make_shared<Texture2D>(3, 2);
        for (int i = 0; i < 6; ++i) texture->SetPixel(i % 3, i / 3, Color32{in.Byte(), in.Byte(), in.Byte(), in.Byte()});
    }
    const bool rectangles = (options & 4) != 0;
    const Color32 colour{200, 100, 50, static_cast<std::uint8_t>(rectangles ? 128 : 255)};
    std::vector<Vertex> corners;
    std::vector<int> indices;
    while (in.Left() && corners.size() < 96) {
        const int first = static_cast<int>(corners.size());
        if (rectangles) {
            // A rectangle about a centre, scaled along x and y and turned: the four corners, drawn
            // as (a, b, c), (a, c, d).
            const float cx = in.Within(-20, 70), cy = in.Within(-20, 70);
            const float w = in.Within(0, 40) * in.Within(0, 4), h = in.Within(0, 40) * in.Within(0, 4);
            const float radians = in.Within(0, 6.2831853f);
            const std::uint8_t turn = in.Byte();
            const float cosine = turn < 64 ? 1.0f : (turn < 96 ? 0.0f : std::cos(radians));
            const float sine = turn < 64 ? 0.0f : (turn < 96 ? 1.0f : std::sin(radians));
            const std::array<float, 4> us{-0.5f, 0.5f, 0.5f, -0.5f}, vs{-0.5f, -0.5f, 0.5f, 0.5f};
            for (std::size_t i = 0; i < 4; ++i) {
                corners.push_back(Vertex{cx + us[i] * w * cosine - vs[i] * h * sine, cy + us[i] * w * sine + vs[i] * h * cosine,
                                         colour, us[i] + 0.5f, vs[i] + 0.5f});
            }
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        } else {
            for (int i = 0; i < 3; ++i) {
                const float x = in.Bits(), y = in.Bits();
                corners.push_back(Vertex{x, y, colour, in.Within(-1, 2), in.Within(-1, 2)});
            }
            indices.insert(indices.end(), {first, first + 1, first + 2});
        }
    }

    auto outsideTheClip = [&](int x, int y) {
        return !clip.whole && (x < clip.x || x >= clip.x + clip.width || y < clip.y || y >= clip.y + clip.height);
    };
    const std::vector<Color32> picture = Draw(width, height, clip, texture, corners, indices);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = picture[static_cast<std::size_t>(y * width + x)];
            if (pixel == kBackground) continue;
            if (outsideTheClip(x, y)) std::abort();
            // Opaque and untextured: the colour itself.
            if (!rectangles && texture == nullptr && pixel != colour) std::abort();
        }
    }
    if (rectangles && texture == nullptr) {
        // Each translucent rectangle alone over black: every pixel black or blended once.
        const Color32 once{100, 50, 25, 255};
        for (std::size_t i = 0; i < indices.size(); i += 6) {
            const auto from = indices.begin() + static_cast<std::ptrdiff_t>(i);
            const std::vector<int> one(from, from + 6);
            for (const Color32 pixel : Draw(width, height, clip, nullptr, corners, one)) {
                if (pixel != kBackground && pixel != once) std::abort();
            }
        }
    }
    return 0;
}
