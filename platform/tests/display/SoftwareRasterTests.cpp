#include "platform/display/SoftwareRaster.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform::Display {
namespace {

using Engine::Color32;
using Engine::Texture2D;

constexpr Color32 kBlack{0, 0, 0, 255};

Vertex At(float x, float y, Color32 colour, float s = 0, float t = 0) { return Vertex{x, y, colour, s, t}; }

class SoftwareRasterTest : public ::testing::Test {
protected:
    SoftwareRasterTest() : target_(64, 64) {
        raster_.Begin(target_);
        raster_.Clear(kBlack);
    }

    Texture2D target_;
    SoftwareRaster raster_;
};

TEST_F(SoftwareRasterTest, BlendingIsStraightAlphaOver) {
    // Seven pixels wide: four are worked out together, three one by one; all alike.
    const std::vector<Vertex> quad{At(0, 0, {255, 0, 0, 128}), At(7, 0, {255, 0, 0, 128}), At(7, 8, {255, 0, 0, 128}),
                                   At(0, 8, {255, 0, 0, 128})};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    raster_.Clear({0, 0, 255, 255});
    raster_.Triangles(nullptr, quad, indices);
    for (int x = 0; x < 7; ++x) EXPECT_EQ(target_.GetPixel(x, 4), (Color32{128, 0, 127, 255})) << x;
    EXPECT_EQ(target_.GetPixel(7, 4), (Color32{0, 0, 255, 255}));  // the right edge is outside

    raster_.Clear({0, 0, 0, 0});  // over transparent: the colour, with its alpha
    raster_.Triangles(nullptr, quad, indices);
    EXPECT_EQ(target_.GetPixel(4, 4), (Color32{128, 0, 0, 128}));
}

// A translucent fan of eight triangles about a centre covers every pixel once: a pixel blended
// twice would come out brighter than the one-blend value.
TEST_F(SoftwareRasterTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    const Color32 colour{255, 255, 255, 100};
    std::vector<Vertex> fan{At(31.3f, 30.7f, colour)};
    const float rim[][2] = {{5, 3}, {30, 1.5f}, {60.2f, 4}, {62, 33.3f}, {58, 61}, {33.5f, 63}, {2, 60}, {1, 29.5f}, {5, 3}};
    for (const auto& p : rim) fan.push_back(At(p[0], p[1], colour));
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    raster_.Triangles(nullptr, fan, indices);
    int covered = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color32 pixel = target_.GetPixel(x, y);
            if (pixel == kBlack) continue;
            ++covered;
            ASSERT_EQ(pixel.r, 100) << x << "," << y;
        }
    }
    EXPECT_GT(covered, 2500);
    EXPECT_EQ(target_.GetPixel(31, 31).r, 100);
}

// The row-by-row fill of axis-aligned rectangles gives the same pixels as the general triangle
// fill, with sub-pixel corners, a mirrored texture and a tint.
TEST_F(SoftwareRasterTest, RectanglesFillAsTheirTwoTrianglesWould) {
    auto texture = std::make_shared<Texture2D>(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            texture->SetPixel(x, y, Color32{static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(80 * y), 200,
                                           static_cast<std::uint8_t>(x == 2 ? 0 : 90 + 40 * y)});
        }
    }
    const Color32 tint{200, 255, 128, 230};
    const std::vector<Vertex> quad{At(10.3f, 7.6f, tint, 1, 0), At(50.7f, 7.6f, tint, 0, 0), At(50.7f, 40.5f, tint, 0, 1),
                                   At(10.3f, 40.5f, tint, 1, 1)};
    raster_.Triangles(texture, quad, std::vector<int>{0, 1, 2, 0, 2, 3});
    const std::vector<Color32> asRectangle = target_.Pixels();

    raster_.Clear(kBlack);
    raster_.Triangles(texture, quad, std::vector<int>{0, 1, 2, 2, 3, 0});  // not the rectangle's form
    EXPECT_EQ(target_.Pixels(), asRectangle);
    EXPECT_NE(target_.GetPixel(20, 20), kBlack);
    EXPECT_NE(target_.GetPixel(10, 20), kBlack);  // its centre, 10.5, lies right of 10.3
    EXPECT_EQ(target_.GetPixel(9, 20), kBlack);
    EXPECT_NE(target_.GetPixel(50, 20), kBlack);
    EXPECT_EQ(target_.GetPixel(51, 20), kBlack);

}

TEST_F(SoftwareRasterTest, TheClipAndTheTargetBoundWhatIsDrawn) {
    const Color32 red{255, 0, 0, 255};
    const std::vector<Vertex> quad{At(-100, -100, red), At(1000, -100, red), At(1000, 1000, red), At(-100, 1000, red)};
    raster_.SetClip(ClipRect{10, 20, 5, 6, false});
    raster_.Triangles(nullptr, quad, std::vector<int>{0, 1, 2, 0, 2, 3});
    raster_.Triangles(nullptr, quad, std::vector<int>{0, 1, 2});
    EXPECT_EQ(target_.GetPixel(10, 20), red);
    EXPECT_EQ(target_.GetPixel(14, 25), red);
    EXPECT_EQ(target_.GetPixel(15, 25), kBlack);
    EXPECT_EQ(target_.GetPixel(14, 26), kBlack);
    EXPECT_EQ(target_.GetPixel(9, 22), kBlack);

    raster_.SetClip(ClipRect{});
    raster_.Triangles(nullptr, quad, std::vector<int>{0, 1, 2, 0, 2, 7});  // an index out of range is left out
    EXPECT_EQ(target_.GetPixel(63, 0), red);
    EXPECT_EQ(target_.GetPixel(0, 63), kBlack);
}

}  // namespace
}  // namespace Platform::Display
