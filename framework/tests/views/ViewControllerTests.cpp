/*
 * Opens and closes view controllers and checks the life of the view that each one spawns: where it
 * hangs, how often it is built and when it is despawned. A view can open at once, wait in a queue,
 * or open as a child under its parent's view. The controllers, the factory and the viewer come
 * from one context, so the factory's despawn count covers the controllers of a test together. With
 * zero durations a phase ends within the call; tests that need a phase under way set a closing
 * duration and step frames.
 */
#include "framework/views/ViewController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tests/support/ViewFixture.h"
#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {
namespace {

using ::testing::ElementsAre;
using Tests::Panel;
using Tests::PanelController;
using Tests::PanelFactory;

class ViewControllerTest : public Tests::ViewFixture {
protected:
    ViewControllerTest() : context_(&MakeViewContext()) {}
    PanelController& Controller(const char* id) { return *context_->Resolve<PanelController>(nullptr, id); }
    // Resolved anew on each use; the despawn count adds up because the context returns the same
    // factory.
    PanelFactory& Factory() { return *context_->Resolve<PanelFactory>(); }
    Viewer& TheViewer() { return *context_->Resolve<Viewer>(); }

    Context* context_;
};

TEST_F(ViewControllerTest, ZeroDurationsOpenAndCloseWithinTheCallAndTheResetDespawns) {
    PanelController& a = Controller("a");
    a.Open(true);
    ASSERT_NE(a.view(), nullptr);
    // Kept apart, because the controller lets go of its view on closing and the test still has to
    // ask it whether it was destroyed.
    Panel* view = a.view();
    EXPECT_EQ(view->builds, 1);
    EXPECT_EQ(view->GetGameObject().Parent(), &TheViewer().rect().GetGameObject());
    EXPECT_TRUE(a.isOpen());
    EXPECT_EQ(a.viewOperator()->State(), ViewState::Opened);

    std::vector<std::string> events;
    auto note = [&events](const char* what) { return Listener<void()>::FromCallable([&events, what] { events.push_back(what); }); };
    // Attached before Close, since the controller drops the operator once the view is reset. The
    // reset comes after completed closing.
    a.viewOperator()->OnStartedClosing += note("started closing");
    a.viewOperator()->OnCompletedClosing += note("completed closing");
    a.viewOperator()->ResetViewAction += note("after reset");
    a.Close();
    EXPECT_THAT(events, ElementsAre("started closing", "completed closing", "after reset"));
    EXPECT_EQ(Factory().despawns, 1);
    EXPECT_TRUE(view->IsDestroyed());
    EXPECT_EQ(a.view(), nullptr);
    EXPECT_EQ(a.viewOperator(), nullptr);
    EXPECT_FALSE(a.isOpen());
}

TEST_F(ViewControllerTest, OpeningAgainWhileOpenDoesNothingAndWhileClosingReversesTheSameView) {
    PanelController& a = Controller("a");
    a.Open(true);
    Panel* view = a.view();
    a.Open(true);
    EXPECT_EQ(a.view(), view);
    EXPECT_EQ(view->builds, 1);

    a.viewOperator()->ClosingDuration = 1;
    a.Close();
    Step(0.5);
    EXPECT_EQ(a.viewOperator()->State(), ViewState::Closing);
    a.Open(true);  // back to open at once: the opening duration is 0
    EXPECT_EQ(a.viewOperator()->State(), ViewState::Opened);
    EXPECT_EQ(a.view(), view);
    EXPECT_EQ(view->builds, 1);
    EXPECT_EQ(Factory().despawns, 0);
}

TEST_F(ViewControllerTest, OpeningAControllerWhoseViewWaitsInTheQueueSpawnsNoSecondView) {
    PanelController& a = Controller("a");
    PanelController& b = Controller("b");
    a.Open(false, 0);  // shows: the queue was idle
    b.Open(false, 0);  // waits for a
    Panel* waiting = b.view();
    ASSERT_NE(waiting, nullptr);
    // The waiting view is spawned already but stays Closed, so opening again has to find it rather
    // than build another; the viewer's 2 children are the views of a and b.
    EXPECT_EQ(b.viewOperator()->State(), ViewState::Closed);
    b.Open(false, 0);
    EXPECT_EQ(b.view(), waiting);
    EXPECT_EQ(waiting->builds, 1);
    EXPECT_EQ(TheViewer().rect().GetGameObject().ChildCount(), 2u);

    a.Close();  // b's turn: its one view opens, and b can close it
    // The first view closes with a zero duration, so the queue moves on before Close returns and
    // no frame step is needed.
    EXPECT_EQ(b.viewOperator()->State(), ViewState::Opened);
    b.Close();
    EXPECT_TRUE(waiting->IsDestroyed());
    EXPECT_FALSE(b.isOpen());
}

TEST_F(ViewControllerTest, AChildOpensAtOnceUnderItsParentAndClosesWithIt) {
    PanelController& parent = Controller("a");
    PanelController& child = Controller("b");
    parent.Open(false, 0);
    Platform::Engine::GameObject& holder = parent.view()->GetGameObject();
    PanelController& blocker = Controller("c");
    blocker.Open(false, 5);  // the queue is busy with the parent: a child is never queued
    child.Open(&parent, &holder);
    EXPECT_EQ(child.viewOperator()->State(), ViewState::Opened);
    EXPECT_EQ(child.view()->GetGameObject().Parent(), &holder);
    EXPECT_EQ(child.ParentViewController(), &parent);

    parent.viewOperator()->ClosingDuration = 0.5f;
    parent.Close();
    EXPECT_TRUE(child.isOpen());  // until the parent has completed closing
    // 0.3 + 0.3 s passes the closing duration of 0.5 s; the first step alone would not complete
    // it.
    Step(0.3);
    Step(0.3);
    EXPECT_FALSE(child.isOpen());
    EXPECT_EQ(child.ParentViewController(), nullptr);
    // The parent and the child; the blocker has not been closed.
    EXPECT_EQ(Factory().despawns, 2);
}

TEST_F(ViewControllerTest, AChildOfAClosedParentIsRefusedAndMayOpenLater) {
    std::vector<std::string> errors;
    // The sink writes into errors, a local, so it is removed again as soon as the refused call is
    // over.
    const int sink = Platform::Engine::LogConsole::AddSink([&errors](const Platform::Engine::LogEntry& entry) {
        if (entry.Type == Platform::Engine::LogType::Error) errors.push_back(entry.Message);
    });
    PanelController& parent = Controller("a");
    PanelController& child = Controller("b");
    Platform::Engine::GameObject& holder = Platform::Engine::GameObject::Create("Holder");
    child.Open(&parent, &holder);
    Platform::Engine::LogConsole::RemoveSink(sink);
    EXPECT_THAT(errors, ElementsAre("Parent view controller is not open. Cannot open child view."));
    // The refusal must leave no half-opened state, or the plain Open below would be taken for a
    // repeated one and do nothing.
    EXPECT_EQ(child.view(), nullptr);
    EXPECT_FALSE(child.isOpen());
    EXPECT_EQ(holder.ChildCount(), 0u);

    child.Open(true);  // starts afresh
    EXPECT_TRUE(child.isOpen());
}

TEST_F(ViewControllerTest, ASafeAreaObjectHoldsTheViewAndGoesWithIt) {
    PanelController& a = Controller("a");
    a.safeArea = true;
    a.Open(true);
    // The area sits between the viewer and the view, so closing has to remove both objects.
    Platform::Engine::RectTransform* area = a.SafeAreaRect();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetGameObject().Name(), "SafeAreaAdjuster");
    EXPECT_EQ(area->GetGameObject().Parent(), &TheViewer().rect().GetGameObject());
    EXPECT_EQ(a.view()->GetGameObject().Parent(), &area->GetGameObject());
    // Without device facts from the SDK the engine's safe area, the whole screen, is used.
    EXPECT_EQ(area->AnchorMin(), (Platform::Engine::Vector2{0, 0}));
    EXPECT_EQ(area->AnchorMax(), (Platform::Engine::Vector2{1, 1}));
    EXPECT_EQ(area->GetRect().width, TheViewer().rect().GetRect().width);
    EXPECT_EQ(a.topSafeAreaHeight(), 0);
    a.Close();
    EXPECT_TRUE(area->IsDestroyed());
    EXPECT_EQ(a.SafeAreaRect(), nullptr);
}

}  // namespace
}  // namespace Lanmere::Tandrel::View
