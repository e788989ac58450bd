/*
 * Builds the triangles of sliced, tiled and radially filled images and appends them to the
 * caller's list. Positions are worked out as fractions of the rectangle's unit square, u to the
 * right and v up, and handed on with the Quad that places them on the target. Sliced and tiled
 * images cut both axes into spans and add one quad for each pair of column and row, while a radial
 * fill is a fan whose outer points come from Rim. Texture t runs down while sprite rectangles are
 * measured from the bottom, so t is taken from the texture's height minus y.
 */
#include "platform/display/ImageKinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"

namespace Platform::Display {
namespace {

using namespace Engine;

// A point of a rectangle's unit square reached from (pu, pv) in a direction (degrees,
// counter-clockwise from +u): where the ray leaves the square.
std::pair<float, float> Rim(float pu, float pv, float degrees) {
    const float radians = degrees * kPi / 180.0f;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    float reach = std::numeric_limits<float>::max();
    // Each side limits the ray only when the ray heads for it, and the nearest wins: from the
    // middle at 45 degrees both limits are 0.707, which gives the corner (1, 1). The 1e-6 margin
    // matters for a centre on an edge: at (0.5, 0) and 180 degrees the sine can come out as a tiny
    // negative number, and without the margin the reach would be 0.
    if (dx > 1e-6f) reach = std::min(reach, (1 - pu) / dx);
    if (dx < -1e-6f) reach = std::min(reach, -pu / dx);
    if (dy > 1e-6f) reach = std::min(reach, (1 - pv) / dy);
    if (dy < -1e-6f) reach = std::min(reach, -pv / dy);
    if (reach == std::numeric_limits<float>::max()) reach = 0;
    return {std::clamp(pu + dx * reach, 0.0f, 1.0f), std::clamp(pv + dy * reach, 0.0f, 1.0f)};
}

// One run of a tiled image along one axis: the part [from, to] of the rectangle's unit side shows
// the texture from `first` to `last` (texture coordinates).
struct Run {
    float from;
    float to;
    float first;
    float last;
};

// The runs of one axis of a tiled image: the two borders (their texture length in rectangle units,
// given as `lowBorder` and `highBorder`, shrunk in proportion when they do not fit) and between them
// the middle part of the texture repeated at `tile` units a time, the last one cut short. At most
// `maxTiles` middle runs: beyond, tiles grow to fit.
std::vector<Run> TileRuns(float length, float lowBorder, float highBorder, float tile, float texLow, float texLowInner,
                          float texHighInner, float texHigh, int maxTiles) {
    std::vector<Run> runs;
    // With a length of 30 and borders of 20 and 40 the factor is 0.5, so they become 10 and 20 and
    // no middle is left. Only the places shrink: the border's whole texture is still shown,
    // squeezed.
    if (lowBorder + highBorder > length && lowBorder + highBorder > 0) {
        const float f = length / (lowBorder + highBorder);
        lowBorder *= f;
        highBorder *= f;
    }
    const float inner = length - lowBorder - highBorder;
    // Pushed even at zero width, as is the high border below, so the first and last runs are
    // always the borders. AddTiledImage finds the middle by that. The length must be above zero,
    // since places are divided by it.
    runs.push_back({0, lowBorder / length, texLow, texLowInner});
    if (inner > 0 && tile > 0) {
        // An inner length of 1000 with tiles of 4 would need 250 runs; with a limit of 100 the
        // tile grows to 10.
        tile = std::max(tile, inner / static_cast<float>(maxTiles));
        // The small margin keeps rounding in the running sum from adding a sliver of a tile at the
        // end.
        for (float at = 0; at < inner - 1e-4f; at += tile) {
            const float end = std::min(at + tile, inner);
            // An inner length of 25 with tiles of 10 gives shares 1, 1 and 0.5, so the last run
            // shows the first half of the middle texture at an unchanged scale. It also works for
            // rows, where the texture coordinates fall.
            const float share = (end - at) / tile;
            runs.push_back({(lowBorder + at) / length, (lowBorder + end) / length, texLowInner,
                            texLowInner + (texHighInner - texLowInner) * share});
        }
    }
    runs.push_back({1 - highBorder / length, 1, texHighInner, texHigh});
    return runs;
}

}  // namespace

void AddSlicedImage(TriangleList& list, const Image& image, const Quad& quad, const Rect& local, Color32 color, float texWidth,
                    float texHeight) {
    const auto& sprite = *image.GetSprite();
    const Rect r = sprite.GetRect();
    const Vector4 border = sprite.Border();
    // Scales the borders' size on the target only; the texture cuts below use the border in sprite
    // pixels.
    const float scale = 1.0f / image.PixelsPerUnitMultiplier();
    float left = border.x * scale, bottom = border.y * scale, right = border.z * scale, top = border.w * scale;
    // Borders wider than the rectangle shrink in proportion.
    if (left + right > local.width && left + right > 0) {
        const float f = local.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > local.height && bottom + top > 0) {
        const float f = local.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float us[4] = {0, left / local.width, 1 - right / local.width, 1};
    const float vs[4] = {0, bottom / local.height, 1 - top / local.height, 1};
    const float ss[4] = {r.x / texWidth, (r.x + border.x) / texWidth, (r.x + r.width - border.z) / texWidth,
                         (r.x + r.width) / texWidth};
    // From the bottom row up, t falls: a texture 100 high with a sprite at y 10, height 40 and
    // borders of 5 gives 0.9, 0.85, 0.55, 0.5.
    const float ts[4] = {(texHeight - r.y) / texHeight, (texHeight - r.y - border.y) / texHeight,
                         (texHeight - r.y - r.height + border.w) / texHeight, (texHeight - r.y - r.height) / texHeight};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !image.FillCenter()) continue;
            list.AddQuad(quad, us[column], vs[row], us[column + 1], vs[row + 1], ss[column], ts[row], ss[column + 1],
                         ts[row + 1], color);
        }
    }
}

void AddTiledImage(TriangleList& list, const Image& image, const Quad& quad, const Rect& local, Color32 color, float texWidth,
                   float texHeight) {
    const auto& sprite = *image.GetSprite();
    const Rect r = sprite.GetRect();
    const Vector4 border = sprite.Border();
    const float scale = 1.0f / image.PixelsPerUnitMultiplier();
    // The limit holds for each axis, so a tiny sprite on a huge rectangle still costs about 100 ×
    // 100 middle quads.
    constexpr int kMaxTiles = 100;
    // The tile is the sprite without its borders: 64 wide with borders of 16 repeats every 32
    // units at multiplier 1. Borders that use up the sprite leave a tile of 0 and no middle runs.
    const std::vector<Run> columns =
        TileRuns(local.width, border.x * scale, border.z * scale, (r.width - border.x - border.z) * scale, r.x / texWidth,
                 (r.x + border.x) / texWidth, (r.x + r.width - border.z) / texWidth, (r.x + r.width) / texWidth, kMaxTiles);
    const std::vector<Run> rows = TileRuns(
        local.height, border.y * scale, border.w * scale, (r.height - border.y - border.w) * scale, (texHeight - r.y) / texHeight,
        (texHeight - r.y - border.y) / texHeight, (texHeight - r.y - r.height + border.w) / texHeight,
        (texHeight - r.y - r.height) / texHeight, kMaxTiles);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const bool middle = row > 0 && row + 1 < rows.size() && column > 0 && column + 1 < columns.size();
            if (middle && !image.FillCenter()) continue;
            const Run& c = columns[column];
            const Run& w = rows[row];
            list.AddQuad(quad, c.from, w.from, c.to, w.to, c.first, w.first, c.last, w.last, color);
        }
    }
}

void AddRadialFill(TriangleList& list, const Image& image, const Quad& quad, Color32 color, float s0, float t0, float s1,
                   float t1) {
    auto lerpS = [&](float u) { return s0 + (s1 - s0) * u; };
    auto lerpT = [&](float v) { return t0 + (t1 - t0) * v; };
    const float amount = image.FillAmount();
    // Keeps the origin a valid index into the four-entry tables below.
    const int origin = std::clamp(image.FillOrigin(), 0, 3);
    const bool clockwise = image.FillClockwise();
    float pu = 0.5f, pv = 0.5f, start = 0, range = 360;
    switch (image.GetFillMethod()) {
        case FillMethod::Radial90: {
            static constexpr float kCorners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kClockwiseStarts[4] = {90, 0, -90, 180};
            pu = kCorners[origin][0];
            pv = kCorners[origin][1];
            range = 90;
            // Both directions cover the same quarter from opposite ends: at the bottom-left corner
            // clockwise goes from 90 down to 0, the other way from 0 up to 90. Radial 180 does the
            // same with its half.
            start = clockwise ? kClockwiseStarts[origin] : kClockwiseStarts[origin] - 90;
            break;
        }
        case FillMethod::Radial180: {
            static constexpr float kEdges[4][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kClockwiseStarts[4] = {180, 90, 0, -90};
            pu = kEdges[origin][0];
            pv = kEdges[origin][1];
            range = 180;
            start = clockwise ? kClockwiseStarts[origin] : kClockwiseStarts[origin] - 180;
            break;
        }
        default: {
            static constexpr float kStarts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            start = kStarts[origin];
            break;
        }
    }
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = range * amount;
    // The angles of the rim's vertices: the start, the corners crossed, the end.
    float angles[8];
    int count = 0;
    angles[count++] = start;
    float crossed[4];
    int crossedCount = 0;
    static constexpr float kSquare[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& corner : kSquare) {
        const float du = corner[0] - pu, dv = corner[1] - pv;
        // The corner a radial 90 turns about has no direction from itself.
        if (std::abs(du) < 1e-6f && std::abs(dv) < 1e-6f) continue;
        const float angle = std::atan2(dv, du) * 180.0f / kPi;
        // How far into the sweep the corner lies, from 0 to under 360 in either direction; the 720
        // keeps fmod's argument positive. Clockwise from the top (90), the corner at 45 degrees
        // lies at 45 and the one at 135 degrees at 315.
        const float offset = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        // A corner at either end of the sweep is left out, because the start or end vertex already
        // stands there.
        if (!(offset > 1e-4f && offset < sweep - 1e-4f)) continue;
        // Kept in order as they come (at most four).
        int at = crossedCount++;
        // The square's order is not the sweep's: in a clockwise half turn from the top, the corner
        // at 135 comes before the one at 45 and has to move behind it, or the fan would fold over
        // itself.
        for (; at > 0 && crossed[at - 1] > offset; --at) crossed[at] = crossed[at - 1];
        crossed[at] = offset;
    }
    for (int i = 0; i < crossedCount; ++i) angles[count++] = start + direction * crossed[i];
    angles[count++] = start + direction * sweep;
    // Read before anything is added, since the list may already hold other vertices and the
    // indices count from its beginning.
    const int centre = static_cast<int>(list.vertices.size());
    list.AddVertex(quad.At(pu, pv), color, lerpS(pu), lerpT(pv));
    for (int i = 0; i < count; ++i) {
        const auto [u, v] = Rim(pu, pv, angles[i]);
        list.AddVertex(quad.At(u, v), color, lerpS(u), lerpT(v));
    }
    // The rim's vertices follow the centre directly, so `count` of them make count - 1 triangles,
    // each between two neighbours.
    for (int i = 1; i < count; ++i) list.indices.insert(list.indices.end(), {centre, centre + i, centre + i + 1});
}

}  // namespace Platform::Display
