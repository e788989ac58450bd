#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/DrawTarget.h"
#include "platform/engine/Texture2D.h"

namespace Platform::Display {

// Draws the renderer's triangles into a texture's pixels in memory, on the CPU, without SDL.
// A pixel is covered when its centre lies inside a triangle; a centre exactly on an edge belongs to
// the triangle whose edge is a top or a left one, so triangles that share an edge cover each pixel
// once. Corners are snapped to 1/256 pixel. Texels are taken by nearest sampling; a texture whose
// filter is Bilinear, drawn so that a texel covers more than about one pixel, blends its four
// nearest texels instead (clamped at the edges, weighted by alpha so that transparent texels lend
// no colour); an opaque picture or a shape of one colour (where the weighting changes nothing) is
// blended without it, and drawn as an axis-aligned rectangle, in 16-bit fixed point: each texel row
// widened across the rectangle once and neighbouring widened rows mixed per pixel row. The sample is multiplied by the triangle's colour and blended over the pixel (straight alpha: c = src·a + dst·(1 − a),
// alpha = a + dst alpha·(1 − a)), four pixels at a time; in additive mode the colour is added
// instead (c = dst + src·a, saturating). Two triangles that make an axis-aligned
// rectangle are filled row by row, a solid opaque one as a plain fill. Main thread only.
class SoftwareRaster final : public DrawTarget {
public:
    // The pixels to draw into (rows from the top); the frame bumps the texture's version.
    void Begin(Engine::Texture2D& target);

    void Clear(Engine::Color32 colour) override;
    void SetClip(const ClipRect& clip) override;
    void Triangles(const std::shared_ptr<Engine::Texture2D>& texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) override;
    void SetBlend(Engine::BlendMode mode) override { additive_ = mode == Engine::BlendMode::Additive; }

private:
    struct Sampler;

    bool DrawIfRectangle(const Engine::Texture2D* texture, const Vertex& a, const Vertex& b, const Vertex& c,
                         const Vertex& d);
    // A row of a magnified bilinear rectangle into run_: `row` is the texel row pair's first row and
    // `weight` the second's share.
    void BilinearRow(const Sampler& sampler, int row, float weight, std::size_t count);
    void FillRectangle(const Engine::Texture2D* texture, float x0, float x1, float y0, float y1, float s0, float s1,
                       float t0, float t1, Engine::Color32 colour);
    // The magnified bilinear rectangle of an opaque or one-coloured texture, pixels [px0, px1) × [py0, py1), its
    // texel columns running from u0 (a texel's centre at 0) by du per pixel; false when the columns
    // lie too far out for fixed point (the general path draws it then).
    bool PlainBilinearRectangle(const Sampler& sampler, int px0, int px1, int py0, int py1, double u0, double du,
                                 float t0, float dtdy, float y0, Engine::Color32 colour);
    // Texel row `row` widened across the rectangle (8.8 fixed point per channel), from a cache of
    // two rows that keeps the slot of row `keep`.
    const std::uint16_t* WidenedRow(const Sampler& sampler, int row, int keep);
    void FillTriangle(const Engine::Texture2D* texture, const Vertex& p0, const Vertex& p1, const Vertex& p2);

    void Run(Engine::Color32* row, const Engine::Color32* source, std::size_t count, Engine::Color32 colour) const;
    void Solid(Engine::Color32* row, std::size_t count, Engine::Color32 colour) const;

    Engine::Color32* pixels_ = nullptr;
    bool additive_ = false;
    int width_ = 0;
    int height_ = 0;
    // The drawable box, clip and target together: [left, right) × [top, bottom).
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    // Per row: the texel column of each pixel, and the source pixels of a run.
    std::vector<int> columns_;
    std::vector<Engine::Color32> run_;
    // For bilinear rows: each pixel's left texel column (in columns_, from bilinearFirst_) and the
    // right one's share, and the row's two texel rows blended per column, premultiplied by alpha
    // (four floats a column).
    std::vector<float> shares_;
    std::vector<float> blended_;
    int bilinearFirst_ = 0;
    // For plain bilinear rectangles: each pixel's right texel column (the left one in columns_),
    // both texels' weights per channel (adding up to 65535), the two texels of a row, and two texel
    // rows widened to the rectangle's pixels with the texel row each holds (−1 none).
    std::vector<int> rightColumns_;
    std::vector<std::uint16_t> leftWeights_;
    std::vector<std::uint16_t> rightWeights_;
    std::vector<Engine::Color32> leftTexels_;
    std::vector<Engine::Color32> rightTexels_;
    std::vector<std::uint16_t> widened_[2];
    int widenedRow_[2] = {-1, -1};
};

}  // namespace Platform::Display
