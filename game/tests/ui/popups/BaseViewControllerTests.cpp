/*
 * Drives popups through opening, queueing and closing and checks what they share: sorting orders,
 * the stream that runs the queue, the banner and the analytics. A test first calls Scene with the
 * numbers of its popups, then reaches them through Popup. OpenView shows a popup at once, whereas
 * Queue waits for its turn. Openings and closings take frames, so most checks on a finished state
 * come after Settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;

class BaseViewControllerTest : public PopupFixture {
protected:
    // The Popup layer that the canvases are checked against comes from this call, so it runs
    // before a test builds its scene.
    BaseViewControllerTest() { CanvasOrderHelper::AddEngineSortingLayers(); }

    // Each number makes a separate TestPopup type, which lets one context hold several popups and
    // resolve each by type. The fold registers them one after another.
    template <int... N>
    void Scene() {
        PopupScene([](Context& context) { (context.Register<TestPopup<N>>().FromNew().NonLazy(), ...); });
    }
    template <int N>
    TestPopup<N>& Popup() {
        return Resolve<TestPopup<N>>();
    }
    // A popup without a view operator counts as closed, so the state can be asked before the first
    // opening and after the view is gone.
    template <int N>
    static ViewState State(TestPopup<N>& popup) {
        return popup.viewOperator() != nullptr ? popup.viewOperator()->State() : ViewState::Closed;
    }
    // Long enough for any opening or closing of these popups.
    void Settle() { StepFrames(40); }
};

TEST_F(BaseViewControllerTest, PopupsOnTopOfEachOtherTakeStackedOrdersAndTheLayerComesBackToZero) {
    Scene<1, 2>();
    Popup<1>().OpenView(true, 0);
    Popup<2>().OpenView(true, 0);

    const SortingLayerData first = Popup<1>().orders.at(0);
    const SortingLayerData second = Popup<2>().orders.at(0);
    // Each open popup moves the layer on by 100, and its view sits 10 above its own fade panel.
    // The second popup's panel at 100 thus covers the first one's view at 10.
    EXPECT_EQ(first.FadeOrder, 0);
    EXPECT_EQ(first.ViewOrder, 10);
    EXPECT_EQ(second.FadeOrder, 100);
    EXPECT_EQ(second.ViewOrder, 110);
    // Each view's canvas and its fade panel's canvas take those orders on the Popup layer.
    ASSERT_NE(Popup<2>().View()->Canvas(), nullptr);
    EXPECT_EQ(Popup<2>().View()->Canvas()->SortingOrder(), 110);
    EXPECT_EQ(Popup<2>().View()->Canvas()->SortingLayerName(), "Popup");
    EXPECT_EQ(Popup<2>().Fade()->FadeView()->FadeCanvas()->SortingOrder(), 100);
    EXPECT_EQ(Popup<1>().Fade()->FadeView()->FadeCanvas()->SortingOrder(), 0);
    // This reads the orders the next popup would get: 200 with two open, 100 with one, 0 with
    // none.
    EXPECT_EQ(Popup<1>().Orders().GetSortingOrder(SortingLayerType::Popup).FadeOrder, 200);

    Popup<2>().Close();
    Settle();
    EXPECT_EQ(Popup<1>().Orders().GetSortingOrder(SortingLayerType::Popup).FadeOrder, 100);
    Popup<1>().Close();
    Settle();
    EXPECT_EQ(Popup<1>().Orders().GetSortingOrder(SortingLayerType::Popup).FadeOrder, 0);
    // One removal more than there were popups must leave the layer at 0 and not push it below.
    Popup<1>().Orders().RemoveFromSortingLayer(SortingLayerType::Popup);
    EXPECT_EQ(Popup<1>().Orders().GetSortingOrder(SortingLayerType::Popup).FadeOrder, 0);
}

TEST_F(BaseViewControllerTest, QueuedPopupsOpenInTurnAndALowerOrderGoesBeforeTheOthers) {
    Scene<1, 2, 3, 4>();
    Popup<1>().Queue(0);
    Popup<2>().Queue(0);
    Popup<3>().Queue(0);
    Settle();
    EXPECT_EQ(State(Popup<1>()), ViewState::Opened);
    // Waiting popups have not even built their views; being queued costs nothing until their turn.
    EXPECT_EQ(Popup<2>().builds + Popup<3>().builds, 0);

    // The order of -1 puts this popup ahead of the two waiting at 0, but it does not interrupt the
    // one already open.
    Popup<4>().Queue(-1);   // while the first is open
    Popup<1>().Close();
    Settle();
    EXPECT_EQ(State(Popup<4>()), ViewState::Opened);
    EXPECT_EQ(Popup<2>().builds + Popup<3>().builds, 0);

    Popup<4>().Close();
    Settle();
    EXPECT_EQ(State(Popup<2>()), ViewState::Opened);
    EXPECT_EQ(Popup<3>().builds, 0);
    Popup<2>().Close();
    Settle();
    EXPECT_EQ(State(Popup<3>()), ViewState::Opened);
    Popup<3>().Close();
    Settle();
    EXPECT_EQ(State(Popup<3>()), ViewState::Closed);
    // The last popup has to let go of its stream too, or the run would never end.
    EXPECT_EQ(Popup<3>().HeldStream(), nullptr);
    // Each opened once, through the stream.
    for (int builds : {Popup<1>().builds, Popup<2>().builds, Popup<3>().builds, Popup<4>().builds}) EXPECT_EQ(builds, 1);
}

TEST_F(BaseViewControllerTest, APopupOnTopDoesNotEndTheStepOfTheQueuedOneBelow) {
    Scene<1, 2, 3>();
    Popup<1>().Queue(0);
    Popup<3>().Queue(0);
    Settle();
    ASSERT_EQ(State(Popup<1>()), ViewState::Opened);

    // This popup is opened directly and not through the queue, so it holds no step of its own to
    // end.
    Popup<2>().OpenView(true, 0);
    Settle();
    Popup<2>().Close();
    Settle();
    EXPECT_EQ(State(Popup<2>()), ViewState::Closed);
    // The popup below still holds its stream, and that is what keeps the third one waiting.
    EXPECT_NE(Popup<1>().HeldStream(), nullptr);
    EXPECT_EQ(Popup<3>().builds, 0) << "the queue moved on when the popup on top closed";

    Popup<1>().Close();
    Settle();
    EXPECT_EQ(State(Popup<3>()), ViewState::Opened);
}

TEST_F(BaseViewControllerTest, TheBannerComesBackOnlyWhenEveryPopupThatHidItHasClosed) {
    Scene<1, 2, 3>();
    // Set before the popup opens. It is then left out of the lowerers, which is why two are
    // counted with three popups open.
    Popup<3>().hidesBanner = false;
    auto& banner = Resolve<BannerController>();
    ASSERT_TRUE(ads.Banner().onScreen) << "shown when the banner control started";
    Popup<1>().OpenView(true, 0);
    Popup<2>().OpenView(true, 0);
    Popup<3>().OpenView(true, 0);
    EXPECT_FALSE(ads.Banner().onScreen);
    EXPECT_EQ(banner.Lowerers().size(), 2u);

    Popup<1>().Close();
    Settle();
    // One popup that hid the banner has closed, but the second still keeps it down. The third is
    // open throughout and has no say.
    EXPECT_FALSE(ads.Banner().onScreen);
    Popup<2>().Close();
    Settle();
    EXPECT_TRUE(ads.Banner().onScreen);
    EXPECT_TRUE(banner.Lowerers().empty());
}

TEST_F(BaseViewControllerTest, TheFadeButtonClosesOnlyOnceOpeningHasCompletedAndAfterTheClosingAnimation) {
    Scene<1, 2>();
    Popup<2>().withFadeButton = false;
    // The longer opening leaves the popup still opening after the ten frames below, so the second
    // tap also falls within it.
    Popup<1>().openingDuration = 0.5f;
    Popup<1>().OpenView(true, 0);
    Popup<2>().OpenView(true, 0);

    TapFade(Popup<1>().Fade());   // still opening
    TapFade(Popup<2>().Fade());   // no fade button
    StepFrames(10);
    EXPECT_EQ(State(Popup<1>()), ViewState::Opening);
    TapFade(Popup<1>().Fade());
    EXPECT_EQ(State(Popup<1>()), ViewState::Opening);

    Settle();
    ASSERT_EQ(State(Popup<1>()), ViewState::Opened);
    TapFade(Popup<2>().Fade());
    TapFade(Popup<1>().Fade());
    TapFade(Popup<1>().Fade());   // the second tap does nothing
    // The closing animation plays first (the out preset's time), then the view closes over that
    // time again.
    Step(0.1);
    // The state stays Opened while the closing animation plays, so a popup that has been told to
    // close can still report itself as open.
    EXPECT_EQ(State(Popup<1>()), ViewState::Opened);
    StepFrames(20);
    EXPECT_EQ(State(Popup<1>()), ViewState::Closing);
    Settle();
    EXPECT_EQ(State(Popup<1>()), ViewState::Closed);
    // Two taps were made on the opened popup, and the count shows that only one led to a close.
    EXPECT_EQ(Popup<1>().closes, 1);
    EXPECT_EQ(State(Popup<2>()), ViewState::Opened);
}

TEST_F(BaseViewControllerTest, ReopeningSpawnsAFreshViewAfterTheFirstIsDestroyed) {
    Scene<1>();
    Popup<1>().OpenView(true, 0);
    TestPopupView* first = Popup<1>().built.at(0);
    // The reference turns null once the object is destroyed. The raw pointer would dangle after
    // the close and must not be used then.
    Platform::Engine::ObjectRef<TestPopupView> firstRef(first);
    EXPECT_NE(first->injectedColorProvider, nullptr) << "the factory's context injects the view before its build";
    Popup<1>().Close();
    Settle();
    EXPECT_EQ(Popup<1>().view(), nullptr);
    EXPECT_EQ(firstRef.Get(), nullptr) << "the view of a closed popup is destroyed";

    Popup<1>().OpenView(true, 0);
    // The number of builds proves that a second view was made. Comparing addresses would not,
    // since freed memory can be used again.
    ASSERT_EQ(Popup<1>().built.size(), 2u);
    EXPECT_NE(Popup<1>().built.at(1), nullptr);
    EXPECT_EQ(Popup<1>().view(), Popup<1>().built.at(1));
    EXPECT_EQ(State(Popup<1>()), ViewState::Opening);
}

TEST_F(BaseViewControllerTest, EveryBuildReportsThePopupsOpening) {
    Scene<1>();
    Popup<1>().OpenView(true, 0);
    // Closed without waiting for the opening to finish. The open is still counted, because it is
    // reported when the view is built.
    Popup<1>().Close();
    Settle();
    Popup<1>().OpenView(true, 0);
    const auto& opens = analytics_.popupOpens;
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0], AnalyticsPopupType::Info);
    EXPECT_EQ(AnalyticsPopupTypeName(opens[0]), "Info");
}

}  // namespace
}  // namespace Game::Tests
