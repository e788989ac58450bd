#include "platform/display/SoftwareRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Platform::Display {
namespace {

using Engine::Color32;

// Sub-pixel steps per pixel of the snapped corners.
constexpr int kSubBits = 8;
constexpr std::int64_t kSub = 1 << kSubBits;
constexpr float kReach = 1 << 20;  // corners are kept within a million pixels of the target

inline bool IsWhite(Color32 c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// Two 16-bit lanes (bits 0–15 and 16–31) each divided by 255, rounded down; every lane at most
// 255 · 255.
inline std::uint32_t Div255Lanes(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; }

inline std::uint32_t Bits(Color32 c) { return std::bit_cast<std::uint32_t>(c); }

inline Color32 FromBits(std::uint32_t bits) { return std::bit_cast<Color32>(bits); }

// `count` pixels of one colour, a word at a time.
inline void Fill(Color32* pixels, std::size_t count, Color32 colour) {
    const std::uint32_t bits = Bits(colour);
    auto* bytes = reinterpret_cast<unsigned char*>(pixels);
    for (std::size_t i = 0; i < count; ++i) std::memcpy(bytes + i * sizeof bits, &bits, sizeof bits);
}

// A texel times a colour, channel by channel (each rounded down), in two pairs of lanes.
inline Color32 Modulate(Color32 texel, Color32 colour) {
    const std::uint32_t t = Bits(texel);
    const std::uint32_t rb = Div255Lanes(((t & 0xffu) * colour.r) | ((((t >> 16) & 0xffu) * colour.b) << 16));
    const std::uint32_t ga = Div255Lanes((((t >> 8) & 0xffu) * colour.g) | (((t >> 24) * colour.a) << 16));
    return FromBits(rb | (ga << 8));
}

// Straight-alpha "over": each colour channel src·a/255 + dst·(255 − a)/255 (each term rounded
// down), alpha a + dst alpha·(255 − a)/255. Red with blue, and green with alpha, are worked out in
// pairs within one 32-bit word (Color32 is r, g, b, a in memory).
inline void Blend(Color32& dst, Color32 src) {
    const std::uint32_t a = src.a;
    if (a == 255) {
        dst = src;
        return;
    }
    if (a == 0) return;
    const std::uint32_t rest = 255 - a;
    const std::uint32_t s = Bits(src);
    const std::uint32_t d = Bits(dst);
    // The source's alpha lane is taken as 255 so that it comes out as a.
    const std::uint32_t sourceRb = Div255Lanes((s & 0x00ff00ffu) * a);
    const std::uint32_t sourceGa = Div255Lanes((((s >> 8) & 0xffu) | 0x00ff0000u) * a);
    const std::uint32_t targetRb = Div255Lanes((d & 0x00ff00ffu) * rest);
    const std::uint32_t targetGa = Div255Lanes(((d >> 8) & 0x00ff00ffu) * rest);
    dst = FromBits((sourceRb + targetRb) | ((sourceGa + targetGa) << 8));
}

// Four pixels at a time: the same arithmetic on the lanes of a vector (what the compiler turns into
// SIMD instructions where it can), the channel pairs as 16-bit lanes.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(16)));

inline Lanes16 Div255(Lanes16 x) { return (x + 1 + (x >> 8)) >> 8; }

inline Pixels4 Modulate(Pixels4 t, Color32 colour) {
    const std::uint16_t r = colour.r, g = colour.g, b = colour.b, a = colour.a;
    const Lanes16 rb = Div255(reinterpret_cast<Lanes16>(t & 0x00ff00ffu) * Lanes16{r, b, r, b, r, b, r, b});
    const Lanes16 ga = Div255(reinterpret_cast<Lanes16>((t >> 8) & 0x00ff00ffu) * Lanes16{g, a, g, a, g, a, g, a});
    return reinterpret_cast<Pixels4>(rb) | (reinterpret_cast<Pixels4>(ga) << 8);
}

// Blend without branches: an opaque source gives itself, a transparent one the target.
inline Pixels4 Blend(Pixels4 d, Pixels4 s) {
    const Pixels4 alpha = s >> 24;
    const Lanes16 a = reinterpret_cast<Lanes16>(alpha | (alpha << 16));
    const Lanes16 rest = 255 - a;
    const Lanes16 rb = Div255(reinterpret_cast<Lanes16>(s & 0x00ff00ffu) * a) +
                       Div255(reinterpret_cast<Lanes16>(d & 0x00ff00ffu) * rest);
    const Lanes16 ga = Div255(reinterpret_cast<Lanes16>(((s >> 8) & 0xffu) | 0x00ff0000u) * a) +
                       Div255(reinterpret_cast<Lanes16>((d >> 8) & 0x00ff00ffu) * rest);
    return reinterpret_cast<Pixels4>(rb) | (reinterpret_cast<Pixels4>(ga) << 8);
}

inline Pixels4 Load4(const Color32* p) {
    Pixels4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store4(Color32* p, Pixels4 v) { std::memcpy(static_cast<void*>(p), &v, sizeof v); }

// `count` source pixels (tinted by `colour` unless it is white) blended over `row`.
void BlendRun(Color32* row, const Color32* source, std::size_t count, Color32 colour) {
    const bool plain = IsWhite(colour);
    std::size_t x = 0;
    for (; x + 4 <= count; x += 4) {
        Pixels4 s = Load4(source + x);
        if (!plain) s = Modulate(s, colour);
        Store4(row + x, Blend(Load4(row + x), s));
    }
    for (; x < count; ++x) Blend(row[x], plain ? source[x] : Modulate(source[x], colour));
}

// One colour blended over `count` pixels.
void BlendSolid(Color32* row, std::size_t count, Color32 colour) {
    const std::uint32_t bits = Bits(colour);
    const Pixels4 s = {bits, bits, bits, bits};
    std::size_t x = 0;
    for (; x + 4 <= count; x += 4) Store4(row + x, Blend(Load4(row + x), s));
    for (; x < count; ++x) Blend(row[x], colour);
}

// Additive: each colour channel dst + src·a/255 (saturating at 255), alpha as in "over".
inline void Add(Color32& dst, Color32 src) {
    const std::uint32_t a = src.a;
    if (a == 0) return;
    auto channel = [a](std::uint8_t d, std::uint8_t s) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255u, d + (s * a + 127u) / 255u));
    };
    dst.r = channel(dst.r, src.r);
    dst.g = channel(dst.g, src.g);
    dst.b = channel(dst.b, src.b);
    dst.a = static_cast<std::uint8_t>(a + (dst.a * (255u - a) + 127u) / 255u);
}

void AddRun(Color32* row, const Color32* source, std::size_t count, Color32 colour) {
    const bool plain = IsWhite(colour);
    for (std::size_t x = 0; x < count; ++x) Add(row[x], plain ? source[x] : Modulate(source[x], colour));
}

void AddSolid(Color32* row, std::size_t count, Color32 colour) {
    for (std::size_t x = 0; x < count; ++x) Add(row[x], colour);
}

// Bilinear sampling, in floats: a texel as (r·a, g·a, b·a, a), alpha in 0..255, and its straight
// 8-bit form again. Weighting by alpha keeps the colour of transparent texels (often black) out of
// their neighbours' edges.
using Floats4 = float __attribute__((vector_size(16)));

// A bilinear path is taken when a texel covers more than about one pixel, along either axis of the
// pixel's footprint; 1:1 and smaller drawing keep nearest sampling and its exact texels.
constexpr float kMagnified = 0.9f;

inline Floats4 Premultiplied(Color32 c) {
    const float a = c.a;
    return Floats4{c.r * a, c.g * a, c.b * a, a};
}

inline Color32 Straight(Floats4 p) {
    const float a = p[3];
    if (!(a >= 0.5f)) return Color32{};
    const float inverse = 1.0f / a;
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::min(v + 0.5f, 255.0f)); };
    return Color32{channel(p[0] * inverse), channel(p[1] * inverse), channel(p[2] * inverse), channel(a)};
}

inline Floats4 Mix(Floats4 first, Floats4 second, float share) { return first * (1.0f - share) + second * share; }

inline Floats4 Load4f(const float* p) {
    Floats4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The first of a pair of texels along an axis of `size` texels, from a coordinate in texels
// (a texel's centre at +0.5), and the second's share; clamped at the edges (NaN too).
struct Pair {
    int first;
    float share;
};

inline Pair PairAt(float at, int size) {
    const float u = at - 0.5f;
    if (!(u > 0)) return {0, 0};
    if (u >= static_cast<float>(size - 1)) return {size - 1, 0};
    const int first = static_cast<int>(u);
    return {first, u - static_cast<float>(first)};
}

// The 16-bit high product, (a · b) / 65536 rounded down: written so that the compiler turns it
// into vector instructions (SSE2's pmulhuw, NEON's long multiplies) without intrinsics.
inline std::uint32_t HighProduct(std::uint16_t a, std::uint16_t b) { return (std::uint32_t{a} * b) >> 16; }

// A texel row widened across a rectangle: per channel, the left texel's value · its weight plus the
// right's, in 8.8 fixed point (the weights of a pixel add up to 65535).
void WidenTexels(std::uint16_t* __restrict out, const std::uint8_t* __restrict left, const std::uint8_t* __restrict right,
                 const std::uint16_t* __restrict leftWeights, const std::uint16_t* __restrict rightWeights,
                 std::size_t channels) {
    for (std::size_t i = 0; i < channels; ++i) {
        out[i] = static_cast<std::uint16_t>(HighProduct(static_cast<std::uint16_t>(left[i] << 8), leftWeights[i]) +
                                            HighProduct(static_cast<std::uint16_t>(right[i] << 8), rightWeights[i]));
    }
}

// Two widened rows mixed into 8-bit channels, the lower row by lowerWeight / 65535, rounded. A
// channel equal in both rows comes out as itself.
void MixWidenedRows(std::uint8_t* __restrict out, const std::uint16_t* __restrict upper,
                    const std::uint16_t* __restrict lower, std::size_t channels, std::uint16_t lowerWeight) {
    const std::uint16_t below = lowerWeight;
    const auto above = static_cast<std::uint16_t>(65535u - below);
    for (std::size_t i = 0; i < channels; ++i) {
        out[i] = static_cast<std::uint8_t>((HighProduct(upper[i], above) + HighProduct(lower[i], below) + 128u) >> 8);
    }
}

// Fixed-point texel columns: 32 fractional bits, so that stepping across a row adds no error that
// shows; the columns are kept within a billion texels.
constexpr int kColumnBits = 32;
constexpr double kColumnReach = 1 << 30;

inline std::int64_t Snap(float v) {
    return static_cast<std::int64_t>(std::lround(std::clamp(v, -kReach, kReach) * static_cast<float>(kSub)));
}

// The first pixel whose centre lies at or after a snapped edge (the arithmetic shift rounds down).
inline int FirstCentreFrom(std::int64_t edge) { return static_cast<int>(-((kSub / 2 - edge) >> kSubBits)); }

}  // namespace

struct SoftwareRaster::Sampler {
    const Color32* texels = nullptr;
    int width = 1;
    int height = 1;
    bool opaque = false;
    bool oneColour = false;

    explicit Sampler(const Engine::Texture2D* texture) {
        if (texture == nullptr || texture->Pixels().empty()) return;
        texels = texture->Pixels().data();
        width = texture->Width();
        height = texture->Height();
        opaque = texture->Opaque();
        oneColour = texture->OneColour();
    }
    int Column(float s) const { return Index(s, width); }
    int Row(float t) const { return Index(t, height); }
    static int Index(float f, int size) {
        const float at = f * static_cast<float>(size);
        if (!(at > 0)) return 0;  // NaN too
        if (at >= static_cast<float>(size)) return size - 1;
        return static_cast<int>(at);
    }
    Color32 At(int column, int row) const { return texels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)]; }
    // The four texels around (s, t) blended by their distances.
    Color32 Bilinear(float s, float t) const {
        const Pair across = PairAt(s * static_cast<float>(width), width);
        const Pair down = PairAt(t * static_cast<float>(height), height);
        const int right = std::min(across.first + 1, width - 1);
        const int below = std::min(down.first + 1, height - 1);
        const Floats4 top = Mix(Premultiplied(At(across.first, down.first)), Premultiplied(At(right, down.first)), across.share);
        const Floats4 bottom = Mix(Premultiplied(At(across.first, below)), Premultiplied(At(right, below)), across.share);
        return Straight(Mix(top, bottom, down.share));
    }
    // `count` samples along a row for a texture of one colour, from (s, t) by (ds, dt) a pixel:
    // weighting by alpha leaves the colour as it is, so only the alphas are blended, in fixed point
    // (16 fractional bits of a texel) stepped along the row. False when the coordinates lie too far
    // out for fixed point.
    bool BilinearAlphaRow(Color32* out, std::size_t count, float s, float t, float ds, float dt) const {
        const double w = width, h = height;
        const double u = static_cast<double>(s) * w - 0.5, v = static_cast<double>(t) * h - 0.5;
        const double du = static_cast<double>(ds) * w, dv = static_cast<double>(dt) * h;
        const double reach = kColumnReach / static_cast<double>(count + 1);
        if (!(std::abs(u) < kColumnReach && std::abs(v) < kColumnReach && std::abs(du) < reach && std::abs(dv) < reach)) {
            return false;  // NaN too
        }
        constexpr double kOne = 1 << 16;
        std::int64_t across = std::llround(u * kOne), down = std::llround(v * kOne);
        const std::int64_t stepAcross = std::llround(du * kOne), stepDown = std::llround(dv * kOne);
        const std::int64_t lastColumn = static_cast<std::int64_t>(width - 1) << 16;
        const std::int64_t lastRow = static_cast<std::int64_t>(height - 1) << 16;
        const auto* alphas = reinterpret_cast<const std::uint8_t*>(texels) + 3;
        Color32 texel = texels[0];
        for (std::size_t x = 0; x < count; ++x, across += stepAcross, down += stepDown) {
            const std::int64_t cu = std::clamp<std::int64_t>(across, 0, lastColumn);
            const std::int64_t cv = std::clamp<std::int64_t>(down, 0, lastRow);
            const auto column = static_cast<std::ptrdiff_t>(cu >> 16), row = static_cast<std::ptrdiff_t>(cv >> 16);
            const std::uint64_t fu = static_cast<std::uint64_t>(cu) & 0xffffu, fv = static_cast<std::uint64_t>(cv) & 0xffffu;
            const std::ptrdiff_t right = column + 1 < width ? 4 : 0;
            const std::ptrdiff_t below = row + 1 < height ? 4 * static_cast<std::ptrdiff_t>(width) : 0;
            const std::uint8_t* at = alphas + (row * width + column) * 4;
            const std::uint64_t top = at[0] * (65536 - fu) + at[right] * fu;
            const std::uint64_t bottom = at[below] * (65536 - fu) + at[below + right] * fu;
            texel.a = static_cast<std::uint8_t>((top * (65536 - fv) + bottom * fv + (std::uint64_t{1} << 31)) >> 32);
            out[x] = texel;
        }
        return true;
    }
    // Whether a pixel whose footprint in texture coordinates is (dsdx, dtdx) across and (dsdy, dtdy)
    // down is smaller than a texel.
    bool Magnifies(float dsdx, float dtdx, float dsdy, float dtdy) const {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float across = std::hypot(dsdx * w, dtdx * h), down = std::hypot(dsdy * w, dtdy * h);
        return std::min(across, down) < kMagnified;  // NaN gives false
    }
};

void SoftwareRaster::BilinearRow(const Sampler& sampler, int row, float weight, std::size_t count) {
    const int below = std::min(row + 1, sampler.height - 1);
    const Color32* upper = sampler.texels + static_cast<std::ptrdiff_t>(row) * sampler.width;
    const Color32* lower = sampler.texels + static_cast<std::ptrdiff_t>(below) * sampler.width;
    // The two rows blended once per texel column used (one more on the right for the last pair).
    const std::size_t columns = blended_.size() / 4;
    for (std::size_t k = 0; k < columns; ++k) {
        const auto column = static_cast<std::size_t>(std::min(bilinearFirst_ + static_cast<int>(k), sampler.width - 1));
        const Floats4 mixed = Mix(Premultiplied(upper[column]), Premultiplied(lower[column]), weight);
        std::memcpy(&blended_[k * 4], &mixed, sizeof mixed);
    }
    for (std::size_t x = 0; x < count; ++x) {
        const float* left = &blended_[static_cast<std::size_t>(columns_[x]) * 4];
        run_[x] = Straight(Mix(Load4f(left), Load4f(left + 4), shares_[x]));
    }
}


const std::uint16_t* SoftwareRaster::WidenedRow(const Sampler& sampler, int row, int keep) {
    for (int slot = 0; slot < 2; ++slot) {
        if (widenedRow_[slot] == row) return widened_[slot].data();
    }
    const int slot = widenedRow_[0] == keep ? 1 : 0;
    widenedRow_[slot] = row;
    std::vector<std::uint16_t>& widened = widened_[slot];
    const std::size_t span = columns_.size();
    widened.resize(span * 4);
    const Color32* texels = sampler.texels + static_cast<std::ptrdiff_t>(row) * sampler.width;
    for (std::size_t x = 0; x < span; ++x) {
        leftTexels_[x] = texels[columns_[x]];
        rightTexels_[x] = texels[rightColumns_[x]];
    }
    WidenTexels(widened.data(), reinterpret_cast<const std::uint8_t*>(leftTexels_.data()),
                reinterpret_cast<const std::uint8_t*>(rightTexels_.data()), leftWeights_.data(), rightWeights_.data(), span * 4);
    return widened.data();
}

bool SoftwareRaster::PlainBilinearRectangle(const Sampler& sampler, int px0, int px1, int py0, int py1, double u0,
                                             double du, float t0, float dtdy, float y0, Color32 colour) {
    const auto span = static_cast<std::size_t>(px1 - px0);
    const double uLast = u0 + du * static_cast<double>(span);
    if (!(std::abs(u0) < kColumnReach && std::abs(uLast) < kColumnReach)) return false;  // NaN too
    constexpr double kOne = static_cast<double>(std::int64_t{1} << kColumnBits);
    const auto step = static_cast<std::int64_t>(std::llround(du * kOne));
    const std::int64_t lastStart = static_cast<std::int64_t>(sampler.width - 1) << kColumnBits;
    std::int64_t at = std::llround(u0 * kOne);
    columns_.resize(span);
    rightColumns_.resize(span);
    leftWeights_.resize(span * 4);
    rightWeights_.resize(span * 4);
    leftTexels_.resize(span);
    rightTexels_.resize(span);
    for (std::size_t x = 0; x < span; ++x, at += step) {
        int column = 0;
        std::uint16_t share = 0;
        if (at >= lastStart) {
            column = sampler.width - 1;
        } else if (at > 0) {
            column = static_cast<int>(at >> kColumnBits);
            share = static_cast<std::uint16_t>(at >> (kColumnBits - 16));
        }
        columns_[x] = column;
        rightColumns_[x] = std::min(column + 1, sampler.width - 1);
        for (std::size_t channel = 0; channel < 4; ++channel) {
            leftWeights_[x * 4 + channel] = static_cast<std::uint16_t>(65535u - share);
            rightWeights_[x * 4 + channel] = share;
        }
    }
    widenedRow_[0] = widenedRow_[1] = -1;
    // Opaque texels over anything give themselves: an untinted opaque picture is written straight
    // into the target's rows.
    const bool straight = sampler.opaque && IsWhite(colour) && !additive_;
    if (!straight) run_.resize(span);
    Color32* row = pixels_ + static_cast<std::ptrdiff_t>(py0) * width_ + px0;
    for (int y = py0; y < py1; ++y, row += width_) {
        const Pair down = PairAt((t0 + (static_cast<float>(y) + 0.5f - y0) * dtdy) * static_cast<float>(sampler.height),
                                 sampler.height);
        const int below = std::min(down.first + 1, sampler.height - 1);
        const std::uint16_t* upper = WidenedRow(sampler, down.first, below);
        const std::uint16_t* lower = WidenedRow(sampler, below, down.first);
        const auto weight = static_cast<std::uint16_t>(std::lround(std::clamp(down.share, 0.0f, 1.0f) * 65535.0f));
        MixWidenedRows(reinterpret_cast<std::uint8_t*>(straight ? row : run_.data()), upper, lower, span * 4, weight);
        if (!straight) Run(row, run_.data(), span, colour);
    }
    return true;
}

void SoftwareRaster::Run(Color32* row, const Color32* source, std::size_t count, Color32 colour) const {
    if (additive_) {
        AddRun(row, source, count, colour);
    } else {
        BlendRun(row, source, count, colour);
    }
}

void SoftwareRaster::Solid(Color32* row, std::size_t count, Color32 colour) const {
    if (additive_) {
        AddSolid(row, count, colour);
    } else {
        BlendSolid(row, count, colour);
    }
}

void SoftwareRaster::Begin(Engine::Texture2D& target) {
    width_ = target.Width();
    height_ = target.Height();
    pixels_ = target.EditPixels().data();
    additive_ = false;
    SetClip(ClipRect{});
}

void SoftwareRaster::Clear(Color32 colour) {
    Fill(pixels_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), colour);
}

void SoftwareRaster::SetClip(const ClipRect& clip) {
    left_ = 0;
    top_ = 0;
    right_ = width_;
    bottom_ = height_;
    if (clip.whole) return;
    left_ = std::clamp(clip.x, 0, width_);
    top_ = std::clamp(clip.y, 0, height_);
    right_ = std::clamp(clip.x + std::max(clip.width, 0), left_, width_);
    bottom_ = std::clamp(clip.y + std::max(clip.height, 0), top_, height_);
}

void SoftwareRaster::Triangles(const std::shared_ptr<Engine::Texture2D>& texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    if (pixels_ == nullptr || left_ >= right_ || top_ >= bottom_) return;
    const Engine::Texture2D* source = texture.get();
    if (source != nullptr && source->Pixels().empty()) return;
    const auto count = static_cast<int>(vertices.size());
    auto valid = [count](int i) { return i >= 0 && i < count; };
    std::size_t i = 0;
    while (i + 3 <= indices.size()) {
        // Quads come as (a, b, c), (a, c, d).
        if (i + 6 <= indices.size() && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2] &&
            valid(indices[i]) && valid(indices[i + 1]) && valid(indices[i + 2]) && valid(indices[i + 5]) &&
            DrawIfRectangle(source, vertices[static_cast<std::size_t>(indices[i])], vertices[static_cast<std::size_t>(indices[i + 1])],
                            vertices[static_cast<std::size_t>(indices[i + 2])], vertices[static_cast<std::size_t>(indices[i + 5])])) {
            i += 6;
            continue;
        }
        if (valid(indices[i]) && valid(indices[i + 1]) && valid(indices[i + 2])) {
            FillTriangle(source, vertices[static_cast<std::size_t>(indices[i])], vertices[static_cast<std::size_t>(indices[i + 1])],
                         vertices[static_cast<std::size_t>(indices[i + 2])]);
        }
        i += 3;
    }
}

bool SoftwareRaster::DrawIfRectangle(const Engine::Texture2D* texture, const Vertex& a, const Vertex& b,
                                     const Vertex& c, const Vertex& d) {
    if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
    // a→b along x, b→c along y; texture coordinates follow x and y alone.
    if (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.s == d.s && b.s == c.s && a.t == b.t && c.t == d.t) {
        FillRectangle(texture, a.x, b.x, a.y, d.y, a.s, b.s, a.t, d.t, a.color);
        return true;
    }
    // a→b along y, b→c along x.
    if (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y && a.s == b.s && c.s == d.s && b.t == c.t && d.t == a.t) {
        FillRectangle(texture, b.x, c.x, a.y, b.y, b.s, c.s, a.t, b.t, a.color);
        return true;
    }
    return false;
}

// The rectangle from x0 to x1 and y0 to y1 (either way round), whose texture coordinates run from
// s0 at x0 to s1 at x1 and t0 at y0 to t1 at y1.
void SoftwareRaster::FillRectangle(const Engine::Texture2D* texture, float x0, float x1, float y0, float y1, float s0,
                                   float s1, float t0, float t1, Color32 colour) {
    if (colour.a == 0) return;
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return;
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float top = std::min(y0, y1), bottom = std::max(y0, y1);
    // Edges snapped as a triangle's corners are, so the rectangle covers what its two triangles would.
    const int px0 = std::max(FirstCentreFrom(Snap(left)), left_);
    const int px1 = std::min(FirstCentreFrom(Snap(right)), right_);
    const int py0 = std::max(FirstCentreFrom(Snap(top)), top_);
    const int py1 = std::min(FirstCentreFrom(Snap(bottom)), bottom_);
    if (px0 >= px1 || py0 >= py1) return;
    const auto span = static_cast<std::size_t>(px1 - px0);
    Color32* row = pixels_ + static_cast<std::ptrdiff_t>(py0) * width_ + px0;
    if (texture == nullptr) {
        if (colour.a == 255 && !additive_) {
            for (int y = py0; y < py1; ++y, row += width_) Fill(row, span, colour);
            return;
        }
        for (int y = py0; y < py1; ++y, row += width_) Solid(row, span, colour);
        return;
    }
    const Sampler sampler(texture);
    const float dsdx = (s1 - s0) / (x1 - x0);
    const float dtdy = (t1 - t0) / (y1 - y0);
    if (texture->Filter() == Engine::FilterMode::Bilinear && sampler.Magnifies(dsdx, 0, 0, dtdy)) {
        // The first pixel's texel column (a texel's centre at 0) and the step per pixel.
        const double texelsPerPixel = static_cast<double>(dsdx) * sampler.width;
        const double u0 = (static_cast<double>(s0) + (px0 + 0.5 - static_cast<double>(x0)) * static_cast<double>(dsdx)) *
                              sampler.width - 0.5;
        if ((texture->Opaque() || texture->OneColour()) && PlainBilinearRectangle(sampler, px0, px1, py0, py1, u0, texelsPerPixel, t0, dtdy, y0, colour)) {
            return;
        }
        columns_.resize(span);
        shares_.resize(span);
        int first = sampler.width, last = 0;
        for (std::size_t x = 0; x < span; ++x) {
            const Pair across = PairAt((s0 + (static_cast<float>(px0 + static_cast<int>(x)) + 0.5f - x0) * dsdx) *
                                           static_cast<float>(sampler.width),
                                       sampler.width);
            columns_[x] = across.first;
            shares_[x] = across.share;
            first = std::min(first, across.first);
            last = std::max(last, across.first);
        }
        bilinearFirst_ = first;
        for (int& column : columns_) column -= first;
        blended_.resize(static_cast<std::size_t>(last - first + 2) * 4);
        run_.resize(span);
        for (int y = py0; y < py1; ++y, row += width_) {
            const Pair down = PairAt((t0 + (static_cast<float>(y) + 0.5f - y0) * dtdy) * static_cast<float>(sampler.height),
                                     sampler.height);
            BilinearRow(sampler, down.first, down.share, span);
            Run(row, run_.data(), span, colour);
        }
        return;
    }
    columns_.resize(span);
    for (std::size_t x = 0; x < span; ++x) {
        columns_[x] = sampler.Column(s0 + (static_cast<float>(px0 + static_cast<int>(x)) + 0.5f - x0) * dsdx);
    }
    const bool straight = sampler.opaque && IsWhite(colour) && !additive_;
    run_.resize(span);
    for (int y = py0; y < py1; ++y, row += width_) {
        const int texelRow = sampler.Row(t0 + (static_cast<float>(y) + 0.5f - y0) * dtdy);
        const Color32* texels = sampler.texels + static_cast<std::ptrdiff_t>(texelRow) * sampler.width;
        Color32* out = straight ? row : run_.data();
        for (std::size_t x = 0; x < span; ++x) out[x] = texels[columns_[x]];
        if (!straight) Run(row, run_.data(), span, colour);
    }
}

void SoftwareRaster::FillTriangle(const Engine::Texture2D* texture, const Vertex& p0, const Vertex& p1In,
                                  const Vertex& p2In) {
    const Color32 colour = p0.color;
    if (colour.a == 0) return;
    if (!(std::isfinite(p0.x) && std::isfinite(p0.y) && std::isfinite(p1In.x) && std::isfinite(p1In.y) &&
          std::isfinite(p2In.x) && std::isfinite(p2In.y))) {
        return;
    }
    const Vertex* p1 = &p1In;
    const Vertex* p2 = &p2In;
    std::int64_t x[3] = {Snap(p0.x), Snap(p1->x), Snap(p2->x)};
    std::int64_t y[3] = {Snap(p0.y), Snap(p1->y), Snap(p2->y)};
    // Edge i→j at a point: (xj − xi)(py − yi) − (yj − yi)(px − xi); positive inside once the
    // corners run the right way round.
    auto edgeAt = [&](int i, int j, std::int64_t px, std::int64_t py) {
        return (x[j] - x[i]) * (py - y[i]) - (y[j] - y[i]) * (px - x[i]);
    };
    std::int64_t area = edgeAt(0, 1, x[2], y[2]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p1, p2);
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
        area = -area;
    }
    // A centre on an edge belongs to the triangle when the edge is a top or a left one.
    auto bias = [&](int i, int j) {
        const std::int64_t dy = y[j] - y[i];
        const std::int64_t dx = x[j] - x[i];
        return (dy < 0 || (dy == 0 && dx > 0)) ? 0 : -1;
    };
    const std::int64_t bias0 = bias(1, 2), bias1 = bias(2, 0), bias2 = bias(0, 1);
    const std::int64_t minX = std::min({x[0], x[1], x[2]}), maxX = std::max({x[0], x[1], x[2]});
    const std::int64_t minY = std::min({y[0], y[1], y[2]}), maxY = std::max({y[0], y[1], y[2]});
    const int px0 = static_cast<int>(std::max<std::int64_t>(minX >> kSubBits, left_));
    const int px1 = static_cast<int>(std::min<std::int64_t>((maxX >> kSubBits) + 1, right_));
    const int py0 = static_cast<int>(std::max<std::int64_t>(minY >> kSubBits, top_));
    const int py1 = static_cast<int>(std::min<std::int64_t>((maxY >> kSubBits) + 1, bottom_));
    if (px0 >= px1 || py0 >= py1) return;

    const Sampler sampler(texture);
    const float inverseArea = 1.0f / static_cast<float>(area);
    const float ds1 = p1->s - p0.s, ds2 = p2->s - p0.s;
    const float dt1 = p1->t - p0.t, dt2 = p2->t - p0.t;
    // Per pixel to the right, each edge function changes by −(yj − yi) · kSub.
    const std::int64_t step0 = -(y[2] - y[1]) * kSub, step1 = -(y[0] - y[2]) * kSub, step2 = -(y[1] - y[0]) * kSub;
    const float dw1 = static_cast<float>(step1) * inverseArea, dw2 = static_cast<float>(step2) * inverseArea;
    const float dsdx = ds1 * dw1 + ds2 * dw2, dtdx = dt1 * dw1 + dt2 * dw2;
    // Per pixel down, each edge function changes by (xj − xi) · kSub.
    const float dw1dy = static_cast<float>((x[0] - x[2]) * kSub) * inverseArea;
    const float dw2dy = static_cast<float>((x[1] - x[0]) * kSub) * inverseArea;
    const bool bilinear = texture != nullptr && texture->Filter() == Engine::FilterMode::Bilinear &&
                          sampler.Magnifies(dsdx, dtdx, ds1 * dw1dy + ds2 * dw2dy, dt1 * dw1dy + dt2 * dw2dy);
    for (int py = py0; py < py1; ++py) {
        const std::int64_t cy = static_cast<std::int64_t>(py) * kSub + kSub / 2;
        const std::int64_t cx = static_cast<std::int64_t>(px0) * kSub + kSub / 2;
        std::int64_t e0 = edgeAt(1, 2, cx, cy) + bias0;
        std::int64_t e1 = edgeAt(2, 0, cx, cy) + bias1;
        std::int64_t e2 = edgeAt(0, 1, cx, cy) + bias2;
        // Skip to the row's span: the first pixel where every edge function is at least 0.
        int start = px0;
        auto firstFrom = [&](std::int64_t e, std::int64_t step) -> std::int64_t {
            if (e >= 0) return 0;
            if (step <= 0) return px1 - px0;
            // −e / step by floating point, then made exact.
            auto k = static_cast<std::int64_t>(static_cast<double>(-e) / static_cast<double>(step));
            while (k > 0 && e + (k - 1) * step >= 0) --k;
            while (e + k * step < 0) ++k;
            return k;
        };
        const std::int64_t skip = std::max({firstFrom(e0, step0), firstFrom(e1, step1), firstFrom(e2, step2)});
        if (skip >= px1 - px0) continue;
        start += static_cast<int>(skip);
        e0 += step0 * skip;
        e1 += step1 * skip;
        e2 += step2 * skip;
        // The row's span ends before the first pixel where a falling edge function drops below 0.
        // An edge that the skip to another edge's span already took below 0 gives no pixel.
        auto countFrom = [&](std::int64_t e, std::int64_t step) -> std::int64_t {
            if (e < 0) return 0;
            if (step >= 0) return px1 - start;
            auto k = static_cast<std::int64_t>(static_cast<double>(e) / static_cast<double>(-step));
            while (e + (k + 1) * step >= 0) ++k;
            while (k >= 0 && e + k * step < 0) --k;
            return k + 1;
        };
        const auto count = static_cast<std::size_t>(
            std::min({countFrom(e0, step0), countFrom(e1, step1), countFrom(e2, step2), static_cast<std::int64_t>(px1 - start)}));
        if (count == 0) continue;
        Color32* row = pixels_ + static_cast<std::ptrdiff_t>(py) * width_ + start;
        if (texture == nullptr) {
            Solid(row, count, colour);
            continue;
        }
        // Texture coordinates from the barycentric weights of corners 1 and 2, stepped along the row.
        const float w1 = static_cast<float>(e1 - bias1) * inverseArea;
        const float w2 = static_cast<float>(e2 - bias2) * inverseArea;
        float sAt = p0.s + ds1 * w1 + ds2 * w2;
        float tAt = p0.t + dt1 * w1 + dt2 * w2;
        run_.resize(count);
        if (!bilinear) {
            for (std::size_t x = 0; x < count; ++x, sAt += dsdx, tAt += dtdx) {
                run_[x] = sampler.At(sampler.Column(sAt), sampler.Row(tAt));
            }
        } else if (!(sampler.oneColour && sampler.BilinearAlphaRow(run_.data(), count, sAt, tAt, dsdx, dtdx))) {
            for (std::size_t x = 0; x < count; ++x, sAt += dsdx, tAt += dtdx) run_[x] = sampler.Bilinear(sAt, tAt);
        }
        Run(row, run_.data(), count, colour);
    }
}

}  // namespace Platform::Display
