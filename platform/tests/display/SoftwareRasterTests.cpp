#include "platform/display/SoftwareRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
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

// A 2 × 2 checker drawn over the whole 64 × 64 target: bilinear, each row ramps smoothly from one
// texel's colour to the other's between the texel centres (pixels 16 and 48), and keeps the exact
// texel colours beyond them, at the corners. The triangle fill samples as the rectangle fill does.
// Drawn 1:1, or with Point filtering, the texels come out exactly.
TEST_F(SoftwareRasterTest, MagnifiedBilinearPicturesRampSmoothlyAndKeepTheirCorners) {
    const Color32 white{255, 255, 255, 255};
    auto checker = std::make_shared<Texture2D>(2, 2);
    checker->SetPixels({white, kBlack, kBlack, white});
    checker->SetFilter(Engine::FilterMode::Bilinear);
    const std::vector<Vertex> quad{At(0, 0, white, 0, 0), At(64, 0, white, 1, 0), At(64, 64, white, 1, 1),
                                   At(0, 64, white, 0, 1)};
    raster_.Triangles(checker, quad, std::vector<int>{0, 1, 2, 0, 2, 3});
    for (const auto& [x, y, texel] : {std::tuple{2, 2, white}, {61, 2, kBlack}, {2, 61, kBlack}, {61, 61, white},
                                     {15, 15, white}, {48, 15, kBlack}}) {
        EXPECT_EQ(target_.GetPixel(x, y), texel) << x << "," << y;
    }
    for (int y : {4, 32, 59}) {
        int previous = target_.GetPixel(0, y).r;
        for (int x = 1; x < 64; ++x) {
            const int r = target_.GetPixel(x, y).r;
            EXPECT_LE(std::abs(r - previous), 9) << x << "," << y;  // 255 over 32 pixels, no step
            previous = r;
        }
    }
    EXPECT_NEAR(target_.GetPixel(31, 4).r, 132, 1);  // 0.484 of the way from white to black
    EXPECT_NEAR(target_.GetPixel(32, 32).r, 128, 1);
    EXPECT_NEAR(target_.GetPixel(24, 4).r, 187, 1);  // 0.266 of the way
    const std::vector<Color32> asRectangle = target_.Pixels();
    raster_.Clear(kBlack);
    raster_.Triangles(checker, quad, std::vector<int>{0, 1, 2, 2, 3, 0});
    for (std::size_t i = 0; i < asRectangle.size(); ++i) {
        ASSERT_NEAR(target_.Pixels()[i].r, asRectangle[i].r, 1) << i;
        ASSERT_EQ(target_.Pixels()[i].a, 255) << i;
    }

    for (const auto filter : {Engine::FilterMode::Bilinear, Engine::FilterMode::Point}) {
        checker->SetFilter(filter);
        raster_.Clear({0, 0, 255, 255});
        const float size = filter == Engine::FilterMode::Bilinear ? 2 : 64;
        const std::vector<Vertex> small{At(10, 10, white, 0, 0), At(10 + size, 10, white, 1, 0),
                                        At(10 + size, 10 + size, white, 1, 1), At(10, 10 + size, white, 0, 1)};
        for (const auto& indices : {std::vector<int>{0, 1, 2, 0, 2, 3}, std::vector<int>{0, 1, 2, 2, 3, 0}}) {
            raster_.Triangles(checker, small, indices);
            const int texel = static_cast<int>(size / 2);
            EXPECT_EQ(target_.GetPixel(10, 10), white);
            EXPECT_EQ(target_.GetPixel(10 + texel, 10), kBlack);
            EXPECT_EQ(target_.GetPixel(9 + texel, 9 + texel), white);
            EXPECT_EQ(target_.GetPixel(10 + texel, 9 + texel), kBlack);
        }
    }
}

// A magnified edge between an opaque texel and a transparent black one fades the opaque colour out:
// the transparent texel lends it no black (no dark fringe over what lies below).
TEST_F(SoftwareRasterTest, BilinearEdgesOfTransparentTexelsKeepTheirColour) {
    const Color32 white{255, 255, 255, 255};
    auto edge = std::make_shared<Texture2D>(2, 1);
    edge->SetPixels({Color32{255, 0, 0, 255}, Color32{0, 0, 0, 0}});
    edge->SetFilter(Engine::FilterMode::Bilinear);
    raster_.Clear({0, 0, 255, 255});
    const std::vector<Vertex> quad{At(0, 0, white, 0, 0), At(64, 0, white, 1, 0), At(64, 8, white, 1, 1),
                                   At(0, 8, white, 0, 1)};
    raster_.Triangles(edge, quad, std::vector<int>{0, 1, 2, 0, 2, 3});
    for (int x = 16; x <= 48; x += 4) {
        const Color32 pixel = target_.GetPixel(x, 4);
        EXPECT_NEAR(pixel.r + pixel.b, 255, 2) << x;  // red over blue, by the red's alpha alone
    }
    EXPECT_NEAR(target_.GetPixel(32, 4).r, 124, 1);  // alpha 0.484
}

// An opaque picture (decoded, so known to be opaque) or a round shape (made in code, of one colour)
// drawn as an axis-aligned rectangle takes the fixed-point path, and a shape drawn as triangles
// blends only its alphas; the same pixels no longer known to be opaque or of one colour take the
// general path. The two agree within 1 per channel, magnified, tinted, translucent, added,
// mirrored, clipped and cut by the target's edges, for a picture one texel wide too; minified, both
// sample nearest and agree exactly.
TEST(SoftwareRaster, PlainPicturesAndShapesDrawAsTheGeneralPathWouldWithinOne) {
    struct Case {
        const char* name;
        int width, height;              // the picture's texels
        float x0, y0, x1, y1;           // the rectangle's corners
        float s0, s1;                   // texture coordinates across (t runs 0 → 1 down)
        Color32 colour;
        bool additive = false;
        ClipRect clip = {};
        bool magnified = true;
        bool shape = false;             // a circle made in code instead of a decoded picture
    };
    const Color32 white{255, 255, 255, 255};
    const Case cases[] = {
        {"magnified", 9, 7, 3.3f, 2.6f, 60.8f, 61.2f, 0, 1, white},
        {"magnified far", 3, 4, 0, 0, 64, 64, 0, 1, white},
        {"tinted", 9, 7, 3.3f, 2.6f, 60.8f, 61.2f, 0, 1, {200, 128, 255, 255}},
        {"translucent", 9, 7, 3.3f, 2.6f, 60.8f, 61.2f, 0, 1, {255, 255, 255, 130}},
        {"added", 9, 7, 3.3f, 2.6f, 60.8f, 61.2f, 0, 1, {255, 200, 255, 180}, true},
        {"mirrored", 9, 7, 3.3f, 2.6f, 60.8f, 61.2f, 1, 0, white},
        {"beyond the target", 6, 5, -21.4f, -13.1f, 90.2f, 77.7f, 0, 1, white},
        {"clipped", 6, 5, 0, 0, 64, 64, 0, 1, white, false, ClipRect{7, 11, 40, 33, false}},
        {"one texel wide", 1, 5, 10.5f, 4, 30.5f, 60, 0, 1, white},
        {"part of the picture", 12, 9, 5, 5, 59, 59, 0.25f, 0.6f, white},
        {"minified", 50, 45, 3, 3, 40, 30, 0, 1, white, false, {}, false},
        {"a circle", 10, 10, 2.5f, 1.2f, 62.5f, 61.7f, 0, 1, white, false, {}, true, true},
        {"a tinted circle", 7, 7, -5, 3, 50, 58, 0, 1, {90, 255, 200, 210}, false, {}, true, true},
        {"an added circle", 12, 12, 4, 4, 60, 60, 0, 1, {255, 255, 255, 200}, true, {}, true, true},
    };
    std::mt19937 random(47);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Texture2D> texture;
        if (c.shape) {
            texture = Texture2D::Circle(c.width, {0.9f, 0.4f, 0.2f, 1});
            ASSERT_TRUE(texture->OneColour());
            ASSERT_FALSE(texture->Opaque());
        } else {
            std::vector<Color32> texels(static_cast<std::size_t>(c.width * c.height));
            for (Color32& texel : texels) {
                texel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                         static_cast<std::uint8_t>(random()), 255};
            }
            auto made = std::make_shared<Texture2D>(c.width, c.height);
            made->SetPixels(texels);
            texture = Texture2D::DecodePng(made->EncodePng());
            ASSERT_NE(texture, nullptr);
            ASSERT_TRUE(texture->Opaque());
        }
        ASSERT_EQ(texture->Filter(), Engine::FilterMode::Bilinear);
        const std::vector<Vertex> quad{At(c.x0, c.y0, c.colour, c.s0, 0), At(c.x1, c.y0, c.colour, c.s1, 0),
                                       At(c.x1, c.y1, c.colour, c.s1, 1), At(c.x0, c.y1, c.colour, c.s0, 1)};
        // As a rectangle, then as two triangles.
        auto draw = [&](const std::vector<int>& indices) {
            Texture2D target(64, 64);
            SoftwareRaster raster;
            raster.Begin(target);
            raster.Clear({30, 160, 90, 200});
            raster.SetClip(c.clip);
            raster.SetBlend(c.additive ? Engine::BlendMode::Additive : Engine::BlendMode::Alpha);
            raster.Triangles(texture, quad, indices);
            return target.Pixels();
        };
        const std::vector<int> rectangle{0, 1, 2, 0, 2, 3}, triangles{0, 1, 2, 2, 3, 0};
        const std::vector<Color32> fast[] = {draw(rectangle), draw(triangles)};
        texture->EditPixels();  // the same texels, no longer known to be opaque or of one colour
        ASSERT_FALSE(texture->Opaque() || texture->OneColour());
        const std::vector<Color32> general[] = {draw(rectangle), draw(triangles)};
        for (int form = 0; form < 2; ++form) {
            SCOPED_TRACE(form == 0 ? "as a rectangle" : "as triangles");
            int differing = 0;
            for (std::size_t i = 0; i < fast[form].size(); ++i) {
                const Color32 a = fast[form][i], b = general[form][i];
                const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                ASSERT_LE(most, c.magnified ? 1 : 0) << "pixel " << i % 64 << "," << i / 64;
                differing += most > 0 ? 1 : 0;
            }
            EXPECT_LT(differing, 64 * 64 / 20);  // off by one here and there, not everywhere
            if (!c.clip.whole) {
                EXPECT_EQ(fast[form][10 * 64 + 20], (Color32{30, 160, 90, 200}));  // above the clip
            }
        }
    }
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

// The pixels a triangle covers by the rule the raster follows, worked out pixel by pixel: corners
// snapped to 1/256 pixel (within a million pixels), a pixel whose centre lies inside, or on a top or
// a left edge. Adds one to `covered` for each pixel of the box [0, width) × [0, height) it covers.
void AddCoverage(const Vertex& a, const Vertex& b, const Vertex& c, int width, int height, std::vector<int>& covered) {
    auto snap = [](float v) { return static_cast<std::int64_t>(std::lround(std::clamp(v, -1048576.0f, 1048576.0f) * 256.0f)); };
    std::int64_t x[3] = {snap(a.x), snap(b.x), snap(c.x)};
    std::int64_t y[3] = {snap(a.y), snap(b.y), snap(c.y)};
    auto edge = [&](int i, int j, std::int64_t px, std::int64_t py) {
        return (x[j] - x[i]) * (py - y[i]) - (y[j] - y[i]) * (px - x[i]);
    };
    const std::int64_t area = edge(0, 1, x[2], y[2]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
    }
    auto inside = [&](int i, int j, std::int64_t px, std::int64_t py) {
        const std::int64_t e = edge(i, j, px, py);
        const bool topLeft = y[j] - y[i] < 0 || (y[j] == y[i] && x[j] - x[i] > 0);
        return e > 0 || (e == 0 && topLeft);
    };
    // Only the pixels of the corners' box can be covered.
    const auto box = [](const std::int64_t (&v)[3], int size, bool last) {
        const std::int64_t bound = last ? (std::max({v[0], v[1], v[2]}) >> 8) + 1 : std::min({v[0], v[1], v[2]}) >> 8;
        return static_cast<int>(std::clamp<std::int64_t>(bound, 0, size));
    };
    for (int py = box(y, height, false); py < box(y, height, true); ++py) {
        for (int px = box(x, width, false); px < box(x, width, true); ++px) {
            const std::int64_t cx = px * 256 + 128, cy = py * 256 + 128;
            if (inside(1, 2, cx, cy) && inside(2, 0, cx, cy) && inside(0, 1, cx, cy)) {
                ++covered[static_cast<std::size_t>(py * width + px)];
            }
        }
    }
}

// Thousands of triangles and of rectangles scaled, stretched and turned: small, huge, thin, off the
// target, through a clip. Every pixel comes out as the pixel-by-pixel rule says, and each rectangle's
// two triangles cover a pixel at most once.
TEST(SoftwareRaster, RandomTrianglesAndTurnedRectanglesCoverWhatTheRuleSays) {
    constexpr int kWidth = 41, kHeight = 29;
    const Color32 paint{255, 255, 255, 255};
    const auto white = std::make_shared<Texture2D>(2, 2);
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) white->SetPixel(x, y, paint);
    }
    Texture2D target(kWidth, kHeight);
    SoftwareRaster raster;
    std::mt19937 random(20261229);
    auto uniform = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    for (int round = 0; round < 4000; ++round) {
        std::vector<Vertex> corners;
        std::vector<int> indices;
        const bool rectangle = round % 2 == 1;
        if (!rectangle) {
            const float reach = chance(10) ? 3.0e6f : 3.0f * kWidth;
            for (int i = 0; i < 3; ++i) corners.push_back(At(uniform(-reach, reach), uniform(-reach, reach), paint));
            if (chance(20)) corners[2] = At(corners[0].x + uniform(-0.6f, 0.6f), corners[0].y + uniform(-40, 40), paint);
            indices = {0, 1, 2};
        } else {
            // A rectangle about a centre, scaled along its own axes and turned (a quarter of them
            // not turned, or turned by right angles: the raster fills those row by row).
            const float cx = uniform(-10, kWidth + 10), cy = uniform(-10, kHeight + 10);
            const float w = uniform(0.2f, 30) * uniform(0.1f, 3), h = uniform(0.2f, 30) * uniform(0.1f, 3);
            const float angle = chance(25) ? static_cast<float>(random() % 4) * 90.0f : uniform(0, 360);
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            const float cosine = angle == 90.0f || angle == 270.0f ? 0.0f : std::cos(radians);
            const float sine = angle == 0.0f || angle == 180.0f ? 0.0f : std::sin(radians);
            const float us[] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 4; ++i) {
                const float u = us[i] * w, v = vs[i] * h;
                corners.push_back(At(cx + u * cosine - v * sine, cy + u * sine + v * cosine, paint, us[i] + 0.5f, vs[i] + 0.5f));
            }
            indices = {0, 1, 2, 0, 2, 3};
        }
        ClipRect clip;
        if (chance(20)) {
            clip = ClipRect{static_cast<int>(random() % kWidth) - 5, static_cast<int>(random() % kHeight) - 5,
                            static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight), false};
        }
        raster.Begin(target);
        raster.Clear(kBlack);
        raster.SetClip(clip);
        raster.Triangles(chance(50) ? white : nullptr, corners, indices);

        const auto shape = [&] {
            std::string text = "round " + std::to_string(round) + ":";
            for (const Vertex& corner : corners) text += " (" + std::to_string(corner.x) + ", " + std::to_string(corner.y) + ")";
            return text;
        };
        std::vector<int> covered(static_cast<std::size_t>(kWidth * kHeight), 0);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            AddCoverage(corners[static_cast<std::size_t>(indices[i])], corners[static_cast<std::size_t>(indices[i + 1])],
                        corners[static_cast<std::size_t>(indices[i + 2])], kWidth, kHeight, covered);
        }
        std::vector<Color32> expected(covered.size(), kBlack);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto at = static_cast<std::size_t>(y * kWidth + x);
                const bool clipped = !clip.whole && (x < clip.x || x >= clip.x + clip.width || y < clip.y || y >= clip.y + clip.height);
                if (covered[at] == 1 && !clipped) expected[at] = paint;
            }
        }
        ASSERT_LE(*std::max_element(covered.begin(), covered.end()), 1) << shape();
        if (target.Pixels() == expected) continue;
        const auto wrong =
            static_cast<int>(std::mismatch(expected.begin(), expected.end(), target.Pixels().begin()).first - expected.begin());
        FAIL() << shape() << ": pixel " << wrong % kWidth << "," << wrong / kWidth << " is not as the rule says";
    }
}

}  // namespace
}  // namespace Platform::Display
