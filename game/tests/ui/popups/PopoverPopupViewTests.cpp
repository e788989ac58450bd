/*
 * Exercises the popover bubble on its own, without a controller: where it goes beside a target,
 * which edge its arrow sits on, the text it shows, and when it may close. The fixture builds a
 * canvas, a target and one bubble; Model supplies the message, times and callback, and Place adds
 * a known size and position. Initialize always comes first, since it hands the bubble its model.
 * The timing tests then advance frames and watch IsClosing and the count of close callbacks,
 * taking a new instance after a bubble has ended.
 */
#include "game/ui/popups/PopoverPopupView.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/presentation/BackgroundAnimationService.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// A bubble on an overlay canvas 375 units wide (the screen at scale 1), pointing at a 50 x 50
// target; times 1 / 3 without a tap-to-skip line and 0.5 / 2 with one.
class PopoverPopupViewTest : public GameFixture {
protected:
    // The target is anchored to the canvas's middle, so its anchored position is an offset from x
    // = 187.5. At -100 its centre lies at 87.5 and its right edge at 112.5, which leaves 262.5 on
    // the right and 62.5 on the left. The expected values in the side test rest on these numbers.
    PopoverPopupViewTest() {
        Platform::Engine::Screen::SetResolution(375, 667);
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvas_ = &canvasObject.AddComponent<Platform::Engine::Canvas>();
        GameObject& targetObject = GameObject::Create("Target");
        targetObject.SetParent(&canvasObject);
        target_ = &targetObject.AddComponent<RectTransform>();
        target_->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        target_->SetSizeDelta({50, 50});
        view_ = &GameObject::Instantiate(PopoverPopupView::MakeTemplate(), &canvasObject);
        Step();
    }

    // Both pairs of times are filled in every time, so the bubble has to pick the pair itself from
    // whether the tap-to-skip text is empty.
    PopoverPopupModel Model(bool tapToSkip) {
        PopoverPopupModel model;
        model.Message = "Coins buy hints";
        model.TapToSkipText = tapToSkip ? "Tap to close" : "";
        model.TargetCanvas = canvas_;
        model.MinSimplePopoverTime = 1;
        model.MaxSimplePopoverTime = 3;
        model.MinTapToClosePopoverTime = 0.5f;
        model.MaxTapToClosePopoverTime = 2;
        // Counts the closings, which lets the tests tell a callback that ran once from one that
        // ran twice or not at all.
        model.OnCloseAction = [this](PopoverPopupView&) { ++closes; };
        model.BackgroundAnimationService = &background;
        return model;
    }
    // Places a 200 x 80 bubble for the target at `at` with the offset.
    void Place(Vector2 at, Vector2 offset, float margin = 10) {
        // The size is set after Initialize and before PositionPanel, so the placement works with
        // 200 x 80 whatever the message itself would need. The same bubble may be placed
        // repeatedly, as each call initialises it again.
        target_->SetAnchoredPosition(at);
        auto model = Model(false);
        model.Offset = offset;
        view_->Initialize(model);
        view_->panelRect->SetSizeDelta({200, 80});
        view_->PositionPanel(target_, margin);
    }
    // Press and release each get a frame of their own, so the bubble can see both states. The tap
    // itself takes 0.04 seconds, which counts towards the times checked around it.
    void TapAnywhere() {
        Platform::Engine::Input::PointerPressed({10, 10});
        Step(0.02);
        Platform::Engine::Input::PointerReleased({10, 10});
        Step(0.02);
    }
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
    // The bubble keeps the arrow as an image; its placement is on the rect transform of the same
    // object.
    RectTransform& Arrow() { return *view_->arrowImage->GetGameObject().GetComponent<RectTransform>(); }

    Platform::Engine::Canvas* canvas_ = nullptr;
    RectTransform* target_ = nullptr;
    PopoverPopupView* view_ = nullptr;
    Tests::RecordingBackgroundAnimationService background;
    int closes = 0;
};

TEST_F(PopoverPopupViewTest, TheBubbleTakesTheSideWithRoomAndElseTheRoomier) {
    Place({-100, 0}, {0, 0});
    EXPECT_TRUE(view_->PlaceRight());   // 262.5 to the right >= 200 + 10
    // The margin of 200 raises the room needed to 400, more than either side has. The target is
    // now right of the middle, so the left side is the roomier one.
    Place({100, 0}, {0, 0}, 200);
    EXPECT_FALSE(view_->PlaceRight());  // 262.5 to the left, 62.5 to the right, neither 400
    struct Case {
        float right, left, required;
        bool placeRight;
    };
    // Covers the choice by bare numbers. With 210 needed, the side that has 262.5 wins; with 300
    // needed neither side is enough and 150 beats 100; at 120 on both sides the tie goes to the
    // right.
    for (const Case& c : {Case{262.5f, 62.5f, 210, true}, Case{62.5f, 262.5f, 210, false}, Case{100, 150, 300, false},
                          Case{150, 100, 300, true}, Case{120, 120, 300, true}}) {
        EXPECT_EQ(PopoverPopupView::DecideSide(c.right, c.left, c.required), c.placeRight);
    }
}

TEST_F(PopoverPopupViewTest, TheArrowPointsFromTheEdgeFacingTheTarget) {
    Place({0, -50}, {0, 100});   // the bubble 100 above its target, 80 high
    // The bubble's position is the target's plus the offset: -50 + 100 = 50.
    EXPECT_EQ(view_->panelRect->AnchoredPosition(), (Vector2{0, 50}));
    EXPECT_TRUE(view_->UpOrDown());
    EXPECT_EQ(Arrow().AnchorMin(), (Vector2{0.5f, 0}));
    // Unrotated, the arrow points right, as the last placement of this test shows with its angle
    // of 0. Turning it by -90 makes it point down at a target below the bubble.
    EXPECT_EQ(Arrow().LocalRotationZ(), -90);
    EXPECT_TRUE(view_->arrowImage->GetGameObject().ActiveSelf());

    // The bubble lands at x = 50, right of its target at -100. The arrow sits on the bubble's left
    // edge and is turned by 180 to point left.
    Place({-100, 0}, {150, 0});   // beside it, at the same height: the target on its left
    EXPECT_FALSE(view_->UpOrDown());
    EXPECT_EQ(Arrow().AnchorMin(), (Vector2{0, 0.5f}));
    EXPECT_EQ(Arrow().Pivot(), (Vector2{1, 0.5f}));
    EXPECT_EQ(Arrow().AnchoredPosition(), (Vector2{-16, 0}));
    EXPECT_EQ(Arrow().LocalRotationZ(), 180);
    // The bubble is now left of its target and 20 higher. The arrow moves to the right edge and is
    // shifted by -20, back to the target's height; so small a difference in height does not count
    // as above or below.
    Place({100, 0}, {-150, 20});
    EXPECT_EQ(Arrow().AnchorMin(), (Vector2{1, 0.5f}));
    EXPECT_EQ(Arrow().AnchoredPosition(), (Vector2{0, -20}));
    EXPECT_EQ(Arrow().LocalRotationZ(), 0);
}

TEST_F(PopoverPopupViewTest, TheTapToSkipLineCarriesItsColourAsEightHexDigits) {
    // Each channel is scaled to 255 and rounded: 0.5 gives 127.5 and becomes 80 in hex, 0.8 gives
    // 204 and becomes CC. Alpha is written last.
    EXPECT_EQ(PopoverPopupView::TapToSkipLine({1, 0.5f, 0, 0.8f}, "Tap to close"),
              "<voffset=-6><color=#FF8000CC>Tap to close</color></voffset>");
    auto model = Model(true);
    model.TapToSkipTextColor = {0, 0, 0, 1};
    model.PanelColor = {0.2f, 0.4f, 0.6f, 0.3f};
    view_->Initialize(model);
    EXPECT_EQ(view_->descriptionText->GetText(),
              "Coins buy hints\n<voffset=-6><color=#000000FF>Tap to close</color></voffset>");
    // The arrow takes red, green and blue from the panel colour but not its alpha: 0.3 goes in and
    // 0.95 comes out.
    EXPECT_EQ(view_->arrowImage->GetColor(), (Platform::Engine::Color{0.2f, 0.4f, 0.6f, 0.95f}));
}

// With a minimum of 1 the first tap begins at 0.8 and ends at 0.84. At 0.94 the bubble is still
// open, and the second tap begins at about 1.14 and closes it. With a minimum of 0.5 the same
// steps fall at 0.3, 0.34, 0.44 and 0.64.
TEST_F(PopoverPopupViewTest, TapsCountOnlyAfterTheInputDelayAndTheBubbleEndsByItself) {
    struct Case {
        bool tapToSkip;
        double minTime;
        double maxTime;
    };
    for (const Case& c : {Case{false, 1, 3}, Case{true, 0.5, 2}}) {
        SCOPED_TRACE(c.tapToSkip);
        // The count belongs to the fixture and would otherwise carry over from the round before.
        closes = 0;
        view_->Initialize(Model(c.tapToSkip));
        StepFor(c.minTime - 0.2);
        TapAnywhere();   // too early
        StepFor(0.1);
        EXPECT_FALSE(view_->IsClosing());
        StepFor(0.2);
        TapAnywhere();
        EXPECT_TRUE(view_->IsClosing());
        StepFor(0.4);
        EXPECT_EQ(closes, 1);
        // The first bubble has ended, so a new one is made to run out its maximum time without any
        // tap.
        view_ = &GameObject::Instantiate(PopoverPopupView::Template(), &canvas_->GetGameObject());
        view_->Initialize(Model(c.tapToSkip));
        StepFor(c.maxTime + 0.1);
        EXPECT_TRUE(view_->IsClosing());
        StepFor(0.4);
        EXPECT_EQ(closes, 2);
        EXPECT_EQ(background.calls.back(), "speed up");
        // Leaves an unused bubble for the next round, which begins by initialising view_.
        view_ = &GameObject::Instantiate(PopoverPopupView::Template(), &canvas_->GetGameObject());
    }
}

TEST_F(PopoverPopupViewTest, APermanentBubbleEndsOnlyByForceCloseAndThatCallsItsActionOnce) {
    auto model = Model(true);
    constexpr float never = std::numeric_limits<float>::max();
    // With both times at the largest float, neither the tap delay nor the maximum is reached, even
    // after the clock jumps ahead by ten million.
    model.MinTapToClosePopoverTime = model.MaxTapToClosePopoverTime = never;
    view_->Initialize(model);
    StepFor(2);
    App().AdvanceClock(1e7);
    Step();
    TapAnywhere();
    EXPECT_FALSE(view_->IsClosing());
    EXPECT_FALSE(view_->AcceptsTap());
    // Passing false starts the closing and leaves the bubble in it; passing true ends that closing
    // at once, so IsClosing is false again. The wait afterwards would reveal a second callback
    // from the closing that was cut short.
    view_->ForceClose(false);
    EXPECT_TRUE(view_->IsClosing());
    view_->ForceClose(true);
    EXPECT_FALSE(view_->IsClosing());
    StepFor(0.5);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Game::Tests
