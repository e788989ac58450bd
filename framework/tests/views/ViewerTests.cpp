/*
 * Checks a viewer through real contexts: each test builds one with the fixture's helpers and, in
 * nearly all of them, resolves services from it and inspects the result. The first group compares
 * the properties passed in with the canvas, scaler, raycaster, sorting and rect that come out. The
 * last two tests drive panel controllers through Open and Close and watch which views are open, so
 * the order of those calls is itself the test data.
 */
#include "framework/views/Viewer.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/exceptions/ServiceResolutionException.h"
#include "framework/tests/support/ViewFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SortingLayer.h"

namespace Lanmere::Tandrel::View {
namespace {

using Platform::Engine::GameObject;
using Tests::PanelController;

class ViewerTest : public Tests::ViewFixture {
protected:
    // Each id yields its own controller from the same context, which lets a queue test hold
    // several views at once and follow them separately.
    PanelController& Controller(Context& context, const char* id) {
        return *context.Resolve<PanelController>(nullptr, id);
    }
};

TEST_F(ViewerTest, DefaultPropertiesGiveACameraCanvasWithARaycasterScaledByTheSmallerRatio) {
    auto& camera = GameObject::Create("Main Camera").AddComponent<Platform::Engine::Camera>();
    // The camera is created before the context and registered as an instance, because the default
    // properties ask for a camera canvas and that needs a Camera service to resolve.
    Context& context = MakeContext([&camera](Context& c) { c.Register<Platform::Engine::Camera>().FromInstance(&camera); },
                                   nullptr, "Scene", std::make_shared<ViewerSetup>());
    Viewer& viewer = *context.Resolve<Viewer>();
    EXPECT_EQ(viewer.GetGameObject().Name(), "Viewer");
    EXPECT_EQ(viewer.GetGameObject().Parent(), &context.GetGameObject());
    Platform::Engine::Canvas& canvas = viewer.canvas();
    EXPECT_EQ(canvas.GetRenderMode(), Platform::Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.WorldCamera(), &camera);
    EXPECT_NE(viewer.GetGameObject().GetComponent<Platform::Engine::GraphicRaycaster>(), nullptr);
    auto* scaler = viewer.GetGameObject().GetComponent<Platform::Engine::CanvasScaler>();
    EXPECT_EQ(scaler->ReferenceResolution(), (Platform::Engine::Vector2{375, 667}));
    EXPECT_EQ(canvas.ScaleFactor(), 3);  // min(1125 / 375, 2436 / 667)
    // The rect is the screen divided by the scale factor: 1125 / 3 = 375 and 2436 / 3 = 812. The
    // height therefore differs from the reference height of 667, as the width ratio was the
    // smaller one.
    EXPECT_EQ(viewer.rect().GetRect().width, 375);
    EXPECT_EQ(viewer.rect().GetRect().height, 812);
}

// One row of the table below: the two properties to set, then the reference resolution expected
// from them.
struct ReferenceCase {
    ReferenceScreen screen;
    bool even;
    float width;
    float height;
};

// Joins the view fixture with a gtest parameter, so one test body can use the fixture's helpers
// and run once per ReferenceCase.
class ViewerReferenceTest : public ViewerTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ViewerReferenceTest, ReferenceResolutionFollowsTheReferenceScreen) {
    // Overlay properties need no camera service, so these cases can leave the context without one.
    auto properties = OverlayProperties();
    properties->referenceScreen = GetParam().screen;
    properties->makeReferenceEven = GetParam().even;
    properties->hasRaycaster = false;
    Viewer& viewer = *MakeViewContext(properties).Resolve<Viewer>();
    auto* scaler = viewer.GetGameObject().GetComponent<Platform::Engine::CanvasScaler>();
    EXPECT_EQ(scaler->ReferenceResolution(), (Platform::Engine::Vector2{GetParam().width, GetParam().height}));
    EXPECT_EQ(viewer.GetGameObject().GetComponent<Platform::Engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(viewer.canvas().GetRenderMode(), Platform::Engine::RenderMode::ScreenSpaceOverlay);
}

// With the even flag set, each expected odd size drops by one: 375 becomes 374, 667 becomes 666
// and 813 becomes 812. The last row casts 7 to the enum and expects the same size as Standard916.
INSTANTIATE_TEST_SUITE_P(Screens, ViewerReferenceTest,
                         ::testing::Values(ReferenceCase{ReferenceScreen::Standard916, false, 375, 667},
                                           ReferenceCase{ReferenceScreen::Narrow9195, false, 375, 813},
                                           ReferenceCase{ReferenceScreen::Standard916, true, 374, 666},
                                           ReferenceCase{ReferenceScreen::Narrow9195, true, 374, 812},
                                           ReferenceCase{static_cast<ReferenceScreen>(7), false, 375, 667}));

TEST_F(ViewerTest, ASortingLayerIdWinsOverItsName) {
    const int id = Platform::Engine::SortingLayer::Add("ViewerTestPopups");
    Platform::Engine::SortingLayer::Add("ViewerTestToasts");
    auto properties = OverlayProperties();
    properties->sortingLayerName = "ViewerTestToasts";
    properties->sortingOrder = 40;
    properties->overrideSorting = true;
    EXPECT_EQ(MakeViewContext(properties).Resolve<Viewer>()->canvas().SortingLayerName(), "ViewerTestToasts");
    // The name stays set to the toasts layer while the id now points at the popups layer, so the
    // two disagree and the result shows which one wins. A second context is built because the
    // first viewer was set up before the id was assigned.
    properties->sortingLayerId = id;
    Platform::Engine::Canvas& canvas = MakeViewContext(properties).Resolve<Viewer>()->canvas();
    EXPECT_EQ(canvas.SortingLayerName(), "ViewerTestPopups");
    EXPECT_EQ(canvas.SortingOrder(), 40);
    EXPECT_TRUE(canvas.OverrideSorting());
}

// A context whose object is a canvas already: the viewer's nested canvas spans it.
TEST_F(ViewerTest, AViewerNestedInACanvasSpansIt) {
    // The callback turns the context's own object into a canvas before the viewer is resolved, so
    // the viewer is created beneath an existing canvas.
    Context& context = MakeContext(
        [](Context& c) {
            c.GetGameObject().AddComponent<Platform::Engine::RectTransform>();
            c.GetGameObject().AddComponent<Platform::Engine::Canvas>();
        },
        nullptr, "Scene", std::make_shared<ViewerSetup>(OverlayProperties()));
    Viewer& viewer = *context.Resolve<Viewer>();
    const auto outer = context.GetGameObject().GetComponent<Platform::Engine::RectTransform>()->GetRect();
    // Guards the two comparisons that follow: without a real outer size, two empty rects would
    // compare equal and prove nothing.
    EXPECT_GT(outer.width, 100);
    EXPECT_EQ(viewer.rect().GetRect().width, outer.width);
    EXPECT_EQ(viewer.rect().GetRect().height, outer.height);
}

TEST_F(ViewerTest, ACameraRenderSpaceWithoutACameraServiceFailsTheContext) {
    auto properties = std::make_shared<ViewerProperties>();
    // The exception is expected from building the context itself; the test never calls Resolve.
    EXPECT_THROW(MakeViewContext(properties), ServiceResolutionException);
}

TEST_F(ViewerTest, TheFirstViewQueuedWhileIdleOpensAtOnceThenTheLowestPriority) {
    Context& context = MakeViewContext();
    PanelController& five = Controller(context, "a");
    PanelController& one = Controller(context, "b");
    // Nothing is showing yet, so priority 5 opens without being compared with anything. Priority 1
    // arrives second and has to wait for the close, although its number is lower.
    five.Open(false, 5);
    one.Open(false, 1);
    EXPECT_TRUE(five.isOpen());
    EXPECT_FALSE(one.isOpen());
    five.Close();
    EXPECT_TRUE(one.isOpen());
    one.Close();
    EXPECT_EQ(context.Resolve<Viewer>()->Stream().State, StreamState::Finished);
}

TEST_F(ViewerTest, ViewsQueuedWhileOneShowsOpenByPriorityAndAForcedOpenSitsOverThem) {
    Context& context = MakeViewContext();
    PanelController& showing = Controller(context, "a");
    PanelController& three = Controller(context, "b");
    PanelController& two = Controller(context, "c");
    PanelController& forced = Controller(context, "d");
    // Priority 9 opens because the queue is idle; 3 and 2 then wait behind it, deliberately queued
    // in the opposite order to the one in which they should open.
    showing.Open(false, 9);
    three.Open(false, 3);
    two.Open(false, 2);
    forced.Open(true);
    EXPECT_TRUE(forced.isOpen());
    EXPECT_TRUE(showing.isOpen());
    forced.Close();  // the queue is not disturbed
    EXPECT_TRUE(showing.isOpen());
    EXPECT_FALSE(two.isOpen());

    // Closing the queued view is what advances the queue: 2 opens before 3 even though 3 was
    // queued first.
    showing.Close();
    EXPECT_TRUE(two.isOpen());
    EXPECT_FALSE(three.isOpen());
    two.Close();
    EXPECT_TRUE(three.isOpen());
    three.Close();

    showing.Open(false, 0);  // a finished queue plays again
    EXPECT_TRUE(showing.isOpen());
}

}  // namespace
}  // namespace Lanmere::Tandrel::View
