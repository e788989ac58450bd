/*
 * Opens sheets that slide up from the bottom edge and checks how they stack, drag, follow the
 * keyboard, answer the back key, lower the banner and look on screen. The tests open a sheet, step
 * time past or partly into an animation, and then read the panel's place and height or the
 * controller's open count. Sheets opened through the shared helper add to one counter when their
 * close action runs, so a test can tell how many ended. The waits are tied to the animation
 * lengths, so a changed duration means changed steps here.
 */
#include "game/ui/popups/SlidePopupController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/economy/ads/BannerController.h"
#include "game/tests/support/SheetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Platform::Engine::PointerEventData;
using Platform::Engine::Vector2;

class SlidePopupControllerTest : public SheetFixture {
protected:
    SlidePopupControllerTest() { MakeSheetScene(); }

    // Meant for requests that must succeed, because the result is handed back as a reference.
    // Tests that expect a refusal call OpenSlidePanel themselves and compare the pointer with
    // null. The close action captures the fixture and counts every ending in closeActions.
    SlidePopupView& Open(const char* id = "Probe", float height = 300, bool fade = true) {
        SlidePopupView* sheet = Sheets().OpenSlidePanel(Request(id, height, fade, [this] { ++closeActions; }));
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }
    static Vector2 HolderAt(const SlidePopupView& sheet) { return sheet.holderPanel->AnchoredPosition(); }
    static float Height(const SlidePopupView& sheet) { return sheet.holderPanel->SizeDelta().y; }

    // A drag on the sheet's panel by `fraction` of the screen height (up when positive).
    static void Drag(SlidePopupView& sheet, float fraction, bool release = true) {
        // The press stays at y 300 while the position moves, so a fraction of 0.1 is 84.4 pixels
        // up on the 844 high screen. With `release` false the drag stays unfinished and the caller
        // can read the stretched height before it sends OnEndDrag.
        PointerEventData data;
        data.pointerPress = &sheet.holderPanel->GetGameObject();
        data.pressPosition = data.position = {195, 300};
        sheet.OnBeginDrag(data);
        data.position = {195, 300 + fraction * 844};
        sheet.OnDrag(data);
        if (release) sheet.OnEndDrag(data);
    }

    BannerController& Banner() { return Resolve<BannerController>(); }

    int closeActions = 0;
};

TEST_F(SlidePopupControllerTest, StackedSheetsTakeOrdersByDepthAndOnlyTheFirstDims) {
    SlidePopupView& first = Open();
    // Longer than the 0.5 s slide, so the panel has arrived and its resting place can be compared
    // exactly.
    StepFor(0.7);
    EXPECT_EQ(HolderAt(first), first.TargetPosition());
    EXPECT_EQ(first.TargetPosition(), (Vector2{0, -15}));
    EXPECT_EQ(first.InitialPosition(), (Vector2{0, -600}));   // twice the template's 300
    EXPECT_NEAR(first.fadeImage->GetColor().a, Resolve<ColorProvider>().GetColor(ColorType::FadePanel, Alpha::Alpha80).a,
                1e-4);

    // Both later sheets ask for a fade as well. Being refused one is therefore due to their depth,
    // and the menu is not darkened twice.
    SlidePopupView& second = Open("Probe", 250, true);
    SlidePopupView& third = Open("Probe", 200, true);
    // Orders rise by ten per sheet already open: 0, 10, 20.
    EXPECT_EQ(first._canvas->SortingOrder(), 0);
    EXPECT_EQ(second._canvas->SortingOrder(), 10);
    EXPECT_EQ(third._canvas->SortingOrder(), 20);
    EXPECT_EQ(second._canvas->SortingLayerName(), "PopupOverlay");
    EXPECT_TRUE(first.HasFade());
    EXPECT_FALSE(second.HasFade());
    EXPECT_FALSE(third.HasFade());
    StepFor(0.16);
    EXPECT_EQ(HolderAt(first), first.InitialPosition());   // slid away in 0.15 s
    // The second sheet left too, since the third was opened over it. Only the sheet on top stays
    // in view, yet all three remain in the stack.
    EXPECT_EQ(HolderAt(second), second.InitialPosition());
    EXPECT_EQ(Height(second), 250);
    EXPECT_NEAR(first.fadeImage->GetColor().a, 0.8f, 0.05f);   // its dimming stays

    StepFor(0.5);
    // The back key closes one sheet per press, the top first; each one below slides back in 0.5 s.
    PressBack();
    // Enough for the top sheet to slide out and be popped, but too short for the second to be
    // back. Its position is therefore read after another 0.5 s.
    StepFor(0.2);
    EXPECT_EQ(Sheets().OpenCount(), 2u);
    EXPECT_EQ(Sheets().CurrentInstance(), &second);
    StepFor(0.5);
    EXPECT_EQ(HolderAt(second), second.TargetPosition());
    PressBack();
    StepFor(0.7);
    EXPECT_EQ(Sheets().CurrentInstance(), &first);
    EXPECT_EQ(HolderAt(first), first.TargetPosition());
    PressBack();
    StepFor(0.3);
    EXPECT_EQ(Sheets().OpenCount(), 0u);
    // One count for each of the three sheets, so no close action was lost or run twice on the way
    // down the stack.
    EXPECT_EQ(closeActions, 3);
    EXPECT_FALSE(Sheets().IsListeningToBackKey());
    EXPECT_TRUE(Platform::Engine::FindObjectsOfType<SlidePopupView>().empty());
}

TEST_F(SlidePopupControllerTest, DragsSpringBackCloseOrStretchByTheirShareOfTheScreen) {
    struct Case {
        float fraction;
        float heightDuringDrag;   // of 300
        bool closes;
    };
    // Dragging down shrinks the sheet by twice the dragged share: 0.09 takes off 18 percent,
    // leaving 246 of 300. Dragging up stretches it by the share itself, 0.1 giving 330, and stops
    // at a fifth more, so 0.5 gives 360 and not 450. A sheet dragged down by 0.10 closes on
    // release, one dragged by 0.09 springs back.
    for (const Case& c : {Case{-0.09f, 300 * (1 - 0.18f), false}, Case{-0.10f, 300 * 0.8f, true},
                          Case{0.5f, 360, false}, Case{0.1f, 330, false}}) {
        SCOPED_TRACE(c.fraction);
        SlidePopupView& sheet = Open();
        StepFor(0.7);
        Drag(sheet, c.fraction, false);
        EXPECT_NEAR(Height(sheet), c.heightDuringDrag, 0.5f);
        // A fresh event with the same two positions and no pointerPress. The release gives the
        // expected result without naming the pressed object again.
        PointerEventData data;
        data.pressPosition = {195, 300};
        data.position = {195, 300 + c.fraction * 844};
        sheet.OnEndDrag(data);
        if (c.closes) {
            EXPECT_TRUE(sheet.IsClosing());
            StepFor(0.2);
            EXPECT_EQ(Sheets().OpenCount(), 0u);
            continue;
        }
        // Partway through the spring-back, so the height must still differ from 300. The next 0.08
        // s bring the total to 0.18 s, just past its end.
        StepFor(0.1);
        EXPECT_FALSE(sheet.IsClosing());
        EXPECT_NE(Height(sheet), 300);
        StepFor(0.08);
        EXPECT_FLOAT_EQ(Height(sheet), 300);   // back in 0.16 s
        // Empties the stack for the next case, whose sheet would otherwise open at depth two and
        // send this one away.
        Sheets().CloseCurrentInstance();
        StepFor(0.2);
    }
    // A drag that did not begin on the panel (on the dimming) moves nothing.
    SlidePopupView& sheet = Open();
    StepFor(0.7);
    PointerEventData data;
    data.pointerPress = &sheet.fadeImage->GetGameObject();
    data.pressPosition = {195, 700};
    sheet.OnBeginDrag(data);
    // 600 pixels down is about 0.71 of the screen, far beyond the share that closes a sheet. Only
    // the pressed object keeps this drag from counting.
    data.position = {195, 100};
    sheet.OnDrag(data);
    sheet.OnEndDrag(data);
    EXPECT_EQ(Height(sheet), 300);
    EXPECT_FALSE(sheet.IsClosing());
}

TEST_F(SlidePopupControllerTest, AKeyboardFollowingSheetGrowsWhileTheKeyboardIsUp) {
    auto request = Request("Probe", 320);
    request.IsFollowingLocalKeyboard = true;
    SlidePopupView& sheet = *Sheets().OpenSlidePanel(request);
    SlidePopupView& still = Open("Probe", 320);   // one that does not follow, on top
    // Closed before any time passes, which makes the following sheet the top one again. The 0.7 s
    // after it let that sheet return to rest before the keyboard appears.
    Sheets().CloseCurrentInstance();
    StepFor(0.7);
    Platform::Engine::TouchScreenKeyboard::SetVisible(true, 700);
    StepFor(0.46);
    EXPECT_FLOAT_EQ(Height(sheet), 645);
    EXPECT_FLOAT_EQ(sheet.holderPanel->SizeDelta().x, 0);   // the width stays
    Platform::Engine::TouchScreenKeyboard::SetVisible(false);
    StepFor(0.4);
    EXPECT_FLOAT_EQ(Height(sheet), 320);
    (void)still;
}

TEST_F(SlidePopupControllerTest, TheExitSheetIsRefusedOverAnyOtherAndUnknownIdsOpenNothing) {
    Open("Redeem");
    EXPECT_EQ(Sheets().OpenSlidePanel(Request("ExitPopup")), nullptr);
    EXPECT_EQ(Sheets().OpenCount(), 1u);
    Sheets().CloseCurrentInstance();
    StepFor(0.3);
    // The same id opens once the stack is empty, which proves that the earlier null came from the
    // open sheet and not from an unknown id.
    EXPECT_NE(Sheets().OpenSlidePanel(Request("ExitPopup")), nullptr);

    ClearLog();
    EXPECT_EQ(Sheets().OpenSlidePanel(Request("Nowhere")), nullptr);
    bool logged = false;
    for (const auto& entry : CaptureLog()) {
        logged |= entry.Message == "Content type Nowhere not found in SlidePopupContentData";
    }
    EXPECT_TRUE(logged);
}

// Mended: a refused request no longer hides the banner for good, and a sheet raises it only when it
// lowered it.
TEST_F(SlidePopupControllerTest, OnlySheetsOpenedByTheBusLowerTheBannerAndEachRaisesWhatItLowered) {
    // The request fails on its id, so nothing is left registered as holding the banner down.
    SendEvent(&Sheets(), Request("Nowhere"));
    EXPECT_TRUE(ads.Banner().onScreen);
    EXPECT_TRUE(Banner().Lowerers().empty());

    SendEvent(&Sheets(), Request("Probe"));
    EXPECT_FALSE(ads.Banner().onScreen);
    Sheets().CloseCurrentInstance();
    StepFor(0.3);
    EXPECT_TRUE(ads.Banner().onScreen);

    // A popup of its own keeps the banner down through a direct-call sheet's close.
    const int other = 0;
    // The banner is held down per owner, told apart by address. The value of `other` is
    // irrelevant, but it must live as long as it is registered.
    Banner().LowerBanner(&other);
    // Opened by a direct call, this sheet never registers as a lowerer, so its close has nothing
    // to take back and `other` stays the single entry.
    Open();
    Sheets().CloseCurrentInstance();
    StepFor(0.3);
    EXPECT_FALSE(ads.Banner().onScreen);
    EXPECT_EQ(Banner().Lowerers(), std::vector<const void*>{&other});
}

// Mended: repeated close requests end a sheet once, and the delayed back-key subscription of a
// stack that emptied early never arrives.
TEST_F(SlidePopupControllerTest, EachSheetEndsOnceAndTheBackKeyIsWatchedOnlyWhileSheetsAreOpen) {
    SlidePopupView& sheet = Open();
    std::vector<std::size_t> openWhenActionRan;
    Sheets().CloseCurrentInstance();
    // Asked again in the same instant, and once more 0.05 s into the slide. Neither may run the
    // close action a second time.
    sheet.CloseWithAnimation();
    StepFor(0.05);
    sheet.CloseWithAnimation();
    StepFor(0.2);
    EXPECT_EQ(closeActions, 1);
    StepFor(0.5);
    EXPECT_FALSE(Sheets().IsListeningToBackKey());   // emptied within 0.5 s: the delayed listener dropped

    // The close action runs after the pop and the destruction request.
    bool sheetGoneFirst = false;
    // The flag starts false, so the final check fails both when the action runs before the pop and
    // when it never runs. It is captured by reference and has to outlive the sheet.
    SlidePopupView* next = Sheets().OpenSlidePanel(Request("Probe", 300, true, [this, &sheetGoneFirst] {
        sheetGoneFirst = Sheets().OpenCount() == 0;
    }));
    ASSERT_NE(next, nullptr);
    StepFor(0.6);
    EXPECT_TRUE(Sheets().IsListeningToBackKey());
    // Opened over a stack that is already listening. Were a second listener added here, a single
    // press would close both sheets and the count below would be 0.
    Open();
    StepFor(0.6);
    PressBack();   // one listener: one sheet per press
    StepFor(0.2);
    EXPECT_EQ(Sheets().OpenCount(), 1u);
    PressBack();
    StepFor(0.2);
    EXPECT_TRUE(sheetGoneFirst);
    EXPECT_FALSE(Sheets().IsListeningToBackKey());
    (void)openWhenActionRan;
}

TEST_F(SlidePopupControllerTest, APictureShowsTheExitSheetAtTheBottomOverTheDimmedMenuUntilADragSendsItAway) {
    using Platform::Engine::Color;
    using Platform::Engine::Tests::RenderOffscreen;
    using Platform::Engine::Tests::ScreenPixel;
    constexpr Color MENU{0.2f, 0.6f, 0.9f, 1};   // the menu behind, as the frame's ground
    // Ordinary alpha blending on an opaque ground: a top colour of alpha 0.8 leaves a fifth of the
    // colour below.
    const auto over = [](Color top, Color below) {
        return Color{top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
                     top.b * top.a + below.b * (1 - top.a), 1};
    };
    // Allows 8 steps of 255 per channel for rounding. The menu's red of 0.2 is 51, so 43 to 59
    // pass.
    const auto near = [](Platform::Engine::Color32 pixel, Color colour) {
        const auto channel = [](int value, float expected) { return std::abs(value - expected * 255) <= 8; };
        return channel(pixel.r, colour.r) && channel(pixel.g, colour.g) && channel(pixel.b, colour.b);
    };
    SlidePopupView& sheet = Open("ExitPopup", 306);
    StepFor(0.7);
    auto frame = RenderOffscreen(MENU);
    // Expected colours are built from the sheet's own images, layer by layer from the menu up, so
    // a new palette does not break the test.
    const Color dimmed = over(sheet.fadeImage->GetColor(), MENU);
    const Color panel = over(sheet.backgroundImage->GetColor(), dimmed);
    const auto area = sheet.holderPanel->WorldRect();
    EXPECT_LE(area.y, 0) << "the panel stands on the bottom edge";
    // The canvas is 375 units wide on 390 pixels, a scale of 1.04. The visible 291 units come to
    // about 302.6 pixels, which puts the sample at y 150 on the panel and the one at 600 above it.
    EXPECT_NEAR(area.y + area.height, (306 - 15) * 390.0f / 375, 1) << "306 high, 15 of it below the edge (canvas units)";
    EXPECT_TRUE(near(ScreenPixel(*frame, 10, 150), panel)) << "the panel's left side";
    EXPECT_TRUE(near(ScreenPixel(*frame, 380, 20), panel)) << "the panel's lower right";
    EXPECT_TRUE(near(ScreenPixel(*frame, 195, 600), dimmed)) << "the dimmed menu above";
    // Without this, a dimming too faint to see would pass the check before it.
    EXPECT_FALSE(near(ScreenPixel(*frame, 195, 600), MENU));

    Drag(sheet, -0.10f);
    StepFor(0.3);
    EXPECT_EQ(Sheets().OpenCount(), 0u);
    // A frame is a picture of one moment, so the scene has to be rendered again after the sheet
    // has gone.
    frame = RenderOffscreen(MENU);
    EXPECT_TRUE(near(ScreenPixel(*frame, 10, 150), MENU)) << "gone after a drag of a tenth of the screen";
    EXPECT_TRUE(near(ScreenPixel(*frame, 195, 600), MENU));
}

}  // namespace
}  // namespace Game::Tests
