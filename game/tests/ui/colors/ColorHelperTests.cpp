/*
 * Checks colour arithmetic and the image colour animations built on it. The helper tests work on
 * plain values: alpha replacement and conversion between RGB and HSV. The animation tests create
 * an image, start a tween of one second and step the clock by hand, comparing the colour at the
 * start, halfway or after the end. One of them destroys the image midway, to cover tweens that
 * outlive their target.
 */
#include "game/ui/colors/ColorHelper.h"

#include <gtest/gtest.h>

#include "game/tests/support/GameFixture.h"
#include "game/ui/colors/ColorSaturationExtensions.h"
#include "game/ui/colors/InGameColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Tween::Ease;

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

TEST(ColorHelper, AlphaIsReplacedOnEitherScale) {
    // 51 of 255 is 0.2; the colour channels pass through unchanged.
    ExpectColor(ColorHelper::SetAlpha255({0.1f, 0.2f, 0.3f, 1}, 51), {0.1f, 0.2f, 0.3f, 0.2f});
    ExpectColor(ColorHelper::SetAlpha01({0.1f, 0.2f, 0.3f, 1}, 0.4f), {0.1f, 0.2f, 0.3f, 0.4f});
}

TEST(ColorHelper, HsvRoundTripsAndADoubledValueIsNotClamped) {
    // The grey entry has no saturation and so no defined hue; it must still come back as the same
    // grey.
    const Color colors[] = {{1, 0, 0, 1}, {0.2f, 0.6f, 0.4f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.9f, 0.1f, 0.8f, 1}};
    for (const Color& color : colors) ExpectColor(ColorHelper::HsvToRgb(ColorHelper::RgbToHsv(color)), color);
    ColorHelper::Hsv bright = ColorHelper::RgbToHsv({0.2f, 0.4f, 0.6f, 1});
    // The value is the largest channel, 0.6 here, so doubling it to 1.2 scales every channel by
    // two. Blue ends above 1, which a clamp in the conversion would cut off.
    bright.v *= 2;
    ExpectColor(ColorHelper::HsvToRgb(bright), {0.4f, 0.8f, 1.2f, 1});
}

TEST(InGameColorProvider, HoldsBlueAndWhite) {
    InGameColorProvider provider;
    ExpectColor(provider.GetSelectedLetterBgColor(), {0, 0, 1, 1});
    ExpectColor(provider.GetTileColor(), {1, 1, 1, 1});
}

class ColorSaturationExtensionsTest : public Tests::GameFixture {
protected:
    Platform::Engine::Image& MakeImage(Color color) {
        auto& object = Platform::Engine::GameObject::Create("Image");
        object.AddComponent<Platform::Engine::RectTransform>();
        auto& image = object.AddComponent<Platform::Engine::Image>();
        image.SetColor(color);
        return image;
    }
};

TEST_F(ColorSaturationExtensionsTest, SaturationFromGreyToRedStartsWhiteAndKeepsTheAlpha) {
    auto& image = MakeImage({0.5f, 0.5f, 0.5f, 0.6f});
    ColorSaturationExtensions::SaturationTo(image, {1, 0, 0, 1}, 1.0f, Ease::Linear);
    // The hue and value of the target apply from the start and only the saturation runs, from the
    // grey's 0 to 1. A thousandth of the way in, red is nearly white: green and blue are 1 minus
    // 0.001. The alpha stays the image's 0.6, not the target's 1.
    Step(0.001);
    ExpectColor(image.GetColor(), {1, 0.999f, 0.999f, 0.6f});
    Step(0.5);
    EXPECT_NEAR(image.GetColor().g, 0.5f, 0.02f);
    StepFrames(40, 0.05);
    ExpectColor(image.GetColor(), {1, 0, 0, 0.6f});
}

TEST_F(ColorSaturationExtensionsTest, ColorThenAlphaJumpsToTheColourThenFades) {
    auto& image = MakeImage({0, 0, 0, 1});
    ColorSaturationExtensions::ColorThenAlphaTo(image, {0, 1, 0, 1}, 1.0f, Ease::Linear, 0);
    // Checked before any step: the colour jumps at once, and the alpha starts from the 0 passed as
    // the last argument.
    ExpectColor(image.GetColor(), {0, 1, 0, 0});
    Step(0.5);
    EXPECT_NEAR(image.GetColor().a, 0.5f, 0.05f);
    auto& other = MakeImage({0, 0, 0, 1});
    // Without a starting alpha the tween begins at the target's own 0.3, so the image's earlier
    // alpha of 1 is dropped at once and nothing visibly fades.
    ColorSaturationExtensions::ColorThenAlphaTo(other, {0, 0, 1, 0.3f}, 1.0f, Ease::Linear);
    ExpectColor(other.GetColor(), {0, 0, 1, 0.3f});
    StepFrames(30, 0.05);
    ExpectColor(other.GetColor(), {0, 0, 1, 0.3f});
}

TEST_F(ColorSaturationExtensionsTest, ADestroyedGraphicStopsTheTweenQuietly) {
    auto& image = MakeImage({1, 0, 0, 1});
    ColorSaturationExtensions::HueTo(image, {0, 0, 1, 1}, 1.0f, Ease::Linear);
    ColorSaturationExtensions::ValueTo(image, {0, 0, 0.5f, 1}, 1.0f, Ease::Linear);
    Step(0.2);
    // Two tweens are still running on this image. The frames that follow go past their one-second
    // end, and the test passes if nothing crashes or throws; the image reference must not be used
    // from here on.
    Platform::Engine::GameObject::Destroy(image.GetGameObject());
    StepFrames(30, 0.05);
    SUCCEED();
}

}  // namespace
}  // namespace Game
