#include "game/ui/layout/TemplateIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/shell/utilities/GameIconConfig.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Platform::Engine::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// An icon image of 192 x 192 (twice the icon's pixels) in the middle of a 400 x 400 canvas.
class TemplateIconsTest : public Tests::GameFixture {
protected:
    static constexpr float SIDE = 192;
    static constexpr int CENTRE = 200;

    Image& IconImage(const char* name, Platform::Engine::Color tint) {
        Platform::Engine::Screen::SetResolution(400, 400);
        auto& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Platform::Engine::Canvas>();
        auto& object = GameObject::Create("Icon");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&canvas);
        rect.SetSizeDelta({SIDE, SIDE});
        auto& image = object.AddComponent<Image>();
        image.SetSprite(TemplateIcons::Icon(name));
        image.SetColor(tint);
        return image;
    }

    // The frame's pixel at a share of the icon's side from its centre, at that angle (degrees).
    static Color32 At(const Platform::Engine::Texture2D& frame, float radius, float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        return Platform::Engine::Tests::ScreenPixel(frame, CENTRE + static_cast<int>(std::lround(radius * SIDE * std::cos(a))),
                                                    CENTRE + static_cast<int>(std::lround(radius * SIDE * std::sin(a))));
    }
};

// The settings gear, tinted, over black: its hole and the gaps between its teeth show the
// background, its ring and its teeth the tint.
TEST_F(TemplateIconsTest, TheGearDrawsItsRingAndTeethInItsTintAroundAnOpenHole) {
    IconImage("settings", {0.9f, 0.6f, 0.2f, 1});
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    const auto lit = [](Color32 p) { return std::abs(p.r - 230) < 12 && std::abs(p.g - 153) < 12 && std::abs(p.b - 51) < 12; };
    const auto dark = [](Color32 p) { return p.r + p.g + p.b < 20; };
    EXPECT_TRUE(dark(At(*frame, 0, 0))) << "the centre hole";
    EXPECT_TRUE(dark(At(*frame, 0.05f, 60))) << "inside the hole";
    for (float degrees : {0.0f, 45.0f, 100.0f, 200.0f, 300.0f}) EXPECT_TRUE(lit(At(*frame, 0.21f, degrees))) << "the ring at " << degrees;
    for (float degrees : {0.0f, 45.0f, 90.0f, 225.0f}) EXPECT_TRUE(lit(At(*frame, 0.35f, degrees))) << "a tooth at " << degrees;
    for (float degrees : {22.5f, 67.5f, 202.5f}) EXPECT_TRUE(dark(At(*frame, 0.36f, degrees))) << "between teeth at " << degrees;
    EXPECT_TRUE(dark(At(*frame, 0.47f, 45))) << "the corner beyond the teeth";
}

// An icon the content lacks shows the white circle, the same sprite on every ask, with one warning.
TEST_F(TemplateIconsTest, AMissingIconIsACircleWithOneWarning) {
    const auto first = TemplateIcons::Icon("no-such-icon");
    const auto again = TemplateIcons::Icon("no-such-icon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    const auto& texture = *first->Texture();
    EXPECT_EQ(texture.GetPixel(texture.Width() / 2, texture.Height() / 2).a, 255);
    EXPECT_EQ(texture.GetPixel(1, 1).a, 0);
    const auto log = CaptureLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const auto& entry) { return entry.Message.find("Icons/no-such-icon.png") != std::string::npos; }),
              1);
    EXPECT_NE(TemplateIcons::Icon("settings"), first);
}

// Every item type has a packaged picture of its own kind (no circle, no warning), the two no-ads
// kinds share one, and the flat icons are the coin's and the hints'.
TEST_F(TemplateIconsTest, EveryItemTypeShowsAPackagedIcon) {
    GameIconConfig config;
    TemplateIcons::FillItemIcons(config);
    for (const auto& [type, name] : EnumMembers(ItemType{})) {
        const auto& sprite = config.GetIcon(type).iconSprite;
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_NE(sprite, config.fallbackIcon.iconSprite) << name;
    }
    EXPECT_EQ(config.GetIcon(ItemType::NoAd).iconSprite, config.GetIcon(ItemType::NoAdV2).iconSprite);
    EXPECT_NE(config.GetIcon(ItemType::Coin).iconSprite, config.GetIcon(ItemType::Hint).iconSprite);
    EXPECT_EQ(config.GetFlatCoinIcon(), config.GetIcon(ItemType::Coin).iconSprite);
    EXPECT_EQ(config.GetFlatHintIcon(), config.GetIcon(ItemType::Hint).iconSprite);
    const auto log = CaptureLog();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const auto& entry) { return entry.Message.find("is missing") != std::string::npos; }));
}

// The logo in a square image that keeps its proportions: a band 1.9 times as wide as high across the
// middle, the letters lit in it (the o's ring, the i's stem), the o's counter and the square's top
// and bottom left clear.
TEST_F(TemplateIconsTest, TheLogoKeepsItsProportionsWithItsLettersLitAndTheOOpen) {
    Image& logo = IconImage("logo", {1, 1, 1, 1});
    logo.SetPreserveAspect(true);
    logo.GetRectTransform()->SetSizeDelta({380, 380});
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    const float band = 380 / 1.9f;
    // A point of the logo in its own units (height 1, y down) on the frame.
    const auto at = [&](float x, float y) {
        return Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(std::lround(CENTRE - 190 + x * band)),
                                                    static_cast<int>(std::lround(CENTRE + band / 2 - y * band)));
    };
    const auto lit = [](Color32 p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    const auto dark = [](Color32 p) { return p.r + p.g + p.b < 20; };
    EXPECT_TRUE(dark(at(0.82f, 0.58f))) << "the o's counter";
    EXPECT_TRUE(lit(at(0.82f + 0.195f, 0.58f))) << "the o's ring";
    EXPECT_TRUE(lit(at(1.66f, 0.58f))) << "the i's stem";
    for (int x : {40, 200, 360}) {
        EXPECT_TRUE(dark(Platform::Engine::Tests::ScreenPixel(*frame, x, CENTRE + 120))) << "above the band at " << x;
        EXPECT_TRUE(dark(Platform::Engine::Tests::ScreenPixel(*frame, x, CENTRE - 120))) << "below the band at " << x;
    }
}

}  // namespace
}  // namespace Game
