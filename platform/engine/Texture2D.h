#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {

// One pixel of a texture: 8-bit channels, straight (not premultiplied) alpha.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Color32&) const = default;
};

// How a texture is sampled where it is drawn larger than its texels: Point keeps each texel a
// hard-edged square, Bilinear blends the four nearest texels (clamped at the texture's edges).
enum class FilterMode { Point, Bilinear };

// An image in memory: width × height pixels, rows from the top. Loaded from a PNG file of the
// packaged content (Load), made in code for simple shapes (Solid, Circle, RoundedRectangle, with
// smoothed edges, and SoftOval), or drawn into by the display when it is a render texture (RenderTexture). The
// display uploads the pixels once per Version(): every change through SetPixels, EditPixels or SetPixel moves
// the version on. Pictures decoded from PNG files and the round shapes (Circle, RoundedRectangle,
// SoftOval) are filtered bilinearly when magnified, so that their edges stay smooth at any size; other
// textures made in code (solids, glyph pages, render textures) are sampled by Point unless set
// otherwise. Textures are shared (std::shared_ptr); images, sprites and the display hold them.
// PNG encoding and decoding go through SDL2_image. Main thread, like everything that draws.
class Texture2D {
public:
    Texture2D(int width, int height);
    virtual ~Texture2D();

    // The PNG file of a resource path ("Textures/Star" is "<content>/Textures/Star.png"); nullptr
    // with an error naming the path when it is missing or cannot be read.
    static std::shared_ptr<Texture2D> Load(std::string_view resourcePath);
    // A PNG file given by its path on disk, or PNG bytes; nullptr when they cannot be decoded.
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<Texture2D> DecodePng(const std::vector<std::uint8_t>& bytes);

    // Shapes made in code. Sizes below 1 are taken as 1; the radius is kept within half the
    // smaller side.
    static std::shared_ptr<Texture2D> Solid(int width, int height, Color color = {1, 1, 1, 1});
    static std::shared_ptr<Texture2D> Circle(int diameter, Color color = {1, 1, 1, 1});
    static std::shared_ptr<Texture2D> RoundedRectangle(int width, int height, float radius, Color color = {1, 1, 1, 1});
    // An oval filling width × height whose alpha falls from full in the middle to nothing at its rim
    // along (1 − d²)², d the distance from the middle with the rim at 1: soft glows, shadows and lights.
    static std::shared_ptr<Texture2D> SoftOval(int width, int height, Color color = {1, 1, 1, 1});

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row by row from the top.
    const std::vector<Color32>& Pixels() const { return pixels_; }
    void SetPixels(std::vector<Color32> pixels);  // ignored unless it has width × height pixels
    // The pixels to change in place; the version moves on and the texture is no longer known to be
    // opaque or of one colour.
    std::vector<Color32>& EditPixels() {
        ++version_;
        opaque_ = false;
        oneColour_ = false;
        return pixels_;
    }
    // (x, y) from the top-left pixel; outside the texture reads transparent black, writes nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    std::uint64_t Version() const { return version_; }
    // Whether every pixel is known to have alpha 255, and whether every pixel is known to have the
    // same red, green and blue (a shape made in code): worked out when the pixels are set as a whole
    // (a decoded picture, a shape). The display filters such textures without weighting texels by
    // their alpha, and draws opaque ones without blending.
    bool Opaque() const { return opaque_; }
    bool OneColour() const { return oneColour_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter) { filter_ = filter; }

    // The pixels as a PNG file.
    std::vector<std::uint8_t> EncodePng() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    // Works out Opaque() and OneColour() from the pixels.
    void Classify();

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
    bool opaque_ = false;
    bool oneColour_ = false;
    FilterMode filter_ = FilterMode::Point;
};

// A texture the display draws a frame into (Display::Render); its pixels are the frame's.
class RenderTexture final : public Texture2D {
public:
    using Texture2D::Texture2D;
};

// Straight 8-bit channels from float ones (clamped to 0..1).
Color32 ToColor32(Color color);

}  // namespace Platform::Engine
