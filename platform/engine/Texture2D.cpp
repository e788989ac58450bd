/*
 * Fills textures from decoded PNG data or from shapes computed pixel by pixel, and writes them out
 * as PNG. Decoding goes through an SDL surface that is converted to RGBA and copied in; encoding
 * builds the PNG chunks here over zlib. Pixels lie in one buffer row by row, so (x, y) is at y *
 * width + x. The opaque and one-colour flags come from a scan of that buffer: the shape makers
 * write it directly and must run Classify themselves, while SetPixels does so and also moves the
 * version on.
 */
#include "platform/engine/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Resources.h"

namespace Platform::Engine {
namespace {

// Clamping comes first so that the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Copies a decoded surface into a texture (RGBA, rows from the top).
std::shared_ptr<Texture2D> FromSurface(SDL_Surface* loaded) {
    // Takes ownership of the surface and frees it on every path. A null surface is accepted, so
    // callers can pass a decoder's result straight in.
    if (loaded == nullptr) return nullptr;
    // RGBA32 means the bytes r, g, b, a in memory order on any machine, which is the layout of
    // Color32 and what makes the memcpy below valid.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return nullptr;
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be larger than width * 4; one copy of
        // the whole block would then shift the rows.
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->SetPixels(std::move(pixels));
    texture->SetFilter(FilterMode::Bilinear);
    return texture;
}

// Coverage of a pixel by a shape given by its signed distance (negative inside), one pixel of
// smoothing across the edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Most significant byte first, as PNG requires: 258 is appended as 0, 0, 1, 2.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written: a PNG chunk's checksum covers the type and the data but
    // not the length, and the length counts the data alone.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Color32 ToColor32(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

// The sizes are clamped before the buffer is allocated from them, which relies on width_ and
// height_ being declared ahead of pixels_. The buffer therefore starts with at least one pixel,
// which Classify needs for front(), and every pixel starts as transparent black.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view resourcePath) {
    const auto file = Application::Current().Content().Find(resourcePath, ".png");
    if (!file) {
        LogConsole::Error("Texture not found: '" + std::string(resourcePath) + "'.");
        return nullptr;
    }
    // LoadFile returns nullptr without logging, so the error naming the resource is written here.
    auto texture = LoadFile(*file);
    if (texture == nullptr) LogConsole::Error("Texture cannot be read: '" + std::string(resourcePath) + "'.");
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
    return FromSurface(IMG_Load(file.string().c_str()));
}

std::shared_ptr<Texture2D> Texture2D::DecodePng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    // The stream reads the caller's bytes in place without copying them; it is closed before this
    // method returns.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return nullptr;
    SDL_Surface* decoded = IMG_LoadPNG_RW(stream);
    // The PNG loader leaves the stream open whether or not decoding worked, so it is closed here
    // before the result is looked at.
    SDL_RWclose(stream);
    return FromSurface(decoded);
}

std::shared_ptr<Texture2D> Texture2D::Solid(int width, int height, Color color) {
    auto texture = std::make_shared<Texture2D>(width, height);
    std::fill(texture->pixels_.begin(), texture->pixels_.end(), ToColor32(color));
    // The pixels were written without SetPixels, so the flags are worked out here. The version can
    // stay at 1 because nobody has seen the texture yet.
    texture->Classify();
    return texture;
}

// A square whose corner radius is half its side is a circle. The diameter is clamped first so that
// the radius matches the size the texture really gets.
std::shared_ptr<Texture2D> Texture2D::Circle(int diameter, Color color) {
    const int size = std::max(diameter, 1);
    return RoundedRectangle(size, size, static_cast<float>(size) / 2.0f, color);
}

std::shared_ptr<Texture2D> Texture2D::SoftOval(int width, int height, Color color) {
    auto texture = std::make_shared<Texture2D>(width, height);
    const float w = static_cast<float>(texture->width_);
    const float h = static_cast<float>(texture->height_);
    const Color32 full = ToColor32(color);
    for (int y = 0; y < texture->height_; ++y) {
        for (int x = 0; x < texture->width_; ++x) {
            // Maps the pixel's centre to -1..1 across the texture: with a width of 4, x = 0 gives
            // -0.75 and x = 3 gives 0.75, so the shape is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / w * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / h * 2 - 1;
            // The floor at 0 must come before the squaring below. In the corner of a 4 × 4 texture
            // the squared distance is 1.125; the raw value -0.125 would square to a positive alpha
            // outside the oval.
            const float fall = std::max(0.0f, 1 - (dx * dx + dy * dy));
            Color32 pixel = full;
            pixel.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(full.a) * fall * fall));
            texture->pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->width_) + static_cast<std::size_t>(x)] = pixel;
        }
    }
    texture->Classify();
    texture->SetFilter(FilterMode::Bilinear);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::RoundedRectangle(int width, int height, float radius, Color color) {
    auto texture = std::make_shared<Texture2D>(width, height);
    const float w = static_cast<float>(texture->width_);
    const float h = static_cast<float>(texture->height_);
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
    const Color32 full = ToColor32(color);
    for (int y = 0; y < texture->height_; ++y) {
        for (int x = 0; x < texture->width_; ++x) {
            // Distance from the pixel's centre to the rectangle shrunk by the radius, less the radius.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Non-zero where the pixel lies within the radius of the left or right side. With
            // width and height 10 and radius 3, pixel (1, 0) has dx = 1.5 and dy = 2.5, so its
            // distance is about 2.915 - 3 = -0.085, its coverage 0.585, and a full alpha of 255
            // becomes 149.
            const float dx = std::max({r - px, px - (w - r), 0.0f});
            const float dy = std::max({r - py, py - (h - r), 0.0f});
            const float outside = std::sqrt(dx * dx + dy * dy) - r;
            const float inside = std::max(std::min({px, w - px, py, h - py}) * -1.0f, -r);
            const float distance = (dx > 0 || dy > 0) ? outside : inside;
            Color32 pixel = full;
            pixel.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(full.a) * Coverage(distance)));
            texture->pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->width_) + static_cast<std::size_t>(x)] = pixel;
        }
    }
    texture->Classify();
    texture->SetFilter(FilterMode::Bilinear);
    return texture;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // A buffer of another size would break the index arithmetic of GetPixel and EncodePng; it is
    // dropped and neither the flags nor the version change.
    if (pixels.size() != pixels_.size()) return;
    pixels_ = std::move(pixels);
    Classify();
    ++version_;
}

// ANDing the alphas leaves 255 only if every alpha is 255, since any other value clears a bit for
// good. ORing the differences from the first pixel leaves 0 only if all colours match. Alpha is
// not part of the colour test, so a smooth-edged shape of varying alpha still counts as one
// colour.
void Texture2D::Classify() {
    // Without branches, so that the scan vectorises.
    const Color32 first = pixels_.front();
    unsigned alphas = 255;
    unsigned differences = 0;
    for (const Color32 pixel : pixels_) {
        alphas &= pixel.a;
        differences |= static_cast<unsigned>((pixel.r ^ first.r) | (pixel.g ^ first.g) | (pixel.b ^ first.b));
    }
    opaque_ = alphas == 255;
    oneColour_ = differences == 0;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
    // The flags are only ever cleared here, since showing that they hold again would take a scan
    // of the whole buffer. Writing an opaque pixel into a texture that is not known to be opaque
    // leaves it so.
    if (color.a != 255) opaque_ = false;
    oneColour_ = false;
    ++version_;
}

// PNG by hand over zlib: 8-bit RGBA, every row with filter 0.
std::vector<std::uint8_t> Texture2D::EncodePng() const {
    std::vector<std::uint8_t> raw;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        // The filter byte goes ahead of each row, hence rowBytes + 1 in the reserve: a 2 × 2
        // texture makes (8 + 1) * 2 = 18 raw bytes.
        raw.push_back(0);
        const auto* row = reinterpret_cast<const std::uint8_t*>(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)]);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    // compressBound is the worst case for this input, so the output buffer is large enough.
    // compress2 replaces packedSize with the length really used, and the buffer is cut down to it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width_));
    AppendBigEndian(header, static_cast<std::uint32_t>(height_));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    // The closing chunk has no data, but still carries its zero length, type and checksum.
    AppendChunk(png, "IEND", {});
    return png;
}

bool Texture2D::SavePng(const std::filesystem::path& file) const {
    const auto png = EncodePng();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace Platform::Engine
