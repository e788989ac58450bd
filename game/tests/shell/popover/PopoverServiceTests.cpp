/*
 * Drives PopoverService with events in a scene and checks which popover is open, what its model
 * holds, when it closes and how it looks on screen. The fixture sets the remote times, registers
 * the services the popover needs and builds the service from a popover template. Show sends a
 * request event, the service opens a PopoverPopupView for it, and StepFor plays frames so that
 * timers and animations run. When a popover closes, its request's callback adds the request's name
 * to `closed`, which the tests read as the record of what closed and in which order.
 */
#include "game/shell/popover/PopoverService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/views/Viewer.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;

// The service in a scene with a viewer, the remote times 0.5 / 4 (with a tap-to-skip line) and
// 1 / 2.5 (without).
class PopoverServiceTest : public Tests::GameFixture {
protected:
    // As a member it is constructed before the constructor's body runs, so it already listens
    // while the project and the scene are being built.
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start

    PopoverServiceTest() {
        // Set before the scene is made: the service is registered NonLazy, so it is built with the
        // scene and must find these times from then on.
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "popover_parameters",
            R"({"minTimeTapToClosePopover":0.5,"maxTimeTapToClosePopover":4,"minTimeSimplePopover":1,"maxTimeSimplePopover":2.5})");
        AddToProject([](Context& context) {
            EventRegistration::Register(context, EventScope::App);
            Tests::RegisterColors(context);
            context.Register<SoundManager>().FromNew();
            // Bound both under its own type and as BackgroundAnimationService, so that code asking
            // for the interface gets the recording one.
            context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
        });
        // Made outside the installer and captured as a pointer, which the service then receives as
        // its constructor argument. The template has to outlive the service.
        const PopoverPopupView* popover = &PopoverPopupView::MakeTemplate();
        MakeScene([popover](Context& context) {
            auto properties = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
            properties->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
            Lanmere::Tandrel::View::ViewerSetup(properties).Install(context);
            context.Register<PopoverService>().FromNew().WithArguments(popover).NonLazy();
        });
        service_ = &Resolve<PopoverService>();
    }

    // A request whose close callback notes `name`.
    ShowPopoverPopupEvent Request(std::string name, bool hasTapToSkip = true) {
        ShowPopoverPopupEvent event;
        event.message = name;
        event.hasTapToSkip = hasTapToSkip;
        // The name is captured by value, so the callback stays valid after Request returns and
        // when the event is copied. The fixture is captured by pointer, so the callback must not
        // run after the test's end.
        event.onCloseAction = [this, name] { closed.push_back(name); };
        return event;
    }
    void Show(const ShowPopoverPopupEvent& event) { SendEvent(service_, event); }
    void CompleteLevel() { SendEvent(service_, CompleteLevelEvent{}); }

    void StepFor(double seconds) {
        // Plays whole steps of 0.05 until the sum reaches `seconds`. Rounding can add one step, so
        // StepFor(0.9) plays between 0.9 and about 0.95 seconds; the times in the tests leave room
        // for that.
        for (double t = 0; t < seconds; t += 0.05) Step(0.05);
    }

    PopoverService& Service() { return *service_; }
    Platform::Engine::Canvas& SceneCanvas() { return Resolve<Lanmere::Tandrel::View::Viewer>().canvas(); }

    std::vector<std::string> closed;

private:
    PopoverService* service_ = nullptr;
};

TEST_F(PopoverServiceTest, ANewRequestClosesTheOpenPopoverFirst) {
    Show(Request("first"));
    PopoverPopupView* first = Service().OpenPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Model().Message, "first");
    EXPECT_EQ(first->GetGameObject().Parent(), &SceneCanvas().GetGameObject());
    // No frame is played between this request and the checks below, so the replaced popover must
    // close at once, without its closing animation.
    Show(Request("second"));
    // The first's callback ran once, before the second opened.
    EXPECT_EQ(closed, std::vector<std::string>{"first"});
    EXPECT_EQ(Service().OpenPopup()->Model().Message, "second");
    EXPECT_EQ(Platform::Engine::FindObjectsOfType<PopoverPopupView>().size(), 1u);
    // Plays on past the replacement to show that the first callback is not run a second time by
    // something left over.
    StepFor(0.5);
    EXPECT_EQ(closed, std::vector<std::string>{"first"});
    // The opening sound comes with the show, a frame later: the replaced one never showed.
    EXPECT_EQ(played_.sounds, std::vector<std::string_view>{"PlayTutorialPopover"});
}

TEST_F(PopoverServiceTest, ZeroColoursTakeTheThemeAndOthersStay) {
    auto& colors = Resolve<ColorProvider>();
    // Request sets no colours, so the event keeps its defaults, and these are the ones the theme
    // replaces.
    Show(Request("theme"));
    // This model is checked before the next Show, which closes the popover it belongs to.
    const PopoverPopupModel& themed = Service().OpenPopup()->Model();
    EXPECT_EQ(themed.TextColor, colors.GetColor(ColorType::DarkOnPrimary, Alpha::Alpha100));
    EXPECT_EQ(themed.TapToSkipTextColor, colors.GetColor(ColorType::DarkOnPrimary, Alpha::Alpha80));
    EXPECT_EQ(themed.PanelColor, colors.GetColor(ColorType::DarkPrimary, Alpha::Alpha90));
    EXPECT_EQ(themed.TapToSkipText, "Tap to close");

    auto own = Request("own", false);
    own.textColor = Color{0, 0, 0, 1};  // opaque black is a colour, not "none"
    own.panelColor = Color{0.2f, 0.4f, 0.6f, 0.8f};
    Show(own);
    const PopoverPopupModel& model = Service().OpenPopup()->Model();
    EXPECT_EQ(model.TextColor, (Color{0, 0, 0, 1}));
    EXPECT_EQ(model.PanelColor, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    // Colours are settled one by one: the request gave its own text and panel colours, yet this
    // unset one still takes the theme, even though the tap-to-skip line is empty.
    EXPECT_EQ(model.TapToSkipTextColor, colors.GetColor(ColorType::DarkOnPrimary, Alpha::Alpha80));
    EXPECT_EQ(model.TapToSkipText, "");
}

TEST_F(PopoverServiceTest, RemoteTimesCloseOrdinaryPopovers) {
    Show(Request("simple", false));
    const PopoverPopupModel& model = Service().OpenPopup()->Model();
    EXPECT_EQ(model.MinSimplePopoverTime, 1.0f);
    EXPECT_EQ(model.MaxSimplePopoverTime, 2.5f);
    EXPECT_EQ(model.MinTapToClosePopoverTime, 0.5f);
    EXPECT_EQ(model.MaxTapToClosePopoverTime, 4.0f);
    // Stays under the simple minimum of 1 second even with an extra step, so the tap below comes
    // too early to close anything.
    StepFor(0.9);
    Service().OpenPopup()->Tap();  // too early
    // Now about 1.4 seconds in, past the minimum but short of the maximum of 2.5. Still being open
    // shows that the early tap was dropped, not kept until the minimum had passed.
    StepFor(0.5);
    EXPECT_TRUE(closed.empty());
    // 0.9 + 0.5 + 1.0 + 0.1 makes 2.5, the simple maximum, and CLOSE_DURATION is added because the
    // callback is expected only after the closing animation.
    StepFor(1.0 + PopoverPopupView::CLOSE_DURATION + 0.1);
    EXPECT_EQ(closed, std::vector<std::string>{"simple"});
    EXPECT_EQ(Service().OpenPopup(), nullptr);
}

TEST_F(PopoverServiceTest, APermanentPopoverWaitsForANewRequestOrTheLevelsEnd) {
    auto permanent = Request("permanent");
    permanent.isPermanent = true;
    Show(permanent);
    const PopoverPopupModel& model = Service().OpenPopup()->Model();
    // With all four limits at the largest float, neither waiting nor tapping can reach a closing
    // time.
    for (float time : {model.MinTapToClosePopoverTime, model.MaxTapToClosePopoverTime, model.MinSimplePopoverTime,
                       model.MaxSimplePopoverTime}) {
        EXPECT_EQ(time, std::numeric_limits<float>::max());
    }
    // Far beyond the remote maximum of 4 seconds and the tap minimum of 0.5, so an ordinary
    // popover would have closed by time or by the tap that follows.
    StepFor(10);
    Service().OpenPopup()->Tap();
    StepFor(1);
    EXPECT_TRUE(closed.empty());
    CompleteLevel();
    EXPECT_TRUE(closed.empty());  // it closes with its animation
    StepFor(PopoverPopupView::CLOSE_DURATION + 0.1);
    EXPECT_EQ(closed, std::vector<std::string>{"permanent"});
    EXPECT_EQ(Service().OpenPopup(), nullptr);
    CompleteLevel();  // with none open, nothing
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(PopoverServiceTest, ACustomCanvasStaysUntilItIsDestroyed) {
    GameObject& custom = GameObject::Create("CustomCanvas");
    custom.AddComponent<Platform::Engine::RectTransform>();
    auto& canvas = custom.AddComponent<Platform::Engine::Canvas>();
    auto first = Request("custom");
    first.customCanvas = &canvas;
    Show(first);
    EXPECT_EQ(Service().OpenPopup()->GetGameObject().Parent(), &custom);
    // This request names no canvas, yet it opens on the custom one: the service keeps the last
    // canvas it was given as the target for later requests.
    Show(Request("again"));
    EXPECT_EQ(Service().OpenPopup()->GetGameObject().Parent(), &custom);
    EXPECT_EQ(Service().OpenPopup()->Model().TargetCanvas, &canvas);
    // Closes the popover before its parent canvas is destroyed, so that the service is not left
    // with an open popover on a dead object.
    Service().ForceCloseAll();
    GameObject::Destroy(custom);
    Step();
    // With the custom canvas gone, a request without one falls back to the scene's canvas.
    Show(Request("scene"));
    EXPECT_EQ(Service().OpenPopup()->GetGameObject().Parent(), &SceneCanvas().GetGameObject());
}

TEST_F(PopoverServiceTest, AFailingCloseCallbackIsReportedAndThePopoverStillGoes) {
    App().Settings().IsDevelopmentBuild = false;  // a release build reports the failure and goes on
    auto broken = Request("broken");
    broken.onCloseAction = [] { throw std::runtime_error("callback broke"); };
    Show(broken);
    // Opening this one closes the broken one, so the throw happens inside Show. If it escaped the
    // service, the test would end here with the second popover never opened.
    Show(Request("next"));
    EXPECT_EQ(Service().OpenPopup()->Model().Message, "next");
    EXPECT_EQ(Platform::Engine::FindObjectsOfType<PopoverPopupView>().size(), 1u);
    bool reported = false;
    for (const auto& entry : CaptureLog()) reported |= entry.Message.find("method is broken") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(PopoverServiceTest, APictureShowsTheBubbleBesideItsTargetWithTheArrowTowardsIt) {
    using Platform::Engine::Tests::ScreenPixel;
    Platform::Engine::Screen::SetResolution(375, 812);   // the canvas's own units
    constexpr Color TARGET{0.1f, 0.8f, 0.2f, 1};
    constexpr Color PANEL{0.9f, 0.5f, 0.1f, 1};
    // The target spans x 40 to 90 and y 400 to 450, so its middle is (65, 425). The pixel
    // positions further down are derived from these numbers.
    Platform::Engine::Image& target =
        Platform::Engine::Tests::MakeImage(SceneCanvas().GetGameObject(), {40, 400, 50, 50}, TARGET);
    // The owner places the bubble 170 right of the target's middle; its arrow turns towards it.
    ShowPopoverPopupEvent event = Request("Tap here", false);
    event.targetRect = target.GetRectTransform();
    event.margin = 10;
    event.xOffset = 170;
    event.panelColor = PANEL;
    event.textColor = {1, 1, 1, 1};
    Show(event);
    StepFor(1.0);   // sized a frame later, then slid and faded in
    PopoverPopupView* popover = Service().OpenPopup();
    ASSERT_NE(popover, nullptr);
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // Each channel may be off by 8 of 255, which absorbs the rounding of blending while still
    // telling target, bubble and black ground apart.
    const auto near = [](Platform::Engine::Color32 pixel, Color colour) {
        const auto channel = [](int value, float expected) { return std::abs(value - expected * 255) <= 8; };
        return channel(pixel.r, colour.r) && channel(pixel.g, colour.g) && channel(pixel.b, colour.b);
    };
    // The bubble at alpha 0.95 over the black ground.
    const Color bubble{PANEL.r * 0.95f, PANEL.g * 0.95f, PANEL.b * 0.95f, 1};
    const auto area = popover->bubbleImage->GetRectTransform()->WorldRect();
    // The middle is expected at 65 + 170 = 235.
    EXPECT_NEAR(area.x + area.width / 2, 65 + 170, 1) << "the bubble's middle at the target's plus the offset";
    EXPECT_GT(area.x, 90) << "clear of the target";
    // Screen y grows upwards, so the upper edge is y + height. The sample lies 4 units inside both
    // edges to land on the bubble and not on its border.
    EXPECT_TRUE(near(ScreenPixel(*frame, static_cast<int>(area.x + 4), static_cast<int>(area.y + area.height - 4)), bubble))
        << "the bubble's upper left";
    EXPECT_TRUE(near(ScreenPixel(*frame, 65, 425), TARGET)) << "the target beside it";
    // The arrow fills part of the gap between target and bubble at the target's height, not above it.
    int arrow = 0;
    // Counts bubble-coloured pixels in the row through the target's middle, from 2 units right of
    // its edge at 90 up to the bubble's left edge.
    for (int x = 92; x < static_cast<int>(area.x); ++x) arrow += near(ScreenPixel(*frame, x, 425), bubble) ? 1 : 0;
    EXPECT_GT(arrow, 10) << "the arrow points from the bubble's left edge towards the target";
    EXPECT_TRUE(near(ScreenPixel(*frame, 95, 425), {0, 0, 0, 1})) << "the arrow stops short of the target";
    // The same stretch 20 units higher, where a bubble-coloured pixel would mean the arrow is too
    // tall or out of place.
    for (int x = 92; x < static_cast<int>(area.x); ++x)
        EXPECT_FALSE(near(ScreenPixel(*frame, x, 445), bubble)) << "nothing beside the arrow at " << x;
}

}  // namespace
}  // namespace Game
