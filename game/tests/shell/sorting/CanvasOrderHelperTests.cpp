/*
 * Checks the bookkeeping that stacks views within a sorting layer and its transfer to a canvas. A
 * caller reads the orders for a layer, then adds to that layer so that the next reader gets higher
 * ones; removing steps back down. The same helper is also run inside a context that survives a
 * scene load, where a load request must clear the layers.
 */
#include <gtest/gtest.h>

#include "framework/context/Context.h"
#include "framework/tests/support/ContextFixture.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/sorting/SortingLayerData.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/SortingLayer.h"

namespace Game {
namespace {

// Reading does not reserve an order, so the add has to follow it. From base 0 the fade gets 0 and
// the view 10; the add raises the base by 100, giving 100 and 110. The second fade thus lies above
// the first view and covers it.
TEST(CanvasOrderHelper, TwoPopupsOnOneLayerStackAndCloseBackDown) {
    CanvasOrderHelper helper;
    const SortingLayerData first = helper.GetSortingOrder(SortingLayerType::Popup);
    helper.AddToSortingLayer(SortingLayerType::Popup);
    const SortingLayerData second = helper.GetSortingOrder(SortingLayerType::Popup);
    helper.AddToSortingLayer(SortingLayerType::Popup);
    EXPECT_EQ(first.ViewOrder, 10);
    EXPECT_EQ(first.FadeOrder, 0);
    EXPECT_EQ(second.ViewOrder, 110);
    EXPECT_EQ(second.FadeOrder, 100);
    helper.RemoveFromSortingLayer(SortingLayerType::Popup);
    // Two adds and one remove leave the base at 100, the order the second popup had.
    EXPECT_EQ(helper.GetSortingOrder(SortingLayerType::Popup).FadeOrder, 100);
    EXPECT_EQ(helper.GetSortingOrder(SortingLayerType::UI).ViewOrder, 10);  // other layers untouched
}

// A remove takes off 100 and stops at zero: from 0 it stays 0, and from 40 it would reach -60 but
// gives 0. A set order becomes the base itself, so 250 gives a view order of 260.
TEST(CanvasOrderHelper, OrdersNeverFallBelowZero) {
    CanvasOrderHelper helper;
    helper.RemoveFromSortingLayer(SortingLayerType::Tutorial);
    EXPECT_EQ(helper.GetSortingOrder(SortingLayerType::Tutorial).FadeOrder, 0);
    helper.SetSortingOrder(SortingLayerType::Tutorial, 40);
    helper.RemoveFromSortingLayer(SortingLayerType::Tutorial);
    EXPECT_EQ(helper.GetSortingOrder(SortingLayerType::Tutorial).FadeOrder, 0);
    helper.SetSortingOrder(SortingLayerType::Tutorial, 250);
    EXPECT_EQ(helper.GetSortingOrder(SortingLayerType::Tutorial).ViewOrder, 260);
}

// The scene controller keeps static state, so it is reset both before and after each test to keep
// one test's subscriptions or scenes from reaching the next.
class CanvasOrderHelperSceneTest : public Lanmere::Tandrel::Tests::ContextFixture {
protected:
    CanvasOrderHelperSceneTest() { SceneController::ResetForTests(); }
    ~CanvasOrderHelperSceneTest() override { SceneController::ResetForTests(); }
};

TEST_F(CanvasOrderHelperSceneTest, ASceneLoadRequestPutsEveryLayerBackToZero) {
    App().Scenes().Register("Menu", [] {});
    auto& project = MakeContext(
        [](Lanmere::Tandrel::Context& c) {
            // The helper has to outlive the load, because the test keeps a reference to it and
            // reads its orders afterwards.
            c.GetGameObject().SurviveSceneLoads();
            c.Register<CanvasOrderHelper>().FromNew().NonLazy();
        },
        nullptr, "ProjectContext");
    auto& helper = *project.Resolve<CanvasOrderHelper>();
    // Raises every layer first; without this the zeros checked after the load would prove nothing.
    for (const auto& [layer, name] : EnumMembers(SortingLayerType{})) helper.AddToSortingLayer(layer);
    SceneController::LoadMenu();
    for (const auto& [layer, name] : EnumMembers(SortingLayerType{})) {
        EXPECT_EQ(helper.GetSortingOrder(layer).FadeOrder, 0) << name;
    }
}

TEST_F(CanvasOrderHelperSceneTest, AViewCanvasTakesItsLayerAndOrder) {
    // The engine layers are added before the canvas is given one by name and before names are
    // turned into ids below.
    CanvasOrderHelper::AddEngineSortingLayers();
    auto& canvas = Platform::Engine::GameObject::Create("Popup").AddComponent<Platform::Engine::Canvas>();
    CanvasOrderHelper::ApplyToCanvas(canvas, SortingLayerType::PopupOverlay, 110);
    EXPECT_TRUE(canvas.OverrideSorting());
    EXPECT_EQ(canvas.SortingLayerName(), "PopupOverlay");
    EXPECT_EQ(canvas.SortingOrder(), 110);
    // Draw order is compared through layer values, not through the ids themselves.
    EXPECT_GT(Platform::Engine::SortingLayer::GetLayerValueFromId(Platform::Engine::SortingLayer::NameToId("TutorialOverlay")),
              Platform::Engine::SortingLayer::GetLayerValueFromId(Platform::Engine::SortingLayer::NameToId("Background")));
    // The backdrop is drawn beneath canvases left on Default.
    EXPECT_LT(Platform::Engine::SortingLayer::GetLayerValueFromId(Platform::Engine::SortingLayer::NameToId("BackgroundEffect")),
              Platform::Engine::SortingLayer::GetLayerValueFromId(0));
}

}  // namespace
}  // namespace Game
