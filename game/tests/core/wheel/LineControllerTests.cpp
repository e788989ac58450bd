/*
 * Swipes across a letter wheel and checks the bands that join the picked letters and trail the
 * finger. Each test begins a wheel, presses on slot 0, moves on and reads the controller's band
 * list. That list holds one band per picked letter, the last being the loose one, and empties on
 * release.
 */
#include "game/core/wheel/LineController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/wheel/Line.h"
#include "game/tests/support/WheelScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::Vector2;

// The bands of real swipes on a 1080-pixel-wide screen (375 / 1080 canvas units per pixel).
class LineControllerTest : public Tests::WheelScene {
protected:
    const std::vector<Line*>& Bands() { return Wheel<LineController>().Lines(); }
    // A hidden band still counts in Bands(), so size and visibility are checked separately.
    static bool Shown(const Line* line) { return line->GetGameObject().ActiveSelf(); }
    static float Length(const Line* line) { return line->rect->SizeDelta().x; }
    static float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(LineControllerTest, ALooseBandFollowsTheFingerInCanvasUnits) {
    BeginWheel("CATS", {"CATS"});
    Press(LetterAt(0));
    const Vector2 towards{Centre().x, Centre().y};
    // Halfway to the centre no second letter is picked, so the single band stays loose.
    MoveTo({(LetterAt(0).x + towards.x) / 2, (LetterAt(0).y + towards.y) / 2});
    ASSERT_EQ(Bands().size(), 1u);
    const Line* loose = Bands()[0];
    EXPECT_TRUE(Shown(loose));
    EXPECT_FLOAT_EQ(loose->rect->SizeDelta().y, Line::THICKNESS);
    EXPECT_NEAR(Length(loose), Distance(finger_.Position(), LetterAt(0)) * 375.0f / 1080.0f, 0.01f);
    EXPECT_NEAR(loose->rect->LocalRotationZ(), -90, 0.5f);  // slot 0 is at the top: the finger is below it
    Release();
    EXPECT_TRUE(Bands().empty());
}

TEST_F(LineControllerTest, FixedBandsReachBeyondTheirLetterAndTakingBackKeepsThem) {
    BeginWheel("CATS", {"CATS"});
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    MoveTo(LetterAt(2));
    ASSERT_EQ(Bands().size(), 3u);
    const Line* first = Bands()[0];
    // A fixed band is a tenth longer than the gap: letters 432 pixels apart give 432 * 375 / 1080
    // = 150 units, times 1.1 = 165.
    EXPECT_NEAR(Length(first), Distance(LetterAt(0), LetterAt(1)) * 375.0f / 1080.0f * 1.1f, 0.01f);
    MoveTo(LetterAt(1));  // back onto the letter before last
    ASSERT_EQ(Bands().size(), 2u);
    // Comparing pointers shows that the first band was kept, not rebuilt.
    EXPECT_EQ(Bands()[0], first);
    EXPECT_TRUE(Shown(Bands()[1]));
    Release();
    MoveTo(LetterAt(2));  // a drag after the release shows no band
    EXPECT_TRUE(Bands().empty());
}

TEST_F(LineControllerTest, PickingTheLastFreeLetterLeavesNoLooseBand) {
    BeginWheel("CAT", {"CAT"});
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    MoveTo(LetterAt(2));
    ASSERT_EQ(Bands().size(), 3u);
    EXPECT_TRUE(Shown(Bands()[0]));
    EXPECT_TRUE(Shown(Bands()[1]));
    // With no free letter left, the third band stays in the list but is inactive.
    EXPECT_FALSE(Shown(Bands()[2]));
    Release();
}

}  // namespace
}  // namespace Game
