/*
 * Generates placeholder sprites and inspects their pixels, since the drawn text can't be read back
 * as a string. Counts of bright pixels show where the text lies, and comparing whole pixel arrays
 * shows whether it changed. The tests also cover the temporary scene objects, fully transparent
 * text and a zero size.
 */
#include "game/ui/layout/ProceduralImageUtility.h"

#include <gtest/gtest.h>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"

namespace Game {
namespace {

using Platform::Engine::Color32;

using ProceduralImageUtilityTest = Tests::GameFixture;

TEST_F(ProceduralImageUtilityTest, TheSizeIsWrittenCentredOverTheBackground) {
    auto sprite = ProceduralImageUtility::GenerateImage(256, 128, {0, 0, 1, 1}, 40, {1, 1, 1, 1}, "");
    ASSERT_NE(sprite, nullptr);
    const auto& texture = *sprite->Texture();
    ASSERT_EQ(texture.Width(), 256);
    ASSERT_EQ(texture.Height(), 128);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.5f);
    EXPECT_FLOAT_EQ(sprite->GetRect().width, 256);

    // The corners keep the background; the text ("256x128") lies in the middle band only.
    const Color32 blue{0, 0, 255, 255};
    // Both ends of each axis are sampled, 255 and 127 being the last valid column and row.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{255, 0}, std::pair{0, 127}, std::pair{255, 127}}) {
        EXPECT_EQ(texture.GetPixel(x, y), blue);
    }
    int lit = 0;
    int litLeft = 0;
    int outsideBand = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            const Color32 pixel = texture.GetPixel(x, y);
            // Red separates the two colours, as it is 0 in the background and 255 in the text.
            // Blended edge pixels below half are not counted.
            if (pixel.r < 128) continue;   // the text is white over blue
            ++lit;
            litLeft += x < 128 ? 1 : 0;
            outsideBand += (y < 30 || y > 98) ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 200);
    // The bounds are loose because glyph shapes differ: with 400 lit pixels, between 101 and 299
    // must lie on the left half.
    EXPECT_GT(litLeft, lit / 4);   // centred: on both halves
    EXPECT_LT(litLeft, 3 * lit / 4);
    EXPECT_EQ(outsideBand, 0);

    // Nothing temporary is left behind.
    EXPECT_TRUE(Platform::Engine::FindObjectsOfType<Platform::Engine::Camera>(true).empty());
    EXPECT_TRUE(Platform::Engine::FindObjectsOfType<Platform::Engine::Canvas>(true).empty());
}

TEST_F(ProceduralImageUtilityTest, ADescriptionReplacesTheSizeAndTransparentTextLeavesTheBackground) {
    auto written = ProceduralImageUtility::GenerateImage(200, 100, {0.5f, 0.5f, 0.5f, 1}, 30, {1, 0, 0, 1}, "Level 12");
    // Both calls share every argument but the description, so a difference in pixels can only come
    // from the text.
    auto size = ProceduralImageUtility::GenerateImage(200, 100, {0.5f, 0.5f, 0.5f, 1}, 30, {1, 0, 0, 1}, "");
    ASSERT_NE(written, nullptr);
    EXPECT_NE(written->Texture()->Pixels(), size->Texture()->Pixels());
    auto invisible = ProceduralImageUtility::GenerateImage(64, 64, {0.2f, 0.4f, 0.6f, 1}, 30, {1, 1, 1, 0}, "X");
    // One corner pixel serves as the reference, so the loop proves that the image is uniform
    // without fixing the exact colour.
    const Color32 background = invisible->Texture()->GetPixel(0, 0);
    for (const Color32& pixel : invisible->Texture()->Pixels()) EXPECT_EQ(pixel, background);
    // A width of zero yields no sprite at all, not an empty one.
    EXPECT_EQ(ProceduralImageUtility::GenerateImage(0, 10, {}, 10, {}, ""), nullptr);
}

}  // namespace
}  // namespace Game
