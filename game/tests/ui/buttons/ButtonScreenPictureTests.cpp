/*
 * Renders a screen of button views off screen and compares single pixels with the colours the
 * layout predicts. The fixture's constructor builds the scene, with canvas, buttons and progress
 * bar at fixed coordinates, so the test body only has to render and probe. Canvas units match
 * screen pixels here, which lets a probe point be worked out from a button's position and size.
 * The test then sends a press through the input and event system, steps one frame and renders
 * again to see the highlight appear.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/CircleButtonView.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/progress/ProgressBarView.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::Rect;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Tests::MakeImage;
using Platform::Engine::Tests::MakeUiObject;
using Platform::Engine::Tests::RenderOffscreen;
using Platform::Engine::Tests::ScreenPixel;

// The colours differ from one another, and from the black behind them, by far more than the probe
// tolerance, so a matching pixel tells which part was drawn on top.
constexpr Color PILL{0.1f, 0.7f, 0.3f, 1};
constexpr Color CIRCLE{0.2f, 0.3f, 0.9f, 1};
constexpr Color BADGE{0.9f, 0.1f, 0.1f, 1};
constexpr Color HARD{0.6f, 0.0f, 0.6f, 1};
constexpr Color RING{1.0f, 0.8f, 0.0f, 1};
constexpr Color INNER{0.3f, 0.1f, 0.4f, 1};
constexpr Color TRACK{0.0f, 0.4f, 0.8f, 1};
constexpr Color FILL{1.0f, 1.0f, 1.0f, 1};

// Compares in 8-bit steps and ignores alpha. For PILL the green is 0.7 * 255 = 178.5, so a
// tolerance of 4 accepts 175 to 182.
bool Near(Color32 pixel, Color color, int tolerance = 4) {
    return std::abs(pixel.r - color.r * 255) <= tolerance && std::abs(pixel.g - color.g * 255) <= tolerance &&
           std::abs(pixel.b - color.b * 255) <= tolerance;
}

// A test screen of 400 x 400 with the button families on it, built in code with sprites made in
// code: a play pill, a round button with its count badge, the daily ring at 3 of 7 stages, a
// progress bar at half and a back button with its press highlight.
class ButtonScreenPictureTest : public Tests::GameFixture {
protected:
    ButtonScreenPictureTest() {
        using namespace Platform::Engine;
        // The size is set before the canvas exists. At 400 x 400 a rectangle at (40, 300) begins
        // at pixel (40, 300).
        Screen::SetResolution(400, 400);
        ButtonAnimation::Reset();
        // The press at the end of the test goes through EventSystem::Current(), so the scene needs
        // one.
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
        canvas_->AddComponent<GraphicRaycaster>();

        // The play pill, built by its own builder: 200 x 56 at (40, 300), its hard-level badge on.
        GameObject& pill = MakeUiObject(*canvas_, {40, 300, 200, 56}, "Play");
        auto& play = PlayButtonView::Build(pill, &GameObject::Create);
        // The probe points are worked out from 200 x 56, so auto sizing is switched off before the
        // button is initialised.
        play.isAutoSizingEnabled = false;
        play.InitializeButton(BaseButtonModel{});
        play.SetColors({PILL, {1, 1, 1, 1}});
        play.SetHardLevelBadgeStatus({true, "HARD"}, {HARD, {1, 1, 1, 1}});

        // The round button, Large (56 x 56) from its size type, at (60, 160), with its badge.
        GameObject& round = MakeUiObject(*canvas_, {60, 160, 40, 40}, "Round");
        auto& circle = round.AddComponent<CircleButtonView>();
        Wire(circle, round);
        circle.backgroundColorImage = &round.AddComponent<Image>();
        // The circle textures in this scene are twice as wide as they are drawn, here 112 for 56,
        // so they are scaled down and not stretched.
        circle.backgroundColorImage->SetSprite(Sprite::Create(Texture2D::Circle(112)));
        circle.iconImageRectTransform = MakeUiObject(round, {0, 0, 10, 10}, "Icon").GetComponent<RectTransform>();
        circle.sizeType = IconButtonSizeType::Large;
        circle.InitializeButton(BaseIconButtonModel{});
        circle.SetColors({CIRCLE, {1, 1, 1, 1}});
        GameObject& badgeObject = GameObject::Create("Badge");
        auto& badgeRect = badgeObject.AddComponent<RectTransform>();
        badgeRect.SetParent(&round);
        // The badge's centre lies 34 to the right of and 34 above the button's middle, at (122,
        // 222). At 24 across it covers 110 to 134 in x.
        badgeRect.SetSizeDelta({24, 24});
        auto& badge = badgeObject.AddComponent<ButtonBadgeView>();
        badge.badgeRectTransform = &badgeRect;
        badge.bgImage = &badgeObject.AddComponent<Image>();
        badge.bgImage->SetSprite(Sprite::Create(Texture2D::Circle(48)));
        // The arguments false and true mean the right-hand corner, placed by the view itself. The
        // probe at the lower right confirms that nothing is drawn there.
        badge.Initialize({BADGE, {1, 1, 1, 1}, "2", false}, false, true);

        // The daily ring, 100 across at (240, 160): a radial fill from the top under an inner circle.
        GameObject& daily = MakeUiObject(*canvas_, {240, 160, 100, 100}, "Daily");
        auto& level = daily.AddComponent<DailyLevelButtonView>();
        Wire(level, daily);
        Image& ring = MakeImage(daily, {0, 0, 100, 100}, RING);
        ring.SetSprite(Sprite::Create(Texture2D::Circle(200)));
        ring.SetType(Platform::Engine::ImageType::Filled);
        ring.SetFillMethod(Platform::Engine::FillMethod::Radial360);
        // The origin is a plain int whose meaning depends on the fill method, so the value has to
        // come from the enum that belongs to Radial360.
        ring.SetFillOrigin(static_cast<int>(Platform::Engine::Origin360::Top));
        level.ProgressImage = &ring;
        // Added after the ring and therefore drawn over it. It covers a radius of 30, which leaves
        // the ring visible between 30 and 50; the ring probes lie about 40 from the centre.
        level.backgroundImage = &MakeImage(daily, {20, 20, 60, 60}, INNER);
        level.backgroundImage->SetSprite(Sprite::Create(Texture2D::Circle(120)));
        // Start and end are both 3, so the ring stands at 3/7 without any frame being stepped.
        // That is about 154 degrees of the turn.
        level.AnimateProgress(3, 3, 7, 0, {});

        // The progress bar, 200 x 20 at (40, 60), at half.
        GameObject& barObject = MakeUiObject(*canvas_, {40, 60, 200, 20}, "Bar");
        auto& bar = barObject.AddComponent<ProgressBarView>();
        bar.progressBarBGImage = &MakeImage(barObject, {0, 0, 200, 20}, TRACK);
        // Has the same rectangle as the track and lies above it, so the track shows just where the
        // fill stops. Half of 200 from x = 40 ends at 140, and the probes stand two pixels to
        // either side.
        bar.progressBarImage = &MakeImage(barObject, {0, 0, 200, 20}, FILL);
        bar.progressBarImage->SetType(Platform::Engine::ImageType::Filled);
        bar.progressBarImage->SetFillMethod(Platform::Engine::FillMethod::Horizontal);
        bar.SetColors({{TRACK.r, TRACK.g, TRACK.b, 1}, FILL});
        // Has to follow SetColors, which sets this image's colour as well.
        bar.progressBarBGImage->SetColor(TRACK);   // opaque, so that the probe reads the colour itself
        bar.OverrideProgressBarFillAmount(0.5f);

        // The back button, 60 x 60 at (300, 40), its highlight white at full alpha.
        GameObject& backObject = MakeUiObject(*canvas_, {300, 40, 60, 60}, "Back");
        back_ = &backObject.AddComponent<IconButtonView>();
        Wire(*back_, backObject);
        back_->backgroundImage = &backObject.AddComponent<Image>();
        back_->InitializeButton(BaseIconButtonModel{});
        back_->SetColors({{1, 1, 1, 1}, {1, 1, 1, 1}});
    }

    // Works for a view type that has these three fields. The object must already have its
    // RectTransform, because GetComponent looks it up and does not add one. Self and background
    // share one rectangle.
    template <class TView>
    static void Wire(TView& view, GameObject& object) {
        view.selfRectTransform = object.GetComponent<RectTransform>();
        view.backGroundRectTransform = view.selfRectTransform;
        view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    }

    GameObject* canvas_ = nullptr;
    IconButtonView* back_ = nullptr;
};

TEST_F(ButtonScreenPictureTest, TheFamiliesDrawWhereTheirNumbersSayAndAPressShowsTheHighlightNextFrame) {
    auto frame = RenderOffscreen();
    EXPECT_TRUE(Near(ScreenPixel(*frame, 140, 328), PILL)) << "the pill's middle";
    // One pixel in from the pill's lower-left corner: inside its rectangle but outside the rounded
    // shape. A plain rectangle would show PILL here.
    EXPECT_TRUE(Near(ScreenPixel(*frame, 41, 301), {0, 0, 0, 1})) << "outside the pill's rounded corner";
    // The pill's top-right corner is (240, 356), so this point lies on its upper edge, five pixels
    // from the end.
    EXPECT_TRUE(Near(ScreenPixel(*frame, 235, 356), HARD)) << "the hard-level badge on the pill's top-right corner";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 60, 362), {0, 0, 0, 1})) << "no badge at the top-left";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 88, 188), CIRCLE)) << "the round button's middle";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 88 + 34, 188 + 34), BADGE)) << "the badge at its corner place";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 88 + 34, 188 - 34), {0, 0, 0, 1})) << "no badge at the other corner";

    // The ring's sector: 3/7 of a turn clockwise from the top reaches past the right, not the left.
    EXPECT_TRUE(Near(ScreenPixel(*frame, 290 + 40, 210), RING)) << "the ring at 3 o'clock";
    // 20 right and 35 down is about 150 degrees clockwise from the top, just inside the 154 that
    // 3/7 of a turn covers. The mirrored point at about 210 degrees lies outside.
    EXPECT_TRUE(Near(ScreenPixel(*frame, 290 + 20, 210 - 35), RING)) << "the ring at 5 o'clock (150 degrees)";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 290 - 20, 210 - 35), {0, 0, 0, 1})) << "no ring at 7 o'clock";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 290 - 40, 210), {0, 0, 0, 1})) << "no ring at 9 o'clock";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 290, 210), INNER)) << "the inner circle";

    EXPECT_TRUE(Near(ScreenPixel(*frame, 138, 70), FILL)) << "the bar's fill up to half";
    EXPECT_TRUE(Near(ScreenPixel(*frame, 142, 70), TRACK)) << "the track past half";

    // Taken from the first picture, before the press, as the reference for the comparison at the
    // end.
    const Color32 before = ScreenPixel(*frame, 330, 70);
    EXPECT_TRUE(Near(before, {0, 0, 0, 1})) << "the back button's highlight rests invisible";
    // The press is given to the input state and to the event system, both at the middle of the
    // back button, 300 + 30 and 40 + 30.
    Platform::Engine::Input::PointerPressed({330, 70});
    Platform::Engine::EventSystem::Current()->PointerDown({330, 70});
    Step(1.0 / 60.0);
    // The earlier picture was taken before the press, so the scene has to be rendered again after
    // the step.
    frame = RenderOffscreen();
    // One frame in, the highlight may still be on its way up. The check therefore asks for a clear
    // rise over the old pixel and not for a final colour.
    EXPECT_GT(ScreenPixel(*frame, 330, 70).r, before.r + 20) << "the highlight a frame after the press";
}

}  // namespace
}  // namespace Game
