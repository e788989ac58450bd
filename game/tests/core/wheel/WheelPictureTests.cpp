/*
 * Renders the wheel into an off-screen frame and compares single pixels with the colours the
 * `ColorProvider` gives for each part. The tests lay out a word, touch or resize the wheel, step
 * until the picture has settled, and only then render. Sample points are worked out from the world
 * rectangles of the live letters, preview plate and background, so they follow the layout instead
 * of being fixed. The resize test also compares positions with `WheelView::SlotPosition` and ends
 * with a swipe.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/core/wheel/Letter.h"
#include "game/core/wheel/PreviewController.h"
#include "game/core/wheel/WheelScaler.h"
#include "game/core/wheel/WheelView.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/tests/support/WheelScene.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Vector2;

// What the player sees of a word being formed, drawn off-screen from the wheel context's template.
class WheelPictureTest : public Tests::WheelScene {
protected:
    // Colours from the provider run from 0 to 1 and pixels from 0 to 255, hence the scaling. Each
    // channel may differ by up to 4; alpha is not compared.
    static void ExpectColour(Color32 actual, Color expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r * 255, 4) << where;
        EXPECT_NEAR(actual.g, expected.g * 255, 4) << where;
        EXPECT_NEAR(actual.b, expected.b * 255, 4) << where;
    }
    // World positions are used directly as screen pixels, with the fraction cut off.
    static Color32 Pixel(const Platform::Engine::Texture2D& frame, Vector2 at) {
        return Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // Whether some pixel of the letter's middle is close to `colour` (its glyph).
    static bool GlyphIn(const Platform::Engine::Texture2D& frame, const Letter& letter, Color colour) {
        const auto area = letter.selfRectTransform->WorldRect();
        // Samples the middle 40% of the letter in both directions in steps of 2%, roughly 20 by 20
        // points. A glyph covers only part of that area and its shape varies, so one matching
        // point is enough, and the tolerance of 30 is wider than for flat areas.
        for (float fx = 0.3f; fx < 0.7f; fx += 0.02f) {
            for (float fy = 0.3f; fy < 0.7f; fy += 0.02f) {
                const Color32 p = Pixel(frame, {area.x + fx * area.width, area.y + fy * area.height});
                if (std::abs(p.r - colour.r * 255) < 30 && std::abs(p.g - colour.g * 255) < 30 &&
                    std::abs(p.b - colour.b * 255) < 30) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(WheelPictureTest, PickedLettersShowTheirDiscsBandsAndThePreview) {
    BeginWheel("CATS", {"CATS"});
    // Slots 0, 1 and 2 hold C, A and T, and slot 3 keeps the free S for comparison. The finger
    // stays down until the end of the test, because discs, bands and preview belong to a word
    // still being formed.
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    MoveTo(LetterAt(2));
    StepFrames(30);  // entrances and the plate's growth are over
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // Setting this environment variable to a path saves the picture for a look by eye; without it
    // nothing is written.
    if (const char* picture = std::getenv("SOVI_WHEEL_PICTURE")) frame->SavePng(picture);

    ColorProvider& colours = Resolve<ColorProvider>();
    const Color selection = colours.GetColor(ColorType::GameplayWheelLetterSelectionBg);
    const Color wheelBg = colours.GetColor(ColorType::GameplayWheelBg);
    const auto& letters = view_->GetLetters();
    // A point centred horizontally and 12% up from the letter's lower edge, where the disc shows
    // but the glyph does not reach.
    auto belowGlyph = [](const Letter* letter) {
        const auto area = letter->selfRectTransform->WorldRect();
        return Vector2{area.x + area.width / 2, area.y + area.height * 0.12f};
    };
    ExpectColour(Pixel(*frame, belowGlyph(letters[0])), selection, "disc of the picked C");
    ExpectColour(Pixel(*frame, belowGlyph(letters[3])), wheelBg, "no disc under the free S");
    // A picked letter's glyph changes to the selection text colour, while the free letter keeps
    // the normal one.
    EXPECT_TRUE(GlyphIn(*frame, *letters[1], colours.GetColor(ColorType::GameplayWheelLetterSelectionText)));
    EXPECT_TRUE(GlyphIn(*frame, *letters[3], colours.GetColor(ColorType::GameplayWheelLetterText)));

    // The midpoint of two letters lies outside both discs, so only a band can give it the
    // selection colour.
    const Vector2 a = LetterAt(0);
    const Vector2 b = LetterAt(1);
    ExpectColour(Pixel(*frame, {(a.x + b.x) / 2, (a.y + b.y) / 2}), selection, "band from C to A");
    const Vector2 c = LetterAt(2);
    const Vector2 d = LetterAt(3);
    ExpectColour(Pixel(*frame, {(c.x + d.x) / 2, (c.y + d.y) / 2}), wheelBg, "no band from T to S");

    const auto plate = Wheel<PreviewController>().background->WorldRect();
    // Six pixels in from the plate's left edge at half height, where the plate's own colour shows
    // beside the word.
    ExpectColour(Pixel(*frame, {plate.x + 6, plate.y + plate.height / 2}), colours.GetColor(ColorType::GameplayPreview),
                 "preview plate");
    EXPECT_EQ(Wheel<PreviewController>().GetPreviewWord(), "CAT");
    Release();
}

// A screen made wider during the level leaves the wheel's rectangle much wider than high: the wheel
// is laid out again at the new size, its background a circle with the letters on their slots, and a
// swipe still spells.
TEST_F(WheelPictureTest, AResizedWheelStaysACircleWithItsLettersOnTheirSlots) {
    BeginWheel("CATS", {"CATS"});
    const float before = view_->wheelScaler->GetWheelSize();
    // The resolution changes only after the wheel has been laid out, and the step gives it a frame
    // to notice and lay itself out again.
    Platform::Engine::Screen::SetResolution(1080, 1000);
    Step();
    const float size = view_->wheelScaler->GetWheelSize();
    // Demands a wheel at least a fifth smaller. Without this the slot checks below could pass on a
    // wheel that never reacted.
    ASSERT_LT(size, before * 0.8f);
    const float letterSize = view_->GetLetterSize();
    const auto& letters = view_->GetLetters();
    for (int i = 0; i < 4; ++i) {
        // The expected slots come from the new wheel size and the new letter size together, so a
        // letter that moved without being resized, or the reverse, fails.
        const Vector2 slot = WheelView::SlotPosition(i, 4, size, letterSize);
        EXPECT_NEAR(letters[i]->selfRectTransform->AnchoredPosition().x, slot.x, 0.01f) << i;
        EXPECT_NEAR(letters[i]->selfRectTransform->AnchoredPosition().y, slot.y, 0.01f) << i;
        EXPECT_NEAR(letters[i]->selfRectTransform->GetRect().width, letterSize, 0.01f) << i;
    }
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    const auto circle = view_->wheelBg->WorldRect();
    EXPECT_NEAR(circle.width, circle.height, 0.5f);
    const Color wheelBg = Resolve<ColorProvider>().GetColor(ColorType::GameplayWheelBg);
    const Vector2 centre = Centre();
    // Three pixels inside the top and left edges must show the background, so the drawn circle
    // fills its rectangle in both directions.
    ExpectColour(Pixel(*frame, {centre.x, circle.y + circle.height - 3}), wheelBg, "the circle's top");
    ExpectColour(Pixel(*frame, {circle.x + 3, centre.y}), wheelBg, "the circle's left");
    // Three pixels outside the circle the three channels together must stay under 60, which is
    // close to black.
    const Color32 beside = Pixel(*frame, {circle.x - 3, centre.y});
    EXPECT_LT(beside.r + beside.g + beside.b, 60) << "nothing of the wheel left of its circle";
    const auto& found = RecordEvents<WordFoundEvent>();
    // The swipe aims at the letters' current positions, so one found word shows that touch
    // detection moved along with the picture.
    Swipe({0, 1, 2, 3});
    EXPECT_EQ(found.size(), 1u);
}

}  // namespace
}  // namespace Game
