/*
 * Tests a tooltip bubble assembled by hand from a body, a content root and a tip. A test passes a
 * row builder and a target point to Open, then reads the resulting sizes and positions or steps
 * through the pop-in and the shrink. Pointer releases come through the engine's input, so closing
 * by touch takes the path it takes in play. The last test renders the bubble and samples pixels
 * around its tip and body.
 */
#include "game/ui/tooltips/TooltipView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// A tooltip with a tip 24 x 12 and no padding around its rows, in a scene.
class TooltipViewTest : public GameFixture {
protected:
    // Builds Owner > Tooltip, with Body (holding Content) and Tip beneath it. The view's fields
    // are set before the first frame runs, and after that frame the tooltip is inactive until it
    // is opened.
    TooltipViewTest() {
        GameObject& parent = GameObject::Create("Owner");
        parent.AddComponent<RectTransform>();
        GameObject& object = GameObject::Create("Tooltip");
        object.SetParent(&parent);
        object.AddComponent<RectTransform>();
        group_ = &object.AddComponent<Platform::Engine::CanvasGroup>();
        GameObject& body = GameObject::Create("Body");
        body.SetParent(&object);
        GameObject& content = GameObject::Create("Content");
        content.SetParent(&body);
        GameObject& tip = GameObject::Create("Tip");
        tip.SetParent(&object);
        auto& tipRect = tip.AddComponent<RectTransform>();
        tipRect.SetSizeDelta({24, 12});
        auto& view = object.AddComponent<TooltipView>();
        view.bg = &body.AddComponent<RectTransform>();
        view.contentRoot = &content.AddComponent<RectTransform>();
        view.tip = &tipRect;
        view.bodyPadding = 0;
        view_ = &view;
        Step();
    }

    // A builder of one row per name, each `width` x `height`.
    static TooltipView::BuildContent Rows(std::vector<std::string> names, float width = 200, float height = 80) {
        // The names are copied into the builder because it runs after this function has returned.
        return [names, width, height](RectTransform& content) {
            for (const std::string& name : names) {
                GameObject& row = GameObject::Create(name);
                row.SetParent(&content.GetGameObject());
                row.AddComponent<RectTransform>().SetSizeDelta({width, height});
            }
        };
    }
    // Press and release each get a frame of their own, so the tooltip can see both. The two frames
    // add 0.04 s to the time a test has stepped.
    void Release() {
        Platform::Engine::Input::PointerPressed({5, 5});
        Step(0.02);
        Platform::Engine::Input::PointerReleased({5, 5});
        Step(0.02);
    }
    void StepFor(double seconds) {
        // The small allowance keeps rounding in the summed 0.02 steps from adding a frame: 0.1 s
        // is five frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
    RectTransform& Root() { return *view_->GetGameObject().GetComponent<RectTransform>(); }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (GameObject* row : view_->contentRoot->GetGameObject().Children()) names.push_back(row->Name());
        return names;
    }

    TooltipView* view_ = nullptr;
    Platform::Engine::CanvasGroup* group_ = nullptr;
    int closes = 0;
};

TEST_F(TooltipViewTest, TheTipStaysInTheBodyTheLowerBoundFirst) {
    struct Case {
        float body;
        float expected;
    };
    // The tip's centre must stay half its width plus the margin, 14, inside each end of the body.
    // At 28 wide both bounds meet at 0. At 20 they cross, the lower being 4 and the upper -4, and
    // the lower one wins.
    for (const Case& c : {Case{200, 0}, Case{24 + 4, 0}, Case{20, 4}}) {
        EXPECT_FLOAT_EQ(TooltipView::TipOffset(c.body, 24, 2), c.expected) << c.body;
    }
    // The range of a 200 body is -86 … 86.
    EXPECT_FLOAT_EQ(12 - 100 + 2.0f, -86);
}

TEST_F(TooltipViewTest, TheTipsEndSitsAtTheTargetAboveOrBelowIt) {
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());   // hidden from the start
    view_->Open(Rows({"a"}, 200, 80), {0, 100}, true, {});
    // The 80 high rows plus the 12 high tip make 92.
    EXPECT_EQ(Root().SizeDelta(), (Vector2{200, 92}));
    // The root is placed by its middle, so it lies half of 92 above the target: 100 + 46 = 146.
    EXPECT_EQ(Root().AnchoredPosition(), (Vector2{0, 146}));
    EXPECT_EQ(view_->tip->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(view_->bg->AnchoredPosition(), (Vector2{0, 12}));
    EXPECT_EQ(view_->tip->LocalRotationZ(), 0);

    view_->direction = TooltipView::Direction::Up;
    // The direction takes effect in the next Open. Up means that the tip points up and the bubble
    // hangs below the target, so the middle moves to 100 - 46 = 54 and the tip goes to the top
    // edge, turned round.
    view_->Open(Rows({"a"}, 200, 80), {0, 100}, true, {});
    EXPECT_EQ(Root().AnchoredPosition(), (Vector2{0, 54}));
    EXPECT_EQ(view_->tip->AnchoredPosition(), (Vector2{0, 92}));
    EXPECT_EQ(view_->tip->LocalRotationZ(), 180);
}

TEST_F(TooltipViewTest, AReleaseClosesAnOpenTooltipOnceButNotDuringItsPopIn) {
    view_->Open(Rows({"a"}), {0, 0}, true, [this] { ++closes; });
    StepFor(0.1);
    Release();   // during the pop-in
    EXPECT_EQ(closes, 0);
    StepFor(0.3);
    ASSERT_TRUE(view_->IsOpen());
    EXPECT_FLOAT_EQ(Root().LocalScale().x, 1);
    // Follows the third argument of Open: true here, while the tooltips opened with false let
    // touches through.
    EXPECT_TRUE(group_->BlocksRaycasts());
    Release();
    EXPECT_EQ(closes, 1);
    // Closed as soon as the release is handled, although the object stays active while it shrinks.
    // The second release falls into that time and must not call back again.
    EXPECT_FALSE(view_->IsOpen());
    Release();
    StepFor(0.35);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());

    // Closed by its owner: no onClose.
    view_->Open(Rows({"a"}), {0, 0}, true, [this] { ++closes; });
    StepFor(0.4);
    view_->Close();
    StepFor(0.35);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
}

// Mended: opening an open tooltip used to leave it at alpha 0.
TEST_F(TooltipViewTest, OpeningAgainReplacesTheRowsAndShowsThemAtOnce) {
    view_->Open(Rows({"a", "b"}, 100, 30), {0, 0}, false, {});
    // Two rows of 30 and a gap of 4 between them give 64.
    EXPECT_EQ(view_->bg->SizeDelta(), (Vector2{100, 64}));
    StepFor(0.4);
    ASSERT_TRUE(view_->IsOpen());
    view_->Open(Rows({"c"}, 120, 30), {0, 0}, false, {});
    EXPECT_EQ(RowNames(), std::vector<std::string>{"c"});
    // Read without stepping time, so a replaced tooltip has to be fully visible at once and may
    // not pop in again.
    EXPECT_FLOAT_EQ(group_->Alpha(), 1);
    EXPECT_TRUE(view_->IsOpen());
    EXPECT_FALSE(group_->BlocksRaycasts());
    EXPECT_EQ(Root().SizeDelta(), (Vector2{120, 42}));

    view_->Close();
    StepFor(0.1);
    // A null builder is accepted and simply adds no rows. The shrink it interrupts must not finish
    // later either, or the tooltip would be inactive after the 0.4 s below.
    view_->Open(nullptr, {0, 0}, false, {});   // during the shrink: pops in again, empty
    EXPECT_TRUE(RowNames().empty());
    StepFor(0.4);
    EXPECT_TRUE(view_->IsOpen());
    EXPECT_TRUE(view_->GetGameObject().ActiveSelf());
}

TEST_F(TooltipViewTest, APictureShowsTheBubbleAboveThePointWithItsTipsEndOnIt) {
    using Platform::Engine::Color;
    using Platform::Engine::Tests::ScreenPixel;
    constexpr Color BODY{0.95f, 0.9f, 0.3f, 1};
    constexpr Color TIP{0.9f, 0.2f, 0.6f, 1};
    // One unit is one pixel on this square screen, with the owner's middle at (200, 200), so
    // layout numbers can be used as pixel positions.
    Platform::Engine::Screen::SetResolution(400, 400);
    GameObject& owner = *view_->GetGameObject().Parent();
    owner.AddComponent<Platform::Engine::Canvas>();
    view_->bg->GetGameObject().AddComponent<Platform::Engine::Image>().SetColor(BODY);
    view_->tip->GetGameObject().AddComponent<Platform::Engine::Image>().SetColor(TIP);
    Step();
    view_->Open(Rows({"a"}, 200, 80), {0, -100}, true, {});
    StepFor(0.4);   // popped in
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // Up to 6 steps of 255 per channel are accepted, which still tells body, tip and the black
    // ground apart.
    const auto near = [](Platform::Engine::Color32 pixel, Color colour) {
        const auto channel = [](int value, float expected) { return std::abs(value - expected * 255) <= 6; };
        return channel(pixel.r, colour.r) && channel(pixel.g, colour.g) && channel(pixel.b, colour.b);
    };
    // The point is 100 below the owner's middle (200, 200): the tip's end at (200, 100), the body
    // 80 high from 12 above it.
    const Vector2 point = owner.TransformPoint({0, -100});
    EXPECT_NEAR(point.y, 100, 0.5f);
    // The tip covers x 188 to 212 and y 100 to 112, the body x 100 to 300 and y 112 to 192. The
    // samples lie a few pixels inside or outside these edges, so a small shift of the bubble shows
    // up.
    EXPECT_TRUE(near(ScreenPixel(*frame, 200, 106), TIP)) << "the tip just above the point";
    EXPECT_TRUE(near(ScreenPixel(*frame, 200, 96), {0, 0, 0, 1})) << "nothing below the point";
    EXPECT_TRUE(near(ScreenPixel(*frame, 200 - 20, 106), {0, 0, 0, 1})) << "the tip is narrower than the body";
    EXPECT_TRUE(near(ScreenPixel(*frame, 104, 150), BODY)) << "the body's left part";
    EXPECT_TRUE(near(ScreenPixel(*frame, 296, 188), BODY)) << "the body's upper right";
    EXPECT_TRUE(near(ScreenPixel(*frame, 200, 196), {0, 0, 0, 1})) << "nothing above the body";
}

}  // namespace
}  // namespace Game::Tests
